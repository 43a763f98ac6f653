// The report designs without picture (heading, two tables, comment) on
// hand-made hand-off files: the kind line alone in the header, columns on the
// 210 mm line scaled to the printable width, every section run, shading,
// comment labels 160 twips down, checked on the finished pages' operations.
#include "report/fixed_list_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "report/picture_file.h"
#include "tests/report/report_ops.h"
#include "tests/support/temp_folder.h"

namespace zel::report::fixed_list {
namespace {

using testing_ops::OpsOf;
using testing_ops::TextOf;
using testing_ops::TextsWith;

constexpr double kPage = kA4WidthTwips;

class NoPictureReportTest : public ::testing::Test {
 protected:
  NoPictureReportTest() {
    settings.FontSize = 8;
    settings.LineSpacing = 0.4;
    SetMargins(10);
    sections.Keys[1] = "INP_DATA";
    sections.Keys[2] = "RES_DATA";
    for (int s : {1, 2}) sections.EndKeys[s] = sections.Keys[s] + "_END";
    sections.ColCount[1] = 5;
    sections.ColCount[2] = 6;
    for (int s : {1, 2}) {
      sections.ColWidth[s][1] = 30;
      for (int k = 2; k <= 6; ++k) sections.ColWidth[s][k] = 35;
    }
    WriteData("\"計算タイトル\",\"動力, その1\",\"ファイル名，作成日付\",\"[a,b.Z8PW] 2026/12/14\"",
              {"\"INP_DATA\"", "\"制御軸\",\"1500\",\"0.5\",\"2\",\"\"", "\"INP_DATA_END\"",
               "\"RES_DATA\"", "\"制御軸\",\"0.5\",\"2\",\"\",\"\",\"\"", "\"RES_DATA_END\""});
    WriteKind("軸の動力計算　　計算タイトル＝動力, その1");
  }

  void SetMargins(double mm) {
    settings.MarginTop = settings.MarginBottom = settings.MarginLeft = settings.MarginRight = mm;
  }
  void WriteData(const std::string& heading, const std::vector<std::string>& lines) {
    TextWriter w;
    w.Line(heading);
    for (const auto& l : lines) w.Line(l);
    ASSERT_TRUE(w.Commit(folder.path() + kDataFileName));
  }
  void WriteData(const std::vector<std::string>& lines) {
    WriteData("\"計算タイトル\",\"T\",\"ファイル名，作成日付\",\"\"", lines);
  }
  void WriteKind(const std::string& kind) {
    TextWriter w;
    w.Line(kind);
    ASSERT_TRUE(w.Commit(folder.path() + kPictureFileName));
  }

  FinishedReport Run() {
    ActRep1 r({folder.path(), &settings, &sections, DesignWithoutPicture()});
    r.Run();
    return r.TakeDocument();
  }

  // The opaque boxes of one row (fields and filler), left to right.
  static std::vector<TextOp> RowAt(const FinishedReport& doc, double top) {
    std::vector<TextOp> out;
    for (const TextOp& t : OpsOf<TextOp>(doc)) {
      if (t.Opaque && std::abs(t.Top - top) < 1e-6) out.push_back(t);
    }
    std::sort(out.begin(), out.end(), [](const TextOp& a, const TextOp& b) { return a.Left < b.Left; });
    return out;
  }

