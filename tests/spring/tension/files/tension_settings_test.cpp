#include <gtest/gtest.h>

#include "common/files.h"
#include "platform/fake_platform.h"
#include "spring/tension/files/tension_settings.h"
#include "tests/spring/tension/files/tension_files_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

using testing_files::SampleSpring;

// The state a start has before it reads the file (the load handler's
// defaults).
void StartDefaults(ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  rs.FontSize = 8;
  rs.LineSpacing = 0.4;
  rs.ImgScale = 100;
  st.Report.ReportSections.ColWidth[1][1] = 40;
  st.Report.ReportSections.ColWidth[1][2] = 80;
}

class TensionSettingsTest : public ::testing::Test {
 protected:
  TensionSettingsTest() {
    st.StartUp.WorkPath = dir.path();
    StartDefaults(st);
  }
  ScopedFakePlatform fake;
  TempFolder dir;
  ProgramState st;
  TensionSettings settings;
  TensionSpringData data;

  std::vector<std::string> Composed() {
    return SplitLines(ComposeTensionSettings(settings, data, st));
  }
};

TEST_F(TensionSettingsTest, OneRunsFileReadByTheNextGivesTheSameState) {
  settings.Left = 1500;
  settings.Top = 750.5;
  settings.Width = 16000;
  settings.Height = 11000;
  settings.DataFolder = "/d/データ/";
  settings.BmpFolder = "/d/bmp/";
  settings.CsvFolder = "/d/csv/";
  settings.HtmlFolder = "/d/html/";
  settings.DxfFolder = "/d/dxf/";
  settings.MaterialRow = 5;
  settings.BoxTexts = {"12.5", "1.6", "0.75", "40", "8", "60", "7"};
  settings.RotChecked = 1;
  settings.HookChecked = 1;
  data = SampleSpring();
  data.MatIndex = 5;
  data.ResultsValid = 1;
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.PreViewRect = {100, 200, 12000, 9000};
  rs.PdfFolder = "/d/pdf/";
  rs.ImgColor = 1;
  rs.FontSize = 10.5;
  rs.MarginLeft = 12;
  rs.MarginRight = 13;
  rs.MarginTop = 14;
  rs.MarginBottom = 15;
  rs.LineSpacing = 0.6;
  rs.RowShading = 1;
  rs.ImgScale = 80;
  rs.ImgPos = 2;
  st.Report.ReportSections.ColWidth[1][1] = 45;
  st.Report.ReportSections.ColWidth[1][2] = 85;
  st.Assist.SunCadIndex = 1;
  st.Assist.SunRoundIndex = 3;
  rs.HeadingFileName = "ばね.Z8S2";
  rs.FileFlag = 0;
  rs.DateFlag = 0;
  rs.Delims = {"<", ">", "/"};
  st.StartUp.LayerNames[0] = "ばね";
  st.StartUp.LayerColors[0] = "3";
  rs.Title = "引張ばね";
  rs.Comment = "一行目\r\n\r\n三行目";
  ASSERT_TRUE(SaveTensionSettings(settings, data, st));
  const std::vector<std::string> written = *ReadTextLines(dir.path() + "ZEL8_ZEVO2.MNU");
  EXPECT_EQ(written.size(), 75u);

  ProgramState next;
  next.StartUp.WorkPath = dir.path();
  StartDefaults(next);
  TensionSettings s2;
  TensionSpringData d2;
  ASSERT_TRUE(ReadTensionSettings(s2, d2, next));
  EXPECT_EQ(s2.Left, 1500);
  EXPECT_EQ(s2.Top, 750.5);
  EXPECT_EQ(s2.Width, 16000);
  EXPECT_EQ(s2.Height, 11000);
  EXPECT_EQ(s2.DataFolder, "/d/データ/");
  EXPECT_EQ(s2.DxfFolder, "/d/dxf/");
  EXPECT_EQ(next.Report.ReportSettings.PdfFolder, "/d/pdf/");
  EXPECT_EQ(s2.MaterialRow, 5);
  EXPECT_EQ(s2.BoxTexts, settings.BoxTexts);
  EXPECT_EQ(d2.UnitMode, kUnitEngineering);
  EXPECT_EQ(d2.UnitFactor, 1.0);
  EXPECT_EQ(d2.HookKind, kHookU);
  EXPECT_EQ(d2.WireFromList, 1);
  EXPECT_EQ(d2.SpringRate, data.SpringRate);
  EXPECT_EQ(d2.InitTension, 0.75);
  // The values are back, but they are not the results of the inputs shown.
  EXPECT_EQ(d2.ResultsValid, 0);
  const ReportSettingsRecord& r2 = next.Report.ReportSettings;
  EXPECT_EQ(r2.PreViewRect.Width, 12000);
  EXPECT_EQ(r2.FontSize, 10.5);
  EXPECT_EQ(r2.MarginBottom, 15);
  EXPECT_EQ(r2.LineSpacing, 0.6);
  EXPECT_EQ(r2.ImgScale, 80);
  EXPECT_EQ(r2.ImgPos, 2);
  EXPECT_EQ(next.Report.ReportSections.ColWidth[1][2], 85);
  EXPECT_EQ(next.Assist.SunRoundIndex, 3);
  EXPECT_EQ(r2.HeadingFileName, "ばね.Z8S2");
  EXPECT_EQ(r2.FileFlag, 0);
  EXPECT_EQ(r2.Delims[2], "/");
  EXPECT_EQ(next.StartUp.LayerNames[0], "ばね");
  EXPECT_EQ(r2.Title, "引張ばね");
  EXPECT_EQ(r2.Comment, "一行目\r\n\r\n三行目");
  // Written again, the same file.
  EXPECT_EQ(SplitLines(ComposeTensionSettings(s2, d2, next)), written);
}

