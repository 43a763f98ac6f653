#include "common/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/files.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace zel {
namespace {

void Write(const std::string& path, const std::string& utf8) {
  ASSERT_TRUE(WriteFileAtomic(path, Utf8ToCp932(utf8))) << path;
}

std::string Read(const std::string& path) { return ReadCp932Text(path); }

const char* kThreeCads = "2\r\n\"CAD A\",\"qyDRAW.EXE\"\r\n\"CAD B\",\"b.exe\"\r\n\"CAD C\",\"c.exe\"\r\n";

// ---- the CAD list ------------------------------------------------------------

std::string Records(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "\"CAD" + std::to_string(i) + "\",\"p" + std::to_string(i) + ".exe\"\r\n";
  return s;
}

TEST(CadList, ReadingRules) {
  TempFolder dir;
  const std::string path = dir.path() + "CADDRAW.INI";
  struct Case {
    const char* content;
    int index;
    int count;
    const char* name;
    const char* program;
  };
  const Case cases[] = {
      {kThreeCads, 2, 3, "CAD B", "b.exe"},
      {"150\r\n\"A\",\"a.exe\"\r\n", 0, 1, "", ""},                   // above 100 reads as 0
      {"5\r\n\"A\",\"a\"\r\n\"B\",\"b\"\r\n\"C\",\"c\"\r\n", 5, 3, "", ""},  // names no record
      {"1\n\"A\",\"a.exe\"\n", 1, 1, "A", "a.exe"},                  // bare LF
      {"1\r\n\"A\",\"../../bin/sh\"\r\n", 1, 1, "A", ""},            // not a plain file name
      {"0\r\n", 0, 0, "", ""},
      {"", 0, 0, "", ""},
      {"1\r\n\"A\",\"a.exe\"\r\n\r\n", 1, 1, "A", "a.exe"},          // blank line at the end
      {"1\r\n A , a.exe ,,\r\n", 1, 1, "A", "a.exe"},                // hand-written, a spreadsheet's padding
      {"1\r\n\"My CAD\",\"\"\r\n", 1, 1, "My CAD", ""},              // a CAD without its adapter yet
      // A first line beyond any whole number is held in range, never wrapped
      // round onto a record.
      {"4294967297\r\n\"A\",\"a.exe\"\r\n", 0, 1, "", ""},
      {"1E300\r\n\"A\",\"a.exe\"\r\n", 0, 1, "", ""},
      {"-1E300\r\n\"A\",\"a.exe\"\r\n", -32768, 1, "", ""},
  };
  for (const Case& c : cases) {
    Write(path, c.content);
    CadList list;
    ASSERT_EQ(ReadCadList(path, list), CadListRead::Read) << c.content;
    EXPECT_FALSE(list.Refused) << c.content;
    EXPECT_EQ(list.CadIndex, c.index) << c.content;
    EXPECT_EQ(list.CadCount(), c.count) << c.content;
    EXPECT_EQ(SelectedCadName(list), c.name) << c.content;
    EXPECT_EQ(SelectedCadProgram(list), c.program) << c.content;
  }
}

// A line that is no record refuses the whole list by its line and what it
// lacks, under both rules: a list taken up to it would lose the line and
// every record after it at the next write, and one that took the line's
// pieces as records would invent a program.
TEST(CadList, ALineThatIsNoRecordRefusesTheListByItsLine) {
  TempFolder dir;
  const std::string path = dir.path() + "CADDRAW.INI";
  const std::string file = "CAD設定ファイル（CADDRAW.INI）の";
  struct Case {
    std::string content;
    std::string message;
  };
  const Case cases[] = {
      {"1\r\n\"A\",\"a.exe\"\r\n\"My CAD\"\r\n\"B\",\"b.exe\"\r\n", file + "3行目が読み込めません．項目は2個です（1個あります）．"},
      {"0\r\n\"My CAD\"\r\n", file + "2行目が読み込めません．項目は2個です（1個あります）．"},
      {"1\r\n\"A\",\"a.exe\"\r\nMy, CAD,\"oDRAW.EXE\"\r\n", file + "3行目が読み込めません．項目は2個です（3個あります）．"},
      {"1\r\n\"My\" CAD,\"oDRAW.EXE\"\r\n",
       file + "2行目が読み込めません．1番目の項目の閉じる「\"」の後に文字があります．"},
      {"3\r\n" + Records(1, 101), file + "102行目が読み込めません．表の行は100行までです．"},
      {"2\r\n\"A\",\"a.exe\"\r\n\"B\",\"b.exe\"\r\n\"A\",\"a.exe\"\r\n", file + "4行目が読み込めません．2行目と同じ行です．"},
      {"abc\r\n\"A\",\"a.exe\"\r\n", file + "1行目が読み込めません．1番目の項目は数値です（「abc」とあります）．"},
      {"1.5\r\n\"A\",\"a.exe\"\r\n", file + "1行目が読み込めません．選択したCADの番号は整数です．"},
      {"\"A\",\"a.exe\"\r\n", file + "1行目が読み込めません．項目は1個です（2個あります）．"},
  };
  for (const Case& c : cases) {
    Write(path, c.content);
    for (const CadListReadRules rules : {CadListReadRules{}, CadListReadRules{false}}) {
      CadList list;
      list.Add("stale", "stale.exe");
      TableNotes notes;
      ASSERT_EQ(ReadCadList(path, list, rules, &notes), CadListRead::Refused) << c.content;
      EXPECT_TRUE(list.Refused);
      EXPECT_EQ(list.CadCount(), 0);
      EXPECT_EQ(list.CadIndex, 0);
      EXPECT_EQ(CadListReadText(list, notes), c.message);
    }
  }
  // A byte that is no character: the record keeps its place with a "?" and
  // its line is named.
  WriteFileAtomic(path, "1\r\n\"A\xFF\",\"a.exe\"\r\n\"B\",\"b\xFF.exe\"\r\n");
  CadList list;
  TableNotes notes;
  ASSERT_EQ(ReadCadList(path, list, {}, &notes), CadListRead::Read);
  EXPECT_EQ(SelectedCadName(list), "A?");
  EXPECT_EQ(list.CadPrograms[2], "b?.exe");
  EXPECT_EQ(CadListReadText(list, notes), file + "2，3行目に読めない文字があります．");
}

TEST(CadList, MissingFileLeavesTheListAlone) {
  TempFolder dir;
  CadList list;
  list.CadIndex = 1;
  list.Add("A", "a");
  EXPECT_EQ(ReadCadList(dir.path() + "CADDRAW.INI", list), CadListRead::Missing);
  EXPECT_EQ(list.CadCount(), 1);
  EXPECT_EQ(list.CadIndex, 1);
}

TEST(CadList, HundredRecordsAndLauncherRules) {
  TempFolder dir;
  Write(dir.path() + "CADDRAW.INI", "120\r\n" + Records(1, 100));
  CadList calc;
  ReadCadList(dir.path() + "CADDRAW.INI", calc);
  EXPECT_EQ(calc.CadCount(), 100);
  EXPECT_EQ(calc.CadIndex, 0);
  CadList launcher;
  ReadCadList(dir.path() + "CADDRAW.INI", launcher, CadListReadRules{false});
  EXPECT_EQ(launcher.CadCount(), 100);
  EXPECT_EQ(launcher.CadIndex, 120);
}

// A double quote inside an unquoted item (a list edited by hand) is part of
// the item; the list written reads back to the same entries, and its next
// write is the same bytes.
TEST(CadList, AQuoteInsideAnUnquotedItemSurvivesRewrites) {
  TempFolder dir;
  const std::string path = dir.path() + "CADDRAW.INI";
  Write(path, "2\r\nMy \"CAD\" 2,\"my.exe\"\r\n\"Plain, with comma\",\"p.exe\"\r\n\"Q\",q\"x\".exe\r\n");
  CadList first;
  ASSERT_EQ(ReadCadList(path, first), CadListRead::Read);
  EXPECT_EQ(first.CadNames, (std::vector<std::string>{"", "My \"CAD\" 2", "Plain, with comma", "Q"}));
  EXPECT_EQ(first.CadPrograms, (std::vector<std::string>{"", "my.exe", "p.exe", "q\"x\".exe"}));
  first.CadIndex = 3;
  ScopedFakePlatform fake;
  ASSERT_EQ(SaveCadList(path, first, "t"), CadListSave::Written);
  const auto bytes = ReadFileBytes(path);
  CadList second;
  ASSERT_EQ(ReadCadList(path, second), CadListRead::Read);
  EXPECT_EQ(second.CadIndex, 3);
  EXPECT_EQ(second.CadNames, first.CadNames);
  EXPECT_EQ(second.CadPrograms, first.CadPrograms);
  second.CadIndex = 2;
  ASSERT_EQ(SaveCadList(path, second, "t"), CadListSave::Written);
  second.CadIndex = 3;
  ASSERT_EQ(SaveCadList(path, second, "t"), CadListSave::Written);
  EXPECT_EQ(ReadFileBytes(path), bytes);
  // Items without a quote keep their quoted form.
  EXPECT_NE(bytes->find("\"Plain, with comma\",\"p.exe\""), std::string::npos);
  EXPECT_TRUE(fake->messages.empty());
}

// A CAD added by hand in a spreadsheet's quotes: "" inside the quotes is a
// quote and the comma is the name's; the list written back keeps the line.
TEST(CadList, ARecordInASpreadsheetsQuotesIsReadAndWrittenBackWhole) {
  TempFolder dir;
  const std::string content = "1\r\n\"My, \"\"X\"\" CAD\",\"myDRAW.EXE\"\r\n\"CAD B\",\"b.exe\"\r\n";
  Write(dir.path() + "CADDRAW.INI", content);
  for (const CadListReadRules rules : {CadListReadRules{}, CadListReadRules{false}}) {
    CadList list;
    ASSERT_EQ(ReadCadList(dir.path() + "CADDRAW.INI", list, rules), CadListRead::Read);
    EXPECT_EQ(list.CadNames, (std::vector<std::string>{"", "My, \"X\" CAD", "CAD B"}));
    EXPECT_EQ(list.CadPrograms, (std::vector<std::string>{"", "myDRAW.EXE", "b.exe"}));
    EXPECT_EQ(SelectedCadName(list), "My, \"X\" CAD");
    ASSERT_TRUE(WriteCadList(dir.path() + "out.ini", list));
    EXPECT_EQ(Read(dir.path() + "out.ini"), content);
  }
}

// The list is written only where the file does not hold it: a list read
// from a file is that file's, whatever form the file has, and a file that
// refused its list, or a list that was refused, is never written over. A
// write names the characters CP932 cannot hold, as every CP932 writer does.
TEST(CadList, SavedOnlyWhereItChangesNamingLostCharacters) {
  TempFolder dir;
  ScopedFakePlatform fake;
  const std::string path = dir.path() + "CADDRAW.INI";
  // A user's UTF-8 file, a name CP932 cannot hold, blanks and no final line end.
  const std::string utf8 = "\xEF\xBB\xBF" "1\r\n\"My CAD \xC2\xAE\", \"myDRAW.EXE\"\r\n\r\n\"B\",\"b.exe\"";
  WriteBytes(path, utf8);
  CadList list;
  ASSERT_EQ(ReadCadList(path, list), CadListRead::Read);
  EXPECT_EQ(SelectedCadName(list), "My CAD ®");
  EXPECT_EQ(SaveCadList(path, list, "CAD・DXF出力設定"), CadListSave::Kept);
  EXPECT_EQ(ReadBytes(path), utf8);
  EXPECT_TRUE(fake->messages.empty());

  list.CadIndex = 2;
  EXPECT_EQ(SaveCadList(path, list, "CAD・DXF出力設定"), CadListSave::Written);
  EXPECT_EQ(Read(path), "2\r\n\"My CAD ?\",\"myDRAW.EXE\"\r\n\"B\",\"b.exe\"\r\n");
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "次の名称には保存できない文字「®」があり，「?」として保存しました．\r\nMy CAD ®");
  EXPECT_EQ(fake->messages[0].title, "CAD・DXF出力設定");

