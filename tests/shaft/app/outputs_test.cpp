// The shaft window's outputs from a calculated five-node shaft: each output
// writes its file; the report path runs through the window's hand-off files.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "cad_adapter/cad_draw.h"
#include "cad_adapter/dxf_stand_in.h"
#include "common/open_written.h"
#include "common/ui/layset_dialog.h"
#include "common/workbook.h"
#include "report/preview.h"
#include "report/print_layout.h"
#include "report/printer.h"
#include "report/template_dialogs.h"
#include "report/viewer.h"
#include "tests/shaft/app/shaft_window_rig.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/test_paths.h"
#include "tests/support/unheld_exports.h"

using namespace zel;
using namespace zel::testing_app;

namespace {

// A file that cannot be read comes back as empty text. substr(0, n) on empty text is valid, so a
// missing output fails its comparison instead of throwing.
std::string Bytes(const std::string& path) { return ReadFileBytes(path).value_or(std::string()); }

}  // namespace

// Qt Test runs each private slot as a test of its own. The slots share only the three members
// below, and each slot replaces them before its checks, through Calculated() or by setting up a
// rig itself, so no slot depends on what an earlier one left. A typical slot queues the answers
// its dialogs will need on rig_, presses a button or menu item, then reads the files written and
// the messages and calls the fake platform recorded.
class ShaftOutputsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Rig> rig_;
  // Borrowed from rig_, which owns the window. It has to be set again whenever rig_ is replaced.
  Jiku* w_ = nullptr;
  std::string out_;  // a folder for the user's output files

  // Builds the shaft the expected figures below are counted from: five nodes 50 apart, supported
  // at both ends, loaded at 50 and 100. A change to the nodes or diameters changes the line
  // counts, the picture's limits and the rows the slots compare.
  void Calculated() {
    rig_.reset();  // its platform double goes before the next one comes
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Start());
    w_ = rig_->w.get();
    w_->show();
    rig_->AddNode(0, "支持");
    rig_->AddNode(50, "自由", 500);
    rig_->AddNode(100, "自由", 1000);
    rig_->AddNode(150, "自由");
    rig_->AddNode(200, "支持");
    // Five nodes make four elements. The first three are solid with diameter 40, the last is 30
    // with a bore of 10, so there is one step, at 150, and a bore in one element only.
    for (int e = 1; e <= 4; ++e) rig_->SetDiameters(e, e == 4 ? 30 : 40, e == 4 ? 10 : 0);
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    out_ = rig_->app + "out/";
    std::filesystem::create_directory(out_);
    // Drops what the setup may have reported, so that slots counting messages, or expecting none,
    // see only their own.
    rig_->fake->messages.clear();
  }

 private slots:
  void handOffFiles() {
    Calculated();
    w_->St().Report.ReportSettings.Comment = "一行目\r\n\r\n三行目\r\n";
    // The hand-off files are the report's own: a title CP932 has not
    // reaches it as typed.
    w_->St().Report.ReportSettings.Title = "PTFE®製シャフト Ø25";
    w_->SavePreViewData();
    const std::string work = w_->St().StartUp.WorkPath;
    const auto data = ReadTextLines(work + "ZEL8DATA.TMP");
    QVERIFY(data);
    // rfind with position 0 can match only at the very start, so the comparison with 0 is a
    // "starts with" test; the rest of the line is left open.
    QCOMPARE(data->front().rfind("\"計算タイトル\",\"PTFE®製シャフト Ø25\",\"ファイル名，作成日付\",", 0), size_t(0));
    // The empty middle line counts and the closing line break does not start a fourth: "一行目", "",
    // "三行目" make 3. The last line of the file is therefore the third comment line.
    QCOMPARE(w_->St().Report.ReportSections.CommentLines, 3);
    QCOMPARE(data->back(), std::string("\"三行目\""));
    const auto res1 = std::find(data->begin(), data->end(), "\"RES1_DATA\"");
    const auto res1End = std::find(data->begin(), data->end(), "\"RES1_DATA_END\"");
    // The lines strictly between the two markers: one for each of the 5 nodes and 2 more, 7 in
    // all. If a marker were missing, find would return end() and the difference would not fit.
    QCOMPARE(res1End - res1 - 1, long(5 + 2));
    const auto res2 = std::find(data->begin(), data->end(), "\"RES2_DATA\"");
    const auto res2End = std::find(data->begin(), data->end(), "\"RES2_DATA_END\"");
    // Two lines for each of the 4 elements and 2 more, 10 in all.
    QCOMPARE(res2End - res2 - 1, long(2 * 4 + 2));
    const auto picture = ReadTextLines(work + "ZEL8IMG.TMP");
    QVERIFY(picture);
    QCOMPARE((*picture)[0], std::string("軸の応力計算"));
    QCOMPARE((*picture)[4], std::string(" 200 "));  // xmax: the shaft's length
    QCOMPARE((*picture)[6], std::string(" 20 "));   // ymax: half the largest diameter
    QVERIFY(!QImage(QString::fromStdString(work + "ZEL8IMG.BMP")).isNull());
  }

  // The dialog is modal, so its handler is queued before the click and does its work while the
  // preview is open. Page count and mode are copied into locals there, because the checks run only
  // after the dialog has gone.
  void previewShowsTheShaftsReport() {
    Calculated();
    int pages = 0;
    std::string mode;
    // A printer object that writes to a PDF file takes the place of a real device, so the report
    // can be laid out on a machine with no printer installed.
    w_->ReportPath.NewPrinter = [this] { return report::QtPrinterObject::ForPdf(out_ + "printer.pdf"); };
    rig_->modal.push_back([&](QDialog& d) {
      // The cast to a reference throws if some other dialog opens, so a wrong window cannot pass
      // for the preview.
      auto& p = dynamic_cast<report::PreView&>(d);
      pages = p.arv1->PageCount();
      mode = std::to_string(w_->St().Report.DlgMode);
      p.BtnCancel_Click(1);
    });
    w_->BtnPreView->click();
    QCOMPARE(mode, std::string("3"));
    QVERIFY(pages >= 1);
    QCOMPARE(w_->St().Report.PrtErrStep, 0);
    QVERIFY(rig_->fake->messages.empty());
    QVERIFY(std::filesystem::exists(w_->St().StartUp.WorkPath + "ZEL8DATA.TMP"));
  }

  void reportFailureNamesItsStep() {
    Calculated();
    // The report factory throws before there is a report, so no preview handler is queued. The
    // message must carry the number of the step reached, 3, and not the exception's own text.
    w_->ReportPath.NewReport = []() -> report::FinishedReport { throw std::runtime_error("no report"); };
    w_->BtnPreView_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("プリンタエラー　err=3"));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("印刷設定"));
  }

  // The PDF output goes through the preview window: the menu item opens it, the queued handler
  // presses its PDF button, the file dialog then takes the path and the closing question gets No,
  // so nothing is opened.
  void pdfWrittenAndOffered() {
    Calculated();
    w_->ReportPath.NewPrinter = [this] { return report::QtPrinterObject::ForPdf(out_ + "printer.pdf"); };
    rig_->modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
    rig_->fake->fileAnswers.push_back(out_ + "shaft.pdf");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->MnuPdfOut->trigger();
    QCOMPARE(Bytes(out_ + "shaft.pdf").substr(0, 5), std::string("%PDF-"));
    // The offer to open it, with the information icon as every output's offer.
    const auto offer = rig_->fake->LastMessage();
    QCOMPARE(offer.title, std::string("PDF出力"));
    QCOMPARE(offer.prompt, out_ + "shaft.pdf に出力が完了しました．ファイルを開きますか？");
    QCOMPARE(offer.style, static_cast<int>(vbYesNo + vbInformation));
  }

  // A machine without a printer: printing and the print settings say so
  // before they ask anything, from the print and settings buttons and from
  // the preview's print tool and button,
  // while the preview and the PDF output work as ever.
  void withoutAPrinterPrintingSaysSoWhilePreviewAndPdfWork() {
    Calculated();
    // An empty PrinterInfo is how the fake platform stands for a machine with no printer. It is
    // set after the calculation, since the window looks at it when an output is asked for.
    rig_->fake->printer = PrinterInfo{};
    // No dialog handler is queued for this press or for the settings button below: the one message
    // has to come before any window opens.
    w_->BtnPrintOut_Click();
    QCOMPARE(rig_->fake->messages.size(), size_t(1));
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string(report::kNoPrinterText));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("印刷実行"));
    QCOMPARE(rig_->fake->LastMessage().style, int(vbExclamation));
    rig_->fake->messages.clear();
    w_->BtnPrintConfig_Click();  // no settings window, no step number
    QCOMPARE(rig_->fake->messages.size(), size_t(1));
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string(report::kNoPrinterText));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("印刷設定"));

    int pages = 0;
    rig_->modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      pages = p.arv1->PageCount();
      // The viewer's own print tool and the window's print button are separate routes. Each must
      // give one message, which makes the 2 counted below, and the preview itself must add none.
      p.arv1->PrintReport();  // the print tool
      p.BtnPrintOut_Click();
      p.BtnCancel_Click(1);
    });
    rig_->fake->messages.clear();
    w_->BtnPreView_Click();
    QVERIFY(pages >= 1);
    QCOMPARE(rig_->fake->messages.size(), size_t(2));
    for (const auto& m : rig_->fake->messages) {
      QCOMPARE(m.prompt, std::string(report::kNoPrinterText));
      QCOMPARE(m.title, std::string(report::kPrintFailureTitle));
    }

    rig_->modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
    rig_->fake->fileAnswers.push_back(out_ + "shaft.pdf");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->BtnPdfOut_Click();
    QCOMPARE(Bytes(out_ + "shaft.pdf").substr(0, 5), std::string("%PDF-"));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("PDF出力"));
  }

  // The menu's template settings open the dialog with the shaft's seven tabs
  // and eight flag boxes, without "保存しないで適用".
  void templateSettingsFromTheMenu() {
    Calculated();
    int tabs = 0;
    size_t flags = 0;
    bool applyHidden = false;
    rig_->modal.push_back([&](QDialog& d) {
      auto& set = dynamic_cast<report::PreViewSet&>(d);
      tabs = set.TabInput->count();
      flags = set.ChkNotOutPut.size();
      // isHidden tells whether the button itself was hidden, whatever the state of the window
      // around it, so it is the right question for a button left out on purpose.
      applyHidden = set.BtnOK->isHidden();
      set.BtnCancel_Click();
    });
    w_->MnuTmpConfig->trigger();
    QCOMPARE(tabs, 7);
    QCOMPARE(flags, size_t{8});
    QVERIFY(applyHidden);
    // Cancelling has to put the mode back to -1, so that no mode stays set once the dialog is
    // closed.
    QCOMPARE(w_->St().Report.TemplateDlgMode, -1);
  }

  void csvFile() {
    Calculated();
    rig_->fake->fileAnswers.push_back(out_ + "result.csv");
    rig_->fake->msgAnswers.push_back(vbYes);
    w_->BtnCsvOut->click();
    const auto lines = ReadTextLines(out_ + "result.csv");
    QVERIFY(lines);
    QCOMPARE((*lines)[0], std::string("\"軸の応力計算\""));
    // The row of node 1: its number, position 0, its support, then zeros, as it carries no load.
    // The clipboard test looks for the same row with tabs and without quotes.
    QCOMPARE((*lines)[5], std::string("1,0,\"支持\",0,0,0,0"));
    QCOMPARE(rig_->fake->opened, std::vector<std::string>{out_ + "result.csv"});
    // The folder is remembered with its closing slash, as out_ is written, and the file name is
    // kept apart from it.
    QCOMPARE(w_->Settings.CsvFolder, out_);
    QCOMPARE(w_->St().Report.ReportSettings.OutFileName, std::string("result.csv"));
    // The next output proposes the name without its extension.
    rig_->fake->fileAnswers.push_back(std::nullopt);
    w_->BtnBmpOut_Click();
    QCOMPARE(rig_->fake->fileDialogs.back().fileName, std::string("result"));
  }

  void csvIntoAFolderThatCannotBeWritten() {
    Calculated();
    // Only out_ itself was created, so the subfolder "missing" does not exist and the file cannot
    // be opened for writing.
    rig_->fake->fileAnswers.push_back(out_ + "missing/result.csv");
    w_->BtnCsvOut_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt,
             std::string("CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。"));
    QCOMPARE(rig_->fake->LastMessage().style, int(vbCritical));
  }

  void htmlWithItsPicture() {
    Calculated();
    // Without the templates in the work folder: the message, no dialog.
    w_->BtnHtmlOut_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("HTML設定ファイルが見つかりません．"));
    QVERIFY(rig_->fake->fileDialogs.empty());
    // The page is built from these two templates, which the window looks for in its work folder;
    // they are copied in only now, so that the first press could meet their absence.
    for (const char* f : {"JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT"}) {
      std::filesystem::copy_file(testing_paths::ShippedData(f), w_->St().StartUp.WorkPath + f);
    }
    w_->St().Report.ReportSettings.Title = "<試作>";
    rig_->fake->fileAnswers.push_back(out_ + "page.html");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->MnuHtmlOut->trigger();
    // With the shipped templates the page is written in CP932, so it is turned into UTF-8 before
    // it is searched for the UTF-8 literals of this source.
    const std::string page = Cp932ToUtf8(Bytes(out_ + "page.html"));
    QVERIFY(page.find("<IMG SRC=\"page.bmp\">") != std::string::npos);
    QVERIFY(page.find("&lt;試作&gt;") != std::string::npos);
    QVERIFY(page.find("<td>節点No</td>") != std::string::npos);
    // No table placeholder may be left in the page: what is searched for is the beginning of their
    // names.
    QVERIFY(page.find("TABLE_") == std::string::npos);
    QVERIFY(!QImage(QString::fromStdString(out_ + "page.bmp")).isNull());
    QCOMPARE(rig_->fake->LastMessage().title, std::string("HTML出力"));
    testing_window::CheckHtmlLinksItsPicture(*rig_->fake, out_, [this] { w_->MnuHtmlOut->trigger(); });
  }

  void aTitleCp932CannotHoldIsNamedInTheCsvAndKeptInThePage() {
    Calculated();
    for (const char* f : {"JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT"}) {
      std::filesystem::copy_file(testing_paths::ShippedData(f), w_->St().StartUp.WorkPath + f);
    }
    // The same title goes through both outputs, which treat it differently: the CSV output has to
    // tell the user about it, while the page has to keep it. The templates copied above serve the
    // page only.
    w_->St().Report.ReportSettings.Title = testing_window::kUnheldTitle;
    testing_window::CheckCsvNamesTheTitle(*rig_->fake, out_ + "t.csv", [this] { w_->BtnCsvOut->click(); });
    testing_window::CheckHtmlKeepsTheTitle(*rig_->fake, out_ + "t.html", [this] { w_->BtnHtmlOut->click(); });
  }

  void aPageTemplateSavedInUtf8GivesAUtf8Page() {
    Calculated();
    const std::string work = w_->St().StartUp.WorkPath;
    for (const char* f : {"JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT"}) {
      std::filesystem::copy_file(testing_paths::ShippedData(f), work + f);
    }
    w_->St().Report.ReportSettings.Title = testing_window::kUnheldTitle;
    // The helper receives the work folder and the name of the page template because it works on
    // that copy; the copies must therefore be in place before it is called.
    testing_window::CheckHtmlFollowsAUtf8Template(*rig_->fake, work, "JIKU_HTML_SET.TXT", out_, true,
                                                  [this] { w_->BtnHtmlOut->click(); });
  }

  void bmpFile() {
    Calculated();
    rig_->fake->fileAnswers.push_back(out_ + "shaft.bmp");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->MnuBmpOut->trigger();
    const QImage image(QString::fromStdString(out_ + "shaft.bmp"));
    QVERIFY(!image.isNull());
    // The picture has the size of the drawing area on the window, pixel for pixel, not a fixed
    // size.
    QCOMPARE(image.size(), w_->Pic1->size());
    QCOMPARE(rig_->fake->LastMessage().title, std::string("BMP出力"));
  }

  void dxfFile() {
    Calculated();
    // A layer name CP932 cannot hold stands as its DXF escape, which an
    // outside reader turns back.
    w_->St().StartUp.LayerNames[0] = "外形®";
    rig_->fake->fileAnswers.push_back(out_ + "shaft.dxf");
    // A DXF file is written without an offer to open it, so only the path is queued and the
    // message further down ends after the completion text.
    w_->MnuDxfOut->trigger();
    const auto lines = ReadTextLines(out_ + "shaft.dxf");
    QVERIFY(lines);
    QCOMPARE((*lines)[17], std::string("ENTITIES"));  // after the header
    QCOMPARE(lines->back(), std::string("EOF"));
    QCOMPARE((*lines)[21], std::string("外形\\U+00AE"));
    // Outer contour: 4 elements × 2 lines, 2 end faces, the step face at 150; bore: 2 lines and its end face.
    QCOMPARE(long(std::count(lines->begin(), lines->end(), "LINE")), long(11 + 3));
    QCOMPARE(rig_->fake->LastMessage().prompt, out_ + "shaft.dxf に出力が完了しました．");
    const EzdxfReading r = ReadWithEzdxf(out_ + "shaft.dxf");
    QCOMPARE(r.status, 0);
    // An entity reads as fields parted by tabs. Cutting at the last tab drops the final field and
    // leaves the type and the layer, here with the escape turned back into ®.
    QCOMPARE(r.entities.at(0).substr(0, r.entities.at(0).rfind('\t')), std::string("LINE\t外形®"));
  }

  void cadDrawingFile() {
    Calculated();
    w_->St().StartUp.CadName = "qyDraw";
    w_->St().StartUp.CadProgram = "qyDRAW.EXE";
    // The CAD names were set directly and not through the layer settings dialog, so the buttons
    // have to be brought up to date by hand.
    w_->UpdateOutputButtons();
    QVERIFY(w_->BtnCadOut->isEnabled());
    // The adapter is missing: a message, no crash.
    w_->MnuCadOut->trigger();
    QCOMPARE(rig_->fake->LastMessage().prompt,
             "qyDraw作図に失敗しました．\r\n作図プログラム（" + w_->St().StartUp.WorkPath + "qyDRAW）が見つかりません．");
    // The file only has to exist, as the fake platform records a start and runs nothing. Its name
    // differs in case from the configured qyDRAW.EXE: the extension is dropped, the match ignores
    // case, and the name on disk is the one started. The temporary stream closes at the end of the
    // statement, so the file is complete before the press.
    std::ofstream(w_->St().StartUp.WorkPath + "qyDraw") << "#!/bin/sh\n";
    w_->BtnCadOut_Click();
    QCOMPARE(Bytes(w_->St().StartUp.WorkPath + "CADDRAW.DAT").substr(0, 7), std::string("LAYER\r\n"));
    QCOMPARE(rig_->fake->started.size(), size_t(1));
    QCOMPARE(rig_->fake->started[0].program, w_->St().StartUp.WorkPath + "qyDraw");
  }

  // A first start with the shipped CAD list: the layer settings offer the
  // suite's own adapter, the CAD button then hands the drawing to it, and
  // its DXF carries the shaft's layer names (and reads clean in an outside
  // reader).
  void cadOutputThroughTheShippedAdapter() {
    // Calculated() cannot be used here: the CAD list must be shipped into the rig before Start(),
    // and Calculated() starts the window at once.
    rig_.reset();
    rig_ = std::make_unique<Rig>();
    rig_->Ship({"CADDRAW.INI", "CADDRAW.INI"});
    QVERIFY(rig_->Start());
    w_ = rig_->w.get();
    rig_->AddNode(0, "支持");
    rig_->AddNode(100, "自由", 1000);
    rig_->AddNode(200, "支持");
    rig_->SetDiameters(1, 40, 16);
    rig_->SetDiameters(2, 30);
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    QVERIFY(!w_->BtnCadOut->isEnabled());  // no CAD chosen yet

    QStringList offered;
    rig_->modal.push_back([&](QDialog& d) {
      auto& set = dynamic_cast<LaySet&>(d);
      for (int i = 0; i < set.ComboCAD->count(); ++i) offered << set.ComboCAD->itemText(i);
      set.ComboCAD->setCurrentIndex(set.ComboCAD->findText("qyDraw"));
      // Layer 0 takes the outline and layer 1 the bore; the names typed here are the ones expected
      // in the finished DXF at the end of the test.
      set.TxtLayer[0]->setText(Q("外形線"));
      set.TxtCol[0]->setText("7");
      set.TxtLayer[1]->setText(Q("穴"));
      set.TxtCol[1]->setText("1");
      set.BtnOK_Click();
    });
    w_->MnuLayerConfig->trigger();
    QCOMPARE(offered, (QStringList{Q("使用しない"), "qyDraw", "CADPAC 2D", "IJCAD", "CADSUPER 20XX"}));
    QVERIFY(w_->BtnCadOut->isEnabled());

    const std::string work = w_->St().StartUp.WorkPath;
    std::ofstream(work + "qyDraw") << "#!/bin/sh\n";
    // Emptied so that message 0 is the first one the CAD output gives.
    rig_->fake->messages.clear();
    w_->BtnCadOut_Click();
    QCOMPARE(rig_->fake->messages.at(0).prompt, std::string("qyDrawに作図します．"));
    QCOMPARE(rig_->fake->started.size(), size_t(1));
    QCOMPARE(rig_->fake->started[0].program, work + "qyDraw");

    // What the adapter makes of the drawing file it was started for.
    DxfStandIn cad(work);
    // The program started above was only a stub on record. The adapter's own drawing code is run
    // here in the test's process, on the drawing file the window left in the work folder.
    QCOMPARE(int(RunCadDraw(cad, work)), int(CadDrawEnd::Drawn));
    QVERIFY(cad.Publish());
    const EzdxfReading r = ReadWithEzdxf(cad.DxfPath());
    // Checked first, with the reader's output as the text, so that a machine lacking the outside
    // reader is told apart from a DXF it rejects.
    QVERIFY2(!r.ReaderMissing(), r.output.c_str());
    QCOMPARE(r.status, 0);
    QStringList layers;
    for (const std::string& e : r.entities) layers << Q(e.substr(0, e.rfind('\t')));
    // Keeps the first of each equal pair in its place. The comparison thus shows that lines on
    // these two layers are all there is, and that the outline comes before the bore.
    layers.removeDuplicates();
    QCOMPARE(layers, (QStringList{Q("LINE\t外形線"), Q("LINE\t穴")}));
  }

  void clipboardAndSpreadsheet() {
    Calculated();
    w_->BtnClipCopy->click();
    const std::string text = rig_->fake->clipboard;
    QCOMPARE(text.rfind("軸の応力計算\r\n出力タイトル\t", 0), size_t(0));
    QVERIFY(text.find("\r\n1\t0\t支持\t0\t0\t0\t0\r\n") != std::string::npos);
    // Emptied so that the same text can only be there again because the spreadsheet output put it
    // there.
    rig_->fake->clipboard.clear();
    w_->MnuExcelOut->trigger();
    QCOMPARE(rig_->fake->clipboard, text);
    QCOMPARE(rig_->fake->opened, std::vector<std::string>{w_->St().StartUp.WorkPath + kWorkbookFileName});
    // PK are the first two bytes of a ZIP archive, the container a workbook of this kind is packed
    // in.
    QCOMPARE(Bytes(w_->St().StartUp.WorkPath + kWorkbookFileName).substr(0, 2), std::string("PK"));
  }

  // A desktop without a program for the file's type (no xdg-open): each
  // output that offers to open its file says where it wrote it, and the file
  // is there.
  void writtenFilesTheDesktopCannotOpenAreReportedWhereTheyAre() {
    const struct {
      const char* title;
      std::string file;  // in the output folder; empty: the workbook in the work folder
      std::function<void(Jiku&)> press;
    } cases[] = {
        {"CSV出力", "r.csv", [](Jiku& w) { w.BtnCsvOut_Click(); }},
        {"HTML出力", "r.html", [](Jiku& w) { w.BtnHtmlOut_Click(); }},
        {"BMP出力", "r.bmp", [](Jiku& w) { w.BtnBmpOut_Click(); }},
        {"PDF出力", "r.pdf", [](Jiku& w) { w.BtnPdfOut_Click(); }},
        {"エクセルへ貼り付け", "", [](Jiku& w) { w.BtnExcelOut_Click(); }},
    };
    // Every case queues the full set of answers, though not every output asks for all of them: the
    // preview handler serves the PDF output, and the workbook has its fixed place in the work
    // folder. Calculated() makes a new rig for each case, so leftovers cannot reach the next one.
    for (const auto& c : cases) {
      Calculated();
      for (const char* f : {"JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT"}) {
        std::filesystem::copy_file(testing_paths::ShippedData(f), w_->St().StartUp.WorkPath + f);
      }
      w_->ReportPath.NewPrinter = [this] { return report::QtPrinterObject::ForPdf(out_ + "printer.pdf"); };
      rig_->modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
      rig_->fake->openSucceeds = false;
      const std::string path = c.file.empty() ? w_->St().StartUp.WorkPath + kWorkbookFileName : out_ + c.file;
      rig_->fake->fileAnswers.push_back(path);
      rig_->fake->msgAnswers.push_back(vbYes);
      c.press(*w_);
      QVERIFY2(std::filesystem::file_size(path) > 0, c.title);
      // The fake records the attempt even though it is told to fail, so this shows that opening
      // was tried once, with the right path.
      QCOMPARE(rig_->fake->opened, std::vector<std::string>{path});
      QCOMPARE(rig_->fake->LastMessage().prompt, WrittenNotOpenedText(path));
      QCOMPARE(rig_->fake->LastMessage().title, std::string(c.title));
      QCOMPARE(rig_->fake->LastMessage().style, int(vbExclamation));
    }
  }

  void tutorials() {
    Calculated();
    // With no tutorial file in place this opens nothing. It must also stay silent, as the check
    // for messages at the end covers both menu items.
    w_->MnuTutorial->trigger();
    QVERIFY(rig_->fake->opened.empty());
    std::filesystem::create_directories(w_->St().StartUp.AppPath + "tut_html/pdf");
    std::ofstream(w_->St().StartUp.AppPath + "tut_html/pdf/zel8_tut_common.pdf") << "%PDF-1.4\n";
    w_->MnuTutorialKyotu->trigger();
    QCOMPARE(rig_->fake->opened,
             std::vector<std::string>{w_->St().StartUp.AppPath + "tut_html/pdf/zel8_tut_common.pdf"});
    QVERIFY(rig_->fake->messages.empty());
  }

  // A calculation that ends without a new result leaves nothing to output,
  // however it ends, also when the data came from a memory slot.
  void outputsGreyOutAfterACalculationWithoutResult() {
    // Four ways for a calculation to end without a result. The singular shaft loses the support at
    // node 1 and has only the one at 200 left; the unbalanced one gets a torque of 10 at node 2
    // with nothing to take it up. Two cases start on tabs 2 and 3, which are closed to the user
    // afterwards, so the window has to move off them.
    const struct {
      const char* name;
      int tab;  // the tab shown when the calculation starts
      std::function<void(Jiku&)> prepare;  // then the calculation runs
      std::vector<int> answers;
    } cases[] = {
        {"No to the long-calculation question", 3, [](Jiku& w) { w.Model.DivSetting = 17; }, {vbYes, vbNo}},
        {"a slot whose mesh is refused", 0,
         [](Jiku& w) {
           w.Model.DivSetting = 20000;
           w.OptClcMemoMode_Click(1);
           w.BtnClcMemoNo_Click(1);
           w.OptClcMemoMode_Click(0);
         },
         {}},
        {"a singular shaft", 2, [](Jiku& w) { w.Model.NodeSupport[1] = "自由"; }, {}},
        {"unbalanced torque", 0, [](Jiku& w) { w.Model.LoadT[2] = 10; }, {}},
    };
    for (const auto& c : cases) {
      Calculated();
      QVERIFY(w_->BtnCsvOut->isEnabled());
      w_->TabMain->setCurrentIndex(c.tab);
      rig_->fake->msgAnswers = {c.answers.begin(), c.answers.end()};
      c.prepare(*w_);
      // Only the first case has two answers. Yes lets the first run finish with a result; No is
      // left for the second run below, which must then discard that result.
      if (c.answers.size() == 2) {
        w_->BtnClc_Click();  // answered Yes: a result with the new subdivision
        QVERIFY2(w_->Model.ResultValid == 1, c.name);
      }
      // The route is chosen by the word "slot" in the case's name, so renaming that case would
      // send it through the calculate button instead.
      if (std::string(c.name).find("slot") != std::string::npos) {
        w_->BtnClcMemoNo_Click(1);  // reading the slot calculates it
      } else {
        w_->BtnClc_Click();
      }
      QVERIFY2(w_->Model.ResultValid == 0, c.name);
      for (QPushButton* b : {w_->BtnPdfOut, w_->BtnBmpOut, w_->BtnPrintOut, w_->BtnCsvOut, w_->BtnHtmlOut,
                             w_->BtnClipCopy, w_->BtnExcelOut, w_->BtnDxfOut, w_->BtnCadOut, w_->BtnPreView}) {
        QVERIFY2(!b->isEnabled(), qPrintable(QString::fromUtf8(c.name) + " " + b->text()));
      }
      for (QAction* a : {w_->MnuExcelOut, w_->MnuFileOut->menuAction(), w_->MnuPrintOut, w_->MnuCadOut}) {
        QVERIFY2(!a->isEnabled(), c.name);
      }
      QVERIFY2(!w_->TabMain->isTabEnabled(2) && !w_->TabMain->isTabEnabled(3), c.name);
      // Tabs 0 and 1 stay open, so the current tab has to be one of them.
      QVERIFY2(w_->TabMain->currentIndex() <= 1, c.name);
      QVERIFY2(w_->BtnPrintConfig->isEnabled(), c.name);
      QVERIFY2(w_->BtnClc->isEnabled() && w_->BtnClc->text() == Q("計算実行(G)"), c.name);
    }
  }

  void outputsGreyOutAfterAnInputChange() {
    Calculated();
    rig_->OpenNode(2);
    // Changing the text is enough: the result is dropped at once, before the new position is
    // confirmed or calculated.
    w_->TxtPos->setText("60");
    QCOMPARE(w_->Model.ResultValid, 0);
    for (QPushButton* b : {w_->BtnCsvOut, w_->BtnHtmlOut, w_->BtnBmpOut, w_->BtnDxfOut, w_->BtnPdfOut, w_->BtnPreView}) {
      QVERIFY(!b->isEnabled());
    }
    QVERIFY(w_->BtnPrintConfig->isEnabled());
    // A disabled button's menu item presses nothing.
    w_->MnuCsvOut->trigger();
    // The window offers each output as a button and as a menu item. An item that got past its
    // disabled button would have asked for a file name, so an empty list of file dialogs shows
    // that nothing ran.
    QVERIFY(rig_->fake->fileDialogs.empty());
  }
};

// Supplies main() with a Qt application for the widgets. The class with Q_OBJECT stands in this
// source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(ShaftOutputsTest)
#include "outputs_test.moc"
