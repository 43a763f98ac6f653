// The context menu of every text box with a key handler, in every program:
// each editing item does what its key does. A program's window is opened
// twice, alike (on its sample where one ships); in the first the boxes are
// edited with keys, in the second with the menu's items, and every box of
// both shows the same text after each step, undo and redo (the program's)
// included, and a part of a box's text that the user selected is what the
// items act on. A disabled box (greyed, tied to another) opens no menu. The
// same for the boxes that show only on a click (the shaft's row editors)
// and those of dialogs (a calculator's own, the input assistant). A menu
// freed under its own click would corrupt the heap here; the menu tests
// under memcheck say where.
//
// Run with the program's name to sweep that program only, as ctest does;
// with ZEL_SHOW_TRACE set, both traces are printed.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "common/ui/flex_grid.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "gd2/app/gd2_sele.h"
#include "gd2/app/gd2_window.h"
#include "gear/app/gear1.h"
#include "platform/key_press_hook.h"
#include "platform/qt_text.h"
#include "screw_bearing/bolt/bolt_window.h"
#include "shaft/app/jiku.h"
#include "tests/support/click_and_type.h"
#include "tests/platform/program_sweep.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_window;
using zel::tutorials::ProgramEntry;
using zel::tutorials::ProgramFolder;

namespace {

// The boxes inside `root` that take keys through a key handler.
std::vector<QLineEdit*> HookedBoxes(QWidget& root) {
  std::vector<QLineEdit*> boxes;
  for (QLineEdit* box : root.findChildren<QLineEdit*>()) {
    if (box->isReadOnly() || !box->findChild<KeyPressHook*>(QString(), Qt::FindDirectChildrenOnly)) continue;
    boxes.push_back(box);
  }
  return boxes;
}

enum class Way { Keys, Menu };

// One program's window, its boxes edited one way, and what they showed.
class Sweep {
 public:
  Sweep(const ProgramEntry& entry, Way way) : way_(way) {
    window_ = OpenOnSample(entry, folder_);
  }

  QWidget* Window() const { return window_.get(); }
  ProgramFolder& Folder() { return folder_; }
  const std::vector<std::string>& Trace() const { return trace_; }
  const std::string& Failure() const { return failure_; }

  // Edits every box inside `root` in turn, bringing its tab page to the
  // front; `where` names them in the trace. With `shownOnly` only the boxes
  // shown now, on the pages in front: a click showed them, another page
  // would hide them.
  void EditBoxesOf(QWidget& root, const std::string& where, bool shownOnly = false) {
    boxes_ = HookedBoxes(root);
    if (shownOnly) std::erase_if(boxes_, [](const QLineEdit* box) { return !box->isVisible(); });
    trace_.push_back(where + ": " + std::to_string(boxes_.size()) + " boxes");
    for (size_t i = 0; i < boxes_.size() && failure_.empty(); ++i) EditBox(where, i);
  }

  // A modal dialog the next action opens: shown, its boxes edited, closed.
  void EditNextDialog(const std::string& where) {
    folder_.modal.push_back([this, where](QDialog& d) { EditDialog(d, where); });
  }
  void EditDialog(QDialog& d, const std::string& where) {
    d.show();
    EditBoxesOf(d, where);
    d.reject();
  }

