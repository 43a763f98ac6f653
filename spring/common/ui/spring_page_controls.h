// The pieces the spring windows' pages are built of: a flag set for the
// length of a block, option sets selected and grouped, the unit caption and
// the input page's rows (caption, box, unit and ">" assistant at the same
// places in every spring window).
#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zel {

// Sets a flag for the length of a block and puts its old value back on
// every way out (the change guards around an option's own box updates).
class FlagScope {
 public:
  FlagScope(int& flag, int value) : flag_(flag), old_(flag) { flag_ = value; }
  ~FlagScope() { flag_ = old_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  int& flag_;
  int old_;
};

// Selects option `index` of a set (the first for an index out of range).
// Selecting the option already selected runs its handler as well: the
// option handlers set the controls that depend on the choice, which a start
// or a reset relies on.
template <size_t N, typename Handler>
void SelectOption(const std::array<QRadioButton*, N>& set, int index, Handler handler) {
  if (index < 0 || index >= static_cast<int>(N)) index = 0;
  QRadioButton* b = set[static_cast<size_t>(index)];
  if (b->isChecked()) {
    handler(index);
  } else {
    b->setChecked(true);
  }
}

// Puts radio buttons of one option set into a group of their own, so that
// sets sharing a frame stay apart.
template <size_t N>
void GroupOptions(QObject* owner, const std::array<QRadioButton*, N>& set) {
  auto* g = new QButtonGroup(owner);
  for (QRadioButton* b : set) g->addButton(b);
}

// A unit caption: a caption aligned to the left.
QLabel* NewUnitLabel(QWidget* parent, const char* text);

// The spring windows' input page, one row a value: caption, box, unit and
// ">" assistant at the same places in every spring window.
class SpringInputRows {
 public:
  explicit SpringInputRows(QWidget* page) : page_(page) {}
  static constexpr double kCaptionLeft = 120, kBoxLeft = 3690, kUnitLeft = 5040, kButtonLeft = 6090;
  static double Top(int row) { return 240.0 + 480.0 * row; }
  QLabel* Caption(const char* text, int row) const;
  // A numeric box holding "0", named by its caption (NameNumberBox).
  QLineEdit* Box(int row, const QLabel* caption) const;
  QLabel* Unit(const char* text, int row) const;
  // The wire-size list, hidden, in the place of the box of `row`.
  QComboBox* WireList(int row) const;
  // A ">" assistant button with its tip.
  QPushButton* Assistant(const char* tip, int row) const;

 private:
  QWidget* page_;
};

}  // namespace zel
