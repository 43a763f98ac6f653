// The compression spring window's outputs from the worked example calculated
// in it: the report hand-off with its 31 rows and picture, the report as PDF
// through a PDF-mode printer, the DXF read back and audited by an outside
// reader (also after a zoom that blanks the picture box) and the CSV button
// in both layouts. What it does as every spring window does:
// tests/spring/kinds/window_outputs_test.cpp.
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "common/textio.h"
#include "tests/support/test_paths.h"
#include "report/preview.h"
#include "report/printer.h"
#include "tests/spring/compression/app/bane1_rig.h"
#include "tests/support/ezdxf_reading.h"

using namespace zel;

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) { return ReadFileBytes(path).value_or(std::string()); }

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

class Bane1OutputsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing_compression::Rig> rig_;
  Bane1* w_ = nullptr;
  std::string out_;

  void Calculated() {
    rig_.reset();  // its platform double first, then the new one
    rig_ = std::make_unique<testing_compression::Rig>();
    QVERIFY(rig_->Start({testing_compression::Choose(0)}));
    w_ = rig_->w.get();
    w_->show();
    rig_->TypeWorkedExample();
    w_->BtnClc_Click();
    QCOMPARE(w_->Data.Calculated, 1);
    out_ = rig_->app + "out/";
    fs::create_directories(out_);
    rig_->fake->messages.clear();
  }

 private slots:
  void handOffHoldsThe31Rows() {
    Calculated();
    w_->SavePreViewData();
    const std::string work = w_->St().StartUp.WorkPath;
    const auto data = ReadTextLines(work + "ZEL8DATA.TMP");
    QVERIFY(data);
    const auto res1 = std::find(data->begin(), data->end(), "\"RES1_DATA\"");
    const auto res1End = std::find(data->begin(), data->end(), "\"RES1_DATA_END\"");
    QCOMPARE(res1End - res1 - 1, long(31));
    QVERIFY(std::find(data->begin(), data->end(), "\"座屈荷重(N)\",\"*****\"") != data->end());
    const auto picture = ReadTextLines(work + "ZEL8IMG.TMP");
    QVERIFY(picture);
    QCOMPARE((*picture)[0], std::string("圧縮コイルばね"));
    QVERIFY(std::count(picture->begin(), picture->end(), "ARC") > 0);
  }

  void reportAsPdf() {
    Calculated();
    w_->ReportPath.NewPrinter = [this] { return report::QtPrinterObject::ForPdf(out_ + "printer.pdf"); };
    ReportSettingsRecord& rs = w_->St().Report.ReportSettings;
    const auto pdfPrinter = report::QtPrinterObject::ForPdf(out_ + "probe.pdf");
    rs.PrinterName = pdfPrinter->DeviceName();
    rs.PaperBin = pdfPrinter->PaperBins().front().code;
    rs.Title = "圧縮コイルばね 計算例";
    rig_->modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
    rig_->fake->fileAnswers.push_back(out_ + "spring.pdf");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->BtnPdfOut_Click();
    QCOMPARE(Bytes(out_ + "spring.pdf").substr(0, 5), std::string("%PDF-"));
    fs::create_directories(zel::testing_paths::ReportOutput());
    fs::copy_file(out_ + "spring.pdf", zel::testing_paths::ReportOutput("bane1_report.pdf"),
                  fs::copy_options::overwrite_existing);
  }

  void dxfPassesAnOutsideAuditEvenWhenZoomedAway() {
    Calculated();
    for (const char* name : {"spring.dxf", "zoomed.dxf"}) {
      rig_->fake->fileAnswers.push_back(out_ + name);
      w_->BtnDxfOut_Click();
      QCOMPARE(rig_->fake->LastMessage().prompt, out_ + name + " に出力が完了しました．");
      const EzdxfReading r = ReadWithEzdxf(out_ + name);
      QVERIFY2(!r.ReaderMissing(), r.output.c_str());
      QCOMPARE(r.status, 0);
      QCOMPARE(static_cast<int>(r.entities.size()), w_->LastPicture().List.PrimCount);
      fs::create_directories(zel::testing_paths::ReportOutput());
      fs::copy_file(out_ + name, zel::testing_paths::ReportOutput("bane1_") + name,
                    fs::copy_options::overwrite_existing);
      // A zoom far out blanks the box; the drawing keeps its entities.
      w_->View.ViewScale = 1e7;
      w_->DrawCompressionSpring();
      QVERIFY(!w_->LastPicture().Drawn);
    }
  }

  void csvButtonWritesTheLayoutTheCheckBoxChooses() {
    Calculated();
    ReportSettingsRecord& rs = w_->St().Report.ReportSettings;
    rs.Title = "試作1";
    rs.Comment = "一行目\r\n二行目\r\n三行目";
    QVERIFY(w_->ChkYomoku->isEnabled());
    // Unchecked: the result list, one record per row 2..31, per comment, and
    // the comment of three lines inside its quotes.
    rig_->fake->fileAnswers.push_back(out_ + "list.csv");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->BtnCsvOut_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, out_ + "list.csv に出力が完了しました．ファイルを開きますか？");
    const std::string list = ReadCp932Text(out_ + "list.csv");
    QCOMPARE(Lines(list), static_cast<size_t>(3 + 30 + w_->Data.Results.CommentCount + 1 + 2));
    QVERIFY(list.starts_with("\"ばねの種類\",\"圧縮コイルばね\"\r\n\"出力タイトル\",\"試作1\"\r\n"));
    QVERIFY(list.ends_with("\"出力コメント\",\"一行目\r\n二行目\r\n三行目\"\r\n"));
    // Checked, left-handed: the data sheet from the labels as shown.
    w_->ChkYomoku->setChecked(true);
    w_->SpringWindow::OptRot[1]->setChecked(true);
    rig_->fake->fileAnswers.push_back(out_ + "sheet.csv");
    rig_->fake->msgAnswers.push_back(vbNo);
    w_->BtnCsvOut_Click();
    const std::string sheet = ReadCp932Text(out_ + "sheet.csv");
    QCOMPARE(Lines(sheet), size_t(2));
    const std::string values = sheet.substr(sheet.find("\r\n") + 2);
    QCOMPARE(std::count(values.begin(), values.end(), ','), 24L);
    QVERIFY2(values.starts_with("\"試作1\",\"" + w_->Data.Materials.MatTabText1[static_cast<size_t>(w_->Data.MatIndex)] + "\""),
             values.c_str());
    QVERIFY2(values.find("\"左\",\"(N/mm)\",\"" + S(w_->LblK->text()) + "\",\"(N)\",\"(N/mm2)\",\"" +
                         S(w_->LblSetLen->text()) + "\"") != std::string::npos,
             values.c_str());
    QVERIFY(values.ends_with("\"" + S(w_->LblW->text()) + "\"\r\n"));
  }

};

QTEST_MAIN(Bane1OutputsTest)
#include "bane1_outputs_test.moc"
