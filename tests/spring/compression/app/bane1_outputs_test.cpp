// The compression spring window's outputs from the worked example calculated
// in it: the report hand-off with its 31 rows and picture, the report as PDF
// through a PDF-mode printer, and the DXF read back and audited by an
// outside reader, also after a zoom that blanks the picture box.
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "common/textio.h"
#include "report/preview.h"
#include "report/printer.h"
#include "tests/spring/compression/app/bane1_rig.h"
#include "tests/support/ezdxf_reading.h"

using namespace zel;

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) { return ReadFileBytes(path).value_or(std::string()); }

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
    fs::create_directories(ZEL_REPORT_OUTPUT);
    fs::copy_file(out_ + "spring.pdf", std::string(ZEL_REPORT_OUTPUT) + "/bane1_report.pdf",
                  fs::copy_options::overwrite_existing);
  }

  void dxfPassesAnOutsideAuditEvenWhenZoomedAway() {
    Calculated();
    for (const char* name : {"spring.dxf", "zoomed.dxf"}) {
      rig_->fake->fileAnswers.push_back(out_ + name);
      w_->BtnDxfOut_Click();
      QCOMPARE(rig_->fake->LastMessage().prompt, out_ + name + " に出力が完了しました．");
      const EzdxfReading r = ReadWithEzdxf(out_ + name);
      if (r.ReaderMissing()) QSKIP("python3-ezdxf is not installed");
      QCOMPARE(r.status, 0);
      QCOMPARE(static_cast<int>(r.entities.size()), w_->LastPicture().List.PrimCount);
      fs::create_directories(ZEL_REPORT_OUTPUT);
      fs::copy_file(out_ + name, std::string(ZEL_REPORT_OUTPUT) + "/bane1_" + name,
                    fs::copy_options::overwrite_existing);
      // A zoom far out blanks the box; the drawing keeps its entities.
      w_->View.ViewScale = 1e7;
      w_->DrawCompressionSpring();
      QVERIFY(!w_->LastPicture().Drawn);
    }
  }
};

QTEST_MAIN(Bane1OutputsTest)
#include "bane1_outputs_test.moc"
