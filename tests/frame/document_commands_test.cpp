// The document commands of a calculator window, run for a made-up
// calculator whose data are one number: open, save, new, the close
// question, the end and the command-line file, answered through the fake
// platform.
#include "frame/data_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

DataFileKind TestKind() {
  return {"試験計算", "試験計算", "Z8TT", "TT1", "試験データ(*.Z8TT)|*.Z8TT|旧データ(*.TT1)|*.TT1"};
}

// A calculator window in miniature: one value, its variables, and a log of
// what the commands asked of it.
class Calculator {
 public:
  explicit Calculator(NewDataTexts newTexts = {})
      : commands(TestKind(), {&DataChanged, &DataFolder, &CurrentFolder, &OutFileName, &report}, Hooks(),
                 std::move(newTexts)) {}

  double value = 0;
  int DataChanged = 0;
  std::string DataFolder = "/start/";
  std::string CurrentFolder;
  std::string OutFileName;
  ReportSettingsRecord report;  // its title and comment go into the file
  std::string caption;
  std::vector<std::string> log;
  bool settingsWritten = true;  // what writing the settings file gives
  std::vector<std::string> settingsFolders;  // the dialogs' folder of each settings file written
  std::vector<std::string> tableTexts;  // the names the file keeps from a table
  bool inputsTaken = true;      // what the check of the inputs gives
  DocumentCommands commands;

 private:
  DocumentHooks Hooks() {
    DocumentHooks h;
    h.CommitEditors = [this] { log.push_back("commit"); };
    h.BeforeCloseQuestion = [this] { log.push_back("commit before close"); };
    h.HasData = [this] { return value != 0; };
    h.InputsTaken = [this] { return inputsTaken; };
    h.SaveSettings = [this] {
      log.push_back("settings");
      settingsFolders.push_back(DataFolder);
      return settingsWritten;
    };
    h.Read = [this](const std::string& folder, std::string& name, std::string& comment) {
      double read = value;
      const auto frame = ReadDataFileFrame(TestKind(), folder, name, [&](LineCursor& in, bool) {
        read = in.Number();
        return BodyEnd::Full;
      });
      if (!frame) return false;
      value = read;
      comment = frame->Memo;
      log.push_back("read " + name);
      return true;
    };
    h.Write = [this](const std::string& folder, std::string& name, const std::string& comment) {
      log.push_back("write " + name);
      return WriteDataFileFrame(TestKind(), folder, name, comment,
                                [this](TextWriter& w, bool) { w.Line(NumberItem(value)); }, report.Title,
                                report.Comment);
    };
    h.TableTexts = [this] { return TextsOfKind(TextKind::Name, tableTexts); };
    h.SetCaption = [this](const std::string& text) { caption = text; };
    h.AfterRead = [this] { log.push_back("after read"); };
    h.AfterOpen = [this] { log.push_back("after open"); };
    h.Reset = [this] {
      value = 0;
      log.push_back("reset");
    };
    h.Close = [this] { log.push_back("close"); };
    return h;
  }
};

class DocumentCommandsTest : public ::testing::Test {
 protected:
  // A data file of the test kind holding `value`.
  void WriteFile(const std::string& name, const std::string& value, const std::string& head = "試験計算") {
    WriteCp932Text(dir.path() + name, "Korvanaゼルヴァ・" + head + "\r\nZ8TT\r\nメモ\r\n" + value +
                                          "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n題\r\n注記\r\n");
  }
  std::vector<std::string> Prompts() {
    std::vector<std::string> p;
    for (const auto& m : fake->messages) p.push_back(m.prompt);
    return p;
  }

  ScopedFakePlatform fake;
  TempFolder dir;
};

TEST_F(DocumentCommandsTest, OpenReadsTheChosenFileAndSaysSo) {
  WriteFile("a.Z8TT", "42");
  Calculator c;
  c.OutFileName = "last.csv";
  fake->fileAnswers = {dir.path() + "a.Z8TT"};
  ASSERT_TRUE(c.commands.Open());
  const FileDialogRequest& r = fake->fileDialogs.at(0);
  EXPECT_EQ(r.title, "既存データを開く");
  EXPECT_EQ(r.filter, TestKind().FileTypes);
  EXPECT_EQ(r.initialDir, "/start/");
  EXPECT_EQ(r.fileName, "last");
  EXPECT_FALSE(r.overwritePrompt);
  EXPECT_EQ(c.value, 42);
  EXPECT_EQ(c.CurrentFolder, dir.path());
  EXPECT_EQ(c.DataFolder, dir.path());
  EXPECT_EQ(c.OutFileName, "a.Z8TT");
  EXPECT_EQ(c.caption, "試験計算 - [a.Z8TT]");
  EXPECT_EQ(Prompts(), std::vector<std::string>{"データ読込が完了しました．"});
  // The settings file keeps the state before the read.
  EXPECT_EQ(c.log, (std::vector<std::string>{"commit", "settings", "read a.Z8TT", "after read", "after open"}));
}

