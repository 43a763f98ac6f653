// The cam programs' settings file: its length for each program, the round
// trip of the data set and the report block, and files that are cut short,
// too long or hold counts the data model cannot take.
#include <gtest/gtest.h>

#include "cam/files/cam_settings.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/temp_folder.h"

using namespace zel;
using namespace zel::cam;

namespace {

// The state of a first start, with the report presets of the cam start-up.
struct Fixture {
  ProgramState st;
  CamSettings s;
  CamData data;
  explicit Fixture(const std::string& workPath = "/work/") {
    st.StartUp.WorkPath = workPath;
    s.SetStartFolders(st);
    SetCamLayerDefaults(st.StartUp);
    ReportSettingsRecord& rs = st.Report.ReportSettings;
    rs.TemplateName = "Default.ZSC";
    rs.ImgScale = 100;
    rs.FontSize = 8;
    rs.MarginLeft = rs.MarginRight = rs.MarginTop = rs.MarginBottom = 10;
    rs.LineSpacing = 0.4;
    rs.FileFlag = rs.DateFlag = 1;
    rs.Delims = {"[", "]", "-"};
  }
};

CamShownData Shown(const CamProgramProfile& p, int segments) {
  CamShownData d;
  for (int i = 0; i < p.ItemCount(); ++i) d.ItemTexts.push_back(std::to_string(10 + i));
  d.Rotation = 1;
  d.SegmentCount = segments;
  d.InitialDisp = "2.5";
  d.SameCurve = 0;
  for (int i = 0; i < segments; ++i) {
    const size_t k = static_cast<size_t>(i);
    d.Sang[k] = std::to_string(i * 20);
    d.Eang[k] = std::to_string(i * 20 + 20);
    d.Dist[k] = i % 2 ? "-5" : "5.0";
    d.Curve[k] = i % 7;
  }
  return d;
}

std::vector<std::string> Lines(const std::string& content) { return SplitLines(content); }

}  // namespace

TEST(CamSettingsFile, LengthOfEachProgramsFile) {
  // Two segments and a one-line comment: 68 + N + 8 + 1 lines.
  const std::vector<std::pair<CamProgram, size_t>> cases{
      {CamProgram::Cam06, 86}, {CamProgram::Cam01, 81}, {CamProgram::Cam05, 84},
      {CamProgram::Cam03, 83}, {CamProgram::Cam04, 84}, {CamProgram::Cam02, 82}};
  for (const auto& [program, lines] : cases) {
    const CamProgramProfile& p = CamProfile(program);
    Fixture f;
    f.st.Report.ReportSettings.Comment = "コメント";
    EXPECT_EQ(Lines(ComposeCamSettings(f.s, Shown(p, 2), f.st)).size(), lines) << p.Form;
  }
  Fixture f;
  EXPECT_EQ(Lines(ComposeCamSettings(f.s, Shown(CamProfile(CamProgram::Cam06), 16), f.st)).size(), 142u);
}