  const std::string refused = "1\r\n\"A\",\"a.exe\"\r\n\"My CAD\"\r\n";
  Write(path, refused);
  EXPECT_EQ(SaveCadList(path, list, "t"), CadListSave::Refused);
  EXPECT_EQ(Read(path), refused);
  CadList fromRefused;
  ReadCadList(path, fromRefused);
  EXPECT_EQ(SaveCadList(dir.path() + "other.ini", fromRefused, "t"), CadListSave::Refused);
  EXPECT_FALSE(FileExists(dir.path() + "other.ini"));
  EXPECT_EQ(SaveCadList(dir.path() + "gone/CADDRAW.INI", list, "t"), CadListSave::Failed);
  EXPECT_EQ(fake->messages.size(), 1u);
}

// A list kept by hand reads as its editor saved it: UTF-8 without the mark
// (as a Linux editor saves it), with it, or CP932, kana and kanji alike.
TEST(CadList, AListInAnyEncodingAnEditorSavesReadsAsWritten) {
  TempFolder dir;
  const std::string path = dir.path() + "CADDRAW.INI";
  const struct {
    std::string text;
    std::vector<std::string> names;
  } lists[] = {
      // Bytes that are CP932 text as well ("繝槭うCAD", "閾ｪ遉ｾ逕ｨCAD").
      {"2\r\n\"マイCAD\",\"myDRAW.EXE\"\r\n\"自社用CAD\",\"own.exe\"\r\n", {"", "マイCAD", "自社用CAD"}},
      {"2\n\"マイCAD\",\"myDRAW.EXE\"\n\"自社用CAD\",\"own.exe\"\n\"カスタムＣＡＤ\",\"custom.exe\"\n\"ﾏｲCAD\",\"h.exe\"\n",
       {"", "マイCAD", "自社用CAD", "カスタムＣＡＤ", "ﾏｲCAD"}},
  };
  for (const auto& l : lists) {
    for (const std::string& bytes : {l.text, "\xEF\xBB\xBF" + l.text, Utf8ToCp932(l.text)}) {
      SCOPED_TRACE(bytes);
      WriteBytes(path, bytes);
      CadList list;
      TableNotes notes;
      ASSERT_EQ(ReadCadList(path, list, {}, &notes), CadListRead::Read);
      EXPECT_TRUE(notes.BadLines.empty());
      EXPECT_EQ(list.CadNames, l.names);
      EXPECT_EQ(SelectedCadName(list), "自社用CAD");
      EXPECT_EQ(SelectedCadProgram(list), "own.exe");
      // Read as written, it is kept as it stands.
      ScopedFakePlatform fake;
      EXPECT_EQ(SaveCadList(path, list, "t"), CadListSave::Kept);
      EXPECT_EQ(ReadBytes(path), bytes);
    }
  }
}

