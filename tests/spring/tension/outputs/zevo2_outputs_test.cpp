// The tension spring window's outputs from a spring calculated in the
// window: the hand-off files, the report buttons (through a PDF-mode
// printer), the print settings without results, CSV in both layouts, HTML
// with its bitmap, BMP, DXF, the CAD drawing with its adapter, clipboard and
// spreadsheet, the output buttons' state and the tutorial.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/ui/picture_box.h"
#include "tests/support/test_paths.h"
#include "common/workbook.h"
#include "report/preview.h"
#include "report/printer.h"
#include "report/viewer.h"
#include "spring/tension/app/zevo2.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/unheld_exports.h"
#include "tests/spring/tension/app/zevo2_rig.h"

using namespace zel;

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) { return ReadFileBytes(path).value_or(std::string()); }

using testing_spring::Rig;

}  // namespace

class Zevo2OutputsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Rig> rig_;
  Zevo2* w_ = nullptr;
  std::string out_;

  void Calculated(int hook = 0) {
    rig_.reset();
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Start());
    w_ = rig_->w.get();
    w_->show();
    w_->OptHook[static_cast<size_t>(hook)]->setChecked(true);
    w_->TxtDia->setText("10");
    w_->TxtStress->setText("64");
    w_->TxtBaneK->setText("20");
    w_->TxtSetLen->setText("45");
    w_->TxtLoad->setText("50");
    w_->TxtLoadLen->setText("60");
    w_->TxtHook->setText("8");
    w_->BtnClc_Click();
    QCOMPARE(w_->Data.ResultsValid, 1);
    QVERIFY(w_->LastPicture().Drawn);
    out_ = rig_->app + "out/";
    fs::create_directory(out_);
    rig_->fake->messages.clear();
  }

  std::string Work() { return w_->St().StartUp.WorkPath; }

  // The report prints into out/printer.pdf, and the saved printer values
  // are the PDF printer's: the fixed list's Set_Prt_Init reports any value
  // its printer refuses.
  void UsePdfPrinter() {
    out_ = rig_->app + "out/";
    fs::create_directories(out_);
    w_->ReportPath.NewPrinter = [this] { return report::QtPrinterObject::ForPdf(out_ + "printer.pdf"); };
    ReportSettingsRecord& rs = w_->St().Report.ReportSettings;
    const auto pdfPrinter = report::QtPrinterObject::ForPdf(out_ + "probe.pdf");
    rs.PrinterName = pdfPrinter->DeviceName();
    rs.PaperBin = pdfPrinter->PaperBins().front().code;
  }

 private slots:
  void handOffFiles() {
    Calculated();
    ReportState& rp = w_->St().Report;
    rp.ReportSettings.Title = "試作1";
    rp.ReportSettings.Comment = "一行目\r\n二行目\r\n三行目";
    w_->SavePreViewData();
    const auto data = ReadTextLines(Work() + "ZEL8DATA.TMP");
    QVERIFY(data);
    QVERIFY(data->front().starts_with("\"計算タイトル\",\"試作1\",\"ファイル名，作成日付\","));
    const auto res1 = std::find(data->begin(), data->end(), "\"RES1_DATA\"");
    const auto res1End = std::find(data->begin(), data->end(), "\"RES1_DATA_END\"");
    QCOMPARE(res1End - res1 - 1, long(27));
    QCOMPARE(*(res1 + 1), std::string("\"ばねの種類\",\"引張コイルばね\""));
    QCOMPARE(*(res1End + 2), std::string("\"\""));
    QCOMPARE(rp.ReportSections.CommentLines, 3);
    QCOMPARE(rp.ReportSections.ColWidth[2][1], 120);
    QCOMPARE(data->back(), std::string("\"三行目\""));
    const auto picture = ReadTextLines(Work() + "ZEL8IMG.TMP");
    QVERIFY(picture);
    QCOMPARE((*picture)[0], std::string("引張コイルばね"));
    QVERIFY(std::count(picture->begin(), picture->end(), "ARC") > 0);
    QVERIFY(!QImage(QString::fromStdString(Work() + "ZEL8IMG.BMP")).isNull());
  }

  void previewAndPdfThroughThePrinter() {
    Calculated();
    w_->St().Report.ReportSettings.Title = "引張コイルばね 試作1";
    w_->St().Report.ReportSettings.Comment = "試作1号。取付け穴間 60 mm で使用する。\r\n表面処理：なし";
    UsePdfPrinter();
    int pages = 0;
    int mode = -9;
    rig_->modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      pages = p.arv1->PageCount();
      mode = w_->St().Report.DlgMode;
      p.BtnCancel_Click(1);
    });
    w_->BtnPreView->click();
    QCOMPARE(mode, 3);
    QVERIFY(pages >= 1);
    QVERIFY(rig_->fake->messages.empty());
    // PDF: written through the window, then offered.
    rig_->modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
    rig_->fake->fileAnswers.push_back(out_ + "spring.pdf");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->MnuPdfOut->trigger();
    QCOMPARE(Bytes(out_ + "spring.pdf").substr(0, 5), std::string("%PDF-"));
    // Kept beside the other reports' PDFs to look at (pdftoppm).
    fs::create_directories(zel::testing_paths::ReportOutput());
    fs::copy_file(out_ + "spring.pdf", zel::testing_paths::ReportOutput("zevo2_report.pdf"),
                  fs::copy_options::overwrite_existing);
    QCOMPARE(rig_->fake->LastMessage().prompt, out_ + "spring.pdf に出力が完了しました．ファイルを開きますか？");
    QCOMPARE(rig_->fake->LastMessage().title, std::string("PDF出力"));
    // With the vector picture in place of the bitmap (ZEL8IMG.TMP's records).
    w_->St().Report.ReportSettings.ImgColor = 1;
    rig_->modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
    rig_->fake->fileAnswers.push_back(out_ + "vector.pdf");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->BtnPdfOut_Click();
    QCOMPARE(Bytes(out_ + "vector.pdf").substr(0, 5), std::string("%PDF-"));
    fs::copy_file(out_ + "vector.pdf", zel::testing_paths::ReportOutput("zevo2_report_vector.pdf"),
                  fs::copy_options::overwrite_existing);
    // Cancelling the PDF window asks nothing.
    rig_->fake->messages.clear();
    rig_->modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnCancel_Click(1); });
    w_->BtnPdfOut_Click();
    QVERIFY(rig_->fake->messages.empty());
    // Printing directly after the question (exclamation icon) into the PDF printer.
    rig_->fake->msgAnswers.push_back(vbOK);
    w_->BtnPrintOut_Click();
    QCOMPARE(rig_->fake->messages.at(0).title, std::string("印刷実行"));
    QCOMPARE(rig_->fake->messages.at(0).style, int(vbOKCancel + vbExclamation));
    QCOMPARE(w_->St().Report.PrtErrStep, 0);
    QCOMPARE(Bytes(out_ + "printer.pdf").substr(0, 5), std::string("%PDF-"));
  }

  void reportFailuresNameTheirStep() {
    Calculated();
    w_->ReportPath.NewReport = []() -> report::FinishedReport { throw std::runtime_error("no report"); };
    w_->BtnPreView_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("プレビューエラー　err=3"));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("フルプレビュー"));
    w_->BtnPrintConfig_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("プリンタエラー　err=10"));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("印刷設定"));
    QCOMPARE(w_->St().Report.PrtErrStep, 0);
  }

  void printSettingsWithoutResultsWriteNothing() {
    rig_.reset();
    rig_ = std::make_unique<Rig>();
    QVERIFY(rig_->Start());
    w_ = rig_->w.get();
    QCOMPARE(w_->Data.ResultsValid, 0);
    UsePdfPrinter();
    int mode = -9;
    rig_->modal.push_back([&](QDialog& d) {
      mode = w_->St().Report.DlgMode;
      dynamic_cast<report::PreView&>(d).BtnCancel_Click(0);
    });
    w_->MnuPrintConfig->trigger();
    QCOMPARE(mode, 0);
    QVERIFY(!fs::exists(Work() + "ZEL8DATA.TMP"));
    QVERIFY(!fs::exists(Work() + "ZEL8IMG.TMP"));
  }

  void csvInBothLayouts() {
    Calculated();
    rig_->fake->fileAnswers.push_back(out_ + "list.csv");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->BtnCsvOut->click();
    const auto list = ReadTextLines(out_ + "list.csv");
    QVERIFY(list);
    QCOMPARE(list->front(), std::string("\"ばねの種類\",\"引張コイルばね\""));
    QCOMPARE(list->size(), size_t(3 + 26 + w_->Data.Results.CommentCount + 1));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("CSV出力"));
    w_->ChkYomoku->setChecked(true);
    w_->OptRot[1]->setChecked(true);
    rig_->fake->fileAnswers.push_back(out_ + "sheet.csv");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->MnuCsvOut->trigger();
    const auto sheet = ReadTextLines(out_ + "sheet.csv");
    QVERIFY(sheet);
    QCOMPARE(sheet->size(), size_t(2));
    QCOMPARE(std::count((*sheet)[1].begin(), (*sheet)[1].end(), ','), long(21));
    QVERIFY((*sheet)[1].starts_with("\"\",\""));
    QVERIFY((*sheet)[1].find(",\"左\",\"(N/mm)\",") != std::string::npos);
    QCOMPARE(rig_->fake->fileDialogs.back().fileName, std::string("list"));
  }

  void htmlWithItsPicture() {
    Calculated();
    w_->BtnHtmlOut_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("HTML設定ファイルが見つかりません．"));
    QVERIFY(rig_->fake->fileDialogs.empty());
    for (const char* f : {"BANE_HTML_SET.TXT", "BANE_HTML_TABLE.TXT"}) {
      fs::copy_file(testing_paths::ShippedData(f), Work() + f);
    }
    w_->St().Report.ReportSettings.Title = "<試作>";
    w_->St().Report.ReportSettings.Comment = "一行目\r\n二行目";
    rig_->fake->fileAnswers.push_back(out_ + "page.htm");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->MnuHtmlOut->trigger();
    const std::string page = Cp932ToUtf8(Bytes(out_ + "page.htm"));
    QVERIFY(page.find("<IMG SRC=\"page.bmp\">") != std::string::npos);
    QVERIFY(page.find("&lt;試作&gt;") != std::string::npos);
    QVERIFY(page.find("<td>一行目<BR>二行目</td>") != std::string::npos);
    QVERIFY(page.find("TABLE_") == std::string::npos);
    QVERIFY(!QImage(QString::fromStdString(out_ + "page.bmp")).isNull());
    QCOMPARE(rig_->fake->LastMessage().title, std::string("HTML出力"));
    testing_window::CheckHtmlLinksItsPicture(*rig_->fake, out_, [this] { w_->MnuHtmlOut->trigger(); });
  }

  void bmpAndDxf() {
    Calculated();
    rig_->fake->fileAnswers.push_back(out_ + "spring.bmp");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->MnuBmpOut->trigger();
    QCOMPARE(QImage(QString::fromStdString(out_ + "spring.bmp")).size(), w_->Pic1->size());
    w_->St().StartUp.LayerNames[0] = "ばね";
    rig_->fake->fileAnswers.push_back(out_ + "spring.dxf");
    w_->MnuDxfOut->trigger();
    QCOMPARE(rig_->fake->LastMessage().prompt, out_ + "spring.dxf に出力が完了しました．");
    QCOMPARE(rig_->fake->LastMessage().title, std::string("DXF出力"));
    const EzdxfReading r = ReadWithEzdxf(out_ + "spring.dxf");
    QVERIFY2(!r.ReaderMissing(), r.output.c_str());
    QCOMPARE(r.status, 0);
    QVERIFY(r.entities.size() > 20);
  }

  void cadDrawingAndItsFailures() {
    Calculated();
    QVERIFY(!w_->BtnCadOut->isEnabled());
    w_->St().StartUp.CadName = "qyDraw";
    w_->St().StartUp.CadProgram = "qyDRAW.EXE";
    w_->UpdateOutputButtons();
    QVERIFY(w_->BtnCadOut->isEnabled());
    // The adapter is missing: the message titled "ＣＡＤ作図".
    w_->MnuCadOut->trigger();
    QCOMPARE(rig_->fake->LastMessage().prompt,
             "qyDraw作図に失敗しました．\r\n作図プログラム（" + Work() + "qyDRAW）が見つかりません．");
    QCOMPARE(rig_->fake->LastMessage().title, std::string("ＣＡＤ作図"));
    QVERIFY(rig_->fake->started.empty());
    std::ofstream(Work() + "qyDraw") << "#!/bin/sh\n";
    w_->BtnCadOut_Click();
    const std::string drawing = Bytes(Work() + "CADDRAW.DAT");
    QVERIFY(drawing.starts_with("LAYER\r\n\r\n\r\n"));
    QVERIFY(drawing.find("\r\nARC\r\n") != std::string::npos);
    QCOMPARE(rig_->fake->started.size(), size_t(1));
    QCOMPARE(rig_->fake->started[0].program, Work() + "qyDraw");
    // A program name with a folder is never started.
    w_->St().StartUp.CadProgram = "../qyDraw";
    w_->BtnCadOut_Click();
    QCOMPARE(rig_->fake->started.size(), size_t(1));
    QCOMPARE(rig_->fake->LastMessage().title, std::string("ＣＡＤ作図"));
  }

  void clipboardAndSpreadsheet() {
    Calculated();
    w_->BtnClipCopy->click();
    const std::string text = rig_->fake->clipboard;
    QVERIFY(text.starts_with("ばねの種類\t引張コイルばね\r\n出力タイトル\t"));
    QCOMPARE(long(std::count(text.begin(), text.end(), '\n')), long(3 + 26 + w_->Data.Results.CommentCount + 1));
    rig_->fake->clipboard.clear();
    w_->MnuExcelOut->trigger();
    QCOMPARE(rig_->fake->clipboard, text);
    QCOMPARE(Bytes(Work() + kWorkbookFileName).substr(0, 2), std::string("PK"));
  }

  void buttonsFollowTheResults() {
    Calculated();
    QVERIFY(w_->BtnCsvOut->isEnabled() && w_->BtnPreView->isEnabled() && w_->Tab1->isTabEnabled(3));
    w_->TxtLoad->setText("55");
    QCOMPARE(w_->Data.ResultsValid, 0);
    for (QPushButton* b : {w_->BtnPrintOut, w_->BtnPdfOut, w_->BtnCsvOut, w_->BtnHtmlOut, w_->BtnDxfOut,
                           w_->BtnCadOut, w_->BtnClipCopy, w_->BtnExcelOut, w_->BtnBmpOut, w_->BtnPreView}) {
      QVERIFY(!b->isEnabled());
    }
    QVERIFY(!w_->Tab1->isTabEnabled(3));
  }

  void tutorial() {
    Calculated();
    w_->MnuTutorial->trigger();
    QVERIFY(rig_->fake->opened.empty());
    fs::create_directories(w_->St().StartUp.AppPath + "tut_html/pdf");
    std::ofstream(w_->St().StartUp.AppPath + "tut_html/pdf/zel8_tut_bane.pdf") << "%PDF-1.4\n";
    w_->MnuTutorial->trigger();
    QCOMPARE(rig_->fake->opened,
             std::vector<std::string>{w_->St().StartUp.AppPath + "tut_html/pdf/zel8_tut_bane.pdf"});
    QVERIFY(rig_->fake->messages.empty());
  }
};

QTEST_MAIN(Zevo2OutputsTest)
#include "zevo2_outputs_test.moc"
