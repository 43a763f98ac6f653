// What a calculator's CSV and HTML outputs do with a report title CP932
// cannot hold: the CSV file keeps "?" for the characters it has not (the
// JIS characters "〜" "−" … as CP932's own) and names the title with them
// before its completion message; the page keeps every character as a
// character reference and says nothing more than its completion, and its
// picture link reaches the picture whatever the page's name holds. A page
// template saved in UTF-8 gives a UTF-8 page. A page template whose table
// keyword is misspelt refuses the output.
#pragma once

#include <QImage>
#include <QString>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/message_style.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/html_links.h"

namespace zel::testing_window {

// Characters CP932 lacks, and characters it would write as others ("〜" as
// "～", "¥" as a backslash).
inline constexpr const char* kUnheldTitle = "PTFE®製 Ø25 〜−¥‖—¢£¬‾";

// Runs the output `run` (a click on its button) into `path`, the open offer
// answered No.
inline void RunOutputInto(FakePlatform& fake, const std::string& path, const std::function<void()>& run) {
  fake.messages.clear();
  fake.fileAnswers.push_back(path);
  fake.msgAnswers.push_back(vbNo);
  run();
}

// The CSV output of a window whose report title is kUnheldTitle.
inline void CheckCsvNamesTheTitle(FakePlatform& fake, const std::string& path, const std::function<void()>& run) {
  RunOutputInto(fake, path, run);
  QCOMPARE(fake.messages.size(), size_t{2});
  QCOMPARE(fake.messages[0].prompt,
           std::string("次のタイトルには保存できない文字「®」「Ø」「¥」「‾」があり，「?」として保存しました．\r\n") + kUnheldTitle);
  QCOMPARE(fake.messages[0].title, std::string("CSV出力"));
  QCOMPARE(fake.messages[1].prompt, path + " に出力が完了しました．ファイルを開きますか？");
  QVERIFY(ReadCp932Text(path).find("PTFE?製 ?25 ～－?∥―￠￡￢?") != std::string::npos);
}

// The HTML output of such a window.
inline void CheckHtmlKeepsTheTitle(FakePlatform& fake, const std::string& path, const std::function<void()>& run) {
  RunOutputInto(fake, path, run);
  QCOMPARE(fake.messages.size(), size_t{1});
  QCOMPARE(fake.messages[0].prompt, path + " に出力が完了しました．ファイルを開きますか？");
  const std::string bytes = ReadBytes(path);
  QVERIFY(bytes.find("PTFE&#174;" + Utf8ToCp932("製 ") +
                     "&#216;25 &#12316;&#8722;&#165;&#8214;&#8212;&#162;&#163;&#172;&#8254;") != std::string::npos);
  QVERIFY(Cp932ToUtf8(bytes).find("PTFE?") == std::string::npos);
}

// The HTML output of a window with a picture, into a page whose name holds
// such characters and signs of a URL: the link of the page reaches the
// picture written beside it, as a browser follows it.
inline void CheckHtmlLinksItsPicture(FakePlatform& fake, const std::string& folder, const std::function<void()>& run) {
  const std::string page = folder + "軸HTML®〜¥ #1.htm";
  const std::string picture = folder + "軸HTML®〜¥ #1.bmp";
  RunOutputInto(fake, page, run);
  QCOMPARE(fake.LastMessage().prompt, page + " に出力が完了しました．ファイルを開きますか？");
  QVERIFY(!QImage(QString::fromStdString(picture)).isNull());
  const PictureLinks links = PictureLinksOf({page});
  QVERIFY2(links.paths.at(0) == std::vector<std::string>{picture}, links.output.c_str());
}

// The HTML output of a window whose report title is kUnheldTitle, its page
// template `page` in `folder` (a shipped one) saved by a user's editor in
// UTF-8, its charset declared UTF-8, a label and a one-line comment that
// name the title's keyword added above the keyword line: into a page whose
// name holds characters CP932 lacks and signs of a URL, a UTF-8 page that a
// browser reads by its declaration, showing the title as typed (no
// character references) and the label and the comment as written; its link
// reaches the picture when the window has one, and there is no image else.
inline void CheckHtmlFollowsAUtf8Template(FakePlatform& fake, const std::string& folder, const std::string& page,
                                          const std::string& out, bool picture, const std::function<void()>& run) {
  std::string text = ReadCp932Text(folder + page);
  const std::string shiftJis = "charset=Shift_JIS", keyword = "\r\n出力タイトル\r\n";
  QVERIFY(text.find(shiftJis) != std::string::npos && text.find(keyword) != std::string::npos);
  text.replace(text.find(shiftJis), shiftJis.size(), "charset=UTF-8");
  text.replace(text.find(keyword), keyword.size(), "\r\n<h2>出力タイトル</h2>\r\n<!-- 出力タイトル -->" + keyword);
  WriteBytes(folder + page, text);
  const std::string path = out + "軸HTML®〜¥ #1.htm";
  RunOutputInto(fake, path, run);
  QCOMPARE(fake.messages.size(), size_t{1});
  QCOMPARE(fake.messages[0].prompt, path + " に出力が完了しました．ファイルを開きますか？");
  const std::string bytes = ReadBytes(path);
  QVERIFY(bytes.find(std::string("\r\n") + kUnheldTitle + "\r\n") != std::string::npos);
  QVERIFY(bytes.find("&#") == std::string::npos);
  const PictureLinks read = PictureLinksOf({path});
  QCOMPARE(read.charsets.at(0), std::string("utf-8"));
  for (const std::string& shown : {std::string(kUnheldTitle), std::string("<h2>出力タイトル</h2>"),
                                  std::string("<!-- 出力タイトル -->")}) {
    QVERIFY2(read.texts.at(0).find(shown + "\n") != std::string::npos, (shown + "\n" + read.output).c_str());
  }
  const std::vector<std::string> links =
      picture ? std::vector<std::string>{out + "軸HTML®〜¥ #1.bmp"} : std::vector<std::string>{};
  QVERIFY2(read.paths.at(0) == links, read.output.c_str());
  fake.fileAnswers.clear();
  fake.msgAnswers.clear();
}

// The HTML output of a window whose page template `page` in `folder` (a
// shipped one) has its table keyword line `keyword`, line `line`, lost its
// last letter: one message names that line and the table left out, and
// nothing is written, no completion said.
inline void CheckHtmlRefusesAMisspeltTable(FakePlatform& fake, const std::string& folder, const std::string& page,
                                           size_t line, const std::string& keyword, const std::string& path,
                                           const std::function<void()>& run) {
  std::string text = ReadCp932Text(folder + page);
  const std::string misspelt = keyword.substr(0, keyword.size() - 3);
  const size_t at = text.find("\n" + keyword + "\r\n");
  QVERIFY(at != std::string::npos);
  text.replace(at + 1, keyword.size(), misspelt);
  WriteCp932Text(folder + page, text);
  RunOutputInto(fake, path, run);
  QCOMPARE(fake.messages.size(), size_t{1});
  QCOMPARE(fake.messages[0].prompt, "HTML設定ファイル（" + page + "）の" + std::to_string(line) + "行目が読み込めません．「" +
                                        misspelt + "」はこの計算の表のキーワードではありません．\r\n表のキーワード「" +
                                        keyword + "」の行がありません．");
  QCOMPARE(fake.messages[0].title, std::string("HTML出力"));
  QVERIFY(!FileExists(path));
  fake.fileAnswers.clear();
  fake.msgAnswers.clear();
}

}  // namespace zel::testing_window
