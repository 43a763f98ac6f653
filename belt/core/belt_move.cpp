#include "belt/core/belt_move.h"

#include <cmath>

#include "belt/core/belt_format.h"
#include "belt/core/belt_path.h"
#include "common/geometry.h"
#include "common/textio.h"

namespace zel {

namespace {

constexpr int kStages = 8;
constexpr int kStraightSteps = 101;
constexpr int kRotationSteps = 81;

// The path with the pulley in row `row` switched off, its length kept.
void TrialWithout(BeltModel& m, int row, int& calls) {
  m.SavedLength = m.BeltLength;
  m.SavedRot = m.PulleyRot[row];
  m.PulleyRot[row] = kRotOff;
  CalcBeltPath(m);
  ++calls;
  m.PulleyRot[row] = m.SavedRot;
}

std::string InvalidMoveMessage(const BeltModel& m) {
  return "プーリー径あるいは座標が不正です．プーリーNo.=" + std::to_string(m.ActRow[m.PathStopSpan] + 1);
}

// The step sign rule shared by both searches: towards the target from the
// probe's change of length.
double StepToward(double probeLength, double reference, double target, double size) {
  if (probeLength >= reference) return target < reference ? -size : size;
  return target >= reference ? -size : size;
}

bool Passes(const BeltModel& m, double reference) {
  return (m.TargetLength < reference && m.BeltLength < m.TargetLength) ||
         (m.TargetLength > reference && m.BeltLength > m.TargetLength);
}

// False when the search failed (its message is the caller's).
bool StraightSearch(BeltModel& m, int row, int& calls) {
  m.SavedLength = m.BeltLength;
  const double start = m.SavedLength;
  m.SavedX = m.PulleyX[row];
  m.SavedY = m.PulleyY[row];
  m.MoveStep = 1;
  m.StepX = std::cos(DegToRad(m.MoveDirection)) * m.MoveStep;
  m.StepY = std::sin(DegToRad(m.MoveDirection)) * m.MoveStep;
  m.PulleyX[row] = m.SavedX + m.StepX;
  m.PulleyY[row] = m.SavedY + m.StepY;
  CalcBeltPath(m);
  ++calls;
  m.PulleyX[row] = m.SavedX;
  m.PulleyY[row] = m.SavedY;
  m.MoveStep = StepToward(m.BeltLength, start, m.TargetLength, 10);
  m.StepX = std::cos(DegToRad(m.MoveDirection)) * m.MoveStep;
  m.StepY = std::sin(DegToRad(m.MoveDirection)) * m.MoveStep;
  for (int stage = 0; stage < kStages; ++stage) {
    bool passed = false;
    for (int step = 0; step < kStraightSteps; ++step) {
      m.PulleyX[row] += m.StepX;
      m.PulleyY[row] += m.StepY;
      CalcBeltPath(m);
      ++calls;
      if (m.PathInvalid == 1) return false;
      if (Passes(m, start)) {
        passed = true;
        break;
      }
    }
    if (!passed) return false;
    m.PulleyX[row] -= m.StepX;
    m.PulleyY[row] -= m.StepY;
    m.StepX /= 10;
    m.StepY /= 10;
  }
  return true;
}

void PlaceOnCircle(BeltModel& m, int row, double angle) {
  m.PulleyX[row] = std::cos(DegToRad(angle)) * m.MoveRadius + m.MoveCentreX;
  m.PulleyY[row] = std::sin(DegToRad(angle)) * m.MoveRadius + m.MoveCentreY;
}

bool RotationSearch(BeltModel& m, int row, int& calls) {
  m.SavedLength = m.BeltLength;
  m.SavedX = m.PulleyX[row];
  m.SavedY = m.PulleyY[row];
  m.StartAngle = Atan2Deg(m.SavedX - m.MoveCentreX, m.SavedY - m.MoveCentreY);
  PlaceOnCircle(m, row, m.StartAngle);
  CalcBeltPath(m);
  ++calls;
  m.RefLength = m.BeltLength;
  PlaceOnCircle(m, row, m.StartAngle + 1);
  CalcBeltPath(m);
  ++calls;
  m.MoveStep = StepToward(m.BeltLength, m.RefLength, m.TargetLength, 5);
  m.MoveAngle = m.StartAngle;
  for (int stage = 0; stage < kStages; ++stage) {
    bool passed = false;
    for (int step = 0; step < kRotationSteps; ++step) {
      m.MoveAngle += m.MoveStep;
      PlaceOnCircle(m, row, m.MoveAngle);
      CalcBeltPath(m);
      ++calls;
      if (m.PathInvalid == 1) return false;
      if (Passes(m, m.RefLength)) {
        passed = true;
        break;
      }
    }
    if (!passed) return false;
    if (std::fabs(m.BeltLength - m.TargetLength) > 100 * std::fabs(m.MoveStep)) return false;
    // The pulley stays at the position past the target; the next stage
    // starts from the one before it.
    m.MoveAngle -= m.MoveStep;
    m.MoveStep /= 10;
  }
  return true;
}

}  // namespace

void ShowMoveLengthLimit(BeltModel& m) {
  const int row = m.MoveRow();
  if (m.MovePulleyNo == 0 || row < 0) return;
  int calls = 0;
  TrialWithout(m, row, calls);
  if (m.PathInvalid == 1 || m.SpanCount == 1) return;
  m.MinLength = m.BeltLength;
  m.BeltLength = m.SavedLength;
  m.LimitText = row == 0 ? "" : "(>" + FormatFixedWidth(m.MinLength, 5, 3) + ")";
}

MoveOutcome MovePulley(BeltModel& m, int index, int tab, const std::string& radiusBoxText,
                       const std::function<void()>& statusChanged) {
  MoveOutcome out;
  if (tab == kMoveArc && !(Val(radiusBoxText) > 0)) {
    out.Message = "回転半径を入力してください．";
    return out;
  }
  if (m.MovePulleyNo == 0) return out;
  const int row = m.MoveRow();
  if (row < 0 || m.PitchDia[row] == 0 || m.PulleyRot[row] == kRotOff) {
    out.Message = "移動プーリーNoが不正です．";
    return out;
  }
  TrialWithout(m, row, out.PathCalls);
  if (m.PathInvalid == 1) {
    out.Message = InvalidMoveMessage(m);
    return out;
  }
  if (m.SpanCount < 1) return out;
  m.MinLength = m.BeltLength;
  m.BeltLength = m.SavedLength;
  m.LimitText = (row == 0 || m.SpanCount == 1) ? "" : "(>" + FormatFixedWidthTrim(m.MinLength, 5, 3) + ")";
  if (m.TargetLengthText.empty()) return out;
  if (index == 0 && std::fabs(m.TargetLength - m.BeltLength) < 0.001) return out;
  if (!(m.SpanCount <= 1 || m.TargetLength >= m.MinLength || row == 0)) {
    out.Message = "移動後ベルト長さが過小です";
    return out;
  }
  bool putBack = false;
  if (index == 1) {
    putBack = true;
  } else {
    auto status = [&](const char* text, bool visible) {
      m.StatusText = text;
      m.StatusVisible = visible;
      if (statusChanged) statusChanged();
    };
    status(kMoveSearchStatus, true);
    bool found = true;
    if (tab == kMoveStraight && !m.MoveDirectionText.empty()) {
      if (!StraightSearch(m, row, out.PathCalls)) {
        out.Message = "移動方向が不正です";
        found = false;
      }
    } else if (tab == kMoveArc && !m.MoveCentreYText.empty() && !m.MoveCentreXText.empty() &&
               !m.MoveRadiusText.empty()) {
      if (!RotationSearch(m, row, out.PathCalls)) {
        out.Message = "回転半径あるいは回転中心座標が不正です";
        out.BeepAfter = true;
        found = false;
      }
    }
    status("", false);
    if (!found) {
      putBack = true;
    } else if (m.PathInvalid == 1) {
      out.Message = InvalidMoveMessage(m);
      putBack = true;
    }
  }
  if (putBack) {
    m.PulleyX[row] = m.SavedX;
    m.PulleyY[row] = m.SavedY;
  }
  m.PulleyXText[row] = FormatFixedWidthTrim(m.PulleyX[row], 4, 3);
  m.PulleyYText[row] = FormatFixedWidthTrim(m.PulleyY[row], 4, 3);
  out.PulleyTexts = true;
  return out;
}

}  // namespace zel
