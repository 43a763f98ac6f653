// Where an undo leaves the focus, in every calculator. Each program's window
// is opened on its sample and a step is made by clicks and keys, one that
// writes other inputs in passing where the program has such a step (a tie, a
// list that fills boxes, a switch that puts computed values in, a mirrored
// value); then the user clicks into another box and presses Ctrl+Z. The
// focus stays in the user's box or goes to the control the step was made
// in, never into an input the step wrote in passing, and the next digit
// typed goes where the focus is.
//
// Run with a program's name to take that program's cases only, as ctest does.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "belt/app/belt1.h"
#include "cam/app/cam_window.h"
#include "cam_curve/app/cam_curve1.h"
#include "chain/app/chain1.h"
#include "common/ui/flex_grid.h"
#include "common/ui/numeric_key_filter.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "gear/app/gear1.h"
#include "linkage/app/link.h"
#include "platform/qt_text.h"
#include "power/app/power1.h"
#include "screw_bearing/common/ui/calc_window.h"
#include "shaft/app/jiku.h"
#include "spring/compression/app/bane1.h"
#include "tests/platform/program_sweep.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_window;
using zel::tutorials::ProgramFolder;

namespace {

QCheckBox* CheckCaptioned(QWidget& window, const char* caption) {
  for (QCheckBox* c : window.findChildren<QCheckBox*>()) {
    if (c->text() == Q(caption)) return c;
  }
  return nullptr;
}

// A click into `box` on the page it stands on.
void ClickInto(QWidget* box) {
  ShowTabsOf(box);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 4, box->height() / 2));
}

void ClickCell(FlexGrid* grid, int row, int col) {
  ShowTabsOf(grid);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, col)).center());
}

// `text` typed over the whole of `box` and entered.
void Enter(QLineEdit* box, const char* text) {
  ClickInto(box);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// What each text box and list of the window shows.
std::map<QWidget*, QString> Shown(QWidget& window) {
  std::map<QWidget*, QString> shown;
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) shown[box] = box->text();
  for (QComboBox* list : window.findChildren<QComboBox*>()) shown[list] = list->currentText();
  return shown;
}

QString ShownText(QWidget* w) {
  if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
  return static_cast<QComboBox*>(w)->currentText();
}

struct FocusCase {
  const char* program;
  const char* sample;
  const char* what;
  // What the user does before the step; then the step itself, which gives
  // the control it was made in.
  std::function<void(QWidget&)> prepare;
  std::function<QWidget*(QWidget&)> step;
  // The box the user then clicks into, given what the step wrote.
  std::function<QWidget*(QWidget&, const std::vector<QWidget*>& passed)> user;
  // The step writes other inputs in passing.
  bool writes = true;
};

