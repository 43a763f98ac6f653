// Every box of every program's windows and dialogs says what it holds, and a
// number box holds the number its program uses.
//
// The program's window is opened on its sample (or its fresh data where
// none ships) and its boxes are walked; then every menu item and button of
// the window is pressed (but those that start new data or end the program)
// and every dialog it shows is walked in turn, with the check boxes ticked
// and the buttons pressed of the dialogs it shows, two dialogs deep; the
// dialogs of Qt's own (file, print) are closed unseen. Each line edit and
// editable list found is declared a text box or a number box; a number box
// has a caption and the declaration of its blank: no number, or the number
// it counts as. Each number box a user can reach is emptied by keys and
// given 「１５」, 「5０」 and 「－３」, typed as keys and committed by an
// input method: a full-width digit, point or sign is never kept, so that the
// box never shows a text its program reads otherwise, and the blank shows
// what its declaration says.
//
// Run with a program's name to walk that program only, as ctest does.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "common/ui/flex_grid.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "platform/qt_text.h"
#include "report/preview.h"
#include "shaft/app/jiku.h"
#include "tests/platform/program_sweep.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

// The boxes of `root`'s window: its line edits, an editable list's among
// them, but for the editors inside Qt's own controls (a spin box's).
std::vector<QLineEdit*> BoxesOf(QWidget& root) {
  std::vector<QLineEdit*> boxes;
  for (QLineEdit* box : root.findChildren<QLineEdit*>()) {
    if (box->window() != root.window()) continue;
    bool inner = false;
    for (QWidget* w = box->parentWidget(); w && !inner; w = w->parentWidget()) {
      inner = qobject_cast<QAbstractSpinBox*>(w) != nullptr;
    }
    if (!inner) boxes.push_back(box);
  }
  return boxes;
}

// The caption left of `box` (or of a frame it stands in), for a box its
// messages do not name.
QString CaptionBeside(const QLineEdit* box) {
  for (const QWidget* w = box; w && !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    const QLabel* nearest = nullptr;
    for (const QLabel* label : w->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect at = label->geometry();
      if (at.right() > w->x() + 4 || at.bottom() < w->y() || at.top() > w->geometry().bottom()) continue;
      if (!nearest || at.right() > nearest->geometry().right()) nearest = label;
    }
    if (nearest) return nearest->text();
  }
  return {};
}

QString NameOf(QWidget& root, const QLineEdit* box) {
  QString name = Q(NumberBoxCaption(box));
  if (name.isEmpty()) name = "beside \"" + CaptionBeside(box) + "\"";
  return QString(root.metaObject()->className()) + " " + name;
}

// Where the keys go: the control with the focus (an editable list takes
// its box's keys itself).
QWidget* Focused(QLineEdit* box) {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus : box;
}

// A click into `box`, then Ctrl+A and Backspace.
void EmptyByKeys(QLineEdit* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 4, box->height() / 2));
  QTest::keyClick(Focused(box), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Focused(box), Qt::Key_Backspace);
}

// `text` typed key by key, each key press carrying its character.
void TypeKeys(QLineEdit* box, const QString& text) {
  for (char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    const int key = c < 0x80 ? int(QChar(static_cast<char16_t>(c)).toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, one);
    QApplication::sendEvent(Focused(box), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, one);
    QApplication::sendEvent(Focused(box), &release);
  }
}

// `text` committed at once by an input method.
void CommitText(QLineEdit* box, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(Focused(box), &commit);
}

// Whether `text` holds nothing but what a number box's value is read from.
bool HalfWidthNumberText(const QString& text) {
  for (QChar c : text) {
    if (!(c.isDigit() && c.unicode() < 0x80) && c != '.' && c != '-' && c != ' ') return false;
  }
  return true;
}

class Walk {
 public:
  QStringList faults;
  std::set<QString> dialogs;  // the dialogs walked, by class
  int typedInto = 0;          // the number boxes given keys
  QStringList unreached;      // the number boxes hidden or disabled when walked

  // The boxes of `root`: each declared, each number box reached typed into.
  void Boxes(QWidget& root) {
    for (QLineEdit* box : BoxesOf(root)) Box(root, box);
  }

  // One box of `root`.
  void Box(QWidget& root, QLineEdit* box) {
    const QString name = NameOf(root, box);
    const BlankMeaning blank = BlankMeaningOf(box);
    const bool number = blank.kind != BlankMeaning::Kind::Undeclared || !NumberBoxCaption(box).empty();
    if (IsTextBox(box)) {
      if (number) faults << name + ": declared a text box and a number box";
      return;
    }
    if (!number) {
      faults << name + ": declared neither a text box nor a number box";
      return;
    }
    if (blank.kind == BlankMeaning::Kind::Undeclared) faults << name + ": no declaration of its blank";
    if (NumberBoxCaption(box).empty()) faults << name + ": a number box its messages cannot name";
    if (blank.kind != BlankMeaning::Kind::Undeclared) Type(box, name);
  }