// What the suite writes reads back as written: CP932, or UTF-8 after the
// mark where the rule a list is read by would take its CP932 bytes for
// UTF-8 (a kanji that pairs up with a half-width kana, "茉ｶ" as "䝶", and no
// other kana or kanji); then nothing is lost, and nothing is said.
TEST(CadList, EveryListTheSuiteWritesReadsBackAsWritten) {
  TempFolder dir;
  const std::string path = dir.path() + "CADDRAW.INI";
  const struct {
    std::vector<std::string> names;
    bool cp932;
  } cases[] = {
      {{"マイCAD", "自社用CAD"}, true},
      {{"茉ｶ"}, false},
      {{"濶ｶCAD", "B"}, false},
      {{"茉ｶ", "マイCAD"}, true},  // the kana's CP932 bytes are no UTF-8
      {{"CAD A"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.front());
    CadList list;
    list.CadIndex = 1;
    for (const std::string& name : c.names) list.Add(name, "p.exe");
    std::filesystem::remove(path);
    ScopedFakePlatform fake;
    ASSERT_EQ(SaveCadList(path, list, "t"), CadListSave::Written);
    EXPECT_TRUE(fake->messages.empty());
    EXPECT_EQ(ReadBytes(path).starts_with("\xEF\xBB\xBF"), !c.cp932);
    CadList back;
    ASSERT_EQ(ReadCadList(path, back), CadListRead::Read);
    EXPECT_EQ(back.CadNames, list.CadNames);
  }
}

TEST(CadList, WriteRoundTripIsByteForByte) {
  TempFolder dir;
  Write(dir.path() + "in.ini", std::string(kThreeCads));
  CadList list;
  ReadCadList(dir.path() + "in.ini", list);
  ASSERT_TRUE(WriteCadList(dir.path() + "out.ini", list));
  EXPECT_EQ(ReadFileBytes(dir.path() + "out.ini"), ReadFileBytes(dir.path() + "in.ini"));
}

// ---- start-up and the work folder ----------------------------------------------

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = root.path() + "app/";
    home = root.path() + "home/";
    std::filesystem::create_directories(app);
    st.SnapshotPrefix = "JIKUTMP_";
    st.MemoPrefix = "ClcMemoJiku";
  }
  // A calculator of the template family with report sections of its own.
  static CalculatorConstants Constants() {
    CalculatorConstants c;
    c.TemplateExt = "ZSX";
    c.ProgramId = "ZEL8TEST";
    c.ProgramTitle = "試験の計算";
    c.sectionKeys = {"INP_DATA", "RES_DATA"};
    return c;
  }
  bool Start() { return StartUpCommon(st, report, nullptr, Constants(), {app, home}); }
  // Makes the program folder refuse the CAD list (a folder stands in its place).
  void BlockProgramFolder() { std::filesystem::create_directory(app + "CADDRAW.INI"); }

  ReachableTempFolder root;  // the user without privileges reads the program folder
  std::string app, home;
  ScopedFakePlatform fake;
  StartUpState st;
  ReportState report;
};