// The cams' tie of the cutter to the roller: untied, a cutter radius typed,
// tied again, which writes the roller's radius into the cutter's box.
FocusCase CamTie(const char* program, const char* sample) {
  return {program, sample, "the cutter tie",
          [](QWidget& w) {
            QCheckBox* tie = CheckCaptioned(w, "カッタ半径はローラ半径と等しいとする");
            QLineEdit* cutter = BoxNamed(w, "カッタ半径(mm)");
            if (!tie || !cutter) return;
            ShowTabsOf(tie);
            if (tie->isChecked()) Click(tie);
            ClickInto(cutter);
            QTest::keyClick(cutter, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(cutter, "12");
          },
          [](QWidget& w) -> QWidget* {
            QCheckBox* tie = CheckCaptioned(w, "カッタ半径はローラ半径と等しいとする");
            if (!tie || tie->isChecked()) return nullptr;
            Click(tie);
            return tie;
          },
          [](QWidget& w, const auto&) -> QWidget* { return BoxNamed(w, "カム基円半径(mm)"); }};
}

// The screw's and the bearing's measure switched to the other one.
QWidget* OtherMeasure(QWidget& window) {
  auto& w = dynamic_cast<CalcWindow&>(window);
  QRadioButton* other = w.OptClc[w.OptClc[0]->isChecked() ? 1 : 0];
  Click(other);
  return other;
}

QWidget* ThirdBox(QWidget& window, const std::vector<QWidget*>&) { return dynamic_cast<CalcWindow&>(window).TxtData[2]; }

const std::vector<FocusCase>& Cases() {
  static const std::vector<FocusCase> cases = {
      CamTie("Zel8_Cam01", "直動従節カム_例.Z8C1"),
      CamTie("Zel8_Cam02", "揺動従節カム_例.Z8C2"),
      CamTie("Zel8_Cam03", "ラジアン形揺動従節カム_例.Z8C3"),
      CamTie("Zel8_Cam04", "タンジェント形揺動従節カム_例.Z8C4"),
      CamTie("Zel8_Cam05", "サイン形揺動従節カム_例.Z8C5"),
      CamTie("Zel8_Cam06", "リンク形揺動従節カム_例A.Z8C6"),
      // A stroke of two steps, whose return mirrors the rise.
      {"Zel8_Cam01", "直動従節カム_例.Z8C1", "the mirrored return",
       [](QWidget& window) {
         auto& w = dynamic_cast<cam::CamWindow&>(window);
         ShowTabsOf(w.ComboKcnt);
         w.ComboKcnt->setFocus();
         QTest::keyClick(w.ComboKcnt, Qt::Key_Home);
         ClickInto(w.TxtDist[0]);
         QTest::keyClick(w.TxtDist[0], Qt::Key_End);
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<cam::CamWindow&>(window);
         if (w.ComboKcnt->currentText() != " 2") return nullptr;
         QTest::keyClicks(w.TxtDist[0], "5");
         return w.TxtDist[0];
       },
       [](QWidget& window, const auto&) -> QWidget* { return dynamic_cast<cam::CamWindow&>(window).TxtInit; }},
      // A material of the table chosen over the values typed for "任意".
      {"Zel8_Jiku", "段付き中空軸.Z8JK", "a material over typed values",
       [](QWidget& window) {
         auto& w = dynamic_cast<Jiku&>(window);
         ShowTabsOf(w.ComboZai);
         if (!ChooseEntry(w.ComboZai, "任意")) return;
         ClickInto(w.TxtYang);
         QTest::keyClick(w.TxtYang, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(w.TxtYang, "20500");
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<Jiku&>(window);
         if (!ChooseEntry(w.ComboZai, w.ComboZai->itemText(0))) return nullptr;
         return w.ComboZai;
       },
       [](QWidget& window, const auto&) -> QWidget* {
         auto& w = dynamic_cast<Jiku&>(window);
         ClickCell(w.GridElem, 0, 2);
         return w.TxtDiaOut;
       }},
      // A tooth number, which puts the ideal pins into their boxes.
      {"Zel8_Gear", "平歯車_例.Z8GR", "a tooth number",
       [](QWidget& window) {
         auto& w = dynamic_cast<Gear1&>(window);
         ClickInto(w.DatTxt[1]);
         QTest::keyClick(w.DatTxt[1], Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(w.DatTxt[1], "1");
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<Gear1&>(window);
         QTest::keyClicks(w.DatTxt[1], "2");
         return w.DatTxt[1];
       },
       [](QWidget& window, const auto&) -> QWidget* { return dynamic_cast<Gear1&>(window).DatTxt[0]; }},
      // The control method, which puts the computed times into the boxes.
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "the control method", {},
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<power::Power1&>(window);
         QPushButton* other = w.OptSeigyo[w.OptSeigyo[0]->isChecked() ? 1 : 0];
         Click(other);
         return other;
       },
       [](QWidget& window, const auto&) -> QWidget* { return dynamic_cast<power::Power1&>(window).TxtTitle; }},
      // The driver's teeth, which empty the driven list.
      {"Zel8_Chain", "ローラーチェーン_例.Z8CH", "the driver's teeth", {},
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<Chain1&>(window);
         ShowTabsOf(w.ComboT1);
         w.ComboT1->setFocus();
         QTest::keyClick(w.ComboT1, Qt::Key_End);
         return w.ComboT1;
       },
       [](QWidget& window, const auto&) -> QWidget* { return dynamic_cast<Chain1&>(window).TxtPower; }},
      // A tooth number in the row of a back pulley, which empties its
      // diameter and turns the row's direction.
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "a back pulley's tooth number",
       [](QWidget& window) {
         auto& w = dynamic_cast<Belt1&>(window);
         Enter(w.HTxt[2], "0");
         Enter(w.PTxt[2], "40");
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<Belt1&>(window);
         Enter(w.HTxt[2], "24");
         return w.HTxt[2];
       },
       [](QWidget& window, const auto&) -> QWidget* { return dynamic_cast<Belt1&>(window).XTxt[0]; }},
      // The measure of the calculation, which puts values into the boxes.
      // A thread chosen, σ and q typed: a result whose load the switch writes.
      {"Zel8_Bolt", "", "the measure",
       [](QWidget& window) {
         auto& w = dynamic_cast<CalcWindow&>(window);
         auto* threads = window.findChild<QComboBox*>();
         ShowTabsOf(threads);
         ChooseEntry(threads, QStringLiteral("M10"));
         const char* const typed[] = {"100", "30"};
         for (size_t i = 1; i < 3; ++i) {
           ClickInto(w.TxtData[i]);
           QTest::keyClick(w.TxtData[i], Qt::Key_A, Qt::ControlModifier);
           QTest::keyClicks(w.TxtData[i], typed[i - 1]);
         }
       },
       OtherMeasure, ThirdBox},
      // A material of the springs' table (their windows share it), whose
      // wire sizes and the size chosen follow.
      {"Zel8_Bane1", "圧縮ばね_例.Z8S1", "a material",
       [](QWidget& window) {
         auto& w = dynamic_cast<Bane1&>(window);
         ShowTabsOf(w.OptStress[2]);
         Click(w.OptStress[2]);
         ShowTabsOf(w.ChkSenkei);
         if (!w.ChkSenkei->isChecked()) Click(w.ChkSenkei);
         ChooseEntry(w.ComboSenkei, "3.2");
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<Bane1&>(window);
         ClickCell(w.GridZai, w.GridZai->Row() == 1 ? 1 : 0, 1);
         return w.GridZai;
       },
       // A box beside the table, so that no page changes.
       [](QWidget& window, const std::vector<QWidget*>& passed) -> QWidget* {
         for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
           if (box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
               std::find(passed.begin(), passed.end(), box) == passed.end()) {
             return box;
           }
         }
         return nullptr;
       }},
      // Steps that write nothing besides: a box typed into.
      {"Zel8_Link", "四節リンク_例.Z8LK", "a node's coordinate", {},
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<linkage::Link&>(window);
         ClickInto(w.txtNodeX[0]);
         QTest::keyClick(w.txtNodeX[0], Qt::Key_End);
         QTest::keyClicks(w.txtNodeX[0], "5");
         return w.txtNodeX[0];
       },
       [](QWidget& window, const auto&) -> QWidget* { return dynamic_cast<linkage::Link&>(window).txtNodeY[0]; },
       false},
      {"Zel8_CamCurve", "標準カム曲線_例.Z8CC", "a breakpoint", {},
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<CamCurve1&>(window);
         Click(w.OptNo[0]);
         ClickInto(w.TxtT[1][0]);
         QTest::keyClick(w.TxtT[1][0], Qt::Key_End);
         QTest::keyClicks(w.TxtT[1][0], "5");
         return w.TxtT[1][0];
       },
       [](QWidget& window, const auto&) -> QWidget* { return dynamic_cast<CamCurve1&>(window).TxtT[2][0]; }, false},
      {"Zel8_Bearing", "", "the measure",
       [](QWidget& window) {
         auto& w = dynamic_cast<CalcWindow&>(window);
         const char* const typed[] = {"10000", "999.6", "1000"};
         for (size_t i = 0; i < 3; ++i) {
           ClickInto(w.TxtData[i]);
           QTest::keyClick(w.TxtData[i], Qt::Key_A, Qt::ControlModifier);
           QTest::keyClicks(w.TxtData[i], typed[i]);
         }
       },
       OtherMeasure, ThirdBox},
  };
  return cases;
}

