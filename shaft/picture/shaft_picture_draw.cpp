// Drawing of the shaft picture: the shaft with its supports and loads, then
// the result diagrams and labels.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/textio.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

namespace {

constexpr Color kGridColor = Rgb(230, 230, 230);
constexpr Color kBoreColor = Rgb(200, 200, 200);
constexpr Color kEditMarkColor = Rgb(250, 250, 0);
constexpr Color kMagenta = Rgb(255, 0, 255);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);

// A whole number as the picture draws numbers: a blank for the sign.
std::string NumberShown(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Keeps the first of equal magnitudes; below 1e-8 counts as none.
struct Largest {
  double magnitude = 0;
  double value = 0;
  double x = 0;
  int k = 0;
  void Offer(double v, double at, int index = 0) {
    if (std::fabs(v) > magnitude) {
      magnitude = std::fabs(v);
      value = v;
      x = at;
      k = index;
    }
  }
  bool Found() const { return magnitude >= 1e-8; }
};

// The place a text takes in the picture: its top-left corner and its size,
// in picture units (y grows upwards, so the text runs down from its top).
struct TextBox {
  double left = 0, top = 0, width = 0, height = 0;
  bool Overlaps(const TextBox& o) const {
    return left < o.left + o.width && o.left < left + width && top - height < o.top && o.top - o.height < top;
  }
};

TextBox BoxOf(const Canvas& pic, double left, double top, const std::string& text) {
  return {left, top, pic.TextWidth(text), pic.TextHeight(text)};
}

// Which node numbers (boxes 1 … n) are drawn: the first and the last always,
// each other one when it runs into none taken before, so that the numbers of
// close nodes do not merge into one string.
std::vector<bool> NodeNumbersApart(const std::vector<TextBox>& boxes) {
  const size_t n = boxes.size() - 1;
  std::vector<bool> drawn(boxes.size(), false);
  std::vector<TextBox> taken;
  const auto take = [&](size_t g) {
    drawn[g] = true;
    taken.push_back(boxes[g]);
  };
  take(1);
  take(n);
  for (size_t g = 2; g < n; ++g) {
    if (std::none_of(taken.begin(), taken.end(), [&](const TextBox& t) { return t.Overlaps(boxes[g]); })) take(g);
  }
  return drawn;
}

}  // namespace

ShaftPicture::ShaftPicture(ShaftPictureHost& host, Canvas& pic)
    : ViewController(static_cast<ViewHost&>(*this)), host_(host), pic_(pic) {
  ViewUnit = 1;  // the step divisor until a shaft is drawn
}

