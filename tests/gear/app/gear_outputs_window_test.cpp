// The gear window's outputs driven through its handlers: the report
// hand-off files of the 16/32 pair against golden files (strength page
// closed, metal and nylon with Yes, No; three teeth of both gears; pitch
// circles only), the output buttons' states, the report buttons' refusals,
// the template dialog's three sections, the preview's refresh after a
// cancelled question, the text outputs and a PDF through
// the printer object to look at.
//
// Run with ZEL_UPDATE_GOLDEN=1 to write the golden files anew.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <sstream>

#include "common/message_style.h"
#include "tests/support/test_paths.h"
#include "common/textio.h"
#include "gear/app/gear1.h"
#include "gear/outputs/gear_report.h"
#include "platform/qt_text.h"
#include "report/preview.h"
#include "report/printer.h"
#include "report/report_steps.h"
#include "report/template_dialogs.h"
#include "report/template_file.h"
#include "report/viewer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::testing_window;
namespace fs = std::filesystem;

namespace {

const char* kTable =
    "材質,記号,硬さ(HB),熱処理,歯面硬さ,σFlim,σHlim,備考,種別,E,ν\n"
    "S45C 調質,S45C,200,,,245,490,,調質歯車,206000,0.3\n"
    "SCM415 浸炭,SCM415,,,,400,1500,,表面硬化歯車,206000,0.3\n";

// The file at `path` against the golden file `name`; what differs is
// printed.
bool SameAsGolden(const std::string& path, const std::string& name) {
  const std::string diff = test::GoldenDifference(ReadBytes(path), zel::testing_paths::Fixture("gear/app/golden/") + name);
  if (!diff.empty()) qWarning("%s", diff.c_str());
  return diff.empty();
}

class Rig : public WindowRig {
 public:
  Rig() {
    WriteText(app + "MAT_GEAR.CSV", kTable);
    Ship({"Template/Default.ZSG", "Template/Default.ZSG"});
    Ship({"GEAR_HTML_SET.TXT", "GEAR_HTML_SET.TXT"});
    Ship({"GEAR_HTML_TABLE.TXT", "GEAR_HTML_TABLE.TXT"});
  }
  void Start() {
    modal.push_back(Choose(0));
    w = std::make_unique<Gear1>(st);
    w->StartEnv.appPath = app;
    QVERIFY(w->Form_Load(""));
    ReportSettingsRecord& rs = st.Report.ReportSettings;
    rs.FileFlag = 0;
    rs.DateFlag = 0;  // no date in the files, so that they stay the same
    rs.Title = "試作歯車";
    rs.Comment = "一行目\r\n二行目";
  }
  // The 16/32 pair of module 2, both gears, all teeth, tip, root and pitch
  // circles, S45C for both, faces of 20 mm, 1500 rpm.
  void Calculated() {
    Start();
    w->OptGear[2]->setChecked(true);
    w->ChkHasaki->setChecked(true);
    w->ChkPitch->setChecked(true);
    w->DatTxt[0]->setText("2");
    w->DatTxt[1]->setText("16");
    w->DatTxt[2]->setText("32");
    w->MatIndex = {1, 1};
    w->ShowMaterialRow(0);
    w->ShowMaterialRow(1);
    w->TxtB[0]->setText("20");
    w->TxtB[1]->setText("20");
    w->TxtN->setText("1500");
  }
  std::string Work() const { return st.StartUp.WorkPath; }
  std::unique_ptr<Gear1> w;
};

}  // namespace

class GearOutputsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void handOffFilesOfThePair() {
    Rig rig;
    rig.Calculated();
    Gear1& w = *rig.w;
    QCOMPARE(w.ResultsValid, 1);
    const double a = w.Geometry.centreDistA;
    // Three teeth of each gear, strength page closed: no question.
    w.OptDraw[1]->setChecked(true);
    w.TxtDistHosei->setText("0.5");
    w.SavePreViewData();
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(w.PreViewDataResult, 1);
    QVERIFY(SameAsGolden(rig.Work() + "ZEL8DATA.TMP", "pair_closed.ZEL8DATA.TMP"));
    QVERIFY(SameAsGolden(rig.Work() + "ZEL8IMG.TMP", "pair_three_teeth.ZEL8IMG.TMP"));
    QCOMPARE(w.Geometry.centreDistA, a);
    QVERIFY(w.OptGear[2]->isChecked());
    // No teeth, pitch circles only: the 16/32 pair is shifted on the gear
    // only, so its working circle follows a PENCOLOR of layer 2.
    w.TxtDistHosei->setText("0");
    w.DatTxt[4]->setText("0.5");
    w.OptDraw[2]->setChecked(true);
    w.ChkHasaki->setChecked(false);
    rig.st.StartUp.LayerColors[1] = "6";
    rig.st.StartUp.LayerColors[2] = "3";
    w.SavePreViewData();
    QVERIFY(SameAsGolden(rig.Work() + "ZEL8IMG.TMP", "pair_pitch_only.ZEL8IMG.TMP"));
    const std::string picture = ReadBytes(rig.Work() + "ZEL8IMG.TMP");
    QVERIFY(picture.find("LINE") == std::string::npos);
    QVERIFY(picture.find("PENCOLOR\r\n 6 \r\nCIRCLE") != std::string::npos);
    QVERIFY(picture.find("PENCOLOR\r\n 3 \r\nCIRCLE") != std::string::npos);
    QVERIFY(w.OptGear[2]->isChecked());
    w.DatTxt[4]->setText("0");
    w.ChkHasaki->setChecked(true);
    w.OptDraw[0]->setChecked(true);

