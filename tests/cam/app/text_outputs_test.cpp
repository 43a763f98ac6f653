// The cam window's text outputs: the clipboard, the spreadsheet workbook (as
// an outside reader takes it), the CSV file and the HTML page with the shown
// picture, the warning when no data section is chosen, and the heading that
// each output rebuilds.
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "cam/text_outputs/cam_text_outputs.h"
#include "common/textio.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "report/handoff_data.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/test_paths.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/xlsx_reading.h"

using namespace zel;
using namespace zel::testing_cam;

namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives an empty string, so a missing output shows up as a failed
// comparison or search in the slot, not as an exception here.
std::string Bytes(const std::string& path) { return ReadFileBytes(path).value_or(std::string()); }

// Counts line ends, not lines: text after the last CRLF adds nothing, so "a\r\nb" gives 1. The
// exact row totals below therefore also require the last row to be terminated.
size_t RowCount(const std::string& text) {
  size_t n = 0;
  for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++n;
  return n;
}

}  // namespace

// Each slot builds its own Rig, so settings, queued answers and files do not pass from one slot to
// the next. The static helpers bring the window to a calculated state and prepare folders. Answers
// for dialogs are queued before the click that asks for them.
class CamTextOutputsTest : public QObject {
  Q_OBJECT

  static void Calculated(Rig& rig, CamProgram program = CamProgram::Cam06) {
    // By default a failed check in this helper returns from the helper only; the slot that called
    // it goes on with the failure recorded.
    QVERIFY(rig.Start(program));
    rig.w->show();
    if (program == CamProgram::Cam01) {
      rig.EnterTranslatingExample();
    } else {
      rig.EnterExampleA();
    }
    rig.w->BtnClc_Click();
    QCOMPARE(rig.w->ResultValid, 1);
    // A 10° step gives 360 / 10 + 1 = 37 coordinate rows, the number that the row count and the
    // cell addresses below rely on.
    rig.w->ComboStep->setCurrentIndex(6);  // " 10 "
    // Drops what entering and calculating may have reported, so that a slot can require an empty
    // message list or an exact count.
    rig.fake->messages.clear();
  }

  // The returned path ends in a slash, so file names are appended directly.
  static std::string OutFolder(Rig& rig) {
    const std::string out = rig.app + "out/";
    fs::create_directories(out);
    return out;
  }

  // Needs a started window, because the work folder is read from its state. Call it once per rig:
  // copy_file without options throws when the target already exists.
  static void ShipPagePair(Rig& rig) {
    for (const char* f : {cam::kCamHtmlPage, cam::kCamHtmlTable}) {
      fs::copy_file(testing_paths::ShippedData(f), rig.w->St().StartUp.WorkPath + f);
    }
  }

