// Makes the sample data files of data/Sample/ with the shaft window itself:
// each sample of shaft_samples.h is typed into a fresh window through its
// handlers, calculated, given its report title and comment in the print
// settings, and saved with the window's own save command.
//
//   QT_QPA_PLATFORM=offscreen build/tests/make_shaft_samples data/Sample/
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>

#include "common/files.h"
#include "report/preview.h"
#include "report/printer.h"
#include "tests/shaft/app/shaft_samples.h"
#include "tests/shaft/app/shaft_window_rig.h"
#include "window_rig/sample_folder_main.h"

using namespace zel;
using namespace zel::testing_app;

namespace {

bool MakeSample(const ShaftSample& sample, const std::string& folder) {
  Rig rig;
  if (!rig.Start({Choose(0)})) return false;
  Jiku& w = *rig.w;
  w.ComboZai->setCurrentIndex(w.ComboZai->findText(Q(sample.material)));
  for (const SampleNode& n : sample.nodes) {
    rig.AddNode(n.x, n.support, n.loadF);
    w.TxtLoadT->setText(QString::number(n.loadT));
  }
  for (size_t e = 0; e < sample.elements.size(); ++e) {
    rig.SetDiameters(static_cast<int>(e + 1), sample.elements[e].diaOut, sample.elements[e].diaIn);
  }
  w.BtnClc_Click();
  if (w.Model.ResultValid != 1 || !rig.fake->messages.empty()) {
    std::fprintf(stderr, "%s: the calculation gave no result\n", sample.file.c_str());
    return false;
  }
  // The report's title and comment, as typed in the print settings.
  const std::string scratch = rig.app + "printer.pdf";
  w.ReportPath.NewPrinter = [scratch] { return report::QtPrinterObject::ForPdf(scratch); };
  rig.modal.push_back([&](QDialog& d) {
    auto& p = dynamic_cast<report::PreView&>(d);
    p.TxtTitle->setText(Q(sample.title));
    p.TxtComment->setPlainText(Q(sample.comment));
    p.BtnSetOK_Click();
  });
  w.BtnPrintConfig_Click();
  rig.fake->fileAnswers.push_back(folder + sample.file);
  w.BtnSave_Click();
  if (!FileExists(folder + sample.file)) {
    std::fprintf(stderr, "%s: not saved\n", sample.file.c_str());
    return false;
  }
  std::printf("%s%s\n", folder.c_str(), sample.file.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return testing_samples::SampleFolderMain(argc, argv, [](const std::string& folder) {
    for (const ShaftSample& sample : ShaftSamples()) {
      if (!MakeSample(sample, folder)) return false;
    }
    return true;
  });
}
