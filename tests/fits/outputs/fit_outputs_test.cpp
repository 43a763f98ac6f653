// The fit calculator's outputs with a fixed date and a made-up measure: the
// line counts and cells of the CSV file, the clipboard text and the report
// hand-off, the heading with the date on and off, the comment in the page
// and in the report, and escaping of user text in the page.
#include "fits/outputs/fit_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/textio.h"
#include "tests/support/temp_folder.h"

namespace zel::fits {
namespace {

FitShownTexts F6H7() {
  FitShownTexts t;
  t.SizeText = "30";
  t.ShaftClass = "f6";
  t.HoleClass = "H7";
  t.Kubun = "24をこえ30以下";
  t.Up = {"-0.020", "0.021", "29.980", "30.021"};
  t.Lo = {"-0.033", "0.000", "29.967", "30.000"};
  t.Hame = {"最大すきま(μｍ)", "最小すきま(μｍ)", "すきまばめ"};
  t.Max = "54";
  t.Min = "20";
  return t;
}

const FitHeading kHeading{"はめあい公差", "題, \"名\"", "2024/3/5", "A\r\nB"};

TEST(FitOutputs, CsvAndClipboardLines) {
  TextWriter csv;
  WriteFitCsv(csv, F6H7(), kHeading);
  std::vector<std::string> lines = SplitLines(csv.Content());
  ASSERT_EQ(lines.size(), 15u);  // 14 records, the comment's own break inside its quotes
  EXPECT_EQ(lines[0], "\"はめあい公差\"");
  EXPECT_EQ(lines[1], "\"作成日付\",\"2024/3/5\"");
  EXPECT_EQ(lines[2], "\"基準寸法(ｍｍ)\",\"30\"");
  EXPECT_EQ(lines[4], "\"\",\"軸側\",\"穴側\"");
  EXPECT_EQ(lines[6], "\"上の寸法許容差\",\"-0.020\",\"0.021\"");
  EXPECT_EQ(lines[11], "\"最大すきま(μｍ)\",\"54\"");
  EXPECT_EQ(lines[13] + "|" + lines[14], "\"出力コメント\",\"A|B\"");

  const std::string clip = PasteText(FitPasteRows(F6H7(), kHeading));
  EXPECT_EQ(clip.substr(clip.size() - 2), "\r\n");
  const std::vector<std::string> clipLines = SplitLines(clip);
  ASSERT_EQ(clipLines.size(), 16u);  // 15 lines, the comment's own break adding one
  EXPECT_EQ(clipLines[1], "出力タイトル\t題, \"名\"");
  EXPECT_EQ(clipLines[2], "作成日付\t2024/3/5");
  EXPECT_EQ(clipLines[5], "\t軸側\t穴側");
  EXPECT_EQ(clipLines[13], "最小すきま(μｍ)\t20");
  EXPECT_EQ(clipLines[14], "出力コメント\tA");
}

TEST(FitOutputs, ReportHandOff) {
  TempFolder dir;
  ReportState report;
  ReportSettingsRecord& rs = report.ReportSettings;
  rs.Title = "題";
  rs.Comment = "A\r\nB";
  rs.DateFlag = 1;
  rs.MarginLeft = rs.MarginRight = 10;
  rs.FontSize = 8;
  FitReportSource src;
  src.BaseCaption = "はめあい公差";
  src.WindowCaption = "はめあい公差";
  src.Texts = F6H7();
  src.PictureHeightTwips = 5355;
  src.PictureWidthTwips = 4755;
  std::string bitmap;
  src.SaveBitmap = [&](const std::string& path) {
    bitmap = path;
    return WriteFileAtomic(path, "BM");
  };
  src.Measure = [](double) { return [](const std::string& s) { return s.size() * 2.0; }; };
  src.Date = {2024, 3, 5};
  SaveFitPreViewData(report, dir.path(), src);
  EXPECT_EQ(bitmap, dir.path() + "ZEL8IMG.BMP");
  EXPECT_EQ(rs.FileDateText, "2024/3/5");
  EXPECT_EQ(report.ReportSections.CommentLines, 2);

  const auto picture = ReadTextLines(dir.path() + "ZEL8IMG.TMP");
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->size(), 3u);
  EXPECT_EQ((*picture)[0], "はめあい公差");
  EXPECT_EQ(Val((*picture)[1]), 5355);
  EXPECT_EQ(Val((*picture)[2]), 4755);

