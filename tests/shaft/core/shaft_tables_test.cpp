/*
 * Checks the texts that a shaft calculation puts on screen: two result grids, the labels of
 * largest and smallest values, and the safety verdict. Tests built on Shown run the real
 * calculation through Show, which fills the labels before the tables because the tables take them
 * as input. Tests built on Synthetic skip the solver and write mesh forces and stresses by hand,
 * so that one rule for choosing between the two sides of a node can be tried alone. The last test
 * passes texts straight to the evaluation. Grid row 0 holds headings, so row n of GridRes is node
 * n.
 */
#include "shaft/core/shaft_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/geometry.h"
#include "shaft_fixture.h"

namespace zel {
namespace {

using test::MakeShaft;
using test::RunCalc;
using Row = std::vector<std::string>;

const std::string kFree;
const std::string kSimple = kSupportSimple;

// What one run needs and yields. A test fills the model before Show and may read it afterwards
// too, since values such as ElemTwist and TotalWeight are checked in the model rather than in the
// results.
struct Shown {
  ShaftModel model;
  ShaftResults results;
  ShaftResultLabels labels;
  ShaftResultTables tables;
};

// Calculates the model and fills labels and tables as the window does.
void Show(Shown& s, const ShaftMaterialBoxes& boxes = test::SteelBoxes()) {
  // The ASSERT needs a function that returns void. On a failed calculation it leaves Show here,
  // before labels or tables are filled.
  const ShaftCalcResult out = RunCalc(s.model, s.results, boxes);
  ASSERT_EQ(out.Outcome, ShaftCalcOutcome::Done) << out.Message.Message;
  s.labels = CalcResultLabels(s.model, s.results);
  ShowShaftResults(s.model, s.results, boxes.TxtYoko, s.labels, s.tables);
}

// Simply supported, 1000 kgf at mid-span, torque 2000 kgf·mm carried from
// node 1 to node 3: every figure below can be checked by hand (FL/4 = 50000,
// FL³/48EI = 0.025869, M/Z = 4.074367, V/A = 0.254648, TL/GIp in degrees).
TEST(ShaftResultTables, SimpleBeamWithTorqueInEngineeringUnits) {
  Shown s;
  s.model = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple});
  s.model.LoadF[2] = 1000;
  s.model.LoadT[1] = 2000;
  s.model.LoadT[3] = -2000;
  Show(s);
  // Node 2 has a different shear force on each side, so its cell shows left and right as
  // 500.0:-500.0, while the stress cell shows one value, the left one, because both are equally
  // large. The factors are strength over stress: 40 / 4.074367 = 9.817477 and 24 / 0.254648 =
  // 94.24778. Five stars mean that there is no stress to divide by.
  const ShaftGrid want_res = {
      {"節点", "たわみ(mm)", "たわみ角(deg)", "支持点反力(kgf)", "曲げﾓｰﾒﾝﾄ(kgf･mm)", "曲げ応力(kgf/mm2)",
       "曲げ応力安全率", "せん断力(kgf)", "せん断応力(kgf/mm2)", "せん断応力安全率"},
      {" 1", " 0", "-0.022233", " 500.0", " 0", " 0", "*****", " 500.0", " 0.254648", " 94.24778"},
      {" 2", " 0.025869", " 0", "", " 50000.0", " 4.074367", " 9.817477", " 500.0:-500.0", " 0.254648",
       " 94.24778"},
      {" 3", " 0", " 0.022233", " 500.0", " 0", " 0", "*****", "-500.0", "-0.254648", " 94.24778"},
  };
  EXPECT_EQ(s.tables.GridRes, want_res);
  // Each element has two rows, one for each end, so node 2 appears twice. With M = 50000 and T =
  // 2000 the equivalent torque is √(M² + T²) = 50039.98, and the equivalent moment is half of M
  // plus that, 50019.99. At the ends M is 0, which leaves 2000 and 1000. The twist adds up from
  // node 1.
  const ShaftGrid want_trq = {
      {"要素", "節点", "ねじりﾓｰﾒﾝﾄ(kgf･mm)", "ねじり角(deg)", "ねじり応力(kgf/mm2)", "曲げﾓｰﾒﾝﾄ(kgf･mm)",
       "相当ねじりﾓｰﾒﾝﾄ(kgf･mm)", "相当ねじり応力(kgf/mm2)", "相当ねじり応力安全率",
       "相当曲げﾓｰﾒﾝﾄ(kgf･mm)", "相当曲げ応力(kgf/mm2)", "相当曲げ応力安全率"},
      {"1", "1", " 2000.0", " 0", " 0.081487", " 0", " 2000.0", " 0.081487", " 294.5243", " 1000.0",
       " 0.081487", " 490.8739"},
      {"1", "2", " 2000.0", " 0.002306", " 0.081487", " 50000.0", " 50039.98", " 2.038812", " 11.77156",
       " 50019.99", " 4.075996", " 9.813553"},
      {"2", "2", " 2000.0", " 0.002306", " 0.081487", " 50000.0", " 50039.98", " 2.038812", " 11.77156",
       " 50019.99", " 4.075996", " 9.813553"},
      {"2", "3", " 2000.0", " 0.004611", " 0.081487", " 0", " 2000.0", " 0.081487", " 294.5243", " 1000.0",
       " 0.081487", " 490.8739"},
  };
  EXPECT_EQ(s.tables.GridTrq, want_trq);
  EXPECT_EQ(s.labels.LblYMax, " 0.025869");
  EXPECT_EQ(s.labels.LblYMaxPos, " 100.0");
  EXPECT_EQ(s.labels.LblMMax, " 50000.0");
  EXPECT_EQ(s.labels.LblMMaxPos, " 100.0");
  EXPECT_EQ(s.labels.LblMOMax, " 4.074367");
  EXPECT_EQ(s.labels.LblMSafeMin, " 9.817477");
  EXPECT_EQ(s.labels.LblSTSafeMin, " 11.77156");
  EXPECT_EQ(s.labels.LblSMSafeMin, " 9.813553");
  EXPECT_EQ(s.labels.LblSMSafeMinPos, " 100.0");
  EXPECT_EQ(s.labels.LblJuryo, " 3.082688");
  EXPECT_EQ(s.tables.Evaluation.Picture, EvalPicture::Good);  // both above 8
}

