/*
 * Turns a finished calculation into the texts shown for it: captions of the extreme values, a node
 * table, an element table and a safety rating. CalcResultLabels searches the whole finite element
 * mesh for the extremes, while ShowShaftResults reads the mesh only at the shaft's own nodes. The
 * rating is made from two of the caption texts, so the labels must be worked out from the same
 * result before the tables are filled. Filling the tables also stores each element's twist in the
 * model. Nodes, elements and mesh indexes all count from 1.
 */
#include "shaft/core/shaft_tables.h"

#include <cmath>
#include <limits>
#include <string>

#include "common/format.h"
#include "common/geometry.h"
#include "common/textio.h"

namespace zel {

namespace {

// Stands in a factor cell where the stress is too small to divide by.
const char* const kNoFactor = "*****";
// Start value of the search for a smallest factor. A factor of this size or more never replaces it
// and so counts as none found.
constexpr double kNoneFound = 9999999;

std::string Fs(double v) { return FormatSignificant(v); }
std::string Pos2(double x) { return FormatFixedValue(x, 2); }

// Keeps the first of equal magnitudes: only a strictly larger one replaces.
struct LargestMagnitude {
  double magnitude = 0;
  double value = 0;
  double x = 0;
  // The sign is kept with the magnitude: -5 at x = 10 followed by 5 at x = 20 leaves -5 at 10.
  void Offer(double v, double at) {
    if (std::fabs(v) > magnitude) {
      magnitude = std::fabs(v);
      value = v;
      x = at;
    }
  }
  // Rounding noise around zero counts as nothing found, which leaves the caption empty.
  bool Found() const { return magnitude >= 1e-8; }
};

// Keeps the first of equal factors: only a strictly smaller one replaces.
struct SmallestFactor {
  double factor = kNoneFound;
  double x = 0;
  void Offer(double f, double at) {
    if (f < factor) {
      factor = f;
      x = at;
    }
  }
  bool Found() const { return factor < kNoneFound; }
};

}  // namespace

// Captions start empty and are filled only when their search found something. EvaluateShaftSafety
// relies on this: it takes an empty factor caption to mean no stress, not a factor of 0.
ShaftResultLabels CalcResultLabels(const ShaftModel& model, const ShaftResults& results) {
  const FemEngine& fem = results.Fem;
  const int np = fem.FemNodeCount;
  // The mesh is one chain, so element e runs from mesh node e to e + 1.
  const int ne = np - 1;
  const double sb = Val(model.MatStrengthBend);
  const double st = Val(model.MatStrengthTorsion);
  ShaftResultLabels l;

  LargestMagnitude v;
  for (int k = 1; k <= np; ++k) v.Offer(fem.FemDisp[k][2], fem.FemX[k]);
  if (v.Found()) {
    l.LblYMax = Fs(v.value);
    l.LblYMaxPos = Fs(v.x);
  }

  LargestMagnitude m, sigma;
  SmallestFactor bend, torsion, equivBend;
  for (int e = 1; e <= ne; ++e) {
    const double xi = fem.FemX[e];
    const double xj = fem.FemX[e + 1];
    const double mi = fem.FemEndForce[e][3];
    const double mj = fem.FemEndForce[e][6];
    m.Offer(mi, xi);
    // The end forces give the moment at the far end with the opposite sign; negating it puts both
    // ends of an element in one sign convention.
    m.Offer(-mj, xj);

    const double si = fem.FemStress[e][4];
    const double sj = fem.FemStress[e][5];
    sigma.Offer(si, xi);
    sigma.Offer(sj, xj);
    // An end with practically no stress offers no factor, which also avoids a division by zero.
    if (std::fabs(si) > 1e-7) bend.Offer(sb / std::fabs(si), xi);
    if (std::fabs(sj) > 1e-7) bend.Offer(sb / std::fabs(sj), xj);

    const double t = results.MeshTorque[e];
    const double zp = results.MeshZp[e];
    const double z = fem.FemZ[e];
    for (int end = 0; end < 2; ++end) {
      const double mm = end == 0 ? mi : mj;
      const double x = end == 0 ? xi : xj;
      // Equivalent torsional moment. With mm = 3 and t = 4 it is 5, and the equivalent bending
      // moment below is (3 + 5) / 2 = 4. Only the square and the magnitude of mm are used, so mj
      // needs no change of sign here.
      const double te = std::sqrt(mm * mm + t * t);
      if (mm * mm + t * t > 0 && zp > 0) torsion.Offer(st / (te / zp), x);
      if (std::fabs(mm) + te > 0 && z > 0) equivBend.Offer(sb / ((std::fabs(mm) + te) / 2 / z), x);
    }
  }
  if (m.Found()) {
    l.LblMMax = Fs(m.value);
    l.LblMMaxPos = Pos2(m.x);
  }
  if (sigma.Found()) {
    l.LblMOMax = Fs(sigma.value);
    l.LblMOMaxPos = Pos2(sigma.x);
  }
  if (bend.Found()) {
    l.LblMSafeMin = Fs(bend.factor < 1e-8 ? 0.0 : bend.factor);
    l.LblMSafeMinPos = Pos2(bend.x);
  }
  if (torsion.Found()) {
    l.LblSTSafeMin = Fs(torsion.factor);
    l.LblSTSafeMinPos = Pos2(torsion.x);
  }
  if (equivBend.Found()) {
    l.LblSMSafeMin = Fs(equivBend.factor);
    l.LblSMSafeMinPos = Pos2(equivBend.x);
  }
  l.LblJuryo = Fs(model.TotalWeight);
  return l;
}

// Works on the caption texts, so the rating follows the rounded figures on display. The limits are
// strict: a factor of exactly 12 falls into the band above 8.
ShaftEvaluation EvaluateShaftSafety(const std::string& stSafeMin, const std::string& smSafeMin) {
  ShaftEvaluation ev;
  const auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
  // An empty caption means that no element carries that stress: the shaft is
  // not weakened by it, rather than rated as if its factor were 0.
  if (blank(stSafeMin) && blank(smSafeMin)) {
    ev.Picture = EvalPicture::Good;
    ev.Background = EvalBackground::White;
    ev.Comment = "相当ねじり応力、相当曲げ応力が共に発生していないので破壊する恐れはありません。";
    return ev;
  }
  const auto factor = [&](const std::string& s) {
    // Infinity passes every limit, so when one caption is blank the other alone decides.
    return blank(s) ? std::numeric_limits<double>::infinity() : Val(s);
  };
  const double a = factor(stSafeMin);
  const double b = factor(smSafeMin);
  const std::string both = "相当ねじり応力最小安全率、相当曲げ応力最小安全率が共に";
  // The bands are tried from the highest down and both factors must pass, so the smaller one
  // decides: 15 and 6 end in the band above 5.
  if (a > 12 && b > 12) {
    ev.Picture = EvalPicture::Good;
    ev.Background = EvalBackground::White;
    ev.Comment = both + "１２を越えているので" + "衝撃荷重にも耐えられると考えられます。";
  } else if (a > 8 && b > 8) {
    ev.Picture = EvalPicture::Good;
    ev.Background = EvalBackground::White;
    ev.Comment = both + "８を越えているので" + "交番荷重にも耐えられると考えられます。";
  } else if (a > 5 && b > 5) {
    ev.Picture = EvalPicture::Caution;
    ev.Background = EvalBackground::Caution;
    ev.Comment = both + "５を越えているので" +
                 "片振り繰返し荷重には耐えられると考えられますが交番荷重では破壊する恐れがあります。";
  } else if (a > 3 && b > 3) {
    ev.Picture = EvalPicture::Ng;
    ev.Background = EvalBackground::Danger;
    ev.Comment = both + "３を越えてますが" +
                 "５以下なので静荷重にしか耐えられず繰返し荷重では破壊する恐れがあります。";
  } else {
    ev.Picture = EvalPicture::Ng;
    ev.Background = EvalBackground::Danger;
    ev.Comment = both + "３以下なので" + "静荷重でも破壊する恐れがあります。";
  }
  return ev;
}

// Expects a successful calculation with at least two nodes, since the first row reads the element
// after its node and the last row the element before it.
void ShowShaftResults(ShaftModel& model, const ShaftResults& results, const std::string& txtYoko,
                      const ShaftResultLabels& labels, ShaftResultTables& tables) {
  const FemEngine& fem = results.Fem;
  const int n = model.NodeCount;
  const int sub = model.SubDiv;
  const bool degrees = model.UnitSystem != 0;
  const ShaftUnitLabels u = UnitLabelsFor(model.UnitSystem);
  const auto& f = fem.FemEndForce;
  const auto& s = fem.FemStress;

  // ---- node table ----
  ShaftGrid& res = tables.GridRes;
  // One heading row and n node rows. Assigning anew drops the old texts, so a cell not filled
  // below stays empty.
  res.assign(static_cast<size_t>(n) + 1, std::vector<std::string>(kGridResColumns));
  res[0] = {"節点",          "たわみ" + u.Length, "たわみ角" + u.Angle, "支持点反力" + u.Force,
            "曲げﾓｰﾒﾝﾄ" + u.Moment, "曲げ応力" + u.Stress, "曲げ応力安全率", "せん断力" + u.Force,
            "せん断応力" + u.Stress, "せん断応力安全率"};

  const double strengthBend = Val(model.MatStrengthBend);
  const double strengthShear = Val(model.MatStrengthShear);
  // Factor of a node from its right (following element) and left (preceding
  // element) stress; only magnitudes above 1e-8 count.
  const auto factor = [](double strength, bool hasRight, double right, bool hasLeft,
                         double left) -> std::string {
    const bool r = hasRight && std::fabs(right) > 1e-8;
    const bool l = hasLeft && std::fabs(left) > 1e-8;
    if (r && l) {
      // The smaller factor is shown: strength 200 with stresses 50 and -80 gives 4 and 2.5, so
      // 2.5.
      const double fr = strength / std::fabs(right);
      const double fl = strength / std::fabs(left);
      return Fs(fr < fl ? fr : fl);
    }
    if (r) return Fs(strength / std::fabs(right));
    if (l) return Fs(strength / std::fabs(left));
    return kNoFactor;
  };

  for (int node = 1; node <= n; ++node) {
    // Mesh node at this shaft node. With sub = 4, node 3 is mesh node 9, between mesh elements 8
    // and 9.
    const int k = (node - 1) * sub + 1;
    const bool hasRight = node < n;  // a following mesh element k
    const bool hasLeft = node > 1;   // a preceding mesh element k - 1
    auto& row = res[node];
    row[0] = " " + std::to_string(node);
    row[1] = Fs(fem.FemDisp[k][2]);
    const double slope = -fem.FemDisp[k][3];
    row[2] = Fs(degrees ? RadToDeg(slope) : slope);

    // Only a supported node has a reaction; the cell of a free node stays empty.
    if (model.NodeSupport[node] != kSupportFree) {
      // The applied load less the end forces of the adjoining mesh elements. A load of 10 with end
      // forces -30 and -20 gives 60.
      double reaction = model.LoadF[node];
      if (hasRight) reaction = reaction - f[k][2];
      if (hasLeft) reaction = reaction - f[k - 1][5];
      row[3] = Fs(reaction);
    }

    // The first node has only element k and the last only element k - 1. Moments change sign at an
    // element's far end and shear forces at its near end, so that values from either side compare
    // directly.
    if (!hasLeft) {
      row[4] = Fs(f[k][3]);
      row[5] = Fs(s[k][4]);
      row[7] = Fs(-f[k][2]);
      row[8] = Fs(-s[k][2]);
    } else if (!hasRight) {
      row[4] = Fs(-f[k - 1][6]);
      row[5] = Fs(s[k - 1][5]);
      row[7] = Fs(f[k - 1][5]);
      row[8] = Fs(-s[k - 1][3]);
    } else {
      const double right = f[k][3];
      const double left = -f[k - 1][6];
      // Of two equal magnitudes the left one is shown, here and for both stresses.
      row[4] = Fs(std::fabs(right) > std::fabs(left) ? right : left);
      row[5] = Fs(std::fabs(s[k - 1][5]) >= std::fabs(s[k][4]) ? s[k - 1][5] : s[k][4]);
      const std::string leftShear = Fs(f[k - 1][5]);
      const std::string rightShear = Fs(-f[k][2]);
      // Shear can jump at a node, and then both sides are shown as left:right. Comparing the
      // formatted texts keeps a difference lost in rounding from showing the same figure twice.
      row[7] = leftShear == rightShear ? leftShear : leftShear + ":" + rightShear;
      row[8] = Fs(std::fabs(s[k - 1][3]) >= std::fabs(s[k][2]) ? -s[k - 1][3] : -s[k][2]);
    }

    if (strengthBend > 0) {
      // Arguments are evaluated before the call, so these conditions, not the flags tested inside
      // the lambda, keep the end nodes from reading an element that does not exist.
      row[6] = factor(strengthBend, hasRight, hasRight ? s[k][4] : 0, hasLeft,
                      hasLeft ? s[k - 1][5] : 0);
      row[9] = factor(strengthShear, hasRight, hasRight ? s[k][2] : 0, hasLeft,
                      hasLeft ? s[k - 1][3] : 0);
    }
  }

  // ---- element table ----
  ShaftGrid& trq = tables.GridTrq;
  // The heading and two rows, one for each end, for the n - 1 elements.
  trq.assign(static_cast<size_t>(2 * n - 1), std::vector<std::string>(kGridTrqColumns));
  trq[0] = {"要素",
            "節点",
            "ねじりﾓｰﾒﾝﾄ" + u.Moment,
            "ねじり角" + u.Angle,
            "ねじり応力" + u.Stress,
            "曲げﾓｰﾒﾝﾄ" + u.Moment,
            "相当ねじりﾓｰﾒﾝﾄ" + u.Moment,
            "相当ねじり応力" + u.Stress,
            "相当ねじり応力安全率",
            "相当曲げﾓｰﾒﾝﾄ" + u.Moment,
            "相当曲げ応力" + u.Stress,
            "相当曲げ応力安全率"};

  const double g = Val(txtYoko);
  const double strengthTorsion = Val(model.MatStrengthTorsion);
  // Angle at the start of the current element, counted from node 1, where it is 0.
  double accumulated = 0;
  for (int el = 1; el <= n - 1; ++el) {
    const double t = model.TorqueSum[el];
    // First and last mesh element of this shaft element: with sub = 4, element 2 covers 5 to 8.
    const int e1 = (el - 1) * sub + 1;
    const int e2 = el * sub;
    const double z = model.SecZ[el];
    const double zp = model.SecZp[el];

    // Length times torque over shear modulus and polar moment of area, in radians: 100 * 8000 /
    // 80000 / 1000 = 0.01.
    double twist = (model.NodeX[el + 1] - model.NodeX[el]) * t / g / model.SecIp[el];
    if (degrees) twist = RadToDeg(twist);
    // The twist of this element alone, in the unit shown; the table gives the running sum instead.
    model.ElemTwist[el] = twist;

    for (int end = 0; end < 2; ++end) {
      // Element 3 fills rows 5 and 6, for its nodes 3 and 4.
      auto& row = trq[static_cast<size_t>(2 * el - 1 + end)];
      const double m = end == 0 ? f[e1][3] : -f[e2][6];
      const double angle = end == 0 ? accumulated : accumulated + twist;
      const double te = std::sqrt(m * m + t * t);
      const double tau = te / zp;
      const double me = (std::fabs(m) + te) / 2;
      const double sigma = me / z;
      row[0] = std::to_string(el);
      row[1] = std::to_string(el + end);
      row[2] = Fs(t);
      row[3] = Fs(angle);
      row[4] = Fs(t / zp);
      row[5] = Fs(m);
      row[6] = Fs(te);
      row[7] = Fs(tau);
      row[8] = std::fabs(tau) > 1e-8 ? Fs(strengthTorsion / std::fabs(tau)) : kNoFactor;
      row[9] = Fs(me);
      row[10] = Fs(sigma);
      row[11] = std::fabs(sigma) > 1e-8 ? Fs(strengthBend / std::fabs(sigma)) : kNoFactor;
    }
    // Added only after both rows are written, since the second row adds the twist itself.
    accumulated = accumulated + twist;
  }

  // The captions cover every mesh element, so the rating can rest on a point between two nodes
  // that no table row shows.
  tables.Evaluation = EvaluateShaftSafety(labels.LblSTSafeMin, labels.LblSMSafeMin);
}

}  // namespace zel
