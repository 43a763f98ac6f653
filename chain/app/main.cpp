// Zel8_Chain: the roller chain calculator.
#include <QApplication>

#include "chain/app/chain1.h"
#include "platform/qt_app.h"

// The state is declared before the window that refers to it, so it is destroyed after it.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::Chain1 window(state);
  const std::string argument = argc > 1 ? argv[1] : "";
  if (!window.Form_Load(argument)) return state.StartUp.ExitStatus;
  return app.exec();
}
