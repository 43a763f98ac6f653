// Zel8_CamCurve: the free cam curve editor.
#include <QApplication>

#include "cam_curve/app/cam_curve1.h"
#include "platform/qt_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::CamCurve1 window(state);
  if (!window.Form_Load(argc > 1 ? argv[1] : "")) return state.StartUp.ExitStatus;
  return app.exec();
}