// The load figures are the same in both unit systems; what changes is the headings and the angle
// unit, radians for 0 and degrees for 1.
TEST(ShaftResultTables, SiUnitsShowRadiansAndNewtons) {
  for (int unit : {0, 1}) {
    Shown s;
    s.model = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple});
    s.model.UnitSystem = unit;
    s.model.LoadF[2] = 1000;
    s.model.LoadT[1] = 2000;
    s.model.LoadT[3] = -2000;
    Show(s);
    // The slope is shown with the opposite sign to the solver's rotation, the third displacement
    // component of a mesh node.
    const double rot = -s.results.Fem.FemDisp[1][3];
    // TL/GIp of one element in radians, with L = 100, T = 2000 and G = 8100. Row 4 of GridTrq is
    // the far end of element 2, so the cell checked below holds twice this value.
    const double twist = 100 * 2000 / 8100.0 / s.model.SecIp[1];
    if (unit == 0) {
      EXPECT_EQ(s.tables.GridRes[0][2], "たわみ角(rad)");
      EXPECT_EQ(s.tables.GridRes[0][3], "支持点反力(N)");
      EXPECT_EQ(s.tables.GridRes[0][4], "曲げﾓｰﾒﾝﾄ(N･mm)");
      EXPECT_EQ(s.tables.GridRes[0][5], "曲げ応力(N/mm2)");
      EXPECT_EQ(s.tables.GridTrq[0][3], "ねじり角(rad)");
      EXPECT_EQ(s.tables.GridRes[1][2], FormatSignificant(rot));
      EXPECT_EQ(s.tables.GridTrq[4][3], FormatSignificant(2 * twist));
      EXPECT_DOUBLE_EQ(s.model.ElemTwist[1], twist);
    } else {
      EXPECT_EQ(s.tables.GridRes[0][2], "たわみ角(deg)");
      EXPECT_EQ(s.tables.GridRes[1][2], FormatSignificant(RadToDeg(rot)));
      EXPECT_EQ(s.tables.GridTrq[4][3], FormatSignificant(2 * RadToDeg(twist)));
      // ElemTwist is stored in the unit that is shown, so it is already in degrees here and must
      // not be converted again.
      EXPECT_DOUBLE_EQ(s.model.ElemTwist[1], RadToDeg(twist));
    }
  }
}