// An undo that rewrites the box the user is in, or brings back a page that
// takes the user's box out of sight.
struct RewriteCase {
  const char* program;
  const char* sample;
  const char* what;
  // The step, then the user's click into a box; gives that box.
  std::function<QWidget*(QWidget&)> stepThenClick;
  // Checked after the undo: the step is undone; gives the control that
  // holds the focus then.
  std::function<QWidget*(QWidget&)> undone;
  // The undo pressed in the window; Ctrl+Z where not given.
  std::function<void(QWidget&)> undo{};
};

// The shaft's element tab by a click on its tab, an element's outer
// diameter clicked: the undo (`undo`, Ctrl+Z where empty) brings the node
// tab back over the user's box.
RewriteCase ShaftTabLeft(const char* what, std::function<void(QWidget&)> undo) {
  return {"Zel8_Jiku", "段付き中空軸.Z8JK", what,
          [](QWidget& window) -> QWidget* {
            auto& w = dynamic_cast<Jiku&>(window);
            QTabBar* bar = w.TabMain->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            ClickCell(w.GridElem, 1, 2);
            return w.TxtDiaOut;
          },
          [](QWidget& window) -> QWidget* {
            auto& w = dynamic_cast<Jiku&>(window);
            return w.TabMain->currentIndex() == 0 ? w.TabMain->tabBar() : nullptr;
          },
          std::move(undo)};
}

