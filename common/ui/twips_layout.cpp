#include "common/ui/twips_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ui/fitted_text.h"
#include "platform/platform.h"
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
  auto* l = new ResultLabel(parent);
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
  SetRowEditorLook(e);
  e->hide();
  return e;
}

TwipsPlace RestoredPlaceTwips(std::optional<double> left, std::optional<double> top, double width, double height) {
  Platform& p = platform();
  std::vector<ScreenRect> screens = p.ScreensTwips();
  if (screens.empty()) {
    screens.push_back({0, 0, static_cast<double>(p.ScreenWidthTwips()), static_cast<double>(p.ScreenHeightTwips())});
  }
  const ScreenPlace place = PlaceOnScreens(screens, left, top, width, height);
  return {place.left, place.top};
}

void MoveWindowTwips(QWidget* window, std::optional<double> left, std::optional<double> top) {
  const TwipsPlace p =
      RestoredPlaceTwips(left, top, PixelsToTwips(window->width()), PixelsToTwips(window->height()));
  window->move(TwipsToPixels(p.Left), TwipsToPixels(p.Top));
}

void SetClientPlaceTwips(QWidget* window, std::optional<double> left, std::optional<double> top, double width,
                         double height) {
  const TwipsPlace p = RestoredPlaceTwips(left, top, width, height);
  window->setGeometry(TwipsToPixels(p.Left), TwipsToPixels(p.Top), TwipsToPixels(width), TwipsToPixels(height));
}

bool FitPictureToWindow(QWidget* window, const PictureFill& fill, double designHeight, QWidget* picture,
                        QWidget* corner, QWidget* area) {
  const double W = PixelsToTwips(window->width());
  const double H = PixelsToTwips(window->height());
  if (W < fill.MinWidth || H < designHeight) {
    window->resize(std::max(window->width(), TwipsToPixels(fill.MinWidth)),
                   std::max(window->height(), TwipsToPixels(designHeight)));
    return false;
  }
  PlaceTwips(picture, fill.Left, fill.Top, std::round(W - fill.WidthMargin),
             std::round(H - designHeight + fill.HeightAtDesign));
  corner->move(area->width() - TwipsToPixels(315), area->height() - TwipsToPixels(300));
  return true;
}

void SetRowEditorLook(QWidget* editor) {
  editor->setFont(JapaneseFont("ＭＳ ゴシック", 9));
  // A style sheet's background would otherwise also colour the selected
  // entry of a list's popup, under its white text.
  const QString colours = QStringLiteral(
      "background: #FFFFC0; selection-background-color: palette(highlight); "
      "selection-color: palette(highlighted-text);");
  if (qobject_cast<QComboBox*>(editor)) {
    editor->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(colours));
  } else {
    editor->setStyleSheet(QStringLiteral("QLineEdit { %1 border: 1px solid #808080; }").arg(colours));
  }
}

}  // namespace zel
