#include <gtest/gtest.h>

#include <filesystem>

#include "common/files.h"
#include "frame/data_file_commands.h"
#include "platform/fake_platform.h"
#include "spring/tension/files/tension_data_file.h"
#include "tests/spring/tension/files/tension_files_fixture.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

using testing_files::SampleSpring;

constexpr const char* kHead = "Korvanaゼルヴァ・引張コイルばね";

TEST(TensionDataKind, CaptionsTagsAndDialogTypes) {
  const DataFileKind k = TensionDataKind();
  EXPECT_EQ(k.BaseCaption, "引張コイルばね");
  EXPECT_EQ(k.KindTag, "Z8S2");
  EXPECT_EQ(k.FileTypes, "ゼルヴァ８データファイル(*.Z8S2)|*.Z8S2|ゼルヴァ７以前のデータファイル(*.SP2)|*.SP2");
  EXPECT_EQ(k.ReservedLines, ReservedLinesPlace::InBody);
  EXPECT_TRUE(HasPreviousExtension(k, "a.sp2"));
  EXPECT_FALSE(HasPreviousExtension(k, "a.Z8S2"));
  // The command line takes a current file in any case, never a previous one.
  EXPECT_TRUE(HasKindTag(k, "spring.z8s2"));
  EXPECT_FALSE(HasKindTag(k, "spring.SP2"));
}

TEST(OneField, UpToTheFirstCommaWithoutQuotes) {
  const std::pair<const char*, const char*> cases[] = {
      {" 12.5 ", "12.5"}, {"12,5", "12"}, {"\"7,5\"", "7"}, {"\"\"x\"", ""}, {"\" 8 \"", "8"}, {"\"9 ", "9"}, {"", ""}, {"   ", ""}, {"abc", "abc"}};
  for (const auto& [line, field] : cases) EXPECT_EQ(OneField(line), field) << line;
}

class TensionDataFileTest : public ::testing::Test {
 protected:
  TensionDataFileTest() : file(data, report) {}
  ScopedFakePlatform fake;
  TempFolder dir;
  TensionSpringData data;
  ReportSettingsRecord report;
  TensionDataFile file;

  std::vector<std::string> FileLines(const std::string& name) { return *ReadTextLines(dir.path() + name); }
  bool Write(std::string name, const std::string& comment = "Ver8") {
    return file.WriteDataFile(dir.path(), name, comment);
  }
  bool Read(std::string name, std::string* comment = nullptr, std::string* nameAfter = nullptr) {
    std::string c;
    const bool ok = file.ReadDataFile(dir.path(), name, c);
    if (comment) *comment = c;
    if (nameAfter) *nameAfter = name;
    return ok;
  }
};

TEST_F(TensionDataFileTest, CurrentLayoutHoldsTheWireChoiceAndFiveZerosInsideTheBody) {
  data = SampleSpring();
  report.Title = "タイトル";
  report.Comment = "コメント";
  ASSERT_TRUE(Write("a.Z8S2", "Ver8"));
  EXPECT_EQ(ReadBytes(dir.path() + "a.Z8S2"),
            Utf8ToCp932(Lines({kHead, "Z8S2", "Ver8", " 3 ", " 1 ", " 1 ", " 2 ", " 3 ", " 2 ", " 4 ", " 1 ", " 1 ",
                               "0", "0", "0", "0", "0", "12.5", "1.6", "0.75", "40", "8", "60", "7", " 10.9 ", " 14.1 ",
                               " 12.5 ", " 1.6 ", " .123456789012345 ", " 12.25 ", " 40 ", " 60 ", "-.5 ", " 8 ",
                               " 45.5 ", " 70.125 ", " 1E-05 ", " .75 ", "タイトル", "コメント"})));
}

