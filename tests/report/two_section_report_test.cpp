// The two-section report on hand-made hand-off files: its layout from a
// calculator's profile, and the designs run with it — the picture's fit and
// its scale without a leading zero, the chords and pen of the records, the
// aligned section, the shading from the first row with a first cell, the
// bitmap at its given size, and the comment in the place after the tables.
#include "report/two_section_report.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "common/textio.h"
#include "report/picture_file.h"
#include "report/template_report.h"
#include "tests/support/temp_folder.h"

namespace zel::report {
namespace {

// The first form: a link table of two columns and a trace table of six.
TwoSectionProfile LinkProfile() {
  TwoSectionProfile p;
  p.Sections = {{"リンクデータ", {"項目", "値"}},
                {"軌跡点データ", {"ｽﾃｯﾌﾟNo", "節点No", "Ｘ座標", "Ｙ座標", "速度", "加速度"}}};
  return p;
}

// A wider form: two and nine columns, five lines of ten fields.
TwoSectionProfile PulleyProfile() {
  TwoSectionProfile p;
  p.Sections = {{"基本データ", {"項目", "値"}},
                {"プーリーデータ", {"No", "Ｘ座標", "Ｙ座標", "歯数", "ﾌﾟｰﾘｰ　外径", "回転方向", "ﾋﾟｯﾁ径", "接触角", "交差"}}};
  p.TemplateLines = 5;
  p.TemplateFields = 10;
  return p;
}

TEST(TwoSectionLayoutTest, TheProfileMakesTabsPlacesAndAnExactTemplateShape) {
  const TemplateLayout l = TwoSectionLayout(LinkProfile());
  ASSERT_EQ(l.Dialog.Tabs.size(), 2u);
  EXPECT_EQ(l.Dialog.Tabs[1].Caption, "軌跡点データ");
  EXPECT_EQ(l.Dialog.Tabs[1].Sections, std::vector<int>{2});
  EXPECT_TRUE(l.Dialog.FlagCaptions.empty());
  EXPECT_EQ(l.Dialog.Headings[2].at(5), "加速度");
  EXPECT_EQ(l.Design.Places, 3);
  EXPECT_EQ(l.Shape.WidthLine[1], 3);
  EXPECT_EQ(l.Shape.WidthLine[2], 5);
  for (int flag : l.HideFlags) EXPECT_EQ(flag, 0);

  // A grid holding cells beyond the shape (read from a wider file) is still
  // written as exactly seven lines of seven fields.
  TemplateCells grid;
  for (int line = 1; line <= 9; ++line) {
    for (int f = 1; f <= 12; ++f) grid(line, f) = std::to_string(f);
  }
  grid(1, 2) = "標準";
  const std::vector<std::string> lines = SplitLines(ComposeTemplateFile(grid, l.Shape));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "1,標準,3,4,5,6,7");
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 6) << line;

  const TemplateLayout wide = TwoSectionLayout(PulleyProfile());
  const std::vector<std::string> wideLines = SplitLines(ComposeTemplateFile(grid, wide.Shape));
  ASSERT_EQ(wideLines.size(), 5u);
  EXPECT_EQ(wideLines[4], "1,2,3,4,5,6,7,8,9,10");
}

TEST(TwoSectionLayoutTest, ProfilesThatMakeNoLayoutAreRefused) {
  TwoSectionProfile none;
  EXPECT_THROW(TwoSectionLayout(none), std::invalid_argument);
  TwoSectionProfile many;
  many.Sections.assign(9, {"t", {"a"}});
  many.TemplateLines = 19;
  EXPECT_THROW(TwoSectionLayout(many), std::invalid_argument);
  TwoSectionProfile shortShape = LinkProfile();
  shortShape.TemplateLines = 4;  // section 2's widths stand on line 5
  EXPECT_THROW(TwoSectionLayout(shortShape), std::invalid_argument);
  TwoSectionProfile badAlign = LinkProfile();
  badAlign.AlignedSection = 3;  // the comment's place
  EXPECT_THROW(TwoSectionLayout(badAlign), std::invalid_argument);
}

class TwoSectionReportTest : public ::testing::Test {
 protected:
  TwoSectionReportTest() {
    settings.MarginTop = 10;
    settings.MarginBottom = 76;
    // A band of 180 mm on the report's A4 (11906 twips wide).
    settings.MarginLeft = 15;
    settings.MarginRight = 14.98;
    settings.FontSize = 8;
    settings.LineSpacing = 0.4;
    settings.ImgScale = 100;
    settings.ImgColor = 1;
    UseProfile(LinkProfile(), {2, 6});
    WriteData({});
    QImage bmp(200, 100, QImage::Format_RGB32);
    bmp.fill(Qt::white);
    bmp.save(QString::fromStdString(folder.path() + kPictureBitmapName), "BMP");
  }

