// The settings file ZEL8_HAMEAI.MNU: the first start's values, a round trip
// of every line (a title with a comma and a comment of three lines among
// them), the class items with their leading blank, and lines that do not
// read keeping their values.
#include "common/report_look.h"
#include "fits/files/fit_settings.h"

#include <gtest/gtest.h>

#include "common/textio.h"
#include "tests/support/temp_folder.h"

namespace zel::fits {
namespace {

ProgramState Fresh(const std::string& work = "/w/") {
  ProgramState st;
  st.StartUp.WorkPath = work;
  report_look::SetStartLook(st.Report.ReportSettings);
  return st;
}

TEST(FitSettings, FirstStartValues) {
  ProgramState st = Fresh();
  HameaiSettings s;
  s.SetStartValues(st);
  EXPECT_EQ(s.SizeText, "30");
  EXPECT_EQ(s.ShaftClassText, " f6");
  EXPECT_EQ(s.HoleClassText, " H7");
  EXPECT_EQ(s.BmpFolder, "/w/Sample");
  EXPECT_EQ(st.Report.ReportSettings.PdfFolder, "/w/Sample");
  EXPECT_EQ(st.Assist.SunCadIndex, 2);
  EXPECT_EQ(st.Report.ReportSettings.DateFlag, 1);
  EXPECT_FALSE(s.Width.has_value());
}

TEST(FitSettings, EveryLineComesBack) {
  TempFolder dir;
  ProgramState st = Fresh(dir.path());
  HameaiSettings s;
  s.SetStartValues(st);
  s.Left = 1200;
  s.Top = 300;
  s.Width = 9600;
  s.Height = 6000;
  s.BmpFolder = "/b, with comma/";
  s.SizeText = "12.5";
  s.ShaftClassText = " js6";
  s.HoleClassText = " K7";
  s.SpareText = "spare";
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.PreViewRect = {10, 20, 8000, 7000};
  rs.FontSize = 9.5;
  rs.MarginLeft = 12;
  rs.MarginRight = 13;
  rs.MarginTop = 14;
  rs.MarginBottom = 15;
  rs.LineSpacing = 0.4;
  rs.RowShading = 2;
  rs.ImgScale = 80;
  rs.ImgPos = 0;
  rs.DateFlag = 0;
  rs.Title = "軸受, はめあい";
  rs.Comment = "一行目\r\n二行目, コンマ\r\n三行目";
  st.Report.ReportSections.ColWidth[1] = {0, 35, 25, 20};
  st.Assist.SunCadIndex = 1;
  st.Assist.SunRoundIndex = 4;
  ASSERT_TRUE(SaveSettings(s, st));

  const auto lines = ReadTextLines(dir.path() + kSettingsFile);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 36u);
  EXPECT_EQ((*lines)[12], "12.5");
  EXPECT_EQ((*lines)[13], " js6");
  EXPECT_EQ((*lines)[32], "軸受, はめあい");

  ProgramState back = Fresh(dir.path());
  HameaiSettings t;
  t.SetStartValues(back);
  ASSERT_TRUE(ReadSettings(t, back));
  EXPECT_EQ(t.Left, 1200);
  EXPECT_EQ(t.Height, 6000);
  EXPECT_EQ(t.BmpFolder, "/b, with comma/");
  EXPECT_EQ(t.SizeText, "12.5");
  EXPECT_EQ(t.ShaftClassText, "js6");  // the item drops the leading blank; lists compare trimmed
  EXPECT_EQ(t.HoleClassText, "K7");
  EXPECT_EQ(t.SpareText, "spare");
  const ReportSettingsRecord& r = back.Report.ReportSettings;
  EXPECT_EQ(r.PreViewRect.Width, 8000);
  EXPECT_DOUBLE_EQ(r.FontSize, 9.5);
  EXPECT_DOUBLE_EQ(r.MarginBottom, 15);
  EXPECT_DOUBLE_EQ(r.LineSpacing, 0.4);
  EXPECT_EQ(r.RowShading, 2);
  EXPECT_EQ(r.ImgScale, 80);
  EXPECT_EQ(r.ImgPos, 0);
  EXPECT_EQ(r.DateFlag, 0);
  EXPECT_EQ(r.Title, "軸受, はめあい");
  EXPECT_EQ(r.Comment, "一行目\r\n二行目, コンマ\r\n三行目");
  EXPECT_EQ(back.Report.ReportSections.ColWidth[1][2], 25);
  EXPECT_EQ(back.Report.ReportSections.ColWidth[1][3], 20);
  EXPECT_EQ(back.Assist.SunRoundIndex, 4);
}

TEST(FitSettings, EmptyCommentIsOneEmptyLine) {
  ProgramState st = Fresh();
  HameaiSettings s;
  s.SetStartValues(st);
  const std::vector<std::string> lines = SplitLines(ComposeSettings(s, st));
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[33], "");
  ProgramState back = Fresh();
  back.Report.ReportSettings.Comment = "old";
  HameaiSettings t;
  ApplySettings(lines, t, back, FitClassNames{});
  EXPECT_EQ(back.Report.ReportSettings.Comment, "");
}

