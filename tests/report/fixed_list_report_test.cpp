// The fixed item/value-list report on hand-made hand-off files: the three
// section places, field positions in twips, row shading, the comment 160
// twips down, the bitmap box and the fitted line drawing with its caption,
// checked on the drawing operations of the finished pages.
#include "report/fixed_list_report.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "report/picture_file.h"
#include "tests/report/report_ops.h"
#include "tests/support/temp_folder.h"

namespace zel::report::fixed_list {
namespace {

using testing_ops::OpsOf;
using testing_ops::TextOf;
using testing_ops::TextsWith;

constexpr double kPage = kA4WidthTwips;
constexpr double kLeft = 567;  // 10 mm

class FixedListReportTest : public ::testing::Test {
 protected:
  FixedListReportTest() {
    settings.MarginTop = settings.MarginBottom = settings.MarginLeft = settings.MarginRight = 10;
    settings.FontSize = 8;
    settings.LineSpacing = 0.4;
    settings.ImgScale = 100;
    settings.ImgColor = 0;
    sections.Keys[1] = "RES1_DATA";
    sections.Keys[2] = "RES2_DATA";
    for (int s : {1, 2}) sections.EndKeys[s] = sections.Keys[s] + "_END";
    sections.ColCount[1] = 2;
    sections.ColCount[2] = 1;
    sections.ColWidth[1][1] = 40;
    sections.ColWidth[1][2] = 80;
    sections.ColWidth[2][1] = 120;
    WriteData({"\"RES1_DATA\"", "\"線径 d (mm)\",\"1.2\"", "\"RES1_DATA_END\"", "\"RES2_DATA\"",
               "\"判定：良\"", "\"RES2_DATA_END\""});
    WritePicture({"引張コイルばね", 1500, 3000, 0, 100, -10, 10}, [](PictureFileWriter&) {});
    WriteBitmap(200, 100);
  }

  FixedListReportContext Context() { return {folder.path(), &settings, &sections}; }

  void WriteData(const std::vector<std::string>& lines, const std::string& title = "ばねの計算",
                 const std::string& date = "[abc] 2023/2/17") {
    TextWriter w;
    w.Line("\"計算タイトル\",\"" + title + "\",\"ファイル名，作成日付\",\"" + date + "\"");
    for (const auto& l : lines) w.Line(l);
    ASSERT_TRUE(w.Commit(folder.path() + kDataFileName));
  }
  template <class F>
  void WritePicture(const PictureHeader& head, F records) {
    PictureFileWriter w(head);
    records(w);
    ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
  }
  void WriteBitmap(int w, int h) {
    QImage bmp(w, h, QImage::Format_RGB32);
    bmp.fill(Qt::white);
    ASSERT_TRUE(bmp.save(QString::fromStdString(folder.path() + kPictureBitmapName), "BMP"));
  }

  FinishedReport Run(ActRep1& r) {
    r.Run();
    return r.TakeDocument();
  }
  FinishedReport Run() {
    ActRep1 r(Context());
    return Run(r);
  }

  // The filler boxes after the last column of the list (section 1), which
  // ends `end` twips right of the left margin (its widths by default).
  std::vector<TextOp> Fillers(const FinishedReport& doc, double end = -1) const {
    const double start = kLeft + (end >= 0 ? end : (sections.ColWidth[1][1] + sections.ColWidth[1][2]) * 56.7);
    std::vector<TextOp> out;
    for (const TextOp& t : OpsOf<TextOp>(doc)) {
      if (t.Opaque && t.Text.empty() && std::abs(t.Left - start) < 1e-6) out.push_back(t);
    }
    return out;
  }

