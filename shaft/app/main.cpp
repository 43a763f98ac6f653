// Zel8_Jiku: the shaft stress calculator.
#include <QApplication>

#include "common/startup.h"
#include "platform/qt_app.h"
#include "shaft/app/jiku.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::Jiku window(state);
  const std::string argument = argc > 1 ? argv[1] : "";
  // Form_Load gets the first command-line argument, or an empty text without one; when it returns
  // false, the event loop never starts.
  if (!window.Form_Load(argument)) return state.StartUp.ExitStatus;
  return app.exec();
}
