// Calculates a stepped shaft with two bearings, a gear load, a belt pull, a
// distributed load and a torque through it, and paints its picture off the
// screen into PNG files, to look at:
//   shaft_picture_render OUTPUT_FOLDER
// writes shaft_model.png (before the calculation, node tab with grid) and
// shaft_fixed.png (a wall at the last node, positions in the node numbers,
// node 3 being edited), shaft_result.png (after the calculation, result tab)
// and the same zoomed in.
//   shaft_picture_render --show SECONDS
// shows the calculated shaft in a picture box on the screen for a while
// instead, with the mouse at work (pan, zoom, wheel), to take a screenshot.
#include <QApplication>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
#include "common/ui/wheel_hook.h"
#include "fake_picture_host.h"
#include "platform/qt_app.h"

namespace {

zel::ShaftMaterialBoxes Steel() {
  zel::ShaftMaterialBoxes b;
  b.TxtYang = "206000";
  b.TxtYoko = "79000";
  b.TxtMitudo = "7.85";
  b.TxtKigou = "S45C";
  b.TxtTuyosaM = "400";
  b.TxtTuyosaS = "240";
  b.TxtTuyosaT = "240";
  return b;
}

void Shaft(zel::ShaftModel& m) {
  using namespace zel;
  m.UnitSystem = 0;
  m.UnitFactor = kGravityFactor;
  const double xs[] = {0, 60, 200, 320, 400, 480};
  const double dOut[] = {30, 40, 45, 40, 30};
  const double dIn[] = {0, 0, 15, 15, 0};
  m.NodeCount = 6;
  for (int i = 1; i <= 6; ++i) m.NodeX[i] = xs[i - 1];
  for (int i = 1; i <= 5; ++i) {
    m.DiaOut[i] = dOut[i - 1];
    m.DiaIn[i] = dIn[i - 1];
    CalcSectionProperties(m, i);
  }
  m.NodeSupport[2] = kSupportSimple;
  m.NodeSupport[5] = kSupportSimple;
  m.LoadT[1] = 200000;
  m.LoadT[6] = -200000;
  m.LoadF[3] = 3000;
  m.LoadF[6] = -1200;
  m.LoadM[4] = 40000;
  m.LoadE[3] = 5;
}

bool Save(const zel::ImageCanvas& c, const std::string& path) {
  if (!c.Image().save(QString::fromStdString(path), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool Calculate(zel::test::FakePictureHost& host) {
  zel::ShaftCalcHooks hooks;
  hooks.Confirm = [](const zel::ShaftMessage&) { return true; };
  const zel::ShaftCalcResult r = zel::CalculateShaft(host.model, Steel(), host.results, hooks);
  if (r.Outcome != zel::ShaftCalcOutcome::Done) {
    std::fprintf(stderr, "calculation failed: %s\n", r.Message.Message.c_str());
    return false;
  }
  return true;
}

int Show(QApplication& app, int seconds) {
  QWidget window;
  window.setWindowTitle("軸の応力計算");
  auto* layout = new QVBoxLayout(&window);
  auto* box = new zel::PictureBox(zel::JapaneseFont("ＭＳ Ｐゴシック", 12));
  layout->addWidget(box);
  window.resize(980, 360);
  zel::test::FakePictureHost host;
  zel::ShaftPicture picture(host, box->canvas());
  host.picture = &picture;
  QObject::connect(box, &zel::PictureBox::MouseDown,
                   [&](int b, int s, double x, double y) { picture.Pic1_MouseDown(b, s, x, y); });
  QObject::connect(box, &zel::PictureBox::MouseMove,
                   [&](int b, int s, double x, double y) { picture.Pic1_MouseMove(b, s, x, y); });
  QObject::connect(box, &zel::PictureBox::MouseUp,
                   [&](int b, int s, double x, double y) { picture.Pic1_MouseUp(b, s, x, y); });
  QObject::connect(box, &zel::PictureBox::Resized, [&] { picture.DrawShaftImage(); });
  zel::InstallWheelHook(&window, &picture);
  Shaft(host.model);
  host.tab = 2;
  host.settings.Units = 1;
  if (!Calculate(host)) return 1;
  window.show();
  picture.DrawShaftImage();
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc >= 3 && std::string(argv[1]) == "--show") return Show(app, std::atoi(argv[2]));
  if (argc < 2) {
    std::fprintf(stderr, "usage: shaft_picture_render OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  zel::ImageCanvas canvas(QSize(960, 320), zel::JapaneseFont("ＭＳ Ｐゴシック", 12));
  zel::test::FakePictureHost host;
  zel::ShaftPicture picture(host, canvas);
  host.picture = &picture;
  Shaft(host.model);
  host.settings.ElemNo = 1;

  host.tab = 0;
  picture.DrawShaftImage();
  if (!Save(canvas, out + "shaft_model.png")) return 1;

  // The same with a wall at the last node, positions in the node numbers
  // and the row of node 3 open for editing.
  {
    zel::test::FakePictureHost h2;
    zel::ShaftPicture p2(h2, canvas);
    h2.picture = &p2;
    Shaft(h2.model);
    h2.model.NodeSupport[6] = zel::kSupportFixed;
    h2.settings.NodeX = 1;
    h2.currentNodeRow = 3;
    h2.txtPosVisible = true;
    p2.DrawShaftImage();
    if (!Save(canvas, out + "shaft_fixed.png")) return 1;
  }

  if (!Calculate(host)) return 1;
  host.tab = 2;
  host.settings.ElemNo = 0;
  host.settings.Units = 1;
  picture.DrawShaftImage();
  if (!Save(canvas, out + "shaft_result.png")) return 1;
  std::printf("max deflection %s at %s, max moment %s at %s\n", host.labels.LblYMax.c_str(),
              host.labels.LblYMaxPos.c_str(), host.labels.LblMMax.c_str(), host.labels.LblMMaxPos.c_str());

  picture.ViewScale = 0.4;
  picture.ViewPanX = -0.4;
  picture.DrawShaftImage();
  if (!Save(canvas, out + "shaft_result_zoomed.png")) return 1;
  if (!canvas.SaveBmp(out + "shaft_result.bmp")) return 1;
  return 0;
}