TEST_F(TensionSettingsTest, LinesCarriedOverAreWrittenBackAsRead) {
  data = SampleSpring();
  auto lines = Composed();
  ASSERT_EQ(lines.size(), 73u);
  lines[45] = " 7 ";
  lines[61] = "何かの文字";
  lines[63] = " 5 ";
  TensionSettings s2;
  TensionSpringData d2;
  ApplyTensionSettings(lines, s2, d2, st);
  EXPECT_EQ(s2.CarriedNumber, 7);
  EXPECT_EQ(s2.CarriedText, "何かの文字");
  EXPECT_EQ(s2.ReservedNumber, 5);
  const auto again = SplitLines(ComposeTensionSettings(s2, d2, st));
  EXPECT_EQ(again[45], " 7 ");
  EXPECT_EQ(again[61], "何かの文字");
  EXPECT_EQ(again[63], " 5 ");
}

TEST_F(TensionSettingsTest, ATailOfElevenLinesIsNotUsed) {
  st.Report.ReportSettings.Title = "題";
  st.Report.ReportSettings.FileFlag = 0;
  st.StartUp.LayerNames[0] = "L";
  auto lines = Composed();
  lines.resize(72);  // lines 62 to 72: the comment line missing
  ProgramState next;
  StartDefaults(next);
  TensionSettings s2;
  ApplyTensionSettings(lines, s2, data, next);
  EXPECT_EQ(next.Report.ReportSettings.Title, "");
  EXPECT_EQ(next.Report.ReportSettings.FileFlag, 1);
  EXPECT_EQ(next.Report.ReportSettings.Delims[0], "[");
  EXPECT_EQ(next.StartUp.LayerNames[0], "");
  EXPECT_EQ(s2.ReservedNumber, 2);
  // An empty comment line counts.
  lines.push_back("");
  ApplyTensionSettings(lines, s2, data, next);
  EXPECT_EQ(next.Report.ReportSettings.Title, "題");
  EXPECT_EQ(next.Report.ReportSettings.FileFlag, 0);
}

TEST_F(TensionSettingsTest, ACommentOfMoreThanEightyNineLinesComesBackWhole) {
  std::string comment;
  for (int i = 1; i <= 150; ++i) comment += (i > 1 ? "\r\n" : "") + std::to_string(i) + "行目";
  st.Report.ReportSettings.Comment = comment;
  const auto lines = Composed();
  EXPECT_EQ(lines.size(), 72u + 150u);
  ProgramState next;
  TensionSettings s2;
  ApplyTensionSettings(lines, s2, data, next);
  EXPECT_EQ(next.Report.ReportSettings.Comment, comment);
}

TEST_F(TensionSettingsTest, ShortFilesAndUnreadableLinesKeepTheirValues) {
  data = SampleSpring();
  const auto lines = Composed();
  struct Case {
    size_t keep;
    int materialRow;
    bool hasPlace;
  };
  for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{14, 0, true}, Case{15, 3, true}}) {
    TensionSettings s2;
    TensionSpringData d2;
    d2.HookKind = kHookV;
    ApplyTensionSettings({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.keep)}, s2, d2, st);
    EXPECT_EQ(s2.MaterialRow, c.materialRow) << c.keep;
    EXPECT_EQ(s2.Left.has_value(), c.hasPlace) << c.keep;
    EXPECT_EQ(s2.Top.has_value(), c.keep >= 2) << c.keep;
    EXPECT_EQ(d2.HookKind, kHookV) << c.keep;
  }
  // A line that is not of its type, or an option beyond its set, is passed
  // over; the lines after it are still read.
  auto bad = lines;
  bad[0] = "left";
  bad[15] = " 7 ";   // UnitMode
  bad[20] = " 9 ";   // HookKind
  bad[30] = "x";     // InnerDia
  TensionSettings s2;
  TensionSpringData d2;
  d2.InnerDia = 3;
  ApplyTensionSettings(bad, s2, d2, st);
  EXPECT_FALSE(s2.Left.has_value());
  EXPECT_EQ(s2.Top, 0);
  EXPECT_EQ(d2.UnitMode, kUnitSI);
  EXPECT_EQ(d2.UnitFactor, 9.80665);
  EXPECT_EQ(d2.HookKind, kHookRound);
  EXPECT_EQ(d2.InnerDia, 3);
  EXPECT_EQ(d2.OuterDia, data.OuterDia);
  EXPECT_EQ(s2.MaterialRow, 3);
}

TEST_F(TensionSettingsTest, NoFileReadsNothing) {
  EXPECT_FALSE(ReadTensionSettings(settings, data, st));
  EXPECT_EQ(settings.MaterialRow, 4);
  EXPECT_FALSE(settings.Left.has_value());
  settings.SetStartFolders(st);
  EXPECT_EQ(settings.CsvFolder, dir.path() + "Sample");
  EXPECT_EQ(st.Report.ReportSettings.PdfFolder, dir.path() + "Sample");
}

}  // namespace
}  // namespace zel
