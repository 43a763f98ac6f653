#include "common/ui/numeric_key_filter.h"

#include <QLineEdit>
#include <optional>

#include "common/format.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit) {
  OnKeyPress(box, [box, mode, keyLimit](int& keyAscii) {
    if (TakeNumberPaste(box, keyAscii, mode, *keyLimit)) return;
    keyAscii = FilterNumericKey(keyAscii, mode, S(box->text()), *keyLimit);
  });
}

bool PasteNumber(QLineEdit* box, int mode, double& keyLimit, std::string* oldText,
                 const std::function<bool(const std::string&)>& accepts) {
  // NumericPasteText beeps for the key it refuses.
  const std::optional<std::string> text = NumericPasteText(PastedText(), mode, keyLimit);
  if (!text) return false;
  if (accepts && !accepts(*text)) {
    platform().Beep();
    return false;
  }
  if (oldText) *oldText = S(box->text());
  box->setText(Q(*text));
  return true;
}

bool TakeNumberPaste(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string* oldText,
                     const std::function<bool(const std::string&)>& accepts) {
  if (KeyAscii != kKeyCtrlV) return false;
  PasteNumber(box, mode, keyLimit, oldText, accepts);
  KeyAscii = 0;
  return true;
}

void NumberBoxKeyPress(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string& lastText) {
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(S(box->text()));
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(box, KeyAscii, mode, keyLimit, &lastText)) return;
  KeyAscii = FilterNumericKey(KeyAscii, mode, S(box->text()), keyLimit);
  lastText = S(box->text());
}

}  // namespace zel