TEST(ShaftResultTables, RowCountsAndMeshIndexing) {
  {
    Shown s;
    // One element cut into four mesh elements gives mesh nodes 1 to 5. The distributed load makes
    // the shear differ from one mesh element to the next, so a wrong mesh index would show up in
    // the cells.
    s.model = MakeShaft({0, 100}, {kSimple, kSimple}, 50, 4);
    s.model.LoadE[1] = 1;
    s.model.LoadT[1] = 300;
    s.model.LoadT[2] = -300;
    Show(s);
    ASSERT_EQ(s.tables.GridRes.size(), 3u);
    ASSERT_EQ(s.tables.GridTrq.size(), 3u);
    for (const auto& row : s.tables.GridRes) EXPECT_EQ(row.size(), 10u);
    for (const auto& row : s.tables.GridTrq) EXPECT_EQ(row.size(), 12u);
    const auto& f = s.results.Fem;
    // Node 2 is mesh node 5; the end row of element 1 uses mesh element 4.
    EXPECT_EQ(s.tables.GridRes[2][1], FormatSignificant(f.FemDisp[5][2]));
    EXPECT_EQ(s.tables.GridRes[2][7], FormatSignificant(f.FemEndForce[4][5]));
    // The moment at the end of a mesh element (component 6) is shown with its sign turned, the one
    // at its start (component 3) as it is. This gives both ends of an element one sign convention.
    EXPECT_EQ(s.tables.GridTrq[2][5], FormatSignificant(-f.FemEndForce[4][6]));
    EXPECT_EQ(s.tables.GridTrq[1][5], FormatSignificant(f.FemEndForce[1][3]));
  }
  {
    std::vector<double> xs;
    std::vector<std::string> sup;
    for (int i = 0; i < kShaftMaxNodes; ++i) {
      xs.push_back(5.0 * i);
      // Supports fall on nodes 1, 11, 21 and so on up to 91, since i counts from 0. Node 100 is
      // therefore a free end.
      sup.push_back(i % 10 == 0 ? kSimple : kFree);
    }
    Shown s;
    s.model = MakeShaft(xs, sup, 30, 2);
    s.model.LoadF[50] = 10;
    Show(s);
    // A full table: 100 nodes and the heading make 101 rows, and 99 elements with two rows each
    // and the heading make 199.
    EXPECT_EQ(s.tables.GridRes.size(), 101u);
    EXPECT_EQ(s.tables.GridTrq.size(), 199u);
    EXPECT_EQ(s.tables.GridRes[3][0], " 3");
    EXPECT_EQ(s.tables.GridRes[100][0], " 100");
    // Element e fills rows 2e - 1 and 2e, so rows 5 and 6 are element 3 with its nodes 3 and 4.
    // GridTrq writes its numbers without the leading blank that GridRes puts before them.
    EXPECT_EQ(s.tables.GridTrq[5][0], "3");
    EXPECT_EQ(s.tables.GridTrq[6][0], "3");
    EXPECT_EQ(s.tables.GridTrq[5][1], "3");
    EXPECT_EQ(s.tables.GridTrq[6][1], "4");
    EXPECT_EQ(s.tables.GridTrq[198][1], "100");
    // Free nodes show no reaction; supported ones do, also without a load.
    EXPECT_EQ(s.tables.GridRes[2][3], "");
    EXPECT_NE(s.tables.GridRes[11][3], "");
  }
}

TEST(ShaftResultTables, ReactionsBalanceTheLoads) {
  // Three supports, the middle one loaded itself; the last one fixed.
  for (const std::string& last : {kSimple, std::string(kSupportFixed)}) {
    Shown s;
    s.model = MakeShaft({0, 100, 250, 300}, {kSimple, kFree, kSimple, last});
    s.model.LoadF[2] = 400;
    s.model.LoadF[3] = 150;
    s.model.LoadE[3] = 2;
    Show(s);
    const auto& f = s.results.Fem;
    // With four mesh elements per element, node 3 is mesh node 2 × 4 + 1 = 9. Mesh element 9
    // starts there and mesh element 8 ends there, which is why their components 2 and 5 are the
    // two end shears.
    const int k3 = 2 * 4 + 1;
    EXPECT_EQ(s.tables.GridRes[3][3], FormatSignificant(150 - f.FemEndForce[k3][2] - f.FemEndForce[k3 - 1][5]));
    double sum = 0;
    // std::stod skips the leading blank of a cell. The cells are rounded texts, so the sum is
    // compared with a tolerance.
    for (int n : {1, 3, 4}) sum += std::stod(s.tables.GridRes[n][3]);
    // Each reaction is the support's own load less the end shears, so they
    // add up to all the loads (400 + 150 + 2 × 50).
    EXPECT_NEAR(sum, 650, 1e-3);
  }
}

