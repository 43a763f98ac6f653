/*
 * Runs the whole shaft calculation on small shafts and compares the outcome, the messages and the
 * solved values with figures that can be worked out by hand. Tests that watch the hooks or their
 * order call CalculateShaft directly; the others go through RunCalc, which answers the question
 * about long calculations with yes. Loads are set by shaft node, but r.Fem is indexed by mesh
 * node: shaft node n is mesh node (n - 1) * SubDiv + 1, so node 2 is mesh node 5 at the fixture's
 * default subdivision of 4. In the load and displacement rows, index 2 is the transverse direction
 * and 3 the rotation.
 */
#include "shaft/core/shaft_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shaft_fixture.h"

namespace zel {
namespace {

using test::MakeShaft;
using test::RunCalc;
using test::SteelBoxes;

const std::string kFree;  // "" = 自由 in MakeShaft
const std::string kSimple = kSupportSimple;
const std::string kFixed = kSupportFixed;

// The closed form for a central load on two simple supports is F L³ / (48 E I). A point load at a
// mesh node brings no discretisation error, so the same value must come out for each subdivision
// and the tolerance can be as tight as 1e-10 relative.
TEST(ShaftCalculation, SimpleBeamGivesTextbookDeflectionForEverySubdivision) {
  for (int div : {2, 3, 4, 8, 16}) {
    ShaftModel m = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple}, 50, div);
    m.LoadF[2] = 1000;
    ShaftResults r;
    const ShaftCalcResult out = RunCalc(m, r);
    ASSERT_EQ(out.Outcome, ShaftCalcOutcome::Done) << out.Message.Message;
    const FemEngine& f = r.Fem;
    const int mid = div + 1;
    // 21000 is the E that RunCalc takes from SteelBoxes. With I = 306796 for the solid 50 mm
    // section this gives about 0.02587 mm.
    const double expected = 1000 * 200.0 * 200 * 200 / (48 * 21000 * m.SecI[1]);
    SCOPED_TRACE(div);
    EXPECT_EQ(m.SubDiv, div);
    EXPECT_EQ(f.FemNodeCount, 2 * div + 1);
    EXPECT_NEAR(f.FemDisp[mid][2], expected, expected * 1e-10);
    // Simple supports carry no moment, so the start moment of the first mesh element and the end
    // moment of the last one must vanish up to round-off.
    EXPECT_NEAR(f.FemEndForce[1][3], 0, 1e-6);
    EXPECT_NEAR(f.FemEndForce[f.FemElemCount][6], 0, 1e-6);
    EXPECT_EQ(m.ResultValid, 1);
  }
}

// One way to spoil a good shaft, with the exact message and tab expected for it. setup is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct CheckCase {
  const char* name;
  void (*setup)(ShaftModel&, ShaftMaterialBoxes&);
  const char* message;
  int tab;
};

