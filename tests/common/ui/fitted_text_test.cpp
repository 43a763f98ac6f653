// Numbers wider than their field: a result label, a table cell and a box the
// program fills paint such a number from its first digit (whole in a smaller
// font, or cut at the right), never its tail alone, and give the whole number
// as their tooltip; what fits is painted as it stands.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "common/ui/fitted_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/twips_layout.h"
#include "tests/support/click_and_type.h"
#include "tests/support/painted_text.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

// What a field is asked to show and what it must paint: the start of the
// painted text, and whether it is the whole text, cut with "…" or, when the
// text fits, the text as it stands in the field's own font.
struct Case {
  const char* text;
  const char* paintedStart;
  enum { AsIs, Smaller, Cut } shown;
};

const Case kCases[] = {
    {" 12.5", " 12.5", Case::AsIs},
    {" 12000.0000", "12000.0000", Case::Smaller},  // a little too wide: the sign place goes first
    {"123456789012345.0000", "1234", Case::Cut},
};

// The tooltip a field shows when the mouse rests on `at`.
QString TooltipAt(QWidget* field, QPoint at) {
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, at, field->mapToGlobal(at));
  QApplication::sendEvent(field, &help);
  // A field with nothing to tell leaves the event to pass on.
  return help.isAccepted() ? QToolTip::text() : QString();
}

// Checks what `field` painted within `area` against `c`; `fontPoints` is the
// field's own font size.
void CheckPainted(const Case& c, const PaintedRun& painted, const QRect& area, double fontPoints) {
  const QString text = QString::fromLatin1(c.text);
  QVERIFY2(painted.Text.startsWith(QString::fromLatin1(c.paintedStart)), qPrintable(painted.Text));
  // Nothing runs off either edge: the first digit is inside the field.
  QVERIFY2(painted.Left >= area.left() && painted.Right <= area.right() + 1,
           qPrintable(QStringLiteral("%1: %2..%3 in %4..%5")
                          .arg(painted.Text)
                          .arg(painted.Left)
                          .arg(painted.Right)
                          .arg(area.left())
                          .arg(area.right())));
  switch (c.shown) {
    case Case::AsIs:
      QCOMPARE(painted.Text, text);
      QCOMPARE(painted.PointSize, fontPoints);
      break;
    case Case::Smaller:
      QCOMPARE(painted.Text, text.trimmed());
      QVERIFY(painted.PointSize < fontPoints);
      QVERIFY(painted.PointSize >= fontPoints * 0.75);
      break;
    case Case::Cut:
      QVERIFY2(painted.Text.endsWith(QChar(0x2026)), qPrintable(painted.Text));
      QCOMPARE(painted.PointSize, fontPoints);
      break;
  }
}

// A window with a narrow right-aligned number box below another box.
struct TwoBoxes : QWidget {
  QLineEdit* other = new QLineEdit(this);
  QLineEdit* box = new QLineEdit(this);
  TwoBoxes() {
    box->setAlignment(Qt::AlignRight);
    box->setFont(QFont(QStringLiteral("IPAGothic"), 9));
    box->setGeometry(0, 30, 70, 19);
    other->setGeometry(0, 0, 70, 19);
  }
};

}  // namespace

class FittedTextTest : public QObject {
  Q_OBJECT

 private slots:
  void aResultLabelPaintsAWideNumberFromItsFirstDigit() {
    QWidget window;
    QLabel* label = NewResultLabel(&window);
    label->setFont(QFont(QStringLiteral("IPAGothic"), 9));
    label->setGeometry(0, 0, 60, 19);
    for (const Case& c : kCases) {
      label->setText(QString::fromLatin1(c.text));
      CheckPainted(c, PaintedIn(label, label->rect()), label->rect(), 9);
      if (QTest::currentTestFailed()) QFAIL(c.text);
      QCOMPARE(label->text(), QString::fromLatin1(c.text));  // the outputs read it whole
      const QString tip = TooltipAt(label, QPoint(10, 9));
      QCOMPARE(tip, c.shown == Case::AsIs ? QString() : QString::fromLatin1(c.text));
    }
  }

