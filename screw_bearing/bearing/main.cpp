// Zel8_Bearing: the rolling-bearing life calculator.
#include <QApplication>

#include "platform/qt_app.h"
#include "screw_bearing/bearing/bearing_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::Bearing1 window(state);
  if (!window.Form_Load()) return state.StartUp.ExitStatus;
  return app.exec();
}
