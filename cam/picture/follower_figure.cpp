#include "cam/picture/follower_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry.h"

namespace zel::cam {

namespace {

constexpr Color kCamColor = Rgb(200, 0, 0);
constexpr Color kFollowerColor = Rgb(0, 0, 160);
constexpr Color kDimColor = Rgb(0, 128, 0);
constexpr Color kCentreColor = Rgb(190, 0, 190);

struct Point {
  double x, y;
};

Point Along(Point from, double length, double degrees) {
  return {from.x + length * CosDeg(degrees), from.y + length * SinDeg(degrees)};
}

double DirectionOf(Point a, Point b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265358979; }

// A sketch in figure units (y up) with its own few tools.
class Sketch {
 public:
  explicit Sketch(Canvas& pic) : pic_(pic) {}

  void Line(Point a, Point b, Color c, int width = 1) {
    pic_.SetDrawWidth(width);
    pic_.Line(a.x, a.y, b.x, b.y, c);
    pic_.SetDrawWidth(1);
  }
  void Circle(Point c, double r, Color color, int width = 1) {
    pic_.SetDrawWidth(width);
    pic_.Circle(c.x, c.y, r, color);
    pic_.SetDrawWidth(1);
  }
  void Dashed(Point a, Point b, Color c) {
    pic_.SetDrawStyle(LineStyle::DashDot);
    pic_.Line(a.x, a.y, b.x, b.y, c);
    pic_.SetDrawStyle(LineStyle::Solid);
  }
  void DashedCircle(Point c, double r, Color color) {
    pic_.SetDrawStyle(LineStyle::DashDot);
    pic_.Circle(c.x, c.y, r, color);
    pic_.SetDrawStyle(LineStyle::Solid);
  }
  // A text centred on a point.
  void Label(Point at, const std::string& text, Color c = kBlack) {
    pic_.SetForeColor(c);
    pic_.Print(at.x - pic_.TextWidth(text) / 2, at.y + pic_.TextHeight(text) / 2, text);
  }
  // A dimension: a line with arrow heads at both ends and its symbol beside
  // its middle, `offset` units to its left.
  void Dimension(Point a, Point b, const std::string& symbol, double offset = 6) {
    Line(a, b, kDimColor);
    const double dir = DirectionOf(a, b);
    Arrow(b, dir);
    Arrow(a, dir + 180);
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    Label(Along(mid, offset, dir + 90), symbol, kDimColor);
  }
  // A radius: a line from the centre with one arrow head at the circle.
  void Radius(Point centre, double r, double degrees, const std::string& symbol) {
    const Point end = Along(centre, r, degrees);
    Line(centre, end, kDimColor);
    Arrow(end, degrees);
    Label(Along(Along(centre, r * 0.55, degrees), 5, degrees + 90), symbol, kDimColor);
  }
  void Arrow(Point tip, double degrees) {
    Line(tip, Along(tip, 3.5, degrees + 155), kDimColor);
    Line(tip, Along(tip, 3.5, degrees - 155), kDimColor);
  }
  // A pivot: a small circle with a hatched base.
  void Pivot(Point p, const std::string& name) {
    Circle(p, 2.5, kBlack, 2);
    Line({p.x - 6, p.y - 7}, {p.x + 6, p.y - 7}, kBlack);
    for (int k = -2; k <= 2; ++k) Line({p.x + 3 * k, p.y - 7}, {p.x + 3 * k - 2, p.y - 10}, kBlack);
    Line({p.x, p.y - 2.5}, {p.x, p.y - 7}, kBlack);
    Label({p.x + 8, p.y + 4}, name);
  }