// The belt's sample: `text` typed over the whole of a pulley box, then Tab
// (or nothing, the user staying in the box); the undo (its button, else
// Ctrl+Z) puts `before` back into the box, which takes the focus with the
// whole of it selected.
RewriteCase BeltBoxUndone(const char* what, std::array<QLineEdit*, kBeltRows> Belt1::*boxes, int row,
                          const char* text, const char* before, bool tab, bool button) {
  const auto box = [boxes, row](QWidget& window) { return (dynamic_cast<Belt1&>(window).*boxes)[row]; };
  RewriteCase c{"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", what,
                [box, text, before, tab](QWidget& window) -> QWidget* {
                  QLineEdit* b = box(window);
                  if (b->text() != before) return nullptr;
                  ClickInto(b);
                  QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
                  QTest::keyClicks(b, text);
                  if (tab) QTest::keyClick(b, Qt::Key_Tab);
                  return QApplication::focusWidget();
                },
                [box, before](QWidget& window) -> QWidget* {
                  QLineEdit* b = box(window);
                  return b->text() == before ? b : nullptr;
                }};
  if (button) c.undo = [](QWidget& window) { Click(dynamic_cast<Belt1&>(window).BtnUndoRedo[0]); };
  return c;
}

const std::vector<RewriteCase>& RewriteCases() {
  static const std::vector<RewriteCase> cases = {
      // 寿命時間 chosen over 定格荷重 (C 4, P 7, N 9): the first box turns to
      // Lh; the user clicks into it; the undo gives it C back.
      {"Zel8_Bearing", "", "the measure over the box the user is in",
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<CalcWindow&>(window);
         Click(w.OptClc[0]);
         const char* const typed[] = {"4", "7", "9"};
         for (size_t i = 0; i < 3; ++i) Enter(w.TxtData[i], typed[i]);
         Click(w.OptClc[1]);
         ClickInto(w.TxtData[0]);
         return w.TxtData[0];
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<CalcWindow&>(window);
         if (!w.OptClc[0]->isChecked() || w.TxtData[0]->text() != "4") return nullptr;
         return w.TxtData[0];
       }},
      // Row 1's drive amount 12, the next page of rows, a click into its
      // first row's box: the undo turns the page back under the user's box.
      {"Zel8_Link", "四節リンク_例.Z8LK", "the page of drive rows",
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<linkage::Link&>(window);
         Enter(w.txtDrvVL[0], "12");
         Click(w.btnDrvPage[1]);
         if (w.lblDrvPage->text().left(2) != "2/") return nullptr;
         ClickInto(w.txtDrvVL[0]);
         return w.txtDrvVL[0];
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<linkage::Link&>(window);
         if (w.lblDrvPage->text().left(2) != "1/" || w.txtDrvVL[0]->text() != "12") return nullptr;
         return w.txtDrvVL[0];
       }},
      // A row of the curve editor cleared, the user in one of its emptied
      // boxes: the undo gives the row its texts back.
      {"Zel8_CamCurve", "標準カム曲線_例.Z8CC", "a row cleared",
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<CamCurve1&>(window);
         Click(w.OptNo[0]);
         if (w.TxtT[2][0]->text().isEmpty()) return nullptr;
         Click(w.BtnClr[0]);
         ClickInto(w.TxtT[2][0]);
         return w.TxtT[2][0];
       },
       [](QWidget& window) -> QWidget* {
         auto& w = dynamic_cast<CamCurve1&>(window);
         return w.TxtT[2][0]->text().isEmpty() ? nullptr : w.TxtT[2][0];
       }},
      BeltBoxUndone("row 2's Y, Tab, the undo button", &Belt1::YTxt, 1, "5", "0", true, true),
      BeltBoxUndone("row 1's teeth, Tab, the undo button", &Belt1::HTxt, 0, "32", "30", true, true),
      BeltBoxUndone("row 2's Y, Tab, Ctrl+Z", &Belt1::YTxt, 1, "5", "0", true, false),
      BeltBoxUndone("row 2's Y left unentered, Ctrl+Z", &Belt1::YTxt, 1, "5", "0", false, false),
      ShaftTabLeft("the tab left", {}),
      ShaftTabLeft("the tab left, undone by its button",
                   [](QWidget& window) { Click(dynamic_cast<Jiku&>(window).BtnUndoRedo[2]); }),
  };
  return cases;
}