TEST(CamSettingsFile, RoundTripOfDataSetLayersAndReportBlock) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam05);
  Fixture w;
  w.s.WindowRect = {1200, 900, 15585, 10275};
  w.s.DataFolder = "/data/cams";
  w.s.ChartWidth = 150;
  w.s.ChkOut = {1, 0, 1, 0, 1};
  w.s.ChkTxtOut = {0, 1, 0, 1, 0};
  w.s.SunCadIndex = 1;
  w.st.StartUp.LayerNames[2] = "CUT_PATH";
  ReportSettingsRecord& wr = w.st.Report.ReportSettings;
  wr.Title = "カム, 試作";
  wr.Comment = "一行目\r\n二行目\r\n三行目";
  wr.ImgScale = 50;
  wr.MarginLeft = 12.5;
  const std::string content = ComposeCamSettings(w.s, Shown(p, 3), w.st);
  EXPECT_EQ(Lines(content).size(), 68u + 7 + 12 + 3);

  Fixture r;
  ASSERT_TRUE(r.data.ItemCount == 0);
  ApplyCamSettings(Lines(content), p, r.s, r.data, r.st);
  EXPECT_TRUE(r.s.HasWindowRect);
  EXPECT_DOUBLE_EQ(r.s.WindowRect.Left, 1200);
  EXPECT_EQ(r.s.DataFolder, "/data/cams");
  EXPECT_EQ(r.data.ItemCount, 7);
  EXPECT_EQ(r.data.ItemText[6], "16");
  EXPECT_EQ(r.data.Rotation, 1);
  EXPECT_EQ(r.data.SegmentCount, 3);
  EXPECT_EQ(r.data.InitialDisp, "2.5");
  EXPECT_EQ(r.data.SegStart[3], "40");
  EXPECT_EQ(r.data.SegDisp[1], "5.0");  // as the box held it
  EXPECT_EQ(r.data.SegDisp[2], "-5");
  EXPECT_EQ(r.data.SegCurve[3], 2);
  EXPECT_EQ(r.st.StartUp.LayerNames[2], "CUT_PATH");
  EXPECT_EQ(r.st.StartUp.LayerColors[6], "5");
  EXPECT_DOUBLE_EQ(r.s.ChartWidth, 150);
  EXPECT_EQ(r.s.ChkOut, w.s.ChkOut);
  EXPECT_EQ(r.s.ChkTxtOut, w.s.ChkTxtOut);
  EXPECT_EQ(r.s.SunCadIndex, 1);
  const ReportSettingsRecord& rr = r.st.Report.ReportSettings;
  EXPECT_EQ(rr.Title, "カム, 試作");
  EXPECT_EQ(rr.Comment, "一行目\r\n二行目\r\n三行目");
  EXPECT_EQ(rr.ImgScale, 50);  // the start sets it to 100 afterwards
  EXPECT_DOUBLE_EQ(rr.MarginLeft, 12.5);
  EXPECT_EQ(rr.Delims[2], "-");
}

// The cutter tie on the report block's spare number: the ChkCutter value
// itself, taken back with the last run; the spare number of a file written
// before the tie was kept (2) says none and is written back as read, and
// data that do not say it are tied where the two radii's texts are equal.
// The spare number written for a cutter tie and an output interval over a
// spare value read before, and both read back as written, the file again
// the same.
void ExpectSpareNumberRoundTrip(const CamProgramProfile& p, size_t spareLine, std::optional<bool> tied, int spare,
                                int step, const char* written) {
  Fixture w;
  w.s.SpareValue = spare;
  w.s.StepChoice = step;
  CamShownData shown = Shown(p, 2);
  shown.CutterTied = tied;
  const std::vector<std::string> lines = Lines(ComposeCamSettings(w.s, shown, w.st));
  EXPECT_EQ(lines[spareLine], written);
  Fixture r;
  r.data = NewCamData(p.ItemCount());
  ApplyCamSettings(lines, p, r.s, r.data, r.st);
  EXPECT_EQ(r.s.StepChoice, step);
  EXPECT_EQ(r.data.CutterTied, tied);
  EXPECT_EQ(Lines(ComposeCamSettings(r.s, ShownDataOf(r.data), r.st)), lines);
}

TEST(CamSettingsFile, TheCutterTieOnTheSpareNumber) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam04);
  const size_t spareLine = 62 + 7 + 8 - 1;  // line 62 + N + 4K, report line R16
  const struct {
    std::optional<bool> tied;
    int spare;  // as read before
    const char* written;
  } cases[] = {{false, 2, " 0 "}, {true, 2, " 1 "}, {std::nullopt, 2, " 2 "}, {std::nullopt, 7, " 7 "},
               {false, 7, " 0 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    ExpectSpareNumberRoundTrip(p, spareLine, c.tied, c.spare, cam::kDefaultStepChoice, c.written);
  }
  CamData d = NewCamData(p.ItemCount());
  EXPECT_TRUE(TiesCutter(d));  // "0" and "0"
  d.ItemText[6] = "12";
  EXPECT_FALSE(TiesCutter(d));
  d.CutterTied = true;
  EXPECT_TRUE(TiesCutter(d));
  d.ItemText[6] = "0";
  d.CutterTied = false;
  EXPECT_FALSE(TiesCutter(d));
}