// Each case starts from the same valid four-node shaft and spoils it. Where two faults are
// present, the expected message tells which check comes first: with all nodes at one place the
// zero length is reported rather than the zero spacing, and a missing section on element 2 is
// reported before the bad spacing of element 3, so elements are checked one by one and not spacing
// first for the whole shaft.
TEST(ShaftCalculation, ChecksRefuseBadDataInOrder) {
  const CheckCase cases[] = {
      {"one node", [](ShaftModel& m, ShaftMaterialBoxes&) { m.NodeCount = 1; },
       "全長が０になっています.", 0},
      {"all nodes at one place",
       [](ShaftModel& m, ShaftMaterialBoxes&) { m.NodeX[1] = m.NodeX[2] = m.NodeX[3] = m.NodeX[4] = 100; },
       "全長が０になっています.", 0},
      {"nodes 3 and 4 out of order", [](ShaftModel& m, ShaftMaterialBoxes&) { m.NodeX[4] = 150; },
       "節点間(3-4)の距離が０かマイナスになっています.", 0},
      {"nodes 1 and 2 together", [](ShaftModel& m, ShaftMaterialBoxes&) { m.NodeX[2] = 0; },
       "節点間(1-2)の距離が０かマイナスになっています.", 0},
      {"element 2 without section",
       [](ShaftModel& m, ShaftMaterialBoxes&) {
         // MakeShaft has already filled the section values of this element, so clearing the
         // diameter alone would leave its old area in place; the recalculation turns it to 0.
         m.DiaOut[2] = 0;
         CalcSectionProperties(m, 2);
         m.NodeX[4] = 150;  // the earlier element's fault is found first
       },
       "節点間(2-3)の断面積が０になっています.", 1},
      {"torque not balanced", [](ShaftModel& m, ShaftMaterialBoxes&) { m.LoadT[2] = 10; },
       "ねじりモーメント荷重の合計が０になっていません.", 0},
      {"no E", [](ShaftModel&, ShaftMaterialBoxes& b) { b.TxtYang = "0"; }, "弾性係数が０になっています.",
       1},
      {"G not a number", [](ShaftModel&, ShaftMaterialBoxes& b) { b.TxtYoko = "abc"; },
       "弾性係数が０になっています.", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShaftModel m = MakeShaft({0, 100, 200, 300}, {kSimple, kFree, kFree, kSimple});
    m.ResultValid = 1;  // a result shown before
    ShaftMaterialBoxes boxes = SteelBoxes();
    c.setup(m, boxes);
    ShaftResults r;
    bool saved = false;
    ShaftCalcHooks hooks;
    // Bad data has to be refused before the settings are saved, unlike a mesh that is too large,
    // which is refused with the settings already saved.
    hooks.SaveSettings = [&] { saved = true; };
    const ShaftCalcResult out = CalculateShaft(m, boxes, r, hooks);
    EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Refused);
    EXPECT_EQ(out.Message.Title, "データチェック");
    EXPECT_EQ(out.Message.Message, c.message);
    EXPECT_EQ(out.Message.Tab, c.tab);
    EXPECT_EQ(out.Message.Style, vbCritical);
    EXPECT_FALSE(saved);
    EXPECT_EQ(r.Fem.FemNodeCount, 0);  // no mesh built
    EXPECT_EQ(m.ResultValid, 0);
  }
}

// Without a fixed support nothing can take up a torque, so the loads must add up to zero.
// Round-off has to be forgiven: a remainder of 1e-11 passes, one of 1e-9 does not.
TEST(ShaftCalculation, TorqueBalanceCheck) {
  struct Case {
    double t1, t3;
    std::string lastSupport;
    bool passes;
  } cases[] = {
      {10, -10, kSimple, true},
      {10, 0, kSimple, false},
      {10, 0, kFixed, true},  // the fixed end takes the torque
      {1e-11, 0, kSimple, true},
      {1e-9, 0, kSimple, false},
  };
  for (const auto& c : cases) {
    ShaftModel m = MakeShaft({0, 100, 200}, {kSimple, kFree, c.lastSupport});
    m.LoadT[1] = c.t1;
    m.LoadT[3] = c.t3;
    ShaftResults r;
    const ShaftCalcResult out = RunCalc(m, r);
    EXPECT_EQ(out.Outcome == ShaftCalcOutcome::Done, c.passes) << c.t1 << " " << out.Message.Message;
    // TorqueSum is the running total along the shaft. Node 2 has no torque of its own, so the
    // total there is still t1. The sums are expected in the refused cases too, so they must be
    // filled before the balance is judged.
    EXPECT_EQ(m.TorqueSum[1], c.t1);
    EXPECT_EQ(m.TorqueSum[2], c.t1);
  }
}