TEST_F(StartUpTest, WritableProgramFolderIsTheWorkFolder) {
  Write(app + "CADDRAW.INI", kThreeCads);
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.AppPath, app);
  EXPECT_EQ(st.WorkPath, app);
  EXPECT_EQ(st.RestrictedUser, 0);
  EXPECT_EQ(st.CadName, "CAD B");
  EXPECT_EQ(st.CadProgram, "b.exe");
  EXPECT_EQ(Read(app + "CADDRAW.INI"), kThreeCads);  // rewritten unchanged
  EXPECT_TRUE(fake->messages.empty());
  EXPECT_EQ(st.SnapshotPidPrefix, "JIKUTMP_1234");  // process id 4660
  EXPECT_EQ(report.TemplateExt, "ZSX");
  EXPECT_EQ(report.ProgramId, "ZEL8TEST");
  EXPECT_EQ(report.ProgramTitle, "試験の計算");
  EXPECT_EQ(report.ReportSections.Keys[2], "RES_DATA");
  EXPECT_EQ(report.ReportSections.EndKeys[1], "INP_DATA_END");
  EXPECT_EQ(report.ReportSettings.FontSize, 8);
  EXPECT_EQ(report.ReportSettings.PreViewRect.Height, 1080 * 15 - 500);
  EXPECT_EQ(report.ReportSettings.PrinterName, "TestPrinter");
  EXPECT_EQ(st.KeyLimit, 1e7);
  EXPECT_EQ(st.MemoFilledColor, (RgbColor{255, 220, 220}));
}