// The output interval shares the spare number with the cutter tie: an
// interval other than a new window's goes into its tens, so that the number
// stays what every earlier file held until another interval is chosen, and
// both come back as they were written.
TEST(CamSettingsFile, TheOutputIntervalOnTheSpareNumber) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam01);
  const size_t spareLine = 62 + 4 + 8 - 1;
  const struct {
    std::optional<bool> tied;
    int spare;  // as read before
    int step;
    const char* written;
  } cases[] = {{true, 2, cam::kDefaultStepChoice, " 1 "}, {true, 2, 6, " 71 "},         {false, 2, 0, " 10 "},
               {std::nullopt, 2, 4, " 52 "},              {std::nullopt, 7, 6, " 77 "}, {std::nullopt, -3, 6, " 72 "},
               {std::nullopt, 99, cam::kDefaultStepChoice, " 99 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    ExpectSpareNumberRoundTrip(p, spareLine, c.tied, c.spare, c.step, c.written);
  }
}

// Every box the settings file keeps, left blank or holding no number (a
// point or a sign alone, which a calculation and a save refuse by name),
// written at the end and read at the next start: nothing is named and each
// box comes back as it was left, never as a 0 it did not show.
TEST(CamSettingsFile, EveryBoxComesBackAsItWasLeft) {
  for (const CamProgram program : AllCamPrograms()) {
    const CamProgramProfile& p = CamProfile(program);
    for (const std::string left : {"", ".", "-", "-."}) {
      SCOPED_TRACE(p.Form + " \"" + left + "\"");
      Fixture w;
      CamShownData shown = Shown(p, kMaxSegments);
      for (std::string& text : shown.ItemTexts) text = left;
      shown.InitialDisp = left;
      for (auto* texts : {&shown.Sang, &shown.Eang, &shown.Dist}) texts->fill(left);
      Fixture r;
      r.data = NewCamData(p.ItemCount());
      const SettingsNotes notes = ApplyCamSettings(Lines(ComposeCamSettings(w.s, shown, w.st)), p, r.s, r.data, r.st);
      EXPECT_FALSE(notes.Say());
      EXPECT_FALSE(notes.DataSetLost);
      const CamShownData back = ShownDataOf(r.data);
      EXPECT_EQ(back.ItemTexts, shown.ItemTexts);
      EXPECT_EQ(back.InitialDisp, left);
      EXPECT_EQ(back.Sang, shown.Sang);
      EXPECT_EQ(back.Eang, shown.Eang);
      EXPECT_EQ(back.Dist, shown.Dist);
    }
  }
}

TEST(CamSettingsFile, ReportBlockOfNineteenLinesKeepsThePresetsTwentyApply) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam06);
  Fixture w;
  ReportSettingsRecord& wr = w.st.Report.ReportSettings;
  wr.TemplateName = "Other.ZSC";
  wr.Title = "題";
  wr.FontSize = 10;
  std::vector<std::string> lines = Lines(ComposeCamSettings(w.s, Shown(p, 2), w.st));
  const size_t blockStart = 55 + 8;  // R1 is line 56 + 4n
  ASSERT_EQ(lines[blockStart], "Other.ZSC");

  std::vector<std::string> cut19(lines.begin(), lines.begin() + static_cast<long>(blockStart + 19));
  Fixture r19;
  ApplyCamSettings(cut19, p, r19.s, r19.data, r19.st);
  EXPECT_EQ(r19.st.Report.ReportSettings.TemplateName, "Default.ZSC");
  EXPECT_DOUBLE_EQ(r19.st.Report.ReportSettings.FontSize, 8);
  EXPECT_EQ(r19.data.SegmentCount, 2);  // the data set before it is read

  std::vector<std::string> cut20(lines.begin(), lines.begin() + static_cast<long>(blockStart + 20));
  Fixture r20;
  r20.st.Report.ReportSettings.Title = "前の題";
  r20.st.Report.ReportSettings.Comment = "前";
  ApplyCamSettings(cut20, p, r20.s, r20.data, r20.st);
  const ReportSettingsRecord& rr = r20.st.Report.ReportSettings;
  EXPECT_EQ(rr.TemplateName, "Other.ZSC");
  EXPECT_DOUBLE_EQ(rr.FontSize, 10);
  EXPECT_EQ(rr.Delims[1], "]");
  EXPECT_EQ(rr.Delims[2], "");
  EXPECT_EQ(rr.Title, "");
  EXPECT_EQ(rr.Comment, "");
}

