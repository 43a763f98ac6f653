#include "shaft/core/shaft_calc.h"

#include <cmath>
#include <string>

#include "common/textio.h"
#include "common/message_style.h"

namespace zel {

namespace {

const char* const kDataCheckTitle = "データチェック";
const char* const kFemErrorTitle = "ＦＥＭ計算エラー";
const char* const kSupportHint = "支持条件に問題があると思われますのでチェックしてみてください．";

ShaftMessage Error(const char* title, std::string message, int tab) {
  return ShaftMessage{title, std::move(message), vbCritical, tab};
}

// A straight shaft stands when something holds it along its axis and it can
// neither move across nor turn: two nodes held across, or one held across
// that is also held against turning.
bool SupportsHoldTheShaft(const ShaftModel& model) {
  int held = 0;
  bool clamped = false;
  for (int i = 1; i <= model.NodeCount; ++i) {
    const std::string& s = model.NodeSupport[i];
    if (s == kSupportFree) continue;
    ++held;
    if (s != kSupportSimple) clamped = true;  // fixed, or an unknown text restraining all
  }
  return held >= 2 || (held >= 1 && clamped);
}

std::string Span(int i) { return std::to_string(i) + "-" + std::to_string(i + 1); }

}  // namespace

ShaftMessage CheckShaftData(ShaftModel& model, const ShaftMaterialBoxes& boxes) {
  const int n = model.NodeCount;
  // The length is taken from the nodes themselves, not from whatever the
  // last redraw of the picture left behind.
  model.ShaftLength = ShaftLengthOf(model);
  if (n < 2 || model.ShaftLength == 0) {
    return Error(kDataCheckTitle, "全長が０になっています.", 0);
  }
  for (int i = 1; i <= n - 1; ++i) {
    if (model.NodeX[i + 1] - model.NodeX[i] <= 0) {
      return Error(kDataCheckTitle, "節点間(" + Span(i) + ")の距離が０かマイナスになっています.", 0);
    }
    if (model.SecA[i] == 0) {
      return Error(kDataCheckTitle, "節点間(" + Span(i) + ")の断面積が０になっています.", 1);
    }
  }
  double s = 0;
  for (int i = 1; i <= n; ++i) {
    s += model.LoadT[i];
    model.TorqueSum[i] = s;
  }
  if (!(std::fabs(s) <= 1e-10) && model.NodeSupport[n] != kSupportFixed) {
    return Error(kDataCheckTitle, "ねじりモーメント荷重の合計が０になっていません.", 0);
  }

  model.MatE = NumberText(Val(boxes.TxtYang));
  model.MatG = NumberText(Val(boxes.TxtYoko));
  model.MatDensity = NumberText(Val(boxes.TxtMitudo));
  model.MatStrengthBend = NumberText(Val(boxes.TxtTuyosaM));
  model.MatStrengthShear = NumberText(Val(boxes.TxtTuyosaS));
  model.MatStrengthTorsion = NumberText(Val(boxes.TxtTuyosaT));
  model.MatSymbol = boxes.TxtKigou;

  if (Val(model.MatE) == 0 || Val(model.MatG) == 0) {
    return Error(kDataCheckTitle, "弾性係数が０になっています.", 1);
  }
  return {};
}

ShaftMessage SetSubdivision(ShaftModel& model, bool& askFirst) {
  askFirst = false;
  model.SubDiv = model.DivSetting;
  if (model.SubDiv < kLeastSubdivision) {
    model.SubDiv = kLeastSubdivision;
    model.DivSetting = kLeastSubdivision;
  }
  const long long meshNodes = static_cast<long long>(model.NodeCount - 1) * model.SubDiv + 1;
  if (3 * meshNodes > kMaxMeshEquations) {
    return Error(kDataCheckTitle,
                 "節点数に対して精度係数が大きすぎるため計算できません．精度係数を小さくしてください．",
                 0);
  }
  askFirst = model.SubDiv > 16;
  return {};
}

ShaftMessage LongCalculationQuestion() {
  return ShaftMessage{"計算精度チェック",
                      "計算精度が高いので計算時間がかかります。\r\n計算を開始してもよろしいですか？",
                      vbYesNo + vbQuestion, -1};
}

ShaftMessage SolveShaft(ShaftModel& model, const ShaftMaterialBoxes& boxes, ShaftResults& results) {
  FemEngine& fem = results.Fem;
  const int n = model.NodeCount;
  const int sub = model.SubDiv;
  const double g = Val(model.GravityText);
  fem.FemMomentSign = 1;

  // Mesh size and the torque carried along it.
  fem.FemNodeCount = (n - 1) * sub + 1;
  fem.FemElemCount = fem.FemNodeCount - 1;
  results.MeshTorque.assign(static_cast<size_t>(fem.FemNodeCount) + 1, 0.0);
  results.MeshZp.assign(static_cast<size_t>(fem.FemNodeCount) + 1, 0.0);
  double t = 0;
  for (int i = 1; i <= n - 1; ++i) {
    t += model.LoadT[i];
    for (int m = (i - 1) * sub + 1; m <= i * sub; ++m) results.MeshTorque[m] = t;
  }

  fem.AllocateFemArrays();

  // Nodes, supports and loads. A distributed load is lumped by the
  // trapezoidal rule: half a mesh element at each end of a shaft element, a
  // whole one at every inner mesh node.
  for (int i = 1; i <= n; ++i) {
    const int m = (i - 1) * sub + 1;
    const std::string& support = model.NodeSupport[i];
    if (support == kSupportFixed) {
      fem.FemDof[m] = {0, 0, 0, 0};
    } else if (support == kSupportSimple) {
      fem.FemDof[m] = {0, 0, 0, 1};
    } else if (support == kSupportFree) {
      fem.FemDof[m] = {0, 1, 1, 1};
    }
    fem.FemX[m] = model.NodeX[i];
    fem.FemY[m] = 0;
    fem.FemLoad[m][2] = fem.FemLoad[m][2] + model.LoadF[i];
    fem.FemLoad[m][3] = -model.LoadM[i];
    if (i < n) {
      const double h = (model.NodeX[i + 1] - model.NodeX[i]) / sub;
      double p = model.LoadD[i];
      double q = model.LoadD[i + 1];
      const double u = model.LoadE[i];
      // A node-to-node load needs a value at both ends, unless the element
      // also carries a uniform load.
      if (u == 0 && (p == 0 || q == 0)) {
        p = 0;
        q = 0;
      }
      p = p + u;
      q = q + u;
      const double d = (q - p) / sub;
      fem.FemLoad[m][2] = fem.FemLoad[m][2] + p * h / 2;
      for (int k = 1; k <= sub - 1; ++k) {
        const int inner = m + k;
        fem.FemDof[inner] = {0, 1, 1, 1};
        fem.FemX[inner] = fem.FemX[inner - 1] + h;
        fem.FemY[inner] = 0;
        fem.FemLoad[inner][2] = (p + k * d) * h;
      }
      fem.FemLoad[m + sub][2] = q * h / 2;
    }
  }

  const double e = Val(boxes.TxtYang);
  for (int el = 1; el <= fem.FemElemCount; ++el) {
    fem.FemConn[el] = {0, el, el + 1};
    fem.FemE[el] = e;
  }

  // Sections, mass and self-weight. The mass is always computed; it is a
  // load only with self-weight on, in kgf turned into the current unit.
  const double density = Val(boxes.TxtMitudo) / 1000;  // g/mm³
  double total = 0;                                    // grams
  double previous = 0;                                 // w(e - 1)
  for (int i = 1; i <= n - 1; ++i) {
    for (int k = 1; k <= sub; ++k) {
      const int el = (i - 1) * sub + k;
      fem.FemA[el] = model.SecA[i];
      fem.FemI[el] = model.SecI[i];
      fem.FemZ[el] = model.SecZ[i];
      results.MeshZp[el] = model.SecZp[i];
      fem.FemAs[el] = fem.FemA[el];
      fem.FemDensity[el] = density;
      const double w = (fem.FemX[el + 1] - fem.FemX[el]) * fem.FemA[el] * fem.FemDensity[el];
      const double b = w / 2;
      const double a = el > 1 ? previous / 2 : 0;
      total = total + (a + b);
      if (model.SelfWeightOn == 1) {
        fem.FemLoad[el][2] = fem.FemLoad[el][2] + (a + b) * g / 1000 * model.UnitFactor;
      }
      previous = w;
    }
  }
  {
    const int last = fem.FemNodeCount;
    const double c = previous / 2;
    total = total + c;
    if (model.SelfWeightOn == 1) {
      fem.FemLoad[last][2] = fem.FemLoad[last][2] + c * g / 1000 * model.UnitFactor;
    }
  }
  model.TotalWeight = total / 1000;

  fem.SolveFrame();
  if (fem.FemError == 0 && !SupportsHoldTheShaft(model)) {
    // A mechanism can slip through the elimination on round-off pivots and
    // come out as a plausible-looking result; refuse it as singular.
    fem.FemError = 1;
    for (auto& d : fem.FemDisp) d.fill(0.0);
    for (auto& f : fem.FemEndForce) f.fill(0.0);
    for (auto& st : fem.FemStress) st.fill(0.0);
  }
  if (fem.FemError == 2) {
    return Error(kDataCheckTitle, "要素の長さが０のものがありましたので計算を中止します．", -1);
  }
  if (fem.FemError == 1) {
    return Error(kFemErrorTitle,
                 std::string("剛性マトリックスに異常がありましたので計算を中止します．\r\n") + kSupportHint,
                 -1);
  }

  // Plausibility at the shaft nodes; a value that is not finite (overflow)
  // anywhere in the mesh is refused the same way.
  bool implausible = false;
  for (int j = 1; j <= n && !implausible; ++j) {
    const int m = sub * (j - 1) + 1;
    implausible = std::fabs(fem.FemDisp[m][1]) > 1e6 || std::fabs(fem.FemDisp[m][2]) > 1e6 ||
                  std::fabs(fem.FemDisp[m][3]) > 6.28318530717958;
  }
  for (int m = 1; m <= fem.FemNodeCount && !implausible; ++m) {
    for (int j = 1; j <= 3; ++j) {
      if (!std::isfinite(fem.FemDisp[m][j])) implausible = true;
    }
  }
  if (implausible) {
    fem.FemError = 3;
    return Error(kFemErrorTitle,
                 std::string("計算結果に異常がありましたので計算を中止します．\r\n") + kSupportHint, -1);
  }

  // Shear smoothing: the solver's shear is constant along a mesh element;
  // the diagrams get values varying linearly through each shaft element.
  for (int i = 1; i <= n - 1; ++i) {
    const int e1 = (i - 1) * sub + 1;
    const int en = i * sub;
    auto& f = fem.FemEndForce;
    const double v1 = f[e1][2];
    f[e1][5] = -(v1 + f[e1 + 1][2]) / 2;
    f[e1][2] = v1 - (f[e1 + 1][2] - v1) / 2;
    for (int el = e1 + 1; el <= en - 1; ++el) {
      f[el][5] = -(f[el][2] + f[el + 1][2]) / 2;
      f[el][2] = -f[el - 1][5];
    }
    f[en][2] = -f[en - 1][5];
    f[en][5] = -(2 * f[en][2] - f[en - 1][2]);
  }
  return {};
}

ShaftCalcResult CalculateShaft(ShaftModel& model, const ShaftMaterialBoxes& boxes,
                               ShaftResults& results, const ShaftCalcHooks& hooks) {
  ShaftCalcResult out;
  out.Message = CheckShaftData(model, boxes);
  if (!out.Message.Empty()) {
    model.ResultValid = 0;
    out.Outcome = ShaftCalcOutcome::Refused;
    return out;
  }
  if (hooks.SaveSettings) hooks.SaveSettings();

  bool askFirst = false;
  out.Message = SetSubdivision(model, askFirst);
  if (!out.Message.Empty()) {
    model.ResultValid = 0;
    out.Outcome = ShaftCalcOutcome::Refused;
    return out;
  }
  if (askFirst && !(hooks.Confirm && hooks.Confirm(LongCalculationQuestion()))) {
    model.ResultValid = 0;
    out.Outcome = ShaftCalcOutcome::Cancelled;
    return out;
  }

  if (hooks.BeginBusy) hooks.BeginBusy();
  out.Message = SolveShaft(model, boxes, results);
  if (!out.Message.Empty()) {
    model.ResultValid = 0;
    out.Outcome = ShaftCalcOutcome::Refused;
    return out;
  }
  model.ResultValid = 1;
  out.Outcome = ShaftCalcOutcome::Done;
  return out;
}

}  // namespace zel