// The full calculator profile: snapshot stem, sections with widths, the
// data-file check text, print job name; a profile without picture leaves the
// picture settings alone.
TEST_F(StartUpTest, CalculatorProfileSetsItsSectionsAndTexts) {
  CalculatorConstants c;
  c.TemplateExt = "ZSP";
  c.ProgramId = "ZEL8POWER";
  c.ProgramTitle = "軸の動力計算";
  c.SnapshotBase = "POWERTMP_";
  c.sections = {{"INP_DATA", 5, {30, 35, 35, 35, 35}}, {"RES_DATA", 6, {30, 35, 35, 35, 35, 35}}};
  c.PrintDocName = "Korvanaゼルヴァ";
  c.FileCheckText = "軸の動力計算";
  st.SnapshotPrefix.clear();
  report.ReportSettings.ImgScale = 77;
  fake->pid = 6700;
  ASSERT_TRUE(StartUpCommon(st, report, nullptr, c, {app, home}));
  EXPECT_EQ(st.SnapshotPrefix, "POWERTMP_");
  EXPECT_EQ(st.SnapshotPidPrefix, "POWERTMP_1A2C");
  EXPECT_EQ(st.FileCheckText, "軸の動力計算");
  const ReportSectionTable& t = report.ReportSections;
  EXPECT_EQ(t.Keys[1], "INP_DATA");
  EXPECT_EQ(t.EndKeys[2], "RES_DATA_END");
  EXPECT_EQ(t.ColCount[1], 5);
  EXPECT_EQ(t.ColCount[2], 6);
  EXPECT_EQ(t.ColWidth[1][1], 30);
  EXPECT_EQ(t.ColWidth[1][5], 35);
  EXPECT_EQ(t.ColWidth[1][6], 0);
  EXPECT_EQ(t.ColWidth[2][6], 35);
  EXPECT_EQ(report.TemplateExt, "ZSP");
  EXPECT_EQ(report.ReportSettings.PrintDocName, "Korvanaゼルヴァ");
  EXPECT_EQ(report.ReportSettings.ImgScale, 77);
  EXPECT_EQ(st.MemoEmptyActiveColor, (RgbColor{120, 120, 255}));

  // A program without slots, templates or data file: more widths than
  // columns, a section kept out by its count of 0, the picture's defaults.
  StartUpState other;
  ReportState otherReport;
  CalculatorConstants e;
  e.sections = {{"RES1_DATA", 2, {40, 40, 30}}, {"RES2_DATA", 0, {}}};
  e.ImgScale = 100;
  e.ImgPos = 1;
  e.memoryColours = false;
  ASSERT_TRUE(StartUpCommon(other, otherReport, nullptr, e, {app, home}));
  EXPECT_EQ(otherReport.ReportSections.ColCount[1], 2);
  EXPECT_EQ(otherReport.ReportSections.ColWidth[1][3], 30);
  EXPECT_EQ(otherReport.ReportSections.ColCount[2], 0);
  EXPECT_EQ(otherReport.ReportSections.EndKeys[2], "RES2_DATA_END");
  EXPECT_EQ(otherReport.ReportSettings.ImgScale, 100);
  EXPECT_EQ(otherReport.ReportSettings.ImgPos, 1);
  EXPECT_EQ(other.MemoFilledColor, RgbColor{});
  EXPECT_EQ(other.FileCheckText, "");
  EXPECT_EQ(otherReport.TemplateExt, "");
}

// A start changes no list: one that names no record, one in another form
// (UTF-8, a name CP932 cannot hold, a hand's blanks), one of as many
// records as the list holds, and one that cannot be read as a list stay as
// they are. That last is named by its line, and the start goes on without a
// CAD.
TEST_F(StartUpTest, AStartLeavesTheListAsItIsAndNamesALineItCannotRead) {
  const std::string file = "CAD設定ファイル（CADDRAW.INI）の";
  std::string hundred = "100\r\n";
  for (int i = 1; i <= 100; ++i) hundred += "\"CAD" + std::to_string(i) + "\",\"p" + std::to_string(i) + "\"\r\n";
  std::string tooMany = hundred + "\"CAD101\",\"p101\"\r\n\"CAD102\",\"p102\"\r\n";
  const struct {
    std::string content;
    const char* name;
    std::string message;
  } cases[] = {
      {"3\r\n\"A\",\"a.exe\"\r\n\"B\",\"b.exe\"\r\n", "", ""},
      {"\xEF\xBB\xBF" "1\r\n\"My CAD \xC2\xAE\" , myDRAW.EXE\n", "My CAD ®", ""},
      {Utf8ToCp932(hundred), "CAD100", ""},
      {"", "", ""},
      {Utf8ToCp932(tooMany), "", file + "102行目が読み込めません．表の行は100行までです．"},
      {"1\r\n\"CAD A\",\"a.exe\"\r\n\"My CAD\"\r\n\"CAD B\",\"b.exe\"\r\n", "",
       file + "3行目が読み込めません．項目は2個です（1個あります）．"},
      {"abc\r\n\"A\",\"a.exe\"\r\n", "", file + "1行目が読み込めません．1番目の項目は数値です（「abc」とあります）．"},
      {"\x81\xff\r\n", "", file + "1行目が読み込めません．1番目の項目は数値です（「??」とあります）．"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 40));
    WriteBytes(app + "CADDRAW.INI", c.content);
    st = StartUpState{};
    fake->messages.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(st.WorkPath, app);
    EXPECT_EQ(st.CadName, c.name);
    EXPECT_EQ(ReadBytes(app + "CADDRAW.INI"), c.content);
    if (c.message.empty()) {
      EXPECT_TRUE(fake->messages.empty());
    } else {
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->messages[0].prompt, c.message);
      EXPECT_EQ(fake->messages[0].title, "CAD設定ファイルチェック");
      EXPECT_EQ(fake->messages[0].style, vbExclamation);
      EXPECT_EQ(st.Cad.CadCount(), 0);
    }
  }
}