TEST(CamSettingsFile, LongReportBlockIsReadWhole) {
  Fixture w;
  std::string comment;
  for (int i = 1; i <= 130; ++i) comment += (i > 1 ? "\r\n" : "") + std::string("行") + std::to_string(i);
  w.st.Report.ReportSettings.Comment = comment;
  const CamProgramProfile& p = CamProfile(CamProgram::Cam01);
  const std::string content = ComposeCamSettings(w.s, Shown(p, 2), w.st);
  Fixture r;
  ApplyCamSettings(Lines(content), p, r.s, r.data, r.st);
  EXPECT_EQ(r.st.Report.ReportSettings.Comment, comment);
}

TEST(CamSettingsFile, CountsTheModelCannotHoldKeepTheDefaults) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam06);
  Fixture w;
  const std::vector<std::string> good = Lines(ComposeCamSettings(w.s, Shown(p, 2), w.st));
  struct Case {
    size_t line;  // 0-based
    std::string text;
  };
  // Line 15 the item count, line 25 (after nine items) the segment count.
  for (const Case& c : std::vector<Case>{{14, "12"}, {14, "-1"}, {14, "40000"}, {14, "x"},
                                         {25, "17"}, {25, "1"}, {25, "30000"}}) {
    std::vector<std::string> lines = good;
    lines[c.line] = c.text;
    Fixture r;
    r.data = NewCamData(9);
    r.data.ItemText[0] = "kept";
    ApplyCamSettings(lines, p, r.s, r.data, r.st);
    EXPECT_EQ(r.data.ItemText[0], "kept") << c.line << " " << c.text;
    EXPECT_EQ(r.data.SegmentCount, 2) << c.text;
    EXPECT_EQ(r.data.ItemCount, 9) << c.text;
    // Nothing after the block can be placed: the presets stay.
    EXPECT_DOUBLE_EQ(r.s.ChartWidth, 120) << c.text;
    EXPECT_EQ(r.st.Report.ReportSettings.TemplateName, "Default.ZSC") << c.text;
  }
}

// A file cut after the layers is named; the chart values and the options it
// lacks keep the presets, never a zero or a value of another line.
TEST(CamSettingsFile, FileCutAfterTheLayersKeepsChartAndOptions) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam03);
  Fixture w;
  w.s.ChartWidth = 150;
  w.s.ChartTextHeight = 5;
  w.s.ChkOut.fill(0);
  w.s.ChkTxtOut.fill(0);
  std::vector<std::string> lines = Lines(ComposeCamSettings(w.s, Shown(p, 2), w.st));
  const size_t kept = static_cast<size_t>(19 + p.ItemCount() + 8 + 14);  // through the layer lines
  lines.resize(kept + 1);  // and the chart width
  Fixture r;
  EXPECT_EQ(ApplyCamSettings(lines, p, r.s, r.data, r.st).MissingLine, static_cast<int>(kept) + 2);
  EXPECT_EQ(r.data.SegmentCount, 2);
  EXPECT_DOUBLE_EQ(r.s.ChartWidth, 150);
  EXPECT_DOUBLE_EQ(r.s.ChartTextHeight, 3);
  for (int v : r.s.ChkOut) EXPECT_EQ(v, 1);
  for (int v : r.s.ChkTxtOut) EXPECT_EQ(v, 1);
  EXPECT_EQ(r.st.Report.ReportSettings.TemplateName, "Default.ZSC");
}

