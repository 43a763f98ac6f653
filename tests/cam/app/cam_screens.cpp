// Screens of the cam window to look at by eye: the result tab of worked
// example A of the link-type cam (Zel8_Cam06) or of the translating
// example (Zel8_Cam01), shown on the display and saved as PNG files, then
// the same after ten wheel steps into the picture, the timing chart with the
// real curve, the layer dialog and the two reference windows.
// It also writes the cam and the chart as DXF files beside them, and the HTML
// page (with its bitmap) and CSV file of the text outputs, and the page of the
// timing chart's tab.
//   cam_screens Cam06|Cam01 <folder/>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QThread>

#include <filesystem>

#include "cam/text_outputs/cam_text_outputs.h"
#include "cam/app/cam_reference_windows.h"
#include "common/ui/layset_dialog.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/test_paths.h"

using namespace zel;
using namespace zel::testing_cam;
using namespace zel::cam;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const std::string which = argv[1];
  const std::string out = argv[2];
  Rig rig;
  const CamProgram program = which == "Cam01" ? CamProgram::Cam01 : CamProgram::Cam06;
  if (!rig.Start(program)) return 1;
  CamWindow& w = *rig.w;
  w.show();
  if (program == CamProgram::Cam01) {
    rig.EnterTranslatingExample();
  } else {
    rig.EnterExampleA();
  }
  w.BtnClc_Click();
  for (int i = 0; i < 20; ++i) {
    app.processEvents();
    QThread::msleep(20);
  }
  w.grab().save(QString::fromStdString(out + which + "_result.png"));
  // The cam as DXF, every kind on its layer, to be read by an outside reader.
  CamOutputChoice choice = w.OutputChoice();
  choice.ChkOut = {true, true, true, true, true};
  TextWriter dxf;
  WriteCamDxfFile(dxf, w.Shape(), choice, w.ShapeLayers());
  dxf.Commit(out + which + ".dxf");
  // The HTML page with the cam's bitmap beside it ("x.html" gets "x.bmp")
  // and the CSV file, from the shipped page templates.
  for (const char* f : {kCamHtmlPage, kCamHtmlTable}) {
    std::filesystem::copy_file(testing_paths::ShippedData(f), w.St().StartUp.WorkPath + f,
                               std::filesystem::copy_options::overwrite_existing);
  }
  w.St().Report.ReportSettings.Title = "例 <b>&";
  w.St().Report.ReportSettings.Comment = "一行目\r\n二行目";
  rig.fake->fileAnswers.push_back(out + which + ".html");
  rig.fake->msgAnswers.push_back(vbNo);
  w.BtnHtmlOut_Click();
  rig.fake->fileAnswers.push_back(out + which + ".csv");
  rig.fake->msgAnswers.push_back(vbNo);
  w.BtnCsvOut_Click();
  // The page of the timing chart's tab, its picture the chart.
  w.Tab1->setCurrentIndex(1);
  app.processEvents();
  rig.fake->msgAnswers.push_back(vbOK);
  rig.fake->fileAnswers.push_back(out + which + "_chart.htm");
  rig.fake->msgAnswers.push_back(vbNo);
  w.BtnHtmlOut_Click();
  w.Tab1->setCurrentIndex(2);
  app.processEvents();
  const double cx = (w.View.ViewXMin + w.View.ViewXMax) / 2 + 20, cy = (w.View.ViewYTop + w.View.ViewYBottom) / 2;
  w.View.Pic1_MouseMove(0, 0, cx, cy);
  for (int i = 0; i < 4; ++i) w.vbWheelzoomdown();
  app.processEvents();
  w.grab().save(QString::fromStdString(out + which + "_zoomed.png"));
  // The cam layer dialog.
  LaySet dialog(w.St().StartUp, CamLayerFrames(w.Settings), &w);
  dialog.show();
  app.processEvents();
  dialog.grab().save(QString::fromStdString(out + which + "_layset.png"));
  // The timing chart with the real curve, and its DXF on its layers.
  w.Tab1->setCurrentIndex(1);
  w.ChkCamCurve->setChecked(true);
  w.ChkOut[4]->setChecked(true);
  for (int i = 0; i < 10; ++i) {
    app.processEvents();
    QThread::msleep(20);
  }
  w.grab().save(QString::fromStdString(out + which + "_chart.png"));
  w.WriteChartDxfNow(out + which + "_chart.dxf");
  // The reference windows.
  CamCurv curv(&w);
  curv.show();
  CamHyoka hyoka(&w);
  hyoka.show();
  for (int i = 0; i < 10; ++i) {
    app.processEvents();
    QThread::msleep(20);
  }
  curv.grab().save(QString::fromStdString(out + "CamCurv.png"));
  hyoka.grab().save(QString::fromStdString(out + "CamHyoka.png"));
  return 0;
}
