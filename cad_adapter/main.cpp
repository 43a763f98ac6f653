// qyDraw: started by a calculator from the work folder, draws the drawing
// file of its own folder and ends.
#include <QApplication>

#include "cad_adapter/cad_draw.h"
#include "cad_adapter/dxf_stand_in.h"
#include "common/files.h"
#include "platform/platform.h"
#include "platform/qt_app.h"

namespace {
constexpr int kAwaitOpeningMs = 15000;
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  const std::string folder = zel::FolderOf(zel::sys::ExecutablePath());
  zel::DxfStandIn cad(folder);
  const zel::CadDrawEnd end = zel::RunCadDraw(cad, folder);
  // What was drawn stays drawn, also after a failure.
  if (!cad.Publish() && end != zel::CadDrawEnd::Failed) zel::ShowCadDrawFailure();
  // A desktop slow to say that it has no program for the drawing still gets
  // its message before the program ends.
  zel::platform().AwaitOpenings(kAwaitOpeningMs);
  return 0;
}