TEST(CamSettingsFile, WrittenWholeUnderTheProgramsNameAndReadBack) {
  TempFolder folder;
  const CamProgramProfile& p = CamProfile(CamProgram::Cam02);
  Fixture w(folder.path());
  w.st.Report.ReportSettings.Comment = "";
  ASSERT_TRUE(SaveCamSettings(p, w.s, Shown(p, 2), w.st));
  const auto bytes = ReadFileBytes(folder.path() + "ZEL8_CAM02.MNU");
  ASSERT_TRUE(bytes);
  EXPECT_NE(bytes->find("\r\n"), std::string::npos);
  Fixture r(folder.path());
  EXPECT_TRUE(ReadCamSettings(p, r.s, r.data, r.st));
  EXPECT_EQ(r.data.ItemCount, 5);
  EXPECT_EQ(r.st.Report.ReportSettings.Comment, "");
  EXPECT_FALSE(ReadCamSettings(CamProfile(CamProgram::Cam04), r.s, r.data, r.st));
}

// One cam's settings file copied under another's name: the data set holds
// the other follower's items, which this window's boxes would take one
// place off. It is named at its item count and not taken, and the start
// offers no continuation. (The two seven-item programs write files of one
// layout, which nothing in them tells apart.)
TEST(CamSettingsFile, AnotherCamsFileIsNamedAtItsItemCount) {
  for (const CamProgram from : AllCamPrograms()) {
    for (const CamProgram to : AllCamPrograms()) {
      const CamProgramProfile& written = CamProfile(from);
      const CamProgramProfile& reader = CamProfile(to);
      if (written.ItemCount() == reader.ItemCount()) continue;
      SCOPED_TRACE(written.Form + " read by " + reader.Form);
      TempFolder folder;
      Fixture w(folder.path());
      WriteFileAtomic(folder.path() + reader.SettingsFile,
                      FileBytes(ComposeCamSettings(w.s, Shown(written, 2), w.st), FileForm::Own));
      ScopedFakePlatform fake;
      Fixture r(folder.path());
      r.data = NewCamData(reader.ItemCount());
      EXPECT_FALSE(ReadCamSettings(reader, r.s, r.data, r.st));
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->LastMessage().prompt.rfind("設定ファイル（" + reader.SettingsFile +
                                                     "）の15行目が読み込めません．前回終了時のデータは読み込めませんでした．",
                                                 0),
                0u)
          << fake->LastMessage().prompt;
      EXPECT_EQ(r.data.ItemCount, reader.ItemCount());
      for (int i = 0; i < reader.ItemCount(); ++i) EXPECT_EQ(r.data.ItemText[static_cast<size_t>(i)], "0");
    }
  }
}

TEST(CamProfiles, EveryDifferenceIsData) {
  struct Row {
    CamProgram program;
    int items;
    const char* tag;
    const char* prev;
    const char* settings;
    bool programFolderTemplate;
    bool restoresComment;
    const char* unit;
  };
  const std::vector<Row> rows{
      {CamProgram::Cam06, 9, "Z8C6", "C06", "ZEL8_CAM06.MNU", false, false, "mm"},
      {CamProgram::Cam01, 4, "Z8C1", "C01", "ZEL8_CAM01.MNU", false, false, "mm"},
      {CamProgram::Cam05, 7, "Z8C5", "C05", "ZEL8_CAM05.MNU", false, true, "mm"},
      {CamProgram::Cam03, 6, "Z8C3", "C03", "ZEL8_CAM03.MNU", false, true, "mm"},
      {CamProgram::Cam04, 7, "Z8C4", "C04", "ZEL8_CAM04.MNU", false, true, "mm"},
      {CamProgram::Cam02, 5, "Z8C2", "C02", "ZEL8_CAM02.MNU", true, true, "deg"}};
  ASSERT_EQ(AllCamPrograms().size(), rows.size());
  for (const Row& row : rows) {
    const CamProgramProfile& p = CamProfile(row.program);
    EXPECT_EQ(p.ItemCount(), row.items) << p.Form;
    EXPECT_EQ(static_cast<int>(FollowerDims(p.Follower).size()), row.items) << p.Form;
    EXPECT_EQ(p.Items.back().Label, "カッタ半径(mm)") << p.Form;
    EXPECT_EQ(p.Items[1].Label, "ローラ半径(mm)") << p.Form;
    EXPECT_EQ(p.KindTag, row.tag);
    EXPECT_EQ(p.PreviousExt, row.prev);
    EXPECT_EQ(p.SettingsFile, row.settings);
    EXPECT_EQ(p.TemplateInProgramFolder, row.programFolderTemplate) << p.Form;
    EXPECT_EQ(p.RestoreCommentOption, row.restoresComment) << p.Form;
    EXPECT_EQ(p.InitialDispCaption(), std::string("初期変位(") + row.unit + ")");
    EXPECT_EQ(p.SnapshotPrefix, "CAM" + p.Form.substr(4) + "TMP_");
    EXPECT_EQ(p.MemoryPrefix, "ClcMemoCam" + p.Form.substr(4));
    EXPECT_EQ(p.ProgramName, "Zel8_" + p.Form);
  }
  EXPECT_EQ(CamProfile(CamProgram::Cam06).PrintDocPrefix, "Korvanaゼルヴァ７・");
  EXPECT_EQ(CamProfile(CamProgram::Cam01).PrintDocPrefix, "Korvanaゼルヴァ・");
  // Only the sine type takes "-" in a dimension box, its Lx.
  EXPECT_EQ(CamProfile(CamProgram::Cam05).Items[4].KeyMode, 3);
  EXPECT_EQ(CamProfile(CamProgram::Cam04).Items[4].KeyMode, 2);
}

