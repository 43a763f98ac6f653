// The shaft power data file and settings file: round trips with empty rows,
// texts holding commas and quotes, both layouts by file name, a renamed
// file, a truncated file that changes nothing, and the settings tail rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/program_state.h"
#include "common/report_look.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "power/files/power_data_file.h"
#include "power/files/power_settings.h"
#include "tests/support/temp_folder.h"

namespace zel::power {
namespace {

PowerData Sample() {
  PowerData d;
  d.UnitSI = 1;
  d.ControlByTime = 1;
  PowerInputs& in = d.Inputs;
  in.Title = "動力, \"その1\"";
  in.Name[0] = "主軸, A";
  in.Nrpm[0] = "1500";
  in.GD2[0] = "0.125";
  in.Fuka[0] = "19.6133";
  in.Name[3] = "a \"引用\" c";
  in.Nrpm[3] = "500";   // rows 1 and 2 stay empty
  in.Fuka[3] = "1.5";
  in.Name[4] = "\"M1\"";  // typed in quotes: they stay
  in.Name[5] = "\"\"";
  in.Nrpm[9] = "1.5";
  in.GD2[9] = "100";
  in.Seigyo = {"1.527107", "", "2", "1200"};
  return d;
}

struct Fixture {
  TempFolder folder;
  ScopedFakePlatform fake;
  ReportSettingsRecord report;
  PowerDataFile file{report};
  PowerData shown = Sample();
  PowerData applied;
  int applies = 0;
  Fixture() {
    file.Current = [this] { return shown; };
    file.Apply = [this](const PowerData& d) {
      applied = d;
      ++applies;
    };
    report.Title = "";
    report.Comment = "一行目\r\n二行目";
  }
  std::vector<std::string> Lines(const std::string& name) { return *ReadTextLines(folder.path() + name); }
};

TEST(PowerDataFile, RoundTripsInBothLayouts) {
  for (const std::string ext : {".Z8PW", ".PW1", ".pw1"}) {
    Fixture f;
    std::string name = "train" + ext;
    ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
    const auto lines = f.Lines(name);
    const bool previous = ext != ".Z8PW";
    ASSERT_EQ(lines.size(), 62u + (previous ? 0 : 5) + 3) << ext;
    EXPECT_EQ(lines[0], "Korvanaゼルヴァ・軸の動力計算");
    EXPECT_EQ(lines[1], "Z8PW");
    EXPECT_EQ(lines[3], "\"動力, \"その1\"\"");
    EXPECT_EQ(lines[4], " 1 ");
    EXPECT_EQ(lines[6], "主軸, A");
    EXPECT_EQ(lines[10], "");  // row 1's name
    EXPECT_EQ(lines[6 + 4 * 4], "\"\"M1\"\"");
    EXPECT_EQ(lines[62 + (previous ? 0 : 5)], "");  // the report title
    f.report.Comment.clear();
    std::string memo;
    ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), name, memo)) << ext;
    EXPECT_EQ(memo, "Ver8");
    EXPECT_EQ(f.applied, Sample()) << ext;
    EXPECT_EQ(f.report.Comment, "一行目\r\n二行目");
  }
}

TEST(PowerDataFile, RenamedToPreviousExtensionReadsTheZeroLinesAsReport) {
  Fixture f;
  std::string name = "train.Z8PW";
  ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
  ASSERT_TRUE(std::rename((f.folder.path() + name).c_str(), (f.folder.path() + "train.PW1").c_str()) == 0);
  std::string renamed = "train.PW1", memo;
  ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), renamed, memo));
  EXPECT_EQ(f.report.Title, "0");
  EXPECT_EQ(f.report.Comment.substr(0, 3), "0\r\n");
}

TEST(PowerDataFile, TruncatedRefusedOrEndingAfterTheInputs) {
  Fixture f;
  std::string name = "train.Z8PW";
  ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
  auto lines = f.Lines(name);
  // Cut inside the rows: nothing changes, the failure message.
  TextWriter cut;
  for (size_t i = 0; i < 30; ++i) cut.Line(lines[i]);
  ASSERT_TRUE(cut.Commit(f.folder.path() + "cut.Z8PW"));
  std::string n = "cut.Z8PW", memo;
  EXPECT_FALSE(f.file.ReadDataFile(f.folder.path(), n, memo));
  EXPECT_EQ(n, "");
  EXPECT_EQ(f.applies, 0);
  ASSERT_EQ(f.fake->messages.size(), 1u);
  EXPECT_EQ(f.fake->messages[0].prompt, "データ読込に失敗しました．\r\nデータファイル（cut.Z8PW）の31行目から後がありません．");
  // Another calculator's file: the refusal.
  TextWriter other;
  other.Line("Korvanaゼルヴァ・チェーンの計算");
  ASSERT_TRUE(other.Commit(f.folder.path() + "other.Z8PW"));
  n = "other.Z8PW";
  EXPECT_FALSE(f.file.ReadDataFile(f.folder.path(), n, memo));
  EXPECT_EQ(f.fake->messages.back().prompt, "選択したファイルは軸の動力計算のデータではありません。");
  EXPECT_EQ(f.applies, 0);
  // Ending right after the control boxes: taken, the report text kept.
  TextWriter shortFile;
  for (size_t i = 0; i < 62; ++i) shortFile.Line(lines[i]);
  ASSERT_TRUE(shortFile.Commit(f.folder.path() + "short.Z8PW"));
  n = "short.Z8PW";
  f.report.Title = "前の題";
  EXPECT_TRUE(f.file.ReadDataFile(f.folder.path(), n, memo));
  EXPECT_EQ(f.report.Title, "前の題");
  EXPECT_EQ(f.applied, Sample());
}

