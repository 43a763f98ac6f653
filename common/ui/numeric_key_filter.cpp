#include "common/ui/numeric_key_filter.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "common/control_code.h"
#include "common/format.h"
#include "common/ui/fitted_text.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kEnteredLength = "zelEnteredLength";

// The most characters the user may put into `box`.
int EnteredLength(const QLineEdit* box) {
  const QVariant own = box->property(kEnteredLength);
  return own.isValid() ? std::min(own.toInt(), box->maxLength()) : box->maxLength();
}

}  // namespace

void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit) {
  ShowTextFromStart(box);
  OnKeyPress(box, [box, mode, keyLimit](int& keyAscii) {
    if (TakeNumberPaste(box, keyAscii, mode, *keyLimit)) return;
    keyAscii = FilterBoxKey(box, keyAscii, mode, *keyLimit);
  });
}

void LimitEnteredLength(QLineEdit* box, int length) { box->setProperty(kEnteredLength, length); }

int FilterBoxKey(const QLineEdit* box, int key, int mode, double& keyLimit) {
  const QString text = box->text();
  const int from = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
  const int replaced = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
  const bool character = key >= 0 && !IsControlCode(static_cast<char32_t>(key));
  if (character && text.size() - replaced >= EnteredLength(box)) return 0;
  return FilterNumericKey(key, mode, S(text), keyLimit, S(text.left(from)).size(),
                          S(text.mid(from, replaced)).size());
}

bool PasteNumber(QLineEdit* box, int mode, double& keyLimit, std::string* oldText,
                 const std::function<bool(const std::string&)>& accepts) {
  // NumericPasteText beeps for the key it refuses.
  const std::optional<std::string> text = NumericPasteText(PastedText(), mode, keyLimit);
  if (!text) return false;
  if (Q(*text).size() > EnteredLength(box) || (accepts && !accepts(*text))) {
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
  KeyAscii = FilterBoxKey(box, KeyAscii, mode, keyLimit);
  lastText = S(box->text());
}

}  // namespace zel