// Every step of the linkage and of the cam curve editor, each made once on
// its sample: the control, how the user makes the step in it, and whether
// the step rewrites other inputs. None of their steps writes other inputs
// as a change beside it (the undo puts back the step alone); the page
// buttons show other rows in the same boxes, and a row's clearing empties
// its boxes as its own value. Those rewrite the user's box where the user
// is in one (the cases of RewriteCases). The node page buttons, which the
// sample's few nodes leave disabled, show other rows as the drive page does.
enum class Act { Type, Toggle, Pick, Press };
struct StepCase {
  const char* program;
  const char* sample;
  const char* what;
  std::function<QWidget*(QWidget&)> control;
  Act act;
  bool rewrites = false;
};

template <class W, class C>
std::function<QWidget*(QWidget&)> Control(C W::*member, size_t index) {
  return [member, index](QWidget& window) -> QWidget* { return (dynamic_cast<W&>(window).*member)[index]; };
}
template <class W, class C>
std::function<QWidget*(QWidget&)> Control(C W::*member) {
  return [member](QWidget& window) -> QWidget* { return dynamic_cast<W&>(window).*member; };
}

const std::vector<StepCase>& StepCases() {
  using linkage::Link;
  static const std::vector<StepCase> cases = [] {
    const char* link = "四節リンク_例.Z8LK";
    std::vector<StepCase> c = {
        {"Zel8_Link", link, "layer name", Control(&Link::txtLayName, 1), Act::Type},
        {"Zel8_Link", link, "layer shown", Control(&Link::chkDsp, 1), Act::Toggle},
        {"Zel8_Link", link, "layer red", Control(&Link::txtLayR, 1), Act::Type},
        {"Zel8_Link", link, "layer green", Control(&Link::txtLayG, 1), Act::Type},
        {"Zel8_Link", link, "layer blue", Control(&Link::txtLayB, 1), Act::Type},
        {"Zel8_Link", link, "base node", Control(&Link::cmbLayK, 1), Act::Pick},
        {"Zel8_Link", link, "layer setting box", Control(&Link::ChkLaySet), Act::Toggle},
        {"Zel8_Link", link, "node X", Control(&Link::txtNodeX, 0), Act::Type},
        {"Zel8_Link", link, "node Y", Control(&Link::txtNodeY, 0), Act::Type},
        {"Zel8_Link", link, "trace", Control(&Link::chkTrace, 0), Act::Toggle},
        {"Zel8_Link", link, "release", Control(&Link::txtKaijo, 0), Act::Type},
        {"Zel8_Link", link, "drive page", Control(&Link::btnDrvPage, 1), Act::Press, true},
        {"Zel8_Link", link, "drive title", Control(&Link::txtDrvTitle), Act::Type},
        {"Zel8_Link", link, "start step", Control(&Link::txtDrvSS, 0), Act::Type},
        {"Zel8_Link", link, "end step", Control(&Link::txtDrvES, 0), Act::Type},
        {"Zel8_Link", link, "drive kind", Control(&Link::cmbDrvKind, 0), Act::Pick},
        {"Zel8_Link", link, "drive node 1", Control(&Link::txtDrvN1, 0), Act::Type},
        {"Zel8_Link", link, "drive node 2", Control(&Link::txtDrvN2, 0), Act::Type},
        {"Zel8_Link", link, "drive amount", Control(&Link::txtDrvVL, 0), Act::Type},
        {"Zel8_Link", link, "delay", Control(&Link::txtDeley), Act::Type},
        {"Zel8_Link", link, "draw mode", Control(&Link::optDraw, 1), Act::Toggle},
        {"Zel8_Link", link, "run mode", Control(&Link::optJikko, 1), Act::Toggle},
        {"Zel8_Link", link, "calculation step", Control(&Link::txtClcStep), Act::Type},
    };
    const char* curve = "標準カム曲線_例.Z8CC";
    c.push_back({"Zel8_CamCurve", curve, "row chosen", Control(&CamCurve1::OptNo, 1), Act::Press});
    c.push_back({"Zel8_CamCurve", curve, "name", Control(&CamCurve1::TxtMeisho, 0), Act::Type});
    for (size_t k = 0; k < 6; ++k) {
      c.push_back({"Zel8_CamCurve", curve, "breakpoint",
                   [k](QWidget& window) -> QWidget* { return dynamic_cast<CamCurve1&>(window).TxtT[k][0]; },
                   Act::Type});
    }
    c.push_back({"Zel8_CamCurve", curve, "comment", Control(&CamCurve1::TxtCom, 0), Act::Type});
    c.push_back({"Zel8_CamCurve", curve, "row cleared", Control(&CamCurve1::BtnClr, 0), Act::Press, true});
    return c;
  }();
  return cases;
}