// A model with hand-set results: three nodes, two mesh elements per element,
// so node 2 is mesh node 3 between mesh elements 2 (left) and 3 (right).
struct Synthetic {
  ShaftModel model;
  ShaftResults results;
  // No calculation runs here, so the strengths and the mesh data that the tables read are set by
  // hand. Forces and stresses are left for each test to fill in.
  Synthetic() {
    model = MakeShaft({0, 10, 20}, {kSimple, kFree, kSimple}, 10, 2);
    model.SubDiv = 2;
    model.MatStrengthBend = "40";
    model.MatStrengthShear = "24";
    model.MatStrengthTorsion = "24";
    FemEngine& f = results.Fem;
    // AllocateFemArrays takes no arguments, so the counts must be set before it is called. Two
    // elements of two mesh elements each give 4 mesh elements and 5 mesh nodes.
    f.FemNodeCount = 5;
    f.FemElemCount = 4;
    f.AllocateFemArrays();
    for (int k = 1; k <= 5; ++k) f.FemX[k] = 5.0 * (k - 1);
    // Six entries because mesh indexes start at 1 and index 0 stays unused.
    results.MeshTorque.assign(6, 0.0);
    results.MeshZp.assign(6, model.SecZp[1]);
  }
  // Builds the tables afresh from the current hand-set values and returns the row of node 2.
  // Values must be set before the call; the empty labels do not matter to the cells compared.
  Row Node2() {
    ShaftResultTables t;
    ShowShaftResults(model, results, "8100", {}, t);
    return t.GridRes[2];
  }
};

// The side with the larger absolute value is shown with its own sign: 3 | -5 gives -5. At equal
// size the left side wins, so 4 | -4 gives 4 and -4 | 4 gives -4.
TEST(ShaftResultTables, InnerNodeTakesTheLargerSideAndTheLeftOnTies) {
  struct Case {
    double left, right;  // values as shown on each side of node 2
    double shown;
  } cases[] = {{3, -5, -5}, {-5, 3, -5}, {4, -4, 4}, {-4, 4, -4}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " | " << c.right);
    Synthetic s;
    auto& f = s.results.Fem;
    f.FemEndForce[2][6] = -c.left;  // shown moment at the end is -Mj
    f.FemEndForce[3][3] = c.right;
    f.FemStress[2][5] = c.left;
    f.FemStress[3][4] = c.right;
    f.FemStress[2][3] = -c.left;    // shown shear stress is -stress
    f.FemStress[3][2] = -c.right;
    const Row row = s.Node2();
    EXPECT_EQ(row[4], FormatSignificant(c.shown));
    EXPECT_EQ(row[5], FormatSignificant(c.shown));
    EXPECT_EQ(row[8], FormatSignificant(c.shown));
  }
}

TEST(ShaftResultTables, ShearJumpIsComparedAsText) {
  struct Case {
    double left, right;
    const char* cell;
  } cases[] = {
      {12.5, -7.25, " 12.5:-7.25"},
      {1.00000001, 1.00000004, " 1.0"},  // the same text on both sides
      {1.0000004, 1.0000006, " 1.0: 1.000001"},  // each text keeps its blank
  };
  for (const auto& c : cases) {
    Synthetic s;
    s.results.Fem.FemEndForce[2][5] = c.left;    // shown left: Vj
    s.results.Fem.FemEndForce[3][2] = -c.right;  // shown right: -Vi
    EXPECT_EQ(s.Node2()[7], c.cell);
  }
}

