/*
 * Runs dialogs through one shared, swappable runner, falling back to exec().
 */
#include "common/ui/modal.h"

#include <QDialog>
#include <utility>

namespace zel {

namespace {
ModalRunner& Installed() {
  static ModalRunner runner;
  return runner;
}
}  // namespace

int RunModal(QDialog& dialog) {
  if (const ModalRunner& runner = Installed()) return runner(dialog);
  return dialog.exec();
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner) : previous_(std::exchange(Installed(), std::move(runner))) {}

// Nested objects must end in reverse order, or an outdated runner comes back.
ScopedModalRunner::~ScopedModalRunner() { Installed() = std::move(previous_); }

}  // namespace zel