  // Presses the menu items and buttons of `root` (its check boxes ticked
  // first in a dialog), walking each dialog they show.
  void Press(QWidget& root, int depth) {
    const QPointer<QWidget> alive(&root);
    const ScopedModalRunner runner([this, depth](QDialog& d) { return Dialog(d, depth); });
    std::vector<QPointer<QAction>> actions;
    for (QAction* a : root.findChildren<QAction*>()) {
      if (!a->menu() && !a->isSeparator()) actions.emplace_back(a);
    }
    for (const QPointer<QAction>& a : actions) {
      if (!alive || !root.isVisible()) return;
      if (!a || !a->isEnabled() || Avoided(a->text())) continue;
      a->trigger();
      QCoreApplication::processEvents();
    }
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
      if (b->window() != root.window()) continue;
      if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) buttons.emplace_back(b);
      if (depth > 0 && qobject_cast<QCheckBox*>(b)) buttons.insert(buttons.begin(), b);
    }
    for (const QPointer<QAbstractButton>& b : buttons) {
      if (!alive) return;
      if (!b || !b->isEnabled() || Avoided(b->text())) continue;
      ShowTabsOf(b);
      if (!b->isVisibleTo(&root)) continue;
      b->click();
      QCoreApplication::processEvents();
    }
  }

  // A dialog shown modally while the walk presses `depth` dialogs deep:
  // walked once for each kind (Qt's own closed unseen), then closed.
  int Dialog(QDialog& d, int depth) {
    const bool qtOwn = qobject_cast<QFileDialog*>(&d) || qobject_cast<QPrintDialog*>(&d) ||
                       qobject_cast<QMessageBox*>(&d);
    const QString kind = d.metaObject()->className();
    if (!qtOwn && dialogs.insert(kind).second) {
      d.show();
      QCoreApplication::processEvents();
      Boxes(d);
      if (depth < 2) Press(d, depth + 1);
    }
    d.reject();
    return QDialog::Rejected;
  }

 private:
  static bool Avoided(const QString& caption) {
    return caption.contains(Q("新規")) || caption.contains(Q("終了"));
  }

  // Empties `box` and gives it full-width digits, by keys and by an input
  // method's commit; its text then back as it was.
  void Type(QLineEdit* box, const QString& name) {
    ShowTabsOf(box);
    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !ActivateWindowOf(box)) {
      unreached << name;
      return;
    }
    ++typedInto;
    const QString original = box->text();
    const auto fault = [&](const QString& what) { faults << name + ": " + what; };
    EmptyByKeys(box);
    const QString blank = box->text();
    const BlankMeaning now = BlankMeaningOf(box);
    if (blank.trimmed().isEmpty()) {
      if (now.kind == BlankMeaning::Kind::Number && now.holds) fault("emptied, it shows no " + Q(now.number));
    } else if (now.kind != BlankMeaning::Kind::Number || blank != Q(now.number)) {
      fault("emptied, it shows " + blank);
    }
    struct Step {
      const char* text;
      bool commit;  // by an input method, else by keys
      bool empty;   // the box emptied first
      QString expected;
    };
    const Step steps[] = {
        {"１５", false, false, blank}, {"5０", false, false, "5"}, {"－３", false, true, blank},
        {"１５", true, true, blank},   {"5０", true, false, "5"},  {"－３", true, true, blank},
    };
    for (const Step& step : steps) {
      if (step.empty) EmptyByKeys(box);
      if (step.commit) {
        CommitText(box, Q(step.text));
      } else {
        TypeKeys(box, Q(step.text));
      }
      const QString how = step.commit ? " committed" : " typed";
      if (!HalfWidthNumberText(box->text())) {
        fault(Q(step.text) + how + " leaves " + box->text());
      } else if (!box->text().startsWith(step.expected)) {
        fault(Q(step.text) + how + " gives " + box->text() + ", not " + step.expected);
      }
    }
    EmptyByKeys(box);
    QTest::keyClicks(Focused(box), original);
    if (box->text() != original) box->setText(original);
  }
};

// Boxes and dialogs a window shows only on a step of the user's: the
// step, then each box walked as the window's others, each dialog it opens
// too.
struct MoreBoxes {
  const char* program;
  void (*walk)(QWidget& window, Walk& walk);
};

