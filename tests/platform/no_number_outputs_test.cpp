// No output of any program runs while one of its number boxes holds a sign
// or a point alone. The window is opened on the program's sample (or its
// fresh data where none ships, which offers the print settings alone) and
// calculated; then each number box in turn
// is given a lone "-" (or "." where the box takes no sign) by real keys,
// the save is pressed to learn the message that names the box, and every
// output button still enabled is clicked: each must show that message and
// nothing else, with no file dialog, no dialog of its own, nothing on the
// clipboard, nothing opened or started. The box then gets its number back.
// Boxes that show only on a step of the user's are swept after that step:
// the shaft's row editors and its material values for 任意, the GD² part
// dialog (with no save, each output's message is the gate's). A window may
// disable its outputs beside such a box instead; a run that gives no box a
// lone sign or point checks nothing and fails.
//
// Run with the program's name to sweep that program only, as ctest does.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/text_helpers.h"
#include "common/ui/flex_grid.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "gd2/app/gd2_sele.h"
#include "gd2/app/gd2_window.h"
#include "platform/key_press_hook.h"
#include "platform/qt_text.h"
#include "screw_bearing/bearing/bearing_window.h"
#include "shaft/app/jiku.h"
#include "tests/support/click_and_type.h"
#include "tests/platform/program_sweep.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_window;
using zel::tutorials::ProgramEntry;
using zel::tutorials::ProgramFolder;

namespace {

// The captions of the output buttons, as every window gives them.
const char* const kOutputCaptions[] = {"設定&C", "プレビュー", "印刷&P", "PD&F",  "C&AD", "&DXF",
                                       "&BMP",   "CS&V",       "&HTML",  "COP&Y", "E&XL"};

std::vector<QPushButton*> OutputButtonsOf(QWidget& window) {
  std::vector<QPushButton*> buttons;
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->window() != &window) continue;
    for (const char* caption : kOutputCaptions) {
      if (b->text() == Q(caption)) buttons.push_back(b);
    }
  }
  return buttons;
}

// The number boxes of the window: those that take keys through a key
// handler, the window's own (not a dialog's).
std::vector<QLineEdit*> NumberBoxesOf(QWidget& window) {
  std::vector<QLineEdit*> boxes;
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->window() != &window || box->isReadOnly()) continue;
    if (!box->findChild<KeyPressHook*>(QString(), Qt::FindDirectChildrenOnly)) continue;
    boxes.push_back(box);
  }
  return boxes;
}

// What one press did that an output would do.
struct Trace {
  size_t messages, fileDialogs, started, opened;
  std::string clipboard;
};

Trace TraceOf(FakePlatform& fake) {
  return {fake.messages.size(), fake.fileDialogs.size(), fake.started.size(), fake.opened.size(), fake.clipboard};
}

// Boxes whose lone sign or point left outputs enabled beside results of
// their last number: each program's must be among those the sweep pressed
// outputs for, so that the sweep cannot pass by pressing nothing.
struct PressedBeside {
  const char* program;
  const char* caption;
};
const PressedBeside kPressedBeside[] = {
    {"Zel8_Belt", "No2 Ｘ座標"},
    {"Zel8_Chain", "伝達動力Ｐ(kW)"},
    {"Zel8_Gear", "モジュール（mm）ｍ"},
    {"Zel8_Power", "起動時間"},
};

// Sweeps number boxes one at a time and keeps what it did.
struct BoxSweep {
  ProgramFolder& folder;
  std::set<std::string> pressedBeside;  // the messages of the boxes outputs were pressed beside
  // Boxes given a lone sign or point beside every output of their window,
  // each output either pressed or disabled.
  int checked = 0;

