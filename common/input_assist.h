// The rules of the input assistants that need no window: the one-operator
// arithmetic entry of the value box, the step buttons, the window title, the
// torque from power and speed, and what the ">" buttons of a calculator hand
// over to an assistant and take back from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zel {

// Program-wide variables of the input assistants: what a ">" button hands
// over and gets back, and the choices the assistants keep between calls
// (also in the settings file). One per calculator process; tests make a
// fresh one.
struct InputAssistState {
  double SunValue = 0.0;
  std::string SunLabel;  // in: the value's label; out: "OK", "SOUSAI" or empty
  int SunMinusOK = 0;    // -1 negative values allowed, 0 refused
  std::array<std::string, 6> SunGot;  // 0..3 acquired values, 4 power, 5 speed
  double SunCancelTorque = 0.0;
  int SunCadIndex = 2;
  int SunRoundIndex = 2;
  std::uintptr_t ViewerWnd = 0;  // window of the running DXF viewer, 0 when none
};

// The assistant windows' view of a program: their own part, and the values of
// the start-up part they use, by reference into that part (AssistContextOf).
struct AssistContext {
  InputAssistState& Assist;
  const std::string& WorkPath;  // the value-exchange file and the CAD-side programs
  double& KeyLimit;             // the numeric key filter's limit
};

// The rounding choices of the assistants: entry i keeps i + 1 decimals.
inline constexpr int kRoundChoices = 7;

// ---- arithmetic entry ---------------------------------------------------------

// A box text split at its one arithmetic operator: `left` holds the first
// operand and the operator sign, `right` what follows. Nothing when the text
// has no operator (a "-" in the first place is a sign, not an operator).
struct OperatorSplit {
  std::string left;
  std::string right;
};
std::optional<OperatorSplit> SplitAtOperator(std::string_view text);

// The outcome of one key typed into the value box.
struct ArithmeticKey {
  int key = 0;                      // the key to type, 0 when it is dropped
  std::optional<std::string> text;  // the box's new text, when the key replaced it
  bool caretToEnd = false;          // put the caret after the last character
};

// One key for the value box whose text is `text` (before the key):
// Ctrl+C copies the text; a paste (Ctrl+V) replaces it by the pasted text
// (PastedText) when these rules take all of it typed into the empty box, and
// leaves it otherwise; with no operator yet an operator key passes and other
// keys are filtered as numbers (a leading "-" allowed when minusOK is -1);
// with an operator a second one is dropped silently, Enter evaluates, other
// keys are filtered against the right operand. Evaluating updates
// `assistValue`. A refused key beeps.
ArithmeticKey ArithmeticEntry(int key, const std::string& text, double& assistValue, int minusOK,
                              int roundIndex, double& keyLimit);

// Evaluates an operator standing in `text` as Enter does; nothing when the
// text holds no operator (nothing is then pending).
std::optional<std::string> EvaluatePending(const std::string& text, double& assistValue, int minusOK,
                                           int roundIndex);

// ---- other rules of the core window --------------------------------------------

// The number text that a value is put back into a box with (up to 15
// significant digits, no blanks).
std::string GeneralText(double value);

// Title of the assistant window: label, " 入力アシスタント", the original value
// and, when negatives are refused, "　マイナス不可".
std::string AssistTitle(const std::string& label, double value, int minusOK);

// The box text after step button `index` (0..5: 1000 down to 0.01) up or
// down; nothing when the result is no finite number.
std::optional<std::string> StepValueText(std::string_view boxText, int index, bool up);

// The value rounded for the value box with rounding choice `roundIndex`.
std::string RoundedText(double& value, int roundIndex);

// ---- torque from power and speed -----------------------------------------------

// Torque of `powerText` kW at `speedText` rpm in N·mm, or in kgf·mm when
// `unitCaption` contains "kgf"; nothing when the speed is 0 or the result is
// not a finite number.
std::optional<double> TorqueFromPower(std::string_view powerText, std::string_view speedText,
                                      std::string_view unitCaption);

// The torque that cancels the torque loads of all nodes 1..nodeCount but
// `editedNode` (loadT[i] is node i's load), rounded to 8 decimals with halves
// rounded up.
double CancellingTorque(std::span<const double> loadT, int nodeCount, int editedNode);

// ---- the ">" buttons of a calculator window -------------------------------------

// Which assistant a button opens.
enum class AssistantKind {
  Length,  // with value acquisition from a CAD drawing
  Plain,   // the core assistant
  Torque,  // with torque from power and speed and the cancelling torque
};

// What a button hands over to its assistant.
struct AssistHandOver {
  AssistantKind kind = AssistantKind::Plain;
  std::string label;
  double value = 0.0;
  int minusOK = -1;
};

// Sets SunLabel, SunValue and SunMinusOK for the assistant; returns the old
// text for the undo record (SunValue as general text).
std::string HandOverToAssistant(InputAssistState& st, const AssistHandOver& handOver);

// The box's new text after the assistant closed: nothing when it was
// cancelled; SunValue after "OK"; after any other outcome of the torque
// assistant ("SOUSAI") the cancelling torque.
std::optional<std::string> AssistedBoxText(const InputAssistState& st, AssistantKind kind);

}  // namespace zel
