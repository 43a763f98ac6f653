// The linkage run: the checks, the preparation of the pair tables with the
// released constraints, and the step loop that drives the linkage from step
// 1 to the last step, with the solver failures, the limit mode of a locking
// linkage and the pauses of the stepwise mode. Drawing, the delay with its
// one yield to the window system, the dialogs and the pause question are
// hooks, so the loop runs the same in the window and in a test.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "linkage/core/drive_conditions.h"
#include "linkage/core/link_elements.h"
#include "linkage/core/step_table.h"

namespace zel::linkage {

inline constexpr const char* kRunCheckTitle = "実行条件チェック";
inline constexpr const char* kNoDriveMessage = "駆動条件が設定されていません．";
inline constexpr const char* kTooLargeMessage =
    "計算結果を記憶するメモリが不足します．最終ステップを小さくするか、節点・図形の数を減らしてください．";
inline constexpr const char* kReleaseCheckTitle = "拘束解除チェック";
inline constexpr const char* kFixedReleaseMessage = "固定要素の節点１は拘束解除できません．";
inline constexpr const char* kPauseQuestion = "表示図形を確定しますか？（ｷｬﾝｾﾙ＝計算中止）";
inline constexpr const char* kPauseTitle = "計算実行";

// Answers of the pause question (the message box's).
enum PauseAnswer : int { kPauseYes = 6, kPauseNo = 7, kPauseCancel = 2 };

// The longest delay between steps the run waits (seconds): its wait is
// counted in milliseconds of an int. The delay box holds no more.
inline constexpr double kMaxStepDelaySeconds = 2.0e6;
// What the delay box and the box of the steps between pauses hold, and so
// what a file may carry for them: the steps box takes no key beyond a
// 16-bit step.
inline constexpr NumberRange kStepDelayRange{0, kMaxStepDelaySeconds};
inline constexpr NumberRange kCalcStepRange{0, kMaxStepNumber, true};
// What a release box may name: a node, 0 (or a blank) for none.
inline constexpr NumberRange kReleaseNodeRange{0, kMaxNodes, true};

// The texts the run reads from its controls when it starts.
struct RunInputs {
  std::string DelayText = "0";     // seconds
  std::string StepTimeText = "1";  // seconds per step
  std::string CalcStepText = "1";  // steps between pauses
  std::vector<std::string> ReleaseTexts;  // one per element, element 1 first
  std::array<LayerRefList, kElementSlots - 1> RefLists;  // slots 2..21
};

struct RunHooks {
  // A refusal: message, title and the tab that shows the fault.
  std::function<void(const std::string& message, const std::string& title, int tab)> Refuse;
  std::function<void()> SaveSettings;
  // The initial figure drawn, the extents and the pair tables' values of
  // the initial position set.
  std::function<void()> DrawInitial;
  // Running: caption "計算中止", undo and the file and output buttons off;
  // not running: undo buttons refreshed, the buttons on again.
  std::function<void(bool running)> SetRunning;
  // Waits `ms`, refreshes the picture and yields once to the window system.
  std::function<void(int ms)> WaitAndYield;
  // The end: waits `ms`, caption "計算実行", picture refreshed.
  std::function<void(int ms)> Finish;
  // Step label, traces and, when `motion`, the velocity and acceleration
  // segments of step s, into the persistent picture.
  std::function<void(int s, bool motion)> DrawStepLines;
  // The moved shapes of step s in the picture's current mode.
  std::function<void(int s)> DrawStepShapes;
  std::function<void(bool persistent)> SetPersistent;
  std::function<bool()> Persistent;
  std::function<bool()> PauseMode;  // optJikko(1), read at every step
  std::function<bool()> FixedMode;  // optDraw(1), read at every step
  std::function<int()> AskPause;    // kPauseYes, kPauseNo or kPauseCancel
  std::function<void(const int triangle[3])> OverConstrained;
  std::function<void()> UnderConstrained;
  // The lock-up dialog: 0 stop, 1 run to the limit.
  std::function<int(int step, const int triangle[3])> LockUp;
  // Output and undo buttons after a result.
  std::function<void()> Ended;
};

// Everything one run reads and writes; the window owns it.
struct RunContext {
  LinkageModel& Model;
  const LinkElements& Elements;
  PairTable& Pairs;
  CollectedDrive& Drive;
  StepTable& Table;
  DrawExtents& Extents;
  int& ResultState;  // 0 none, 1 a result, −1 a stop asked for
};

struct RunValues {
  int StepDelay = 0;   // ms
  double StepTime = 1;
  int PauseEvery = 1;
};

// The delay, step time and pause count as the run reads them: a text that is
// not a number reads as 0; no negative delay, one second for a step time not
// above 0, a pause every step below 1.
RunValues ReadRunValues(const RunInputs& in);

// The release node of each element: the number in its text when above 0 and
// a member of the element, else 0.
std::vector<int> ReadReleaseNodes(const RunInputs& in, const LinkElements& elements);

// The first element whose release text names a node (a number above 0) that
// is not one of the element's, named by the label its row shows (SlotLabel):
// "リンク要素 2 の拘束を解除する節点（9）はこの要素の節点ではありません．"
// for the third element, "リンク要素 固定 の…" for the first. Empty when
// every text names a member or no node. The run refuses it rather than
// release nothing: elements rebuilt by an import keep the texts written for
// the elements before.
std::string ReleaseProblem(const RunInputs& in, const LinkElements& elements);

// The constraints of the released nodes taken out of the pair tables; the
// fixed element's released node keeps its direction from node 1.
void ApplyReleases(PairTable& pairs, const LinkElements& elements, const std::vector<int>& release);

enum class RunEnd {
  Refused,      // a check failed, no result
  Completed,    // the last step reached
  Stopped,      // the stop button or Cancel at a pause
  SolverError,  // over- or under-constrained, or a lock-up stopped there
  Limit,        // a lock-up driven to its limit
};

// Runs a whole calculation. The stop button's handler sets ResultState to −1
// during a yield; the loop notices it after that step's yield.
RunEnd RunLinkage(RunContext& ctx, const RunInputs& in, const RunHooks& hooks);

}  // namespace zel::linkage
