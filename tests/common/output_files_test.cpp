#include "common/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/drawfile.h"
#include "common/startup.h"
#include "platform/fake_platform.h"
#include "tests/support/cp932_characters.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

TEST(ChooseOutputFile, TakesTheFolderOfTheChosenPathAndItsName) {
  struct Case {
    std::string chosen, folder, name;
  };
  const Case cases[] = {
      {"/data/out/result.csv", "/data/out/", "result.csv"},
      // The name occurs inside the folder's path: the folder is still the chosen one.
      {"/d/old result.dxf/result.dxf", "/d/old result.dxf/", "result.dxf"},
      {"/d/result/result", "/d/result/", "result"},
  };
  for (const Case& c : cases) {
    ScopedFakePlatform fake;
    fake->fileAnswers.push_back(c.chosen);
    std::string folder = "/start/", name = "before.bmp";
    const auto path = ChooseOutputFile(DxfOutputKind(), folder, name);
    ASSERT_TRUE(path) << c.chosen;
    EXPECT_EQ(*path, c.chosen);
    EXPECT_EQ(folder, c.folder) << c.chosen;
    EXPECT_EQ(name, c.name) << c.chosen;
  }
}

TEST(ChooseOutputFile, OffersTheLastNameWithoutExtensionInTheKindsDialog) {
  ScopedFakePlatform fake;
  fake->fileAnswers.push_back(std::nullopt);
  std::string folder = "/w/Sample/", name = "result.csv";
  EXPECT_FALSE(ChooseOutputFile(BmpOutputKind(), folder, name));
  ASSERT_EQ(fake->fileDialogs.size(), 1u);
  const FileDialogRequest& r = fake->fileDialogs[0];
  EXPECT_EQ(r.fileName, "result");
  EXPECT_EQ(r.initialDir, "/w/Sample/");
  EXPECT_EQ(r.title, "BMP形式で保存");
  EXPECT_EQ(r.filter, "BMPﾌｧｲﾙ(*.bmp)|*.bmp");
  EXPECT_EQ(r.defaultExt, "bmp");
  EXPECT_TRUE(r.overwritePrompt);
  // Cancelled: the stripped name stays, the folder is untouched.
  EXPECT_EQ(name, "result");
  EXPECT_EQ(folder, "/w/Sample/");
  EXPECT_TRUE(fake->messages.empty());
}

TEST(ChooseOutputFile, AnEmptyAnswerEndsLikeACancel) {
  ScopedFakePlatform fake;
  fake->fileAnswers.push_back(std::string());
  std::string folder = "/w/", name = "a.htm";
  EXPECT_FALSE(ChooseOutputFile(HtmlOutputKind(), folder, name));
  EXPECT_EQ(folder, "/w/");
}

TEST(OfferToOpen, OpensOnlyOnYes) {
  for (int answer : {vbYes, vbNo}) {
    ScopedFakePlatform fake;
    fake->msgAnswers.push_back(answer);
    EXPECT_TRUE(OfferToOpen("/w/a.csv", "CSV出力"));
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].prompt, "/w/a.csv に出力が完了しました．ファイルを開きますか？");
    EXPECT_EQ(fake->messages[0].style, vbYesNo + vbInformation);
    EXPECT_EQ(fake->messages[0].title, "CSV出力");
    EXPECT_EQ(fake->opened.size(), answer == vbYes ? 1u : 0u);
  }
}

TEST(OutputFailureText, AddsTheRightsSentenceForTheRestrictedUser) {
  EXPECT_EQ(OutputFailureText("CSV出力に失敗しました．", -1, "他"),
            "CSV出力に失敗しました．出力先フォルダに書き込む権限があるか確認して下さい。");
  EXPECT_EQ(OutputFailureText("CSV出力に失敗しました．", 0, "他"), "CSV出力に失敗しました．他");
  EXPECT_EQ(OutputFailureText("DXFファイルの出力に失敗しました．", 0), "DXFファイルの出力に失敗しました．");
}

TEST(Csv, QuotesTextsDoublingEmbeddedQuotesAndLeavesNumbersBare) {
  EXPECT_EQ(CsvQuote(""), "\"\"");
  EXPECT_EQ(CsvQuote("a\"b\"\""), "\"a\"\"b\"\"\"\"\"");
  EXPECT_EQ(CsvQuote("x,y\r\nz"), "\"x,y\r\nz\"");
  EXPECT_EQ(CsvRecord({"節点No", CsvItem::Number(12.5), CsvItem::Number(-0.25), ""}), "\"節点No\",12.5,-.25,\"\"");
}