// Each side's factor is strength over the size of its stress, and the smaller one is shown: 40 / 4
// = 10 and 40 / 8 = 5 give 5.0. A stress as small as 1e-8 counts as none and leaves the choice to
// the other side. A shear strength of 0 gives 0, but a bending strength of 0 or less empties both
// cells, even though the shear factor could be worked out.
TEST(ShaftResultTables, NodeSafetyFactors) {
  struct Case {
    const char* name;
    const char* bend;
    const char* shear;
    double sLeft, sRight;  // bending stresses either side of node 2
    double tLeft, tRight;  // shear stresses either side of node 2
    const char* col6;
    const char* col9;
  } cases[] = {
      {"both count, smaller wins", "40", "24", 4, -8, 2, 3, " 5.0", " 8.0"},
      {"equal factors", "40", "24", -5, 5, 3, -3, " 8.0", " 8.0"},
      {"only right counts", "40", "24", 1e-9, 10, 0, 6, " 4.0", " 4.0"},
      {"only left counts", "40", "24", 20, 0, 1.5, 1e-8, " 2.0", " 16.0"},
      {"no stress", "40", "24", 0, 1e-8, 0, 0, "*****", "*****"},
      {"no shear strength", "40", "0", 4, 4, 2, 2, " 10.0", " 0"},
      {"no bending strength", "0", "24", 4, 4, 2, 2, "", ""},
      {"negative bending strength", "-40", "24", 4, 4, 2, 2, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Synthetic s;
    s.model.MatStrengthBend = c.bend;
    s.model.MatStrengthShear = c.shear;
    auto& st = s.results.Fem.FemStress;
    st[2][5] = c.sLeft;
    st[3][4] = c.sRight;
    // The shear stresses go in without the sign change used for the shown stress, because only
    // their size enters the factor.
    st[2][3] = c.tLeft;
    st[3][2] = c.tRight;
    const Row row = s.Node2();
    EXPECT_EQ(row[6], c.col6);
    EXPECT_EQ(row[9], c.col9);
  }
}

// An end node has a mesh element on one side only: the first for node 1, the last for node 3. The
// factors are 40 / 8 = 5 and 24 / 3 = 8 at node 1, and 40 / 20 = 2 at node 3, where zero shear
// gives stars.
TEST(ShaftResultTables, EndNodesUseTheirOneSide) {
  Synthetic s;
  auto& st = s.results.Fem.FemStress;
  st[1][4] = 8;   // right of node 1
  st[1][2] = 3;
  st[4][5] = -20;  // left of node 3
  st[4][3] = 0;
  ShaftResultTables t;
  ShowShaftResults(s.model, s.results, "8100", {}, t);
  EXPECT_EQ(t.GridRes[1][6], " 5.0");
  EXPECT_EQ(t.GridRes[1][9], " 8.0");
  EXPECT_EQ(t.GridRes[3][6], " 2.0");
  EXPECT_EQ(t.GridRes[3][9], "*****");
}

TEST(ShaftResultTables, UnloadedShaftHasNoFactorsOrLabelsAndSaysSo) {
  Shown s;
  s.model = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple});
  Show(s);
  for (size_t r = 1; r < s.tables.GridRes.size(); ++r) {
    EXPECT_EQ(s.tables.GridRes[r][6], "*****");
    EXPECT_EQ(s.tables.GridRes[r][9], "*****");
  }
  for (size_t r = 1; r < s.tables.GridTrq.size(); ++r) {
    EXPECT_EQ(s.tables.GridTrq[r][8], "*****");
    EXPECT_EQ(s.tables.GridTrq[r][11], "*****");
  }
  const ShaftResultLabels& l = s.labels;
  for (const std::string* t : {&l.LblYMax, &l.LblYMaxPos, &l.LblMMax, &l.LblMMaxPos, &l.LblMOMax,
                               &l.LblMOMaxPos, &l.LblMSafeMin, &l.LblMSafeMinPos, &l.LblSTSafeMin,
                               &l.LblSTSafeMinPos, &l.LblSMSafeMin, &l.LblSMSafeMinPos}) {
    EXPECT_EQ(*t, "");
  }
  // The weight does not depend on the loads, so it is filled in even when the other labels stay
  // empty.
  EXPECT_EQ(l.LblJuryo, FormatSignificant(s.model.TotalWeight));
  // Nothing is stressed: the evaluation says so rather than staying empty.
  EXPECT_EQ(s.tables.Evaluation.Picture, EvalPicture::Good);
  EXPECT_EQ(s.tables.Evaluation.Comment, "相当ねじり応力、相当曲げ応力が共に発生していないので破壊する恐れはありません。");
  EXPECT_EQ(s.tables.Evaluation.Background, EvalBackground::White);
}

TEST(ShaftResultLabels, PureTorqueAndStrengthCases) {
  struct Case {
    const char* bend;
    const char* mSafe;
  } cases[] = {{"40", ""}, {"0", ""}, {"-40", ""}};
  for (const auto& c : cases) {
    Shown s;
    s.model = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple});
    s.model.LoadT[1] = 5000;
    s.model.LoadT[3] = -5000;
    ShaftMaterialBoxes boxes = test::SteelBoxes();
    boxes.TxtTuyosaM = c.bend;
    Show(s, boxes);
    const ShaftResultLabels& l = s.labels;
    EXPECT_EQ(l.LblYMax, "");
    EXPECT_EQ(l.LblMMax, "");
    EXPECT_EQ(l.LblMOMax, "");
    // Without bending stress this label is empty whatever the strength is; with bending stress, a
    // strength of 0 or less would give 0 instead.
    EXPECT_EQ(l.LblMSafeMin, c.mSafe);
    const double zp = s.model.SecZp[1], z = s.model.SecZ[1];
    EXPECT_EQ(l.LblSTSafeMin, FormatSignificant(24 / (5000 / zp)));
    EXPECT_EQ(l.LblSTSafeMinPos, " 0");  // the first place, x = 0
    // With M = 0 the equivalent moment is half the torque, 2500. This factor is a plain quotient:
    // a bending strength of 0 gives 0 and -40 gives a negative value, unlike the pure bending
    // label, which stops at 0.
    EXPECT_EQ(l.LblSMSafeMin, FormatSignificant(std::stod(c.bend) / (5000.0 / 2 / z)));
  }
}