 private:
  // Edits box `i`: types a digit over its text, deletes it, undoes, redoes
  // and undoes again, cuts it and undoes, copies and deletes its last
  // character and undoes, pastes over it and undoes. A disabled box is only
  // offered a paste.
  void EditBox(const std::string& where, size_t i) {
    QLineEdit* box = boxes_[i];
    const std::string name = where + " box " + std::to_string(i);
    ShowTabsOf(box);
    if (!box->isVisible()) {
      Note(name, "not shown");
      return;
    }
    if (!ActivateWindowOf(box)) {
      failure_ = name + ": window not active";
      return;
    }
    if (!box->isEnabled()) {
      folder_.fake->clipboard = "7";
      QGuiApplication::clipboard()->setText(QStringLiteral("7"));
      if (way_ == Way::Menu && ChooseFromMenu(box, MenuChoice::Paste)) failure_ = name + ": a menu on a disabled box";
      Note(name, "disabled");
      return;
    }
    ClickAndType(box, QString());
    SelectAll(box);
    QTest::keyClick(box, Qt::Key_2);
    Note(name, "typed");
    SelectAll(box);
    Edit(box, MenuChoice::Delete);
    Note(name, "deleted");
    Edit(box, MenuChoice::Undo);
    Note(name, "undone");
    Edit(box, MenuChoice::Redo);
    Note(name, "redone");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    Note(name, "undone again");
    SelectAll(box);
    const std::string selected = S(box->selectedText());
    folder_.fake->clipboard.clear();
    Edit(box, MenuChoice::Cut);
    // Cut by keys is Ctrl+X, which a number box refuses: the menu's cut
    // copies and deletes, and its delete is what the keys compare with.
    if (way_ == Way::Menu && !selected.empty() && folder_.fake->clipboard != selected) {
      failure_ = name + ": cut left \"" + folder_.fake->clipboard + "\" on the clipboard, not \"" + selected + "\"";
    }
    Note(name, "cut");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    Note(name, "cut undone");
    // A box that selects all on getting the focus must not take the focus
    // back from the menu as a new one.
    SelectLastCharacter(box);
    const std::string last = S(box->selectedText());
    folder_.fake->clipboard.clear();
    if (way_ == Way::Menu && !last.empty()) {
      ChooseFromMenu(box, MenuChoice::Copy);
      if (folder_.fake->clipboard != last) {
        failure_ = name + ": copy left \"" + folder_.fake->clipboard + "\" on the clipboard, not \"" + last + "\"";
      }
    }
    SelectLastCharacter(box);
    Edit(box, MenuChoice::Delete);
    Note(name, "last character deleted");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    Note(name, "last character undone");
    folder_.fake->clipboard = "3";
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    SelectAll(box);
    Edit(box, MenuChoice::Paste);
    Note(name, "pasted");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    Note(name, "paste undone");
  }

  static void SelectAll(QLineEdit* box) { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); }
  // With the keys, after a click into the box: an undo or the offscreen
  // platform, which deactivates the window under a menu, may have put the
  // focus elsewhere.
  static void SelectLastCharacter(QLineEdit* box) {
    ClickAndType(box, QString());
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
  }

  void Edit(QLineEdit* box, MenuChoice choice) {
    const bool takesSelection = choice == MenuChoice::Delete || choice == MenuChoice::Cut;
    if (takesSelection && !box->hasSelectedText()) return;  // neither offers anything
    if (way_ == Way::Menu) {
      if (!ChooseFromMenu(box, choice) && failure_.empty()) {
        failure_ = std::string("no menu item ") + MenuChoiceCaption(choice);
      }
      return;
    }
    switch (choice) {
      case MenuChoice::Undo: QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); break;
      case MenuChoice::Redo: QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier); break;
      case MenuChoice::Paste: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
      case MenuChoice::Delete:
      case MenuChoice::Cut: QTest::keyClick(box, Qt::Key_Delete); break;
      default: break;
    }
  }

  // What every box shows after `step`, and the messages so far.
  void Note(const std::string& name, const char* step) {
    std::string line = name + " " + step + ":";
    for (QLineEdit* box : boxes_) line += " [" + S(box->text()) + "]";
    line += " messages " + std::to_string(folder_.fake->messages.size());
    trace_.push_back(line);
  }

  Way way_;
  ProgramFolder folder_;
  std::unique_ptr<QWidget> window_;
  std::vector<QLineEdit*> boxes_;
  std::vector<std::string> trace_;
  std::string failure_;
};

// What a program holds besides its window's boxes: boxes that a click
// shows, and dialogs, each edited by `edit` in the sweep's window.
struct MoreBoxes {
  const char* program;
  const char* name;
  std::function<void(Sweep&)> edit;
};

// The shaft's row editors of `grid`, shown by a click on its first cell.
void EditRowEditors(Sweep& s, FlexGrid* Jiku::*grid, void (Jiku::*click)(), const char* where) {
  auto& w = static_cast<Jiku&>(*s.Window());
  ShowTabsOf(w.*grid);
  (w.*grid)->SetRow(1);
  (w.*grid)->SetCol(1);
  (w.*click)();
  s.EditBoxesOf(w, where, true);
}

