#include "common/ui/twips_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QPushButton* NewButton(QWidget* parent, const char* caption, const char* tip) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setAutoDefault(false);
  if (tip) b->setToolTip(Q(tip));
  return b;
}

QLabel* NewCaption(QWidget* parent, const char* text) { return new QLabel(Q(text), parent); }

QLabel* NewResultLabel(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setFrameShape(QFrame::Box);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QLineEdit* NewRowEditor(QWidget* parent) {
  auto* e = new QLineEdit(Q("0"), parent);
  e->setFont(JapaneseFont("ＭＳ ゴシック", 9));
  e->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; border: 1px solid #808080; }"));
  e->hide();
  return e;
}

}  // namespace zel
