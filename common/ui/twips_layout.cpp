#include "common/ui/twips_layout.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/ui/fitted_text.h"
#include "common/ui/frame_place.h"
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

namespace {

// The connected screens, the primary one first; for a window with an owner
// (a calculator's dialog), the screen its owner overlaps most first, so that
// a window placed on none of them comes back centred where its owner is.
std::vector<ScreenRect> ScreensFor(const QWidget* window) {
  Platform& p = platform();
  std::vector<ScreenRect> screens = p.ScreensTwips();
  if (screens.empty()) {
    screens.push_back({0, 0, static_cast<double>(p.ScreenWidthTwips()), static_cast<double>(p.ScreenHeightTwips())});
  }
  if (const QWidget* owner = window && window->parentWidget() ? window->parentWidget()->window() : nullptr) {
    const QRect f = owner->frameGeometry();
    const ScreenRect at{PixelsToTwips(f.x()), PixelsToTwips(f.y()), PixelsToTwips(f.width()),
                        PixelsToTwips(f.height())};
    if (const std::optional<size_t> home = MostOverlappedScreen(screens, at)) {
      std::rotate(screens.begin(), screens.begin() + static_cast<std::ptrdiff_t>(*home),
                  screens.begin() + static_cast<std::ptrdiff_t>(*home) + 1);
    }
  }
  return screens;
}

TwipsPlace RestoredPlace(const QWidget* window, std::optional<double> left, std::optional<double> top, double width,
                         double height, const FrameMargins& frame) {
  const ScreenPlace place = PlaceFrameOnScreens(ScreensFor(window), left, top, width, height, frame);
  return {place.left, place.top};
}

// The frame's place and the client area's size of `window`, its client
// area `width` by `height` twips now, kept at `left`, `top`: a window larger
// than its screen made smaller, as far as it can be (FitFrameOnScreens).
FrameFit FitWindow(const QWidget* window, std::optional<double> left, std::optional<double> top, double width,
                   double height, const FrameMargins& frame) {
  const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
  return FitFrameOnScreens(ScreensFor(window), left, top, width, height, PixelsToTwips(least.width()),
                           PixelsToTwips(least.height()), frame);
}

// Gives `window` the size that fits its screen from the place kept at
// `left`, `top` with the frame known now, and says where its frame goes.
TwipsPlace FitWindowOnItsScreen(QWidget* window, std::optional<double> left, std::optional<double> top) {
  const FrameMargins frame = FrameMarginsTwips(window);
  const FrameFit fit =
      FitWindow(window, left, top, PixelsToTwips(window->width()), PixelsToTwips(window->height()), frame);
  const QSize size(TwipsToPixels(fit.width), TwipsToPixels(fit.height));
  if (size != window->size()) window->resize(size);
  if (size == window->size()) return {fit.place.left, fit.place.top};
  // Placed for the size it kept, larger than the one asked for.
  return RestoredPlace(window, left, top, PixelsToTwips(window->width()), PixelsToTwips(window->height()), frame);
}

}  // namespace

TwipsPlace RestoredPlaceTwips(std::optional<double> left, std::optional<double> top, double width, double height,
                              const FrameMargins& frame) {
  return RestoredPlace(nullptr, left, top, width, height, frame);
}

TwipsPlace RestoredPlaceTwips(std::optional<double> left, std::optional<double> top, double width, double height) {
  return RestoredPlace(nullptr, left, top, width, height, {});
}

FrameMargins FrameMarginsTwips(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {PixelsToTwips(client.left() - frame.left()), PixelsToTwips(client.top() - frame.top()),
          PixelsToTwips(frame.right() - client.right()), PixelsToTwips(frame.bottom() - client.bottom())};
}

namespace {

// Puts a window at its place again once the window manager has framed it,
// after its first paint: a window whose native window was made before it
// was shown (a dialog over it made it) has its client area put at the place
// Qt was given, as long as Qt knows no frame round it; and a window placed by
// its client area was kept on the screens without its frame.
class PlaceAfterFirstPaint : public QObject {
 public:
  explicit PlaceAfterFirstPaint(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }
  std::function<void()> place;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      window_->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        if (place) place();
        deleteLater();
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool armed_ = false;
};

// The place a window takes after its first paint; placed again before it
// is painted, the one waiting takes the new place.
void PlaceAgainAfterFirstPaint(QWidget* window, std::function<void()> place) {
  PlaceAfterFirstPaint* after = nullptr;
  for (QObject* child : window->children()) {
    if ((after = dynamic_cast<PlaceAfterFirstPaint*>(child))) break;
  }
  if (!after) after = new PlaceAfterFirstPaint(window);
  after->place = std::move(place);
}

}  // namespace

void MoveFrameTwips(QWidget* window, double left, double top) {
  const QPoint place(TwipsToPixels(left), TwipsToPixels(top));
  // Before its native window is made, Qt takes the corner for the frame's;
  // after, for the frame's only once it knows the frame.
  window->move(place);
  if (window->frameGeometry() != window->geometry()) return;
  // Not framed yet: the place was kept on the screens without the frame the
  // window manager is about to draw, a title bar and borders that would
  // reach past a screen's bottom or right edge. Once it has drawn them, the
  // frame goes whole onto the screen from the place, moved as little as it
  // takes.
  PlaceAgainAfterFirstPaint(window, [window, left, top] {
    const TwipsPlace whole = FitWindowOnItsScreen(window, left, top);
    const QPoint at(TwipsToPixels(whole.Left), TwipsToPixels(whole.Top));
    if (window->frameGeometry().topLeft() != at) window->move(at);
  });
}

void MoveWindowTwips(QWidget* window, std::optional<double> left, std::optional<double> top) {
  const TwipsPlace p = FitWindowOnItsScreen(window, left, top);
  MoveFrameTwips(window, p.Left, p.Top);
}

void SetClientPlaceTwips(QWidget* window, std::optional<double> left, std::optional<double> top, double width,
                         double height) {
  // The client area at the place kept on the screens with the frame Qt
  // knows now, at the size asked for as far as the screen holds it.
  const auto clientArea = [window, left, top](double w, double h) {
    const FrameMargins frame = FrameMarginsTwips(window);
    const auto frameSide = [](std::optional<double> side, double margin) {
      return side ? std::optional<double>(*side - margin) : std::nullopt;
    };
    const FrameFit fit = FitWindow(window, frameSide(left, frame.left), frameSide(top, frame.top), w, h, frame);
    return QRect(TwipsToPixels(fit.place.left + frame.left), TwipsToPixels(fit.place.top + frame.top),
                 TwipsToPixels(fit.width), TwipsToPixels(fit.height));
  };
  window->setGeometry(clientArea(width, height));
  // Not framed yet: once the window manager has framed it, its frame (the
  // title bar) is kept on the screens too, at the size it has then.
  if (window->frameGeometry() != window->geometry()) return;
  PlaceAgainAfterFirstPaint(window, [window, clientArea] {
    const QRect again = clientArea(PixelsToTwips(window->width()), PixelsToTwips(window->height()));
    if (window->geometry() != again) window->setGeometry(again);
  });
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