void ShaftPicture::DrawShaftImage() {
  if (host_.BusyRebuilding() == 1 || host_.BusyShowing() == 1 || host_.BusyStarting() == 1) return;

  ShaftModel& m = host_.Model();
  const ShaftImageSettings& is = host_.ImageSettings();
  const int n = m.NodeCount;
  const auto& X = m.NodeX;

  pic_.SetAutoRedraw(true);
  pic_.Cls(kWhite);
  pic_.SetForeColor(kBlack);
  pic_.SetDrawWidth(2);
  pic_.SetDrawStyle(LineStyle::Solid);
  pic_.SetFillStyle(FillStyle::None);
  pic_.SetFillColor(kBlack);
  if (n < 2) return;

  // ---- extents ----
  ShaftXMax = X[1];
  ShaftXMin = X[1];
  for (int i = 2; i <= n; ++i) {
    ShaftXMax = std::max(ShaftXMax, X[i]);
    ShaftXMin = std::min(ShaftXMin, X[i]);
  }
  const double L = ShaftXMax - ShaftXMin;
  m.ShaftLength = L;
  if (L <= 0) {
    host_.SetLblZentyo("");
    return;
  }

  // ---- label, font, buttons ----
  host_.SetLblZentyo(NumberText(L));
  if (is.FontIndex == 0) {
    pic_.SetFontSize(12);
  } else if (is.FontIndex == 1) {
    pic_.SetFontSize(10);
  } else if (is.FontIndex == 2) {
    pic_.SetFontSize(8);
  }
  host_.UpdateOutputButtons();

  // ---- view window ----
  const double s = ViewScale;
  const double mid = (ShaftXMin + ShaftXMax) / 2;
  const double H = 0.6 * L;
  const double u = L / 100;
  ViewUnit = u;
  ViewXMin = mid + H * ViewPanX - H * s;
  ViewXMax = mid + H * ViewPanX + H * s;
  ViewYTop = 16 * s;
  ViewYBottom = -16 * s;
  pic_.Scale(ViewXMin, ViewYTop, ViewXMax, ViewYBottom);
  PickTolerance = 1.5 * u * s;

  // ---- background grid ----
  const double p = host_.GridPitch();
  const int gridMode = host_.GridMode();
  if (p > 0 && (gridMode == 2 || (gridMode == 1 && host_.CurrentTab() == 0))) {
    pic_.SetDrawWidth(1);
    if ((ViewXMax - ViewXMin) / p < 100) {
      // Far from the origin (a data file may place a shaft there) a pitch
      // below the spacing of the numbers would not move x on.
      for (double x = (std::floor(ViewXMin / p) - 1) * p; x <= ViewXMax && x + p > x; x += p) {
        pic_.Line(x, ViewYTop, x, ViewYBottom, kGridColor);
      }
    }
  }

  // ---- shaft ----
  pic_.SetForeColor(kBlack);
  const double R = Val(is.ShaftRef);
  double dmax = 0;
  for (int i = 1; i <= n - 1; ++i) {
    if (m.DiaOut[i] > dmax) dmax = m.DiaOut[i];
  }
  DiaOutMax = dmax;
  if (dmax == 0 || R == 0) {
    pic_.Line(ShaftXMin, 0, ShaftXMax, 0);
  } else {
    for (int i = 1; i <= n - 1; ++i) {
      const double x1 = X[i];
      const double x2 = X[i + 1];
      if (!(x2 > x1)) continue;
      // Bore.
      if (m.DiaIn[i] > 0) {
        pic_.SetDrawWidth(1);
        const double r = m.DiaIn[i] / dmax * R;
        pic_.Line(x1, r, x2, r, kBoreColor);
        pic_.Line(x1, -r, x2, -r, kBoreColor);
        if (i == 1) pic_.Line(x1, r, x1, -r, kBoreColor);
        if (i == n - 1) pic_.Line(x2, r, x2, -r, kBoreColor);
      }
      // Bore step to the next element (also where a bore begins or ends).
      if (i < n - 1 && m.DiaIn[i] != m.DiaIn[i + 1]) {
        pic_.SetDrawWidth(1);
        const double r = std::max(m.DiaIn[i], m.DiaIn[i + 1]) / dmax * R;
        pic_.Line(x2, r, x2, -r, kBoreColor);
      }
      // Outline.
      pic_.SetDrawWidth(2);
      const double ro = m.DiaOut[i] / dmax * R;
      pic_.Line(x1, ro, x2, ro);
      pic_.Line(x1, -ro, x2, -ro);
      if (i == 1) pic_.Line(x1, ro, x1, -ro);
      if (i == n - 1) pic_.Line(x2, ro, x2, -ro);
      if (i < n - 1 && m.DiaOut[i] != m.DiaOut[i + 1]) {
        const double r2 = std::max(m.DiaOut[i], m.DiaOut[i + 1]) / dmax * R;
        pic_.Line(x2, r2, x2, -r2);
      }
    }
    // Centre line.
    pic_.SetDrawWidth(1);
    pic_.SetDrawStyle(LineStyle::DashDot);
    pic_.Line(ShaftXMin, 0, ShaftXMax, 0);
    pic_.SetDrawStyle(LineStyle::Solid);
    pic_.SetDrawWidth(2);
  }

  // ---- node numbers ----
  if (is.NodeNo == 1) {
    pic_.SetForeColor(kBlack);
    const bool editing = host_.TxtPosVisible();
    const int editRow = host_.CurrentNodeRow();
    std::vector<std::string> texts(static_cast<size_t>(n) + 1);
    std::vector<TextBox> boxes(static_cast<size_t>(n) + 1);
    for (int g = 1; g <= n; ++g) {
      const auto i = static_cast<size_t>(g);
      texts[i] = is.NodeX == 1 ? std::to_string(g) + "(" + NumberText(X[g]) + ")" : NumberShown(g);
      boxes[i] = BoxOf(pic_, X[g] - s, -13 * s, texts[i]);
    }
    const std::vector<bool> apart = NodeNumbersApart(boxes);
    for (int g = 1; g <= n; ++g) {
      const auto i = static_cast<size_t>(g);
      if (apart[i]) pic_.Print(boxes[i].left, boxes[i].top, texts[i]);
      if (g == editRow && editing) {
        pic_.SetDrawWidth(3);
        pic_.Circle(X[g], 0, u, kEditMarkColor);
      }
    }
  }
  pic_.SetDrawWidth(2);

  // ---- element numbers ----
  if (is.ElemNo == 1) {
    pic_.SetForeColor(kMagenta);
    for (int i = 1; i <= n - 1; ++i) {
      if (X[i + 1] - X[i] > 0) pic_.Print(X[i] + (X[i + 1] - X[i]) / 2 - 1, -11 * s, NumberShown(i));
    }
  }

  // ---- fixed support at the last node ----
  pic_.SetForeColor(kBlack);
  if (m.NodeSupport[n] == kSupportFixed) {
    const double x = X[n];
    pic_.Line(x, -10 * s, x, 10 * s);
    for (int k = -9; k <= 6; k += 3) pic_.Line(x, k * s, x + 3 * u * s, (k + 3) * s);
  }

  // Supports and loads are drawn at the nodes right of X = 0 and at both ends.
  const auto shown = [&](int g) { return X[g] > 0 || g == 1 || g == n; };

  // ---- simple supports and point loads ----
  const double us = u * s;
  for (int g = 1; g <= n; ++g) {
    if (!shown(g)) continue;
    const double x = X[g];
    pic_.SetForeColor(kBlack);
    double yb = 0;
    if (dmax > 0) {
      double d;
      if (g == 1) {
        d = m.DiaOut[1];
      } else if (g == n) {
        d = m.DiaOut[n - 1];
      } else {
        d = std::max(m.DiaOut[g - 1], m.DiaOut[g]);
      }
      yb = -d / dmax * R;
    }
    const double yt = -yb;

    if (m.NodeSupport[g] == kSupportSimple) {
      pic_.SetFillStyle(FillStyle::Solid);
      pic_.Line(x - 1.2 * us, yb - 0.6 * s, x + 1.2 * us, yb - 0.6 * s);
      pic_.Line(x - 1.2 * us, yt + 0.6 * s, x + 1.2 * us, yt + 0.6 * s);
      pic_.Circle(x, yb - 1.8 * s, 0.5 * us);
      pic_.Circle(x, yt + 1.8 * s, 0.5 * us);
      pic_.Line(x - 1.2 * us, yb - 3 * s, x + 1.2 * us, yb - 3 * s);
      pic_.Line(x - 1.2 * us, yt + 3 * s, x + 1.2 * us, yt + 3 * s);
      pic_.SetFillStyle(FillStyle::None);
    }

    pic_.SetForeColor(kMagenta);
    if (is.PointLoads != 1) continue;
    // Concentrated load: positive acts downwards onto the upper edge.
    if (m.LoadF[g] > 0) {
      pic_.Line(x, yt, x, yt + 6 * s);
      pic_.Line(x, yt, x - us, yt + 3 * s);
      pic_.Line(x, yt, x + us, yt + 3 * s);
    } else if (m.LoadF[g] < 0) {
      pic_.Line(x, yb, x, yb - 6 * s);
      pic_.Line(x, yb, x - us, yb - 3 * s);
      pic_.Line(x, yb, x + us, yb - 3 * s);
    }
    // Torque: the left half of an ellipse with the head at one end.
    if (m.LoadT[g] != 0) {
      pic_.Arc(x, 0, 6 * us, 90, 270, 1.5);
      const double e = m.LoadT[g] > 0 ? 1 : -1;
      pic_.Line(x, 7 * s * e, x - us, 5 * s * e);
      pic_.Line(x, 7 * s * e, x - 2 * us, 7 * s * e);
    }
    // Bending moment: a couple of opposite arrows.
    if (m.LoadM[g] != 0) {
      const double e = m.LoadM[g] > 0 ? 1 : -1;  // upper arm to the left when positive
      pic_.Line(x, -5 * s, x, 5 * s);
      pic_.Line(x, 5 * s, x - e * 4 * us, 5 * s);
      pic_.Line(x - e * 4 * us, 5 * s, x - e * 2 * us, 4 * s);
      pic_.Line(x - e * 4 * us, 5 * s, x - e * 2 * us, 6 * s);
      pic_.Line(x, -5 * s, x + e * 4 * us, -5 * s);
      pic_.Line(x + e * 4 * us, -5 * s, x + e * 2 * us, -4 * s);
      pic_.Line(x + e * 4 * us, -5 * s, x + e * 2 * us, -6 * s);
    }
  }

  // ---- distributed loads ----
  pic_.SetDrawWidth(1);
  if (is.DistLoads == 1) {
    pic_.SetForeColor(kGreen);
    const auto qa = [&](int i) { return m.LoadE[i] + m.LoadD[i]; };
    const auto qb = [&](int i) { return m.LoadE[i] + m.LoadD[i + 1]; };
    const auto drawn = [&](int i) { return X[i + 1] > X[i] && shown(i) && qa(i) != 0 && qb(i) != 0; };
    double qmax = 0;
    for (int i = 1; i <= n - 1; ++i) {
      if (drawn(i)) qmax = std::max({qmax, std::fabs(qa(i)), std::fabs(qb(i))});
    }
    for (int i = 1; i <= n - 1; ++i) {
      if (!drawn(i)) continue;
      const double x1 = X[i];
      const double x2 = X[i + 1];
      const double ha = qa(i) / qmax * 8 * s;
      const double hb = qb(i) / qmax * 8 * s;
      const double xm = (x1 + x2) / 2;
      const double hm = (ha + hb) / 2;
      pic_.Line(x1, 0, x1, ha);
      pic_.Line(x1, ha, x2, hb);
      pic_.Line(x2, 0, x2, hb);
      pic_.Line(xm, 0, xm, hm);
      for (const double xa : {x1, x2, xm}) {
        pic_.Line(xa, 0, xa - us, 2 * s);
        pic_.Line(xa, 0, xa + us, 2 * s);
      }
    }
  }

  if (m.ResultValid == 1) DrawResults(s, u);
}

