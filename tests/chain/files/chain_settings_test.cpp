// The chain settings file: a round trip of every line, missing and
// unreadable lines keeping their values, a short tail keeping the report
// defaults, a comment of three lines, and the name found in either case.
#include <gtest/gtest.h>

#include "chain/files/chain_settings.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

using namespace zel;

namespace {

// The rows of the chain and tensioning-type lists the settings are read
// against.
const ChainSettingsLists kTables{50, 30};

ProgramState Defaults() {
  ProgramState st;
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.FontSize = 8;
  rs.LineSpacing = 0.4;
  rs.MarginLeft = rs.MarginRight = rs.MarginTop = rs.MarginBottom = 10;
  rs.ImgScale = 100;
  rs.FileFlag = rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  st.Report.ReportSections.ColWidth[1][1] = 40;
  st.Report.ReportSections.ColWidth[1][2] = 40;
  return st;
}

}  // namespace

TEST(ChainSettings, EveryLineRoundTrips) {
  ProgramState st = Defaults();
  ChainSettings s;
  s.Left = 1200;
  s.Top = 300;
  s.Width = 16000;
  s.Height = 11000;
  s.DataFolder = "/data/a, b/";
  s.DxfFolder = "/dxf/";
  s.Inputs = ChainInputs{2, 1, "7.5", "1500", 6, -1, "1.2", 3, 17, "400", "25", 2, 5};
  s.DspKoma = 1;
  s.ReservedText = "keep";
  s.ReservedNumber = 3;
  st.StartUp.LayerNames[0] = "PITCH";
  st.StartUp.LayerColors[1] = "3";
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.PdfFolder = "/pdf/";
  rs.FontSize = 9;
  rs.ImgScale = 50;
  rs.RowShading = 2;
  rs.HeadingFileName = "drive.Z8CH";
  rs.Title = "題";
  rs.Comment = "一\r\n二\r\n三";
  st.Report.ReportSections.ColWidth[1][2] = 55;
  st.Assist.SunCadIndex = 1;
  const std::string content = ComposeChainSettings(s, st);
  const auto lines = SplitLines(content);
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[14], " 2 ");
  EXPECT_EQ(lines[16], "7.5");
  EXPECT_EQ(lines[40], " 50 ");

  ProgramState back = Defaults();
  ChainSettings t;
  ApplyChainSettings(lines, t, back, kTables);
  EXPECT_EQ(t.Left, 1200);
  EXPECT_EQ(t.Height, 11000);
  EXPECT_EQ(t.DataFolder, "/data/a, b/");
  EXPECT_EQ(t.DxfFolder, "/dxf/");
  EXPECT_EQ(t.Inputs, s.Inputs);
  EXPECT_EQ(t.DspKoma, 1);
  EXPECT_EQ(t.ReservedText, "keep");
  EXPECT_EQ(t.ReservedNumber, 3);
  const ReportSettingsRecord& b = back.Report.ReportSettings;
  EXPECT_EQ(b.PdfFolder, "/pdf/");
  EXPECT_EQ(b.FontSize, 9);
  EXPECT_EQ(b.ImgScale, 50);
  EXPECT_EQ(b.RowShading, 2);
  EXPECT_EQ(b.HeadingFileName, "drive.Z8CH");
  EXPECT_EQ(b.Title, "題");
  EXPECT_EQ(b.Comment, "一\r\n二\r\n三");
  EXPECT_EQ(back.StartUp.LayerNames[0], "PITCH");
  EXPECT_EQ(back.StartUp.LayerColors[1], "3");
  EXPECT_EQ(back.Report.ReportSections.ColWidth[1][2], 55);
  EXPECT_EQ(back.Assist.SunCadIndex, 1);
}

TEST(ChainSettings, WhatAFileDoesNotGiveKeepsItsValue) {
  ProgramState st = Defaults();
  ChainSettings s;
  // Line 2 not a number: named, and nothing from it on is taken, since a
  // line lost before it would have moved every later value.
  std::vector<std::string> lines{"100", "abc", "15000", "10000", "0", "0", "0", "0",
                                 "/d/", "/b/", "/p/", "/c/", "/h/", "/x/", "x"};
  EXPECT_EQ(ApplyChainSettings(lines, s, st, kTables).DamagedLine, 2);
  EXPECT_EQ(s.Left, 100);
  EXPECT_FALSE(s.Top.has_value());
  // The inputs stay a first start's: nothing chosen.
  EXPECT_EQ(s.Inputs, ChainInputs{});
  EXPECT_EQ(s.Inputs.Kikai, -1);
  EXPECT_EQ(s.DataFolder, "");
  EXPECT_EQ(st.Report.ReportSettings.FontSize, 8);
  EXPECT_EQ(st.Report.ReportSettings.Delims[0], "[");
  // Line 15 not a list index: a line end lost after a folder would show
  // there too, so the numbers before the folders alone are taken.
  lines[1] = "200";
  const SettingsNotes notes = ApplyChainSettings(lines, s, st, kTables);
  EXPECT_EQ(notes.DamagedLine, 15);
  EXPECT_TRUE(notes.DataSetLost);
  EXPECT_EQ(s.Top, 200);
  EXPECT_EQ(s.DataFolder, "");
  EXPECT_EQ(s.Inputs.Kikai, -1);

  // A tail of fewer than ten lines is not taken.
  ProgramState full = Defaults();
  full.Report.ReportSettings.Title = "new";
  full.Report.ReportSettings.Delims = {"<", ">", "/"};
  auto all = SplitLines(ComposeChainSettings(ChainSettings{}, full));
  all.resize(46 + 9);
  ProgramState st2 = Defaults();
  ChainSettings s2;
  EXPECT_EQ(ApplyChainSettings(all, s2, st2, kTables).MissingLine, 46 + 10);
  EXPECT_EQ(st2.Report.ReportSettings.Title, "");
  EXPECT_EQ(st2.Report.ReportSettings.Delims[0], "[");
}

TEST(ChainSettings, FoundUnderEitherLetterCase) {
  TempFolder folder;
  ScopedFakePlatform fake;
  ProgramState st = Defaults();
  st.StartUp.WorkPath = folder.path();
  st.Report.ReportSettings.Title = "題";
  ChainSettings s;
  WriteCp932Text(folder.path() + "ZEL8_Chain.MNU", ComposeChainSettings(s, st));
  ProgramState back = Defaults();
  back.StartUp.WorkPath = folder.path();
  ChainSettings t;
  ASSERT_TRUE(ReadChainSettings(t, back));
  EXPECT_EQ(back.Report.ReportSettings.Title, "題");
  // Saving writes over the file found.
  ASSERT_TRUE(SaveChainSettings(s, st));
  EXPECT_FALSE(ReadBytes(folder.path() + "ZEL8_Chain.MNU").empty());
}
