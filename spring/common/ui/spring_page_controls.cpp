// The pieces the spring windows' pages are built of (spring_page_controls.h).
#include "spring/common/ui/spring_page_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/numeric_key_filter.h"
#include "common/ui/twips_layout.h"
#include "platform/qt_text.h"

namespace zel {

QLabel* NewUnitLabel(QWidget* parent, const char* text) {
  QLabel* l = NewCaption(parent, text);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

QLabel* SpringInputRows::Caption(const char* text, int row) const {
  QLabel* l = NewCaption(page_, text);
  // A long caption (the stress basis) takes two lines, centred on its box,
  // within the gap to the rows above and below.
  l->setWordWrap(true);
  PlaceTwips(l, kCaptionLeft, Top(row) - 75, kBoxLeft - kCaptionLeft - 60, 465);
  return l;
}

QLineEdit* SpringInputRows::Box(int row, const QLabel* caption) const {
  auto* b = new QLineEdit(Q("0"), page_);
  NameNumberBox(b, caption);
  b->setAlignment(Qt::AlignRight);
  PlaceTwips(b, kBoxLeft, Top(row), kUnitLeft - kBoxLeft - 60, 315);
  return b;
}

QLabel* SpringInputRows::Unit(const char* text, int row) const {
  QLabel* l = NewUnitLabel(page_, text);
  PlaceTwips(l, kUnitLeft, Top(row), kButtonLeft - kUnitLeft - 30, 315);
  return l;
}

QComboBox* SpringInputRows::WireList(int row) const {
  auto* c = new QComboBox(page_);
  PlaceTwips(c, kBoxLeft, Top(row), kUnitLeft - kBoxLeft - 60, 315);
  c->hide();
  return c;
}

QPushButton* SpringInputRows::Assistant(const char* tip, int row) const {
  QPushButton* b = NewButton(page_, ">", tip);
  PlaceTwips(b, kButtonLeft, Top(row), 390, 315);
  return b;
}

}  // namespace zel
