// The fit window driven through its handlers: the first start with the
// shipped tables, a missing table, the settings written by End and not by
// the close box, the size box's keys, the output enabling (the emptied size
// box included), the panel, the assistant, the outputs, and the report
// window's three width boxes.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "common/ui/input_assist.h"
#include "common/workbook.h"
#include "tests/support/test_paths.h"
#include "fits/app/hameai.h"
#include "fits/files/fit_settings.h"
#include "platform/qt_text.h"
#include "report/preview.h"
#include "report/printer.h"
#include "report/viewer.h"
#include "tests/support/assistant_answer.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/window_rig.h"
#include "tests/support/xlsx_reading.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

namespace fs = std::filesystem;

class Rig : public WindowRig {
 public:
  explicit Rig(bool withTables = true)
      : WindowRig(withTables ? std::vector<ShippedFile>{{"Default/KOUSA_J.CSV", "KOUSA_J.CSV"},
                                                        {"Default/KOUSA_A.csv", "KOUSA_A.csv"},
                                                        {"Hameai_HTML_SET.TXT", "Hameai_HTML_SET.TXT"},
                                                        {"Hameai_HTML_TABLE.TXT", "Hameai_HTML_TABLE.TXT"}}
                             : std::vector<ShippedFile>{}) {}

  bool Start() {
    w = std::make_unique<Hameai>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load();
  }

  // The report prints into out/printer.pdf; the saved printer values are
  // the PDF printer's.
  void UsePdfPrinter() {
    out = app + "out/";
    fs::create_directories(out);
    w->ReportPath.NewPrinter = [this] { return report::QtPrinterObject::ForPdf(out + "printer.pdf"); };
    ReportSettingsRecord& rs = st.Report.ReportSettings;
    const auto probe = report::QtPrinterObject::ForPdf(out + "probe.pdf");
    rs.PrinterName = probe->DeviceName();
    rs.PaperBin = probe->PaperBins().front().code;
  }

  std::unique_ptr<Hameai> w;
  std::string out;
};

std::string T(const QLabel* l) { return S(l->text()); }

}  // namespace

class HameaiTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStartShowsF6H7At30() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    QCOMPARE(w.TxtKei->text(), Q("30"));
    QCOMPARE(w.ComboJiku->currentText(), Q(" f6"));
    QCOMPARE(w.ComboAna->currentText(), Q(" H7"));
    QCOMPARE(w.ShaftClassNo, w.ComboJiku->currentIndex() + 1);
    QCOMPARE(T(w.LblUp[0]) + " " + T(w.LblLo[0]) + " " + T(w.LblUp[1]) + " " + T(w.LblLo[1]),
             std::string("-0.020 -0.033 0.021 0.000"));
    QCOMPARE(T(w.LblUp[2]) + " " + T(w.LblLo[2]) + " " + T(w.LblUp[3]) + " " + T(w.LblLo[3]),
             std::string("29.980 29.967 30.021 30.000"));
    QCOMPARE(T(w.LblKubun), std::string("24をこえ30以下"));
    QCOMPARE(T(w.LblHame[2]), std::string("すきまばめ"));
    QCOMPARE(T(w.LblMax) + "/" + T(w.LblMin), std::string("54/20"));
    QCOMPARE(w.ResultValid, 1);
    QVERIFY(w.BtnPdfOut->isEnabled());
    QVERIFY(w.MnuFileOut->isEnabled());
    QCOMPARE(static_cast<int>(std::lround(PixelsToTwips(w.width()))), 9000);
    QCOMPARE(w.LblMax->palette().color(QPalette::Window), QColor(200, 200, 255));
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[1][3], 30);
    QCOMPARE(rig.st.Report.ReportSections.ColCount[2], 0);
    QVERIFY(rig.fake->messages.empty());
  }

  void missingTableNamesItsFileAndEnds() {
    Rig rig(false);
    rig.Ship({"Default/KOUSA_J.CSV", "KOUSA_J.CSV"});
    QVERIFY(!rig.Start());
    QVERIFY(rig.w->Ended);
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("公差データファイル（KOUSA_A.csv）が見つかりません．"));
  }

  void aTableOfAnotherLayoutIsRefusedAndEnds() {
    Rig rig(false);
    fs::copy_file(testing_paths::ShippedData("Default/CHAIN.CSV"), rig.app + "KOUSA_J.CSV");
    rig.Ship({"Default/KOUSA_A.csv", "KOUSA_A.csv"});
    QVERIFY(!rig.Start());
    QVERIFY(rig.w->Ended);
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("公差データファイル（KOUSA_J.CSV）に公差域クラスがありません．"));
  }

  // The size box has the paste rule of every number box, whichever way the
  // paste comes: a size goes in whole and is calculated, "1,5" or "1e308"
  // leave the box and the size range as they were.
  void aPasteIsTakenWholeOrNotAtAll() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    const std::string failed = CheckPasteRule(w.TxtKei, Q("30"), {"1,5", "1e308", "-30"}, "12.5", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(T(w.LblKubun), std::string("10をこえ14以下"));
    w.TxtKei->setText("30");
    QVERIFY(PasteBy(PasteWay::CtrlV, w.TxtKei, "1,5", *rig.fake));
    QCOMPARE(T(w.LblKubun), std::string("24をこえ30以下"));
  }

  void endWritesTheSettingsAndTheCloseBoxDoesNot() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.w->TxtKei->setText("12.5");
    rig.w->ComboJiku->setCurrentIndex(rig.w->ComboJiku->findText(Q(" k6")));
    rig.w->close();
    QVERIFY(!fs::exists(rig.app + fits::kSettingsFile));
    rig.w->MnuEnd_Click();
    QVERIFY(fs::exists(rig.app + fits::kSettingsFile));

    Rig next;
    fs::copy_file(rig.app + fits::kSettingsFile, next.app + fits::kSettingsFile);
    QVERIFY(next.Start());
    QCOMPARE(next.w->TxtKei->text(), Q("12.5"));
    QCOMPARE(next.w->ComboJiku->currentText(), Q(" k6"));
    QCOMPARE(T(next.w->LblKubun), std::string("10をこえ14以下"));
    // A remembered class the table does not hold is named with its line,
    // and the start shows a first start's classes.
    Rig gone;
    gone.WriteText(gone.app + fits::kSettingsFile, "0\n0\n0\n0\n0\n0\n0\n0\n\n\n\n\n30\n zz9\n H7\n");
    QVERIFY(gone.Start());
    QCOMPARE(gone.fake->LastMessage().title, std::string(kSettingsCheckTitle));
    QVERIFY(gone.fake->LastMessage().prompt.rfind("設定ファイル（ZEL8_HAMEAI.MNU）の14行目が読み込めません．", 0) == 0);
    QCOMPARE(gone.w->ComboJiku->currentText(), Q(" f6"));
  }

  // The size box left blank or holding a point alone, the classes chosen,
  // 終了: the next start says nothing of the settings file and shows the
  // box as it was left beside the classes chosen.
  void endKeepsTheSizeBoxAsLeft() {
    for (const QString& left : {QString(), Q(".")}) {
      Rig rig;
      QVERIFY(rig.Start());
      Hameai& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.TxtKei));
      QVERIFY(ChooseEntry(w.ComboJiku, Q(" f8")));
      QVERIFY(ChooseEntry(w.ComboAna, Q(" H9")));
      ClickAndRetype(w.TxtKei, left);
      QCOMPARE(w.TxtKei->text(), left);
      w.MnuEnd_Click();

      Rig next;
      fs::copy_file(rig.app + fits::kSettingsFile, next.app + fits::kSettingsFile);
      QVERIFY(next.Start());
      QVERIFY(next.fake->messages.empty());
      QCOMPARE(next.w->TxtKei->text(), left);
      QCOMPARE(next.w->ComboJiku->currentText(), Q(" f8"));
      QCOMPARE(next.w->ComboAna->currentText(), Q(" H9"));
      QCOMPARE(T(next.w->LblKubun), std::string());
    }
  }

  // A window kept against the screen's right or bottom edge at its own
  // size, narrower and lower than its design, comes back there, its frame
  // whole on the screen (a 1920 by 1080 screen; 600 px is its least width).
  void aWindowKeptAtTheEdgeComesBackThere() {
    const struct {
      int left, top;  // pixels, as kept
      bool right, bottom;
    } cases[] = {{1320, 100, true, false}, {100, 700, false, true}, {300, 100, false, false}};
    for (const auto& c : cases) {
      Rig rig;
      rig.WriteText(rig.app + fits::kSettingsFile, std::to_string(c.left * 15) + "\n" + std::to_string(c.top * 15) +
                                                       "\n9000\n0\n0\n0\n0\n0\n\n\n\n\n30\n f6\n H7\n");
      QVERIFY(rig.Start());
      Hameai& w = *rig.w;
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      QCOMPARE(w.width(), 600);
      const QRect screen(0, 0, 1920, 1080);
      const QRect frame = w.frameGeometry();
      QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(c.right ? 1920 - frame.width() : c.left,
                                                       c.bottom ? 1080 - frame.height() : c.top));
      QVERIFY(screen.contains(w.frameGeometry()));
    }
  }

  // Alt+F opens the ファイル menu, as in every calculator, whatever the
  // toolbar's buttons are.
  void altFOpensTheFileMenu() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.TxtKei->setFocus();
    QVERIFY(w.BtnPdfOut->isEnabled());
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(w.MnuFile->isVisible());
    QVERIFY(!w.BtnPdfOut->hasFocus());
    w.MnuFile->close();
  }

  void sizeBoxKeysAndTheEnabling() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    w.TxtKei->clear();
    // Emptying the box leaves no result, so nothing may be written as one.
    QCOMPARE(w.ResultValid, 0);
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(w.BtnPrintConfig->isEnabled());
    QCOMPARE(T(w.LblUp[0]), std::string());
    w.TxtKei->setFocus();
    QTest::keyClicks(w.TxtKei, "1.2.3-");
    QCOMPARE(w.TxtKei->text(), Q("1.23"));
    QCOMPARE(rig.fake->beeps, 2);
    QCOMPARE(w.ResultValid, 1);
    w.TxtKei->setText("500.1");
    QCOMPARE(T(w.LblKubun), std::string("範囲を越えています"));
    QVERIFY(!w.BtnPreView->isEnabled());
    QVERIFY(!w.MnuPrintOut->isEnabled());
    QCOMPARE(w.LblMin->palette().color(QPalette::Window), QColor(200, 200, 200));
    // A class without values at the range: its deviations and limit sizes
    // show nothing beside the refusal, the range and the hole's stand.
    w.TxtKei->setText("20");
    w.ComboJiku->setCurrentIndex(w.ComboJiku->findText(Q(" t6")));
    QCOMPARE(T(w.LblHame[2]), std::string("公差データがありません"));
    QCOMPARE(w.ResultValid, 0);
    QCOMPARE(T(w.LblUp[0]) + "|" + T(w.LblLo[0]) + "|" + T(w.LblUp[2]) + "|" + T(w.LblLo[2]), std::string("|||"));
    QCOMPARE(T(w.LblUp[3]) + "|" + T(w.LblLo[3]), std::string("20.021|20.000"));
    QCOMPARE(T(w.LblKubun), std::string("18をこえ24以下"));
  }

  void panelAndMouseOver() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    w.show();
    QVERIFY(!w.PicOutPutBtn->isVisible());
    w.BtnOutPutEtc_Click();
    QVERIFY(w.PicOutPutBtn->isVisible());
    w.Image1_MouseMove(0);  // focus moves do not hide the panel
    QVERIFY(w.PicOutPutBtn->isVisible());
    w.Form_MouseMove();
    QVERIFY(!w.PicOutPutBtn->isVisible());
    w.BtnOutPutEtc_Click();
    w.BtnClipCopy->click();
    QVERIFY(!w.PicOutPutBtn->isVisible());
    QVERIFY(rig.fake->clipboard.starts_with("はめあい公差\r\n出力タイトル\t\r\n作成日付\t"));
  }

  // The spreadsheet shows the deviations and sizes as the window does, as
  // numbers with three decimals; the classes and a typed title stay texts.
  void spreadsheetShowsTheWindowsDecimals() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.st.Report.ReportSettings.Title = "0012";
    rig.w->BtnExcelOut_Click();
    const SheetReading sheet = ReadSheetCells(rig.st.StartUp.WorkPath + kWorkbookFileName);
    QVERIFY2(sheet.read, sheet.output.c_str());
    const struct {
      const char* at;
      const char* read;
      const char* format;
    } cases[] = {{"B2", "str\t0012", "General"}, {"B4", "num\t30", "0"},          {"B7", "str\tf6", "General"},
                 {"B8", "num\t-0.02", "0.000"},  {"C9", "num\t0", "0.000"},       {"C11", "num\t30", "0.000"},
                 {"B12", "str\tすきまばめ", "General"}, {"B13", "num\t54", "0"}};
    for (const auto& c : cases) {
      QCOMPARE(QString::fromStdString(sheet.At(c.at)), QString::fromUtf8(c.read) + "\t" + c.format);
    }
  }

  void assistantAppliesOnlyOnOk() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    AssistantShown shown;
    rig.modal = {[&](QDialog& d) { shown = AnswerAssistant(d, "", 0); }};
    w.BtnGetSunpou_Click(0);
    QCOMPARE(w.TxtKei->text(), Q("30"));
    QVERIFY(shown.title.starts_with("基準寸法(ｍｍ)"));
    QVERIFY(shown.title.find("マイナス不可") != std::string::npos);
    rig.modal = {[&](QDialog& d) { AnswerAssistant(d, "OK", 45.5); }};
    w.BtnGetSunpou_Click(0);
    QCOMPARE(w.TxtKei->text(), Q("45.5"));
    QCOMPARE(T(w.LblKubun), std::string("40をこえ50以下"));
  }

  void fileOutputs() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    const std::string out = rig.app + "out/";
    fs::create_directories(out);
    rig.st.Report.ReportSettings.Title = "<軸>";
    rig.st.Report.ReportSettings.Comment = "A\r\nB";
    rig.fake->fileAnswers = {out + "fit.csv", out + "fit.htm", out + "fit.bmp"};
    rig.fake->msgAnswers = {vbNo, vbNo, vbNo};
    w.BtnCsvOut_Click();
    w.BtnHtmlOut_Click();
    w.BtnBmpOut_Click();
    const auto csv = ReadTextLines(out + "fit.csv");
    QVERIFY(csv);
    QCOMPARE(csv->size(), size_t(15));  // 14 records; the comment's break stands inside its quotes
    QVERIFY(fs::exists(out + "fit.bmp"));
    const auto page = ReadTextFile(out + "fit.htm");
    QVERIFY(page);
    QVERIFY(page->find("&lt;軸&gt;") != std::string::npos);
    QVERIFY(page->find("A<BR>B") != std::string::npos);
    QVERIFY(page->find("<IMG SRC=\"fit.bmp\">") != std::string::npos);
    QCOMPARE(rig.fake->LastMessage().title, std::string("BMP出力"));
    zel::testing_window::CheckHtmlLinksItsPicture(*rig.fake, out, [&] { w.BtnHtmlOut_Click(); });
    // Kept beside the reports' PDFs to look at (a browser, xmllint).
    fs::create_directories(zel::testing_paths::ReportOutput());
    for (const char* name : {"fit.htm", "fit.bmp"}) {
      fs::copy_file(out + name, zel::testing_paths::ReportOutput("hameai_") + name, fs::copy_options::overwrite_existing);
    }
    // A table template with a seventh piece is refused before the dialog,
    // naming the file and the line.
    rig.WriteText(rig.app + "Hameai_HTML_TABLE.TXT", "// c\n<T>\n<R>\n<C>\n</C>\n</R>\n</T>\n\n<P>\n");
    const size_t dialogs = rig.fake->fileDialogs.size();
    w.BtnHtmlOut_Click();
    QCOMPARE(rig.fake->fileDialogs.size(), dialogs);
    QCOMPARE(rig.fake->LastMessage().prompt,
             std::string("HTML表設定ファイル（Hameai_HTML_TABLE.TXT）に異常（行数が６行以外）があります。\r\n"
                         "9行目：表の終わり（６行目）の後にも行があります．"));
  }

  void reportWindowWidthBoxes() {
    Rig rig;
    QVERIFY(rig.Start());
    Hameai& w = *rig.w;
    w.show();
    rig.UsePdfPrinter();
    ReportState& rp = rig.st.Report;
    rp.ReportSettings.FontSize = 12;
    rp.ReportSettings.Title = "はめあい 試作";
    rp.ReportSettings.Comment = "一行目\r\n二行目";
    std::string boxes, fontText;
    bool fileBoxVisible = true;
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      boxes = S(p.TxtMojiPos[0]->text()) + "," + S(p.TxtMojiPos[1]->text()) + "," + S(p.TxtMojiPos[2]->text());
      fontText = S(p.ComboFontSize->currentText());
      fileBoxVisible = !p.ChkFile->isHidden();
      fs::create_directories(zel::testing_paths::ReportOutput());
      p.grab().save(QString::fromStdString(zel::testing_paths::ReportOutput("hameai_print_settings.png")));
      p.TxtMojiPos[2]->setText("25");
      p.BtnSetOK_Click();  // without a refresh the widths stay
    });
    w.BtnPrintConfig_Click();
    QCOMPARE(boxes, std::string("30,30,30"));
    QCOMPARE(fontText, std::string("10.5pt"));
    QVERIFY(!fileBoxVisible);
    QCOMPARE(rp.ReportSections.ColWidth[1][3], 30);
    QCOMPARE(rp.ReportSettings.FontSize, 10.5);
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      p.TxtMojiPos[2]->setText("25");
      p.ComboImgScale->setEditText("5");
      p.BtnArvRefresh_Click();
      p.BtnSetOK_Click();
    });
    w.BtnPrintConfig_Click();
    QCOMPARE(rp.ReportSections.ColWidth[1][3], 25);
    QCOMPARE(rp.ReportSections.ColWidth[1][2], 30);
    QCOMPARE(rp.ReportSettings.ImgScale, 10);
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      p.ComboImgScale->setEditText("250");
      p.BtnSetOK_Click();
    });
    w.BtnPrintConfig_Click();
    QCOMPARE(rp.ReportSettings.ImgScale, 100);
    // Without a result the print settings open without viewer or refresh.
    w.TxtKei->setText("600");
    bool viewer = true, refresh = true;
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      viewer = !p.arv1->isHidden();
      refresh = !p.BtnArvRefresh->isHidden();
      p.BtnCancel_Click(1);
    });
    w.BtnPrintConfig_Click();
    QVERIFY(!viewer);
    QVERIFY(!refresh);
    QCOMPARE(rp.DlgMode, -1);
    // The report as a PDF, kept to look at.
    w.TxtKei->setText("30");
    rig.modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
    rig.fake->fileAnswers.push_back(rig.out + "fit.pdf");
    rig.fake->msgAnswers.push_back(vbNo);
    w.BtnPdfOut_Click();
    QVERIFY(fs::exists(rig.out + "fit.pdf"));
    fs::create_directories(zel::testing_paths::ReportOutput());
    fs::copy_file(rig.out + "fit.pdf", zel::testing_paths::ReportOutput("hameai_report.pdf"),
                  fs::copy_options::overwrite_existing);
  }
};

QTEST_MAIN(HameaiTest)
#include "hameai_test.moc"