TEST_F(StartUpTest, NoListAnywhereWritesAnEmptyOne) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.Cad.CadIndex, 0);
  EXPECT_EQ(Read(app + "CADDRAW.INI"), "0\r\n");
}

TEST_F(StartUpTest, UnwritableProgramFolderUsesTheStandardFolder) {
  Write(root.path() + "seed.ini", kThreeCads);
  BlockProgramFolder();
  // The program folder's list cannot be read (a folder is in its place), so
  // the work folder starts with an empty list.
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.WorkPath, home + "Korvana_Series/Zelva8/");
  EXPECT_TRUE(FolderExists(st.WorkPath));
  EXPECT_EQ(st.RestrictedUser, -1);
  EXPECT_EQ(Read(st.WorkPath + "CADDRAW.INI"), "0\r\n");
  EXPECT_TRUE(fake->messages.empty());
}

// An installation the user may read but not write in (started as a user
// without privileges, since root writes anywhere).
TEST_F(StartUpTest, ReadOnlyProgramFolderListIsCopiedToTheWorkFolder) {
  Write(app + "CADDRAW.INI", kThreeCads);
  OpenToEveryone(root.path());
  ReadOnlyForEveryone(app);
  const bool passed = UnprivilegedCheck(app + "CADDRAW.INI", [&] {
    EXPECT_TRUE(Start());
    EXPECT_EQ(st.WorkPath, home + "Korvana_Series/Zelva8/");
    EXPECT_EQ(st.RestrictedUser, -1);
    EXPECT_EQ(st.CadName, "CAD B");
    EXPECT_EQ(Read(st.WorkPath + "CADDRAW.INI"), kThreeCads);
    EXPECT_TRUE(fake->messages.empty());
    return !::testing::Test::HasFailure();
  });
  EXPECT_TRUE(passed);
  EXPECT_EQ(Read(app + "CADDRAW.INI"), kThreeCads);
}

// A calculator started before the launcher on an installation it cannot
// write: the per-user folder gets the tables, templates, samples, page
// templates and the adapter, and a later start keeps the user's copies.
TEST_F(StartUpTest, PerUserFolderGetsTheShippedFilesItLacks) {
  BlockProgramFolder();
  for (const char* folder : {"Default/", "Sample/", "Template/"}) std::filesystem::create_directories(app + folder);
  Write(app + "Default/MAT_JIKU.CSV", "shipped table");
  Write(app + "Template/Default.ZSX", "template");
  Write(app + "Sample/shaft.Z8JK", "sample");
  Write(app + "JIKU_HTML_SET.TXT", "page");
  Write(app + "qyDraw", "adapter");
  ASSERT_TRUE(Start());
  const std::string work = home + "Korvana_Series/Zelva8/";
  ASSERT_EQ(st.WorkPath, work);
  EXPECT_EQ(Read(work + "MAT_JIKU.CSV"), "shipped table");
  EXPECT_EQ(Read(work + "Template/Default.ZSX"), "template");
  EXPECT_EQ(Read(work + "Sample/shaft.Z8JK"), "sample");
  EXPECT_EQ(Read(work + "JIKU_HTML_SET.TXT"), "page");
  EXPECT_EQ(Read(work + "qyDraw"), "adapter");
  EXPECT_TRUE(fake->messages.empty());

  Write(work + "MAT_JIKU.CSV", "shipped table and my rows");
  Write(app + "qyDraw", "newer adapter");
  st = StartUpState{};
  ASSERT_TRUE(Start());
  EXPECT_EQ(Read(work + "MAT_JIKU.CSV"), "shipped table and my rows");
  EXPECT_EQ(Read(work + "qyDraw"), "adapter");  // the launcher replaces it
}

// On a program folder that can be written, a table gone missing comes back
// from Default/ as the launcher brings it back.
TEST_F(StartUpTest, ProgramFolderGetsMissingTablesFromDefault) {
  std::filesystem::create_directories(app + "Default/");
  Write(app + "Default/GD2_MAT.CSV", "shipped gd2");
  Write(app + "Default/MAT_JIKU.CSV", "shipped jiku");
  Write(app + "MAT_JIKU.CSV", "edited jiku");
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.WorkPath, app);
  EXPECT_EQ(Read(app + "GD2_MAT.CSV"), "shipped gd2");
  EXPECT_EQ(Read(app + "MAT_JIKU.CSV"), "edited jiku");
  EXPECT_FALSE(FolderExists(app + "Sample/"));
}

