// Zel8_Bane3: the torsion coil spring calculator.
#include <QApplication>

#include "platform/qt_app.h"
#include "spring/torsion/app/bane3.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::Bane3 window(state);
  const std::string argument = argc > 1 ? argv[1] : "";
  if (!window.Form_Load(argument)) return state.StartUp.ExitStatus;
  return app.exec();
}
