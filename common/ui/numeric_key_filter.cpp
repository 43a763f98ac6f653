#include "common/ui/numeric_key_filter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QValidator>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "common/control_code.h"
#include "common/format.h"
#include "common/message_style.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/fitted_text.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kEnteredLength = "zelEnteredLength";

// The most characters the user may put into `box`: never more than a
// settings file reads back (kNumberLineLength).
int EnteredLength(const QLineEdit* box) {
  const QVariant own = box->property(kEnteredLength);
  const int most = std::min(static_cast<int>(kNumberLineLength), box->maxLength());
  return own.isValid() ? std::min(own.toInt(), most) : most;
}

// What a number box says of a key or a paste it refuses for its length, as
// the key filter says it of a character it refuses.
void RefuseEntry() { platform().Beep(); }

}  // namespace

void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit) {
  ShowTextFromStart(box);
  OnKeyPress(box, [box, mode, keyLimit](int& keyAscii) {
    if (TakeNumberPaste(box, keyAscii, mode, *keyLimit)) return;
    keyAscii = FilterBoxKey(box, keyAscii, mode, *keyLimit);
  });
}

void InstallNumericKeyFilter(QComboBox* list, int mode, double* keyLimit) {
  QLineEdit* box = list->lineEdit();
  InstallNumericKeyFilter(box, mode, keyLimit);
  // The list hands its keys and an input method's text to its box past the
  // box's own filters.
  OnKeyPress(list, [box, mode, keyLimit](int& keyAscii) {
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
  if (character && text.size() - replaced >= EnteredLength(box)) {
    RefuseEntry();
    return 0;
  }
  return FilterNumericKey(key, mode, S(text), keyLimit, S(text.left(from)).size(),
                          S(text.mid(from, replaced)).size());
}

bool PasteNumber(QLineEdit* box, int mode, double& keyLimit, std::string* oldText,
                 const std::function<bool(const std::string&)>& accepts) {
  // NumericPasteText beeps for the key it refuses.
  const std::optional<std::string> text = NumericPasteText(PastedText(), mode, keyLimit);
  if (!text) return false;
  if (Q(*text).size() > EnteredLength(box) || (accepts && !accepts(*text))) {
    RefuseEntry();
    return false;
  }
  if (oldText) *oldText = S(box->text());
  // Typed over the whole text, as the user's edit: a row editor begins no
  // edit at a paste.
  box->selectAll();
  box->insert(Q(*text));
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

namespace {

constexpr const char* kNumberBoxName = "zelNumberBoxName";

// The caption of a named number box, a child of the box under the object
// name kNumberBoxName.
class NumberBoxName : public QObject {
 public:
  NumberBoxName(QLineEdit* box, std::function<std::string()> caption) : QObject(box), caption_(std::move(caption)) {
    setObjectName(kNumberBoxName);
  }
  std::string Caption() const { return caption_ ? caption_() : std::string(); }

 private:
  std::function<std::string()> caption_;
};

NumberBoxName* NameOf(const QLineEdit* box) {
  return static_cast<NumberBoxName*>(box->findChild<QObject*>(kNumberBoxName, Qt::FindDirectChildrenOnly));
}

// Whether `box` is in use: neither it nor a container hidden, a page that a
// tab or a stack does not show aside. A disabled box still gives its value
// (a row of a table that another row's choice has locked).
bool InUse(const QLineEdit* box) {
  for (const QWidget* w = box; w && !w->isWindow(); w = w->parentWidget()) {
    if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
  }
  return true;
}

// Brings the pages that hold `box` to the front, the outermost tab first, as
// a click on their tabs would.
void ShowPagesOf(QLineEdit* box) {
  std::vector<std::pair<QTabWidget*, QWidget*>> pages;
  for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs) pages.emplace_back(tabs, w);
  }
  for (auto page = pages.rbegin(); page != pages.rend(); ++page) page->first->setCurrentWidget(page->second);
}

constexpr const char* kNumberRequired = "zelNumberRequired";

// The requirement of a number in a box (RequireNumber), a child of the box
// under the object name kNumberRequired.
class NumberRequirement : public QObject {
 public:
  NumberRequirement(QLineEdit* box, std::function<bool()> when) : QObject(box), when_(std::move(when)) {
    setObjectName(kNumberRequired);
  }
  bool Holds() const { return !when_ || when_(); }

 private:
  std::function<bool()> when_;
};

const NumberRequirement* RequirementOf(const QLineEdit* box) {
  return static_cast<NumberRequirement*>(box->findChild<QObject*>(kNumberRequired, Qt::FindDirectChildrenOnly));
}

constexpr const char* kNumberRange = "zelNumberRange";

// The range of numbers a box holds (HoldNumberRange, HoldNumberAbove), a
// child of the box under the object name kNumberRange.
class HeldRange : public QObject {
 public:
  HeldRange(QLineEdit* box, const NumberRange& range) : QObject(box), range_(range) { setObjectName(kNumberRange); }
  bool Holds(double value) const { return range_.Holds(value); }
  std::string Message(std::string_view caption) const {
    return range_.LeastHeld ? OutOfRangeMessage(caption, range_.Least, range_.Most)
                            : NotAboveMessage(caption, range_.Least);
  }

 private:
  NumberRange range_;
};

const HeldRange* RangeOf(const QLineEdit* box) {
  return static_cast<HeldRange*>(box->findChild<QObject*>(kNumberRange, Qt::FindDirectChildrenOnly));
}

}  // namespace

namespace {

// The number a blank counts as in a box (ShowBlankAs): the box's validator,
// which writes it in place of a blank as part of the change that left the
// blank, and selects it, so that the next key replaces it whatever left the
// blank (a key, a read, an undo) and never types a digit after it.
class BlankShownAs : public QValidator {
 public:
  BlankShownAs(QLineEdit* box, const char* number, std::function<bool()> when, bool zeroToo = false)
      : QValidator(box),
        box_(box),
        number_(QString::fromLatin1(number)),
        when_(std::move(when)),
        zeroToo_(zeroToo) {
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!written_) return;
      written_ = false;
      box_->selectAll();
    });
  }
  State validate(QString& input, int& pos) const override {
    const std::string text = S(input);
    const bool zero = zeroToo_ && !IsNoNumberText(text) && Val(text) == 0;
    if ((TrimBlanks(text).empty() || zero) && Holds()) {
      input = number_;
      pos = static_cast<int>(number_.size());
      written_ = true;
    }
    // Never less: a box whose validator holds its text back gives no
    // Return key.
    return Acceptable;
  }
  bool Holds() const { return !when_ || when_(); }
  const QString& Number() const { return number_; }

 private:
  QLineEdit* box_;
  QString number_;
  std::function<bool()> when_;
  bool zeroToo_;
  mutable bool written_ = false;
};

