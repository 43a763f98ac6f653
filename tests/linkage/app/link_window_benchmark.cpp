// Timing of a linkage run through the window (offscreen): the shipped
// four-bar imported through the start-up choice, its crank turning 1 degree
// a step for 360 steps with no delay, in the continuous mode with transient
// shapes and the traces of two nodes, as a designer watches it.
//
// Beside it what such a run cannot do without: the run of the core alone
// (the same steps, the drawing hooks doing nothing) and one drawing of each
// step: its traces and shapes painted into an image of the picture's size,
// and that image shown once, painted whole onto a surface as a window's
// repaint does. The window's run is judged against their sum.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "linkage/app/link.h"
#include "tests/linkage/core/linkage_run_models.h"
#include "tests/support/window_rig.h"

namespace zel::linkage {
namespace {

using testing_window::Choose;
using testing_window::PressButton;
using testing_window::ShippedFile;
using testing_window::WindowRig;

constexpr int kSteps = 360;

class Rig : public WindowRig {
 public:
  Rig()
      : WindowRig(std::vector<ShippedFile>{{"Template/Default.ZSL", "Template/Default.ZSL"},
                                           {"Sample/四節リンク_例.dxf", "Sample/四節リンク_例.dxf"}}) {
    fake->fileAnswers = {app + "Sample/四節リンク_例.dxf"};
    modal = {Choose(1), PressButton("確定")};
    w = std::make_unique<Link>(st);
    w->StartEnv.appPath = app;
    w->Form_Load("");
    w->YieldToWindow = [](int) {};
    w->resize(TwipsToPixels(20000), TwipsToPixels(12000));
    w->show();
    QApplication::processEvents();
    w->Tab1->setCurrentIndex(3);
    w->txtDrvN1[0]->setText("1");
    w->txtDrvN2[0]->setText("3");
    w->cmbDrvKind[0]->setCurrentIndex(2);
    w->txtDrvSS[0]->setText("1");
    w->txtDrvES[0]->setText(QString::number(kSteps));
    w->txtDrvVL[0]->setText("1");
    w->Model.Nodes[2].Trace = 1;
    w->Model.Nodes[3].Trace = 1;
    w->optJikko[0]->setChecked(true);
    w->optDraw[0]->setChecked(true);
    QApplication::processEvents();
  }
  std::unique_ptr<Link> w;
};

// One window for every benchmark; it goes before the application does.
std::unique_ptr<Rig> rig;

Link& Window() {
  if (!rig) rig = std::make_unique<Rig>();
  return *rig->w;
}

void BM_WindowRun(benchmark::State& state) {
  Link& w = Window();
  for (auto _ : state) {
    w.BtnClc_Click();
    if (w.Drive.LastStep != kSteps) state.SkipWithError("the run did not complete");
  }
}

void BM_CoreRun(benchmark::State& state) {
  test_models::RunRig core(test_models::ShippedFourBar(kSteps));
  for (auto _ : state) {
    if (core.Run() != RunEnd::Completed) state.SkipWithError("the run did not complete");
  }
}

// Each step's traces and shapes painted once into an image of the picture's
// size and the image shown, from the window's last run.
void BM_OneDrawingPerStep(benchmark::State& state) {
  Link& w = Window();
  w.BtnClc_Click();
  ImageCanvas image(w.Pic1->size(), w.font());
  QImage screen(w.Pic1->size(), QImage::Format_ARGB32_Premultiplied);
  const Canvas& pic = w.Pic1->canvas();
  StepPictureOptions o;
  o.LayerShown.fill(true);
  for (auto _ : state) {
    image.Scale(pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleRight(), pic.ScaleBottom());
    for (int s = 1; s <= kSteps; ++s) {
      DrawStepLines(image, w.Model, w.Steps, s, o, true);
      DrawStepShapes(image, w.Model, w.Steps, s, o);
      QPainter p(&screen);
      p.drawImage(0, 0, image.Image());
    }
    benchmark::DoNotOptimize(screen.constBits());
  }
}

BENCHMARK(BM_WindowRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDrawingPerStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel::linkage

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  zel::linkage::rig.reset();
  return 0;
}
