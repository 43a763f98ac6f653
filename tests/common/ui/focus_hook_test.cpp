// Focus handlers of text boxes: a box that selects its text on getting the
// focus keeps that selection when a mouse click gave it the focus, so the
// number typed next replaces the old one; a selection dragged out by the
// user, a click into a box that already has the focus, and a box whose
// handler selects nothing are left as the mouse made them.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "common/ui/focus_hook.h"
#include "tests/support/click_and_type.h"

using namespace zel;
using zel::testing_window::ActivateWindowOf;
using zel::testing_window::ClickAndType;

namespace {

struct Window {
  Window() {
    auto* layout = new QVBoxLayout(&widget);
    for (QLineEdit** box : {&first, &selecting, &plain, &right}) {
      *box = new QLineEdit(&widget);
      layout->addWidget(*box);
    }
    right->setAlignment(Qt::AlignRight);
    OnGotFocus(selecting, [this] {
      ++focused;
      selecting->selectAll();
    });
    OnGotFocus(right, [this] { right->setSelection(0, static_cast<int>(right->text().size())); });
    OnGotFocus(plain, [this] { ++focused; });
    widget.resize(300, 160);
  }
  QWidget widget;
  QLineEdit* first = nullptr;
  QLineEdit* selecting = nullptr;  // selects all on focus
  QLineEdit* plain = nullptr;      // a focus handler that selects nothing
  QLineEdit* right = nullptr;      // right-aligned, selects all on focus
  int focused = 0;
};

}  // namespace

class FocusHookTest : public QObject {
  Q_OBJECT

 private slots:
  void aClickedBoxIsTypedOver() {
    Window w;
    QVERIFY(ActivateWindowOf(w.first));
    w.first->setFocus();
    const struct {
      QLineEdit* box;
      const char* before;
      const char* typed;
      const char* after;
    } cases[] = {
        {w.selecting, "80", "90", "90"},
        {w.right, "0", "1", "1"},
        {w.plain, "80", "9", "809"},  // nothing selected: the caret stays where the click put it, after the text
    };
    for (const auto& c : cases) {
      c.box->setText(QString::fromLatin1(c.before));
      w.first->setFocus();
      ClickAndType(c.box, QString::fromLatin1(c.typed));
      QCOMPARE(c.box->text(), QString::fromLatin1(c.after));
    }
    QCOMPARE(w.focused, 2);  // the handlers ran once per click
  }

  void theUsersOwnSelectionAndCaretStay() {
    Window w;
    QVERIFY(ActivateWindowOf(w.first));
    // A drag across the text from its start selects what it crossed.
    w.selecting->setText(QStringLiteral("123456"));
    w.first->setFocus();
    const int y = w.selecting->height() / 2;
    const QPoint from(2, y);
    const QPoint to(4 + w.selecting->fontMetrics().horizontalAdvance(QStringLiteral("1234")), y);  // short of the end
    QTest::mousePress(w.selecting, Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), w.selecting->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.selecting, &drag);
    QTest::mouseRelease(w.selecting, Qt::LeftButton, {}, to);
    QVERIFY(w.selecting->hasSelectedText());
    QVERIFY(w.selecting->selectedText() != w.selecting->text());
    QCOMPARE(w.selecting->selectionStart(), 0);
    QTest::keyClicks(w.selecting, "7");
    QVERIFY(w.selecting->text().startsWith(QLatin1Char('7')));
    QVERIFY(w.selecting->text().endsWith(QStringLiteral("56")));
    // A second click into the box that has the focus places the caret.
    w.selecting->setText(QStringLiteral("55"));
    w.selecting->deselect();
    w.selecting->setCursorPosition(0);
    QTest::mouseClick(w.selecting, Qt::LeftButton, {}, QPoint(w.selecting->width() - 2, y));
    QVERIFY(!w.selecting->hasSelectedText());
    QTest::keyClicks(w.selecting, "1");
    QCOMPARE(w.selecting->text(), QStringLiteral("551"));
  }

  void theTabKeySelectsAsBefore() {
    Window w;
    QVERIFY(ActivateWindowOf(w.first));
    w.selecting->setText(QStringLiteral("12"));
    w.first->setFocus();
    QTest::keyClick(w.first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.selecting));
    QCOMPARE(w.selecting->selectedText(), QStringLiteral("12"));
  }
};

QTEST_MAIN(FocusHookTest)
#include "focus_hook_test.moc"