// A byte that is no character reads as "?" in a text of the file: the open
// and the command-line read name its lines before they say they are done,
// in either encoding of a data file.
TEST_F(DocumentCommandsTest, AReadNamesTheLinesOfBytesThatAreNoCharacter) {
  const std::string cp932 = Utf8ToCp932("Korvanaゼルヴァ・試験計算\r\nZ8TT\r\nメモ\r\n42\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  const struct {
    std::string bytes;
    std::vector<std::string> prompts;  // before the completion message
  } cases[] = {
      {cp932 + Utf8ToCp932("題") + "\xFF\r\n" + Utf8ToCp932("注記") + "\r\n\x80\r\n",
       {"データファイル（a.Z8TT）の10，12行目に読めない文字があります．その文字は「?」として読み込みました．"}},
      {"\xEF\xBB\xBF" + Cp932ToUtf8(cp932) + "題\r\n注\xFE記\r\n",
       {"データファイル（a.Z8TT）の11行目に読めない文字があります．その文字は「?」として読み込みました．"}},
      {cp932 + Utf8ToCp932("題\r\n注記\r\n"), {}},
  };
  for (const auto& k : cases) {
    ASSERT_TRUE(WriteFileAtomic(dir.path() + "a.Z8TT", k.bytes));
    for (const bool commandLine : {false, true}) {
      Calculator c;
      fake->messages.clear();
      if (commandLine) {
        std::string folder;
        ASSERT_TRUE(c.commands.OpenCommandLine(dir.path() + "a.Z8TT", folder));
      } else {
        fake->fileAnswers = {dir.path() + "a.Z8TT"};
        ASSERT_TRUE(c.commands.Open());
      }
      EXPECT_EQ(c.value, 42);
      std::vector<std::string> prompts = Prompts();
      ASSERT_FALSE(prompts.empty());
      prompts.pop_back();  // the completion message
      EXPECT_EQ(prompts, k.prompts) << commandLine;
      if (!k.prompts.empty()) {
        EXPECT_EQ(fake->messages[0].title, "既存データ読込");
      }
    }
  }
}

TEST_F(DocumentCommandsTest, OpenNamesTheFileReadWhereTheCalculatorSaysSo) {
  WriteFile("a.Z8TT", "42");
  Calculator c;
  c.commands = DocumentCommands(TestKind(), {&c.DataChanged, &c.DataFolder, &c.CurrentFolder, &c.OutFileName},
                                [&] {
                                  DocumentHooks h;
                                  h.Read = [](const std::string&, std::string&, std::string&) { return true; };
                                  h.OpenDoneMessage = [](const std::string& folder, const std::string& name) {
                                    return CommandLineReadMessage(folder, name);
                                  };
                                  return h;
                                }());
  fake->fileAnswers = {dir.path() + "a.Z8TT"};
  ASSERT_TRUE(c.commands.Open());
  EXPECT_EQ(Prompts(), std::vector<std::string>{dir.path() + "a.Z8TTの読込が完了しました．"});
}

TEST_F(DocumentCommandsTest, AFailedReadThatKeepsTheNameLeavesTheCurrentFile) {
  Calculator c;
  c.OutFileName = "before.Z8TT";
  c.CurrentFolder = "/before/";
  bool emptyName = false;
  c.commands = DocumentCommands(TestKind(), {&c.DataChanged, &c.DataFolder, &c.CurrentFolder, &c.OutFileName},
                                [&] {
                                  DocumentHooks h;
                                  h.Read = [&](const std::string&, std::string& name, std::string&) {
                                    if (emptyName) name.clear();
                                    return false;
                                  };
                                  return h;
                                }());
  fake->fileAnswers = {dir.path() + "cut.Z8TT"};
  EXPECT_FALSE(c.commands.Open());
  EXPECT_EQ(c.OutFileName, "before.Z8TT");
  EXPECT_EQ(c.CurrentFolder, "/before/");
  // A reader that empties the name of a refused file leaves it all the same.
  emptyName = true;
  fake->fileAnswers = {dir.path() + "refused.Z8TT"};
  EXPECT_FALSE(c.commands.Open());
  EXPECT_EQ(c.OutFileName, "before.Z8TT");
  EXPECT_EQ(c.CurrentFolder, "/before/");
  EXPECT_EQ(c.DataFolder, "/start/");
}