TEST(ShaftResultLabels, BendingSafetyOfAZeroOrNegativeStrengthIsZero) {
  for (const char* bend : {"0", "-40"}) {
    Shown s;
    s.model = MakeShaft({0, 100, 200}, {kSimple, kFree, kSimple});
    s.model.LoadF[2] = 1000;
    ShaftMaterialBoxes boxes = test::SteelBoxes();
    boxes.TxtTuyosaM = bend;
    Show(s, boxes);
    EXPECT_EQ(s.labels.LblMSafeMin, " 0") << bend;
    // The support carries no moment; the first stressed place is mesh node 2.
    EXPECT_EQ(s.labels.LblMSafeMinPos, " 25.0") << bend;
  }
}

// The smaller of the two factors picks the band, and each limit must be exceeded: 12.0001 is band
// 1 but 12.0 is band 2. The texts are compared as numbers, since as text 100.0 would sort before
// 4.0 and hide the 4 that limits. Blank text means no stress, whereas 0 is a real factor and falls
// in the worst band.
TEST(ShaftSafetyEvaluation, BandsAtTheirBoundaries) {
  const std::string both = "相当ねじり応力最小安全率、相当曲げ応力最小安全率が共に";
  const std::string text[6] = {
      "相当ねじり応力、相当曲げ応力が共に発生していないので破壊する恐れはありません。",
      both + "１２を越えているので衝撃荷重にも耐えられると考えられます。",
      both + "８を越えているので交番荷重にも耐えられると考えられます。",
      both + "５を越えているので片振り繰返し荷重には耐えられると考えられますが交番荷重では破壊する恐れがあります。",
      both + "３を越えてますが５以下なので静荷重にしか耐えられず繰返し荷重では破壊する恐れがあります。",
      both + "３以下なので静荷重でも破壊する恐れがあります。",
  };
  // Picture, background and text are indexed by band. Bands 0 to 2 count as good, band 3 is a
  // caution, and bands 4 and 5 share picture and background, so only the comment text tells those
  // two apart.
  const EvalPicture picture[6] = {EvalPicture::Good, EvalPicture::Good,    EvalPicture::Good,
                                  EvalPicture::Caution, EvalPicture::Ng, EvalPicture::Ng};
  const EvalBackground back[6] = {EvalBackground::White,   EvalBackground::White,
                                  EvalBackground::White,   EvalBackground::Caution,
                                  EvalBackground::Danger,  EvalBackground::Danger};
  struct Case {
    const char* a;
    const char* b;
    int band;
  } cases[] = {
      {" 12.0001", " 20.0", 1}, {" 12.0", " 20.0", 2},  {" 20.0", " 12.0", 2}, {" 8.000001", " 9.0", 2},
      {" 8.0", " 20.0", 3},     {" 20.0", " 8.0", 3},   {" 5.0", " 20.0", 4},  {" 100.0", " 4.0", 4},
      {" 3.0", " 20.0", 5},     {" 20.0", " 3.0", 5},   {" 0", " 0", 5},       {"-2.5", " 20.0", 5},
      // Band 0: no stress at all. A stress that does not arise does not
      // limit: the other factor alone decides.
      {"", "", 0},              {"  ", "", 0},          {"", " 20.0", 1},      {" 4.0", "", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.a << "] [" << c.b << "]");
    const ShaftEvaluation ev = EvaluateShaftSafety(c.a, c.b);
    EXPECT_EQ(ev.Picture, picture[c.band]);
    EXPECT_EQ(ev.Background, back[c.band]);
    EXPECT_EQ(ev.Comment, text[c.band]);
    EXPECT_EQ(ev.ImgGoodVisible(), c.band <= 2);
  }
}

}  // namespace
}  // namespace zel