// The message names the folder that could not be filled, and the program
// ends with a failure status.
TEST_F(StartUpTest, ShippedFilesThatCannotBeCopiedEndTheProgram) {
  BlockProgramFolder();
  std::filesystem::create_directories(home + "Korvana_Series/Zelva8/");
  Write(home + "Korvana_Series/Zelva8/Sample", "a file where the folder belongs");
  EXPECT_FALSE(Start());
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "作業フォルダ（" + home + "Korvana_Series/Zelva8/）の設定に失敗しました");
  EXPECT_EQ(fake->messages[0].title, "制限ユーザー用作業フォルダ設定");
  EXPECT_EQ(fake->messages[0].style, vbExclamation);
  EXPECT_EQ(st.ExitStatus, kWorkFolderFailure);
  EXPECT_NE(kWorkFolderFailure, 0);
}

TEST_F(StartUpTest, WorkFolderListWinsOverTheProgramFolders) {
  BlockProgramFolder();
  std::filesystem::create_directories(home + "Korvana_Series/Zelva8/");
  Write(home + "Korvana_Series/Zelva8/CADDRAW.INI", kThreeCads);
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.CadName, "CAD B");
  EXPECT_EQ(Read(st.WorkPath + "CADDRAW.INI"), kThreeCads);

  // The work folder's list that cannot be read is named, not replaced by
  // the program folder's.
  const std::string refused = "2\r\n\"CAD A\",\"a.exe\"\r\nMy, CAD,\"oDRAW.EXE\"\r\n";
  Write(home + "Korvana_Series/Zelva8/CADDRAW.INI", refused);
  st = StartUpState{};
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.CadName, "");
  EXPECT_EQ(Read(st.WorkPath + "CADDRAW.INI"), refused);
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt,
            "CAD設定ファイル（CADDRAW.INI）の3行目が読み込めません．項目は2個です（3個あります）．");
}

TEST_F(StartUpTest, WorkPathDatNamesAWritableFolder) {
  const std::string chosen = root.path() + "work";
  std::filesystem::create_directories(chosen);
  Write(app + "WORKPATH.DAT", "ignored\r\n" + chosen + "\r\n");
  BlockProgramFolder();
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.WorkPath, chosen + "/");
  EXPECT_TRUE(FileExists(chosen + "/TEMP.DAT"));
  EXPECT_EQ(st.RestrictedUser, -1);
  EXPECT_TRUE(FileExists(chosen + "/CADDRAW.INI"));
  EXPECT_TRUE(fake->messages.empty());
}

// The file is CP932, which keeps a folder "作業〜" as "作業～": the folder
// on disk is the one it names.
TEST_F(StartUpTest, WorkPathDatNamesTheFolderItsCp932FormStandsFor) {
  const std::string chosen = root.path() + "作業〜";
  std::filesystem::create_directories(chosen);
  Write(app + "WORKPATH.DAT", "x\r\n" + chosen + "\r\n");
  ASSERT_NE(Read(app + "WORKPATH.DAT").find("作業～"), std::string::npos);
  BlockProgramFolder();
  ASSERT_TRUE(Start());
  EXPECT_EQ(st.WorkPath, chosen + "/");
  EXPECT_TRUE(fake->messages.empty());
}

// A file the user writes by hand: a folder of kana and kanji saved in UTF-8
// without the mark (as a Linux editor saves it), with it or in CP932 is the
// folder it names.
TEST_F(StartUpTest, WorkPathDatInAnyEncodingAnEditorSavesNamesItsFolder) {
  const std::string chosen = root.path() + "自社用の作業フォルダ";
  std::filesystem::create_directories(chosen);
  const std::string text = "作業フォルダ\r\n" + chosen + "\r\n";
  for (const std::string& bytes : {text, "\xEF\xBB\xBF" + text, Utf8ToCp932(text)}) {
    SCOPED_TRACE(bytes.substr(0, 3));
    std::filesystem::remove_all(app);
    std::filesystem::create_directories(app);
    WriteBytes(app + "WORKPATH.DAT", bytes);
    BlockProgramFolder();
    st = StartUpState{};
    fake->messages.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(st.WorkPath, chosen + "/");
    EXPECT_TRUE(fake->messages.empty());
  }
}

TEST_F(StartUpTest, WorkPathDatNamesAMissingFolder) {
  const std::string missing = root.path() + "nowhere/";
  Write(app + "WORKPATH.DAT", "x\r\n" + missing + "\r\n");
  BlockProgramFolder();
  ASSERT_TRUE(Start());
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].title, "作業フォルダ設定");
  EXPECT_EQ(fake->messages[0].prompt,
            "WorkPath.datで設定されている作業フォルダ(" + missing +
                ")が見つからないか書き込みできません。\r\nユーザーフォルダ下の標準の作業フォルダを使用します。");
  EXPECT_EQ(fake->messages[0].style, vbExclamation);
  EXPECT_EQ(st.WorkPath, home + "Korvana_Series/Zelva8/");
}

TEST_F(StartUpTest, WorkPathDatWithEmptySecondLineIsSilent) {
  Write(app + "WORKPATH.DAT", "only one line\r\n");
  BlockProgramFolder();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(fake->messages.empty());
  EXPECT_EQ(st.WorkPath, home + "Korvana_Series/Zelva8/");
}

