// Zel8_Hameai: the fit tolerance calculator.
#include <QApplication>

#include "fits/app/hameai.h"
#include "platform/qt_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::ProgramState state;
  zel::Hameai window(state);
  if (!window.Form_Load()) return state.StartUp.ExitStatus;
  return app.exec();
}
