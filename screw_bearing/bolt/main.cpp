// Zel8_Bolt: the screw tension calculator.
#include <QApplication>

#include "platform/qt_app.h"
#include "screw_bearing/bolt/bolt_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::Bolt1 window(state);
  if (!window.Form_Load()) return state.StartUp.ExitStatus;
  return app.exec();
}