// A page says a character CP932 has not by its number, so nothing of it is
// lost; what CP932 holds keeps its CP932 bytes. A character CP932 holds only
// under another name ("〜" as "～") has its number too: where a file form has
// a way to keep a character exactly, it keeps it so.
TEST(Codec, CharacterReferencesForWhatCp932CannotHold) {
  const struct {
    std::string utf8, bytes;
  } cases[] = {
      {"PTFE®製 Ø25", "PTFE&#174;" + Utf8ToCp932("製") + " &#216;25"},
      {"a😀b", "a&#128512;b"},       // four bytes
      {"𠮷", "&#134071;"},            // beyond the basic plane
      {"é①ｱ", "&#233;\x87\x40\xB1"},  // CP932 holds ① and half-width katakana
      {"a\xFF" "b", "a?b"},         // a stray byte is no character
      {"&#174; <b>", "&#174; <b>"},   // markup stays as it stands
      {"", ""},
      // CP932 would write these as the bytes of another character.
      {std::string("ｺﾒﾝﾄ") + kCp932LookAlikeText,
       Utf8ToCp932("ｺﾒﾝﾄ") + "&#12316;&#8722;&#165;&#8214;&#8212;&#162;&#163;&#172;&#8254;"},
      {"～－∥", Utf8ToCp932("～－∥")},  // their look-alikes are CP932's own
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp932WithReferences(c.utf8), c.bytes) << c.utf8;
}

TEST(Csv, ItemsReadBackAsCsvRecordWroteThem) {
  const std::string content = CsvRecord({"a\"b", CsvItem::Number(1.5), "x,y\r\nz"}) + "\r\n" +
                              CsvRecord({"", "末"}) + "\r\n";
  EXPECT_EQ(CsvItems(content), (std::vector<std::string>{"a\"b", "1.5", "x,y\r\nz", "", "末"}));
}