TEST_F(TensionDataFileTest, RoundTripsInBothLayoutsTheNameDeciding) {
  struct Case {
    const char* name;
    bool previous;
  };
  for (const Case c : {Case{"cur.Z8S2", false}, Case{"old.sp2", true}, Case{"old.SP2", true}, Case{"x.qv$", false}}) {
    data = SampleSpring();
    report.Title = "題";
    report.Comment = "一\r\n二\r\n三";
    ASSERT_TRUE(Write(c.name, "memo")) << c.name;
    const auto lines = FileLines(c.name);
    EXPECT_EQ(lines[1], "Z8S2") << c.name;
    EXPECT_EQ(lines.size(), c.previous ? 33u + 3 : 39u + 3) << c.name;

    // Read back into a data set that differs everywhere: the wire choice of
    // a previous-version file stays as it was.
    const TensionSpringData written = data;
    data = TensionSpringData{};
    data.WireFromList = 0;
    report = {};
    std::string memo;
    ASSERT_TRUE(Read(c.name, &memo)) << c.name;
    EXPECT_EQ(memo, "memo");
    EXPECT_EQ(data.MatIndex, written.MatIndex);
    EXPECT_EQ(data.UnitMode, 1);
    EXPECT_EQ(data.UnitFactor, 1.0);
    EXPECT_EQ(data.HookKind, written.HookKind);
    EXPECT_EQ(data.TurnsRounding, 1);
    EXPECT_EQ(data.WireFromList, c.previous ? 0 : 1) << c.name;
    EXPECT_EQ(BoxTextsOf(data), BoxTextsOf(written));
    EXPECT_EQ(data.SpringRate, written.SpringRate);
    EXPECT_EQ(data.SetLoad, -0.5);
    EXPECT_EQ(data.FreeLen, 1e-05);
    EXPECT_EQ(data.InitTension, 0.75);
    EXPECT_EQ(report.Title, "題");
    EXPECT_EQ(report.Comment, "一\r\n二\r\n三");
    EXPECT_TRUE(fake->messages.empty());
  }
}

TEST_F(TensionDataFileTest, TheNameDecidesTheLayoutNotLineTwo) {
  data = SampleSpring();
  ASSERT_TRUE(Write("cur.Z8S2"));
  ASSERT_TRUE(Write("old.SP2"));
  std::filesystem::copy_file(dir.path() + "cur.Z8S2", dir.path() + "cur.SP2");
  std::filesystem::copy_file(dir.path() + "old.SP2", dir.path() + "old.Z8S2");
  // A current file under a previous name is read in the previous layout:
  // the wire choice becomes the first box text.
  data.TxtDia = "unchanged";
  ASSERT_TRUE(Read("cur.SP2"));
  EXPECT_EQ(data.TxtDia, "1");
  // A previous file under a current name ends inside the values.
  data.TxtDia = "unchanged";
  std::string after;
  EXPECT_FALSE(Read("old.Z8S2", nullptr, &after));
  EXPECT_EQ(data.TxtDia, "unchanged");
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "データ読込に失敗しました．");
  EXPECT_EQ(fake->messages[0].title, "既存データ読込");
  EXPECT_EQ(fake->messages[0].style, vbCritical);
  EXPECT_EQ(after, "old.Z8S2");  // the chosen name stays
}

TEST_F(TensionDataFileTest, AFileEndingAfterTheValuesKeepsTitleAndComment) {
  data = SampleSpring();
  ASSERT_TRUE(Write("short.Z8S2"));
  auto lines = FileLines("short.Z8S2");
  lines.resize(38);
  std::string content;
  for (const auto& l : lines) content += l + "\r\n";
  WriteCp932Text(dir.path() + "short.Z8S2", content);
  data = TensionSpringData{};
  report.Title = "前の題";
  report.Comment = "前のコメント";
  ASSERT_TRUE(Read("short.Z8S2"));
  EXPECT_EQ(data.InitTension, 0.75);
  EXPECT_EQ(data.TxtHook, "7");
  EXPECT_EQ(report.Title, "前の題");
  EXPECT_EQ(report.Comment, "前のコメント");
}