TEST(ShaftCalculation, DistributedLoadsAreLumpedByTheTrapezoidalRule) {
  // Element 1: node values 1 and 0 without a uniform load: ignored; with a
  // uniform 0.5 the load runs from 1.5 down to 0.5.
  for (double uniform : {0.0, 0.5}) {
    // LoadD holds values at the shaft nodes, joined by a straight line, and LoadE a constant for
    // each element. With 1 at node 1, 0 at node 2 and a uniform 0.5, mesh nodes 1 to 5 see 1.5,
    // 1.25, 1.0, 0.75 and 0.5. An inner mesh node takes its value times h, an end node half of
    // that.
    ShaftModel m = MakeShaft({0, 100, 300}, {kSimple, kFree, kSimple});
    m.LoadD[1] = 1;
    m.LoadE[1] = uniform;
    m.LoadF[2] = 7;
    m.LoadE[2] = 0.2;
    ShaftResults r;
    ASSERT_EQ(RunCalc(m, r).Outcome, ShaftCalcOutcome::Done);
    const auto& load = r.Fem.FemLoad;
    // Element 1 has mesh nodes 1..5 (h = 25), element 2 mesh nodes 5..9 (h = 50).
    if (uniform == 0) {
      // With the sloping part ignored, only the point load and the first half step of element 2
      // are left at mesh node 5: 7 + 5 = 12.
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(load[k][2], 0) << k;
      EXPECT_DOUBLE_EQ(load[5][2], 7 + 0.2 * 50 / 2);
    } else {
      EXPECT_DOUBLE_EQ(load[1][2], 1.5 * 25 / 2);
      EXPECT_DOUBLE_EQ(load[2][2], 1.25 * 25);
      EXPECT_DOUBLE_EQ(load[3][2], 1.0 * 25);
      EXPECT_DOUBLE_EQ(load[4][2], 0.75 * 25);
      // Three shares meet at the shared node: 6.25 from the end of element 1, the point load 7 and
      // 5 from the start of element 2, 18.25 together.
      EXPECT_DOUBLE_EQ(load[5][2], 0.5 * 25 / 2 + 7 + 0.2 * 50 / 2);
    }
    EXPECT_DOUBLE_EQ(load[6][2], 0.2 * 50);
    EXPECT_DOUBLE_EQ(load[9][2], 0.2 * 50 / 2);
  }
}

TEST(ShaftCalculation, BendingMomentLoadEntersWithOppositeSign) {
  ShaftModel m = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple});
  m.LoadM[2] = 300;
  ShaftResults r;
  ASSERT_EQ(RunCalc(m, r).Outcome, ShaftCalcOutcome::Done);
  // Mesh node 5 is shaft node 2, and index 3 is the rotational equation.
  EXPECT_EQ(r.Fem.FemLoad[5][3], -300);
}

// The raised value is written back to both SubDiv and DivSetting, so the setting agrees with the
// mesh that was solved: two elements of two parts give 5 mesh nodes.
TEST(ShaftCalculation, SubdivisionBelowTwoIsRaisedAndAboveSixteenAsksFirst) {
  {
    ShaftModel m = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple}, 50, 1);
    ShaftResults r;
    ASSERT_EQ(RunCalc(m, r).Outcome, ShaftCalcOutcome::Done);
    EXPECT_EQ(m.SubDiv, 2);
    EXPECT_EQ(m.DivSetting, 2);
    EXPECT_EQ(r.Fem.FemNodeCount, 5);
  }
  // With 17 parts per element the user is asked. The settings are saved before the question, so a
  // No does not undo the saving, and the busy state begins only after a Yes. A No also drops the
  // result that was valid before.
  for (bool yes : {false, true}) {
    ShaftModel m = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple}, 50, 17);
    m.ResultValid = 1;
    ShaftResults r;
    std::vector<std::string> calls;
    ShaftMessage asked;
    ShaftCalcHooks hooks;
    hooks.SaveSettings = [&] { calls.push_back("save"); };
    hooks.Confirm = [&](const ShaftMessage& q) {
      calls.push_back("ask");
      asked = q;
      return yes;
    };
    hooks.BeginBusy = [&] { calls.push_back("busy"); };
    const ShaftCalcResult out = CalculateShaft(m, SteelBoxes(), r, hooks);
    EXPECT_EQ(asked.Title, "計算精度チェック");
    EXPECT_EQ(asked.Message, "計算精度が高いので計算時間がかかります。\r\n計算を開始してもよろしいですか？");
    EXPECT_EQ(asked.Style, vbYesNo + vbQuestion);
    if (yes) {
      EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Done);
      EXPECT_EQ(calls, (std::vector<std::string>{"save", "ask", "busy"}));
      EXPECT_EQ(r.Fem.FemNodeCount, 35);
    } else {
      EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Cancelled);
      EXPECT_EQ(calls, (std::vector<std::string>{"save", "ask"}));
      EXPECT_EQ(r.Fem.FemNodeCount, 0);  // no mesh built
      EXPECT_EQ(m.ResultValid, 0);
    }
  }
}

