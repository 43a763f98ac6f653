#include "common/ui/fitted_text.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace zel {

namespace {

bool FitsIn(const QString& text, const QFont& font, int width) {
  return QFontMetrics(font).horizontalAdvance(text) <= width;
}

// Shows the whole of `text` as the tooltip of `widget` for a tooltip event.
bool ShowWholeText(QEvent* event, const QString& text, QWidget* widget) {
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget);
  return true;
}

// Whether the text of `box` fits in the room a line edit gives it: its width
// less the frame and the small margins it keeps on either side.
bool BoxFits(const QLineEdit* box) {
  const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
  const QMargins m = box->textMargins();
  return FitsIn(box->text(), box->font(), box->width() - 2 * frame - m.left() - m.right() - 4);
}

// Keeps a line edit at its text's start when the program sets a text too
// wide for it: the edit signal comes before the change signal, so a change
// without one was not typed. When the user leaves the box, it goes back to
// the start of what was typed, which the caret had scrolled away: a popup
// (the box's menu) or another window taking the focus is no leaving, and
// the caret stays for the user's return.
class BoxStart : public QObject {
 public:
  explicit BoxStart(QLineEdit* box) : QObject(box), box_(box) {
    connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!edited_ && !box_->hasFocus() && !BoxFits(box_)) box_->setCursorPosition(0);
      edited_ = false;
    });
    box->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    if (event->type() == QEvent::FocusOut) {
      // A box taken down with its window gives up its focus as its widget
      // is destroyed, when it is a line edit no more: nothing to bring back
      // to its start.
      if (!qobject_cast<QLineEdit*>(watched)) return false;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) box_->setCursorPosition(0);
      return false;
    }
    if (event->type() != QEvent::ToolTip || BoxFits(box_)) return false;
    return ShowWholeText(event, box_->text(), box_);
  }

 private:
  QLineEdit* box_;
  bool edited_ = false;
};

}  // namespace

FittedText FitText(const QString& text, const QFont& font, int width) {
  if (FitsIn(text, font, width)) return {font, text, true};
  const QString bare = text.trimmed();
  QFont smaller = font;
  const bool inPoints = font.pointSizeF() > 0;
  const double size = inPoints ? font.pointSizeF() : font.pixelSize();
  const double step = inPoints ? 0.5 : 1.0;
  for (double s = size; s >= size * 0.75; s -= step) {
    if (inPoints) {
      smaller.setPointSizeF(s);
    } else {
      smaller.setPixelSize(static_cast<int>(s));
    }
    if (FitsIn(bare, smaller, width)) return {smaller, bare, false};
  }
  return {font, QFontMetrics(font).elidedText(bare, Qt::ElideRight, std::max(0, width)), false};
}

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {}

QRect ResultLabel::TextRoom() const {
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int indentation = indent();
  if (indentation < 0 && frameWidth() > 0) indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  if (indentation > 0) room.adjust(indentation, 0, -indentation, 0);
  return room;
}

bool ResultLabel::Fits() const {
  // A text the label lays out itself (several lines, rich text) is its own.
  if (wordWrap() || text().contains(QLatin1Char('\n')) || textFormat() == Qt::RichText) return true;
  return FitsIn(text(), font(), TextRoom().width());
}

FittedText ResultLabel::Shown() const {
  if (Fits()) return {font(), text(), true};
  return FitText(text(), font(), TextRoom().width());
}

void ResultLabel::paintEvent(QPaintEvent* event) {
  if (Fits()) {
    QLabel::paintEvent(event);
    return;
  }
  const FittedText shown = Shown();
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(shown.Font);
  style()->drawItemText(&painter, TextRoom(), static_cast<int>(alignment()), palette(), isEnabled(), shown.Text,
                        foregroundRole());
}

bool ResultLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !Fits()) return ShowWholeText(event, text(), this);
  return QLabel::event(event);
}

void ShowTextFromStart(QLineEdit* box) {
  // A box reached twice (a window and then its page) keeps one hook.
  if (box->property("showsTextFromStart").toBool()) return;
  box->setProperty("showsTextFromStart", true);
  new BoxStart(box);
}

void ShowTextFromStart(QWidget* root) {
  for (QLineEdit* box : root->findChildren<QLineEdit*>()) ShowTextFromStart(box);
}

}  // namespace zel