TEST_F(TensionDataFileTest, ATruncatedFileLeavesEverythingAsItWas) {
  data = SampleSpring();
  report.Title = "題";
  ASSERT_TRUE(Write("t.Z8S2"));
  const std::string whole = ReadBytes(dir.path() + "t.Z8S2");
  data.TxtDia = "99";
  data.MatIndex = 1;
  data.UnitMode = 0;
  data.UnitFactor = 9.80665;
  report.Title = "今の題";
  const TensionSpringData before = data;
  // Cut inside the options, the reserved lines, the texts and the values.
  for (int keep : {6, 14, 20, 30, 37}) {
    std::string cut;
    size_t pos = 0;
    for (int i = 0; i < keep; ++i) pos = whole.find("\r\n", pos) + 2;
    WriteBytes(dir.path() + "t.Z8S2", whole.substr(0, pos));
    fake->messages.clear();
    EXPECT_FALSE(Read("t.Z8S2")) << keep;
    EXPECT_EQ(data.TxtDia, before.TxtDia);
    EXPECT_EQ(data.MatIndex, before.MatIndex);
    EXPECT_EQ(data.UnitMode, before.UnitMode);
    EXPECT_EQ(data.UnitFactor, before.UnitFactor);
    EXPECT_EQ(data.InnerDia, before.InnerDia);
    EXPECT_EQ(report.Title, "今の題");
    ASSERT_EQ(fake->messages.size(), 1u) << keep;
    EXPECT_EQ(fake->messages[0].prompt, "データ読込に失敗しました．");
  }
}

TEST_F(TensionDataFileTest, AnOptionTheWindowDoesNotHaveIsNotUnderstood) {
  data = SampleSpring();
  ASSERT_TRUE(Write("o.Z8S2"));
  auto lines = FileLines("o.Z8S2");
  // Line 10 is the hook kind, 0 to 5; line 12 the wire choice, 0 or 1.
  for (const auto& [line, text] : std::vector<std::pair<size_t, std::string>>{{9, " 6 "}, {11, " 2 "}, {4, "x"}}) {
    auto bad = lines;
    bad[line] = text;
    std::string content;
    for (const auto& l : bad) content += l + "\r\n";
    WriteCp932Text(dir.path() + "o.Z8S2", content);
    data.HookKind = kHookRound;
    EXPECT_FALSE(Read("o.Z8S2")) << line;
    EXPECT_EQ(data.HookKind, kHookRound);
  }
}

TEST_F(TensionDataFileTest, TheCaptionAnywhereInLineOneFitsAnotherCalculatorsFileIsRefused) {
  data = SampleSpring();
  ASSERT_TRUE(Write("a.Z8S2"));
  auto lines = FileLines("a.Z8S2");
  lines[0] = "前置き引張コイルばね後書き";
  std::string content;
  for (const auto& l : lines) content += l + "\r\n";
  WriteCp932Text(dir.path() + "b.Z8S2", content);
  data.TxtDia = "1";
  EXPECT_TRUE(Read("b.Z8S2"));
  EXPECT_EQ(data.TxtDia, "12.5");

  lines[0] = "Korvanaゼルヴァ・圧縮コイルばね";
  content.clear();
  for (const auto& l : lines) content += l + "\r\n";
  WriteCp932Text(dir.path() + "c.Z8S2", content);
  data.TxtDia = "1";
  report.Title = "題";
  std::string after;
  EXPECT_FALSE(Read("c.Z8S2", nullptr, &after));
  EXPECT_EQ(data.TxtDia, "1");
  EXPECT_EQ(report.Title, "題");
  EXPECT_EQ(after, "");
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "選択したファイルは引張コイルばねのデータではありません。");
  EXPECT_EQ(fake->messages[0].title, "既存データを開く");
  EXPECT_EQ(fake->messages[0].style, vbExclamation);
}

TEST_F(TensionDataFileTest, ABoxTextIsReadUpToItsComma) {
  data = SampleSpring();
  data.TxtDia = "12,5";
  data.TxtLoad = " 3.5";
  report.Title = "a, b";
  ASSERT_TRUE(Write("comma.Z8S2"));
  data = TensionSpringData{};
  ASSERT_TRUE(Read("comma.Z8S2"));
  EXPECT_EQ(data.TxtDia, "12");
  EXPECT_EQ(data.TxtLoad, "3.5");
  EXPECT_EQ(report.Title, "a, b");  // the title is a whole line
}

