// The screw tension calculation: the allowable tensile load of a thread from
// the allowable stress, or the smallest thread of the table that carries a
// load, and from the flank pressure the least number of engaged threads and
// the engagement length. Every input change runs it again; it turns the
// window's inputs into the texts the window shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/switched_texts.h"
#include "screw_bearing/core/thread_table.h"

namespace zel {

inline constexpr double kBoltPi = 3.14159265358979;
// With a twisting moment the allowable stress is taken as 75 % of σ.
inline constexpr double kTorsionFactor = 0.75;

// Calculation modes (OptClc).
enum BoltMode : int { kBoltFromThread = 0, kBoltFromLoad = 1 };

// What the calculation reads of the window.
struct BoltInputs {
  int UnitSystem = 0;  // 0 SI, 1 engineering units
  int CalcMode = kBoltFromThread;
  bool Torsion = false;                // ChkNejiri
  int ListIndex = -1;                  // selected row of ComboNeji, -1 none
  std::array<std::string, 3> TxtData;  // W, σ, q
};

// Working values that outlive a calculation: a mode switch carries the thread
// or the load from one mode to the other.
struct BoltWorking {
  double W = 0;
  double Sigma = 0, Q = 0;
  std::string Designation;
  double P = 0, D = 0, D1 = 0, N = 0, H = 0;
};

struct BoltOutcome {
  bool Shown = false;     // a complete result: FrmClc shows
  bool NotFound = false;  // mode 1 found no thread: the window says so
  int FoundRow = -1;      // mode 1: the row found
  // The row of the table the calculation cannot use (ThreadRowUsable) that
  // it met: the thread chosen, or in the load search a smaller thread than
  // any that carries the load, which might carry it. No result then; the
  // window names the row (UnusableThreadText). -1 for none.
  int UnusableRow = -1;
  std::array<std::string, 6> LblClc;  // result texts; unchanged rows stay empty
  std::array<std::string, 7> LblTan;  // unit captions
};

// Allowable load of a row: d1² · π/4 · σ, three quarters of it with torsion.
double AllowableLoad(const ThreadRow& row, double sigma, bool torsion);

// CalcBoltTension without the window: the unit captions always, the results
// when the inputs give one. A row whose major diameter is not above its minor
// diameter gives no result when chosen, and the load search stops at it:
// the search cannot tell whether that thread would carry the load, and the
// next size is not the answer.
BoltOutcome CalcBoltTension(const BoltInputs& in, const std::vector<ThreadRow>& table, BoltWorking& w);

// The captions of the first input row and of result row 0 in a mode.
struct BoltModeCaptions {
  const char* LblData0;
  const char* LblKm0;
};
BoltModeCaptions BoltCaptionsOf(int calcMode);

// The kept texts' key of the mode's first input (the load box or the thread
// list's row), which the mode switch rewrites; σ and q are keys 1 and 2.
inline constexpr int kBoltModeInputKey = 0;

// The unit switch of the screw window: σ and q, and in the load mode the
// load, converted into the new unit with the digits that hold them
// (SwitchedNumberText); on the way back with no edit since, the texts typed
// (`kept`, which the mode switch shares). `texts` are TxtData(0..2).
std::array<std::string, 3> ConvertBoltBoxes(const std::array<std::string, 3>& texts, int toUnit, int calcMode,
                                            SwitchedTexts& kept);

// What the mode switch shows: the load box and the thread list's row.
struct BoltModeBoxes {
  std::string Load;
  int ListIndex = -1;
};
// The mode switch from `fromMode` to `toMode`, where `shown` is shown. The
// input of the new mode is, on the way back to the mode (and, for the load,
// the unit) it was given in with no edit of it or of σ, q, the torsion or
// the thread since, the load typed or the row chosen; else, when the last
// calculation gave a result (`resultShown`), which is then of the inputs as
// they stand, its load as a whole number or the row of its thread; else the
// load typed or the row chosen in that mode before, or an empty load box or
// no row (`kept`). The input the mode leaves stays as it is.
BoltModeBoxes BoltBoxesForMode(const BoltModeBoxes& shown, int fromMode, int toMode, int unitSystem,
                               const BoltWorking& w, bool resultShown, const std::vector<ThreadRow>& table,
                               SwitchedTexts& kept);
// An undo of a mode switch put `shown` back in `mode`: the first input stands
// as the switch found it (`kept`), so that the redo shows what it showed.
void BoltModeSwitchUndone(const BoltModeBoxes& shown, int mode, int unitSystem, SwitchedTexts& kept);


}  // namespace zel
