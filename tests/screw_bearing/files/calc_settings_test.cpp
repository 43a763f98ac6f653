// The two settings files: what is written comes back, a comment of several
// lines included; a short tail is passed over; texts with commas and long
// comments stay whole; a damaged or short file is named and keeps the start
// values for what it cannot give.
#include <gtest/gtest.h>

#include "common/textio.h"
#include "screw_bearing/files/calc_settings.h"

namespace zel {
namespace {

struct Filled {
  ProgramState st;
  CalcSettings s;
};

Filled Fill(const CalcSettingsLayout& layout) {
  Filled f;
  f.s = DefaultCalcSettings(layout);
  f.s.Left = 1200;
  f.s.Top = 900;
  f.s.CsvFolder = "/home/u/csv/";
  for (size_t i = 0; i < f.s.Options.size(); ++i) f.s.Options[i] = 1;
  for (size_t i = 0; i < f.s.Texts.size(); ++i) f.s.Texts[i] = "1.5" + std::to_string(i);
  f.s.Spare1 = "a";
  f.s.Spare2 = "b";
  f.s.SpareNumber = 4;
  ReportSettingsRecord& rs = f.st.Report.ReportSettings;
  rs.PreViewRect = {10, 20, 30000, 20000};
  rs.PdfFolder = "/home/u/pdf/";
  rs.FontSize = 9.5;
  rs.MarginLeft = 12;
  rs.MarginRight = 13;
  rs.MarginTop = 14;
  rs.MarginBottom = 15;
  rs.LineSpacing = 0.4;
  rs.RowShading = 2;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", " "};
  rs.Title = "試験";
  rs.Comment = "一行目\r\n二行目, 続き\r\n三行目";
  ReportSectionTable& sec = f.st.Report.ReportSections;
  sec.ColWidth[1][1] = 60;
  sec.ColWidth[1][2] = 50;
  sec.ColWidth[2][1] = 61;
  sec.ColWidth[2][2] = 51;
  f.st.Assist.SunRoundIndex = 3;
  return f;
}

TEST(CalcSettingsFile, RoundTripsEveryValueOfBothFiles) {
  for (const CalcSettingsLayout* layout : {&BoltSettingsLayout(), &BearingSettingsLayout()}) {
    SCOPED_TRACE(layout->FileName);
    const Filled f = Fill(*layout);
    const std::string content = ComposeCalcSettings(*layout, f.s, f.st);
    const auto lines = SplitLines(content);
    // The comment's three lines close the file: lines 36 to 38 or 38 to 40.
    const size_t head = 8 + layout->OptionChoices.size() + static_cast<size_t>(layout->TextLines) + 12;
    ASSERT_EQ(lines.size(), head + 9 + 3);
    EXPECT_EQ(lines.back(), "三行目");

    ProgramState st;
    CalcSettings s = DefaultCalcSettings(*layout);
    ApplyCalcSettings(*layout, lines, s, st);
    EXPECT_EQ(ComposeCalcSettings(*layout, s, st), content);
    EXPECT_EQ(s.Texts, f.s.Texts);  // commas kept
    EXPECT_EQ(st.Report.ReportSettings.Comment, f.st.Report.ReportSettings.Comment);
    EXPECT_EQ(st.Report.ReportSections.ColWidth[2][2], 51);
  }
}

TEST(CalcSettingsFile, ShortTailLeavesTheHeadingValues) {
  const CalcSettingsLayout& layout = BearingSettingsLayout();
  Filled f = Fill(layout);
  f.st.Report.ReportSettings.Comment.clear();
  auto lines = SplitLines(ComposeCalcSettings(layout, f.s, f.st));
  lines.pop_back();  // 9 tail lines
  ProgramState st;
  CalcSettings s = DefaultCalcSettings(layout);
  ApplyCalcSettings(layout, lines, s, st);
  EXPECT_EQ(st.Report.ReportSettings.Title, "");
  EXPECT_EQ(st.Report.ReportSettings.DateFlag, 0);
  EXPECT_EQ(s.Texts, f.s.Texts);  // the head is restored
  EXPECT_EQ(st.Report.ReportSettings.MarginBottom, 15);
}

TEST(CalcSettingsFile, LongCommentIsReadToItsEnd) {
  const CalcSettingsLayout& layout = BoltSettingsLayout();
  Filled f = Fill(layout);
  std::string comment;
  for (int i = 0; i < 150; ++i) comment += (i ? "\r\n" : "") + std::to_string(i);
  f.st.Report.ReportSettings.Comment = comment;
  ProgramState st;
  CalcSettings s = DefaultCalcSettings(layout);
  ApplyCalcSettings(layout, SplitLines(ComposeCalcSettings(layout, f.s, f.st)), s, st);
  EXPECT_EQ(st.Report.ReportSettings.Comment, comment);
}

TEST(CalcSettingsFile, BadOrMissingLinesKeepTheirValues) {
  const CalcSettingsLayout& layout = BearingSettingsLayout();
  ProgramState st;
  st.Report.ReportSettings.FontSize = 8;
  auto read = [&](const std::vector<std::string>& lines, CalcSettings& s) { return ApplyCalcSettings(layout, lines, s, st); };
  // A text where the top belongs: named, and nothing from it on is taken.
  CalcSettings s = DefaultCalcSettings(layout);
  s.Top = 77;
  SettingsNotes notes = read({"100", "oops", "", "", "", "", "/pdf/", "/csv/", "1", "1", "2"}, s);
  EXPECT_EQ(notes.DamagedLine, 2);
  EXPECT_EQ(s.Left, 100);
  EXPECT_EQ(s.Top, 77);
  EXPECT_EQ(s.Options, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(s.CsvFolder, "");
  // A bearing type out of its range: named, the options (the data set) not
  // taken, nor the folders, after which a lost line end would show no
  // sooner; the numbers before them are.
  s = DefaultCalcSettings(layout);
  notes = read({"100", "200", "1", "2", "3", "4", "/pdf/", "/csv/", "1", "5", "2"}, s);
  EXPECT_EQ(notes.DamagedLine, 10);
  EXPECT_TRUE(notes.DataSetLost);
  EXPECT_EQ(s.Top, 200);
  EXPECT_EQ(s.CsvFolder, "");
  EXPECT_EQ(s.Options, (std::vector<int>{0, 0, 0}));
  // A file that ends inside the data set: named by its first missing line.
  s = DefaultCalcSettings(layout);
  notes = read({"100", "200", "1", "2", "3", "4", "/pdf/", "/csv/", "1", "1", "2"}, s);
  EXPECT_EQ(notes.MissingLine, 12);
  EXPECT_EQ(s.Options, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(s.CsvFolder, "/csv/");
  EXPECT_EQ(st.Report.ReportSettings.FontSize, 8);
}

}  // namespace
}  // namespace zel