const std::vector<MoreBoxes>& MoreBoxesOfPrograms() {
  static const std::vector<MoreBoxes> more = {
      {"Zel8_Jiku", "node row editors",
       [](Sweep& s) { EditRowEditors(s, &Jiku::GridNode, &Jiku::GridNode_Click, "node row"); }},
      {"Zel8_Jiku", "element row editors",
       [](Sweep& s) { EditRowEditors(s, &Jiku::GridElem, &Jiku::GridElem_Click, "element row"); }},
      {"Zel8_Gear", "candidate dialog",
       [](Sweep& s) {
         s.EditNextDialog("candidates");
         static_cast<Gear1&>(*s.Window()).BtnSeleZ_Click();
       }},
      {"Zel8_GD2", "part dialog",
       [](Sweep& s) {
         auto& w = static_cast<gd2::GD2&>(*s.Window());
         w.ShowPartDialog = [&s](gd2::GD2_Sele& d) { s.EditDialog(d, "part"); };
         w.BtnSelect_Click(0);
       }},
      {"Zel8_Bolt", "input assistant",
       [](Sweep& s) {
         s.EditNextDialog("assistant");
         static_cast<Bolt1&>(*s.Window()).BtnGetSunpou_Click(0);
       }},
  };
  return more;
}

QStringList g_programs;  // the programs named on the command line

// The two traces side by side; empty when they are the same.
std::string Difference(const std::vector<std::string>& keys, const std::vector<std::string>& menu) {
  if (qEnvironmentVariableIsSet("ZEL_SHOW_TRACE")) {
    for (size_t s = 0; s < keys.size() && s < menu.size(); ++s) {
      qDebug("keys %s", keys[s].c_str());
      qDebug("menu %s", menu[s].c_str());
    }
  }
  for (size_t s = 0; s < keys.size() || s < menu.size(); ++s) {
    const std::string k = s < keys.size() ? keys[s] : "(nothing)";
    const std::string m = s < menu.size() ? menu[s] : "(nothing)";
    if (k != m) return "keys: " + k + "\nmenu: " + m;
  }
  return {};
}

}  // namespace

class BoxMenusTest : public QObject {
  Q_OBJECT

 private slots:
  void menuEditsAsTheKeysDo_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("more");  // -1: the window's boxes, else MoreBoxesOfPrograms()
    for (const ProgramEntry& entry : tutorials::Programs()) {
      const QString program = Q(entry.program);
      if (!g_programs.isEmpty() && !g_programs.contains(program)) continue;
      QTest::newRow(entry.program.c_str()) << program << -1;
      for (size_t m = 0; m < MoreBoxesOfPrograms().size(); ++m) {
        const MoreBoxes& more = MoreBoxesOfPrograms()[m];
        if (entry.program != more.program) continue;
        QTest::newRow((entry.program + ", " + more.name).c_str()) << program << static_cast<int>(m);
      }
    }
  }

  void menuEditsAsTheKeysDo() {
    QFETCH(QString, program);
    QFETCH(int, more);
    const ProgramEntry* entry = tutorials::FindProgram(S(program));
    QVERIFY(entry);
    // One window at a time: each has the platform double of its folder.
    std::vector<std::string> traces[2];
    for (Way way : {Way::Keys, Way::Menu}) {
      Sweep sweep(*entry, way);
      QVERIFY(sweep.Window());
      if (more < 0) {
        sweep.EditBoxesOf(*sweep.Window(), "window");
      } else {
        MoreBoxesOfPrograms()[static_cast<size_t>(more)].edit(sweep);
      }
      QVERIFY2(sweep.Failure().empty(), sweep.Failure().c_str());
      traces[way == Way::Menu] = sweep.Trace();
    }
    QVERIFY2(traces[0].size() > 1, traces[0].empty() ? "no boxes edited" : traces[0].front().c_str());
    const std::string difference = Difference(traces[0], traces[1]);
    QVERIFY2(difference.empty(), difference.c_str());
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Program names among the arguments pick the programs; the rest is QtTest's.
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  BoxMenusTest test;
  return QTest::qExec(&test, args);
}

#include "box_menus_test.moc"