  TempFolder folder;
  ReportSettingsRecord settings;
  ReportSectionTable sections;
};

TEST_F(FixedListReportTest, HeadingPageNumbersAndTheThreeSectionPlaces) {
  ActRep1 r(Context());
  const FinishedReport doc = Run(r);
  ASSERT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(TextOf(doc, "ばねの計算").Left, kLeft);
  // The heading's file-name and date line and the page number end at the right margin.
  const TextOp date = TextOf(doc, "[abc] 2023/2/17");
  EXPECT_NEAR(date.Left + date.Width, kPage - kLeft, 1e-6);
  const TextOp count = TextsWith(doc, "1").back();  // Txt2, after Txt1
  EXPECT_NEAR(count.Left + count.Width, kPage - kLeft, 1e-6);
  EXPECT_EQ(TextsWith(doc, "/").size(), 1u);
  // Section 1 then section 2, one row height apart.
  const double rh = (0.4 + 8) * 0.3528 * 56.7;
  const TextOp item = TextOf(doc, "線径 d (mm)");
  const TextOp text = TextOf(doc, "判定：良");
  EXPECT_NEAR(text.Top - item.Top, 283, 1e-6);  // SubReport2 sits at SubReport1's height
  EXPECT_NEAR(item.Height, rh, 1e-9);
  EXPECT_EQ(sections.CurSection, 4);
  EXPECT_NEAR(sections.PrintableWidth, kPage - 2 * kLeft, 1e-9);
}

// The heading's first row as in the template family
// (TemplateReportTest.ALongTitleKeepsClearOfTheFileNameAndDateLine): a long
// title beside a long file-name and date line wraps left of it at the
// line's size, and the caption line and the picture move down below it.
TEST_F(FixedListReportTest, ALongTitleWrapsLeftOfTheFileNameAndDateLine) {
  const std::string title = "引張コイルばねの設計計算　試作第２号機用フック形状見直し案の比較検討結果報告書";
  const std::string date = "[引張ばね試作第２号機フック見直し.Z8TB] 2023/2/17";
  WriteData({}, title, date);
  const FinishedReport doc = Run();
  const TextOp t = TextOf(doc, title);
  const TextOp d = TextOf(doc, date);
  EXPECT_LE(t.Left + t.Width, d.Left);
  EXPECT_NEAR(d.Left + d.Width, kPage - kLeft, 1e-6);
  EXPECT_EQ(FittedTextSize(d.font, d.Text, d.Width), 9);
  EXPECT_TRUE(t.MultiLine);
  EXPECT_EQ(t.font.Size, 9);
  EXPECT_LE(WrappedTextHeight(t.font, t.Text, t.Width), t.Height);
  const TextOp kind = TextOf(doc, "引張コイルばね");
  EXPECT_EQ(kind.Top, t.Top + t.Height);
  EXPECT_NEAR(OpsOf<ImageOp>(doc).at(0).Top, kind.Top + kind.Height, 0.5);
}

TEST_F(FixedListReportTest, AHiddenListOrAnEmptyTextSectionShowsNothing) {
  sections.Hidden[1] = 1;
  FinishedReport doc = Run();
  EXPECT_TRUE(TextsWith(doc, "線径 d (mm)").empty());
  EXPECT_EQ(TextsWith(doc, "判定：良").size(), 1u);

  sections.Hidden[1] = 0;
  sections.ColCount[2] = 0;
  ActRep1 r(Context());
  doc = Run(r);
  EXPECT_EQ(TextsWith(doc, "線径 d (mm)").size(), 1u);
  EXPECT_TRUE(TextsWith(doc, "判定：良").empty());
  // The empty text section also gives up its place.
  EXPECT_EQ(r.Detail.SubReport("SubReport2").Height, 0);
  EXPECT_EQ(r.Detail.SubReport("SubReport3").Top, 283);
  EXPECT_EQ(sections.CurSection, 4);
}

// The columns stand at their widths in true millimetres and the filler runs
// to the right margin; a table wider than the printable width is narrowed
// alike to it and leaves the filler no width.
TEST_F(FixedListReportTest, FieldsStandAtTheColumnWidthsAndTheFillerRunsToTheRightMargin) {
  const double printable = kPage - 2 * kLeft;  // 10772
  const double f = printable / (250 * 56.7);
  struct Case {
    int item, value;
    double itemWidth, valueWidth, fillerWidth;
  };
  const Case cases[] = {
      {40, 80, 2268, 4536, printable - 6804},
      {60, 100, 3402, 5670, printable - 9072},
      {100, 150, 5670 * f, 8505 * f, 0},  // wider than the printable width
  };
  for (const Case& c : cases) {
    sections.ColWidth[1][1] = c.item;
    sections.ColWidth[1][2] = c.value;
    sections.ColCount[2] = 0;
    const FinishedReport doc = Run();
    const TextOp item = TextOf(doc, "線径 d (mm)");
    const TextOp value = TextOf(doc, "1.2");
    EXPECT_NEAR(item.Left, kLeft + 0, 1e-6) << c.item;
    EXPECT_NEAR(item.Width, c.itemWidth, 1e-6) << c.item;
    EXPECT_NEAR(value.Left, kLeft + c.itemWidth, 1e-6) << c.item;
    EXPECT_NEAR(value.Width, c.valueWidth, 1e-6) << c.item;
    EXPECT_EQ(value.Top, item.Top) << c.item;
    const auto fillers = Fillers(doc, c.itemWidth + c.valueWidth);
    ASSERT_EQ(fillers.size(), 1u) << c.item;
    EXPECT_NEAR(fillers[0].Width, c.fillerWidth, 1e-6) << c.item;
  }
}

TEST_F(FixedListReportTest, ShadingStartsAtTheFirstRowWithAFirstItemAndAlternates) {
  WriteData({"\"RES1_DATA\"", "\"\",\"a\"", "\"\",\"b\"", "\"r1\",\"0\"", "\"r2\",\"x\"",
             "\"\",\"y\"", "\"r4\",\"z\"", "\"RES1_DATA_END\""});
  sections.ColCount[2] = 0;
  const struct {
    int shading;
    Color shade;
  } cases[] = {{1, Rgb(240, 240, 240)}, {2, Rgb(220, 220, 220)}, {0, kWhite}};
  for (const auto& c : cases) {
    settings.RowShading = c.shading;
    const FinishedReport doc = Run();
    // value column text → expected background
    const std::pair<const char*, Color> rows[] = {{"a", kWhite},   {"b", kWhite},   {"0", c.shade},
                                                  {"x", kWhite},   {"y", c.shade}, {"z", kWhite}};
    for (const auto& [value, back] : rows) {
      EXPECT_EQ(TextOf(doc, value).BackColor, back) << c.shading << " " << value;
    }
    // The filler of a row carries the row's shade to the right.
    const auto fillers = Fillers(doc);
    ASSERT_GE(fillers.size(), 6u);
    EXPECT_EQ(fillers[2].BackColor, c.shade) << c.shading;
    EXPECT_EQ(fillers[3].BackColor, kWhite) << c.shading;
  }
}

TEST_F(FixedListReportTest, TheCommentStands160TwipsBelowItsSectionAndNoLinesShowNothing) {
  WriteData({"\"RES1_DATA\"", "\"線径 d (mm)\",\"1.2\"", "\"RES1_DATA_END\"", "\"COM_DATA\"",
             "\"一行目, 句読点も\"", "\"二行目\""});
  sections.ColCount[2] = 0;
  sections.CommentLines = 2;
  const double rh = (0.4 + 8) * 0.3528 * 56.7;
  FinishedReport doc = Run();
  const TextOp first = TextOf(doc, "一行目, 句読点も");
  const TextOp second = TextOf(doc, "二行目");
  const TextOp row = TextOf(doc, "線径 d (mm)");
  // Section 3 starts below section 1's place (its one row is lower than
  // the place's 283 twips).
  EXPECT_NEAR(first.Top, row.Top + 283 + 160, 1e-6);
  EXPECT_NEAR(second.Top - first.Top, rh, 1e-6);
  EXPECT_NEAR(first.Width, kPage - 2 * kLeft, 1e-6);
  EXPECT_EQ(first.Left, kLeft);

  sections.CommentLines = 0;
  doc = Run();
  EXPECT_TRUE(TextsWith(doc, "一行目, 句読点も").empty());
  EXPECT_EQ(sections.CurSection, 4);

  // A data file without the comment ends the section too.
  sections.CommentLines = 2;
  WriteData({"\"RES1_DATA\"", "\"線径 d (mm)\",\"1.2\"", "\"RES1_DATA_END\""});
  doc = Run();
  EXPECT_EQ(sections.CurSection, 4);
}

TEST_F(FixedListReportTest, BitmapBoxByTheScaleCentredOrAtTheLeftMargin) {
  WritePicture({"引張コイルばね", 6000, 8000, 0, 100, -10, 10}, [](PictureFileWriter&) {});
  settings.ImgScale = 50;
  const double printable = kPage - 2 * kLeft;
  for (int pos : {0, 1}) {
    settings.ImgPos = pos;
    ActRep1 r(Context());
    const FinishedReport doc = Run(r);
    const auto images = OpsOf<ImageOp>(doc);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].Width, 4000, 1e-9);
    EXPECT_NEAR(images[0].Height, 3000, 1e-9);
    EXPECT_NEAR(images[0].Top, 567 + 567, 1e-9);  // 567 below the header's top
    EXPECT_NEAR(images[0].Left, pos == 0 ? kLeft + (printable - 4000) / 2 : kLeft, 1e-9);
    EXPECT_EQ(TextsWith(doc, "引張コイルばね").size(), 1u);
    EXPECT_NEAR(r.ReportHeader.Height, 567 + 3000 + 113.4, 1e-9);
  }
}