// The shaft's row editors of `grid`, shown anew by a click on its first row
// before each (a key may put them away), and the dialog of the button beside
// the last of them.
void WalkRowEditors(Jiku& w, Walk& walk, FlexGrid* grid, void (Jiku::*click)(), const std::vector<QLineEdit*>& boxes,
                    QPushButton* assistant) {
  const auto show = [&] {
    ShowTabsOf(grid);
    grid->SetRow(1);
    grid->SetCol(1);
    (w.*click)();
  };
  for (QLineEdit* box : boxes) {
    show();
    walk.Box(w, box);
  }
  show();
  assistant->click();
}

const MoreBoxes kMoreBoxes[] = {
    {"Zel8_Jiku",
     [](QWidget& window, Walk& walk) {
       auto& w = static_cast<Jiku&>(window);
       WalkRowEditors(w, walk, w.GridNode, &Jiku::GridNode_Click, {w.TxtPos, w.TxtLoadF, w.TxtLoadD, w.TxtLoadM, w.TxtLoadT},
                      w.BtnGetSunpou3);
       WalkRowEditors(w, walk, w.GridElem, &Jiku::GridElem_Click, {w.TxtDiaOut, w.TxtDiaIn, w.TxtLoadE},
                      w.BtnGetSunpou2[3]);
       // The material's values are the user's for the material 任意.
       ShowTabsOf(w.ComboZai);
       QVERIFY(ChooseEntry(w.ComboZai, Q("任意")));
       for (QLineEdit* box : {w.TxtYang, w.TxtYoko, w.TxtMitudo, w.TxtTuyosaM, w.TxtTuyosaS, w.TxtTuyosaT}) {
         walk.Box(w, box);
       }
     }},
    {"Zel8_Bane1",
     [](QWidget& window, Walk& walk) {
       // The password of a PDF, asked for again before the file is written.
       const ScopedModalRunner runner([&walk](QDialog& d) -> int {
         auto* preview = dynamic_cast<report::PreView*>(&d);
         if (!preview) return walk.Dialog(d, 2);
         preview->show();
         if (!ActivateWindowOf(preview->ChkPassWord) || !preview->BtnPdfOut->isEnabled()) {
           walk.faults << "the PDF settings offer no output";
         } else {
           Click(preview->ChkPassWord);
           ClickAndType(preview->TxtPass, "pass");
           Click(preview->BtnPdfOut);
         }
         d.reject();
         return QDialog::Rejected;
       });
       QAction* pdf = tutorials::MenuItem(window, "PDF形式(&P)");
       QVERIFY(pdf && pdf->isEnabled());
       pdf->trigger();
     }},
};

QStringList g_programs;  // the programs named on the command line

}  // namespace

class BoxKindsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyBoxSaysWhatItHolds_data() { AddProgramRows(g_programs); }

  void everyBoxSaysWhatItHolds() {
    QFETCH(QString, program);
    const tutorials::ProgramEntry* entry = tutorials::FindProgram(S(program));
    QVERIFY(entry);
    tutorials::ProgramFolder folder;
    std::unique_ptr<QWidget> window = OpenOnSample(*entry, folder);
    QVERIFY(window);
    QVERIFY(ActivateWindowOf(window.get()));
    Walk walk;
    walk.Boxes(*window);
    // The outputs offered again after the boxes' texts came back.
    QVERIFY(tutorials::Calculate(*entry, *window));
    walk.Press(*window, 0);
    for (const MoreBoxes& more : kMoreBoxes) {
      if (S(program) != more.program) continue;
      // On the sample as it opens.
      tutorials::ProgramFolder again;
      std::unique_ptr<QWidget> fresh = OpenOnSample(*entry, again);
      QVERIFY(fresh && ActivateWindowOf(fresh.get()) && tutorials::Calculate(*entry, *fresh));
      const ScopedModalRunner runner([&walk](QDialog& d) { return walk.Dialog(d, 2); });
      more.walk(*fresh, walk);
      if (QTest::currentTestFailed()) return;
    }
    if (qEnvironmentVariableIsSet("ZEL_SHOW_TRACE")) {
      for (const QString& d : walk.dialogs) qDebug("dialog %s", qPrintable(d));
      qDebug("%d number boxes typed into", walk.typedInto);
      for (const QString& u : walk.unreached) qDebug("not reached: %s", qPrintable(u));
    }
    for (const QString& fault : walk.faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QString::number(walk.faults.size()) + " faults, each told above"));
    QVERIFY2(walk.typedInto > 0, "no number box was typed into");
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  BoxKindsTest test;
  return QTest::qExec(&test, args);
}

#include "box_kinds_test.moc"
