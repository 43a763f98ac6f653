// Screens of the compression spring window to look at by eye: the worked
// example calculated (results tab and spring), then the section view at the
// free length, left-hand and horizontal, saved as PNG files.
//   bane1_screens <folder/>
#include <QApplication>
#include <QCheckBox>

#include "tests/spring/compression/app/bane1_rig.h"

using namespace zel;
using namespace zel::testing_compression;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const std::string out = argv[1];
  Rig rig;
  if (!rig.Start({Choose(0)})) return 1;
  Bane1& w = *rig.w;
  w.show();
  rig.TypeWorkedExample();
  w.BtnClc_Click();
  testing_window::Settle();
  w.grab().save(QString::fromStdString(out + "bane1_result.png"));
  w.OptDraw[1]->setChecked(true);
  w.OptLen[3]->setChecked(true);
  w.SpringWindow::OptRot[1]->setChecked(true);
  testing_window::Settle();
  w.grab().save(QString::fromStdString(out + "bane1_section_free_left.png"));
  w.ChkRot->setChecked(true);
  w.OptDraw[0]->setChecked(true);
  testing_window::Settle();
  w.grab().save(QString::fromStdString(out + "bane1_horizontal.png"));
  return 0;
}