 private:
  Canvas& pic_;
};

// The cam: a plate whose contour rises from the base circle over a quarter
// turn, the roller-centre path's base circle R dashed, the centre O and the
// direction of turning.
void DrawCam(Sketch& s) {
  constexpr double base = 40, roller = 10, lift = 14;
  Point previous{};
  for (int deg = 0; deg <= 360; deg += 5) {
    const double t = deg < 200 ? 0 : deg < 290 ? (deg - 200) / 90.0 : deg < 320 ? 1 : 1 - (deg - 320) / 40.0;
    const double eased = (1 - std::cos(t * 3.14159265358979)) / 2;
    const Point p = Along({0, 0}, base - roller + lift * eased, deg);
    if (deg > 0) s.Line(previous, p, kCamColor, 2);
    previous = p;
  }
  s.DashedCircle({0, 0}, base, kDimColor);
  s.Line({-8, 0}, {8, 0}, kCentreColor);
  s.Line({0, -8}, {0, 8}, kCentreColor);
  s.Label({-6, -6}, "O");
  s.Radius({0, 0}, base, 215, "R");
  // The turning direction.
  Point previousArc = Along({0, 0}, 17, 120);
  for (int deg = 130; deg <= 200; deg += 10) {
    const Point p = Along({0, 0}, 17, deg);
    s.Line(previousArc, p, kCentreColor);
    previousArc = p;
  }
  s.Line(previousArc, Along(previousArc, 4, 135), kCentreColor);
  s.Line(previousArc, Along(previousArc, 4, 245), kCentreColor);
}

// The roller on its centre with its radius Rr and the cutter's circle Rc.
void DrawRoller(Sketch& s, Point centre) {
  s.Circle(centre, 10, kFollowerColor, 2);
  s.DashedCircle(centre, 13, kDimColor);
  s.Line(centre, Along(centre, 10, 30), kDimColor);
  s.Arrow(Along(centre, 10, 30), 30);
  s.Label(Along(centre, 20, 40), "Rr", kDimColor);
  s.Label(Along(centre, 19, -40), "Rc", kDimColor);
}

// A roller centre at distance `base` from O and `arm` from the pivot
// (0, c), on the right of the line O–pivot.
Point RollerOnArm(double base, double c, double arm) {
  const double y = (base * base - arm * arm + c * c) / (2 * c);
  return {std::sqrt(std::max(0.0, base * base - y * y)), y};
}

void Fit(Canvas& pic, double left, double right, double bottom, double top, double w, double h) {
  // Keep the figure's proportions: widen the shorter side of the window.
  const double fw = right - left, fh = top - bottom;
  const double aspect = (w > 0 && h > 0) ? w / h : fw / fh;
  if (fw / fh < aspect) {
    const double grow = (fh * aspect - fw) / 2;
    left -= grow;
    right += grow;
  } else {
    const double grow = (fw / aspect - fh) / 2;
    bottom -= grow;
    top += grow;
  }
  pic.Scale(left, top, right, bottom);
}

}  // namespace

void DrawFollowerFigure(Canvas& pic, CamFollower follower, double widthPixels, double heightPixels) {
  pic.Cls(kWhite);
  pic.SetFontSize(10);
  Fit(pic, -95, 95, -62, 185, widthPixels, heightPixels);
  Sketch s(pic);
  DrawCam(s);
  constexpr double base = 40, c = 100;
  const Point pivot{0, c};

  if (follower == CamFollower::Translating) {
    constexpr double offset = 15;
    const Point roller{offset, std::sqrt(base * base - offset * offset)};
    DrawRoller(s, roller);
    // The follower rod on the line x = C with its guide.
    s.Line({offset, roller.y + 10}, {offset, 130}, kFollowerColor, 3);
    for (double y : {95.0, 115.0}) {
      s.Line({offset - 9, y}, {offset - 5, y}, kBlack, 2);
      s.Line({offset + 5, y}, {offset + 9, y}, kBlack, 2);
    }
    s.Dashed({0, 0}, {0, 150}, kCentreColor);
    s.Dimension({0, 142}, {offset, 142}, "C");
    s.Label({offset + 22, 125}, "↑ s");
    return;
  }

  const double arm = follower == CamFollower::Plain ? 75 : 80;
  const Point roller = RollerOnArm(base, c, arm);
  DrawRoller(s, roller);
  s.Line(pivot, roller, kFollowerColor, 3);
  s.Pivot(pivot, "P");
  s.Dashed({0, 0}, pivot, kCentreColor);
  s.Line({3, c}, {60, c}, kDimColor);
  s.Line({9, 0}, {60, 0}, kDimColor);
  s.Dimension({55, 0}, {55, c}, "C", -6);
  const std::string armSymbol = follower == CamFollower::Plain ? "L" : "La";
  const double armDir = DirectionOf(pivot, roller);
  s.Label(Along(Along(pivot, arm * 0.5, armDir), 8, armDir + 90), armSymbol, kDimColor);

  switch (follower) {
    case CamFollower::Link: {
      // Link 1 turns with the arm; link 2 takes the pin along the rod.
      const Point joint = Along(pivot, 36, 135);
      const double rodX = -48;
      const Point pin{rodX, c + 62};
      s.Line(pivot, joint, kFollowerColor, 3);
      s.Line(joint, pin, kFollowerColor, 3);
      s.Circle(joint, 2, kBlack);
      s.Circle(pin, 2.5, kBlack, 2);
      s.Line({rodX, c - 22}, {rodX, c + 80}, kBlack, 2);
      s.Label(Along(Along(pivot, 18, 135), 7, 45), "L1", kDimColor);
      s.Label(Along({(joint.x + pin.x) / 2, (joint.y + pin.y) / 2}, 8, 30), "L2", kDimColor);
      s.Dimension({pivot.x, c - 16}, {rodX, c - 16}, "C2", -6);
      s.Dimension({rodX - 8, c}, {rodX - 8, pin.y}, "L3", 8);
      s.Line({rodX - 12, c}, {pivot.x - 4, c}, kDimColor);
      s.Label({rodX + 14, pin.y + 12}, "↑ s");
      break;
    }
    case CamFollower::Sine: {
      // A pin on the arm at (Lx, Ly) from the pivot, moved sideways by the output.
      const Point pin{pivot.x - 35, pivot.y + 30};
      s.Line(pivot, pin, kFollowerColor, 3);
      s.Circle(pin, 2.5, kBlack, 2);
      s.Line({pin.x - 5, pin.y - 14}, {pin.x - 5, pin.y + 14}, kBlack, 2);
      s.Line({pin.x + 5, pin.y - 14}, {pin.x + 5, pin.y + 14}, kBlack, 2);
      s.Dimension({pivot.x, c + 45}, {pin.x, c + 45}, "Lx", 6);
      s.Dimension({pivot.x + 10, pivot.y}, {pivot.x + 10, pin.y}, "Ly", -7);
      s.Label({pin.x - 25, pin.y}, "← s →");
      break;
    }
    case CamFollower::Radian: {
      // A pinion on the arm meshing a rack.
      constexpr double rp = 16;
      s.Circle(pivot, rp, kFollowerColor, 2);
      const double rackY = c + rp;
      s.Line({-60, rackY + 2}, {40, rackY + 2}, kBlack, 3);
      for (double x = -56; x <= 36; x += 6) s.Line({x, rackY + 2}, {x + 2, rackY - 1}, kBlack);
      s.Radius(pivot, rp, 120, "Rp");
      s.Label({-45, rackY + 12}, "← s →");
      break;
    }
    case CamFollower::Tangent: {
      // A pin on a rod at C2 from the pivot slides along the arm's extension.
      const double rodX = pivot.x - 22;
      const double dir = DirectionOf(roller, pivot);
      const Point pin = Along(pivot, (pivot.x - rodX) / -CosDeg(dir), dir);
      s.Line(pivot, Along(pin, 14, dir), kFollowerColor, 3);
      s.Line({rodX, c - 10}, {rodX, pin.y + 18}, kBlack, 2);
      s.Circle(pin, 2.5, kBlack, 2);
      s.Dimension({pivot.x, c - 18}, {rodX, c - 18}, "C2", -6);
      s.Line({rodX - 12, c}, {pivot.x - 4, c}, kDimColor);
      s.Dimension({rodX - 8, c}, {rodX - 8, pin.y}, "L1", 8);
      s.Label({rodX - 14, pin.y + 14}, "↑ s");
      break;
    }
    case CamFollower::Plain: {
      // The displacement is the swing of the arm itself.
      const double start = armDir;
      Point previous = Along(pivot, 50, start);
      for (int k = 1; k <= 6; ++k) {
        const Point p = Along(pivot, 50, start + 3 * k);
        s.Line(previous, p, kDimColor);
        previous = p;
      }
      s.Arrow(previous, start + 3 * 6 + 90);
      s.Label(Along(pivot, 60, start + 12), "s(deg)", kDimColor);
      break;
    }
    case CamFollower::Translating:
      break;
  }
}

}  // namespace zel::cam