const BlankShownAs* ShownAsOf(const QLineEdit* box) { return dynamic_cast<const BlankShownAs*>(box->validator()); }

// Each box declares its blank once: a declaration takes the place of the
// one before.
void ForgetBlankDeclaration(QLineEdit* box) {
  delete RequirementOf(box);
  if (const BlankShownAs* shown = ShownAsOf(box)) {
    box->setValidator(nullptr);
    delete shown;
  }
}

constexpr const char* kTextBox = "zelTextBox";

}  // namespace

void RequireNumber(QLineEdit* box, std::function<bool()> when) {
  ForgetBlankDeclaration(box);
  new NumberRequirement(box, std::move(when));
}

void TakeBlankAsNoEntry(QLineEdit* box) {
  RequireNumber(box, [] { return false; });
}

void ShowBlankAs(QLineEdit* box, const char* number, std::function<bool()> when) {
  ForgetBlankDeclaration(box);
  box->setValidator(new BlankShownAs(box, number, std::move(when)));
  // A blank the box holds already.
  ShowBlankNumber(box);
}

void ShowBlankAsZero(QLineEdit* box, std::function<bool()> when) { ShowBlankAs(box, "0", std::move(when)); }

void ShowBlankOrZeroAs(QLineEdit* box, const char* number) {
  ForgetBlankDeclaration(box);
  box->setValidator(new BlankShownAs(box, number, {}, true));
  ShowBlankNumber(box);
}