TEST_F(DocumentCommandsTest, OpenOverChangedDataAsksFirst) {
  WriteFile("a.Z8TT", "42");
  for (int answer : {vbCancel, vbOK}) {
    Calculator c;
    c.DataChanged = 1;
    fake->messages.clear();
    fake->fileDialogs.clear();
    fake->msgAnswers = {answer};
    fake->fileAnswers = {dir.path() + "a.Z8TT"};
    EXPECT_EQ(c.commands.Open(), answer == vbOK);
    EXPECT_EQ(fake->messages.at(0).prompt,
              "現データは修正されている可能性があります．既存データを読み込んでもよろしいですか？");
    EXPECT_EQ(fake->messages.at(0).style, vbOKCancel + vbExclamation);
    EXPECT_EQ(fake->fileDialogs.size(), answer == vbOK ? 1u : 0u);
    EXPECT_EQ(c.DataChanged, answer == vbOK ? 0 : 1);
  }
}

TEST_F(DocumentCommandsTest, OpenCancelledOrRefusedChangesNothing) {
  {  // cancelled: the offered name loses its extension, nothing else happens
    Calculator c;
    c.OutFileName = "last.Z8TT";
    fake->fileAnswers = {std::nullopt};
    EXPECT_FALSE(c.commands.Open());
    EXPECT_EQ(c.OutFileName, "last");
    EXPECT_EQ(c.log, std::vector<std::string>{"commit"});
  }
  // A file not taken leaves the data, the name the save and the outputs
  // offer, the current file and the dialogs' folder as they were, in the
  // settings file as in the window.
  WriteFile("other.Z8TT", "7", "別の計算");
  WriteFile("damaged.Z8TT", "1,450");
  const struct {
    std::string file, message;
  } cases[] = {
      {"other.Z8TT", "選択したファイルは試験計算のデータではありません。"},
      {"damaged.Z8TT", "データ読込に失敗しました．\r\nデータファイル（damaged.Z8TT）の4行目が読み込めません．"},
      {"missing.Z8TT", "データ読込に失敗しました．"},
  };
  for (const auto& k : cases) {
    Calculator c;
    c.value = 3;
    c.OutFileName = "last.Z8TT";
    c.CurrentFolder = "/last/";
    c.caption = "試験計算 - [last.Z8TT]";
    fake->messages.clear();
    fake->fileAnswers = {dir.path() + k.file};
    EXPECT_FALSE(c.commands.Open()) << k.file;
    EXPECT_EQ(fake->LastMessage().prompt.rfind(k.message, 0), 0u) << fake->LastMessage().prompt;
    EXPECT_EQ(c.value, 3) << k.file;
    EXPECT_EQ(c.OutFileName, "last.Z8TT") << k.file;
    EXPECT_EQ(c.CurrentFolder, "/last/") << k.file;
    EXPECT_EQ(c.DataFolder, "/start/") << k.file;
    EXPECT_EQ(c.caption, "試験計算 - [last.Z8TT]") << k.file;
    ASSERT_FALSE(c.settingsFolders.empty());
    EXPECT_EQ(c.settingsFolders.back(), "/start/") << k.file;
    // The next save offers the name and folder of before.
    fake->fileAnswers = {std::nullopt};
    c.commands.Save();
    EXPECT_EQ(fake->fileDialogs.back().initialDir, "/start/") << k.file;
    EXPECT_EQ(fake->fileDialogs.back().fileName, "last") << k.file;
  }
}

