#include "spring/tension/picture/tension_picture.h"

#include <cmath>

#include "common/geometry.h"
#include "spring/tension/picture/hook_steps.h"

namespace zel {

namespace tension_hooks {

namespace {

int WholeCoils(double n) {
  const double w = std::floor(n);
  if (!(w >= -32768)) return -32768;
  if (w > 32767) return 32767;
  return static_cast<int>(w);
}

}  // namespace

HookRun::HookRun(const TensionPictureInput& input)
    : in(input),
      L(input.DrawLen),
      D(2 * input.HalfMean),
      Di(2 * input.HalfInner),
      R(input.HalfMean),
      Ri(input.HalfInner),
      Ro(input.HalfOuter),
      r(input.HalfWire),
      H(input.HookLen),
      n(input.CoilCount),
      f(input.CoilCount - std::floor(input.CoilCount)),
      W(WholeCoils(input.CoilCount)) {}

void HookRun::Lines(int a, int b, int c, int d) {
  IntersectLines(found, ix, iy, X(a), Y(a), X(b), Y(b), X(c), Y(c), X(d), Y(d));
}

void HookRun::LineCircle(int a, int b, int c, double radius, std::int16_t pick) {
  IntersectLineCircle(found, ix, iy, X(a), Y(a), X(b), Y(b), X(c), Y(c), radius, pick);
}

void HookRun::Line(int a, int b) { list_->AddLine(X(a), Y(a), X(b), Y(b)); }

void HookRun::Arc(int c, int s, int e) { list_->AddArc(X(s), Y(s), X(c), Y(c), X(e), Y(e)); }

bool HookRun::AlongGreater(int a, int b) {
  if (in.ChkRot == 0) return X(a) > X(b);
  if (in.ChkRot == 1) return Y(a) > Y(b);
  return false;
}

bool HookRun::AlongEqual(int a, int b) {
  if (in.ChkRot == 0) return X(a) == X(b);
  if (in.ChkRot == 1) return Y(a) == Y(b);
  return false;
}

double HookRun::Across(int k) {
  const double across = in.ChkRot == 0 ? Y(k) : -X(k);
  return in.ArcReverse == 1 ? -across : across;
}

bool HookRun::AcrossGreater(int a, int b) {
  if (in.ChkRot != 0 && in.ChkRot != 1) return false;
  return Across(a) > Across(b);
}

void HookRun::Advance(int from, int to) {
  for (int k = from; k <= to; ++k) {
    if (in.ChkRot == 1) {
      Y(k) += 2 * p;
    } else {
      X(k) += 2 * p;
    }
  }
}

double BendOffset(double r, double h) { return 2 * r / TanDeg((h + 90) / 2); }

}  // namespace tension_hooks

double TensionCoilCount(double totalTurns, int chkHook) {
  double n = totalTurns - 0.5;
  if (chkHook == 1) n += 0.5;
  return n;
}

TensionSpringPicture BuildTensionSpringPicture(const TensionPictureInput& input) {
  using namespace tension_hooks;
  HookRun run(input);
  const int kind = input.HookKind;
  const bool reverse = kind == kHookReverseRound;

  SpringPictureSteps steps;
  steps.keyPointCount = kSpringKeyPoints;
  // Room for the entries the hooks append in the usual case; the list grows
  // beyond when a hook appends more.
  const double listSize = std::nearbyint(input.CoilCount * 10 + 20);
  steps.listSize = listSize > 0 && listSize < 1e6 ? static_cast<int>(listSize) : 0;
  steps.mirror = input.ArcReverse == 1;
  steps.mirrorKind = SpringMirror::NegateY;
  steps.turn = input.ChkRot == 1;
  steps.turnKind = SpringTurn::Counterclockwise;
  steps.keyPoints = [&](SpringKeyPoints& points) {
    run.Use(points);
    // The outer end of the far hook on the axis.
    run.P(kSpringKeyPoints, input.DrawLen + 2 * input.HalfWire, 0);
    // Without a positive divisor of the half pitch there is no coil body.
    const double divisor = reverse ? input.CoilCount + 0.5 : input.CoilCount;
    if (!(divisor > 0)) return false;
    switch (kind) {
      case kHookRound:
        RoundHookKeyPoints(run);
        break;
      case kHookReverseRound:
        ReverseRoundHookKeyPoints(run);
        break;
      case kHookHalfRound:
        HalfRoundHookKeyPoints(run);
        break;
      case kHookSquare:
      case kHookU:
      case kHookV:
        LegHookKeyPoints(run);
        break;
      default:
        return false;
    }
    return true;
  };
  steps.primitives = [&](SpringKeyPoints& points, SpringPrimitiveList& list) {
    run.Use(points);
    run.Use(list);
    switch (kind) {
      case kHookRound:
        RoundHookPrimitives(run);
        break;
      case kHookReverseRound:
        ReverseRoundHookPrimitives(run);
        break;
      case kHookHalfRound:
        HalfRoundHookPrimitives(run);
        break;
      default:
        LegHookPrimitives(run);
        break;
    }
  };

  SpringViewInput view;
  view.BoxAspect = input.BoxAspect;
  view.PanX = input.PanX;
  view.PanY = input.PanY;
  view.ZoomScale = input.ZoomScale;

  TensionSpringPicture result;
  result.Picture = BuildSpringPicture(steps, view);
  result.HalfPitch = run.p;
  result.LeadAngle = run.h;
  return result;
}

void DrawTensionSpring(Canvas& pic, const TensionPictureInput& input, TensionSpringPicture& picture) {
  picture = BuildTensionSpringPicture(input);
  ReplaySpringPicture(pic, picture.Picture, input.ArcReverse);
}

}  // namespace zel
