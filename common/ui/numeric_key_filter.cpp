#include "common/ui/numeric_key_filter.h"

#include <QLineEdit>

#include "common/format.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit) {
  OnKeyPress(box, [box, mode, keyLimit](int& keyAscii) {
    keyAscii = FilterNumericKey(keyAscii, mode, S(box->text()), *keyLimit);
  });
}

void NumberBoxKeyPress(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string& lastText) {
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(S(box->text()));
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == kKeyCtrlV) {
    lastText = S(box->text());
    box->setText(Q(FilterNumericText(platform().ClipboardText(), mode, keyLimit)));
    KeyAscii = 0;
    return;
  }
  KeyAscii = FilterNumericKey(KeyAscii, mode, S(box->text()), keyLimit);
  lastText = S(box->text());
}

}  // namespace zel