TEST_F(DocumentCommandsTest, SaveWritesTheFileAndSaysWhere) {
  Calculator c;
  c.value = 2.5;
  c.DataChanged = 1;
  c.OutFileName = "last.csv";
  fake->fileAnswers = {dir.path() + "b.Z8TT"};
  ASSERT_TRUE(c.commands.Save());
  const FileDialogRequest& r = fake->fileDialogs.at(0);
  EXPECT_EQ(r.title, "現データを保存する");
  EXPECT_EQ(r.defaultExt, "Z8TT");
  EXPECT_EQ(r.fileName, "last");
  EXPECT_TRUE(r.overwritePrompt);
  const std::string text = ReadCp932Text(dir.path() + "b.Z8TT");
  EXPECT_EQ(text.substr(0, text.find("\r\n0\r\n")), "Korvanaゼルヴァ・試験計算\r\nZ8TT\r\nVer8\r\n 2.5 ");
  EXPECT_EQ(c.caption, "試験計算 - [b.Z8TT]");
  EXPECT_EQ(fake->LastMessage().prompt, dir.path() + "b.Z8TTにデータを保存しました．");
  EXPECT_EQ(c.DataChanged, 0);
  EXPECT_EQ(c.log, (std::vector<std::string>{"commit", "settings", "write b.Z8TT"}));
}

// A name from a table read in UTF-8 that CP932 cannot hold whole is kept
// with "?": the save says which, once each, before it says where it saved.
TEST_F(DocumentCommandsTest, SaveNamesTheTableTextsTheFileKeepsWithQuestionMarks) {
  Calculator c;
  c.value = 1;
  c.tableTexts = {"SS400", "PTFE®", "炭素鋼・合金鋼", "ﾃｽ1", "PTFE®", "Ø25"};
  fake->fileAnswers = {dir.path() + "b.Z8TT"};
  ASSERT_TRUE(c.commands.Save());
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"次の名称には保存できない文字「®」「Ø」があり，「?」として保存しました．\r\nPTFE®\r\nØ25",
                                                 dir.path() + "b.Z8TTにデータを保存しました．"}));
  EXPECT_EQ(fake->messages.front().title, "現データ保存");
  EXPECT_EQ(fake->messages.front().style, static_cast<int>(vbExclamation));
  // Names CP932 holds are not named; a save that fails names nothing.
  fake->messages.clear();
  c.tableTexts = {"SS400", "ﾃｽ1"};
  fake->fileAnswers = {dir.path() + "b.Z8TT"};
  ASSERT_TRUE(c.commands.Save());
  EXPECT_EQ(Prompts(), std::vector<std::string>{dir.path() + "b.Z8TTにデータを保存しました．"});
  fake->messages.clear();
  c.tableTexts = {"PTFE®"};
  fake->fileAnswers = {dir.path() + "missing/b.Z8TT"};
  EXPECT_FALSE(c.commands.Save());
  EXPECT_EQ(Prompts(), std::vector<std::string>{"データ保存に失敗しました．"});
}

