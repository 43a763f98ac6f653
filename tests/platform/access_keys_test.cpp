// Alt and a letter in every program, started as the programs start
// (InitApplication): a caption that underlines a letter has a box to go to,
// and Alt and the letter move the focus there; Alt and a letter that nothing
// of the window owns types nothing into any box. Swept over each program's
// window and its report preview (the PDF settings, or the print settings
// where no results offer a PDF); the launcher's captions too.
//
// Run with a program's name to take that program only, as ctest does.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "docs/tutorials/tool/tutorial_windows.h"
#include "frame/ui/report_buttons.h"
#include "launcher/zelva_menu.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "report/preview.h"
#include "screw_bearing/common/ui/calc_window.h"
#include "tests/platform/program_sweep.h"
#include "tests/report/fake_printer.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

QStringList g_programs;  // the programs named on the command line

// The rows of a sweep over the programs; none on the launcher's run.
void AddSweptPrograms() {
  if (g_programs == QStringList{QStringLiteral("Zel8_Menu")}) QSKIP("the launcher's run");
  AddProgramRows(g_programs);
}

// The widgets of `window` itself, its dialogs apart.
template <typename W>
QList<W*> OwnWidgets(QWidget& window) {
  QList<W*> own;
  for (W* w : window.findChildren<W*>()) {
    if (w->window() == &window) own.append(w);
  }
  return own;
}

// The letter Alt goes with for `text` ("タイトル(&T)" → T), 0 for none.
int AccessLetter(const QString& text) {
  const QKeySequence key = QKeySequence::mnemonic(text);
  return key.isEmpty() ? 0 : key[0].key();
}

// Every caption of `window` that underlines a letter has a box (or other
// control) of the same window to go to: without one the caption would show
// its "&" as text and Alt and the letter would reach whatever has the focus.
void CheckCaptionsHaveBoxes(QWidget& window, const QString& where) {
  for (QLabel* label : OwnWidgets<QLabel>(window)) {
    if (!AccessLetter(label->text())) continue;
    const QString what = where + ": " + label->text();
    QWidget* box = label->buddy();
    QVERIFY2(box, qPrintable(what + " has no box"));
    QVERIFY2(box->window() == &window && box->focusPolicy() != Qt::NoFocus, qPrintable(what));
  }
}

// The letters some control of `window` owns with Alt: menu titles and
// items, buttons, captions, frame titles, tabs and Alt shortcuts.
std::set<int> OwnedLetters(QWidget& window) {
  std::set<int> owned;
  for (QAction* a : window.findChildren<QAction*>()) {
    owned.insert(AccessLetter(a->text()));
    for (const QKeySequence& key : a->shortcuts()) owned.insert(key[0].key());
  }
  for (QShortcut* s : window.findChildren<QShortcut*>()) owned.insert(s->key()[0].key());
  for (QAbstractButton* b : OwnWidgets<QAbstractButton>(window)) owned.insert(AccessLetter(b->text()));
  for (QLabel* l : OwnWidgets<QLabel>(window)) owned.insert(AccessLetter(l->text()));
  for (QGroupBox* g : OwnWidgets<QGroupBox>(window)) owned.insert(AccessLetter(g->title()));
  for (QTabBar* t : OwnWidgets<QTabBar>(window)) {
    for (int i = 0; i < t->count(); ++i) owned.insert(AccessLetter(t->tabText(i)));
  }
  return owned;
}

// What a box shows as its text.
QString TextOf(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
  return {};
}

// The boxes of `window` a user can type into now.
std::vector<QWidget*> TypingBoxes(QWidget& window) {
  std::vector<QWidget*> boxes;
  for (QWidget* w : OwnWidgets<QWidget>(window)) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* plain = qobject_cast<QPlainTextEdit*>(w);
    auto* combo = qobject_cast<QComboBox*>(w);
    // A combo box's line edit takes its keys through the combo box.
    if (line && !line->isReadOnly() && !qobject_cast<QComboBox*>(line->parentWidget())) boxes.push_back(w);
    if ((plain && !plain->isReadOnly()) || (combo && combo->isEditable())) boxes.push_back(w);
  }
  return boxes;
}

// How a failure names `box`: its caption where the window names it, else
// its tip.
QString NameOf(QWidget* box) {
  auto* line = qobject_cast<QLineEdit*>(box);
  const QString caption = line ? Q(NumberBoxCaption(line)) : QString();
  return caption.isEmpty() ? box->toolTip() : caption;
}

// Gives `box` the focus with a click, as a user does.
void ClickInto(QWidget* box) {
  QWidget* target = box;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) target = plain->viewport();
  if (auto* combo = qobject_cast<QComboBox*>(box)) target = combo->lineEdit();
  QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 4, target->height() / 2));
}

// Alt and each letter that nothing of `window` owns, pressed in each box:
// the box keeps its text and the focus. Counts the keys in `pressed`.
void CheckUnownedLettersTypeNothing(QWidget& window, const QString& where, int& pressed) {
  const std::set<int> owned = OwnedLetters(window);
  for (QWidget* box : TypingBoxes(window)) {
    ClickInto(box);
    if (QApplication::focusWidget() != box && QApplication::focusWidget() != box->focusProxy()) continue;
    QWidget* focus = QApplication::focusWidget();
    const QString before = TextOf(box);
    for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
      if (owned.count(letter)) continue;
      QTest::keyClick(focus, static_cast<Qt::Key>(letter), Qt::AltModifier);
      const QString what = where + " " + NameOf(box) + " [" + before + "] Alt+" + QChar(letter);
      QVERIFY2(TextOf(box) == before, qPrintable(what + " typed: " + TextOf(box)));
      QVERIFY2(QApplication::focusWidget() == focus, qPrintable(what + " moved the focus"));
      ++pressed;
    }
  }
}