// A text output holds what CP932 cannot: a page is written as composed, in
// its template's encoding (HtmlPageText, which gives a CP932 page character
// references), a CSV file by naming each text (each line of a comment) that
// kept a "?" with the characters it lost, before its completion message.
// The JIS characters a Linux input method types ("〜" for "～") a CSV file
// holds as CP932's bytes of the same characters, without a word.
TEST(OutputText, APageKeepsEveryCharacterAndACsvFileNamesWhatItLost) {
  const std::string csv = CsvRecord({"計算タイトル", "PTFE®製シャフト Ø25"}) + "\r\n" +
                          CsvRecord({"材質", "PTFE® 樹脂 Ø", CsvItem::Number(2.19)}) + "\r\n" +
                          CsvRecord({"出力コメント", "一行目\r\n二行目 ®\r\n①"}) + "\r\n" +
                          CsvRecord({"再掲", "PTFE® 樹脂 Ø"}) + "\r\n";
  const std::string page = "<TITLE>PTFE®製シャフト Ø25</TITLE>\r\n<td>&lt;①&gt;</td>\r\n";
  const struct {
    const OutputFileKind& kind;
    std::string content, bytes;
    std::string named;  // the message before the completion; empty: none
  } cases[] = {
      {CsvOutputKind(), csv, Utf8ToCp932(csv),
       "次のタイトルには保存できない文字「®」「Ø」があり，「?」として保存しました．\r\nPTFE®製シャフト Ø25\r\n\r\n"
       "次の項目には保存できない文字「®」「Ø」があり，「?」として保存しました．\r\nPTFE® 樹脂 Ø\r\n\r\n"
       "次のコメントには保存できない文字「®」があり，「?」として保存しました．\r\n二行目 ®"},
      {CsvOutputKind(), "\"軸 ①\",\"ﾃｽﾄ\"\r\n", Utf8ToCp932("\"軸 ①\",\"ﾃｽﾄ\"\r\n"), {}},
      {CsvOutputKind(), CsvRecord({"出力コメント", "ｺﾒﾝﾄ〜−¥‖—¢\r\n二行目 ～\r\n£¬‾"}) + "\r\n",
       Utf8ToCp932("\"出力コメント\",\"ｺﾒﾝﾄ～－?∥―￠\r\n二行目 ～\r\n￡￢?\"\r\n"),
       "次のコメントには保存できない文字「¥」「‾」があり，「?」として保存しました．\r\nｺﾒﾝﾄ〜−¥‖—¢\r\n£¬‾"},
      {CsvOutputKind(), CsvRecord({"ファイル名，作成日付", "軸®.Z8JK 2026/12/17"}) + "\r\n",
       Utf8ToCp932("\"ファイル名，作成日付\",\"軸?.Z8JK 2026/12/17\"\r\n"),
       "次のパスには保存できない文字「®」があり，「?」として保存しました．\r\n軸®.Z8JK 2026/12/17"},
      {CsvOutputKind(), "\"10〜20\",\"−‖—¢£¬\"\r\n",
       "\"10\x81\x60" "20\",\"\x81\x7C\x81\x61\x81\x5C\x81\x91\x81\x92\x81\xCA\"\r\n", {}},
      {HtmlOutputKind(), Utf8ToCp932WithReferences(page),
       Utf8ToCp932("<TITLE>PTFE") + "&#174;" + Utf8ToCp932("製シャフト ") + "&#216;" +
           Utf8ToCp932("25</TITLE>\r\n<td>&lt;①&gt;</td>\r\n"),
       {}},
      {HtmlOutputKind(), page, page, {}},  // a UTF-8 page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    TempFolder dir;
    ScopedFakePlatform fake;
    fake->msgAnswers.push_back(vbNo);
    const std::string path = dir.path() + "out." + c.kind.DefaultExt;
    std::vector<KeptText> unheld;
    ASSERT_TRUE(WriteOutputText(c.kind, path, c.content, unheld));
    EXPECT_EQ(ReadFileBytes(path).value_or("<missing>"), c.bytes);
    EXPECT_TRUE(FinishFileOutput(c.kind, path, true, 0, unheld));
    const std::string done = path + " に出力が完了しました．ファイルを開きますか？";
    if (c.named.empty()) {
      ASSERT_EQ(fake->messages.size(), 1u);
    } else {
      ASSERT_EQ(fake->messages.size(), 2u);
      EXPECT_EQ(fake->messages[0].prompt, c.named);
      EXPECT_EQ(fake->messages[0].title, c.kind.DoneTitle);
      EXPECT_EQ(fake->messages[0].style, vbExclamation);
    }
    EXPECT_EQ(fake->messages.back().prompt, done);
  }
}

class CadOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    st.WorkPath = folder.path();
    st.CadName = "qyDraw";
    st.CadProgram = "qyDRAW.EXE";
  }
  void MakeAdapter() {
    std::ofstream(folder.path() + "qyDraw") << "#!/bin/sh\n";
    std::filesystem::permissions(folder.path() + "qyDraw", std::filesystem::perms::owner_all);
  }
  std::function<void(TextWriter&)> draw = [](TextWriter& out) { out.Line("LAYER").Line("").Line(""); };
  TempFolder folder;
  StartUpState st;
  ScopedFakePlatform fake;
};

TEST_F(CadOutput, CancelWritesNothingAndStartsNothing) {
  MakeAdapter();
  fake->msgAnswers.push_back(vbCancel);
  EXPECT_FALSE(CadDrawOutput(st, draw));
  EXPECT_EQ(fake->messages[0].prompt, "qyDrawに作図します．");
  EXPECT_EQ(fake->messages[0].title, "ＣＡＤ作図");
  EXPECT_EQ(fake->messages[0].style, vbOKCancel + vbInformation);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "CADDRAW.DAT"));
  EXPECT_TRUE(fake->started.empty());
}

