// Screens of the torsion spring window to look at by eye: the material chart
// after the start, the results page of a calculated spring (SWP-A, d 2 mm,
// mean diameter 20 mm, 5 turns, free angle 90, maximum angle 150, arms 30),
// the same at the maximum angle, and its report PDF and DXF written through
// the window's own buttons.
//   bane3_screens <folder/>
#include <QApplication>
#include <cstdio>
#include <QLineEdit>
#include <QRadioButton>

#include "report/preview.h"
#include "tests/spring/torsion/app/bane3_rig.h"

using namespace zel;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const std::string out = argv[1];
  testing_torsion::Rig rig(false);
  rig.Ship({"Default/MAT_BANE3.CSV", "MAT_BANE3.CSV"});
  rig.Ship({"Default/Senkei_Bane.CSV", "Senkei_Bane.CSV"});
  if (!rig.Start()) return 1;
  Bane3* w = rig.w.get();
  w->show();
  testing_window::Settle();
  w->grab().save(QString::fromStdString(out + "bane3_chart.png"));

  rig.TypeWorkedSpring();
  w->TxtFreeAng->setText("90");
  w->TxtMaxAng->setText("150");
  w->TxtArmL1->setText("30");
  w->TxtArmL2->setText("30");
  w->BtnClc_Click();
  testing_window::Settle();
  w->grab().save(QString::fromStdString(out + "bane3_results.png"));
  w->OptAng[1]->setChecked(true);
  testing_window::Settle();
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
