// The three spring kinds as their window tests see them, over their file
// traits: the window and its rig, a table of plain facts (the material
// file, the snapshot and memory prefixes, undo items, a design-basis switch and the reference figure's
// labels), and per kind the worked spring typed in either unit system, the
// box that holds the load with its unit caption, the results compared, the
// options a next start keeps and the ">" assistants' labels. The window
// tests that do the same for every kind are written once over these
// (SpringWindowKinds).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/input_assist.h"
#include "common/recording_canvas.h"
#include "spring/compression/app/compression_reference_figure.h"
#include "spring/tension/app/tension_reference_figure.h"
#include "spring/torsion/app/torsion_reference_figure.h"
#include "tests/spring/compression/app/bane1_rig.h"
#include "tests/spring/kinds/file_kinds.h"
#include "tests/spring/tension/app/zevo2_rig.h"
#include "tests/spring/torsion/app/bane3_rig.h"

namespace zel::testing_kinds {

struct WindowFacts {
  const char* MaterialFile;    // the material table the window needs at start
  const char* SnapshotPrefix;  // the undo snapshots' file names
  const char* MemoPrefix;      // the memory slots' file names
  const char* ListItem;  // the undo item of a wire size picked from the list
  // A design-basis switch of TxtBaneK from a held result: from one option
  // to another, and the text the box then shows for the worked spring.
  int RateFrom, RateTo;
  const char* RateToText;
  // The unit captions of the load box in SI and engineering units.
  const char* LoadUnitSI;
  const char* LoadUnitEngineering;
  // The tab an undone memory read shows after the first tab was chosen (the
  // compression window leaves the tab shown).
  int SlotUndoTab;
  std::array<const char*, 10> FigureLabels;  // the reference figure's, unused ones null
};

// clang-format off
inline constexpr WindowFacts kCompressionWindowFacts = {
    "MAT_BANE.CSV", "BANE1TMP_", "ClcMemoBane1", "19", 0, 2, "4", "(N)", "(kgf)", 0,
    {"Di", "D", "Do", "d 線径", "座巻き", "L0 自由長さ", "L1 取付長さ", "取付荷重", "L2 最大荷重時長さ", "最大荷重"}};
inline constexpr WindowFacts kTensionWindowFacts = {
    "MAT_BANE.CSV", "ZEVO2TMP_", "ClcMemoZevo2", "18", 0, 2, "12", "(N)", "(kgf)", 2,
    {"d 線径", "H", "L0 自由長さ", "取付長さ", "使用時長さ", "取付荷重", "使用時荷重"}};
inline constexpr WindowFacts kTorsionWindowFacts = {
    "MAT_BANE3.CSV", "BANE3TMP_", "ClcMemoBane3", "15", 2, 1,
    "8.619878", "(Nmm/deg)", "(kgfmm/deg)", 2,
    {"Di", "D", "Do", "d 線径", "L1 アーム長さ１", "L2 アーム長さ２", "θ0 自由角度", "θ 最大動作角", "最大トルク"}};
// clang-format on

// One ">" assistant: its button, the design basis chosen first (none for a
// fixed label), the label the assistant gets and its kind.
template <typename Window>
struct AssistantCase {
  int button;
  std::function<void(Window&)> basis;
  std::string label;
  AssistantKind kind;
};

// The option `index` of a set chosen, as an assistant case's basis.
template <typename Window, size_t N>
std::function<void(Window&)> Pick(std::array<QRadioButton*, N> Window::*set, size_t index) {
  return [set, index](Window& w) { (w.*set)[index]->setChecked(true); };
}

// The assistant of TxtStress under each wire basis (the wire diameter, the
// stress named `stress` in N/mm², its percentage), then the kind's own.
template <typename Window>
std::vector<AssistantCase<Window>> WithStressAssistants(const std::string& stress,
                                                        std::vector<AssistantCase<Window>> own) {
  std::vector<AssistantCase<Window>> cases = {
      {1, Pick(&Window::OptStress, 2), "線径(mm)", AssistantKind::Length},
      {1, Pick(&Window::OptStress, 1), stress + "(N/mm2)", AssistantKind::Plain},
      {1, Pick(&Window::OptStress, 0), stress + "の％", AssistantKind::Plain}};
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

// ---- the compression spring ------------------------------------------------------
struct CompressionWindow : CompressionFiles {
  using Window = Bane1;
  using Rig = testing_compression::Rig;
  static constexpr const WindowFacts& Shown = kCompressionWindowFacts;
  static void DrawReferenceFigure(Canvas& pic) { DrawCompressionReferenceFigure(pic); }
  // The worked example: 2 mm wire, mean diameter 20, set load 5 kgf and
  // maximum load 10 kgf in the unit shown.
  static void TypeWorkedSpring(Rig& rig) { rig.TypeWorkedExample(); }
  static QLineEdit* LoadBox(Window& w) { return w.TxtLoad; }
  static QLabel* LoadUnit(Window& w) { return w.LblTanLoad[1]; }
  static double Result(const Window& w) { return w.Data.MaxLoad; }
  static double Stress(const Window& w) { return w.Data.MaxStress; }
  // The number boxes in the order of the data set (BoxTexts).
  static std::vector<QLineEdit*> Boxes(Window& w) {
    return {w.TxtDia, w.TxtStress, w.TxtBaneK, w.TxtSetLen, w.TxtLoad, w.TxtLoadLen, w.TxtZamaki, w.TxtZaken};
  }
  // Options of the design page that a next start takes from the settings
  // (the tip thickness box shown).
  static void ChooseOtherOptions(Window& w) { w.OptZaken[2]->setChecked(true); }
  static bool OtherOptionsChosen(const Window& w) { return w.OptZaken[2]->isChecked(); }
  static std::vector<AssistantCase<Window>> Assistants() {
    return WithStressAssistants<Window>("ねじり応力値",
                                        {{2, Pick(&Window::OptBaneK, 0), "取付荷重(N)", AssistantKind::Plain},
                                         {2, Pick(&Window::OptBaneK, 1), "ばね定数(N/mm)", AssistantKind::Plain},
                                         {2, Pick(&Window::OptBaneK, 2), "有効巻数(巻)", AssistantKind::Plain},
                                         {0, Pick(&Window::OptDia, 0), "内径(mm)", AssistantKind::Length},
                                         {3, nullptr, "取付長さ(mm)", AssistantKind::Length},
                                         {4, nullptr, "最大荷重(N)", AssistantKind::Plain},
                                         {5, nullptr, "最大荷重時長さ(mm)", AssistantKind::Length},
                                         {6, nullptr, "座研時先端厚さ(mm)", AssistantKind::Length}});
  }
  // A length box with its ">" button, for the value an assistant gives back.
  static QLineEdit* LengthBox(Window& w) { return w.TxtSetLen; }
  static constexpr int LengthButton = 3;
};

// ---- the tension spring ----------------------------------------------------------
struct TensionWindow : TensionFiles {
  using Window = Zevo2;
  using Rig = testing_spring::Rig;
  static constexpr const WindowFacts& Shown = kTensionWindowFacts;
  static void DrawReferenceFigure(Canvas& pic) { DrawTensionReferenceFigure(pic); }
  // Inner diameter 10 mm, 64 % of the allowable stress, set load 1 kgf and
  // working load 3 kgf in the unit shown at 50 and 70 mm.
  static void TypeWorkedSpring(Rig& rig) {
    const double f = rig.w->Data.UnitFactor;
    rig.TypeSpring(NumberText(1 * f).c_str(), NumberText(3 * f).c_str());
  }
  static QLineEdit* LoadBox(Window& w) { return w.TxtLoad; }
  static QLabel* LoadUnit(Window& w) { return w.LblTanLoad[1]; }
  static double Result(const Window& w) { return w.Data.SetLoad; }
  static double Stress(const Window& w) { return w.Data.UseStress; }
  static std::vector<QLineEdit*> Boxes(Window& w) {
    return {w.TxtDia, w.TxtStress, w.TxtBaneK, w.TxtSetLen, w.TxtLoad, w.TxtLoadLen, w.TxtHook};
  }
  // The square hook and its length.
  static void ChooseOtherOptions(Window& w) {
    w.OptHook[3]->setChecked(true);
    w.TxtHook->setText("6");
  }
  static bool OtherOptionsChosen(const Window& w) {
    return w.OptHook[3]->isChecked() && w.Data.HookKind == kHookSquare && w.TxtHook->text() == "6";
  }
  static std::vector<AssistantCase<Window>> Assistants() {
    // The rate basis runs through all five, from the initial tension on.
    return WithStressAssistants<Window>("ねじり応力値",
                                        {{2, Pick(&Window::OptBaneK, 3), "初張力(N)", AssistantKind::Plain},
                                         {2, Pick(&Window::OptBaneK, 4), "自由長さ(mm)", AssistantKind::Length},
                                         {2, Pick(&Window::OptBaneK, 0), "取付荷重(N)", AssistantKind::Plain},
                                         {2, Pick(&Window::OptBaneK, 1), "ばね定数(N/mm)", AssistantKind::Plain},
                                         {2, Pick(&Window::OptBaneK, 2), "有効巻数(巻)", AssistantKind::Plain},
                                         {0, Pick(&Window::OptDia, 0), "内径(mm)", AssistantKind::Length},
                                         {6, Pick(&Window::OptHook, 3), "角フック長さ(mm)", AssistantKind::Length},
                                         {3, nullptr, "取付長さ(mm)", AssistantKind::Length},
                                         {4, nullptr, "使用時荷重(N)", AssistantKind::Plain},
                                         {5, nullptr, "使用時長さ(mm)", AssistantKind::Length}});
  }
  static QLineEdit* LengthBox(Window& w) { return w.TxtSetLen; }
  static constexpr int LengthButton = 3;
};

// ---- the torsion spring ----------------------------------------------------------
struct TorsionWindow : TorsionFiles {
  using Window = Bane3;
  using Rig = testing_torsion::Rig;
  static constexpr const WindowFacts& Shown = kTorsionWindowFacts;
  static void DrawReferenceFigure(Canvas& pic) { DrawTorsionReferenceFigure(pic); }
  // d 2 given, D 20 (mean), 5 turns, free angle 180, arms 20, maximum
  // angle 90: no force typed, the same spring in either unit system.
  static void TypeWorkedSpring(Rig& rig) { rig.TypeWorkedSpring(); }
  // The torsion spring's load is its angle; its unit caption the spring
  // constant's.
  static QLineEdit* LoadBox(Window& w) { return w.TxtMaxAng; }
  static QLabel* LoadUnit(Window& w) { return w.LblTanBaneK[0]; }
  static double Result(const Window& w) { return w.Data.MaxTorque; }
  static double Stress(const Window& w) { return w.Data.BendStress; }
  static std::vector<QLineEdit*> Boxes(Window& w) {
    return {w.TxtDia, w.TxtStress, w.TxtBaneK, w.TxtFreeAng, w.TxtMaxAng, w.TxtArmL1, w.TxtArmL2};
  }
  static void ChooseOtherOptions(Window& w) { w.OptBaneK[2]->setChecked(true); }
  static bool OtherOptionsChosen(const Window& w) { return w.OptBaneK[2]->isChecked() && w.OptDia[2]->isChecked(); }
  static std::vector<AssistantCase<Window>> Assistants() {
    return WithStressAssistants<Window>("曲げ応力値",
                                        {{2, Pick(&Window::OptBaneK, 0), "最大トルク(Nmm)", AssistantKind::Plain},
                                         {2, Pick(&Window::OptBaneK, 1), "ばね定数(Nmm/deg)", AssistantKind::Plain},
                                         {2, Pick(&Window::OptBaneK, 2), "巻数(巻)", AssistantKind::Plain},
                                         {0, Pick(&Window::OptDia, 1), "外径(mm)", AssistantKind::Length},
                                         {3, nullptr, "自由角度(deg)", AssistantKind::Length},
                                         {4, nullptr, "最大動作角(deg)", AssistantKind::Length},
                                         {5, nullptr, "アーム長さ１(mm)", AssistantKind::Length},
                                         {6, nullptr, "アーム長さ２(mm)", AssistantKind::Length}});
  }
  static QLineEdit* LengthBox(Window& w) { return w.TxtArmL1; }
  static constexpr int LengthButton = 5;
};

using SpringWindowKinds = ::testing::Types<CompressionWindow, TensionWindow, TorsionWindow>;

}  // namespace zel::testing_kinds
