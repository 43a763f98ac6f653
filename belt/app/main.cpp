// Zel8_Belt: the belt length calculator.
#include <QApplication>

#include "belt/app/belt1.h"
#include "platform/qt_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::Belt1 window(state);
  const std::string argument = argc > 1 ? argv[1] : "";
  if (!window.Form_Load(argument)) return state.StartUp.ExitStatus;
  return app.exec();
}