// A deliberate change: this family's design lets a bitmap wider than the
// printable width run past the margins, off the sheet at the right; it is
// narrowed to the printable width instead, in proportion, as the
// template-driven family does.
TEST_F(FixedListReportTest, DeliberateChangeABitmapWiderThanThePrintableWidthIsNarrowedToIt) {
  const double printable = kPage - 2 * kLeft;
  settings.ImgScale = 100;
  for (int pos : {0, 1}) {
    settings.ImgPos = pos;
    WritePicture({"引張コイルばね", 6000, 16000, 0, 100, -10, 10}, [](PictureFileWriter&) {});
    const auto images = OpsOf<ImageOp>(Run());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].Left, kLeft, 1e-9);
    EXPECT_NEAR(images[0].Width, printable, 1e-9);
    EXPECT_NEAR(images[0].Height, printable * 6000 / 16000, 1e-9);
  }
}

TEST_F(FixedListReportTest, TheLineDrawingIsFittedAndItsScaleWrittenWithoutLeadingZero) {
  settings.ImgColor = 1;
  const double aw = kPage - 2 * kLeft;
  const double y0 = 567 + 567;
  // Below the heading and above the page footer (283), with the 2 mm below
  // the picture.
  const double ah = kA4HeightTwips - 2 * kLeft - 567 - 283 - 113.4;
  const double unit = 56.7 * 1.2;
  struct Case {
    const char* what;
    double xext, yext;
    int scale, pos;
    const char* caption;
    double boxW, boxH;
    double headerHeight;
  };
  const double wideX = aw / (0.837 * unit);
  const Case cases[] = {
      {"fits", 100, 40, 100, 0, "引張コイルばね  倍率=1", 100 * unit, 40 * unit, 567 + 40 * unit + 113.4},
      {"fits at the left", 100, 40, 75, 1, "引張コイルばね  倍率=.75", 75 * unit, 30 * unit,
       567 + 30 * unit + 113.4},
      {"too wide: .837 shown as .83", wideX, 20, 100, 0, "引張コイルばね  倍率=.83", aw, aw * 20 / wideX,
       567 + aw * 20 / wideX + 113.4},
      {"too tall: down to the page footer", 20, 300, 100, 0, "引張コイルばね  倍率=.72", aw, ah,
       kA4HeightTwips - 2 * kLeft - 283},
  };
  for (const Case& c : cases) {
    settings.ImgScale = c.scale;
    settings.ImgPos = c.pos;
    WritePicture({"引張コイルばね", 1500, 3000, -c.xext / 2, c.xext / 2, 0, c.yext},
                 [&](PictureFileWriter& w) { w.Line(-c.xext / 2, 0, c.xext / 2, c.yext); });
    ActRep1 r(Context());
    const FinishedReport doc = Run(r);
    EXPECT_EQ(TextsWith(doc, c.caption).size(), 1u) << c.what;
    EXPECT_NEAR(r.ReportHeader.Height, c.headerHeight, 1e-6) << c.what;
    const auto lines = OpsOf<LineOp>(doc);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    const double left = c.pos == 0 ? kLeft + (aw - c.boxW) / 2 : kLeft;
    EXPECT_NEAR((lines[0].X1 + lines[0].X2) / 2, left + c.boxW / 2, 1) << c.what;
    EXPECT_NEAR((lines[0].Y1 + lines[0].Y2) / 2, y0 + c.boxH / 2, 1) << c.what;
    EXPECT_EQ(lines[0].color, kRed) << c.what;  // drawn before any colour record
    EXPECT_TRUE(OpsOf<ImageOp>(doc).empty()) << c.what;
  }
}

