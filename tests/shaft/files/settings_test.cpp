/*
 * Checks that the shaft calculator's settings file gives back after a restart what was saved, and
 * what a reader does with converted, cut or damaged lines. The tests save through SaveSettings,
 * then read with ReadSettings into fresh objects, or first rewrite single lines of the file to
 * steer the reader. Both calls find the file through StartUp.WorkPath, which the fixture points at
 * a temporary folder. The file holds 16 leading lines, 13 lines for each node, then a tail with
 * the view and report settings, so tail positions shift with the node count.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/files.h"
#include "platform/fake_platform.h"
#include "shaft/files/shaft_settings.h"
#include "tests/shaft/files/files_fixture.h"

namespace zel {
namespace {

using testing_files::SampleModel;

class ShaftSettingsTest : public ::testing::Test {
 protected:
  // WorkPath has to name the temporary folder before a test saves or reads. The flags start at 1
  // so that tests can store 0 and see the change come back.
  ShaftSettingsTest() {
    st.StartUp.WorkPath = dir.path();
    st.Report.ReportSettings.FileFlag = 1;
    st.Report.ReportSettings.DateFlag = 1;
    st.Report.ReportSettings.Delims = {"[", "]", "-"};
    st.Report.ReportSettings.FontSize = 8;
    st.Report.ReportSettings.LineSpacing = 0.4;
    st.Report.ReportSettings.MarginLeft = st.Report.ReportSettings.MarginRight = 10;
    st.Report.ReportSettings.MarginTop = st.Report.ReportSettings.MarginBottom = 10;
    settings.SetStartFolders(st);
  }
  // Needs an existing settings file, as the result is dereferenced unchecked; call it after a
  // SaveSettings that was asserted.
  std::vector<std::string> Lines() {
    return *ReadTextLines(dir.path() + kShaftSettingsFile);
  }
  // What the next start of the program reads back from the settings file.
  struct Restart {
    // Only the work path is handed over. The other members are new objects, so a value a test set
    // earlier can reach them only through the file.
    explicit Restart(const std::string& workPath) {
      st.StartUp.WorkPath = workPath;
      read = ReadSettings(settings, model, st);
    }
    ProgramState st;
    ShaftSettings settings;
    ShaftModel model;
    bool read = false;
  };
  // Declared first, so the fake platform is in place before the other members are built and is
  // removed after they are gone.
  ScopedFakePlatform fake;
  TempFolder dir;
  ProgramState st;
  ShaftSettings settings;
  ShaftModel model;
};

TEST_F(ShaftSettingsTest, LineCountsFollowTheNodeCountAndTheComment) {
  // Lines = 97 + 13 per node + each comment line after the first. Three nodes give 97 + 39 = 136,
  // a three-line comment adds 2 for 138, and 100 nodes give 97 + 1300 = 1397. An empty comment
  // still takes one line.
  const struct {
    int nodes;
    const char* comment;
    size_t lines;
  } cases[] = {{0, "", 97}, {3, "", 136}, {3, "a\r\nb\r\nc", 138}, {100, "x", 1397}};
  for (const auto& c : cases) {
    model = SampleModel(c.nodes);
    st.Report.ReportSettings.Comment = c.comment;
    ASSERT_TRUE(SaveSettings(settings, model, st));
    EXPECT_EQ(Lines().size(), c.lines) << c.nodes;
  }
}

TEST_F(ShaftSettingsTest, RoundTripWithoutUnitConversion) {
  model = SampleModel(3);
  model.UnitSystem = 0;
  model.LoadF[2] = 1000;
  model.AccuracyIndex = 2;
  model.AccuracyText = "高";
  model.DivSetting = 6;
  settings.HasWindowRect = true;
  settings.WindowRect = {1500, 900, 15000, 11000};
  // The comma and the blank belong to the path: a reader that split the line at either would lose
  // the end of the folder name.
  settings.DataFolder = "/home/u/データ, 2/";
  // These texts differ from the model's own, such as "570" here against MatStrengthBend "300", so
  // the check on TuyosaM shows that the boxes are stored apart from the model.
  settings.MaterialBoxes = {"S45C", "205800", "79380", "7.85", "記号", "570", "180", "170"};
  settings.GridMode = 2;
  settings.GridPitch = 50.5;
  settings.SnapOn = 1;
  settings.SnapPitch = 25;
  settings.ImageSettings.ElemNo = 1;
  settings.ImageSettings.ShaftRef = "4";
  settings.GridResWidths[3] = 777;
  settings.GridTrqWidths[11] = 888;
  settings.SunCadIndex = 1;
  settings.ReservedText = "予備";
  settings.CaptionFileName = "a.Z8JK";
  settings.ReservedNumber = 5;
  st.StartUp.LayerNames[0] = "外形";
  st.StartUp.LayerColors[0] = "7";
  st.StartUp.LayerNames[1] = "内径";
  st.StartUp.LayerColors[1] = "3";
  auto& rs = st.Report.ReportSettings;
  rs.PreViewRect = {0, 0, 28800, 15700};
  rs.TemplateName = "Mine.ZSJ";
  rs.RowShading = 2;
  rs.ImgColor = 1;
  rs.FontSize = 9.5;
  rs.MarginLeft = 12.5;
  rs.LineSpacing = 0.4;
  rs.FileFlag = 0;
  rs.Delims = {"<", ">", "/"};
  rs.Title = "題名";
  rs.Comment = "一\r\n二\r\n三";
  ASSERT_TRUE(SaveSettings(settings, model, st));

  // Read into new objects with only the work path set, so that matching values cannot be left over
  // from the save.
  ProgramState st2;
  st2.StartUp.WorkPath = dir.path();
  ShaftSettings s2;
  ShaftModel m2;
  ASSERT_TRUE(ReadSettings(s2, m2, st2));
  EXPECT_TRUE(s2.HasWindowRect);
  EXPECT_EQ(s2.WindowRect.Width, 15000);
  EXPECT_EQ(s2.DataFolder, "/home/u/データ, 2/");
  EXPECT_EQ(st2.Report.ReportSettings.PdfFolder, dir.path() + "Sample");
  EXPECT_EQ(m2.UnitSystem, 0);
  EXPECT_EQ(m2.NodeCount, 3);
  EXPECT_EQ(m2.LoadF[2], 1000);
  // Node 3 is the last node; its element values are stored as well, here 0.125 * 3 = 0.375.
  EXPECT_EQ(m2.LoadE[3], model.LoadE[3]);
  EXPECT_EQ(m2.SecI[3], model.SecI[3]);
  EXPECT_EQ(m2.NodeSupport[3], "固定");
  EXPECT_EQ(m2.MatName, "S45C");
  EXPECT_EQ(s2.MaterialBoxes.TuyosaM, "570");  // material boxes come back as text
  EXPECT_EQ(s2.MaterialBoxes.Kigou, "記号");
  EXPECT_EQ(m2.AccuracyIndex, 2);
  EXPECT_EQ(m2.AccuracyText, "高");
  EXPECT_EQ(m2.DivSetting, 6);
  EXPECT_EQ(s2.GridMode, 2);
  EXPECT_EQ(s2.GridPitch, 50.5);
  EXPECT_EQ(s2.SnapOn, 1);
  EXPECT_EQ(s2.SnapPitch, 25);
  EXPECT_EQ(s2.ImageSettings.ElemNo, 1);
  EXPECT_EQ(s2.ImageSettings.NodeNo, 1);
  EXPECT_EQ(s2.ImageSettings.ShaftRef, "4");
  EXPECT_EQ(m2.SelfWeightOn, 1);
  EXPECT_EQ(m2.GravityText, "1.5");
  EXPECT_EQ(s2.GridResWidths[3], 777);
  EXPECT_EQ(s2.GridTrqWidths[11], 888);
  EXPECT_EQ(st2.StartUp.LayerNames[1], "内径");
  EXPECT_EQ(st2.StartUp.LayerColors[1], "3");
  const auto& r2 = st2.Report.ReportSettings;
  EXPECT_EQ(r2.PreViewRect.Width, 28800);
  EXPECT_EQ(r2.TemplateName, "Mine.ZSJ");
  EXPECT_EQ(r2.RowShading, 2);
  EXPECT_EQ(r2.ImgColor, 1);
  EXPECT_EQ(r2.FontSize, 9.5);
  EXPECT_EQ(r2.MarginLeft, 12.5);
  EXPECT_EQ(r2.LineSpacing, 0.4);
  EXPECT_EQ(s2.SunCadIndex, 1);
  EXPECT_EQ(s2.ReservedText, "予備");
  EXPECT_EQ(s2.CaptionFileName, "a.Z8JK");
  EXPECT_EQ(s2.ReservedNumber, 5);
  EXPECT_EQ(r2.FileFlag, 0);
  EXPECT_EQ(r2.DateFlag, 1);
  EXPECT_EQ(r2.Delims[2], "/");
  EXPECT_EQ(r2.Title, "題名");
  EXPECT_EQ(r2.Comment, "一\r\n二\r\n三");

  // The file is the suite's own (UTF-8 after a byte-order mark) with CR LF;
  // its name is found in any case.
  const std::string bytes = ReadBytes(dir.path() + kShaftSettingsFile);
  // rfind with start position 0 can match only at the very beginning, so this tests that the file
  // starts with the mark.
  EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(bytes.find("\r\n題名\r\n"), std::string::npos);
  // On a case-sensitive file system an exact-name lookup would miss the renamed file. Only the
  // result of the read matters here, so the objects are used again.
  ASSERT_EQ(std::rename((dir.path() + kShaftSettingsFile).c_str(),
                        (dir.path() + "ZEL8_Jiku.MNU").c_str()),
            0);
  EXPECT_TRUE(ReadSettings(s2, m2, st2));
}

// Every report setting the file keeps comes back as it was set after End
// and a new start; the single-precision lines give back the decimal value
// written (" .4 " is 0.4 again, which the print settings offer as "0.4pt").
TEST_F(ShaftSettingsTest, EveryKeptReportSettingSurvivesARestart) {
  model = SampleModel(2);
  // The four margins differ within each case, so two swapped lines would show. Most values have no
  // exact binary form: 0.4 held as a float and widened to double is about 0.400000006, which would
  // fail the exact comparison below.
  const struct {
    double lineSpacing, fontSize;
    std::array<double, 4> margins;  // left, right, top, bottom
  } cases[] = {{0.4, 9.5, {12.3, 13.4, 14.5, 12.6}},
               {0.1, 6.5, {0.7, 1.8, 2.9, 0.1}},
               {0.3, 10.5, {25.4, 26.5, 27.6, 25.7}},
               {1.2, 7.5, {3.3, 4.4, 5.5, 3.6}},
               {0.7, 8.5, {19.9, 21.1, 22.2, 20.3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lineSpacing);
    ReportSettingsRecord& rs = st.Report.ReportSettings;
    rs.Title = "軸の題名, 二";
    // The empty middle line must survive; a reader that skipped blank lines would join the first
    // and third.
    rs.Comment = "一行目\r\n\r\n三行目";
    rs.FileFlag = 0;
    rs.DateFlag = 0;
    rs.Delims = {"<<", ">>", "/"};
    rs.MarginLeft = c.margins[0];
    rs.MarginRight = c.margins[1];
    rs.MarginTop = c.margins[2];
    rs.MarginBottom = c.margins[3];
    rs.FontSize = c.fontSize;
    rs.LineSpacing = c.lineSpacing;
    rs.RowShading = 1;
    rs.ImgColor = 1;
    rs.ImgPos = 1;
    rs.TemplateName = "Mine.ZSJ";
    rs.PreViewRect = {150.5, 300, 20000.25, 14000};
    rs.PdfFolder = "/home/u/pdf/";
    ASSERT_TRUE(SaveSettings(settings, model, st));

    const Restart next(dir.path());
    ASSERT_TRUE(next.read);
    const ReportSettingsRecord& r2 = next.st.Report.ReportSettings;
    EXPECT_EQ(r2.Title, rs.Title);
    EXPECT_EQ(r2.Comment, rs.Comment);
    EXPECT_EQ(r2.FileFlag, 0);
    EXPECT_EQ(r2.DateFlag, 0);
    EXPECT_EQ(r2.Delims, rs.Delims);
    EXPECT_EQ(r2.MarginLeft, rs.MarginLeft);
    EXPECT_EQ(r2.MarginRight, rs.MarginRight);
    EXPECT_EQ(r2.MarginTop, rs.MarginTop);
    EXPECT_EQ(r2.MarginBottom, rs.MarginBottom);
    EXPECT_EQ(r2.FontSize, rs.FontSize);
    EXPECT_EQ(r2.LineSpacing, rs.LineSpacing);
    EXPECT_EQ(r2.RowShading, 1);
    EXPECT_EQ(r2.ImgColor, 1);
    EXPECT_EQ(r2.ImgPos, 1);
    EXPECT_EQ(r2.TemplateName, "Mine.ZSJ");
    EXPECT_EQ(r2.PreViewRect.Left, 150.5);
    EXPECT_EQ(r2.PreViewRect.Width, 20000.25);
    EXPECT_EQ(r2.PdfFolder, "/home/u/pdf/");
  }
}

TEST_F(ShaftSettingsTest, TailLinesConvertedByTheirRules) {
  model = SampleModel(0);
  ASSERT_TRUE(SaveSettings(settings, model, st));
  auto lines = Lines();
  const size_t r0 = 16 - 1;  // R1 is line 17 with no nodes; index r0 + R
  lines[r0 + 12] = " 2.0 ";  // GridMode
  lines[r0 + 14] = " 0 ";    // SnapOn
  lines[r0 + 28] = "abc";    // DeflectionRef
  lines[r0 + 34] = "5";      // a width below 10
  lines[r0 + 60] = "";       // template name
  // Takes lines by reference, so each call writes their current content. It writes CP932 without a
  // byte-order mark, unlike SaveSettings, so the reader has to accept that form too.
  auto write = [&] {
    std::string content;
    for (const auto& l : lines) content += l + "\r\n";
    WriteBytes(dir.path() + kShaftSettingsFile, Utf8ToCp932(content));
  };
  write();
  ShaftSettings s2;
  ShaftModel m2;
  st.Report.ReportSettings.FileFlag = 1;
  ASSERT_TRUE(ReadSettings(s2, m2, st));
  // The odd texts above are replaced quietly: "abc" becomes "0", width 5 is raised to 10, and an
  // empty template name becomes the default one.
  EXPECT_TRUE(fake->messages.empty());
  EXPECT_EQ(s2.GridMode, 2);
  EXPECT_EQ(s2.SnapOn, 0);
  EXPECT_EQ(s2.ImageSettings.DeflectionRef, "0");
  EXPECT_EQ(s2.GridResWidths[0], 10);
  EXPECT_EQ(st.Report.ReportSettings.TemplateName, "Default.ZSJ");

  // A text where a whole number or the gravity's box is due is no
  // conversion but damage: named with its line, and it keeps its value as
  // everything from the data set on (a gravity "abc" is none of 0 that
  // would drop the shaft's own weight).
  for (const auto& [r, text] : std::vector<std::pair<size_t, std::string>>{
           {9, "x"}, {75, "yes"}, {33, "abc"}, {33, "9.8G"}, {33, "1,450"}}) {
    // The copy is put back after the write, so each round holds one damaged line on top of the
    // five edits made above.
    auto saved = lines;
    lines[r0 + r] = text;
    write();
    lines = saved;
    ShaftSettings s3;
    ShaftModel m3;
    m3.AccuracyIndex = 7;
    st.Report.ReportSettings.FileFlag = 1;
    // The data set is not taken: nothing to continue.
    ASSERT_FALSE(ReadSettings(s3, m3, st));
    EXPECT_EQ(fake->LastMessage().title, kSettingsCheckTitle);
    EXPECT_EQ(fake->LastMessage().prompt.substr(0, fake->LastMessage().prompt.find("が読み込めません")),
              "設定ファイル（ZEL8_JIKU.MNU）の" + std::to_string(16 + r) + "行目") << text;
    EXPECT_EQ(m3.AccuracyIndex, 7) << text;
    EXPECT_EQ(m3.GravityText, "1") << text;
    // The file holds 2 for GridMode, so the start value 1 shows that no part of the tail was
    // applied.
    EXPECT_EQ(s3.GridMode, 1) << text;
    EXPECT_EQ(st.Report.ReportSettings.FileFlag, 1) << text;
  }
}

TEST_F(ShaftSettingsTest, ShortOrDamagedFilesKeepStartValues) {
  model = SampleModel(3);
  st.Report.ReportSettings.Title = "T";
  ASSERT_TRUE(SaveSettings(settings, model, st));
  const auto lines = Lines();
  auto write = [&](std::vector<std::string> ls) {
    std::string c;
    for (const auto& l : ls) c += l + "\r\n";
    WriteBytes(dir.path() + kShaftSettingsFile, Utf8ToCp932(c));
  };

  // Cut inside the tail: what is there is taken, the rest keeps its value.
  write({lines.begin(), lines.begin() + 16 + 39 + 12});
  ShaftSettings s2;
  s2.SunCadIndex = 9;
  ShaftModel m2;
  ProgramState st2;
  st2.StartUp.WorkPath = dir.path();
  st2.Report.ReportSettings.Delims = {"(", ")", "~"};
  ASSERT_TRUE(ReadSettings(s2, m2, st2));
  EXPECT_EQ(m2.NodeCount, 3);
  EXPECT_EQ(s2.GridMode, 1);
  EXPECT_EQ(s2.SunCadIndex, 9);
  EXPECT_EQ(st2.Report.ReportSettings.Delims[0], "(");

  // A node block that is not understood leaves the model and the tail alone.
  for (auto damage : {std::pair<size_t, std::string>{16, "abc"}, {15, " 101 "}, {14, " 5 "}}) {
    auto ls = lines;
    ls[damage.first] = damage.second;
    write(ls);
    ShaftModel m3 = SampleModel(1);
    ShaftSettings s3;
    // The file holds 1, so a 7 that stays proves the tail was not read into the settings.
    s3.GridMode = 7;
    // Without its data set the file offers no continuation of the last run.
    ASSERT_FALSE(ReadSettings(s3, m3, st2));
    EXPECT_EQ(m3.NodeCount, 1) << damage.first;
    EXPECT_EQ(m3.MatName, "S45C");
    EXPECT_EQ(s3.GridMode, 7);
    EXPECT_EQ(s3.WindowRect.Width, settings.WindowRect.Width);  // the place before the first text line
    EXPECT_EQ(s3.DataFolder, "");
  }

  // Cut inside the node block.
  write({lines.begin(), lines.begin() + 30});
  ShaftModel m4;
  ShaftSettings s4;
  ASSERT_FALSE(ReadSettings(s4, m4, st2));
  EXPECT_EQ(m4.NodeCount, 0);

  // No file at all.
  std::remove((dir.path() + kShaftSettingsFile).c_str());
  EXPECT_FALSE(ReadSettings(s4, m4, st2));
}

TEST_F(ShaftSettingsTest, LongCommentIsCutAtTheTailCap) {
  model = SampleModel(1);
  std::string comment;
  for (int i = 1; i <= 250; ++i) comment += (i > 1 ? "\r\n" : "") + std::to_string(i);
  st.Report.ReportSettings.Comment = comment;
  ASSERT_TRUE(SaveSettings(settings, model, st));
  const Restart next(dir.path());
  ASSERT_TRUE(next.read);
  const std::string& c = next.st.Report.ReportSettings.Comment;
  // 220 lines have 219 breaks between them. Without nodes the file has 81 lines after the leading
  // 16, one of them the empty comment, so the longest tail is 80 + 220 = 300 lines.
  EXPECT_EQ(c.substr(c.size() - 5), "\r\n220");
  EXPECT_EQ(std::count(c.begin(), c.end(), '\n'), 219);
}

TEST_F(ShaftSettingsTest, FailedWriteKeepsTheOldFile) {
  model = SampleModel(1);
  ASSERT_TRUE(SaveSettings(settings, model, st));
  const std::string before = ReadBytes(dir.path() + kShaftSettingsFile);
  ProgramState other = st;
  // The subfolder is never created, so the write has nowhere to go and must report failure.
  other.StartUp.WorkPath = dir.path() + "missing/";
  // Four nodes instead of one, so the bytes compared next would differ if this save had reached
  // the first file.
  EXPECT_FALSE(SaveSettings(settings, SampleModel(4), other));
  EXPECT_EQ(ReadBytes(dir.path() + kShaftSettingsFile), before);
}

}  // namespace
}  // namespace zel
