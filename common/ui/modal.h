// The one place where the suite shows a window modally. Every modal dialog
// (start-up choice, settings dialogs, layer and template dialogs, the report
// windows) is shown through RunModal, so that a test installs a runner that
// answers the dialog through its handlers instead of blocking.
#pragma once

#include <functional>

class QDialog;

namespace zel {

// Shows the dialog and returns its result (QDialog::exec() unless a test
// runner is installed).
using ModalRunner = std::function<int(QDialog&)>;

int RunModal(QDialog& dialog);

// Installs `runner` while the object lives; the runner installed before it
// comes back afterwards.
class ScopedModalRunner {
 public:
  explicit ScopedModalRunner(ModalRunner runner);
  ~ScopedModalRunner();
  ScopedModalRunner(const ScopedModalRunner&) = delete;
  ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

 private:
  ModalRunner previous_;
};

}  // namespace zel