// The file keeps the report title and comment too: a title or a comment line
// CP932 cannot keep whole is named with the table's names, each as what it
// is and with the characters it lost, and what is named is what the file
// changed. The JIS characters a Linux input method types ("〜" for "～")
// are kept as CP932's own without a word; "¥" and "‾", which would read
// back as other characters, are named.
TEST_F(DocumentCommandsTest, SaveNamesEveryTextTheFileChanges) {
  const std::string names = "次の名称には保存できない文字", titles = "次のタイトルには保存できない文字",
                    comments = "次のコメントには保存できない文字", kept = "があり，「?」として保存しました．";
  const struct {
    std::vector<std::string> tableTexts;
    std::string title, comment;
    std::string named;  // empty: no message before the completion
    std::string stored;  // the title and comment as the file reads back
  } cases[] = {
      {{"PTFE® 樹脂"}, "PTFE®製シャフト Ø25", "",
       names + "「®」" + kept + "\r\nPTFE® 樹脂\r\n\r\n" + titles + "「®」「Ø」" + kept + "\r\nPTFE®製シャフト Ø25",
       "PTFE?製シャフト ?25"},
      {{}, "軸 Ø25", "一行目\r\n二行目 ®\r\n三行目",
       titles + "「Ø」" + kept + "\r\n軸 Ø25\r\n\r\n" + comments + "「®」" + kept + "\r\n二行目 ®",
       "軸 ?25\r\n一行目\r\n二行目 ?\r\n三行目"},
      {{"PTFE®"}, "PTFE®", "", names + "「®」" + kept + "\r\nPTFE®\r\n\r\n" + titles + "「®」" + kept + "\r\nPTFE®",
       "PTFE?"},
      {{"SS400"}, "炭素鋼のシャフト", "注記①", "", "炭素鋼のシャフト\r\n注記①"},
      {{"材料〜"}, "10〜20 −5 ‖ — ¢ £ ¬", "一行目 ～－∥\r\n〜−‖—¢£¬", "",
       "10～20 －5 ∥ ― ￠ ￡ ￢\r\n一行目 ～－∥\r\n～－∥―￠￡￢"},
      {{"材料〜¥"}, "ｺﾒﾝﾄ〜−¥‖—¢", "一行目 ～－∥\r\n二行目 ¥100\r\n£¬‾",
       names + "「¥」" + kept + "\r\n材料〜¥\r\n\r\n" + titles + "「¥」" + kept + "\r\nｺﾒﾝﾄ〜−¥‖—¢\r\n\r\n" +
           comments + "「¥」「‾」" + kept + "\r\n二行目 ¥100\r\n£¬‾",
       "ｺﾒﾝﾄ～－?∥―￠\r\n一行目 ～－∥\r\n二行目 ?100\r\n￡￢?"},
  };
  for (const auto& k : cases) {
    fake->messages.clear();
    Calculator c;
    c.value = 1;
    c.tableTexts = k.tableTexts;
    c.report.Title = k.title;
    c.report.Comment = k.comment;
    fake->fileAnswers = {dir.path() + "b.Z8TT"};
    ASSERT_TRUE(c.commands.Save());
    std::vector<std::string> expected;
    if (!k.named.empty()) expected.push_back(k.named);
    expected.push_back(dir.path() + "b.Z8TTにデータを保存しました．");
    EXPECT_EQ(Prompts(), expected) << k.title;
    // The file is CP932: each named text is there with "?", and only those.
    const std::string text = ReadCp932Text(dir.path() + "b.Z8TT");
    EXPECT_NE(text.find("\r\n" + k.stored + "\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("®"), std::string::npos);
    EXPECT_EQ(text.find("\\"), std::string::npos);
  }
}

// The seven characters are written as the bytes CP932 gives the same
// characters, so a file another program reads holds them, not "?".
TEST_F(DocumentCommandsTest, SaveWritesTheJisCharactersAsCp932Bytes) {
  Calculator c;
  c.value = 1;
  c.report.Title = "10〜20";
  c.report.Comment = "−‖—¢£¬";
  fake->fileAnswers = {dir.path() + "b.Z8TT"};
  ASSERT_TRUE(c.commands.Save());
  const std::string bytes = ReadFileBytes(dir.path() + "b.Z8TT").value_or("");
  EXPECT_NE(bytes.find("\r\n10\x81\x60" "20\r\n\x81\x7C\x81\x61\x81\x5C\x81\x91\x81\x92\x81\xCA\r\n"),
            std::string::npos);
  EXPECT_EQ(Prompts(), std::vector<std::string>{dir.path() + "b.Z8TTにデータを保存しました．"});
}

TEST_F(DocumentCommandsTest, SaveWithoutDataCancelledOrFailing) {
  {  // no data: no dialog
    Calculator c;
    EXPECT_FALSE(c.commands.Save());
    EXPECT_TRUE(fake->fileDialogs.empty());
    EXPECT_EQ(fake->LastMessage().prompt, "保存するデータがありません。");
    EXPECT_EQ(fake->LastMessage().title, "現データ保存");
  }
  {  // cancelled: nothing written, nothing said
    Calculator c;
    c.value = 1;
    fake->messages.clear();
    fake->fileAnswers = {std::nullopt};
    EXPECT_FALSE(c.commands.Save());
    EXPECT_TRUE(fake->messages.empty());
    EXPECT_EQ(c.log, std::vector<std::string>{"commit"});
  }
  {  // a folder that does not exist: the failure message; the choice is kept
    Calculator c;
    c.value = 1;
    c.DataChanged = 1;
    fake->fileAnswers = {dir.path() + "missing/c.Z8TT"};
    EXPECT_FALSE(c.commands.Save());
    EXPECT_EQ(fake->LastMessage().prompt, "データ保存に失敗しました．");
    EXPECT_EQ(fake->LastMessage().style, static_cast<int>(vbCritical));
    EXPECT_EQ(c.DataChanged, 1);
    EXPECT_EQ(c.caption, "");
    EXPECT_EQ(c.DataFolder, dir.path() + "missing/");
  }
  {  // an input holding no number: said by the window; nothing committed,
     // no dialog, nothing written
    Calculator c;
    c.value = 1;
    c.DataChanged = 1;
    c.inputsTaken = false;
    fake->messages.clear();
    fake->fileDialogs.clear();
    fake->fileAnswers = {dir.path() + "d.Z8TT"};
    EXPECT_FALSE(c.commands.Save());
    EXPECT_TRUE(c.log.empty());
    EXPECT_TRUE(fake->fileDialogs.empty());
    EXPECT_TRUE(fake->messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "d.Z8TT"));
    EXPECT_EQ(c.DataChanged, 1);
    fake->fileAnswers.clear();
  }
  {  // a name in a system folder: refused before anything is written or
     // remembered, and the dialog comes back; the data stay unsaved
    Calculator c;
    c.value = 1;
    c.DataChanged = 1;
    fake->messages.clear();
    fake->fileAnswers = {"/proc/x.Z8TT", std::nullopt};
    EXPECT_FALSE(c.commands.Save());
    EXPECT_EQ(Prompts(), std::vector<std::string>{
                             "/proc/x.Z8TT\r\nはシステムのフォルダ(/proc)の中にあるため使用できません．\r\n別のフォルダを選んで下さい．"});
    EXPECT_EQ(c.log, std::vector<std::string>{"commit"});
    EXPECT_EQ(c.DataFolder, "/start/");
    EXPECT_EQ(c.DataChanged, 1);
  }
}

TEST_F(DocumentCommandsTest, NewAsksBeforeErasing) {
  const NewDataTexts texts{"データ消去", "消してよいですか？", "消すデータがありません。"};
  struct Case {
    double value;
    int answer;
    bool erased;
    const char* said;
  };
  const Case cases[] = {
      {0, vbOK, false, "消すデータがありません。"},
      {5, vbCancel, false, "消してよいですか？"},
      {5, vbOK, true, "消してよいですか？"},
  };
  for (const Case& k : cases) {
    Calculator c(texts);
    c.value = k.value;
    fake->msgAnswers = {k.answer};
    EXPECT_EQ(c.commands.New(), k.erased);
    EXPECT_EQ(fake->LastMessage().prompt, k.said);
    EXPECT_EQ(fake->LastMessage().title, "データ消去");
    EXPECT_EQ(c.value, k.erased ? 0 : k.value);
  }
  // Without a text for empty data the question comes at once.
  Calculator c(NewDataTexts{"データ消去", "消してよいですか？", ""});
  fake->msgAnswers = {vbOK};
  EXPECT_TRUE(c.commands.New());
  EXPECT_EQ(fake->LastMessage().prompt, "消してよいですか？");
}

TEST_F(DocumentCommandsTest, CloseQuestionKeepsTheWindowOnYesAndCancel) {
  struct Case {
    int changed;
    int answer;
    bool keeps;
    size_t saveDialogs;
  };
  const Case cases[] = {
      {0, vbYes, false, 0},  // unchanged: no question
      {1, vbYes, true, 1},   // Yes: the save command, and the window stays
      {1, vbNo, false, 0},
      {1, vbCancel, true, 0},
  };
  for (const Case& k : cases) {
    Calculator c;
    c.value = 1;
    c.DataChanged = k.changed;
    fake->messages.clear();
    fake->fileDialogs.clear();
    fake->msgAnswers = {k.answer};
    EXPECT_EQ(c.commands.CloseQuestion(), k.keeps) << k.answer;
    EXPECT_EQ(fake->fileDialogs.size(), k.saveDialogs);
    if (k.changed == 0) {
      EXPECT_TRUE(fake->messages.empty());
      continue;
    }
    EXPECT_EQ(fake->messages.at(0).prompt, "現データは変更されています。\r\n変更を保存しますか？");
    EXPECT_EQ(fake->messages.at(0).style, vbYesNoCancel + vbExclamation);
    EXPECT_EQ(fake->messages.at(0).title, "終了確認");
    EXPECT_EQ(c.log.at(0), "commit before close");
  }
}

TEST_F(DocumentCommandsTest, EndWritesTheSettingsThenCloses) {
  Calculator c;
  c.commands.End("ZEL8_TEST.MNU");
  EXPECT_EQ(c.log, (std::vector<std::string>{"settings", "close"}));
  EXPECT_TRUE(fake->messages.empty());
}

// Over changed data the close question comes first: キャンセル and はい
// (which saves) keep the window and write no settings file; いいえ writes
// it and closes without asking again.
TEST_F(DocumentCommandsTest, EndAsksFirstOverChangedData) {
  const struct {
    int answer;
    std::vector<std::string> log;
  } cases[] = {
      {vbCancel, {"commit before close"}},
      {vbNo, {"commit before close", "settings", "close"}},
  };
  for (const auto& k : cases) {
    Calculator c;
    c.value = 1;
    c.DataChanged = 1;
    fake->messages.clear();
    fake->msgAnswers = {k.answer};
    c.commands.End("ZEL8_TEST.MNU");
    EXPECT_EQ(c.log, k.log) << k.answer;
    EXPECT_EQ(fake->messages.size(), 1u) << k.answer;
  }
}

TEST_F(DocumentCommandsTest, EndSaysASettingsFileThatCouldNotBeWrittenThenCloses) {
  Calculator c;
  c.settingsWritten = false;
  c.commands.End("ZEL8_TEST.MNU");
  EXPECT_EQ(c.log, (std::vector<std::string>{"settings", "close"}));
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "設定ファイル（ZEL8_TEST.MNU）に書き込めませんでした．");
  EXPECT_EQ(fake->messages[0].title, "終了");
  EXPECT_EQ(fake->messages[0].style, vbExclamation);
}

