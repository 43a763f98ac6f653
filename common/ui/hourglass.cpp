#include "common/ui/hourglass.h"

#include <QApplication>
#include <QCursor>

namespace zel {

Hourglass::Hourglass() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  on_ = true;
}

void Hourglass::Reset() {
  if (!on_) return;
  QApplication::restoreOverrideCursor();
  on_ = false;
}

}  // namespace zel