QStringList g_programs;  // the programs named on the command line

}  // namespace

class UndoFocusTest : public QObject {
  Q_OBJECT

 private slots:
  void undoLeavesTheFocusWhereTheUserIs_data() {
    QTest::addColumn<int>("index");
    int index = 0;
    for (const FocusCase& c : Cases()) QTest::newRow((std::string(c.program) + " " + c.what).c_str()) << index++;
  }

  void undoLeavesTheFocusWhereTheUserIs() {
    QFETCH(int, index);
    const FocusCase& c = Cases()[static_cast<size_t>(index)];
    if (!g_programs.isEmpty() && !g_programs.contains(Q(c.program))) QSKIP("not picked");
    ProgramFolder folder;
    const std::unique_ptr<QWidget> window = OpenActiveWindow(c.program, folder, c.sample);
    QVERIFY(window);

    if (c.prepare) c.prepare(*window);
    const std::map<QWidget*, QString> before = Shown(*window);
    QWidget* control = c.step(*window);
    QVERIFY2(control, "the step could not be made");
    // The inputs the step wrote in passing: those it changed but its own.
    std::vector<QWidget*> passed;
    for (const auto& [input, text] : Shown(*window)) {
      const auto* box = qobject_cast<QLineEdit*>(input);
      if (input != control && before.at(input) != text && !(box && box->isReadOnly())) {
        passed.push_back(input);
      }
    }
    QCOMPARE(!passed.empty(), c.writes);
    QWidget* user = c.user(*window, passed);
    QVERIFY(user);
    QVERIFY(std::find(passed.begin(), passed.end(), user) == passed.end());
    ClickInto(user);
    QCOMPARE(QApplication::focusWidget(), user);

    std::map<QWidget*, QString> written;
    for (QWidget* input : passed) written[input] = ShownText(input);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    for (QWidget* input : passed) QVERIFY2(ShownText(input) != written[input], "the undo did not put it back");
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(focus == user || focus == control, focus->metaObject()->className());
    if (auto* box = qobject_cast<QLineEdit*>(focus)) {
      const QString shown = box->text();
      QTest::keyClicks(box, "9");
      QVERIFY(box->text() != shown);
    }
  }

  void undoOverTheUsersBoxLeavesNoCaretInAnUntypedValue_data() {
    QTest::addColumn<int>("index");
    int index = 0;
    for (const RewriteCase& c : RewriteCases()) {
      QTest::newRow((std::string(c.program) + " " + c.what).c_str()) << index++;
    }
  }