// A file too large to be a data file, opened or read as a memory slot, is
// a read that failed and says why, as in every calculator.
TEST(PowerDataFile, ATooLargeFileSaysWhy) {
  Fixture f;
  const std::string huge = f.folder.path() + "huge.Z8PW";
  ASSERT_TRUE(WriteFileAtomic(huge, "x"));
  std::filesystem::resize_file(huge, kDataFileLimit + 1);
  std::string name = "huge.Z8PW", memo;
  EXPECT_FALSE(f.file.ReadDataFile(f.folder.path(), name, memo));
  EXPECT_FALSE(f.file.Access().Prepare(f.folder.path(), "huge.Z8PW"));
  ASSERT_EQ(f.fake->messages.size(), 2u);
  for (const auto& m : f.fake->messages) {
    EXPECT_EQ(m.prompt, "データ読込に失敗しました．\r\n"
                        "データファイル（huge.Z8PW）が読み込めません．ファイルの大きさが16MBを超えています．");
    EXPECT_EQ(m.title, kReadFailedTitle);
  }
  EXPECT_EQ(f.applies, 0);
}

// The settings file is read by the suite alone and keeps every character:
// the next start gives back a title, a name and a folder CP932 cannot hold.
TEST(PowerSettings, TextsCp932CannotHoldComeBackAsTyped) {
  TempFolder folder;
  ProgramState st;
  st.StartUp.WorkPath = folder.path();
  report_look::SetStartLook(st.Report.ReportSettings);
  st.Report.ReportSettings.Title = "PTFE®製 Ø25";
  st.Report.ReportSettings.Comment = "材質：PTFE® 樹脂 Ø\r\n二行目";
  PowerSettings s;
  s.DataFolder = "/data/PTFE®/";
  s.Data = Sample();
  s.Data.Inputs.Title = "試験®Ø名";
  s.Data.Inputs.Name[1] = "軸Ø25";
  ASSERT_TRUE(SavePowerSettings(s, st));

  ProgramState back;
  back.StartUp.WorkPath = folder.path();
  PowerSettings r;
  ASSERT_TRUE(ReadPowerSettings(r, back));
  EXPECT_EQ(r.Data, s.Data);
  EXPECT_EQ(r.DataFolder, "/data/PTFE®/");
  EXPECT_EQ(back.Report.ReportSettings.Title, "PTFE®製 Ø25");
  EXPECT_EQ(back.Report.ReportSettings.Comment, "材質：PTFE® 樹脂 Ø\r\n二行目");
}

TEST(PowerSettings, RoundTripTailRuleAndTemplateName) {
  TempFolder folder;
  ProgramState st;
  st.StartUp.WorkPath = folder.path();
  st.Report.TemplateExt = "ZSP";
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.FontSize = 9;
  rs.MarginLeft = 12;
  rs.TemplateName = "Mine.ZSP";
  rs.Title = "題, 1";
  rs.Comment = "a\r\nb";
  rs.Delims = {"<", ">", "/"};
  rs.FileFlag = 0;
  rs.DateFlag = 1;
  PowerSettings s;
  s.Left = 300;
  s.Top = 450;
  s.DataFolder = "/data/";
  s.Data = Sample();
  ASSERT_TRUE(SavePowerSettings(s, st));
  const auto lines = *ReadTextLines(folder.path() + kPowerSettingsFile);
  ASSERT_EQ(lines.size(), 89u);
  EXPECT_EQ(lines[10], "\"動力, \"その1\"\"");
  EXPECT_EQ(lines[76], "Mine.ZSP");

  ProgramState back;
  back.StartUp.WorkPath = folder.path();
  back.Report.TemplateExt = "ZSP";
  PowerSettings r;
  ASSERT_TRUE(ReadPowerSettings(r, back));
  EXPECT_EQ(r.Data, Sample());
  EXPECT_EQ(*r.Left, 300);
  EXPECT_EQ(r.DataFolder, "/data/");
  const ReportSettingsRecord& b = back.Report.ReportSettings;
  EXPECT_EQ(b.FontSize, 9);
  EXPECT_EQ(b.MarginLeft, 12);
  EXPECT_EQ(b.TemplateName, "Mine.ZSP");
  EXPECT_EQ(b.Title, "題, 1");
  EXPECT_EQ(b.Comment, "a\r\nb");
  EXPECT_EQ(b.Delims[0], "<");
  EXPECT_EQ(b.FileFlag, 0);

  // A tail under ten lines keeps the defaults; a template name with a
  // separator or ".." gives the default template.
  std::vector<std::string> head(lines.begin(), lines.begin() + 87);
  head[76] = "../x.ZSP";
  ProgramState d;
  d.Report.TemplateExt = "ZSP";
  d.Report.ReportSettings.Title = "既定";
  d.Report.ReportSettings.Delims = {"[", "]", "-"};
  PowerSettings ds;
  ApplyPowerSettings(head, ds, d);
  EXPECT_EQ(d.Report.ReportSettings.TemplateName, "Default.ZSP");
  EXPECT_EQ(d.Report.ReportSettings.Title, "既定");
  EXPECT_EQ(d.Report.ReportSettings.Delims[0], "[");
  EXPECT_EQ(ds.Data, Sample());
  head[76] = "sub/x.ZSP";
  ApplyPowerSettings(head, ds, d);
  EXPECT_EQ(d.Report.ReportSettings.TemplateName, "Default.ZSP");
}

}  // namespace
}  // namespace zel::power