void ShaftPicture::DrawResults(double s, double u) {
  const ShaftModel& m = host_.Model();
  const ShaftResults& r = host_.Results();
  const ShaftImageSettings& is = host_.ImageSettings();
  const FemEngine& fem = r.Fem;
  const int np = fem.FemNodeCount;
  const int ne = np - 1;
  // A result that does not match its arrays draws nothing.
  if (np < 2 || static_cast<int>(fem.FemX.size()) <= np || static_cast<int>(fem.FemDisp.size()) <= np ||
      static_cast<int>(fem.FemEndForce.size()) <= ne) {
    return;
  }
  const ShaftResultLabels labels = CalcResultLabels(m, r);
  const ShaftUnitLabels units = UnitLabelsFor(m.UnitSystem);
  const double dref = Val(is.DeflectionRef);
  const double mref = Val(is.MomentRef);
  const double vref = Val(is.ShearRef);
  const auto& x = fem.FemX;
  const auto& f = fem.FemEndForce;

  // ---- deflection ----
  pic_.SetForeColor(kRed);
  Largest v;
  for (int k = 1; k <= np; ++k) v.Offer(fem.FemDisp[k][2], x[k], k);
  // Where the deflection's value stands, so that the moment's keeps clear of it.
  std::optional<TextBox> deflectionText;
  if (v.Found() && is.Deflection == 1) {
    const auto y = [&](int k) { return -fem.FemDisp[k][2] / v.magnitude * dref; };
    for (int k = 1; k <= np - 1; ++k) pic_.Line(x[k], y(k), x[k + 1], y(k + 1));
    if (is.DeflectionMax == 1) {
      pic_.Circle(x[v.k], y(v.k), u * s);
      std::string text = FormatSignificant(fem.FemDisp[v.k][2]);
      if (is.Units == 1) text += units.Length;
      deflectionText = BoxOf(pic_, x[v.k] - 6, 12 * s, text);
      pic_.Print(deflectionText->left, deflectionText->top, text);
    }
  }

  // ---- bending moment ----
  pic_.SetForeColor(kMagenta);
  Largest mm;
  for (int e = 1; e <= ne; ++e) {
    mm.Offer(f[e][3], x[e]);
    mm.Offer(-f[e][6], x[e + 1]);
  }
  if (mm.Found() && is.Moment == 1) {
    const double k = mref / mm.magnitude;
    for (int e = 1; e <= ne; ++e) pic_.Line(x[e], f[e][3] * k, x[e + 1], -f[e][6] * k);
    for (int e = 2; e <= ne; ++e) {
      const double ya = -f[e - 1][6] * k;
      const double yb = f[e][3] * k;
      if (std::fabs(ya - yb) > 0.1) pic_.Line(x[e], ya, x[e], yb);
    }
    if (is.MomentMax == 1) {
      pic_.Circle(mm.x, mm.value * k, u * s);
      std::string text = labels.LblMMax;
      if (is.Units == 1) text += units.Moment;
      TextBox at = BoxOf(pic_, mm.x - 6 * s, 14 * s, text);
      // Both values at one place would run into each other: the moment's
      // stands just above the deflection's.
      if (deflectionText && at.Overlaps(*deflectionText)) at.top = deflectionText->top + at.height;
      pic_.Print(at.left, at.top, text);
    }
  }

  // ---- shear force, about the line y = -2·s ----
  pic_.SetForeColor(kBlue);
  Largest vv;
  for (int e = 1; e <= ne; ++e) {
    vv.Offer(f[e][2], 0);
    vv.Offer(f[e][5], 0);
  }
  if (vv.Found() && is.Shear == 1) {
    const auto a = [&](int e) { return -f[e][2] / vv.magnitude * vref; };
    const auto b = [&](int e) { return f[e][5] / vv.magnitude * vref; };
    for (int e = 1; e <= ne; ++e) pic_.Line(x[e], (a(e) - 2) * s, x[e + 1], (b(e) - 2) * s);
    pic_.Line(x[1], (a(1) - 2) * s, x[1], -2 * s);
    pic_.Line(x[ne + 1], (b(ne) - 2) * s, x[ne + 1], -2 * s);
    for (int e = 2; e <= ne; ++e) {
      const double ya = b(e - 1);
      const double yb = a(e);
      if (std::fabs(ya - yb) > 0.1) pic_.Line(x[e], (ya - 2) * s, x[e], (yb - 2) * s);
    }
  }

  host_.SetResultLabels(labels);

  // ---- accuracy caption ----
  pic_.SetForeColor(kBlue);
  pic_.SetFontSize(10);
  std::string caption = "計算精度=" + m.AccuracyText + "(" + std::to_string(m.DivSetting) + ")";
  if (m.TotalWeight > 0 && m.SelfWeightOn == 1) caption += " 質量(kg)=" + FormatSignificantWhole(m.TotalWeight);
  pic_.Print(ViewXMin, ViewYTop, caption);
}

}  // namespace zel