TEST(CamProfiles, ChartRangeTables) {
  struct Case {
    bool fine;
    double m;
    int range, step;
  };
  for (const Case& c : std::vector<Case>{{false, 0, 10, 2},      {false, 10, 10, 2},    {false, 10.5, 20, 5},
                                         {false, 1000, 1000, 200}, {false, 1e6, 5000, 1000}, {true, 8, 10, 2},
                                         {true, 9, 12, 2},         {true, 96, 120, 20},   {true, 389, 400, 100},
                                         {true, 1001, 5000, 1000}}) {
    const ChartRangeRow row = ChartRangeFor(c.fine ? FineChartRanges() : PlateChartRanges(), c.m);
    EXPECT_EQ(row.Range, c.range) << c.m;
    EXPECT_EQ(row.Step, c.step) << c.m;
  }
  EXPECT_EQ(&CamProfile(CamProgram::Cam01).ChartRanges(), &FineChartRanges());
  EXPECT_EQ(&CamProfile(CamProgram::Cam02).ChartRanges(), &FineChartRanges());
  EXPECT_EQ(&CamProfile(CamProgram::Cam04).ChartRanges(), &PlateChartRanges());
}

TEST(CamSettingsFile, DataSetCutShortOrOutOfRangeNumbersAreNotTaken) {
  const CamProgramProfile& p = CamProfile(CamProgram::Cam06);
  Fixture w;
  const std::vector<std::string> good = Lines(ComposeCamSettings(w.s, Shown(p, 2), w.st));
  // Ending inside the data set: none of it is taken (the rows could not be
  // written back).
  std::vector<std::string> cut(good.begin(), good.begin() + 26);
  Fixture r;
  r.data = NewCamData(9);
  ApplyCamSettings(cut, p, r.s, r.data, r.st);
  EXPECT_EQ(r.data.ItemText[0], "0");
  EXPECT_EQ(r.data.SegmentCount, 2);
  // A number beyond the range of a double is no value, and a chart size the
  // layer dialog would not take (none above 0) none the chart can be drawn
  // at: named, and neither the data set nor what follows it is taken.
  for (const auto& [index, text] : std::vector<std::pair<size_t, std::string>>{
           {28, "1E999"},         // segment 1's start angle
           {42 + 8, "-1E400"},    // the chart width, line 43 + 4n
           {42 + 8, " 0 "},       // the chart width
           {43 + 8, " -40 "},     // the chart height
           {44 + 8, " -.5 "}}) {  // the chart's text height
    std::vector<std::string> huge = good;
    huge[index] = text;
    Fixture h;
    h.data = NewCamData(9);
    const SettingsNotes notes = ApplyCamSettings(huge, p, h.s, h.data, h.st);
    EXPECT_EQ(notes.DamagedLine, static_cast<int>(index) + 1);
    EXPECT_TRUE(notes.DataSetLost);
    EXPECT_EQ(h.data.SegmentCount, 2);
    EXPECT_EQ(h.data.SegEnd[1], "0");
    EXPECT_DOUBLE_EQ(h.s.ChartWidth, 120);
  }
}