bool ShowBlankNumber(QLineEdit* box) {
  const BlankShownAs* shown = ShownAsOf(box);
  if (!shown || !TrimBlanks(S(box->text())).empty() || !shown->Holds()) return false;
  box->setText(shown->Number());
  return true;
}

void HoldNumberRange(QLineEdit* box, const NumberRange& range) {
  delete RangeOf(box);
  new HeldRange(box, range);
}

void HoldNumberAbove(QLineEdit* box, double bound) {
  HoldNumberRange(box, NumberRange{.Least = bound, .LeastHeld = false});
}

void DeclareTextBox(QLineEdit* box) {
  if (IsTextBox(box)) return;
  auto* mark = new QObject(box);
  mark->setObjectName(kTextBox);
}

void DeclareTextBox(QComboBox* list) { DeclareTextBox(list->lineEdit()); }

bool IsTextBox(const QLineEdit* box) {
  return box->findChild<QObject*>(kTextBox, Qt::FindDirectChildrenOnly) != nullptr;
}

BlankMeaning BlankMeaningOf(const QLineEdit* box) {
  if (const NumberRequirement* required = RequirementOf(box)) {
    return {BlankMeaning::Kind::NoNumber, required->Holds(), {}};
  }
  if (const BlankShownAs* shown = ShownAsOf(box)) return {BlankMeaning::Kind::Number, shown->Holds(), S(shown->Number())};
  return {};
}

bool HoldsNoNumber(const QLineEdit* box) {
  const NumberRequirement* required = RequirementOf(box);
  return IsNoNumberText(S(box->text()), required && required->Holds());
}

bool HoldNumbers(const std::vector<const QLineEdit*>& boxes) {
  return std::none_of(boxes.begin(), boxes.end(), [](const QLineEdit* box) { return HoldsNoNumber(box); });
}

void NameNumberBox(QLineEdit* box, std::function<std::string()> caption) {
  delete NameOf(box);
  new NumberBoxName(box, std::move(caption));
}

void NameNumberBox(QLineEdit* box, const std::string& caption) {
  NameNumberBox(box, [caption] { return caption; });
}

void NameNumberBox(QLineEdit* box, const QLabel* caption) {
  const QPointer<const QLabel> label(caption);
  NameNumberBox(box, [label] { return label ? TrimBlanks(S(label->text())) : std::string(); });
}

std::string NumberBoxCaption(const QLineEdit* box) {
  const NumberBoxName* name = NameOf(box);
  return name ? name->Caption() : std::string();
}

bool NumberBoxTaken(const QLineEdit* box) {
  if (HoldsNoNumber(box)) {
    platform().MsgBox(NoNumberMessage(NumberBoxCaption(box)), vbExclamation, kNoNumberTitle);
    return false;
  }
  const HeldRange* range = RangeOf(box);
  if (!range || range->Holds(Val(S(box->text())))) return true;
  platform().MsgBox(range->Message(NumberBoxCaption(box)), vbExclamation, kNoNumberTitle);
  return false;
}

bool NumberBoxesTaken(const std::vector<QLineEdit*>& boxes) {
  for (QLineEdit* box : boxes) {
    if (!box || !InUse(box) || NumberBoxTaken(box)) continue;
    ShowPagesOf(box);
    if (box->isVisible() && box->isEnabled()) {
      box->setFocus(Qt::OtherFocusReason);
      box->selectAll();
    }
    return false;
  }
  return true;
}

bool NumberBoxesTaken(const QWidget* window) {
  std::vector<QLineEdit*> named;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (box->window() == window->window() && NameOf(box)) named.push_back(box);
  }
  return NumberBoxesTaken(named);
}

void CommandTakingNumbers::RequireNumbers(const std::vector<QLineEdit*>& boxes) {
  for (QLineEdit* box : boxes) RequireNumber(box, [taking = taking_] { return *taking; });
}

bool CommandTakingNumbers::Taken(const std::vector<QLineEdit*>& boxes) const {
  *taking_ = true;
  const bool taken = NumberBoxesTaken(boxes);
  *taking_ = false;
  return taken;
}

}  // namespace zel