 private slots:
  // Only "コメント" chosen: every text output warns and leaves the clipboard,
  // the work folder and the dialogs alone.
  void onlyTheCommentIsNoOutput() {
    Rig rig;
    Calculated(rig);
    // Boxes 0 to 3 are the data sections; box 4, the comment, stays as it was.
    for (size_t k = 0; k < 4; ++k) rig.w->ChkTxtOut[k]->setChecked(false);
    rig.fake->clipboard = "前の内容";
    // 7 is a marker: the refused copy must leave it alone, while the refused workbook output below
    // replaces it with -1.
    rig.w->OutputStatus = 7;
    rig.w->BtnClipCopy->click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("出力項目を選択してください．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("テキスト出力条件"));
    QCOMPARE(rig.fake->LastMessage().style, int(vbExclamation));
    QCOMPARE(rig.w->OutputStatus, 7);
    rig.w->BtnExcelOut->click();
    QCOMPARE(rig.w->OutputStatus, -1);
    rig.w->BtnCsvOut->click();
    // One warning for each of the three clicks, so none of them stays silent and none asks twice.
    QCOMPARE(rig.fake->messages.size(), size_t(3));
    for (const auto& m : rig.fake->messages) QCOMPARE(m.title, std::string("テキスト出力条件"));
    QCOMPARE(rig.fake->clipboard, std::string("前の内容"));
    QVERIFY(rig.fake->fileDialogs.empty());
    QVERIFY(rig.fake->opened.empty());
    QVERIFY(!fs::exists(rig.w->St().StartUp.WorkPath + kWorkbookFileName));
  }

  void clipboardOfExampleA() {
    Rig rig;
    Calculated(rig);
    // A reference to the live record, so FileDateText read after the click is the text which the
    // output has just rebuilt.
    ReportSettingsRecord& rs = rig.w->St().Report.ReportSettings;
    rs.DateFlag = 1;
    rs.FileDateText = "古い見出し";
    rs.Title = "例A";
    // Set to a value other than the expected 0, so the check below proves that the click wrote it.
    rig.w->OutputStatus = -1;
    rig.w->BtnClipCopy->click();
    QCOMPARE(rig.w->OutputStatus, 0);
    QCOMPARE(rig.w->OutputStep, 100);
    QVERIFY(rig.fake->messages.empty());
    const std::string& text = rig.fake->clipboard;
    QVERIFY(rs.FileDateText != "古い見出し");  // rebuilt for this output
    // The nested searches find the third CRLF, so the comparison covers exactly the first three
    // rows. The expected date comes from the record, which keeps the test independent of the day
    // it runs.
    QCOMPARE(text.substr(0, text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2) + 2),
             "カムの種類\tリンク形揺動従節板カム\r\n出力タイトル\t例A\r\nファイル名，作成日付\t" + rs.FileDateText + "\r\n");
    // Heading 3, cam data 11, segments 6, evaluation 8, coordinates 2 + 37, comment 1.
    QCOMPARE(RowCount(text), size_t(3 + 11 + 6 + 8 + 39 + 1));
    QVERIFY(text.find("\r\nカム回転方向\t反時計まわり\r\n") != std::string::npos);
    // The CRLF on both sides makes this match a whole row: segment 2, a dwell from 90° to 180°.
    QVERIFY(text.find("\r\n2\t90\t180\t0\t等速度\r\n") != std::string::npos);
    QVERIFY(text.find("\r\n360\t") != std::string::npos);
  }

  void translatingProgramsCamDataAndHeading() {
    Rig rig;
    Calculated(rig, CamProgram::Cam01);
    // Only box 0, the cam data, stays chosen, so the row count covers the heading and that section
    // alone.
    for (size_t k = 1; k < 5; ++k) rig.w->ChkTxtOut[k]->setChecked(false);
    rig.w->BuildClipboardText();
    QCOMPARE(RowCount(rig.fake->clipboard), size_t(9));
    QVERIFY(rig.fake->clipboard.find("\r\nオフセット(mm)\t5\r\n") != std::string::npos);
    QCOMPARE(rig.w->TextModel().DispHeading, std::string("変位(mm)"));
  }

  // The workbook holds the rows, numbers as numbers, and is opened.
  void spreadsheetWorkbook() {
    Rig rig;
    Calculated(rig);
    rig.w->MnuExcelOut->trigger();
    const std::string book = rig.w->St().StartUp.WorkPath + kWorkbookFileName;
    // Comparing the whole list proves that the workbook was opened once and that nothing else was.
    QCOMPARE(rig.fake->opened, std::vector<std::string>{book});
    QVERIFY(rig.fake->messages.empty());
    const SheetReading sheet = ReadSheetCells(book);
    QVERIFY2(sheet.read, ("The outside reader did not read the workbook:\n" + sheet.output).c_str());
    // The addresses follow from the section lengths: heading in rows 1 to 3, cam data 4 to 14,
    // segments 15 to 20, evaluation 21 to 28, two coordinate heading rows 29 and 30, then the
    // coordinates from row 31. A row added to a section moves every address after it.
    QVERIFY(sheet.Has("A1\tstr\tカムの種類"));
    QVERIFY(sheet.Has("B1\tstr\tリンク形揺動従節板カム"));
    QVERIFY(sheet.Has("A5\tstr\tカム基円半径(mm)"));
    QVERIFY(sheet.Has("B5\tnum\t50"));
    QVERIFY(sheet.Has("B14\tstr\t反時計まわり"));
    QVERIFY(sheet.Has("B22\tnum\t21.203"));
    // This evaluation cell is text because the example has no concave part; the two trailing
    // blanks belong to the value.
    QVERIFY(sheet.Has("B28\tstr\t凹部なし  "));
    // The coordinate cells too: row 31 is 0°, its contour radius R − Rr.
    QVERIFY(sheet.Has("A31\tnum\t0"));
    QVERIFY(sheet.Has("C31\tnum\t40"));
    // The last of the 37 coordinate rows: 31 + 36 = 67.
    QVERIFY(sheet.Has("A67\tnum\t360"));
  }