// The report preview of `window` that takes the title, the comment and the
// margins: its PDF settings, or its print settings where no results offer a
// PDF. Answered by `answer` once shown and active, then closed; false when
// it did not show.
bool OpenReportSettings(QWidget& window, tutorials::ProgramFolder& folder,
                        const std::function<void(report::PreView&)>& answer) {
  bool seen = false;
  // The bolt and the bearing open on fresh data, without results for a PDF;
  // their print settings read the papers of the system's printer, here a
  // printer of the test's.
  if (auto* calc = dynamic_cast<CalcWindow*>(&window)) {
    calc->Report->Seams.NewPrinter = [] { return std::make_unique<report::FakePrinter>(); };
  }
  folder.modal.push_back([&](QDialog& d) {
    auto* preview = dynamic_cast<report::PreView*>(&d);
    if (preview && ActivateWindowOf(preview)) {
      seen = true;
      answer(*preview);
    }
    d.reject();
  });
  for (const char* caption : {"PD&F", "設定&C"}) {
    for (QPushButton* b : OwnWidgets<QPushButton>(window)) {
      if (seen || b->text() != Q(caption) || !b->isEnabled() || !b->isVisible()) continue;
      Click(b);
    }
  }
  folder.modal.clear();
  return seen;
}

// The window of `program` opened in `folder` on its first sample (its fresh
// data where none ships), calculated and active; null where it did not.
std::unique_ptr<QWidget> OpenCalculated(const QString& program, tutorials::ProgramFolder& folder) {
  const tutorials::ProgramEntry* entry = tutorials::FindProgram(S(program));
  if (!entry) return nullptr;
  std::unique_ptr<QWidget> window = OpenOnSample(*entry, folder);
  if (window && !(tutorials::Calculate(*entry, *window) && ActivateWindowOf(window.get()))) window.reset();
  return window;
}

}  // namespace

class AccessKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsGoToTheirBoxes_data() { AddSweptPrograms(); }

  // In the preview the title and comment captions take Alt+T and Alt+C
  // from whichever box has the focus, which keeps its text.
  void captionsGoToTheirBoxes() {
    QFETCH(QString, program);
    tutorials::ProgramFolder folder;
    const std::unique_ptr<QWidget> window = OpenCalculated(program, folder);
    QVERIFY(window);
    CheckCaptionsHaveBoxes(*window, program);
    const bool opened = OpenReportSettings(*window, folder, [&](report::PreView& p) {
      CheckCaptionsHaveBoxes(p, program + " preview");
      QLineEdit* right = p.TxtSheetSet[5];
      ClickInto(right);
      QCOMPARE(QApplication::focusWidget(), right);
      const QString margin = right->text(), title = p.TxtTitle->text(), comment = p.TxtComment->toPlainText();
      QTest::keyClick(right, Qt::Key_T, Qt::AltModifier);
      QCOMPARE(QApplication::focusWidget(), p.TxtTitle);
      QTest::keyClick(p.TxtTitle, Qt::Key_C, Qt::AltModifier);
      QCOMPARE(QApplication::focusWidget(), p.TxtComment);
      QTest::keyClick(p.TxtComment, Qt::Key_T, Qt::AltModifier);
      QCOMPARE(QApplication::focusWidget(), p.TxtTitle);
      QCOMPARE(right->text(), margin);
      QCOMPARE(p.TxtTitle->text(), title);
      QCOMPARE(p.TxtComment->toPlainText(), comment);
    });
    QVERIFY2(opened, "no report settings window");
  }

  void unownedLettersTypeNothing_data() { AddSweptPrograms(); }

  void unownedLettersTypeNothing() {
    QFETCH(QString, program);
    tutorials::ProgramFolder folder;
    const std::unique_ptr<QWidget> window = OpenCalculated(program, folder);
    QVERIFY(window);
    int pressed = 0;
    CheckUnownedLettersTypeNothing(*window, program, pressed);
    QVERIFY2(pressed > 0, "no box got a key");
    int inPreview = 0;
    OpenReportSettings(*window, folder, [&](report::PreView& p) {
      CheckUnownedLettersTypeNothing(p, program + " preview", inPreview);
    });
    QVERIFY2(inPreview > 0, "no box of the preview got a key");
  }

  void launcherCaptionsHaveBoxes() {
    if (!g_programs.isEmpty() && !g_programs.contains(QStringLiteral("Zel8_Menu"))) QSKIP("not picked");
    tutorials::ProgramFolder folder;
    std::unique_ptr<ZelvaMenu> launcher = tutorials::OpenLauncher(folder);
    QVERIFY(launcher);
    CheckCaptionsHaveBoxes(*launcher, "launcher");
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitApplication(app);
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  AccessKeysTest test;
  return QTest::qExec(&test, args);
}

#include "access_keys_test.moc"
