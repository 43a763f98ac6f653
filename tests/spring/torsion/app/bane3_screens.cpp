// Screens of the torsion spring window to look at by eye: the material chart
// after the start, the results page of a calculated spring (SWP-A, d 2 mm,
// mean diameter 20 mm, 5 turns, free angle 90, maximum angle 150, arms 30),
// the same at the maximum angle, and its report PDF and DXF written through
// the window's own buttons.
//   bane3_screens <folder/>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <memory>

#include "report/preview.h"
#include "spring/torsion/app/bane3.h"
#include "tests/support/window_rig.h"

using namespace zel;

namespace {

void Settle(QApplication& app) {
  for (int i = 0; i < 20; ++i) {
    app.processEvents();
    QThread::msleep(20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const std::string out = argv[1];
  testing_window::WindowRig rig({{"Default/MAT_BANE3.CSV", "MAT_BANE3.CSV"},
                                 {"Default/Senkei_Bane.CSV", "Senkei_Bane.CSV"}});
  auto w = std::make_unique<Bane3>(rig.st);
  w->StartEnv.appPath = rig.app;
  if (!w->Form_Load("")) return 1;
  w->show();
  Settle(app);
  w->grab().save(QString::fromStdString(out + "bane3_chart.png"));

  w->OptDia[2]->setChecked(true);
  w->OptStress[2]->setChecked(true);
  w->OptBaneK[2]->setChecked(true);
  w->TxtDia->setText("20");
  w->TxtStress->setText("2");
  w->TxtBaneK->setText("5");
  w->TxtFreeAng->setText("90");
  w->TxtMaxAng->setText("150");
  w->TxtArmL1->setText("30");
  w->TxtArmL2->setText("30");
  w->BtnClc_Click();
  Settle(app);
  w->grab().save(QString::fromStdString(out + "bane3_results.png"));
  w->OptAng[1]->setChecked(true);
  Settle(app);
  w->grab().save(QString::fromStdString(out + "bane3_results_max.png"));

  rig.fake->fileAnswers.push_back(out + "bane3.dxf");
  w->BtnDxfOut_Click();
  rig.modal.push_back([](QDialog& d) {
    if (auto* p = dynamic_cast<report::PreView*>(&d)) p->BtnPdfOut_Click();
  });
  rig.fake->fileAnswers.push_back(out + "bane3.pdf");
  rig.fake->msgAnswers.push_back(vbNo);
  w->BtnPdfOut_Click();
  for (const auto& m : rig.fake->messages) std::printf("%s | %s\n", m.title.c_str(), m.prompt.c_str());
  return 0;
}
