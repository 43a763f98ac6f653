// Zel8_Link: the linkage calculator.
#include <QApplication>

#include "linkage/app/link.h"
#include "platform/qt_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::linkage::Link window(state);
  const std::string argument = argc > 1 ? argv[1] : "";
  if (!window.Form_Load(argument)) return state.StartUp.ExitStatus;
  return app.exec();
}