TEST_F(TensionDataFileTest, AHandMadeCp932FileInEngineeringUnits) {
  std::filesystem::copy_file(std::string(TENSION_FIXTURES) + "hand_made.Z8S2", dir.path() + "hand_made.Z8S2");
  // An SI data set: the file's unit system is applied, its texts not converted.
  data.UnitMode = kUnitSI;
  data.UnitFactor = 9.80665;
  std::string memo;
  ASSERT_TRUE(Read("hand_made.Z8S2", &memo));
  EXPECT_EQ(memo, "手で書いたメモ");
  EXPECT_EQ(data.MatIndex, 2);
  EXPECT_EQ(data.UnitMode, kUnitEngineering);
  EXPECT_EQ(data.UnitFactor, 1.0);
  EXPECT_EQ(data.RateBasis, kRateInitTension);
  EXPECT_EQ(data.HookKind, kHookU);
  EXPECT_EQ(data.WireFromList, 1);
  EXPECT_EQ(BoxTextsOf(data), (TensionBoxTexts{"12.5", "30", "2.5", "40", "8", "60", "0"}));
  EXPECT_EQ(data.InnerDia, 10);
  EXPECT_EQ(data.SpringRate, 0.25);
  EXPECT_EQ(data.FreeLen, 1e-05);
  EXPECT_EQ(data.InitTension, 2.25);
  EXPECT_EQ(data.ResultsValid, 0);
  EXPECT_EQ(report.Title, "角フックのばね①");
  EXPECT_EQ(report.Comment, "一行目\r\n二行目");
}

TEST_F(TensionDataFileTest, SnapshotsAndSlotsRefuseWithTheWarningAndFailSilently) {
  data = SampleSpring();
  const DataFileAccess access = file.Access();
  ASSERT_TRUE(access.Write(dir.path(), "slot.qv$", "メモ"));
  EXPECT_FALSE(access.Write(dir.path(), "", "メモ"));
  auto prepared = access.Prepare(dir.path(), "slot.qv$");
  ASSERT_TRUE(prepared);
  EXPECT_EQ(prepared->Memo, "メモ");
  data.TxtDia = "1";
  prepared->Commit();
  EXPECT_EQ(data.TxtDia, "12.5");

  EXPECT_FALSE(access.Prepare(dir.path(), "missing.qv$"));
  WriteCp932Text(dir.path() + "short.qv$", Lines({kHead, "Z8S2", "m", " 1 "}));
  EXPECT_FALSE(access.Prepare(dir.path(), "short.qv$"));
  EXPECT_TRUE(fake->messages.empty());
  WriteCp932Text(dir.path() + "other.qv$", Lines({"Korvanaゼルヴァ・軸の応力計算", "Z8JK"}));
  EXPECT_FALSE(access.Prepare(dir.path(), "other.qv$"));
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "選択したファイルは引張コイルばねのデータではありません。");
}

TEST_F(TensionDataFileTest, AnEmptyFolderOrNameWritesAndReadsNothing) {
  std::string name = "a.Z8S2";
  EXPECT_TRUE(file.WriteDataFile("", name, "c"));
  EXPECT_EQ(name, "");
  name = "a.Z8S2";
  std::string comment;
  EXPECT_FALSE(file.ReadDataFile("", name, comment));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(fake->messages.empty());
}

TEST_F(TensionDataFileTest, TheWindowsBoxesAreWrittenAndCommitRunsAfterRead) {
  data = SampleSpring();
  file.BoxTexts = [] { return TensionBoxTexts{"a", "b", "c", "d", "e", "f", "g"}; };
  int afterRead = 0;
  file.AfterRead = [&] { ++afterRead; };
  ASSERT_TRUE(Write("w.Z8S2"));
  EXPECT_EQ(FileLines("w.Z8S2")[17], "a");
  EXPECT_EQ(FileLines("w.Z8S2")[23], "g");
  ASSERT_TRUE(Read("w.Z8S2"));
  EXPECT_EQ(afterRead, 1);
  EXPECT_EQ(data.TxtHook, "g");
}

}  // namespace
}  // namespace zel