TEST_F(FixedListReportTest, ArcsCirclesPenWidthsAndFontSizesOfTheDrawing) {
  settings.ImgColor = 1;
  const struct {
    std::vector<double> arc;  // empty: a circle
    size_t chords;
  } cases[] = {{{350, 10}, 21}, {{0, 90}, 91}, {{}, 361}};
  for (const auto& c : cases) {
    TextWriter w;
    w.Line("図").Item(1500.0).Item(3000.0).Item(-10.0).Item(10.0).Item(-10.0).Item(10.0);
    if (c.arc.empty()) {
      w.Line("CIRCLE").Item(0.0).Item(0.0).Item(5.0);
    } else {
      w.Line("ARC").Item(0.0).Item(0.0).Item(5.0).Item(c.arc[0]).Item(c.arc[1]);
    }
    ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
    EXPECT_EQ(OpsOf<LineOp>(Run()).size(), c.chords);
  }
  TextWriter w;
  w.Line("図").Item(1500.0).Item(3000.0).Item(-10.0).Item(10.0).Item(-10.0).Item(10.0);
  w.Line("PENWIDTH").Item(2.0).Line("LINE").Item(0.0).Item(0.0).Item(1.0).Item(1.0);
  w.Line("PENWIDTH").Item(0.5).Line("LINE").Item(0.0).Item(0.0).Item(1.0).Item(1.0);
  w.Line("FONTSIZE").Item(12.0).Line("FONTSIZE").Item(0.0);
  w.Line("UNKNOWN").Line("TEXT").Item(0.0).Item(0.0).Item(3.0).Line("\"ab\"");
  ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
  const FinishedReport doc = Run();
  const auto lines = OpsOf<LineOp>(doc);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Width, 3 * 15);
  EXPECT_EQ(lines[1].Width, 1 * 15);
  const TextOp ab = TextOf(doc, "ab");
  EXPECT_NEAR(ab.Height, std::nearbyint(12 * 56.7), 1e-9);
  EXPECT_NEAR(ab.Width, std::nearbyint(2 * 12 * 56.7), 1e-9);
}

