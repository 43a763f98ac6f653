// The six plate cam programs: one main, compiled once per program with the
// program's profile (ZEL_CAM_PROGRAM names it).
#include <QApplication>

#include "cam/app/cam_window.h"
#include "platform/qt_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::cam::CamWindow window(state, zel::cam::CamProgram::ZEL_CAM_PROGRAM);
  const std::string argument = argc > 1 ? argv[1] : "";
  if (!window.Form_Load(argument)) return state.StartUp.ExitStatus;
  return app.exec();
}