// The limit falls between 32766 and 32769 equations, three for each mesh node. Two nodes with
// 10921 parts give 3 × 10922 = 32766 and are accepted; one part more gives 32769 and is refused. A
// hundred nodes with 111 parts give 3 × 10990 = 32970. A refused mesh must not reach the question,
// while an accepted one is recognised by reaching it.
TEST(ShaftCalculation, MeshBeyondTheSolverCountsIsRefusedBeforeAnything) {
  struct Case {
    int nodes, div;
    bool refused;
  } cases[] = {
      {100, 110, false},  // 3 × 10891 = 32673 equations
      {100, 111, true},
      {2, 10921, false},
      {2, 10922, true},
      {3, 2000000000, true},  // would overflow 32-bit arithmetic too
  };
  for (const auto& c : cases) {
    std::vector<double> xs;
    std::vector<std::string> sup;
    for (int i = 0; i < c.nodes; ++i) {
      xs.push_back(10.0 * i);
      sup.push_back(i == 0 || i == c.nodes - 1 ? kSimple : kFree);
    }
    ShaftModel m = MakeShaft(xs, sup, 20, c.div);
    ShaftResults r;
    bool asked = false, saved = false;
    ShaftCalcHooks hooks;
    hooks.SaveSettings = [&] { saved = true; };
    hooks.Confirm = [&](const ShaftMessage&) {
      asked = true;
      // Answering No makes Cancelled the mark of an accepted size and stops before the mesh is
      // built.
      return false;  // never run the big ones here
    };
    const ShaftCalcResult out = CalculateShaft(m, SteelBoxes(), r, hooks);
    SCOPED_TRACE(testing::Message() << c.nodes << " nodes, " << c.div);
    EXPECT_TRUE(saved);
    EXPECT_EQ(r.Fem.FemNodeCount, 0);
    if (c.refused) {
      EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Refused);
      EXPECT_EQ(out.Message.Title, "データチェック");
      EXPECT_FALSE(out.Message.Message.empty());
      EXPECT_FALSE(asked);
    } else {
      EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Cancelled);
      EXPECT_TRUE(asked);
    }
  }
}

// These shafts pass the data checks and fail in the solver, which shows in the different title.
// Without supports the stiffness matrix is singular (FemError 1). With E = 1E-7 the matrix can be
// solved, but a load of 10 would bend the shaft by some 5.4e7 mm. With a load of 1e307 the
// mid-span moment F L / 4 = 5e308 is beyond the range of a double. Both of these count as
// implausible (FemError 3).
TEST(ShaftCalculation, SolverFailuresAreReportedAndLeaveNoValidResult) {
  const std::string singular =
      "剛性マトリックスに異常がありましたので計算を中止します．\r\n"
      "支持条件に問題があると思われますのでチェックしてみてください．";
  const std::string implausible =
      "計算結果に異常がありましたので計算を中止します．\r\n"
      "支持条件に問題があると思われますのでチェックしてみてください．";
  struct Case {
    const char* name;
    std::vector<std::string> supports;
    const char* yang;
    double load;
    std::string message;
    int femError;
  } cases[] = {
      {"free-free", {kFree, kFree, kFree}, "21000", 10, singular, 1},
      {"huge deflection", {kSimple, kFree, kSimple}, "1E-7", 10, implausible, 3},
      {"overflow", {kSimple, kFree, kSimple}, "21000", 1e307, implausible, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShaftModel m = MakeShaft({0, 100, 200}, c.supports);
    m.LoadF[2] = c.load;
    m.LoadF[3] = c.load;
    m.ResultValid = 1;
    ShaftMaterialBoxes boxes = SteelBoxes();
    boxes.TxtYang = c.yang;
    ShaftResults r;
    const ShaftCalcResult out = RunCalc(m, r, boxes);
    EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Refused);
    EXPECT_EQ(out.Message.Title, "ＦＥＭ計算エラー");
    EXPECT_EQ(out.Message.Message, c.message);
    EXPECT_EQ(out.Message.Style, vbCritical);
    EXPECT_EQ(r.Fem.FemError, c.femError);
    EXPECT_EQ(m.ResultValid, 0);
  }
}