  void UseProfile(const TwoSectionProfile& profile, const std::vector<int>& columns) {
    layout = TwoSectionLayout(profile);
    const char* keys[] = {"", "LINK_DATA", "KISEKI_DATA", "THIRD_DATA"};
    sections = {};
    for (size_t s = 1; s <= columns.size(); ++s) {
      sections.Keys[s] = keys[s];
      sections.EndKeys[s] = std::string(keys[s]) + "_END";
      sections.ColCount[s] = columns[s - 1];
      for (int c = 1; c <= columns[s - 1]; ++c) sections.ColWidth[s][c] = 20;
    }
  }

  TemplateReportContext Context() { return {folder.path(), &settings, &sections, layout.HideFlags, layout.Design}; }

  void WriteData(const std::vector<std::string>& lines) {
    TextWriter w;
    w.Line("\"計算タイトル\",\"リンク\",\"ファイル名，作成日付\",\"[a.Z8LK]-2026/3/7\"");
    for (const auto& l : lines) w.Line(l);
    ASSERT_TRUE(w.Commit(folder.path() + kDataFileName));
  }

  // ZEL8IMG.TMP: caption, 1500 × 3000 twips, the extents, then `records`.
  void WritePicture(double xmin, double xmax, double ymin, double ymax,
                    const std::function<void(TextWriter&)>& records = [](TextWriter&) {}) {
    TextWriter w;
    w.Line("リンク機構").Item(1500.0).Item(3000.0).Item(xmin).Item(xmax).Item(ymin).Item(ymax);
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

  static const TextOp* TextOf(const FinishedReport& doc, const std::string& text) {
    for (const auto& page : doc.Pages) {
      for (const auto& op : page.Ops) {
        if (auto* t = std::get_if<TextOp>(&op); t && t->Text == text) return t;
      }
    }
    return nullptr;
  }
  static std::vector<LineOp> Lines(const FinishedReport& doc) {
    std::vector<LineOp> out;
    for (const auto& op : doc.Pages.at(0).Ops) {
      if (auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
    }
    return out;
  }

  TempFolder folder;
  ReportSettingsRecord settings;
  ReportSectionTable sections;
  TemplateLayout layout;
};

// ---- the picture -----------------------------------------------------------------

TEST_F(TwoSectionReportTest, TheDrawingIsFittedAndItsScaleWrittenWithoutALeadingZero) {
  const double mm = 56.7;
  const double y0 = 10 * mm + 567;  // below the caption and title lines
  const double wa = kA4WidthTwips - 15 * mm - 14.98 * mm;  // 180 mm
  const double cx = 15 * mm + wa / 2;
  struct Case {
    const char* what;
    double width, height;
    int imgScale, imgPos;
    const char* scale;     // in the caption
    double pictureH;       // twips
    double leftOfXmin;     // page x of the drawing's left edge
  };
  const Case cases[] = {
      // 100 × 50 mm fits: scale 1, a picture of 120 × 60 mm at the left margin.
      {"fits", 100, 50, 100, 1, "1", 60 * mm, 15 * mm + 10 * mm},
      // 300 mm wide: the width limits, 180 / 360.
      {"too wide", 300, 50, 100, 0, ".5", wa * 60 / 360, cx - 150 * 0.5 * mm},
      // Limited by the height above the page footer: the same at any picture
      // scale, centred whatever the position says.
      {"too high, 100 %", 100, 600, 100, 1, ".26", 0, cx - 50 * 0.26 * mm},
      {"too high, 40 %", 100, 600, 40, 1, ".26", 0, cx - 50 * 0.26 * mm},
      {"0.456", 180 / (1.2 * 0.456), 10, 100, 0, ".45", -1, 0},
      {"0.4499999", 180 / (1.2 * 0.4499999), 10, 100, 0, ".45", -1, 0},
  };
  for (const Case& c : cases) {
    settings.ImgScale = c.imgScale;
    settings.ImgPos = c.imgPos;
    WritePicture(0, c.width, 0, c.height, [&](TextWriter& w) {
      w.Line("LINE").Item(0.0).Item(0.0).Item(c.width).Item(0.0);
    });
    ActRep1 r(Context());
    const FinishedReport doc = Run(r);
    EXPECT_NE(TextOf(doc, std::string("リンク機構  倍率=") + c.scale), nullptr) << c.what;
    if (c.pictureH < 0) continue;
    // The rest of the page: down to the page footer (283), less the 2 mm
    // below the picture.
    const double bandH = c.pictureH > 0 ? c.pictureH : kA4HeightTwips - 76 * mm - y0 - 283 - 113.4;
    EXPECT_NEAR(r.ReportHeader.Height, y0 - 10 * mm + bandH + 113.4, 1e-6) << c.what;
    EXPECT_NEAR(Lines(doc).at(0).X1, c.leftOfXmin, 1) << c.what;
  }
}

TEST_F(TwoSectionReportTest, RecordsAreDrawnAsChordsWithTheirPenWidths) {
  // 10 mm each way fits at scale 1.
  WritePicture(-10, 10, -10, 10, [](TextWriter& w) {
    w.Line("PENWIDTH").Item(2.0);
    w.Line("ARC").Item(0.0).Item(0.0).Item(5.0).Item(350.0).Item(10.0);
    w.Line("PENWIDTH").Item(0.5);
    w.Line("LINE").Item(0.0).Item(0.0).Item(1.0).Item(0.0);
    w.Line("NOT_A_RECORD");
    w.Line("PENWIDTH").Item(1.0);
    w.Line("LINE").Item(0.0).Item(0.0).Item(0.0).Item(1.0);
  });
  const std::vector<LineOp> lines = Lines(Run());
  ASSERT_EQ(lines.size(), 23u);  // 21 chords over the 20 degrees, two lines
  const double cx = lines[21].X1, cy = lines[21].Y1;
  const double r = 5 * 56.7;
  EXPECT_NEAR(lines[0].X1, std::nearbyint(cx + r * std::cos(350 * M_PI / 180)), 1);
  EXPECT_NEAR(lines[0].Y1, std::nearbyint(cy - r * std::sin(350 * M_PI / 180)), 1);
  EXPECT_NEAR(lines[20].X2, std::nearbyint(cx + r * std::cos(10 * M_PI / 180)), 1);
  EXPECT_NEAR(lines[20].Y2, std::nearbyint(cy - r * std::sin(10 * M_PI / 180)), 1);
  // Pen widths 3 and 1, in twips on the page.
  EXPECT_EQ(lines[0].Width, 3 * 15);
  EXPECT_EQ(lines[21].Width, 15);
  EXPECT_EQ(lines[22].Width, 15);
}

TEST_F(TwoSectionReportTest, TheBitmapKeepsItsGivenSizeWithinThePrintableWidthAndTheCaptionHasNoScale) {
  settings.ImgColor = 0;
  settings.ImgScale = 50;
  // The band is 11906 − 15 mm − 14.98 mm wide.
  const double band = 11906 - (15 + 14.98) * kTwipsPerMm;
  const struct {
    double width;                   // the bitmap's, in twips
    double shownWidth, shownHeight;  // at half size
  } cases[] = {
      {10000, 5000, 1000},
      // Half of 30000 twips is wider than the band: narrowed to it, its
      // proportions kept, rather than run past the right margin.
      {30000, band, 1000 * band / 15000},
  };
  for (const auto& c : cases) {
    TextWriter w;
    w.Line("リンク機構").Item(2000.0).Item(c.width).Item(0.0).Item(10.0).Item(0.0).Item(10.0);
    ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
    ActRep1 r(Context());
    const FinishedReport doc = Run(r);
    EXPECT_NE(TextOf(doc, "リンク機構"), nullptr);
    const ImageControl& image = r.ReportHeader.Image("Image1");
    EXPECT_NEAR(image.Width, c.shownWidth, 1e-6) << c.width;
    EXPECT_NEAR(image.Height, c.shownHeight, 1e-6) << c.width;
    EXPECT_NEAR(image.Left, (band - c.shownWidth) / 2, 1e-6) << c.width;
    EXPECT_NEAR(r.ReportHeader.Height, 567 + c.shownHeight + 113.4, 1e-6) << c.width;
  }
}

// ---- the tables --------------------------------------------------------------------

TEST_F(TwoSectionReportTest, TheAlignedSectionIsCentredAtItsListedFieldsAndRightAlignedElsewhere) {
  WritePicture(0, 10, 0, 10);
  struct Case {
    TwoSectionProfile profile;
    int columns2;
  };
  const Case cases[] = {{LinkProfile(), 6}, {PulleyProfile(), 9}};
  for (const Case& c : cases) {
    UseProfile(c.profile, {2, c.columns2});
    std::string row;
    for (int i = 0; i < c.columns2; ++i) row += std::string(i ? "," : "") + "\"c" + std::to_string(i) + "\"";
    WriteData({"\"LINK_DATA\"", "\"項目\",\"値\"", "\"LINK_DATA_END\"", "\"KISEKI_DATA\"", row,
               "\"KISEKI_DATA_END\""});
    const FinishedReport doc = Run();
    EXPECT_EQ(TextOf(doc, "項目")->Alignment, Align::Left);
    EXPECT_EQ(TextOf(doc, "値")->Alignment, Align::Left);
    for (int i = 0; i < c.columns2; ++i) {
      const bool centred = i == 0 || i == 5 || i == 8;
      EXPECT_EQ(TextOf(doc, "c" + std::to_string(i))->Alignment, centred ? Align::Center : Align::Right)
          << c.columns2 << " columns, field " << i;
    }
  }
  // A profile without an aligned section leaves every field as it is.
  TwoSectionProfile plain = LinkProfile();
  plain.AlignedSection = 0;
  UseProfile(plain, {2, 6});
  const FinishedReport doc = Run();
  EXPECT_EQ(TextOf(doc, "c0")->Alignment, Align::Left);
}

TEST_F(TwoSectionReportTest, ShadingStartsAtTheFirstRowWithAFirstCell) {
  WritePicture(0, 10, 0, 10);
  WriteData({"\"LINK_DATA\"", "\"\",\"a\"", "\"0\",\"b\"", "\"x\",\"c\"", "\"y\",\"d\"", "\"LINK_DATA_END\""});
  struct Case {
    int shading;
    Color a, b, c, d;
  };
  const Color light = Rgb(240, 240, 240), dark = Rgb(220, 220, 220);
  const Case cases[] = {{0, kWhite, kWhite, kWhite, kWhite},
                        {1, kWhite, light, kWhite, light},
                        {2, kWhite, dark, kWhite, dark}};
  for (const Case& c : cases) {
    settings.RowShading = c.shading;
    const FinishedReport doc = Run();
    EXPECT_EQ(TextOf(doc, "a")->BackColor, c.a) << c.shading;
    EXPECT_EQ(TextOf(doc, "b")->BackColor, c.b) << c.shading;
    EXPECT_EQ(TextOf(doc, "c")->BackColor, c.c) << c.shading;
    EXPECT_EQ(TextOf(doc, "d")->BackColor, c.d) << c.shading;
  }
}

TEST_F(TwoSectionReportTest, TheCommentPrintsInThePlaceAfterTheTables) {
  WritePicture(0, 10, 0, 10);
  TwoSectionProfile three = LinkProfile();
  three.Sections.push_back({"強度計算結果", {"項目", "値"}});
  three.AlignedSection = 0;
  UseProfile(three, {2, 6, 2});
  sections.CommentLines = 2;
  WriteData({"\"LINK_DATA\"", "\"l\",\"1\"", "\"LINK_DATA_END\"", "\"THIRD_DATA\"", "\"t\",\"3\"",
             "\"THIRD_DATA_END\"", "\"COM_DATA\"", "\"一行目, 続き\"", "\"二行目\""});
  ActRep1 r(Context());
  const FinishedReport doc = Run(r);
  EXPECT_NO_THROW(r.Detail.SubReport("SubReport4"));
  EXPECT_THROW(r.Detail.SubReport("SubReport5"), std::exception);
  EXPECT_EQ(sections.CurSection, 5);
  const TextOp* third = TextOf(doc, "t");
  const TextOp* first = TextOf(doc, "一行目, 続き");
  ASSERT_NE(third, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->Top, third->Top);
  EXPECT_NE(TextOf(doc, "二行目"), nullptr);
}

TEST_F(TwoSectionReportTest, AWindowThatHidesSectionsKeepsTheCommentIn) {
  WritePicture(0, 10, 0, 10);
  TwoSectionProfile byWindow = LinkProfile();
  byWindow.HiddenByWindow = true;
  UseProfile(byWindow, {2, 6});
  sections.CommentLines = 1;
  WriteData({"\"LINK_DATA\"", "\"l\",\"1\"", "\"LINK_DATA_END\"", "\"KISEKI_DATA\"",
             "\"k\",\"\",\"\",\"\",\"\",\"\"", "\"KISEKI_DATA_END\"", "\"COM_DATA\"", "\"note\""});
  struct Case {
    int hidden;
    bool link, trace;
  };
  for (const Case& c : {Case{0, true, true}, Case{1, false, true}, Case{2, true, false}}) {
    sections.Hidden = {};
    if (c.hidden) sections.Hidden[c.hidden] = 1;
    const FinishedReport doc = Run();
    EXPECT_EQ(TextOf(doc, "l") != nullptr, c.link) << c.hidden;
    EXPECT_EQ(TextOf(doc, "k") != nullptr, c.trace) << c.hidden;
    EXPECT_NE(TextOf(doc, "note"), nullptr) << c.hidden;
  }
  // Without the window's flags every section prints, whatever Hidden holds.
  UseProfile(LinkProfile(), {2, 6});
  sections.Hidden[1] = sections.Hidden[2] = 1;
  const FinishedReport doc = Run();
  EXPECT_NE(TextOf(doc, "l"), nullptr);
  EXPECT_NE(TextOf(doc, "k"), nullptr);
}

}  // namespace
}  // namespace zel::report
