// The linkage settings file: the display values in its own order, the base
// nodes set aside for the continue start, the report tail of 9 and 10
// lines, the picture scale forced to 100, and damaged files that never
// overrun a table.
#include "common/report_look.h"
#include "linkage/files/linkage_settings.h"

#include <gtest/gtest.h>

#include "tests/linkage/files/linkage_test_model.h"
#include "tests/support/temp_folder.h"

namespace zel::linkage {
namespace {

using testing::FourBarModel;

struct Saved {
  LinkageSettings settings;
  ProgramState state;
  LinkageModel model = FourBarModel();
  std::vector<std::string> lines;
};

Saved Compose() {
  Saved s;
  s.settings.DataFolder = "/data/";
  s.settings.StepLayerMode = 1;
  s.settings.StepLayerHead = "STEP, ";
  s.settings.ChkLaySet = 0;
  s.settings.Left = 120;
  ReportSettingsRecord& rs = s.state.Report.ReportSettings;
  report_look::SetStartLook(rs);
  rs.Title = "title";
  rs.Comment = "one\r\ntwo\r\nthree";
  rs.FileFlag = 1;
  rs.Delims = {"<", ">", "/"};
  rs.ImgScale = 70;
  rs.LineSpacing = 0.4;
  rs.TemplateName = "Mine, 2.ZSL";
  s.state.Assist.SunCadIndex = 1;
  s.lines = SplitLines(ComposeLinkageSettings(s.settings, s.model, ControlTextsOf(s.model, 4),
                                              s.state));
  return s;
}

struct Read {
  LinkageSettings settings;
  ProgramState state;
  LinkageModel model = DefaultLinkageModel();
  SettingsNotes notes;
};

Read Apply(const std::vector<std::string>& lines) {
  Read r;
  ReportSettingsRecord& rs = r.state.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.Delims = {"[", "]", "-"};
  r.notes = ApplyLinkageSettings(lines, r.settings, r.model, r.state);
  return r;
}

TEST(LinkageSettings, RoundTripWithTheSettingsOrder) {
  const Saved s = Compose();
  // Lines 133..139: DrawMode, RunMode, trace, node number, velocity,
  // acceleration, drive kind.
  const std::vector<std::string> display = {" 0 ", " 1 ", " 1 ", " 1 ", " 1 ", " 0 ", " 1 "};
  EXPECT_EQ(std::vector<std::string>(s.lines.begin() + 132, s.lines.begin() + 139), display);
  EXPECT_EQ(s.lines[14], "/home/user/dxf/");
  EXPECT_EQ(s.lines[15], "four bar.dxf");

  const Read r = Apply(s.lines);
  EXPECT_EQ(r.settings.Left, 120);
  EXPECT_EQ(r.settings.DataFolder, "/data/");
  EXPECT_EQ(r.settings.StepLayerMode, 1);
  EXPECT_EQ(r.settings.StepLayerHead, "STEP, ");
  EXPECT_EQ(r.settings.ChkLaySet, 0);
  EXPECT_EQ(r.model.Layer(3).Name, "arm, left");
  EXPECT_EQ(r.model.Display.ShowVelocity, 1);
  EXPECT_EQ(r.model.Display.ShowDriveKind, 1);
  EXPECT_EQ(r.model.Nodes.size(), 4u);
  EXPECT_EQ(r.model.Drives[1], s.model.Drives[1]);
  EXPECT_EQ(r.model.ReleaseNode[1], 2);
  // The stored base nodes, not entry 0 of the lists.
  EXPECT_EQ(r.settings.BaseNodes[1], 3);
  EXPECT_EQ(r.model.Layer(3).MoveBaseNode, 3);
  EXPECT_EQ(r.model.Layer(4).MoveBaseNode, 4);
  const ReportSettingsRecord& rs = r.state.Report.ReportSettings;
  EXPECT_EQ(rs.TemplateName, "Mine, 2.ZSL");
  EXPECT_EQ(rs.LineSpacing, 0.4);
  EXPECT_EQ(rs.Comment, "one\r\ntwo\r\nthree");
  EXPECT_EQ(rs.Delims[2], "/");
  EXPECT_EQ(rs.ImgScale, 100);  // whatever the file holds
  EXPECT_EQ(r.state.Assist.SunCadIndex, 1);
  // Written again, the file is the same but for the scale.
  Saved again = Compose();
  again.state.Report.ReportSettings.ImgScale = 100;
  EXPECT_EQ(SplitLines(ComposeLinkageSettings(r.settings, r.model, ControlTextsOf(r.model, 4),
                                              r.state)),
            SplitLines(ComposeLinkageSettings(again.settings, again.model,
                                              ControlTextsOf(again.model, 4), again.state)));
}

TEST(LinkageSettings, TailOfNineLinesIsIgnoredTenAreTaken) {
  auto lines = Compose().lines;
  const size_t tailStart = lines.size() - 12;  // ten lines and a comment of three
  ASSERT_EQ(lines[tailStart + 8], "title");
  auto nine = lines;
  nine.resize(tailStart + 9);
  const Read r9 = Apply(nine);
  EXPECT_EQ(r9.state.Report.ReportSettings.Title, "");
  EXPECT_EQ(r9.state.Report.ReportSettings.Delims[0], "[");
  EXPECT_EQ(r9.state.Report.ReportSettings.FileFlag, 1);
  auto ten = lines;
  ten.resize(tailStart + 10);
  const Read r10 = Apply(ten);
  EXPECT_EQ(r10.state.Report.ReportSettings.Title, "title");
  EXPECT_EQ(r10.state.Report.ReportSettings.Comment, "one");
  // A tail of more than 100 lines keeps the first 100.
  auto longer = lines;
  longer.insert(longer.end(), 150, "more");
  const Read rl = Apply(longer);
  EXPECT_EQ(std::count(rl.state.Report.ReportSettings.Comment.begin(),
                       rl.state.Report.ReportSettings.Comment.end(), '\n'),
            90);
}

// A count beyond its table or a text where a number is due is named, and
// the model (the data set) is not taken: no count overruns a table.
TEST(LinkageSettings, DamagedFilesKeepValuesAndNeverOverrun) {
  const auto good = Compose().lines;
  const size_t nodeCount = 190 + 12;  // the settings head and display values add 12 lines
  ASSERT_EQ(good[nodeCount - 1], " 4 ");
  auto big = good;
  big[nodeCount - 1] = "5000";
  const Read r = Apply(big);
  EXPECT_EQ(r.notes.DamagedLine, static_cast<int>(nodeCount));
  EXPECT_TRUE(r.notes.DataSetLost);
  EXPECT_EQ(r.model.Nodes.size(), 0u);
  auto text = good;
  text[6 + 11 - 1 + 1] = "red";  // slot 1's R
  const Read rt = Apply(text);
  EXPECT_EQ(rt.notes.DamagedLine, 6 + 11 + 1);
  EXPECT_EQ(rt.model.Layer(1).R, 0);
  EXPECT_EQ(rt.model.Nodes.size(), 0u);
  auto cut = good;
  cut.resize(275);  // inside the first drive row
  const Read rc = Apply(cut);
  EXPECT_EQ(rc.state.Report.ReportSettings.ImgScale, 100);
  EXPECT_EQ(rc.model.Drives[1], DriveRow{});
  const Read empty = Apply({});
  EXPECT_EQ(empty.model.Layer(1).Name, "LINK00");
}

// Every line a box gives the settings file, written with the box blank or
// holding a point alone (the display boxes, the release boxes, the page
// titles, the per-step layer head, the report's title, comment and
// delimiters), reads back with nothing named and every text as written.
TEST(LinkageSettings, EveryBoxBlankOrAPointAloneReadsBackAsWritten) {
  for (const std::string left : {"", "."}) {
    Saved s = Compose();
    DisplaySettings& d = s.model.Display;
    d.FontSize = d.Delay = d.CalcStep = d.StepTime = left;
    for (std::string& title : s.model.DriveTitles) title = left;
    s.settings.StepLayerHead = left;
    ReportSettingsRecord& rs = s.state.Report.ReportSettings;
    rs.Title = rs.Comment = left;
    rs.Delims = {left, left, left};
    rs.ImgScale = 100;  // as every read leaves it
    ControlTexts controls = ControlTextsOf(s.model, 4);
    controls.Release.assign(4, "");
    const std::string written = ComposeLinkageSettings(s.settings, s.model, controls, s.state);
    const Read r = Apply(SplitLines(written));
    EXPECT_FALSE(r.notes.Say()) << "\"" << left << "\" line " << r.notes.DamagedLine;
    EXPECT_EQ(r.model.Display.FontSize, left);
    EXPECT_EQ(r.model.Display.Delay, left);
    EXPECT_EQ(r.model.Display.CalcStep, left);
    EXPECT_EQ(r.model.Display.StepTime, left);
    EXPECT_EQ(r.model.DriveTitles[49], left);
    EXPECT_EQ(r.settings.StepLayerHead, left);
    EXPECT_EQ(r.state.Report.ReportSettings.Title, left);
    EXPECT_EQ(r.state.Report.ReportSettings.Comment, left);
    EXPECT_EQ(r.state.Report.ReportSettings.Delims, rs.Delims);
    EXPECT_EQ(r.model.ReleaseNode[1], 0);
    EXPECT_TRUE(ComposeLinkageSettings(r.settings, r.model, ControlTextsOf(r.model, 4), r.state) == written);
  }
}

TEST(LinkageSettings, SavedIntoTheWorkFolder) {
  TempFolder dir;
  Saved s = Compose();
  s.state.StartUp.WorkPath = dir.path();
  ASSERT_TRUE(SaveLinkageSettings(s.settings, s.model, ControlTextsOf(s.model, 4), s.state));
  Read r;
  r.state.StartUp.WorkPath = dir.path();
  EXPECT_TRUE(ReadLinkageSettings(r.settings, r.model, r.state));
  EXPECT_EQ(r.model.Nodes.size(), 4u);
  s.state.StartUp.WorkPath = dir.path() + "missing/";
  EXPECT_FALSE(SaveLinkageSettings(s.settings, s.model, ControlTextsOf(s.model, 4), s.state));
}

}  // namespace
}  // namespace zel::linkage
