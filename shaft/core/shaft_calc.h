// The calculation of the shaft calculator: checks of the model, the mesh with
// its lumped loads and self-weight, the frame solution, the plausibility test
// and the smoothed shear forces of the diagrams.
//
// The calculate button of the shaft window runs CalculateShaft between its
// own preparation (row editors committed, node editing released) and its own
// completion (picture, result tables, output buttons). Messages come back as
// data; the window shows them through the platform layer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shaft/core/fem_engine.h"
#include "shaft/core/shaft_model.h"

namespace zel {

// A message box the window is to show, and the tab of TabMain to select
// with it (-1: leave the tab as it is).
struct ShaftMessage {
  std::string Title;
  std::string Message;
  int Style = 0;  // sum of MsgStyle values
  int Tab = -1;
  bool Empty() const { return Message.empty(); }
};

// Texts of the material boxes of the window, as the calculation reads them.
struct ShaftMaterialBoxes {
  std::string TxtYang;     // E
  std::string TxtYoko;     // G
  std::string TxtMitudo;   // density, g/cm³
  std::string TxtKigou;    // symbol
  std::string TxtTuyosaM;  // bending reference strength
  std::string TxtTuyosaS;  // shear reference strength
  std::string TxtTuyosaT;  // torsional reference strength
};

// Solver state and mesh values of the last calculation.
struct ShaftResults {
  FemEngine Fem;
  std::vector<double> MeshTorque;  // per mesh node: torque of the mesh element starting there
  std::vector<double> MeshZp;      // per mesh element: polar section modulus
};

// The mesh must stay within the 16-bit counts of the solver: three
// equations per mesh node, at most 32767.
inline constexpr long long kMaxMeshEquations = 32767;

// Checks of the model in order (length, node order and sections, torque
// balance, moduli); stores TorqueSum and the material texts on the way.
// Returns the message of the first failed check, or an empty message.
ShaftMessage CheckShaftData(ShaftModel& model, const ShaftMaterialBoxes& boxes);

// The fewest parts the calculation divides an element into.
inline constexpr int kLeastSubdivision = 2;

// Subdivision: SubDiv from DivSetting, both raised to kLeastSubdivision when
// below. A mesh
// beyond the solver's counts is refused with its message; otherwise
// askFirst tells whether LongCalculationQuestion must be answered Yes first.
ShaftMessage SetSubdivision(ShaftModel& model, bool& askFirst);
ShaftMessage LongCalculationQuestion();

// Mesh, loads, solution, plausibility test and shear smoothing. Returns the
// error message of a failed solution, or an empty message.
ShaftMessage SolveShaft(ShaftModel& model, const ShaftMaterialBoxes& boxes, ShaftResults& results);

struct ShaftCalcHooks {
  std::function<void()> SaveSettings;  // after the checks passed
  std::function<bool(const ShaftMessage& question)> Confirm;  // Yes = true
  std::function<void()> BeginBusy;     // hourglass, button caption, tab 2 off
};

enum class ShaftCalcOutcome {
  Done,       // ResultValid is 1; draw the picture and show the results
  Refused,    // show Message; no valid result
  Cancelled,  // the user answered No to the long-calculation question
};

struct ShaftCalcResult {
  ShaftCalcOutcome Outcome = ShaftCalcOutcome::Done;
  ShaftMessage Message;
};

// The whole calculation. Every ending without a new result leaves
// ResultValid 0, so nothing stale is shown as valid.
ShaftCalcResult CalculateShaft(ShaftModel& model, const ShaftMaterialBoxes& boxes,
                               ShaftResults& results, const ShaftCalcHooks& hooks);

}  // namespace zel