TEST_F(StartUpTest, NoUserFolderEndsTheProgram) {
  BlockProgramFolder();
  home.clear();
  const char* savedHome = std::getenv("HOME");
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const std::string h = savedHome ? savedHome : "";
  const std::string x = savedXdg ? savedXdg : "";
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  const bool ok = Start();
  if (savedHome) ::setenv("HOME", h.c_str(), 1);
  if (savedXdg) ::setenv("XDG_DATA_HOME", x.c_str(), 1);
  EXPECT_FALSE(ok);
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "Windowsの一時ファイルのパスが見つかりません");
  EXPECT_EQ(fake->messages[0].title, "制限ユーザー用作業フォルダ設定");
  EXPECT_EQ(st.ExitStatus, kWorkFolderFailure);
}

TEST_F(StartUpTest, StandardFolderThatCannotBeMadeEndsTheProgram) {
  BlockProgramFolder();
  Write(root.path() + "file", "x");
  home = root.path() + "file/";  // a file where the folder should be
  EXPECT_FALSE(Start());
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "作業フォルダ（" + home + "Korvana_Series/Zelva8/）の設定に失敗しました");
  EXPECT_EQ(st.ExitStatus, kWorkFolderFailure);
}

TEST(UserDataHome, XdgThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const std::string x = savedXdg ? savedXdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(UserDataHome(), "/tmp/xdg/");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(UserDataHome().substr(UserDataHome().size() - 13), ".local/share/");
  if (savedXdg) ::setenv("XDG_DATA_HOME", x.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
}

TEST(HexText, ProcessIds) {
  EXPECT_EQ(HexText(4660), "1234");
  EXPECT_EQ(HexText(255), "FF");
  EXPECT_EQ(HexText(0x1A2B3C), "1A2B3C");
}

// ---- memory slots --------------------------------------------------------------

TEST(ScanMemorySlots, SlotsTwoAndTen) {
  TempFolder dir;
  StartUpState st;
  st.WorkPath = dir.path();
  st.MemoPrefix = "ClcMemoJiku";
  st.MemoSlotComment[5] = "stale";
  Write(dir.path() + "ClcMemoJiku_02.qv$", "Korvanaゼルヴァ・軸の応力計算\r\nZ8JK\r\n段付き軸 案A\r\n 3 \r\n");
  Write(dir.path() + "ClcMemoJiku_10.qv$", "h\r\nZ8JK\r\nmemo10\r\n 1 \r\n");
  Write(dir.path() + "ClcMemoJiku_11.qv$", "h\r\nZ8JK\r\nnot a slot\r\n");
  ScanMemorySlots(st);
  const std::array<int, 11> used{2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(st.MemoSlotUsed, used);
  EXPECT_EQ(st.MemoSlotComment[2], "段付き軸 案A");
  EXPECT_EQ(st.MemoSlotComment[10], "memo10");
  EXPECT_EQ(st.MemoSlotComment[5], "");
}

TEST(ScanMemorySlots, ShortSlotFileHasNoMemo) {
  TempFolder dir;
  StartUpState st;
  st.WorkPath = dir.path();
  st.MemoPrefix = "M";
  Write(dir.path() + "M_01.qv$", "only\r\n");
  ScanMemorySlots(st);
  EXPECT_EQ(st.MemoSlotUsed[0], 1);
  EXPECT_EQ(st.MemoSlotUsed[1], 1);
  EXPECT_EQ(st.MemoSlotComment[1], "");
  EXPECT_EQ(MemorySlotFileName("ClcMemoJiku", 7), "ClcMemoJiku_07.qv$");
}

// ---- starting programs of the work folder --------------------------------------------

TEST(StartWorkProgram, PlainNamesOnlyFoundWithoutExe) {
  TempFolder dir;
  ScopedFakePlatform fake;
  Write(dir.path() + "qyDraw", "#!/bin/sh\n");
  EXPECT_TRUE(StartWorkProgram(dir.path(), "qyDRAW.EXE", {}, "ＣＡＤ作図", "x"));
  ASSERT_EQ(fake->started.size(), 1u);
  EXPECT_EQ(fake->started[0].program, dir.path() + "qyDraw");
  EXPECT_EQ(fake->started[0].workingDir, dir.path());
  for (const char* bad : {"../qyDraw", "/bin/sh", "", "sub/qyDraw", "missing.exe"}) {
    EXPECT_FALSE(StartWorkProgram(dir.path(), bad, {}, "ＣＡＤ作図", "起動できません")) << bad;
  }
  EXPECT_EQ(fake->started.size(), 1u);
  EXPECT_EQ(fake->LastMessage().title, "ＣＡＤ作図");
  fake->startSucceeds = false;
  EXPECT_FALSE(StartWorkProgram(dir.path(), "qydraw", {}, "t", "起動できません"));
  EXPECT_EQ(fake->LastMessage().prompt, "起動できません");
}

}  // namespace
}  // namespace zel