// A shaft held at one node only can turn about it. The elimination meets a
// round-off pivot there rather than an exact zero, and with balanced loads
// would show a result with an arbitrary rigid turn in it.
TEST(ShaftCalculation, SingleSupportIsSingular) {
  for (int div : {2, 4, 8}) {
    // Loads of 10 and 10 balance about the support in the middle, 10 and 5 do not. Both must be
    // refused, since the missing restraint and not the loading makes the shaft unstable.
    for (double right : {10.0, 5.0}) {
      ShaftModel m = MakeShaft({0, 100, 200}, {kFree, kSimple, kFree}, 50, div);
      m.LoadF[1] = 10;
      m.LoadF[3] = right;
      m.ResultValid = 1;
      ShaftResults r;
      const ShaftCalcResult out = RunCalc(m, r);
      SCOPED_TRACE(testing::Message() << div << " " << right);
      EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Refused);
      EXPECT_EQ(out.Message.Title, "ＦＥＭ計算エラー");
      EXPECT_EQ(r.Fem.FemError, 1);
      // The refused solve must leave no deflection behind at the free end.
      EXPECT_EQ(r.Fem.FemDisp[1][2], 0);
      EXPECT_EQ(m.ResultValid, 0);
    }
  }
  // Held at one node against turning too, or at two nodes: it stands.
  for (const auto& sup : {std::vector<std::string>{kFree, kFree, kFixed},
                          std::vector<std::string>{kFree, kSimple, kSimple}}) {
    ShaftModel m = MakeShaft({0, 100, 200}, sup);
    m.LoadF[1] = 10;
    ShaftResults r;
    EXPECT_EQ(RunCalc(m, r).Outcome, ShaftCalcOutcome::Done);
  }
}

// The mass is wanted for display even when self-weight is not applied as a load.
TEST(ShaftCalculation, MassIsComputedAlsoWithoutSelfWeight) {
  for (int on : {0, 1}) {
    ShaftModel m = MakeShaft({0, 50, 200}, {kSimple, kFree, kSimple});
    m.SelfWeightOn = on;
    m.GravityText = "2";
    ShaftResults r;
    ASSERT_EQ(RunCalc(m, r).Outcome, ShaftCalcOutcome::Done);
    // mm² × mm × g/cm³, divided by 1000 for cm³ and again by 1000 for kg: 1963.495 × 200 × 7.85 /
    // 1e6 = 3.0827 kg. Both elements have the same section, so the full length of 200 can be used.
    const double kg = m.SecA[1] * 200 * 7.85 / 1000 / 1000;
    EXPECT_NEAR(m.TotalWeight, kg, 1e-12);
    double applied = 0;
    // Summing over the mesh gives the full weight however it is shared between nodes. The gravity
    // text of 2 doubles it to about 6.165.
    for (int k = 1; k <= r.Fem.FemNodeCount; ++k) applied += r.Fem.FemLoad[k][2];
    EXPECT_NEAR(applied, on ? kg * 2 : 0.0, 1e-12);  // kgf under engineering units
  }
}