// The kind's files and the previous version's, as a file manager hands
// them over; no other.
TEST_F(DocumentCommandsTest, CommandLineTakesOnlyFilesOfTheKind) {
  namespace fs = std::filesystem;
  fs::create_directory(dir.path() + "same.Z8TT");
  WriteFile("same.Z8TT/same.Z8TT", "1");
  WriteFile("lower.z8tt", "2");
  WriteFile("with blank.Z8TT", "3");
  WriteFile("old.TT1", "4");
  WriteFile("lower.tt1", "7");
  WriteFile("other.txt", "5");
  WriteFile("foreign.Z8TT", "6", "別の計算");
  WriteFile("damaged.Z8TT", "1,450");
  struct Case {
    std::string argument;
    double value;             // 0: not read
    std::string folder, name;  // after the call
  };
  const std::string d = dir.path();
  // A file not taken leaves the folder the start had.
  const std::string before = "/before/";
  const Case cases[] = {
      {"\"" + d + "with blank.Z8TT\"", 3, d, "with blank.Z8TT"},
      {d + "lower.z8tt", 2, d, "lower.z8tt"},
      // A folder named like the file: the folder is the path less the name.
      {d + "same.Z8TT/same.Z8TT", 1, d + "same.Z8TT/", "same.Z8TT"},
      {d + "old.TT1", 4, d, "old.TT1"},
      {d + "lower.tt1", 7, d, "lower.tt1"},
      {d + "other.txt", 0, before, ""},
      {d + "missing.Z8TT", 0, before, ""},
      {d + "foreign.Z8TT", 0, before, ""},
      // A file of the kind that cannot be read whole: nothing was opened,
      // and the start goes on as without a file.
      {d + "damaged.Z8TT", 0, before, ""},
      {"", 0, before, ""},
  };
  for (const Case& k : cases) {
    Calculator c;
    fake->messages.clear();
    std::string folder = before;
    const auto comment = c.commands.OpenCommandLine(k.argument, folder);
    EXPECT_EQ(comment.has_value(), k.value != 0) << k.argument;
    EXPECT_EQ(c.value, k.value) << k.argument;
    EXPECT_EQ(folder, k.folder) << k.argument;
    EXPECT_EQ(c.OutFileName, k.name) << k.argument;
    if (k.value != 0) {
      EXPECT_EQ(*comment, "メモ");
      EXPECT_EQ(c.caption, "試験計算 - [" + k.name + "]");
      EXPECT_EQ(fake->LastMessage().prompt, k.folder + k.name + "の読込が完了しました．");
      EXPECT_EQ(fake->LastMessage().title, "既存データ読込");
    } else {
      EXPECT_EQ(c.caption, "") << k.argument;
      EXPECT_EQ(fake->LastMessage().prompt.find("の読込が完了しました．"), std::string::npos) << k.argument;
    }
  }
}

}  // namespace
}  // namespace zel