  void spreadsheetThatCannotBeWritten() {
    Rig rig;
    Calculated(rig);
    // A folder that is not empty now stands at the workbook's path, so a file can neither be
    // created there nor replace it by a plain delete.
    fs::create_directories(rig.w->St().StartUp.WorkPath + kWorkbookFileName + "/in_the_way");
    rig.w->BtnExcelOut_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("エクセルへの貼り付けに失敗しました."));
    QCOMPARE(rig.fake->LastMessage().title, std::string("エクセルへ貼り付け"));
    QVERIFY(rig.fake->opened.empty());
    QVERIFY(rig.fake->clipboard.rfind("カムの種類\t", 0) == 0);  // the clipboard keeps the text
  }

  void csvFile() {
    Rig rig;
    Calculated(rig);
    const std::string out = OutFolder(rig);
    // The name carries a cam data extension; the save dialog must offer only "例A", without it.
    rig.w->St().Report.ReportSettings.OutFileName = "例A.Z8C6";
    rig.fake->fileAnswers.push_back(out + "例A.csv");
    // Answers the closing question whether to open the file.
    rig.fake->msgAnswers.push_back(vbNo);
    rig.w->MnuCsvOut->trigger();
    QCOMPARE(rig.fake->fileDialogs.back().fileName, std::string("例A"));
    QCOMPARE(rig.fake->fileDialogs.back().title, std::string("CSV形式で保存"));
    QCOMPARE(rig.fake->LastMessage().prompt, out + "例A.csv に出力が完了しました．ファイルを開きますか？");
    QCOMPARE(rig.fake->LastMessage().title, std::string("CSV出力"));
    QCOMPARE(rig.w->Settings.CsvFolder, out);
    // The saved CSV's name, without its folder, replaces the data file's name in the report
    // settings.
    QCOMPARE(rig.w->St().Report.ReportSettings.OutFileName, std::string("例A.csv"));
    const auto lines = ReadTextLines(out + "例A.csv");
    QVERIFY(lines);
    QCOMPARE(lines->front(), std::string("\"カムの種類\",\"リンク形揺動従節板カム\""));
    // An empty comment still gets its row, with a quoted empty second cell.
    QCOMPARE(lines->back(), std::string("\"出力コメント\",\"\""));
    QVERIFY(std::find(lines->begin(), lines->end(), "\"凹側最小曲率半径(mm)\",\"凹部なし  \"") != lines->end());
    // The lines above come without their ends, so CRLF has to be looked for in the raw bytes.
    QVERIFY(Bytes(out + "例A.csv").find("\r\n") != std::string::npos);
  }

  void aTitleCp932CannotHoldIsNamedInTheCsvAndKeptInThePage() {
    Rig rig;
    Calculated(rig);
    // Without the templates the HTML click would end in a message and write no page.
    ShipPagePair(rig);
    const std::string out = OutFolder(rig);
    rig.w->St().Report.ReportSettings.Title = testing_window::kUnheldTitle;
    testing_window::CheckCsvNamesTheTitle(*rig.fake, out + "t.csv", [&] { rig.w->BtnCsvOut->click(); });
    testing_window::CheckHtmlKeepsTheTitle(*rig.fake, out + "t.html", [&] { rig.w->BtnHtmlOut->click(); });
  }

  // The page of example A beside its bitmap of the cam: "x.html" gets
  // "x.bmp"; the heading is rebuilt for the page.
  void htmlPageWithTheCam() {
    Rig rig;
    Calculated(rig);
    const std::string out = OutFolder(rig);
    // Without the templates: the message, no dialog.
    rig.w->BtnHtmlOut->click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("HTML設定ファイルが見つかりません．"));
    QVERIFY(rig.fake->fileDialogs.empty());
    ShipPagePair(rig);
    ReportSettingsRecord& rs = rig.w->St().Report.ReportSettings;
    rs.DateFlag = 1;
    rs.FileDateText = "古い見出し";
    // Holds characters that mean something in HTML; the page must show them escaped.
    rs.Title = "<b>&";
    rig.fake->fileAnswers.push_back(out + "exampleA.html");
    rig.fake->msgAnswers.push_back(vbNo);
    rig.w->MnuHtmlOut->trigger();
    QCOMPARE(rig.fake->fileDialogs.back().title, std::string("HTML形式で保存"));
    QCOMPARE(rig.fake->LastMessage().prompt, out + "exampleA.html に出力が完了しました．ファイルを開きますか？");
    QCOMPARE(rig.fake->LastMessage().title, std::string("HTML出力"));
    QCOMPARE(rig.w->Settings.HtmlFolder, out);
    // The page is stored in CP932, while the literals here are UTF-8, so it is converted before
    // searching.
    const std::string page = Cp932ToUtf8(Bytes(out + "exampleA.html"));
    // The link is the bare file name, without the folder, so the page finds the bitmap beside it
    // wherever the two are moved.
    QVERIFY(page.find("<IMG SRC=\"exampleA.bmp\">") != std::string::npos);
    QVERIFY(page.find("&lt;b&gt;&amp;") != std::string::npos);
    QVERIFY(page.find("古い見出し") == std::string::npos);
    QVERIFY(page.find(rs.FileDateText) != std::string::npos);
    QVERIFY(page.find("<td>ｶﾑ･ｱｰﾑ中心間距離(mm)</td>") != std::string::npos);
    QVERIFY(page.find("\r\n無し\r\n") != std::string::npos);
    QVERIFY(page.find("TABLE_") == std::string::npos);
    const QImage picture(QString::fromStdString(out + "exampleA.bmp"));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), rig.w->PicCam->size());
    // Joining the stem, a dot and ".bmp" would give this name with two dots.
    QVERIFY(!fs::exists(out + "exampleA..bmp"));
    testing_window::CheckHtmlLinksItsPicture(*rig.fake, out, [&] { rig.w->MnuHtmlOut->trigger(); });
  }

  // The timing chart's tab: the question first; Cancel ends the output, OK
  // saves the chart beside the page.
  void htmlPageWithTheTimingChart() {
    Rig rig;
    Calculated(rig);
    const std::string out = OutFolder(rig);
    ShipPagePair(rig);
    rig.w->Tab1->setCurrentIndex(1);
    rig.fake->messages.clear();
    // One answer is enough for this run: Cancel must end it before a file dialog or another
    // question.
    rig.fake->msgAnswers.push_back(vbCancel);
    rig.w->BtnHtmlOut_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("タイミングチャートの画像を出力します．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("ＨＴＭＬ出力"));
    QVERIFY(rig.fake->fileDialogs.empty());
    // Message answers are used in order: OK goes to the picture question, and the No queued below
    // to the question about opening the page.
    rig.fake->msgAnswers.push_back(vbOK);
    // With the shorter extension, "chart.htm" must still give "chart.bmp".
    rig.fake->fileAnswers.push_back(out + "chart.htm");
    rig.fake->msgAnswers.push_back(vbNo);
    rig.w->BtnHtmlOut_Click();
    const QImage picture(QString::fromStdString(out + "chart.bmp"));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), rig.w->PicKoutei->size());
    // The chart as the window shows it, not a blank box.
    int drawn = 0;
    // Looks at every second pixel in both directions, about a quarter of the picture; a plain
    // white box would count 0.
    for (int y = 0; y < picture.height(); y += 2) {
      for (int x = 0; x < picture.width(); x += 2) drawn += picture.pixelColor(x, y) != Qt::white ? 1 : 0;
    }
    QVERIFY(drawn > 100);
  }

  void htmlIntoAFolderThatCannotBeWritten() {
    Rig rig;
    Calculated(rig);
    ShipPagePair(rig);
    // The folder "missing" is never created, so the write fails after the dialog has been
    // answered.
    rig.fake->fileAnswers.push_back(rig.app + "missing/page.htm");
    rig.w->BtnHtmlOut_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("HTML出力に失敗しました．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("HTML出力"));
    QCOMPARE(rig.fake->LastMessage().style, int(vbCritical));
  }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(CamTextOutputsTest)
#include "text_outputs_test.moc"
