// The compression spring's key points and primitives; see
// compression_picture.h.
#include "spring/compression/picture/compression_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/geometry.h"
#include "spring/compression/core/compression_calc.h"

namespace zel {
namespace {

constexpr int kCompressionKeyPoints = 33;

// The intersection of line a1–a2 with line b1–b2 of the key points, the
// points themselves left untouched.
bool Cross(const SpringKeyPoints& p, int a1, int a2, double bx1, double by1, double bx2,
           double by2, double& x, double& y) {
  double x1 = p.KeyPtX[a1], y1 = p.KeyPtY[a1], x2 = p.KeyPtX[a2], y2 = p.KeyPtY[a2];
  std::int16_t found = 0;
  IntersectLines(found, x, y, x1, y1, x2, y2, bx1, by1, bx2, by2);
  return found == 1;
}

struct Shape {
  double R = 0, r = 0, t = 0, L = 0, h = 0, turns = 0;
  int M = 0;
};

void LowerEnd(SpringKeyPoints& p, const Shape& s) {
  auto& X = p.KeyPtX;
  auto& Y = p.KeyPtY;
  const double R = s.R, r = s.r, t = s.t, h = s.h;
  const double alpha = AcosDeg((r - t) / r);
  const double y5 = r - (2 * r - t) / 3;
  const double beta = AcosDeg(y5 / r);
  const double gamma = Atan2Deg(2 * R, r + t - y5);
  const double eps = Atan2Deg(2 * R, h);
  const double sa = SinDeg(alpha), sb = SinDeg(beta);
  const double sg = SinDeg(gamma), cg = CosDeg(gamma);
  const double se = SinDeg(eps), ce = CosDeg(eps);
  X[1] = -R, Y[1] = t - r;
  X[2] = -R - r * sa, Y[2] = 0;
  X[3] = -R + r * sa, Y[3] = 0;
  X[4] = -R, Y[4] = t;
  X[5] = R, Y[5] = y5;
  X[6] = R + r * sb, Y[6] = 0;
  X[7] = R - r * sb, Y[7] = 0;
  X[8] = R, Y[8] = r + y5;
  X[9] = R + r * sg, Y[9] = y5 + r * cg;
  X[10] = -R + r * sg, Y[10] = r + t + r * cg;
  X[11] = -R, Y[11] = r + t;
  X[12] = X[11] - r * se, Y[12] = Y[11] + r * ce;
  X[13] = X[11] + r * se, Y[13] = Y[11] - r * ce;
  X[14] = R, Y[14] = Y[11] + h;
  X[15] = R + r * se, Y[15] = Y[14] - r * ce;
  X[16] = R - r * se, Y[16] = Y[14] + r * ce;
  X[17] = R + r * se, Y[17] = Y[14] + r * ce;
  X[18] = X[17] - 2 * R, Y[18] = Y[17] + h;
  X[19] = R - r * se, Y[19] = Y[14] - r * ce;
  X[20] = X[19] - 2 * R, Y[20] = Y[19] + h;

  // Hidden-edge trims, kept only between points 2 and 6.
  double x = 0, y = 0;
  auto inside = [&] { return X[2] < x && x < X[6]; };
  if (Cross(p, 9, 10, X[13], Y[13], X[15], Y[15], x, y) && inside()) X[10] = x, Y[10] = y;
  if (Cross(p, 17, 18, X[13], Y[13] + 2 * h, X[15], Y[15] + 2 * h, x, y) && inside()) {
    X[18] = x, Y[18] = y;
  }
  if (Cross(p, 19, 20, X[12], Y[12], X[16], Y[16], x, y) && inside()) X[19] = x, Y[19] = y;
}

void UpperEnd(SpringKeyPoints& p, const Shape& s) {
  auto& X = p.KeyPtX;
  auto& Y = p.KeyPtY;
  const double L = s.L, r = s.r, t = s.t, h = s.h;
  if (s.turns - std::floor(s.turns) > 0) {
    // The lower end turned half a turn about (0, L/2).
    for (int j = 1; j <= 10; ++j) {
      X[20 + j] = -X[11 - j];
      Y[20 + j] = L - Y[11 - j];
    }
    return;
  }
  const double y5 = Y[5];
  const double gamma = Atan2Deg(2 * s.R, Y[11] - y5);
  const double eps = Atan2Deg(2 * s.R, h);
  const double sg = SinDeg(gamma), cg = CosDeg(gamma);
  X[21] = X[17], Y[21] = L - t - r - h + r * CosDeg(eps);
  X[22] = X[13], Y[22] = Y[21] + h;
  X[23] = X[11], Y[23] = L - Y[11];
  X[24] = X[23] - r * sg, Y[24] = Y[23] + r * cg;
  X[25] = X[23] + r * sg, Y[25] = Y[23] - r * cg;
  X[26] = X[5], Y[26] = L - Y[5];
  X[27] = X[9], Y[27] = L - Y[9];
  X[28] = X[6], Y[28] = L;
  X[29] = X[7], Y[29] = L;
  X[30] = X[24] + (L - Y[24]) / TanDeg(gamma), Y[30] = L;
  X[31] = X[1], Y[31] = L - Y[1];
  X[32] = X[2], Y[32] = L;
  X[33] = X[3], Y[33] = L;
  double x = 0, y = 0;
  if (Cross(p, 21, 22, X[25], Y[25], X[27], Y[27], x, y)) X[22] = x, Y[22] = y;
}

void Entities(SpringKeyPoints& p, SpringPrimitiveList& list, const Shape& s, int optDraw,
              bool horizontal) {
  auto& X = p.KeyPtX;
  auto& Y = p.KeyPtY;
  auto line = [&](int a, int b) { list.AddLine(X[a], Y[a], X[b], Y[b]); };
  auto arc = [&](int from, int to, int centre) {
    list.AddArc(X[from], Y[from], X[centre], Y[centre], X[to], Y[to]);
  };
  auto circle = [&](int centre) { list.AddCircle(X[centre], Y[centre], s.r); };
  // The axial coordinate of points 11..20 moves by a whole turn.
  auto shift = [&] {
    for (int k = 11; k <= 20; ++k) (horizontal ? X[k] : Y[k]) += 2 * s.h;
  };
  const bool tipped = s.t > 0;
  const bool half = s.turns - std::floor(s.turns) > 0;

  if (optDraw == 0) {
    if (tipped) arc(4, 2, 1);
    arc(6, 8, 5);
    line(2, 6);
    line(4, 8);
    line(9, 10);
    for (int i = 1; i <= s.M; ++i) {
      arc(12, 13, 11);
      line(13, 15);
      line(12, 16);
      arc(15, 16, 14);
      if (i == s.M) break;
      line(17, 18);
      line(19, 20);
      shift();
    }
    if (half) {
      line(21, 22);
      line(23, 27);
      line(25, 29);
      if (tipped) arc(27, 29, 30);
      arc(25, 23, 26);
    } else {
      line(19, 20);
      line(21, 22);
      arc(24, 25, 23);
      line(25, 27);
      line(24, 30);
      arc(27, 28, 26);
      if (tipped) arc(32, 33, 31);
      line(32, 28);
    }
    return;
  }

  // Section: the near half of every turn, seen from the other side.
  for (int k = 1; k <= kCompressionKeyPoints; ++k) {
    double& across = horizontal ? Y[k] : X[k];
    across = -across;
  }
  if (tipped) arc(2, 3, 1);
  arc(7, 6, 5);
  line(2, 6);
  line(4, 8);
  for (int i = 1; i <= s.M; ++i) {
    circle(11);
    line(13, 15);
    line(12, 16);
    circle(14);
    shift();
  }
  if (half) {
    line(23, 27);
    if (tipped) arc(29, 28, 30);
    arc(24, 25, 26);
    line(25, 29);
  } else {
    circle(23);
    line(25, 27);
    line(24, 30);
    line(30, 28);
    arc(28, 29, 26);
    if (tipped) arc(33, 32, 31);
    line(32, 33);
  }
}

}  // namespace

double CompressionDrawTurns(double totalTurns) {
  return std::max(2.5, RoundHalfTurns(totalTurns));
}

CompressionSpringPicture BuildCompressionSpringPicture(const CompressionPictureInput& in) {
  CompressionSpringPicture result;
  Shape s;
  switch (in.OptLen) {
    case kDrawMax: s.L = in.MaxLength; break;
    case kDrawSolid: s.L = in.SolidLength; break;
    case kDrawFree: s.L = in.FreeLength; break;
    default: s.L = in.SetLength; break;
  }
  s.R = in.MeanDia / 2;
  s.r = in.WireDia / 2;
  s.t = in.TipThickness;
  s.turns = CompressionDrawTurns(in.TotalTurns);
  s.h = (s.L - 2 * s.t - in.WireDia) / (s.turns - 2) / 2;
  s.M = static_cast<int>(std::floor(s.turns - 1.5));
  const bool horizontal = in.ChkRot == 1;

  SpringPictureSteps steps;
  steps.keyPointCount = kCompressionKeyPoints;
  steps.listSize = static_cast<int>(s.turns * 10) + 20;
  steps.mirror = in.ArcReverse == 1;
  steps.mirrorKind = SpringMirror::NegateX;
  steps.turn = horizontal;
  steps.turnKind = SpringTurn::Clockwise;
  steps.listOutsideView = true;
  steps.keyPoints = [&s](SpringKeyPoints& p) {
    LowerEnd(p, s);
    UpperEnd(p, s);
    return true;
  };
  steps.primitives = [&s, &in, horizontal](SpringKeyPoints& p, SpringPrimitiveList& list) {
    Entities(p, list, s, in.OptDraw, horizontal);
  };
  SpringViewInput view;
  view.BoxAspect = in.BoxAspect;
  view.PanX = in.PanX;
  view.PanY = in.PanY;
  view.ZoomScale = in.ZoomScale;
  result.Picture = BuildSpringPicture(steps, view);
  result.DrawLength = s.L;
  result.DrawTurns = s.turns;
  result.HalfPitch = s.h;
  result.FrontHalfTurns = s.M;
  return result;
}

void DrawCompressionSpring(Canvas& pic, const CompressionPictureInput& input,
                           CompressionSpringPicture& picture) {
  picture = BuildCompressionSpringPicture(input);
  ReplaySpringPicture(pic, picture.Picture, input.ArcReverse);
}

}  // namespace zel