  // After the undo, the focus is in the user's box with the whole of what
  // it now shows selected, so that the next digit replaces it, or, where the
  // box went out of sight, on the control put back; never on a button the
  // user did not press, and a key typed then asks nothing.
  void undoOverTheUsersBoxLeavesNoCaretInAnUntypedValue() {
    QFETCH(int, index);
    const RewriteCase& c = RewriteCases()[static_cast<size_t>(index)];
    if (!g_programs.isEmpty() && !g_programs.contains(Q(c.program))) QSKIP("not picked");
    ProgramFolder folder;
    const std::unique_ptr<QWidget> window = OpenActiveWindow(c.program, folder, c.sample);
    QVERIFY(window);
    QWidget* user = c.stepThenClick(*window);
    QVERIFY2(user, "the step could not be made");
    QCOMPARE(QApplication::focusWidget(), user);
    if (c.undo) {
      c.undo(*window);
    } else {
      QTest::keyClick(user, Qt::Key_Z, Qt::ControlModifier);
    }
    QWidget* expected = c.undone(*window);
    QVERIFY2(expected, "the step was not undone");
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(focus == expected, focus->metaObject()->className());
    if (auto* box = qobject_cast<QLineEdit*>(focus)) {
      QCOMPARE(box->selectedText(), box->text());
      QTest::keyClicks(box, "6");
      QCOMPARE(box->text(), Q("6"));
    } else {
      const size_t shown = folder.fake->messages.size();
      QTest::keyClick(focus, Qt::Key_Space);
      QTest::keyClick(focus, Qt::Key_6);
      QCOMPARE(folder.fake->messages.size(), shown);
    }
  }

  void eachStepWritesOnlyItsOwnInput_data() {
    QTest::addColumn<int>("index");
    int index = 0;
    for (const StepCase& c : StepCases()) {
      QTest::newRow((std::string(c.program) + " " + c.what + " " + std::to_string(index)).c_str()) << index;
      ++index;
    }
  }

  // Each step records one step; only the page buttons and a row's clearing
  // change other inputs; the undo gives every input back what it showed.
  void eachStepWritesOnlyItsOwnInput() {
    QFETCH(int, index);
    const StepCase& c = StepCases()[static_cast<size_t>(index)];
    if (!g_programs.isEmpty() && !g_programs.contains(Q(c.program))) QSKIP("not picked");
    ProgramFolder folder;
    const std::unique_ptr<QWidget> window = OpenActiveWindow(c.program, folder, c.sample);
    QVERIFY(window);
    if (auto* editor = dynamic_cast<CamCurve1*>(window.get()); editor && c.act != Act::Press) {
      Click(editor->OptNo[0]);
    }
    QWidget* control = c.control(*window);
    QVERIFY(control);
    ShowTabsOf(control);
    QVERIFY2(control->isVisible() && control->isEnabled(), "the control cannot be used");
    auto* link = dynamic_cast<linkage::Link*>(window.get());
    auto* curve = dynamic_cast<CamCurve1*>(window.get());
    const UndoEngine& undo = link ? link->Undo : curve->Undo;
    QWidget* undoButton = link ? link->BtnUndoRedo[0] : curve->BtnUndoRedo[0];
    const std::map<QWidget*, QString> before = Shown(*window);
    const int steps = undo.UndoCount();
    switch (c.act) {
      case Act::Type: {
        auto* box = static_cast<QLineEdit*>(control);
        ClickInto(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, box->text() == "2" ? "3" : "2");
        break;
      }
      case Act::Toggle:
      case Act::Press:
        Click(control);
        break;
      case Act::Pick: {
        auto* list = static_cast<QComboBox*>(control);
        list->setFocus();
        QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
        break;
      }
    }
    QCOMPARE(undo.UndoCount(), steps + 1);
    bool others = false;
    for (const auto& [input, text] : Shown(*window)) {
      if (input != control && before.at(input) != text) others = true;
    }
    QCOMPARE(others, c.rewrites);
    Click(undoButton);
    QCOMPARE(undo.UndoCount(), steps);
    for (const auto& [input, text] : Shown(*window)) QCOMPARE(text, before.at(input));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  UndoFocusTest test;
  return QTest::qExec(&test, args);
}

#include "undo_focus_test.moc"