  const auto data = ReadTextLines(dir.path() + "ZEL8DATA.TMP");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->size(), 21u);
  EXPECT_EQ((*data)[0], "\"計算タイトル\",\"題\",\"作成日付\",\"2024/3/5\"");
  EXPECT_EQ((*data)[1], "\"RES1_DATA\"");
  EXPECT_EQ((*data)[15], "\"RES1_DATA_END\"");
  for (int i = 2; i <= 14; ++i) {
    const std::string& row = (*data)[static_cast<size_t>(i)];
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 2) << i;  // three cells a row
  }
  EXPECT_EQ((*data)[2], "\"基準寸法(ｍｍ)\",\"30\",\"\"");
  EXPECT_EQ((*data)[4], "\"\",\"\",\"\"");
  EXPECT_EQ((*data)[10], "\"下の実寸法\",\"29.967\",\"30.000\"");
  EXPECT_EQ((*data)[11], "\"\",\"\",\"\"");
  EXPECT_EQ((*data)[14], "\"最小すきま(μｍ)\",\"20\",\"\"");
  EXPECT_EQ((*data)[16], "\"RES2_DATA\"");
  EXPECT_EQ((*data)[17], "\"RES2_DATA_END\"");
  EXPECT_EQ((*data)[18], "\"COM_DATA\"");
  EXPECT_EQ((*data)[19], "\"A\"");
  EXPECT_EQ((*data)[20], "\"B\"");

  // Date off: an empty heading; an empty comment: no comment line.
  rs.DateFlag = 0;
  rs.Comment.clear();
  SaveFitPreViewData(report, dir.path(), src);
  EXPECT_EQ(rs.FileDateText, "");
  EXPECT_EQ(report.ReportSections.CommentLines, 0);
  EXPECT_EQ(ReadTextLines(dir.path() + "ZEL8DATA.TMP")->size(), 19u);

  // A bitmap that cannot be written stops before the other files.
  src.SaveBitmap = [](const std::string&) { return false; };
  EXPECT_THROW(SaveFitPreViewData(report, dir.path(), src), std::runtime_error);
}

TEST(FitOutputs, PageTablesAndComment) {
  const HtmlTablePieces pieces{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>"};
  FitShownTexts t = F6H7();
  t.ShaftClass = "<f6>";
  const auto base = FitHtmlKeyword("TABLE_基準データ", t, kHeading, pieces);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->size(), 2u + 2 * 4);  // table start and end, two rows of two cells
  const auto tolerance = FitHtmlKeyword("TABLE_公差データ", t, kHeading, pieces);
  ASSERT_TRUE(tolerance);
  EXPECT_EQ(tolerance->size(), 2u + 6 * 5);
  EXPECT_EQ((*tolerance)[2], "<C></C>");
  EXPECT_EQ((*tolerance)[8], "<C>&lt;f6&gt;</C>");
  const auto comment = FitHtmlKeyword("TABLE_コメント", t, kHeading, pieces);
  ASSERT_TRUE(comment);
  EXPECT_EQ((*comment)[2], "<C>A<BR>B</C>");
  FitHeading none = kHeading;
  none.Comment.clear();
  none.FileDateText.clear();
  EXPECT_EQ(*FitHtmlKeyword("TABLE_コメント", t, none, pieces), std::vector<std::string>{"無し"});
  EXPECT_EQ(*FitHtmlKeyword("日付", t, kHeading, pieces), std::vector<std::string>{"2024/3/5"});
  EXPECT_TRUE(FitHtmlKeyword("日付", t, none, pieces)->empty());
  EXPECT_FALSE(FitHtmlKeyword("<p>", t, kHeading, pieces));
}

}  // namespace
}  // namespace zel::fits