// A class a spreadsheet's table holds with a comma and quotes comes back
// whole, and stays a known class.
TEST(FitSettings, AClassWithACommaAndQuotesComesBack) {
  const std::string shaft = "f7, \"x\"";
  const FitClassNames classes{std::vector<std::string>{"f6", shaft}, std::vector<std::string>{"H7", "K7"}};
  ProgramState st = Fresh();
  HameaiSettings s;
  s.SetStartValues(st);
  s.ShaftClassText = " " + shaft;
  s.HoleClassText = " K7";
  const std::vector<std::string> lines = SplitLines(ComposeSettings(s, st));
  ProgramState back = Fresh();
  HameaiSettings t;
  t.SetStartValues(back);
  EXPECT_FALSE(ApplySettings(lines, t, back, classes).Say());
  EXPECT_EQ(t.ShaftClassText, shaft);
  EXPECT_EQ(t.HoleClassText, "K7");
}

TEST(FitSettings, LinesThatDoNotReadKeepTheirValues) {
  // A text where a number is due: named, and nothing from it on is taken.
  std::vector<std::string> lines(34, "abc");
  ProgramState st = Fresh();
  HameaiSettings s;
  s.SetStartValues(st);
  st.Report.ReportSettings.FontSize = 8;
  st.Report.ReportSections.ColWidth[1][1] = 30;
  EXPECT_EQ(ApplySettings(lines, s, st, FitClassNames{}).DamagedLine, 1);
  EXPECT_EQ(s.SizeText, "30");
  EXPECT_FALSE(s.Left.has_value());
  EXPECT_EQ(s.ShaftClassText, " f6");
  EXPECT_EQ(s.HoleClassText, " H7");
  EXPECT_DOUBLE_EQ(st.Report.ReportSettings.FontSize, 8);
  EXPECT_EQ(st.Report.ReportSections.ColWidth[1][1], 30);
  EXPECT_EQ(st.Report.ReportSettings.DateFlag, 1);
  // A class line holds its class alone: a quoted one less its quotes, an
  // empty one empty; one of two items is named.
  lines = SplitLines(ComposeSettings(s, st));
  lines[13] = "\"f7\"";
  lines[14] = "";
  EXPECT_FALSE(ApplySettings(lines, s, st, FitClassNames{}).Say());
  EXPECT_EQ(s.ShaftClassText, "f7");
  EXPECT_EQ(s.HoleClassText, "");
  lines[13] = "\"f8\", more";
  EXPECT_EQ(ApplySettings(lines, s, st, FitClassNames{}).DamagedLine, 14);
  EXPECT_EQ(s.ShaftClassText, "f7");
  // A short file keeps everything after its end.
  ProgramState shortState = Fresh();
  HameaiSettings shortSettings;
  shortSettings.SetStartValues(shortState);
  shortState.Report.ReportSettings.Title = "kept";
  EXPECT_EQ(ApplySettings({"100", "200"}, shortSettings, shortState, FitClassNames{}).MissingLine, 3);
  EXPECT_EQ(shortSettings.Left, 100);
  EXPECT_EQ(shortState.Report.ReportSettings.Title, "kept");
  EXPECT_EQ(shortSettings.SizeText, "30");
}

}  // namespace
}  // namespace zel::fits
