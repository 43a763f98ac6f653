#include "common/ui/numeric_key_filter.h"

#include <QLineEdit>

#include "common/format.h"
#include "platform/key_press_hook.h"
#include "platform/qt_text.h"

namespace zel {

void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit) {
  OnKeyPress(box, [box, mode, keyLimit](int& keyAscii) {
    keyAscii = FilterNumericKey(keyAscii, mode, S(box->text()), *keyLimit);
  });
}

}  // namespace zel