  // Gives `box` of `window` a lone "-" (or ".") by keys, presses every
  // output of the window still enabled (each must show the box's message,
  // the one the window's `save` names it by where it has one, and nothing
  // else), then gives the box its text back and `recalculates`.
  void Box(QWidget& window, QLineEdit* box, QAction* save, const std::function<bool()>& recalculate) {
    FakePlatform& fake = *folder.fake;
    const std::vector<QPushButton*> outputs = OutputButtonsOf(window);
    QVERIFY(!outputs.empty());
    QVERIFY(ActivateWindowOf(box));
    const QString number = box->text();
    ClickAndRetype(box, "-");
    if (box->text() != "-") ClickAndRetype(box, ".");
    const std::string text = S(box->text());
    // The save names the box; a box it takes as it stands (a title) is no
    // number box.
    std::string refusal;
    if (save && IsNoNumberText(text)) {
      const size_t before = fake.messages.size();
      save->trigger();
      if (fake.messages.size() > before) refusal = fake.LastMessage().prompt;
    }
    if (IsNoNumberText(text) && !(save && refusal.empty())) {
      // No output may run beside the box; a window may disable them all.
      ++checked;
      for (QPushButton* output : outputs) {
        if (!output->isEnabled() || !output->isVisible()) continue;
        pressedBeside.insert(refusal);
        const std::string what = S(output->text()) + " with \"" + text + "\" (" + refusal + ")";
        fake.clipboard = "kept";
        const Trace before = TraceOf(fake);
        QString dialog;
        folder.modal.push_back([&dialog](QDialog& d) {
          dialog = d.windowTitle();
          d.reject();
        });
        Click(output);
        folder.modal.clear();
        const Trace after = TraceOf(fake);
        QVERIFY2(dialog.isEmpty(), (what + ": the dialog " + S(dialog) + " showed").c_str());
        QVERIFY2(after.messages > before.messages, (what + ": no message").c_str());
        for (size_t m = before.messages; m < after.messages; ++m) {
          const auto& shown = fake.messages[m];
          QVERIFY2(shown.title == kNoNumberTitle, (what + ": " + shown.prompt).c_str());
          if (save) QVERIFY2(shown.prompt == refusal, (what + ": " + shown.prompt).c_str());
        }
        QVERIFY2(after.fileDialogs == before.fileDialogs, (what + ": a file dialog").c_str());
        QVERIFY2(after.started == before.started && after.opened == before.opened, (what + ": opened").c_str());
        QVERIFY2(after.clipboard == before.clipboard, (what + ": copied").c_str());
      }
    }
    // The box's text back: by keys where they give it (a title's kana
    // they cannot).
    const bool latin1 = std::all_of(number.begin(), number.end(), [](QChar ch) { return ch.unicode() < 0x80; });
    if (latin1) ClickAndRetype(box, number);
    if (box->text() != number) box->setText(number);
    QVERIFY(recalculate());
    fake.messages.clear();
  }
};

// Number boxes a window shows or enables only on a step of the user's: the
// step, and then each box swept.
struct MoreBoxes {
  const char* program;
  void (*sweep)(QWidget& window, BoxSweep& sweep, QAction* save, const std::function<bool()>& recalculate);
};

// The shaft's row editors of `grid`, shown anew by a click on its first row
// before each (a calculation puts them away).
void SweepRowEditors(Jiku& w, FlexGrid* grid, void (Jiku::*click)(), const std::vector<QLineEdit*>& boxes,
                     BoxSweep& sweep, QAction* save, const std::function<bool()>& recalculate) {
  for (QLineEdit* box : boxes) {
    ShowTabsOf(grid);
    grid->SetRow(1);
    grid->SetCol(1);
    (w.*click)();
    QVERIFY2(box->isVisible() && box->isEnabled(), "a row editor stays hidden");
    sweep.Box(w, box, save, recalculate);
    if (QTest::currentTestFailed()) return;
  }
}

