// Moving one pulley until the belt has a wanted length: along a straight
// line in a given direction, or on a circle about a given centre; putting
// it back; and the smallest length the move can reach (the belt with the
// pulley left out). The search works on the model and the path engine and
// hands its outcome to the window, which shows the message (title
// "プーリー移動", with the beep before the box or, for the rotation search's
// failures, after it) and runs its recalculation.
#pragma once

#include <functional>
#include <string>

#include "belt/core/belt_model.h"

namespace zel {

inline constexpr const char* kMoveTitle = "プーリー移動";

// What a move asks the window to do.
struct MoveOutcome {
  std::string Message;     // empty: nothing to show
  bool BeepAfter = false;  // the beep follows the box (rotation search)
  bool PulleyTexts = false;  // the moved row's X and Y texts were renewed
  int PathCalls = 0;       // path computations the move made
};

// The move tabs of TabMove.
enum MoveTab : int { kMoveStraight = 0, kMoveArc = 1 };

// The status shown over the picture while the search runs.
inline constexpr const char* kMoveSearchStatus = "プーリー座標計算中です";

// index 0 "移動実行", 1 "移動解除". `radiusBoxText` is the text of the
// radius box, checked first on the arc tab. A move puts kMoveSearchStatus
// into the model's status (visible) before its search and empties and hides
// it after; `statusChanged` runs at both, for the window to show it.
MoveOutcome MovePulley(BeltModel& m, int index, int tab, const std::string& radiusBoxText,
                       const std::function<void()>& statusChanged = {});

// The limit "(>…)" after a recalculation: LimitText and MinLength are set
// unless the trial path is invalid or holds a single pulley.
void ShowMoveLengthLimit(BeltModel& m);

}  // namespace zel
