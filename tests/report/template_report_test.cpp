// The master report and the section subreport on hand-made hand-off files:
// page set-up, heading, section places, table fields, shading and the
// result picture, checked on the drawing operations of the finished pages.
#include "report/template_report.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "report/page_paint.h"
#include "report/picture_file.h"
#include "report/report_parts.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/report/report_ops.h"
#include "tests/support/comma_locale.h"
#include "tests/support/temp_folder.h"

namespace zel::report {
namespace {

constexpr double kPage = kA4WidthTwips;

class TemplateReportTest : public ::testing::Test {
 protected:
  TemplateReportTest() {
    settings.MarginTop = settings.MarginBottom = settings.MarginLeft = settings.MarginRight = 10;
    settings.FontSize = 8;
    settings.LineSpacing = 0.4;
    settings.ImgScale = 100;
    settings.ImgColor = 0;
    const char* keys[] = {"", "BASE_DATA", "NODE_DATA", "MAT_DATA", "ELEM_DATA",
                          "MAX_DATA", "RES1_DATA", "MIN_DATA", "RES2_DATA"};
    const int cols[] = {0, 5, 7, 5, 9, 4, 10, 4, 12};
    for (int s = 1; s <= 8; ++s) {
      sections.Keys[s] = keys[s];
      sections.EndKeys[s] = std::string(keys[s]) + "_END";
      sections.ColCount[s] = cols[s];
      for (int c = 1; c <= cols[s]; ++c) sections.ColWidth[s][c] = 15;
    }
    WriteData({});
    WritePicture({"軸の応力計算", 1500, 3000, 0, 100, -10, 10}, [](PictureFileWriter&) {});
    QImage bmp(200, 100, QImage::Format_RGB32);
    bmp.fill(Qt::white);
    bmp.save(QString::fromStdString(folder.path() + kPictureBitmapName), "BMP");
  }

  TemplateReportContext Context() {
    return {folder.path(), &settings, &sections, zel::ShaftHideFlags()};
  }

  // ZEL8DATA.TMP: the title line, then the given lines as they stand.
  // Written in CP932 unless told, as earlier versions wrote it.
  void WriteData(const std::vector<std::string>& lines, const std::string& title = "軸の計算",
                 const std::string& date = "[a.Z8JK]-2024/5/17", FileForm form = FileForm::Exchange) {
    TextWriter w;
    w.Line("\"計算タイトル\",\"" + title + "\",\"ファイル名，作成日付\",\"" + date + "\"");
    for (const auto& l : lines) w.Line(l);
    ASSERT_TRUE(w.Commit(folder.path() + kDataFileName, form));
  }

  template <class F>
  void WritePicture(const PictureHeader& head, F records) {
    PictureFileWriter w(head);
    records(w);
    ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
  }

  FinishedReport Run(ActRep1& r) {
    r.Run();
    return r.TakeDocument();
  }
  FinishedReport Run() {
    ActRep1 r(Context());
    return Run(r);
  }