  void aTableCellPaintsAWideNumberFromItsFirstDigit() {
    FlexGrid grid(2, true);
    grid.setFont(QFont(QStringLiteral("IPAGothic"), 9));
    grid.resize(300, 120);
    grid.SetColWidthTwips(0, 900);
    grid.SetColWidthTwips(1, 2000);
    grid.SetColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grid.SetRows(2);
    for (const Case& c : kCases) {
      grid.SetTextMatrix(1, 0, c.text);
      grid.SetTextMatrix(1, 1, "a note");
      QRect cell = grid.visualRect(grid.model()->index(0, 0));
      cell.moveTopLeft(grid.viewport()->mapTo(&grid, cell.topLeft()));
      CheckPainted(c, PaintedIn(&grid, cell), cell, 9);
      if (QTest::currentTestFailed()) QFAIL(c.text);
      const QString tip = TooltipAt(grid.viewport(), grid.visualRect(grid.model()->index(0, 0)).center());
      QCOMPARE(tip, c.shown == Case::AsIs ? QString() : QString::fromLatin1(c.text));
    }
  }

  // A box the program fills shows the number from its start; what the user
  // types keeps the caret, and so the view, where the typing put it.
  void aBoxShowsAProgramsNumberFromItsFirstDigit() {
    TwoBoxes window;
    QLineEdit* box = window.box;
    ShowTextFromStart(box);
    QVERIFY(ActivateWindowOf(window.other));
    window.other->setFocus();

    box->setText(QStringLiteral("123456789012.0000"));
    const PaintedRun painted = PaintedIn(box, box->rect());
    QVERIFY2(painted.Text.startsWith(QStringLiteral("1234")), qPrintable(painted.Text));
    QVERIFY2(painted.Left >= 0, qPrintable(QString::number(painted.Left)));
    QCOMPARE(TooltipAt(box, QPoint(10, 9)), QStringLiteral("123456789012.0000"));
    box->setText(QStringLiteral("12.5"));
    QCOMPARE(TooltipAt(box, QPoint(10, 9)), QString());

    // Typed: the caret stays after the last key, as in any box.
    box->clear();
    ClickAndType(box, QStringLiteral("98765432109876"));
    QCOMPARE(box->text(), QStringLiteral("98765432109876"));
    QCOMPARE(box->cursorPosition(), 14);
    // Set while the user is in the box: the program leaves the caret alone.
    box->setText(QStringLiteral("11111111111111111"));
    QCOMPARE(box->cursorPosition(), 17);
  }

  // A number typed wider than its box: once the user leaves the box, by a
  // click elsewhere or by Tab, it shows from its first digit, as a number
  // the program put there.
  void aTypedNumberShowsFromItsFirstDigitOnceLeft() {
    TwoBoxes window;
    QLineEdit* box = window.box;
    QLineEdit* other = window.other;
    ShowTextFromStart(&window);
    QVERIFY(ActivateWindowOf(other));
    for (const bool byTab : {false, true}) {
      box->clear();
      ClickAndType(box, QStringLiteral("0.0000000000001"));
      QVERIFY(PaintedIn(box, box->rect()).Left < 0);  // the caret's end in view while typing
      if (byTab) {
        QTest::keyClick(box, Qt::Key_Tab);
      } else {
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(10, 9));
      }
      QVERIFY(!box->hasFocus());
      const PaintedRun painted = PaintedIn(box, box->rect());
      QVERIFY2(painted.Text.startsWith(QStringLiteral("0.000")), qPrintable(painted.Text));
      QVERIFY2(painted.Left >= 0, qPrintable(QString::number(painted.Left)));
      QCOMPARE(box->text(), QStringLiteral("0.0000000000001"));
    }
  }
};

QTEST_MAIN(FittedTextTest)
#include "fitted_text_test.moc"