TEST_F(CadOutput, WritesTheDrawingFileAndStartsTheAdapterFromTheWorkFolder) {
  MakeAdapter();
  EXPECT_TRUE(CadDrawOutput(st, draw));
  std::ifstream in(folder.path() + "CADDRAW.DAT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "LAYER\r\n\r\n\r\n");
  ASSERT_EQ(fake->started.size(), 1u);
  EXPECT_EQ(fake->started[0].program, folder.path() + "qyDraw");
  EXPECT_TRUE(fake->started[0].args.empty());
  EXPECT_EQ(fake->started[0].workingDir, folder.path());
  EXPECT_EQ(fake->messages.size(), 1u);  // no completion message
}

// The adapters read the drawing file in CP932: a layer or text that lost a
// character there is named before the drawing is made, a layer as a name.
TEST_F(CadOutput, NamesTheTextsTheDrawingFileCannotHold) {
  MakeAdapter();
  fake->msgAnswers = {vbOK, vbOK};
  EXPECT_TRUE(CadDrawOutput(st, [](TextWriter& out) {
    out.Line("LAYER").Line("部品®").Line("7");
    WriteDrawText(out, 0, 0, 2.5, "Ø25");
    WriteDrawText(out, 0, 0, 2.5, "φ25");
    out.Line("LAYER").Line("R¥").Line("1");
    WriteDrawText(out, 0, 0, 2.5, "10〜20");
  }));
  ASSERT_EQ(fake->messages.size(), 2u);
  EXPECT_EQ(fake->messages[1].prompt,
            "次の名称には保存できない文字「®」「¥」があり，「?」として保存しました．\r\n部品®\r\nR¥\r\n\r\n"
            "次の作図データには保存できない文字「Ø」があり，「?」として保存しました．\r\nØ25");
  EXPECT_EQ(fake->messages[1].title, "qyDraw作図");
  EXPECT_EQ(fake->messages[1].style, vbExclamation);
  EXPECT_EQ(fake->started.size(), 1u);
  const std::string bytes = ReadFileBytes(folder.path() + "CADDRAW.DAT").value_or("");
  EXPECT_NE(bytes.find(Utf8ToCp932("部品?")), std::string::npos);
  // Not "R\", which no CAD takes for a layer name.
  EXPECT_NE(bytes.find("\r\nR?\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n10\x81\x60" "20\r\n"), std::string::npos);
}

// The failure names the adapter's file as it was looked for in the work
// folder, so that the user can put it there or see why it did not run.
TEST_F(CadOutput, AnAdapterThatCannotBeStartedGetsTheFailureMessage) {
  struct Case {
    bool present;
    bool starts;
    const char* why;
  };
  for (const Case c : {Case{false, true, "が見つかりません．"}, Case{true, false, "を起動できませんでした．"}}) {
    if (c.present) MakeAdapter();
    fake->startSucceeds = c.starts;
    fake->messages.clear();
    EXPECT_FALSE(CadDrawOutput(st, draw));
    ASSERT_EQ(fake->messages.size(), 2u);
    EXPECT_EQ(fake->messages[1].prompt,
              "qyDraw作図に失敗しました．\r\n作図プログラム（" + folder.path() + "qyDRAW）" + c.why);
    EXPECT_EQ(fake->messages[1].title, "qyDraw作図");
    EXPECT_EQ(fake->messages[1].style, vbCritical);
    // The drawing file already written stays.
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "CADDRAW.DAT"));
  }
}

TEST_F(CadOutput, AnAdapterNameWithAFolderIsRefused) {
  st.CadProgram = "../qyDraw";
  EXPECT_FALSE(CadDrawOutput(st, draw));
  EXPECT_TRUE(fake->started.empty());
  EXPECT_EQ(fake->LastMessage().prompt,
            "qyDraw作図に失敗しました．\r\n作図プログラム（" + folder.path() + "../qyDraw）が見つかりません．");
}

TEST_F(CadOutput, ACalculatorMayTitleTheFailureItself) {
  fake->startSucceeds = false;
  MakeAdapter();
  EXPECT_FALSE(CadDrawOutput(st, draw, "ＣＡＤ作図"));
  EXPECT_EQ(fake->LastMessage().prompt.rfind("qyDraw作図に失敗しました．\r\n", 0), 0u);
  EXPECT_EQ(fake->LastMessage().title, "ＣＡＤ作図");
  st.WorkPath = folder.path() + "missing/";
  EXPECT_FALSE(CadDrawOutput(st, draw, "ＣＡＤ作図"));
  EXPECT_EQ(fake->LastMessage().title, "ＣＡＤ作図");
}

TEST_F(CadOutput, AWorkFolderThatCannotBeWrittenGetsTheFailureMessage) {
  st.WorkPath = folder.path() + "missing/";
  EXPECT_FALSE(CadDrawOutput(st, draw));
  EXPECT_EQ(fake->LastMessage().title, "qyDraw作図");
  EXPECT_TRUE(fake->started.empty());
}

}  // namespace
}  // namespace zel