// Loads and moduli both grow by 9.80665, so displacements, which depend on their ratio, stay the
// same while stresses grow by that factor. Self-weight is on but not scaled here: the calculation
// has to convert it by itself. The two torques cancel, as the balance check requires on a shaft
// with no fixed end.
TEST(ShaftCalculation, SiUnitsScaleForcesButNotDisplacements) {
  auto make = [](bool si) {
    ShaftModel m = MakeShaft({0, 80, 150, 260}, {kSimple, kFree, kSimple, kFree});
    const double f = si ? kGravityFactor : 1.0;
    m.UnitSystem = si ? 0 : 1;
    m.UnitFactor = f;
    m.SelfWeightOn = 1;
    m.LoadF[2] = 120 * f;
    m.LoadM[4] = -900 * f;
    m.LoadE[3] = 0.3 * f;
    m.LoadT[1] = 500 * f;
    m.LoadT[4] = -500 * f;
    return m;
  };
  ShaftMaterialBoxes eng = SteelBoxes();
  ShaftMaterialBoxes si = eng;
  si.TxtYang = "205939.65";  // 21000 × 9.80665
  si.TxtYoko = "79433.865";  // 8100 × 9.80665
  ShaftModel me = make(false), ms = make(true);
  ShaftResults re, rs;
  ASSERT_EQ(RunCalc(me, re, eng).Outcome, ShaftCalcOutcome::Done);
  ASSERT_EQ(RunCalc(ms, rs, si).Outcome, ShaftCalcOutcome::Done);
  for (int k = 1; k <= re.Fem.FemNodeCount; ++k) {
    for (int j = 2; j <= 3; ++j) {
      // The small absolute term keeps the tolerance above zero where the displacement itself is 0,
      // as at the supports.
      EXPECT_NEAR(rs.Fem.FemDisp[k][j], re.Fem.FemDisp[k][j], 1e-9 * std::fabs(re.Fem.FemDisp[k][j]) + 1e-18);
    }
  }
  for (int e = 1; e <= re.Fem.FemElemCount; ++e) {
    for (int j = 2; j <= 5; ++j) {
      EXPECT_NEAR(rs.Fem.FemStress[e][j], kGravityFactor * re.Fem.FemStress[e][j],
                  1e-9 * std::fabs(rs.Fem.FemStress[e][j]) + 1e-12);
    }
  }
  // This is a mass in kg, so it does not follow the unit system.
  EXPECT_DOUBLE_EQ(ms.TotalWeight, me.TotalWeight);
}

// The shear shown along an element under a uniform load is the exact linear
// shear: the solver's constant values per mesh element are smoothed.
TEST(ShaftCalculation, SmoothedShearIsLinearThroughTheElement) {
  const double w = 0.8, l = 240;
  for (int div : {2, 3, 6}) {
    ShaftModel m = MakeShaft({0, l}, {kSimple, kSimple}, 50, div);
    m.LoadE[1] = w;
    ShaftResults r;
    ASSERT_EQ(RunCalc(m, r).Outcome, ShaftCalcOutcome::Done);
    const auto& f = r.Fem.FemEndForce;
    // Example for div = 2: the lumped load at mid-span is 0.8 × 120 = 96, so the solver alone
    // would give a constant shear of 48 in the first mesh element. Smoothed, it must run from 96
    // at the support to 0 at mid-span.
    for (int e = 1; e <= div; ++e) {
      const double xs = r.Fem.FemX[e], xe = r.Fem.FemX[e + 1];
      // Shown signs: -V at the start, V at the end of a mesh element.
      EXPECT_NEAR(-f[e][2], w * l / 2 - w * xs, 1e-9) << div << " " << e;
      EXPECT_NEAR(f[e][5], w * l / 2 - w * xe, 1e-9) << div << " " << e;
    }
  }
}

}  // namespace
}  // namespace zel