const MoreBoxes kMoreBoxes[] = {
    {"Zel8_Jiku",
     [](QWidget& window, BoxSweep& sweep, QAction* save, const std::function<bool()>& recalculate) {
       auto& w = static_cast<Jiku&>(window);
       SweepRowEditors(w, w.GridNode, &Jiku::GridNode_Click, {w.TxtPos, w.TxtLoadF, w.TxtLoadD, w.TxtLoadM, w.TxtLoadT},
                       sweep, save, recalculate);
       if (QTest::currentTestFailed()) return;
       SweepRowEditors(w, w.GridElem, &Jiku::GridElem_Click, {w.TxtDiaOut, w.TxtDiaIn, w.TxtLoadE}, sweep, save,
                       recalculate);
       if (QTest::currentTestFailed()) return;
       // The material's values are boxes of their own for the material 任意.
       ShowTabsOf(w.ComboZai);
       QVERIFY(ChooseEntry(w.ComboZai, Q("任意")));
       for (QLineEdit* box : {w.TxtYang, w.TxtYoko, w.TxtMitudo, w.TxtTuyosaM, w.TxtTuyosaS, w.TxtTuyosaT}) {
         ShowTabsOf(box);
         QVERIFY2(box->isVisible() && box->isEnabled(), "a material box stays disabled");
         sweep.Box(w, box, save, recalculate);
         if (QTest::currentTestFailed()) return;
       }
     }},
    {"Zel8_Bearing",
     [](QWidget& window, BoxSweep& sweep, QAction* save, const std::function<bool()>& recalculate) {
       // Its boxes take digits alone but for the factor of the calculation
       // from the life factor, which takes a point.
       auto& w = static_cast<Bearing1&>(window);
       QRadioButton* fromFactor = w.OptClc[kBearingFromFactor];
       ShowTabsOf(fromFactor);
       QVERIFY(ActivateWindowOf(fromFactor));
       Click(fromFactor);
       QVERIFY(fromFactor->isChecked());
       QLineEdit* box = w.TxtData[0];
       QVERIFY2(box->isVisible() && box->isEnabled(), "the factor's box is hidden");
       sweep.Box(w, box, save, recalculate);
     }},
    {"Zel8_GD2",
     [](QWidget& window, BoxSweep& sweep, QAction*, const std::function<bool()>&) {
       // The part dialog of the first row, which has no save of its own.
       auto& w = static_cast<gd2::GD2&>(window);
       int swept = 0;
       w.ShowPartDialog = [&](gd2::GD2_Sele& d) {
         d.show();
         std::vector<QLineEdit*> boxes(d.TxtL.begin(), d.TxtL.end());
         boxes.push_back(d.TxtMitudo);
         boxes.push_back(d.TxtKosuu);
         for (QLineEdit* box : boxes) {  // the part's name is no number box
           ShowTabsOf(box);
           if (!box->isVisible() || !box->isEnabled()) continue;
           sweep.Box(d, box, nullptr, [] { return true; });
           if (QTest::currentTestFailed()) break;
           ++swept;
         }
         d.hide();
       };
       ShowTabsOf(w.BtnSelect[0]);
       QVERIFY(ActivateWindowOf(w.BtnSelect[0]));
       Click(w.BtnSelect[0]);
       w.ShowPartDialog = nullptr;
       if (QTest::currentTestFailed()) return;
       QVERIFY2(swept > 0, "the part dialog showed no box");
     }},
};

QStringList g_programs;  // the programs named on the command line

}  // namespace

class NoNumberOutputsTest : public QObject {
  Q_OBJECT

 private slots:
  void noOutputRunsFromABoxWithoutANumber_data() {
    AddProgramRows(g_programs);
  }

  void noOutputRunsFromABoxWithoutANumber() {
    QFETCH(QString, program);
    const ProgramEntry* entry = tutorials::FindProgram(S(program));
    QVERIFY(entry);
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = OpenOnSample(*entry, folder);
    QVERIFY(window);
    QVERIFY(tutorials::Calculate(*entry, *window));
    QAction* save = tutorials::MenuItem(*window, "現データを保存(&S)");
    QVERIFY(!OutputButtonsOf(*window).empty());

    BoxSweep sweep{folder, {}};
    const auto recalculate = [&] { return tutorials::Calculate(*entry, *window); };
    for (QLineEdit* box : NumberBoxesOf(*window)) {
      ShowTabsOf(box);
      if (!box->isVisible() || !box->isEnabled()) continue;
      sweep.Box(*window, box, save, recalculate);
      if (QTest::currentTestFailed()) return;
    }
    for (const MoreBoxes& more : kMoreBoxes) {
      if (S(program) != more.program) continue;
      more.sweep(*window, sweep, save, recalculate);
      if (QTest::currentTestFailed()) return;
    }
    const std::set<std::string>& pressedBeside = sweep.pressedBeside;
    if (qEnvironmentVariableIsSet("ZEL_SHOW_TRACE")) {
      for (const std::string& m : pressedBeside) qDebug("pressed beside %s", m.c_str());
    }
    for (const PressedBeside& c : kPressedBeside) {
      if (S(program) != c.program) continue;
      QVERIFY2(pressedBeside.count(NoNumberMessage(c.caption)) > 0, c.caption);
    }
    // A run that gave no box a lone sign or point would pass with no gate.
    QVERIFY2(sweep.checked > 0, "no box was swept");
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Program names among the arguments pick the programs; the rest is QtTest's.
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  NoNumberOutputsTest test;
  return QTest::qExec(&test, args);
}

#include "no_number_outputs_test.moc"