    // The strength page: Yes on metal, Yes on nylon, No.
    w.Tab1->setCurrentIndex(2);
    w.Tab2->setCurrentIndex(0);
    rig.fake->msgAnswers = {vbYes};
    w.SavePreViewData();
    QCOMPARE(rig.fake->LastMessage().title, std::string("計算結果出力"));
    QCOMPARE(rig.fake->LastMessage().style, int(vbYesNoCancel + vbExclamation));
    QVERIFY(SameAsGolden(rig.Work() + "ZEL8DATA.TMP", "pair_metal.ZEL8DATA.TMP"));
    w.Tab2->setCurrentIndex(1);
    rig.fake->msgAnswers = {vbYes};
    w.SavePreViewData();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("強度計算結果（ナイロン）も出力します．よろしいですか？"));
    QVERIFY(SameAsGolden(rig.Work() + "ZEL8DATA.TMP", "pair_nylon.ZEL8DATA.TMP"));
    rig.fake->msgAnswers = {vbNo};
    w.SavePreViewData();
    const std::string no = ReadBytes(rig.Work() + "ZEL8DATA.TMP");
    QVERIFY(no.find("\"KYODO_DATA\"\r\n\"KYODO_DATA_END\"\r\n\"RES_DATA\"\r\n\"RES_DATA_END\"") != std::string::npos ||
            no.find("KYODO_DATA\r\nKYODO_DATA_END\r\nRES_DATA\r\nRES_DATA_END") != std::string::npos);
    QCOMPARE(no, ReadBytes(rig.Work() + "ZEL8DATA.TMP"));
    QVERIFY(SameAsGolden(rig.Work() + "ZEL8DATA.TMP", "pair_no.ZEL8DATA.TMP"));
    // Cancel writes nothing and says so to the buttons.
    fs::remove(rig.Work() + "ZEL8DATA.TMP");
    rig.fake->msgAnswers = {vbCancel};
    bool declined = false;
    try {
      w.SavePreViewData();
    } catch (const report::SaveDeclined&) {
      declined = true;
    }
    QVERIFY(declined);
    QCOMPARE(w.PreViewDataResult, -1);
    QVERIFY(!fs::exists(rig.Work() + "ZEL8DATA.TMP"));
  }

  void aFailedWriteEndsInTheStepAndChangesNothing() {
    Rig rig;
    rig.Calculated();
    Gear1& w = *rig.w;
    const double a = w.Geometry.centreDistA;
    w.TxtDistHosei->setText("1");
    // A folder where the data file should be: its write fails.
    fs::create_directories(rig.Work() + "ZEL8DATA.TMP");
    rig.modal.push_back(CancelDialog());
    w.BtnPreView_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("プリンタエラー　err=2"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("印刷設定"));
    QCOMPARE(rig.fake->LastMessage().style, int(vbCritical));
    QCOMPARE(w.Geometry.centreDistA, a);
    QVERIFY(w.OptGear[2]->isChecked());
    rig.fake->msgAnswers = {vbOK};
    w.BtnPrintOut_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("プリンタエラー　err=0"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("印刷"));
    QCOMPARE(rig.st.Report.PrtErrStep, 0);
  }

  void outputButtonsFollowTheResults() {
    Rig rig;
    rig.Start();
    Gear1& w = *rig.w;
    QCOMPARE(w.ResultsValid, 0);
    for (QPushButton* b : {w.BtnPreView, w.BtnPdfOut, w.BtnPrintOut, w.BtnCsvOut, w.BtnHtmlOut, w.BtnClipCopy,
                           w.BtnExcelOut, w.BtnBmpOut, w.BtnDxfOut, w.BtnCadOut}) {
      QVERIFY(!b->isEnabled());
    }
    QVERIFY(w.BtnPrintConfig->isEnabled());
    // Print settings before a calculation: mode 0, nothing written.
    int mode = -9;
    rig.modal.push_back([&](QDialog& d) {
      mode = rig.st.Report.DlgMode;
      dynamic_cast<report::PreView&>(d).BtnCancel_Click(0);
    });
    w.BtnPrintConfig_Click();
    QCOMPARE(mode, 0);
    QVERIFY(!fs::exists(rig.Work() + "ZEL8DATA.TMP"));
    QVERIFY(!fs::exists(rig.Work() + "ZEL8IMG.TMP"));
    w.DatTxt[0]->setText("2");
    w.DatTxt[1]->setText("16");
    w.DatTxt[2]->setText("32");
    QCOMPARE(w.ResultsValid, 1);
    for (QPushButton* b : {w.BtnPreView, w.BtnPdfOut, w.BtnPrintOut, w.BtnCsvOut, w.BtnHtmlOut, w.BtnClipCopy,
                           w.BtnExcelOut, w.BtnBmpOut, w.BtnDxfOut}) {
      QVERIFY(b->isEnabled());
    }
    QVERIFY(!w.BtnCadOut->isEnabled());  // no CAD chosen
    QVERIFY(w.MnuPrintOut->isEnabled());
    // Nothing to draw: the message, and no window opens.
    w.OptDraw[2]->setChecked(true);
    w.ChkHasaki->setChecked(false);
    w.ChkPitch->setChecked(false);
    int opened = 0;
    rig.modal.push_back([&](QDialog& d) {
      ++opened;
      d.reject();
    });
    for (auto click : {&Gear1::BtnPreView_Click, &Gear1::BtnPrintConfig_Click, &Gear1::BtnPdfOut_Click,
                       &Gear1::BtnPrintOut_Click}) {
      rig.fake->messages.clear();
      (w.*click)();
      QCOMPARE(rig.fake->messages.size(), size_t(1));
      QCOMPARE(rig.fake->LastMessage().prompt, std::string("出力する形状がありません．"));
      QCOMPARE(rig.fake->LastMessage().title, std::string("歯車形状出力"));
    }
    QCOMPARE(opened, 0);
    QVERIFY(!fs::exists(rig.Work() + "ZEL8DATA.TMP"));
    // A new calculation clears the results and the outputs with them.
    w.DatTxt[1]->setText("");
    QCOMPARE(w.ResultsValid, 0);
    QVERIFY(!w.BtnCsvOut->isEnabled());
  }

  void templatesOfThreeSections() {
    Rig rig;
    rig.Start();
    const report::TemplateLayout layout = report::TwoSectionLayout(gear::GearReportShape());
    ReportState& rp = rig.st.Report;
    const std::string folder = report::TemplateFolder(rig.Work());
    // A template whose line 3 has six fields shows the five widths.
    rig.WriteText(folder + "Wide.ZSG",
                  "TITLE,広い,PROGRAM,ZEL8GEAR,,\nB,,,,,\nW1,50,20,30,30,30\nK,,,,,\nW2,80,45,45,,\nR,,,,,\n"
                  "W3,100,55,,,\n");
    rp.TemplateDlgMode = 0;
    report::PreViewSet dlg(ReportContextOf(rig.st), layout, nullptr);
    QCOMPARE(dlg.TabInput->count(), 3);
    QCOMPARE(S(dlg.TabInput->tabText(1)), std::string("強度計算データ"));
    QVERIFY(report::ChooseTemplate(ReportContextOf(rig.st), layout.Shape, "Wide.ZSG"));
    QCOMPARE(rp.ReportSections.ColWidth[1][5], 30);
    QCOMPARE(rp.ReportSections.ColWidth[2][2], 45);
    // The preview's choice takes section 3 from line 7.
    QCOMPARE(rp.ReportSections.ColWidth[3][1], 100);
    QCOMPARE(rp.ReportSections.ColWidth[3][2], 55);
    // Saved: seven lines of six fields.
    const std::string content = report::ComposeTemplateFile(rp.TemplateGrid, layout.Shape);
    std::istringstream in(content);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
      ++lines;
      QCOMPARE(std::count(line.begin(), line.end(), ','), long(5));
    }
    QCOMPARE(lines, 7);
  }

  void textOutputs() {
    Rig rig;
    rig.Calculated();
    Gear1& w = *rig.w;
    const std::string out = rig.app + "out/";
    fs::create_directories(out);
    w.TxtOverPin[1]->setText("");
    // CSV: 38 rows; the empty over-pin box gives "".
    rig.fake->fileAnswers = {out + "pair.csv"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnCsvOut_Click();
    const std::string csv = Cp932ToUtf8(ReadBytes(out + "pair.csv"));
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), long(38 + 1));  // the comment's line break
    QVERIFY(csv.find("\"オーバーピン径(mm)\",\"dp1,dp2\",") != std::string::npos);
    QVERIFY(csv.find(",\"\",\"\"\r\n\"オーバーピン寸法") != std::string::npos);
    QCOMPARE(w.Settings.CsvFolder, out);
    // Metal page with Yes: 68 rows more, on the clipboard too.
    w.Tab1->setCurrentIndex(2);
    rig.fake->msgAnswers = {vbYes};
    w.BtnClipCopy_Click();
    QCOMPARE(rig.fake->LastMessage().title, std::string("クリップコピー"));
    const std::string clip = rig.fake->clipboard;
    QCOMPARE(std::count(clip.begin(), clip.end(), '\n'), long(38 + 68 + 1));
    // A cancelled question on the spreadsheet button pastes nothing.
    rig.fake->msgAnswers = {vbCancel};
    rig.fake->opened.clear();
    w.BtnExcelOut_Click();
    QVERIFY(rig.fake->opened.empty());
    QCOMPARE(rig.fake->clipboard, clip);
    // HTML: result.html gives result.bmp; an empty title gives no line.
    w.Tab1->setCurrentIndex(0);
    rig.st.Report.ReportSettings.Title = "";
    rig.fake->fileAnswers = {out + "result.html"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnHtmlOut_Click();
    QVERIFY(fs::exists(out + "result.bmp"));
    const std::string page = Cp932ToUtf8(ReadBytes(out + "result.html"));
    QVERIFY(page.find("<IMG SRC=\"result.bmp\">") != std::string::npos);
    QVERIFY(page.find("出力タイトル") == std::string::npos);
    QVERIFY(page.find("一行目<BR>二行目") != std::string::npos);
    QVERIFY(page.find("<td>　</td>") != std::string::npos);
    testing_window::CheckHtmlLinksItsPicture(*rig.fake, out, [&] { w.BtnHtmlOut_Click(); });
    // The rows after the page are empty again where the window shows nothing.
    rig.fake->msgAnswers = {};
    w.BuildClipboardText();
    QVERIFY(rig.fake->clipboard.find("モジュール(mm)\tm\t\t\t2\r\n") != std::string::npos);
    // A table template with an empty last line is read as its six pieces;
    // a seventh piece is refused, naming the file and its line.
    rig.WriteText(rig.Work() + "GEAR_HTML_TABLE.TXT", "// x\n<table>\n<tr>\n<td>\n</td>\n</tr>\n</table>\n\n");
    rig.fake->fileAnswers = {out + "b.htm"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnHtmlOut_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, out + "b.htm に出力が完了しました．ファイルを開きますか？");
    QVERIFY(fs::exists(out + "b.htm"));
    rig.WriteText(rig.Work() + "GEAR_HTML_TABLE.TXT", "// x\n<table>\n<tr>\n<td>\n</td>\n</tr>\n</table>\n<hr>\n");
    rig.fake->fileAnswers = {out + "c.htm"};
    w.BtnHtmlOut_Click();
    QCOMPARE(rig.fake->LastMessage().prompt,
             std::string("HTML表設定ファイル（GEAR_HTML_TABLE.TXT）に異常（行数が６行以外）があります。\r\n"
                         "8行目：表の終わり（６行目）の後にも行があります．"));
    QVERIFY(!fs::exists(out + "c.htm"));
  }

  // The preview's refresh asks the strength question again; after Cancel it
  // shows the report of the files of the previous call, without a message.
  void refreshAfterACancelledQuestion() {
    Rig rig;
    rig.Calculated();
    Gear1& w = *rig.w;
    w.Tab1->setCurrentIndex(2);
    int pagesBefore = 0, pagesAfter = 0;
    size_t messages = 0;
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      pagesBefore = p.arv1->PageCount();
      rig.fake->msgAnswers = {vbCancel};
      messages = rig.fake->messages.size();
      p.BtnArvRefresh_Click();
      pagesAfter = p.arv1->PageCount();
      p.BtnCancel_Click(1);
    });
    rig.fake->msgAnswers = {vbYes};
    w.BtnPreView_Click();
    QVERIFY(pagesBefore >= 2);
    QCOMPARE(pagesAfter, pagesBefore);
    QCOMPARE(rig.fake->messages.size(), messages + 1);  // the question only
    QCOMPARE(rig.fake->LastMessage().title, std::string("計算結果出力"));
  }

  void metalReportThroughThePrinter() {
    Rig rig;
    rig.Calculated();
    Gear1& w = *rig.w;
    w.Tab1->setCurrentIndex(2);
    const std::string out = rig.app + "out/";
    fs::create_directories(out);
    w.ReportPath.NewPrinter = [out] { return report::QtPrinterObject::ForPdf(out + "printer.pdf"); };
    ReportSettingsRecord& rs = rig.st.Report.ReportSettings;
    const auto probe = report::QtPrinterObject::ForPdf(out + "probe.pdf");
    rs.PrinterName = probe->DeviceName();
    rs.PaperBin = probe->PaperBins().front().code;
    rs.ImgColor = 1;
    rs.MarginLeft = rs.MarginRight = rs.MarginTop = rs.MarginBottom = 10;
    rig.fake->msgAnswers = {vbYes, vbOK};
    w.BtnPrintOut_Click();
    QCOMPARE(rig.fake->messages.at(0).title, std::string("計算結果出力"));
    QCOMPARE(rig.fake->messages.at(1).title, std::string("印刷実行"));
    QCOMPARE(rig.st.Report.PrtErrStep, 0);
    QCOMPARE(ReadBytes(out + "printer.pdf").substr(0, 5), std::string("%PDF-"));
    fs::create_directories(zel::testing_paths::ReportOutput());
    fs::copy_file(out + "printer.pdf", zel::testing_paths::ReportOutput("gear_metal_report.pdf"),
                  fs::copy_options::overwrite_existing);
    // The print question cancelled: the hand-off files were written already.
    fs::remove(rig.Work() + "ZEL8DATA.TMP");
    rig.fake->msgAnswers = {vbNo, vbCancel};
    w.BtnPrintOut_Click();
    QVERIFY(fs::exists(rig.Work() + "ZEL8DATA.TMP"));
  }
};

QTEST_MAIN(GearOutputsWindowTest)
#include "gear_outputs_window_test.moc"