// A double quote typed into the title, the comment or a table cell (a
// material name) prints as typed: the hand-off writer doubles it and the
// report's reader makes it single again, in items and in the comment lines
// read whole. A file written the earlier way (an apostrophe for the quote)
// prints as it did.
TEST_F(FixedListReportTest, QuotesInTitleCellsAndCommentPrintAsTyped) {
  const std::string texts[] = {"\"", "\"lead, comma", "tail\"", "SUS304 \"特\"", ""};
  HandoffSection list{"RES1_DATA", {}};
  for (const std::string& t : texts) list.Rows.push_back({t, HandoffCell::Num(1.5)});
  TextWriter w;
  WriteHandoffData(w, "型 \"A\"", "2024/5/17", {list}, {"注 \"B\", 以上", "\"\""});
  ASSERT_TRUE(w.Commit(folder.path() + kDataFileName));
  sections.ColCount[2] = 0;
  sections.CommentLines = 2;
  FinishedReport doc = Run();
  EXPECT_EQ(TextsWith(doc, "型 \"A\"").size(), 1u);
  for (const std::string& t : texts) {
    if (!t.empty()) {
      EXPECT_EQ(TextsWith(doc, t).size(), 1u) << t;
    }
  }
  EXPECT_EQ(TextsWith(doc, "1.5").size(), std::size(texts));  // no item moved
  EXPECT_EQ(TextsWith(doc, "注 \"B\", 以上").size(), 1u);
  EXPECT_EQ(TextsWith(doc, "\"\"").size(), 1u);

  TextWriter old;
  old.Line("\"計算タイトル\",\"型 'A'\",\"ファイル名，作成日付\",\"\"");
  old.Line("\"RES1_DATA\"").Line("\"材料 'C'\",\"\"").Line("\"RES1_DATA_END\"").Line("\"COM_DATA\"").Line("\"注 'B'\"");
  ASSERT_TRUE(old.Commit(folder.path() + kDataFileName));
  doc = Run();
  for (const char* t : {"型 'A'", "材料 'C'", "注 'B'"}) EXPECT_EQ(TextsWith(doc, t).size(), 1u) << t;
}

TEST_F(FixedListReportTest, AMissingHandOffFileEndsTheRun) {
  for (const char* name : {kDataFileName, kPictureBitmapName, kPictureFileName}) {
    TempFolder other;
    std::filesystem::copy(folder.path(), other.path(), std::filesystem::copy_options::recursive |
                                                           std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(other.path() + name);
    ActRep1 r({other.path(), &settings, &sections});
    EXPECT_ANY_THROW(r.Run()) << name;
  }
}

}  // namespace
}  // namespace zel::report::fixed_list
