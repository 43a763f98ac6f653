// A spring window started in a fresh program folder over the generic window
// rig: the platform double answers message boxes and file dialogs, the
// rig's script the modal dialogs. Each spring's rig adds the folder's
// tables and the typing of its springs.
#pragma once

#include <QApplication>
#include <QThread>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/window_rig.h"

namespace zel::testing_window {

template <typename Window>
class SpringRig : public WindowRig {
 public:
  explicit SpringRig(const std::vector<ShippedFile>& shipped = {}) : WindowRig(shipped) {}

  // Creates the window and runs its load handler with the modal answers
  // given (unanswered start-up dialogs start from zero).
  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Window>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  std::unique_ptr<Window> w;
};

// The shipped material table MAT_BANE.CSV and wire list of the tension and
// compression springs, or nothing.
inline std::vector<ShippedFile> SpringTables(bool withTables) {
  if (!withTables) return {};
  return {{"Default/MAT_BANE.CSV", "MAT_BANE.CSV"}, {"Default/Senkei_Bane.CSV", "Senkei_Bane.CSV"}};
}

// Lets a window shown on a display paint: pending events for about 0.4 s
// (the screens to look at by eye).
inline void Settle() {
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

}  // namespace zel::testing_window
