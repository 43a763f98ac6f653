// Zel8_Menu: the suite's launcher.
#include <QApplication>

#include "launcher/zelva_menu.h"
#include "platform/qt_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  zel::LauncherState state;
  zel::ZelvaMenu window(state);
  // Form_Load may already have called quit(), which a later exec() would not notice, so the loop
  // is skipped.
  if (!window.Form_Load()) return state.ExitStatus;
  return app.exec();
}