  static std::vector<const TextOp*> TextsWith(const FinishedReport& doc, const std::string& text) {
    std::vector<const TextOp*> out;
    for (const auto& page : doc.Pages) {
      for (const auto& op : page.Ops) {
        if (auto* t = std::get_if<TextOp>(&op); t && t->Text == text) out.push_back(t);
      }
    }
    return out;
  }
  static const TextOp& TextOf(const FinishedReport& doc, const std::string& text) {
    auto found = TextsWith(doc, text);
    if (found.empty()) throw std::runtime_error("no text " + text);
    return *found.front();
  }
  static std::vector<LineOp> Lines(const FinishedReport& doc) {
    std::vector<LineOp> out;
    for (const auto& op : doc.Pages.at(0).Ops) {
      if (auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
    }
    return out;
  }
  static std::vector<ClipOp> Clips(const FinishedReport& doc) {
    std::vector<ClipOp> out;
    for (const auto& op : doc.Pages.at(0).Ops) {
      if (auto* c = std::get_if<ClipOp>(&op)) out.push_back(*c);
    }
    return out;
  }

  TempFolder folder;
  ReportSettingsRecord settings;
  ReportSectionTable sections;
};

// ---- page set-up and heading -------------------------------------------------

TEST_F(TemplateReportTest, MarginsSetThePrintableWidthAndTheRightEdgeOfTheDateAndPageNumbers) {
  struct Case {
    double margin;
    double printable;
    double factor;
  };
  const Case cases[] = {{10, kPage - 1134, (kPage - 1134) / kPage}, {0, kPage, 1}};
  for (const Case& c : cases) {
    settings.MarginLeft = settings.MarginRight = c.margin;
    const FinishedReport doc = Run();
    EXPECT_DOUBLE_EQ(sections.PageWidth, kPage);
    EXPECT_DOUBLE_EQ(sections.PageHeight, kA4HeightTwips);
    EXPECT_NEAR(sections.PrintableWidth, c.printable, 1e-9);
    EXPECT_NEAR(sections.WidthFactor, c.factor, 1e-12);
    const TextOp& date = TextOf(doc, "[a.Z8JK]-2024/5/17");
    EXPECT_NEAR(date.Left + date.Width, kPage - c.margin * 56.7, 1e-9) << c.margin;
    // Page 1 of 1: the number and the count; the count stands right.
    const auto ones = TextsWith(doc, "1");
    ASSERT_EQ(ones.size(), 2u);
    const TextOp& count = ones[0]->Left > ones[1]->Left ? *ones[0] : *ones[1];
    EXPECT_NEAR(count.Left + count.Width, kPage - c.margin * 56.7, 1e-9);
    EXPECT_EQ(TextOf(doc, "/").Left + 284 + 425, kPage - c.margin * 56.7);
  }
}

TEST_F(TemplateReportTest, ATitleWithACommaReachesTheHeadingWhole) {
  WriteData({}, "減速機, 中間軸");
  const FinishedReport doc = Run();
  const TextOp& title = TextOf(doc, "減速機, 中間軸");
  EXPECT_DOUBLE_EQ(title.Left, 567);
  EXPECT_DOUBLE_EQ(title.Top, 567);
}

// The calculators write the hand-off files in the form that keeps every
// character; one of an earlier version, in CP932, still reads.
TEST_F(TemplateReportTest, TheHandOffPrintsEveryCharacterAsTyped) {
  const struct {
    FileForm form;
    std::string title, cell, comment;
  } cases[] = {
      {FileForm::Own, "PTFE®製シャフト Ø25", "材質：PTFE® 樹脂", "注記 ①, é"},
      {FileForm::Exchange, "軸の計算", "材質：炭素鋼", "注記 ①"},
  };
  for (const auto& c : cases) {
    WriteData({"\"BASE_DATA\"", "\"" + c.cell + "\",\"\",\"\",\"\",\"\"", "\"BASE_DATA_END\"", "\"COM_DATA\"",
               "\"" + c.comment + "\""},
              c.title, "[a.Z8JK]-2024/5/17", c.form);
    sections.CommentLines = 1;
    const FinishedReport doc = Run();
    EXPECT_EQ(TextsWith(doc, c.title).size(), 1u) << c.title;
    EXPECT_EQ(TextsWith(doc, c.cell).size(), 1u) << c.cell;
    EXPECT_EQ(TextsWith(doc, c.comment).size(), 1u) << c.comment;
    EXPECT_EQ(TextsWith(doc, "[a.Z8JK]-2024/5/17").size(), 1u);
  }
}

// A title of some 40 characters shares the heading's first row with the
// file-name and date line at the right margin: its box ends left of the
// line's, the line is drawn whole at its 9 pt, and the title at its own
// 12 pt, smaller but not below 9 pt, or, where the room left is narrower
// still, wrapped at 9 pt with the caption line and the picture moved down
// below it. Both families share the row (FixedListReportTest too).
TEST_F(TemplateReportTest, ALongTitleKeepsClearOfTheFileNameAndDateLine) {
  const std::string longTitle = "減速機中間軸の強度計算　出力側軸受間スパン見直し案の比較検討結果報告書（第２版）";
  const std::string longDate = "[減速機中間軸出力側スパン見直し第２版.Z8JK]-2024/5/17";
  struct Case {
    const char* what;
    std::string title, date;
    int imgColor;
    bool fullSize, wrapped;
  };
  const Case cases[] = {
      {"short title", "軸の計算", "[a.Z8JK]-2024/5/17", 0, true, false},
      {"long title, short line", longTitle, "[a.Z8JK]-2024/5/17", 0, false, false},
      {"long title, no line", longTitle, "", 0, false, false},
      {"long title, long line", longTitle, longDate, 0, false, true},
      {"long title, long line, drawing", longTitle, longDate, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.ImgColor = c.imgColor;
    WriteData({}, c.title, c.date);
    const FinishedReport doc = Run();
    const TextOp& title = TextOf(doc, c.title);
    EXPECT_EQ(title.Left, 567);
    EXPECT_EQ(title.Top, 567);
    if (!c.date.empty()) {
      const TextOp& date = TextOf(doc, c.date);
      EXPECT_LE(title.Left + title.Width, date.Left);
      EXPECT_NEAR(date.Left + date.Width, kPage - 567, 1e-9);
      EXPECT_EQ(FittedTextSize(date.font, date.Text, date.Width), 9);
    }
    EXPECT_EQ(title.MultiLine, c.wrapped);
    if (c.wrapped) {
      EXPECT_EQ(title.font.Size, 9);
      EXPECT_GT(title.Height, 283);
      EXPECT_LE(WrappedTextHeight(title.font, title.Text, title.Width), title.Height);
    } else {
      EXPECT_EQ(title.Height, 283);
      const double size = FittedTextSize(title.font, title.Text, title.Width);
      EXPECT_GE(size, 9);
      EXPECT_EQ(size == 12, c.fullSize);
    }
    // The caption line right below the title, the picture below both.
    const TextOp& kind = TextOf(doc, c.imgColor == 0 ? "軸の応力計算" : "軸の応力計算  倍率=1");
    EXPECT_EQ(kind.Top, title.Top + title.Height);
    const double pictureTop =
        c.imgColor == 0 ? testing_ops::OpsOf<ImageOp>(doc).at(0).Top : Clips(doc).at(1).Top;
    EXPECT_NEAR(pictureTop, kind.Top + kind.Height, 0.5);
  }
}

// Where a text box of a finished page puts its ink, in page twips, painted
// alone on A4 at a fifth of a pixel a twip. A multi-line box is painted
// without its clip, which would hide a line that runs past it.
QRectF InkOfBox(TextOp box) {
  if (box.MultiLine) box.Clip = false;
  FinishedReport doc;
  doc.Pages.emplace_back();
  doc.Pages[0].Ops.push_back(box);
  constexpr double kScale = 0.2;
  QImage image(static_cast<int>(kPage * kScale) + 1, static_cast<int>((box.Top + box.Height + 3000) * kScale),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintReportPage(p, doc, 0, QRectF(0, 0, doc.PageWidth * kScale, doc.PageHeight * kScale));
  p.end();
  const QRect ink = testing_ops::Ink(image);
  return {ink.left() / kScale, ink.top() / kScale, ink.width() / kScale, ink.height() / kScale};
}

// A title of 80 to 100 characters, with blanks or none (a part number, a
// file-like name), lies whole in its box at a readable size, wrapped where
// need be inside a word; the file-name and date line beside it keeps its
// size, a long data-file name losing its middle instead.
TEST_F(TemplateReportTest, LongTitlesAndFileNamesStayWholeAndReadable) {
  const std::string partNumber =
      "ZX-9000-4471-A03-SHAFT-ASSY-OUTPUT-SIDE-INTERMEDIATE-REDUCER-GEARBOX-REV12-DRAFT7";  // 81
  const std::string fileLike =
      "reducer_intermediate_shaft_output_side_bearing_span_review_second_edition_final_2024_05_17_rev3.z8jk";  // 100
  const std::string words =  // 88
      "Intermediate shaft of the reducer, strength check of the output side bearing span, rev 2";
  const std::string kanji =  // 100, no blank
      "減速機中間軸の強度計算書出力側軸受間スパン見直し案の比較検討結果報告第二版減速機中間軸の強度計算書出力側軸受間"
      "スパン見直し案の比較検討結果報告第二版減速機中間軸の強度計算書出力側軸受間スパン見直し案の";
  const std::string kanjiWords =  // 96, full-width blanks
      "減速機中間軸の強度計算　出力側軸受間スパン見直し案の比較検討結果　報告書第二版　減速機中間軸の強度計算　"
      "出力側軸受間スパン見直し案の比較検討結果　報告書第二版　減速機中間軸の強度計算　出力側軸";
  const std::string shortLine = "[a.Z8JK]-2024/5/17";
  const std::string longKana =  // a data-file name of 45 characters
      "[減速機中間軸出力側軸受間スパン見直し案比較検討結果報告書第二版最終確認用控え一式.Z8JK]-2024/5/17";
  const std::string longAscii = "[reducer_intermediate_shaft_span_review_rev_3.Z8JK]-2024/5/17";
  const std::string titles[] = {partNumber, fileLike, words, kanji, kanjiWords};
  const std::string lines[] = {shortLine, longKana, longAscii};
  for (const std::string& title : titles) {
    for (const std::string& line : lines) {
      SCOPED_TRACE(title + " / " + line);
      WriteData({}, title, line);
      const FinishedReport doc = Run();
      const TextOp t = TextOf(doc, title);
      const QRectF box(t.Left, t.Top, t.Width, t.Height);
      // A pixel of the painting each way for the edge of a glyph.
      EXPECT_TRUE(box.adjusted(-5, -5, 5, 5).contains(InkOfBox(t))) << "title cut or past its box";
      EXPECT_GE(t.MultiLine ? t.font.Size : FittedTextSize(t.font, t.Text, t.Width), 9);
      EXPECT_EQ(TextOf(doc, "軸の応力計算").Top, t.Top + t.Height);

      const auto texts = testing_ops::OpsOf<TextOp>(doc);
      const auto d = std::find_if(texts.begin(), texts.end(), [](const TextOp& o) { return o.Text.starts_with("["); });
      ASSERT_NE(d, texts.end());
      EXPECT_LE(t.Left + t.Width, d->Left);
      EXPECT_EQ(FittedTextSize(d->font, d->Text, d->Width), 9);
      EXPECT_TRUE(QRectF(d->Left, d->Top, d->Width, d->Height).adjusted(-5, -5, 5, 5).contains(InkOfBox(*d)));
      if (line == shortLine) {
        EXPECT_EQ(d->Text, line);
      } else {
        EXPECT_NE(d->Text.find("…"), std::string::npos) << d->Text;
        EXPECT_EQ(d->Text.substr(0, 7), line.substr(0, 7));
        EXPECT_TRUE(d->Text.ends_with(".Z8JK]-2024/5/17")) << d->Text;
      }
    }
  }
}

TEST_F(TemplateReportTest, AMissingOrShortDataFileEndsTheRun) {
  std::remove((folder.path() + kDataFileName).c_str());
  ActRep1 missing(Context());
  EXPECT_THROW(missing.Run(), ReportError);
  TextWriter w;
  w.Line("\"計算タイトル\",\"t\"");
  ASSERT_TRUE(w.Commit(folder.path() + kDataFileName));
  ActRep1 shortLine(Context());
  EXPECT_THROW(shortLine.Run(), ReportError);
}

// ---- section places -----------------------------------------------------------

TEST_F(TemplateReportTest, HiddenSectionsTakeNoRoomAndTheCounterStillEndsAtTen) {
  for (int f = 1; f <= 8; ++f) sections.Hidden[f] = 1;
  WriteData({"\"BASE_DATA\"", "\"a\",\"b\",\"c\",\"d\",\"e\"", "\"BASE_DATA_END\"",
             "\"COM_DATA\"", "\"comment\""});
  sections.CommentLines = 1;
  ActRep1 r(Context());
  const FinishedReport doc = Run(r);
  for (int k = 1; k <= 9; ++k) {
    const auto& sub = r.Detail.SubReport("SubReport" + std::to_string(k));
    EXPECT_EQ(sub.Height, 0) << k;
    EXPECT_EQ(sub.Top, 0) << k;
  }
  EXPECT_EQ(sections.CurSection, 10);
  EXPECT_EQ(doc.PageCount(), 1);
  EXPECT_TRUE(TextsWith(doc, "a").empty());
  EXPECT_TRUE(TextsWith(doc, "comment").empty());
}

TEST_F(TemplateReportTest, WhichFlagHidesWhichSection) {
  WriteData({"\"BASE_DATA\"", "\"base\",\"\",\"\",\"\",\"\"", "\"BASE_DATA_END\"",
             "\"MIN_DATA\"", "\"min\",\"\",\"\",\"\"", "\"MIN_DATA_END\"",
             "\"RES2_DATA\"", "\"res2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"",
             "\"RES2_DATA_END\"", "\"COM_DATA\"", "\"note\""});
  sections.CommentLines = 1;
  struct Case {
    int flag;
    int value;
    bool base, min, res2, note;
  };
  const Case cases[] = {
      {0, 0, true, true, true, true},    {1, 1, false, true, true, true},
      {7, 1, true, false, false, true},  {8, 1, true, true, true, false},
      {7, 2, true, true, true, true},    {1, -1, true, true, true, true},
  };
  for (const Case& c : cases) {
    sections.Hidden = {};
    if (c.flag) sections.Hidden[c.flag] = c.value;
    const FinishedReport doc = Run();
    EXPECT_EQ(!TextsWith(doc, "base").empty(), c.base) << c.flag << "=" << c.value;
    EXPECT_EQ(!TextsWith(doc, "min").empty(), c.min) << c.flag << "=" << c.value;
    EXPECT_EQ(!TextsWith(doc, "res2").empty(), c.res2) << c.flag << "=" << c.value;
    EXPECT_EQ(!TextsWith(doc, "note").empty(), c.note) << c.flag << "=" << c.value;
    EXPECT_EQ(sections.CurSection, 10);
  }
}

TEST_F(TemplateReportTest, AMissingKeyPrintsNothingAndTheNextSectionIsStillFound) {
  WriteData({"\"NODE_DATA\"", "1,0,\"支持\",0,0,0,0", "\"NODE_DATA_END\""});
  const FinishedReport doc = Run();
  EXPECT_EQ(TextsWith(doc, "支持").size(), 1u);
  EXPECT_EQ(sections.CurSection, 10);
}

// ---- table fields ---------------------------------------------------------------

TEST_F(TemplateReportTest, ColumnsAndTheFillerFillThePrintableWidth) {
  sections.ColCount[1] = 3;
  sections.ColWidth[1][1] = 20;
  sections.ColWidth[1][2] = 30;
  sections.ColWidth[1][3] = 40;
  WriteData({"\"BASE_DATA\"", "\"A\",\"B\",\"C\"", "\"BASE_DATA_END\""});
  const FinishedReport doc = Run();
  const double f = (kPage - 1134) / kPage;
  const TextOp& a = TextOf(doc, "A");
  const TextOp& b = TextOf(doc, "B");
  const TextOp& c = TextOf(doc, "C");
  EXPECT_NEAR(a.Left, 567, 1e-9);
  EXPECT_NEAR(a.Width, 20 * 56.7 * f, 1e-9);
  EXPECT_NEAR(b.Left, 567 + 20 * 56.7 * f, 1e-9);
  EXPECT_NEAR(c.Left, 567 + 50 * 56.7 * f, 1e-9);
  EXPECT_NEAR(c.Width, 40 * 56.7 * f, 1e-9);
  // The filler: an empty opaque field on the same row, 120 mm before scaling.
  const TextOp* filler = nullptr;
  for (const auto& op : doc.Pages[0].Ops) {
    if (auto* t = std::get_if<TextOp>(&op); t && t->Text.empty() && t->Top == a.Top && t->Opaque &&
                                                std::fabs(t->Left - (567 + 90 * 56.7 * f)) < 1e-9) {
      filler = t;
    }
  }
  ASSERT_TRUE(filler);
  EXPECT_NEAR(filler->Width, 120 * 56.7 * f, 1e-9);
  // Columns and filler together are the 210 mm paper scaled between the margins.
  EXPECT_NEAR(filler->Left + filler->Width - 567, 210 * 56.7 * f, 1e-9);
  // The row is (8 + 0.4) × 0.3528 × 56.7 twips high, one empty row above.
  const double rh = 8.4 * 0.3528 * 56.7;
  EXPECT_NEAR(a.Height, rh, 1e-9);
  EXPECT_EQ(a.font.Name, "ＭＳ ゴシック");
  EXPECT_EQ(a.font.Size, 8);
}

TEST_F(TemplateReportTest, TablesAsWideAsThePaperOrWiderLeaveTheFillerNoWidth) {
  for (int total : {210, 240}) {
    sections.ColCount[1] = 2;
    sections.ColWidth[1][1] = 100;
    sections.ColWidth[1][2] = total - 100;
    WriteData({"\"BASE_DATA\"", "\"L\",\"R\"", "\"BASE_DATA_END\""});
    const FinishedReport doc = Run();
    const TextOp& r = TextOf(doc, "R");
    bool fillerSeen = false;
    for (const auto& op : doc.Pages[0].Ops) {
      if (auto* t = std::get_if<TextOp>(&op); t && t->Text.empty() && t->Top == r.Top && t->Opaque) {
        fillerSeen = true;
        EXPECT_EQ(t->Width, 0) << total;
      }
    }
    EXPECT_TRUE(fillerSeen) << total;
  }
}

// Every table stays within the printable width: at its widths where they
// fit, narrowed alike where it is wider, and folded onto more lines of its
// row where that would draw it at less than half its size; a column whose
// texts need more width at the least size is widened to it, folding the row
// where it no longer fits; width to spare goes to the columns whose texts
// need more at the font's size, alike as far as it goes.
TEST(PlaceRowFields, EveryRowStaysWithinThePrintableWidth) {
  const double mm = 56.7;
  auto printable = [](double margin) { return kPage - 2 * margin * 56.7; };
  struct Case {
    const char* what;
    ColumnScale scale;
    double margin;
    std::vector<int> widths;
    std::vector<int> lines;        // the line of each column
    std::vector<double> expected;  // the width of each column, twips
    double lastFillerEnd;          // where the filler of the last line ends
    std::vector<double> least = {};  // what each column's texts need, twips
    std::vector<double> full = {};   // what they need at the font's size
  };
  const double f10 = printable(10) / kPage;
  const double gd2 = 170 * mm;  // the GD² parts table
  const Case cases[] = {
      {"on the paper line, scaled", ColumnScale::PaperLine, 10, {20, 30, 40}, {0, 0, 0},
       {20 * mm * f10, 30 * mm * f10, 40 * mm * f10}, 210 * mm * f10},
      {"wider than the paper line: narrowed to the margins", ColumnScale::PaperLine, 10, {100, 140}, {0, 0},
       {printable(10) * 100 / 240, printable(10) * 140 / 240}, printable(10)},
      {"true millimetres that fit", ColumnScale::TrueMm, 10, {40, 80}, {0, 0}, {40 * mm, 80 * mm}, printable(10)},
      {"true millimetres narrowed, above half", ColumnScale::TrueMm, 58, {10, 36, 22, 18, 18, 18, 18, 18, 12},
       std::vector<int>(9, 0),
       {10 * mm * printable(58) / gd2, 36 * mm * printable(58) / gd2, 22 * mm * printable(58) / gd2,
        18 * mm * printable(58) / gd2, 18 * mm * printable(58) / gd2, 18 * mm * printable(58) / gd2,
        18 * mm * printable(58) / gd2, 18 * mm * printable(58) / gd2, 12 * mm * printable(58) / gd2},
       printable(58)},
      {"below half: folded at half", ColumnScale::TrueMm, 70, {10, 36, 22, 18, 18, 18, 18, 18, 12},
       {0, 0, 0, 0, 0, 0, 1, 1, 1},
       {5 * mm, 18 * mm, 11 * mm, 9 * mm, 9 * mm, 9 * mm, 9 * mm, 9 * mm, 6 * mm}, printable(70)},
      {"the paper line below half: folded", ColumnScale::PaperLine, 58, {70, 70, 70}, {0, 0, 1},
       {35 * mm, 35 * mm, 35 * mm}, printable(58)},
      {"a column wider than the margins alone: narrowed to them", ColumnScale::PaperLine, 100, {38, 10, 38},
       {0, 1, 2}, {printable(100), 5 * mm, printable(100)}, printable(100)},
      {"a column's texts need more: widened within the width", ColumnScale::TrueMm, 10, {40, 80}, {0, 0},
       {60 * mm, 80 * mm}, printable(10), {60 * mm, 10 * mm}},
      {"widened past the width: folded", ColumnScale::TrueMm, 58, {10, 36, 22, 18, 18, 18, 18, 18, 12},
       {0, 0, 0, 0, 0, 0, 0, 1, 1},
       {20 * mm, 36 * mm * printable(58) / gd2, 22 * mm * printable(58) / gd2, 18 * mm * printable(58) / gd2,
        18 * mm * printable(58) / gd2, 18 * mm * printable(58) / gd2, 18 * mm * printable(58) / gd2,
        18 * mm * printable(58) / gd2, 12 * mm * printable(58) / gd2},
       printable(58), {20 * mm}},
      {"narrowed, a column widened: folded", ColumnScale::TrueMm, 70, {10, 36, 40}, {0, 0, 1},
       {10 * mm * printable(70) / (86 * mm), 30 * mm, 40 * mm * printable(70) / (86 * mm)}, printable(70),
       {0, 30 * mm, 0}},
      {"width to spare: the columns widened to hold their texts at full size", ColumnScale::TrueMm, 10, {40, 80},
       {0, 0}, {50 * mm, 80 * mm}, printable(10), {20 * mm, 20 * mm}, {50 * mm, 60 * mm}},
      {"too little to spare: each widened by the same part of its lack", ColumnScale::TrueMm, 10, {100, 80},
       {0, 0}, {100 * mm + (printable(10) - 180 * mm) / 2, 80 * mm + (printable(10) - 180 * mm) / 2}, printable(10),
       {}, {110 * mm, 90 * mm}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnWidths widths{};
    for (size_t k = 0; k < c.widths.size(); ++k) widths[k + 1] = c.widths[k];
    const int n = static_cast<int>(c.widths.size());
    const RowPlaces row = PlaceRowFields(widths, n, c.scale, printable(c.margin), kPage, c.least, c.full);
    ASSERT_EQ(row.Columns.size(), c.widths.size());
    EXPECT_EQ(row.Lines, c.lines.back() + 1);
    ASSERT_EQ(row.Fillers.size(), static_cast<size_t>(row.Lines));
    double x = 0;
    for (size_t k = 0; k < row.Columns.size(); ++k) {
      const FieldPlace& at = row.Columns[k];
      if (k > 0 && at.Line != row.Columns[k - 1].Line) x = 0;  // a line starts at the left margin
      EXPECT_EQ(at.Line, c.lines[k]) << k;
      EXPECT_NEAR(at.Left, x, 1e-6) << k;
      EXPECT_NEAR(at.Width, c.expected[k], 1e-6) << k;
      EXPECT_LE(at.Left + at.Width, printable(c.margin) + 1e-6) << k;
      x += at.Width;
    }
    // Each line's filler follows its last column; all but the last end at the margin.
    for (int line = 0; line < row.Lines; ++line) {
      const FieldPlace& filler = row.Fillers[static_cast<size_t>(line)];
      EXPECT_EQ(filler.Line, line);
      const bool last = line + 1 == row.Lines;
      EXPECT_NEAR(filler.Left + filler.Width, last ? c.lastFillerEnd : printable(c.margin), 1e-6) << line;
    }
  }
}

// A folded row takes as many rows' height as it has lines, and its shading
// runs to the right margin on each of them.
TEST_F(TemplateReportTest, AFoldedRowIsShadedOnEachOfItsLines) {
  settings.MarginLeft = settings.MarginRight = 70;
  settings.RowShading = 1;
  sections.ColCount[1] = 3;
  for (int c = 1; c <= 3; ++c) sections.ColWidth[1][c] = 60;
  WriteData({"\"BASE_DATA\"", "\"1\",\"a\",\"b\"", "\"2\",\"c\",\"d\"", "\"BASE_DATA_END\""});
  const FinishedReport doc = Run();
  const double printable = kPage - 2 * 70 * 56.7;
  const double rh = 8.4 * 0.3528 * 56.7;
  const TextOp& one = TextOf(doc, "1");
  const TextOp& b = TextOf(doc, "b");
  EXPECT_NEAR(b.Top, one.Top + rh, 1e-6);  // the third column on the row's second line
  EXPECT_NEAR(b.Left, 70 * 56.7, 1e-6);
  EXPECT_NEAR(TextOf(doc, "2").Top, one.Top + 2 * rh, 1e-6);
  // Row 1 is shaded on both its lines, to the right margin.
  int shaded = 0;
  for (const auto& op : doc.Pages[0].Ops) {
    const auto* t = std::get_if<TextOp>(&op);
    if (!t || t->BackColor != Rgb(240, 240, 240) || t->Top < one.Top - 1e-6 || t->Top > one.Top + rh + 1e-6) continue;
    ++shaded;
    EXPECT_LE(t->Left + t->Width, 70 * 56.7 + printable + 1e-6);
  }
  EXPECT_EQ(shaded, 5);  // three cells and a filler on each line
  EXPECT_EQ(TextOf(doc, "c").BackColor, kWhite);
}

// A column's texts share one size, that of its widest text, never below
// half the font size; a text too wide for the printable width even at that
// size wraps in its cell, and the row grows to hold it.
TEST_F(TemplateReportTest, AColumnTakesOneSizeNeverBelowHalfAndWrapsWhatStillDoesNotFit) {
  settings.MarginLeft = settings.MarginRight = 70;
  sections.ColCount[1] = 2;
  sections.ColWidth[1][1] = sections.ColWidth[1][2] = 30;
  std::string huge;
  for (int i = 0; i < 6; ++i) huge += "出力側軸受間スパンの見直し";
  WriteData({"\"BASE_DATA\"", "\"1\",\"最大曲げﾓｰﾒﾝﾄ(N-mm)\"", "\"2\",\"x\"", "\"3\",\"" + huge + "\"",
             "\"4\",\"y\"", "\"BASE_DATA_END\""});
  const FinishedReport doc = Run();
  const double least = settings.FontSize / 2;
  const TextOp& wide = TextOf(doc, "最大曲げﾓｰﾒﾝﾄ(N-mm)");
  EXPECT_EQ(TextOf(doc, "x").font.Size, wide.font.Size);
  EXPECT_GE(wide.font.Size, least);
  EXPECT_LT(wide.font.Size, settings.FontSize);
  EXPECT_LE(ReportTextBoxWidth(wide.font, wide.Text), wide.Width);
  const TextOp& wrapped = TextOf(doc, huge);
  EXPECT_TRUE(wrapped.MultiLine);
  EXPECT_EQ(wrapped.font.Size, least);
  EXPECT_LE(wrapped.Left + wrapped.Width, kPage - 70 * 56.7 + 1e-6);
  EXPECT_GE(TextOf(doc, "4").Top, wrapped.Top + WrappedTextHeight(wrapped.font, huge, wrapped.Width) - 1e-6);
}

TEST_F(TemplateReportTest, RowsAreShadedFromTheFirstNumberedRowEveryOtherRowToTheMargin) {
  sections.ColCount[2] = 3;
  WriteData({"\"NODE_DATA\"", "\"節点No\",\"位置\",\"支持\"", "\"\",\"(mm)\",\"\"",
             "1,0,\"a\"", "2,50,\"b\"", "3,100,\"c\"", "\"NODE_DATA_END\"",
             "\"BASE_DATA\"", "\"label\",\"1\",\"x\",\"\",\"\"", "\"BASE_DATA_END\""});
  struct Case {
    int shading;
    Color grey;
  };
  for (const Case& c : {Case{1, Rgb(240, 240, 240)}, Case{2, Rgb(220, 220, 220)}, Case{0, kWhite}}) {
    settings.RowShading = c.shading;
    const FinishedReport doc = Run();
    auto rowColours = [&](const std::string& first) {
      const double top = TextOf(doc, first).Top;
      std::vector<Color> colours;
      for (const auto& op : doc.Pages[0].Ops) {
        if (auto* t = std::get_if<TextOp>(&op); t && t->Top == top) colours.push_back(t->BackColor);
      }
      return colours;
    };
    const Color g = c.grey;
    const Color w = kWhite;
    EXPECT_EQ(rowColours("節点No"), (std::vector<Color>{w, w, w, w})) << c.shading;
    EXPECT_EQ(rowColours("(mm)"), (std::vector<Color>{w, w, w, w})) << c.shading;
    EXPECT_EQ(rowColours("a"), (std::vector<Color>{g, g, g, g})) << c.shading;
    EXPECT_EQ(rowColours("b"), (std::vector<Color>{w, w, w, w})) << c.shading;
    EXPECT_EQ(rowColours("c"), (std::vector<Color>{g, g, g, g})) << c.shading;
    // A label list whose first cell is never a positive number is never shaded.
    for (Color col : rowColours("label")) EXPECT_EQ(col, kWhite) << c.shading;
  }
}

TEST_F(TemplateReportTest, RowsAreItemsNotLines) {
  sections.ColCount[2] = 3;
  // A row on two lines fills one row; a row cut by the end key is not printed.
  WriteData({"\"NODE_DATA\"", "1,\"a,b\"", "\"c\"", "2,\"cut\"", "\"NODE_DATA_END\""});
  const FinishedReport doc = Run();
  const TextOp& one = TextOf(doc, "1");
  EXPECT_EQ(TextOf(doc, "a,b").Top, one.Top);
  EXPECT_EQ(TextOf(doc, "c").Top, one.Top);
  EXPECT_TRUE(TextsWith(doc, "cut").empty());
  EXPECT_EQ(sections.CurSection, 10);
}

TEST_F(TemplateReportTest, ADataFileEndingInsideASectionEndsTheRun) {
  WriteData({"\"NODE_DATA\"", "1,0,\"支持\",0,0,0,0"});
  ActRep1 r(Context());
  EXPECT_THROW(r.Run(), ReportError);
}

TEST_F(TemplateReportTest, TheCommentPrintsItsLinesWholeBelowTheTables) {
  WriteData({"\"BASE_DATA\"", "\"b1\",\"\",\"\",\"\",\"\"", "\"BASE_DATA_END\"", "\"COM_DATA\"",
             "\"軸受は両端, はめあいk5\"", "\"\"", "\"\"引用\"を含む\""});
  sections.CommentLines = 3;
  const FinishedReport doc = Run();
  const TextOp& first = TextOf(doc, "軸受は両端, はめあいk5");
  const TextOp& third = TextOf(doc, "\"引用\"を含む");
  const double rh = 8.4 * 0.3528 * 56.7;
  EXPECT_NEAR(third.Top - first.Top, 2 * rh, 1e-9);
  EXPECT_GT(first.Top, TextOf(doc, "b1").Top);
  EXPECT_NEAR(first.Width, sections.PrintableWidth, 1e-9);
  EXPECT_NEAR(first.Left, 567, 1e-9);
}

TEST_F(TemplateReportTest, ACommentFlagOtherThanZeroOrOneShowsNoCommentAndEndsTheSection) {
  WriteData({"\"COM_DATA\"", "\"note\""});
  sections.CommentLines = 1;
  sections.Hidden[8] = 2;
  const FinishedReport doc = Run();
  EXPECT_TRUE(TextsWith(doc, "note").empty());
  EXPECT_EQ(sections.CurSection, 10);
}

TEST_F(TemplateReportTest, APlaceWithoutColumnsOrKeyGivesNoRows) {
  // A calculator with fewer tables leaves places without key and columns;
  // an empty cell of another table must not be taken for their key.
  sections.ColCount[8] = 0;
  sections.Keys[7] = "";
  WriteData({"\"RES2_DATA\"", "\"\",\"\"", "\"RES2_DATA_END\""});
  const FinishedReport doc = Run();
  EXPECT_EQ(sections.CurSection, 10);
  EXPECT_EQ(doc.PageCount(), 1);
}

// ---- the result picture ------------------------------------------------------------

TEST_F(TemplateReportTest, TheBitmapKeepsItsSizeOrIsNarrowedToThePrintableWidth) {
  struct Case {
    double boxWidth, boxHeight;
    int scale, pos;
    double width, height, left;  // expected, in page twips
  };
  const double pw = kPage - 1134;
  const Case cases[] = {
      {9000, 3000, 100, 0, 9000, 3000, 567 + (pw - 9000) / 2},
      {9000, 3000, 100, 1, 9000, 3000, 567},
      {9000, 3000, 50, 0, 4500, 1500, 567 + (pw - 4500) / 2},
      {12000, 4000, 100, 0, pw, pw / 12000 * 4000, 567},
  };
  for (const Case& c : cases) {
    settings.ImgScale = c.scale;
    settings.ImgPos = c.pos;
    WritePicture({"軸の応力計算", c.boxHeight, c.boxWidth, 0, 100, -10, 10},
                 [](PictureFileWriter& w) { w.Line(0, 0, 1, 1); });
    ActRep1 r(Context());
    const FinishedReport doc = Run(r);
    const ImageOp* image = nullptr;
    for (const auto& op : doc.Pages[0].Ops) {
      if (auto* i = std::get_if<ImageOp>(&op)) image = i;
    }
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->Width, c.width, 1e-9) << c.boxWidth;
    EXPECT_NEAR(image->Height, c.height, 1e-9) << c.boxWidth;
    EXPECT_NEAR(image->Left, c.left, 1e-9) << c.boxWidth;
    EXPECT_NEAR(image->Top, 567 + 567, 1e-9);
    EXPECT_NEAR(r.ReportHeader.Height, 567 + c.height + 113.4, 1e-9);
    EXPECT_EQ(TextOf(doc, "軸の応力計算").Top, 567 + 283);
    EXPECT_TRUE(Lines(doc).empty());  // no records are drawn in bitmap mode
  }
}

TEST_F(TemplateReportTest, InBitmapModeTheRecordsAreNotReadButTheBitmapMustBeThere) {
  // A record cut short would end a drawing; the bitmap does not look at it.
  TextWriter w;
  w.Line("c").Item(1500.0).Item(3000.0).Item(0.0).Item(100.0).Item(-10.0).Item(10.0).Line("LINE").Item(1.0);
  ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
  EXPECT_NO_THROW(Run());
  settings.ImgColor = 1;
  ActRep1 drawing(Context());
  EXPECT_THROW(drawing.Run(), ReportError);
  settings.ImgColor = 0;
  std::remove((folder.path() + kPictureBitmapName).c_str());
  ActRep1 noBitmap(Context());
  EXPECT_THROW(noBitmap.Run(), ReportError);
}

TEST_F(TemplateReportTest, TheDrawingIsFittedBetweenTheMarginsAndIntoTheRestOfThePage) {
  settings.ImgColor = 1;
  const double aw = kPage - 1134;                          // 10772
  // Below the heading and above the page footer (283), with the 2 mm below
  // the picture: 14740.6.
  const double ah = kA4HeightTwips - 1134 - 567 - 283 - 113.4;
  const double y0 = 567 + 567;
  struct Case {
    const char* what;
    double xext, yext;
    int scale, pos;
    const char* k;           // in the caption
    double frameW, frameH;   // the frame the drawing is centred in
  };
  const double unit = 56.7 * 1.2;  // twips a drawing mm at K = 1, with the allowance
  const Case cases[] = {
      {"fits", 100, 40, 100, 0, "1", 100 * unit, 40 * unit},
      {"fits at half", 100, 40, 50, 1, "0.5", 50 * unit, 20 * unit},
      {"too wide", 200, 20, 100, 0, "0.79", aw, aw * 20 / 200},
      {"too high", 20, 300, 100, 0, "0.72", aw, ah},
      {"both, height tighter", 200, 400, 100, 0, "0.54", aw, ah},
      {"both, width tighter", 400, 250, 100, 0, "0.39", aw, aw * 250 / 400},
  };
  for (const Case& c : cases) {
    settings.ImgScale = c.scale;
    settings.ImgPos = c.pos;
    WritePicture({"軸", 1500, 3000, -c.xext / 2, c.xext / 2, 0, c.yext},
                 [&](PictureFileWriter& w) { w.Line(-c.xext / 2, 0, c.xext / 2, c.yext); });
    ActRep1 r(Context());
    const FinishedReport doc = Run(r);
    EXPECT_EQ(TextsWith(doc, std::string("軸  倍率=") + c.k).size(), 1u) << c.what;
    EXPECT_NEAR(r.ReportHeader.Height, y0 - 567 + c.frameH + 113.4, 1e-6) << c.what;
    // The drawing's centre lands on the frame's centre.
    const LineOp l = Lines(doc).at(0);
    const double left = c.pos == 0 ? 567 + (aw - c.frameW) / 2 : 567;
    EXPECT_NEAR((l.X1 + l.X2) / 2, left + c.frameW / 2, 1) << c.what;
    EXPECT_NEAR((l.Y1 + l.Y2) / 2, y0 + c.frameH / 2, 1) << c.what;
    // The canvas is confined to the printable width from y0 down to the frame's bottom.
    const auto clips = Clips(doc);
    ASSERT_EQ(clips.size(), 3u) << c.what;
    EXPECT_EQ(clips[0].Width, std::nearbyint(kPage));
    EXPECT_EQ(clips[1].Left, 567);
    EXPECT_EQ(clips[1].Top, y0);
    EXPECT_EQ(clips[1].Width, std::nearbyint(aw));
    EXPECT_EQ(clips[1].Height, std::nearbyint(c.frameH));
    EXPECT_FALSE(clips[2].On);
    EXPECT_TRUE(std::get_if<ImageOp>(&doc.Pages[0].Ops.back()) == nullptr);
  }
}

TEST_F(TemplateReportTest, TheScaleIsCutToHundredthsWithASmallSlack) {
  settings.ImgColor = 1;
  const double aw = kPage - 1134;
  // Too wide at 100 %: K becomes aw / (width × 56.7 × 1.2).
  for (double k : {0.8567, 0.8499999, 0.85}) {
    const double width = aw / (k * 56.7 * 1.2);
    WritePicture({"軸の応力計算", 1500, 3000, 0, width, 0, 1}, [](PictureFileWriter&) {});
    const FinishedReport doc = Run();
    EXPECT_EQ(TextsWith(doc, "軸の応力計算  倍率=0.85").size(), 1u) << k;
  }
}

TEST_F(TemplateReportTest, ArcsAndCirclesAreDrawnAsChords) {
  settings.ImgColor = 1;
  // 10 mm each way at K = 1 fits: the page point of (x, y) is
  // X = x × 56.7 + mx, Y = −y × 56.7 + my with the extent centred at 0.
  WritePicture({"軸", 1500, 3000, -10, 10, -10, 10}, [](PictureFileWriter&) {});
  TextWriter w;
  w.Line("軸").Item(1500.0).Item(3000.0).Item(-10.0).Item(10.0).Item(-10.0).Item(10.0);
  w.Line("ARC").Item(0.0).Item(0.0).Item(5.0).Item(350.0).Item(10.0);
  w.Line("ARC").Item(0.0).Item(0.0).Item(5.0).Item(30.0).Item(30.0);
  w.Line("CIRCLE").Item(0.0).Item(0.0).Item(5.0);
  ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
  const FinishedReport doc = Run();
  const auto lines = Lines(doc);
  ASSERT_EQ(lines.size(), 21u + 1u + 361u);
  const double mx = 567 + (kPage - 1134) / 2, my = 1134 + 20 * 56.7 * 1.2 / 2;
  const double R = 5 * 56.7;
  auto near = [](double a, double b) { return std::fabs(a - b) <= 0.5; };
  // The arc through 0 degrees: 21 chords of 20/21 degree from 350 to 370.
  for (int j = 0; j < 21; ++j) {
    const double t = (350 + j * 20.0 / 21) * 3.14159265358979 / 180;
    EXPECT_TRUE(near(lines[j].X1, mx + R * std::cos(t))) << j;
    EXPECT_TRUE(near(lines[j].Y1, my - R * std::sin(t))) << j;
    EXPECT_EQ(lines[j].X1, std::nearbyint(lines[j].X1));  // whole twips
  }
  EXPECT_TRUE(near(lines[20].X2, mx + R * std::cos(10 * 3.14159265358979 / 180)));
  // a1 = a2: one chord of length 0.
  EXPECT_EQ(lines[21].X1, lines[21].X2);
  EXPECT_EQ(lines[21].Y1, lines[21].Y2);
  // The circle starts at the top (sine, cosine) and its last chord overlaps the first.
  EXPECT_TRUE(near(lines[22].X1, mx));
  EXPECT_TRUE(near(lines[22].Y1, my + R));
  EXPECT_EQ(lines[22 + 360].X2, lines[22].X2);
  EXPECT_EQ(lines[22 + 360].Y2, lines[22].Y2);
}

// A damaged picture file with huge angles: no arc goes round more than once,
// so each record costs at most the 361 chords of a full circle, and the run
// stays quick.
TEST_F(TemplateReportTest, AnArcWithHugeAnglesDrawsAtMostAFullCircle) {
  settings.ImgColor = 1;
  const struct {
    double a1, a2;
    size_t chords;
  } arcs[] = {
      {0, 720, 361},        // two turns: the circle once
      {-1e9, 1e9, 361},
      {0, 1e300, 361},
      {1e6, 5, 1},          // still below a1 after adding 360: one chord as before
      {30, 390, 361},       // exactly one turn
  };
  for (const auto& arc : arcs) {
    SCOPED_TRACE(arc.a2);
    TextWriter w;
    w.Line("軸").Item(1500.0).Item(3000.0).Item(-10.0).Item(10.0).Item(-10.0).Item(10.0);
    for (int i = 0; i < 20; ++i) w.Line("ARC").Item(0.0).Item(0.0).Item(5.0).Item(arc.a1).Item(arc.a2);
    ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
    const auto start = std::chrono::steady_clock::now();
    const auto lines = Lines(Run());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(lines.size(), 20 * arc.chords);
    if (arc.chords == 361 && std::fabs(arc.a1) < 1e3) {
      // Once round: the last chord ends where the first began.
      EXPECT_NEAR(lines[360].X2, lines[0].X1, 1);
      EXPECT_NEAR(lines[360].Y2, lines[0].Y1, 1);
    }
  }
}

TEST_F(TemplateReportTest, PenWidthsColoursAndFontSizesOfTheRecords) {
  TextWriter w;
  w.Line("軸").Item(1500.0).Item(3000.0).Item(0.0).Item(10.0).Item(0.0).Item(10.0);
  auto seg = [&w] { w.Line("LINE").Item(0.0).Item(0.0).Item(1.0).Item(1.0); };
  seg();                                    // before any colour: red
  w.Line("PENWIDTH").Item(2.0);   seg();      // 3
  w.Line("PENWIDTH").Item(1.0);   seg();      // 1
  w.Line("PENWIDTH").Item(1.5); seg();      // (0.5 × 3) to even: 2
  w.Line("PENWIDTH").Item(0.5); seg();      // 1
  w.Line("PENCOLOR").Item(1.0);   seg();
  w.Line("PENCOLOR").Item(7.0);   seg();
  w.Line("PENCOLOR").Item(99.0);  seg();
  w.Line("RGBCOLOR").Item(0.0).Item(0.0).Item(255.0); seg();
  w.Line("FONTSIZE").Item(12.0);
  w.Line("FONTSIZE").Item(0.0);
  w.Line("TEXT").Item(0.0).Item(10.0).Item(3.0).Line("\"R1, R2\"");
  ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));

  struct Case {
    int imgColor;
    std::vector<Color> colours;
  };
  const Color red = kRed, blue = Rgb(0, 0, 255);
  const Case cases[] = {
      {1, {red, red, red, red, red, 0, 0, 0, 0}},
      {2, {red, red, red, red, red, red, 0, 0, blue}},
  };
  for (const Case& c : cases) {
    settings.ImgColor = c.imgColor;
    const FinishedReport doc = Run();
    const auto lines = Lines(doc);
    ASSERT_EQ(lines.size(), 9u);
    const double widths[] = {1, 3, 1, 2, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].Width, widths[i] * 15) << i;
      EXPECT_EQ(lines[i].color, c.colours[i]) << c.imgColor << " line " << i;
    }
    const TextOp& text = TextOf(doc, "R1, R2");
    EXPECT_EQ(text.font.Size, 12);  // FONTSIZE 0 left it at 12
    EXPECT_EQ(text.Width, std::nearbyint(6 * 12 * 56.7));
    EXPECT_EQ(text.Height, std::nearbyint(12 * 56.7));
    EXPECT_EQ(text.font.Name, "ＭＳ ゴシック");
  }
}

TEST(PenColours, NumbersAndTriples) {
  ReportSettingsRecord colour;
  colour.ImgColor = 2;
  const std::pair<int, Color> table[] = {
      {1, Rgb(255, 0, 0)},     {2, Rgb(255, 255, 0)},   {3, Rgb(0, 255, 0)},
      {4, Rgb(0, 255, 255)},   {5, Rgb(0, 0, 255)},     {6, Rgb(255, 0, 255)},
      {7, 0},                  {8, Rgb(200, 200, 200)}, {9, Rgb(240, 240, 240)},
      {0, 0},                  {-1, 0},                 {10, 0},
  };
  for (const auto& [n, c] : table) EXPECT_EQ(PenColorFromNumber(n, colour), c) << n;
  ReportSettingsRecord mono;
  mono.ImgColor = 1;
  EXPECT_EQ(PenColorFromNumber(1, mono), kBlack);
  EXPECT_EQ(PenColorFromRgb(10, 20, 30, mono), kBlack);
  EXPECT_EQ(PenColorFromRgb(10, 20, 30, colour), 10u + 256u * 20 + 65536u * 30);
}

TEST(ScaleText, TwoDecimalsAtMostWithoutBlanks) {
  const std::pair<double, const char*> cases[] = {
      {1, "1"}, {0.85, "0.85"}, {0.5, "0.5"}, {0.1, "0.1"}, {0, "0"}};
  for (const auto& [k, text] : cases) EXPECT_EQ(ScaleText(k), text) << k;
  testing_locale::ScopedCommaLocale locale;
  ASSERT_TRUE(locale.ok()) << testing_locale::kMissingLocale;
  for (const auto& [k, text] : cases) EXPECT_EQ(ScaleText(k), text) << "comma locale: " << k;
}

}  // namespace
}  // namespace zel::report