  TempFolder folder;
  ReportSettingsRecord settings;
  ReportSectionTable sections;
};

TEST_F(NoPictureReportTest, HeadingKindLineFooterAndNoPicture) {
  const FinishedReport doc = Run();
  ASSERT_EQ(doc.PageCount(), 1);
  // The title holds commas and prints whole; the kind line stops at its first comma.
  EXPECT_EQ(TextsWith(doc, "動力, その1").size(), 1u);
  EXPECT_EQ(TextsWith(doc, "軸の動力計算　　計算タイトル＝動力").size(), 1u);
  const TextOp date = TextOf(doc, "[a,b.Z8PW] 2026/12/14");
  EXPECT_NEAR(date.Left + date.Width, kPage - 567, 1e-6);
  const TextOp count = TextsWith(doc, "1").back();
  EXPECT_NEAR(count.Left + count.Width, kPage - 567, 1e-6);
  EXPECT_TRUE(OpsOf<ImageOp>(doc).empty());
  EXPECT_TRUE(OpsOf<LineOp>(doc).empty());
  // Sections 1, 2 and the comment, the counter ending at 4.
  EXPECT_EQ(sections.CurSection, 4);
  EXPECT_EQ(TextsWith(doc, "制御軸").size(), 2u);
}

// A title wrapped left of a long file-name and date line
// (TemplateReportTest.ALongTitleKeepsClearOfTheFileNameAndDateLine) moves
// the kind line and the tables down by the height it grew.
TEST_F(NoPictureReportTest, AWrappedTitleMovesTheKindLineAndTheTablesDown) {
  const double rowTop = TextsWith(Run(), "制御軸").at(0).Top;
  const std::string title = "動力伝達軸の所要動力計算　搬送コンベヤ駆動部モータ選定見直し案の比較検討結果報告書";
  WriteData("\"計算タイトル\",\"" + title + "\",\"ファイル名，作成日付\",\"[搬送コンベヤ駆動部モータ選定見直し.Z8PW] 2026/12/14\"",
            {"\"INP_DATA\"", "\"制御軸\",\"1500\",\"0.5\",\"2\",\"\"", "\"INP_DATA_END\""});
  const FinishedReport doc = Run();
  const TextOp t = TextOf(doc, title);
  ASSERT_TRUE(t.MultiLine);
  const double grown = t.Height - 283;
  EXPECT_GT(grown, 0);
  EXPECT_EQ(TextOf(doc, "軸の動力計算　　計算タイトル＝動力").Top, t.Top + t.Height);
  EXPECT_NEAR(TextsWith(doc, "制御軸").at(0).Top, rowTop + grown, 1e-6);
}

// A title too long for the first page is made smaller to keep the header
// there, but not below half the report's font size: the least size of
// every report text.
TEST_F(NoPictureReportTest, ATitleMadeSmallerStopsAtHalfTheFontSize) {
  settings.FontSize = 10.5;
  settings.MarginTop = settings.MarginBottom = 100;
  settings.MarginLeft = settings.MarginRight = 80;
  std::string title;
  for (int i = 0; i < 40; ++i) title += "搬送コンベヤ駆動部モータ選定見直し案の比較検討結果報告書";
  WriteData("\"計算タイトル\",\"" + title + "\",\"ファイル名，作成日付\",\"[a.Z8PW] 2026/12/14\"",
            {"\"INP_DATA\"", "\"制御軸\",\"1500\",\"0.5\",\"2\",\"\"", "\"INP_DATA_END\""});
  const TextOp t = TextOf(Run(), title);
  EXPECT_TRUE(t.MultiLine);
  EXPECT_LT(t.font.Size, 12);
  EXPECT_GE(t.font.Size, 5.25);
}

TEST_F(NoPictureReportTest, ColumnsOnThe210mmLineScaledToThePrintableWidth) {
  struct Case {
    double margin;
    int firstWidth;
    double factor;   // the paper line's
    double columns;  // the columns'
  };
  const Case cases[] = {
      {0, 30, 1.0, 1.0},  // margins 0: 1 mm is 56.7 twips
      {10, 30, (kPage - 2 * 567) / kPage, (kPage - 2 * 567) / kPage},
      // 100 + 4 × 35 > 210: narrowed to the printable width, filler width 0.
      {25, 100, (kPage - 2 * 25 * 56.7) / kPage, (kPage - 2 * 25 * 56.7) / (240 * 56.7)},
  };
  for (const Case& c : cases) {
    SetMargins(c.margin);
    sections.ColWidth[1][1] = c.firstWidth;
    const FinishedReport doc = Run();
    EXPECT_NEAR(sections.WidthFactor, c.factor, 1e-12) << c.margin;
    const double left = c.margin * 56.7;
    const TextOp first = TextOf(doc, "1500");
    const auto row = RowAt(doc, first.Top);
    ASSERT_EQ(row.size(), 6u) << c.margin;  // five columns and the filler
    double start = 0;
    for (int k = 0; k < 5; ++k) {
      const double w = sections.ColWidth[1][k + 1];
      EXPECT_NEAR(row[static_cast<size_t>(k)].Left, left + start * 56.7 * c.columns, 1e-6) << c.margin << " " << k;
      EXPECT_NEAR(row[static_cast<size_t>(k)].Width, w * 56.7 * c.columns, 1e-6) << c.margin << " " << k;
      start += w;
    }
    EXPECT_NEAR(row[5].Left, left + start * 56.7 * c.columns, 1e-6) << c.margin;
    EXPECT_NEAR(row[5].Width, std::max(0.0, 210 - start) * 56.7 * c.columns, 1e-6) << c.margin;
    EXPECT_GE(row[5].Width, 0) << c.margin;
  }
}

TEST_F(NoPictureReportTest, NothingIsHiddenAndAMissingKeyPrintsNoRows) {
  // Flags and a section without columns leave nothing out here.
  sections.Hidden[1] = 1;
  FinishedReport doc = Run();
  EXPECT_EQ(TextsWith(doc, "1500").size(), 1u);
  sections.Hidden[1] = 0;

  // Section 1's key missing: its rows are not printed, section 2's are.
  WriteData({"\"RES_DATA\"", "\"結果\",\"9\",\"\",\"\",\"\",\"\"", "\"RES_DATA_END\""});
  doc = Run();
  EXPECT_EQ(TextsWith(doc, "結果").size(), 1u);
  EXPECT_EQ(sections.CurSection, 4);
}

TEST_F(NoPictureReportTest, ShadingStartsAtTheFirstRowWithAFirstCell) {
  WriteData({"\"INP_DATA\"", "\"\",\"a\",\"\",\"\",\"\"", "\"r1\",\"b\",\"\",\"\",\"\"",
             "\"r2\",\"c\",\"\",\"\",\"\"", "\"\",\"d\",\"\",\"\",\"\"", "\"INP_DATA_END\""});
  const struct {
    int shading;
    Color shade;
  } cases[] = {{0, kWhite}, {1, Rgb(240, 240, 240)}, {2, Rgb(220, 220, 220)}};
  for (const auto& c : cases) {
    settings.RowShading = c.shading;
    const FinishedReport doc = Run();
    const std::pair<const char*, Color> rows[] = {{"a", kWhite}, {"b", c.shade}, {"c", kWhite}, {"d", c.shade}};
    for (const auto& [value, back] : rows) {
      const TextOp cell = TextOf(doc, value);
      EXPECT_EQ(cell.BackColor, back) << c.shading << " " << value;
      // The filler carries the row's colour to the 210 mm line.
      EXPECT_EQ(RowAt(doc, cell.Top).back().BackColor, back) << c.shading << " " << value;
    }
  }
}

TEST_F(NoPictureReportTest, CommentLabels160TwipsDownAndAShortCommentEndsTheSection) {
  WriteData({"\"INP_DATA\"", "\"制御軸\",\"1500\",\"\",\"\",\"\"", "\"INP_DATA_END\"", "\"RES_DATA\"",
             "\"RES_DATA_END\"", "\"COM_DATA\"", "\"一行目, 読点も\"", "\"二行目\""});
  sections.CommentLines = 2;
  const double rh = (0.4 + 8) * 0.3528 * 56.7;
  FinishedReport doc = Run();
  const TextOp first = TextOf(doc, "一行目, 読点も");
  const TextOp second = TextOf(doc, "二行目");
  EXPECT_NEAR(second.Top - first.Top, rh, 1e-6);
  EXPECT_NEAR(first.Width, kPage - 2 * 567, 1e-6);
  EXPECT_EQ(first.Left, 567);

  // Fewer lines than CommentLines, or no COM_DATA: the run still ends.
  for (int lines : {5, 3}) {
    sections.CommentLines = lines;
    doc = Run();
    EXPECT_EQ(TextsWith(doc, "二行目").size(), 1u);
    EXPECT_EQ(sections.CurSection, 4);
  }
  WriteData({"\"INP_DATA\"", "\"INP_DATA_END\""});
  doc = Run();
  EXPECT_EQ(sections.CurSection, 4);
}

}  // namespace
}  // namespace zel::report::fixed_list
