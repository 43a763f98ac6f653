// The drive conditions, the step kinematics and the run loop on a
// crank-rocker: speeds and accelerations against the closed form, shapes
// carried rigidly by their layers, and the run's ends (refusals, stop,
// pauses, solver failures and the limit mode) through recording hooks.
#include "linkage/core/linkage_run.h"

#include <gtest/gtest.h>

#include "tests/linkage/core/linkage_run_models.h"

#include <cmath>
#include <memory>

namespace zel::linkage {
namespace {

// Ground 1(0,0)–4(40,0), crank 1–2 of 10, coupler 2–3 of 35, rocker 3–4 of
// 30; node 5 on the coupler. Layers: 1 ground {1,4}, 2 crank {1,2}, 3 coupler
// {2,3,5}, 4 rocker {3,4}, 5 a tag carried by node 3 alone.
constexpr double kCrank = 10, kCoupler = 35, kRocker = 30, kGround = 40;

void CrankRocker(double crankDeg, double& bx, double& by, double& cx, double& cy) {
  bx = kCrank * std::cos(crankDeg * M_PI / 180);
  by = kCrank * std::sin(crankDeg * M_PI / 180);
  const double dx = kGround - bx, dy = -by, d = std::hypot(dx, dy);
  const double a = (kCoupler * kCoupler - kRocker * kRocker + d * d) / (2 * d);
  const double h = std::sqrt(kCoupler * kCoupler - a * a);
  cx = bx + a * dx / d - h * dy / d;
  cy = by + a * dy / d + h * dx / d;
}

// The crank-rocker at crank angle `crankDeg` with node 5, its layers and a
// shape of each kind.
LinkageModel CrankRockerModel(double crankDeg) {
  LinkageModel m = DefaultLinkageModel();
  double bx, by, cx, cy;
  CrankRocker(crankDeg, bx, by, cx, cy);
  const double ex = (bx + cx) / 2 + 3, ey = (by + cy) / 2 + 8;
  m.Nodes = {{0, 0, 0}, {bx, by, 1}, {cx, cy, 1}, {kGround, 0, 0}, {ex, ey, 1}};
  const std::vector<std::vector<int>> slots = {{1, 4}, {1, 2}, {2, 3, 5}, {3, 4}, {3}};
  for (size_t s = 0; s < slots.size(); ++s)
    for (int k : slots[s])
      m.Points.push_back({m.Layers[s].Name, static_cast<int>(s) + 1, m.Nodes[k - 1].X, m.Nodes[k - 1].Y, 0});
  m.Lines.push_back({"LINK02", 3, bx + 2, by - 1, cx - 4, cy + 5});  // on the coupler
  m.Lines.push_back({"LINK04", 5, cx + 1, cy + 1, cx + 6, cy - 2});  // the tag
  m.Circles.push_back({"LINK01", 2, bx, by, 2});
  m.Arcs.push_back({"LINK03", 4, cx, cy, 3, 0, 90, cx + 3, cy, cx, cy + 3});
  return m;
}

struct Fixture : test_models::RunRig {
  // Hook answers and records.
  int StopAtStep = 0;           // the stop button during this step's yield
  std::vector<int> PauseAnswers;  // in order
  std::vector<int> PausedAt;
  int LockUpAnswer = 0;
  std::vector<int> LockUps;
  int Over = 0, Under = 0;
  std::vector<std::string> Refusals;
  int RefusedTab = -1;
  int Saves = 0;
  std::vector<bool> RunningCalls;
  std::vector<int> DrawnSteps;
  bool PauseMode = false, FixedMode = false;
  bool PersistentNow = true;
  int Yields = 0;

  explicit Fixture(double crankDeg = 60) : RunRig(CrankRockerModel(crankDeg)) {}

  RunHooks Hooks() {
    RunHooks h;
    h.Refuse = [this](const std::string& m, const std::string&, int tab) {
      Refusals.push_back(m);
      RefusedTab = tab;
    };
    h.SaveSettings = [this] { ++Saves; };
    h.DrawInitial = [this] { Pairs->FillFromNodes(Model.Nodes); };
    h.SetRunning = [this](bool on) { RunningCalls.push_back(on); };
    h.WaitAndYield = [this](int) {
      ++Yields;
      if (Yields == StopAtStep) ResultState = -1;
    };
    h.Finish = [](int) {};
    h.DrawStepLines = [this](int s, bool) { DrawnSteps.push_back(s); };
    h.DrawStepShapes = [](int) {};
    h.SetPersistent = [this](bool on) { PersistentNow = on; };
    h.Persistent = [this] { return PersistentNow; };
    h.PauseMode = [this] { return PauseMode; };
    h.FixedMode = [this] { return FixedMode; };
    h.AskPause = [this] {
      PausedAt.push_back(DrawnSteps.back());
      const size_t i = PausedAt.size() - 1;
      return i < PauseAnswers.size() ? PauseAnswers[i] : static_cast<int>(kPauseYes);
    };
    h.OverConstrained = [this](const int*) { ++Over; };
    h.UnderConstrained = [this] { ++Under; };
    h.LockUp = [this](int s, const int*) {
      LockUps.push_back(s);
      return LockUpAnswer;
    };
    h.Ended = [] {};
    return h;
  }

  RunEnd Run() {
    RunContext ctx{Model, Elements, *Pairs, Drive, Table, Extents, ResultState};
    return RunLinkage(ctx, Inputs, Hooks());
  }
};

TEST(DriveConditions, OnlyCompleteRowsCount) {
  LinkageModel m = DefaultLinkageModel();
  m.Nodes.resize(200);
  auto row = [&](int r) -> DriveRow& { return m.Drives[static_cast<size_t>(r - 1)]; };
  row(1) = {1, 2, kDriveRotate, 1, 10, 3};
  row(2) = {2, 2, kDriveRotate, 1, 99, 3};        // same node twice
  row(3) = {0, 2, kDriveStretch, 1, 99, 1};       // node 0
  row(4) = {1, 201, kDriveStretch, 1, 99, 1};     // beyond the node count
  row(5) = {1, 2, kDriveNone, 1, 99, 1};          // no kind
  row(6) = {1, 2, kDriveStretch, 9, 8, 1};        // ends before it starts
  row(7) = {200, 199, kDriveRotate, 0, 12, -2};   // start 0 and a negative amount count
  row(500) = {3, 4, kDriveStretch, 5, 5, 0.5};
  const CollectedDrive c = CollectDriveConditions(m);
  ASSERT_EQ(c.DriveCount(), 3);
  EXPECT_EQ(c.Entries[0].Row, 1);
  EXPECT_EQ(c.Entries[1].Row, 7);
  EXPECT_EQ(c.Entries[2].Row, 500);
  EXPECT_EQ(c.LastStep, 12);  // the invalid rows' 99 does not count

  // Stretch into the length cell, rotation into the direction cell, whatever
  // the order of the two nodes; nothing outside the row's steps.
  const auto at12 = StepDrivesAt(c, 12, 0.5);
  EXPECT_EQ(at12[0].Increment, 0);
  EXPECT_EQ(at12[1].P, 200);
  EXPECT_EQ(at12[1].Q, 199);
  EXPECT_EQ(at12[1].Increment, -1);
  const auto at5 = StepDrivesAt(c, 5, 1);
  EXPECT_EQ(at5[2].P, 3);
  EXPECT_EQ(at5[2].Q, 4);
  EXPECT_EQ(at5[2].Increment, 0.5);
}

TEST(RunValues, LenientTextsTakeTheirFallBacks) {
  struct Case {
    const char *delay, *time, *step;
    int ms;
    double seconds;
    int every;
  };
  const Case cases[] = {
      {"-1", "0", "0", 0, 1, 1},
      {"abc", "abc", "abc", 0, 1, 1},
      {".0025", "0.5", "2.5", 2, 0.5, 2},  // halves to even
      {"1.5", "-2", "3", 1500, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    RunInputs in;
    in.DelayText = c.delay;
    in.StepTimeText = c.time;
    in.CalcStepText = c.step;
    const RunValues v = ReadRunValues(in);
    EXPECT_EQ(v.StepDelay, c.ms);
    EXPECT_EQ(v.StepTime, c.seconds);
    EXPECT_EQ(v.PauseEvery, c.every);
  }
}

TEST(StepKinematics, CrankPinSpeedAndAccelerationFollowTheChord) {
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 12, 3};
  f.Inputs.StepTimeText = "0.5";
  EXPECT_EQ(f.Run(), RunEnd::Completed);
  EXPECT_EQ(f.ResultState, 1);
  ASSERT_EQ(f.Drive.LastStep, 12);
  const double d = 3 * M_PI / 180, T = 0.5;
  const StepTable& t = f.Table;
  for (int s = 0; s <= 12; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(t.StepNodeX(s, 1), 0);
    EXPECT_EQ(t.StepNodeY(s, 1), 0);
    EXPECT_EQ(t.Speed(s, 1), 0);
    EXPECT_EQ(t.AccelMagnitude(s, 1), 0);
    double bx, by, cx, cy;
    CrankRocker(60 + 3 * s, bx, by, cx, cy);
    EXPECT_NEAR(t.StepNodeX(s, 2), bx, 1e-9);
    EXPECT_NEAR(t.StepNodeY(s, 3), cy, 1e-9);
    if (s == 0) continue;
    EXPECT_NEAR(t.Speed(s, 2), 2 * kCrank * std::sin(d / 2) / T, 1e-9);
    EXPECT_NEAR(t.AccelMagnitude(s, 2), 8 * kCrank * (1 - std::cos(d / 2)) / (T * T), 1e-9);
    // The segments start at the node.
    EXPECT_EQ(t.VelBaseX(s, 2), t.StepNodeX(s, 2));
    EXPECT_EQ(t.AccBaseY(s, 2), t.StepNodeY(s, 2));
  }
  EXPECT_EQ(t.Speed(0, 2), 0);
  EXPECT_EQ(t.AccelMagnitude(0, 2), t.AccelMagnitude(1, 2));
  EXPECT_EQ(t.AccelMagnitude(0, 3), t.AccelMagnitude(1, 3));
  EXPECT_GT(t.AccelMagnitude(0, 3), 0);
}

TEST(StepKinematics, ARowStartingAtTheNextStepShapesTheVelocity) {
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 5, 3};
  f.Model.Drives[1] = {2, 1, kDriveRotate, 6, 10, 6};
  f.Run();
  const double T = 1;
  // Step 5: back 1.5 degrees with its own row, forward 3 with step 6's.
  EXPECT_NEAR(f.Table.Speed(5, 2), 2 * kCrank * std::sin(4.5 / 2 * M_PI / 180) / T, 1e-9);
  // The last step looks at its own rows.
  EXPECT_NEAR(f.Table.Speed(10, 2), 2 * kCrank * std::sin(3 * M_PI / 180) / T, 1e-9);
}

TEST(StepKinematics, ShapesMoveRigidlyWithTheirLayers) {
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 30, 4};
  f.Run();
  const StepTable& t = f.Table;
  const LineShape& coupler = f.Model.Lines[0];
  const LineShape& tag = f.Model.Lines[1];
  auto dist = [](double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); };
  for (int s = 1; s <= 30; ++s) {
    SCOPED_TRACE(s);
    const auto& l = t.StepLine(s, 0);
    // Each end keeps its distance to both nodes of the coupler.
    for (int node : {2, 3}) {
      const double ix = f.Model.Nodes[static_cast<size_t>(node - 1)].X, iy = f.Model.Nodes[static_cast<size_t>(node - 1)].Y;
      EXPECT_NEAR(dist(l[0], l[1], t.StepNodeX(s, node), t.StepNodeY(s, node)), dist(coupler.X1, coupler.Y1, ix, iy), 1e-9);
      EXPECT_NEAR(dist(l[2], l[3], t.StepNodeX(s, node), t.StepNodeY(s, node)), dist(coupler.X2, coupler.Y2, ix, iy), 1e-9);
    }
    // The one-node tag only follows node 3.
    const double dx = t.StepNodeX(s, 3) - f.Model.Nodes[2].X, dy = t.StepNodeY(s, 3) - f.Model.Nodes[2].Y;
    const auto& g = t.StepLine(s, 1);
    EXPECT_NEAR(g[0], tag.X1 + dx, 1e-9);
    EXPECT_NEAR(g[1], tag.Y1 + dy, 1e-9);
    EXPECT_NEAR(g[2], tag.X2 + dx, 1e-9);
    EXPECT_NEAR(g[3], tag.Y2 + dy, 1e-9);
    // The crank's circle rides on the crank pin.
    EXPECT_NEAR(t.StepCircle(s, 0)[0], t.StepNodeX(s, 2), 1e-9);
    EXPECT_NEAR(t.StepCircle(s, 0)[1], t.StepNodeY(s, 2), 1e-9);
    // The extents cover every moved circle by its radius.
    EXPECT_LE(f.Extents.MinX, t.StepCircle(s, 0)[0] - 2);
    EXPECT_GE(f.Extents.MaxY, t.StepCircle(s, 0)[1] + 2);
  }
}

TEST(StepKinematics, AReferenceNodeNotOfItsLayerLeavesItUnmoved) {
  std::array<LayerRefList, kElementSlots - 1> lists;
  lists[0] = {"2", {"1", "2"}, 0};   // slot 2: base 2, axis 2's partner 1? entry 1 when entry 0 chosen
  lists[1] = {"4", {"2", "3"}, 0};   // slot 3: node 4 is not one of its nodes
  lists[2] = {"3", {"3", "4"}, 1};   // slot 4: entry 1 chosen, entry 0 turns it
  lists[3] = {"x", {"3"}, 0};        // slot 5: not a number
  const LayerMoveNodes m = MoveNodesFromLists(lists, 5);
  EXPECT_EQ(m.Base[1], 2);
  EXPECT_EQ(m.Axis[1], 2);  // entry 1 of {1, 2}
  EXPECT_EQ(m.Base[2], 0);
  EXPECT_EQ(m.Axis[2], 0);
  EXPECT_EQ(m.Base[3], 3);
  EXPECT_EQ(m.Axis[3], 3);
  EXPECT_EQ(m.Base[4], 0);
  EXPECT_EQ(m.Base[0], 0);  // the fixed element never moves
}

TEST(StepKinematics, AFailedBackwardHalfStepLeavesNoMotion) {
  // The rocker at the end of its swing (crank and coupler in line): turning
  // it back by half a step cannot be reached, turning it on can.
  const double cx = (45.0 * 45 - 30.0 * 30 + 40.0 * 40) / 80, cy = std::sqrt(45.0 * 45 - cx * cx);
  Fixture f;
  f.Model.Nodes[1] = {cx * 10 / 45, cy * 10 / 45, 1};
  f.Model.Nodes[2] = {cx, cy, 1};
  f.Model.Drives[0] = {4, 3, kDriveRotate, 1, 1, 2};
  f.Model.Drives[1] = {4, 3, kDriveRotate, 2, 2, 2};
  f.Drive = CollectDriveConditions(f.Model);
  f.Pairs->FillFromNodes(f.Model.Nodes);
  f.Pairs->RestoreInitial();
  StepKinematics k(f.Model, f.Elements.Count(), *f.Pairs, f.Drive, f.Table, f.Extents);
  k.PrepareRunTables(MoveNodesFromLists(f.Inputs.RefLists, 5), f.Drive.LastStep);
  k.StoreStepPositions(1);
  const std::vector<StepDrive> applied = {{4, 3, 2}, {4, 3, 0}};
  k.ComputeStepMotion(1, applied);
  EXPECT_NE(f.Table.HalfFwdX(1, 3), 0);            // the forward half step solved
  EXPECT_EQ(f.Table.HalfBackX(1, 3), f.Table.StepNodeX(1, 3));  // the backward one did not
  EXPECT_EQ(f.Table.Speed(1, 3), 0);
  EXPECT_EQ(f.Table.AccelMagnitude(1, 3), 0);
  EXPECT_EQ(f.Table.VelTipX(1, 3), 0);
  // The tables are back at the step.
  EXPECT_NEAR(f.Pairs->Value(3, 4), 30, 1e-9);
  EXPECT_EQ(f.Pairs->SolveError, kSolveOk);
}

TEST(Run, NoValidRowIsRefusedBeforeAnythingChanges) {
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveNone, 1, 5, 3};
  EXPECT_EQ(f.Run(), RunEnd::Refused);
  EXPECT_EQ(f.Refusals, std::vector<std::string>{kNoDriveMessage});
  EXPECT_EQ(f.RefusedTab, 3);
  EXPECT_TRUE(f.RunningCalls.empty());
  EXPECT_EQ(f.Saves, 0);
  EXPECT_EQ(f.ResultState, 0);
}

// A row with a kind that the run could not drive is refused by its number
// and box, before anything changes, rather than left out: the crank turned
// alone over 72 steps must not run 36 because the row naming the rocker's
// node lost it to a smaller drawing.
TEST(Run, ARowThatCannotBeDrivenIsRefusedByName) {
  const struct {
    DriveRow row;
    const char* message;
  } cases[] = {
      {{1, 9, kDriveStretch, 37, 72, 1}, "駆動条件 No2 の節点2（9）がありません．節点数は 5 です．"},
      {{9, 1, kDriveStretch, 37, 72, 1}, "駆動条件 No2 の節点1（9）がありません．節点数は 5 です．"},
      {{0, 4, kDriveRotate, 37, 72, 1}, "駆動条件 No2 の節点1が設定されていません．"},
      {{1, 0, kDriveRotate, 37, 72, 1}, "駆動条件 No2 の節点2が設定されていません．"},
      {{4, 4, kDriveRotate, 37, 72, 1}, "駆動条件 No2 の節点1と節点2が同じ節点です．"},
      {{1, 4, kDriveRotate, 72, 37, 1}, "駆動条件 No2 の終了ｽﾃｯﾌﾟが開始ｽﾃｯﾌﾟより前です．"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Fixture f;
    f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 36, 5};
    f.Model.Drives[1] = c.row;
    EXPECT_EQ(f.Run(), RunEnd::Refused);
    EXPECT_EQ(f.Refusals, std::vector<std::string>{c.message});
    EXPECT_EQ(f.RefusedTab, 3);
    EXPECT_TRUE(f.RunningCalls.empty());
    EXPECT_EQ(f.Saves, 0);
    EXPECT_TRUE(f.DrawnSteps.empty());
  }
  // A row without a kind is no row, whatever it holds.
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 36, 5};
  f.Model.Drives[1] = {1, 9, kDriveNone, 37, 72, 1};
  EXPECT_EQ(f.Run(), RunEnd::Completed);
  EXPECT_EQ(f.Drive.LastStep, 36);
}

TEST(Run, ATableBeyondTheMemoryBudgetIsRefused) {
  Fixture f;
  f.Model.Nodes.resize(200);
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, kMaxStepNumber, 3};
  EXPECT_EQ(f.Run(), RunEnd::Refused);
  EXPECT_EQ(f.Refusals, std::vector<std::string>{kTooLargeMessage});
  EXPECT_TRUE(f.RunningCalls.empty());
  EXPECT_EQ(f.Saves, 0);
}

TEST(Run, ReleasingNodeOneOfTheFixedElementIsRefusedAfterTheSave) {
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 5, 3};
  f.Inputs.ReleaseTexts[0] = "1";
  EXPECT_EQ(f.Run(), RunEnd::Refused);
  EXPECT_EQ(f.Refusals, std::vector<std::string>{kFixedReleaseMessage});
  EXPECT_EQ(f.RefusedTab, 2);
  EXPECT_EQ(f.Saves, 1);
  EXPECT_EQ(f.RunningCalls, (std::vector<bool>{true, false}));
  EXPECT_EQ(f.ResultState, 0);
  EXPECT_TRUE(f.DrawnSteps.empty());
}

// A release naming a node its element does not hold is refused by the
// label of the element's row, where the fixed element's node 1 is: the
// linkage would run with that element still rigid.
TEST(Run, AReleaseOutsideItsElementIsRefusedByName) {
  const struct {
    size_t element;  // from 0, the row labelled 固定, 1, 2 …
    const char* text;
    const char* message;
  } cases[] = {
      // the crank holds nodes 1 and 2
      {1, "3", "リンク要素 1 の拘束を解除する節点（3）はこの要素の節点ではありません．"},
      {0, "2", "リンク要素 固定 の拘束を解除する節点（2）はこの要素の節点ではありません．"},
      {3, "1", "リンク要素 3 の拘束を解除する節点（1）はこの要素の節点ではありません．"},
  };
  for (const auto& k : cases) {
    Fixture f;
    f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 5, 3};
    f.Inputs.ReleaseTexts[k.element] = k.text;
    EXPECT_EQ(f.Run(), RunEnd::Refused);
    EXPECT_EQ(f.Refusals, std::vector<std::string>{k.message});
    EXPECT_EQ(f.RefusedTab, 2);
    EXPECT_EQ(f.RunningCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(f.ResultState, 0);
    EXPECT_TRUE(f.DrawnSteps.empty());
  }
  // Its own node releases; a text naming no node releases nothing.
  Fixture g;
  g.Model.Drives[0] = {1, 2, kDriveRotate, 1, 5, 3};
  g.Inputs.ReleaseTexts = {"", "2", "abc", "0", ""};
  EXPECT_TRUE(ReleaseProblem(g.Inputs, g.Elements).empty());
}

TEST(Run, ReleaseTextsOutsideTheirElementReleaseNothing) {
  Fixture f;
  f.Inputs.ReleaseTexts = {"4", "3", "abc", "-2", "3"};
  const std::vector<int> r = ReadReleaseNodes(f.Inputs, f.Elements);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], 4);  // node 4 is on the ground
  EXPECT_EQ(r[1], 0);  // node 3 is not on the crank
  EXPECT_EQ(r[2], 0);
  EXPECT_EQ(r[3], 0);
  EXPECT_EQ(r[4], 3);
  // The ground's released node keeps its direction seen from node 1, its
  // distance free.
  f.Pairs->RestoreInitial();
  ApplyReleases(*f.Pairs, f.Elements, r);
  EXPECT_EQ(f.Pairs->State(1, 4), kPairUnknown);
  EXPECT_EQ(f.Pairs->State(4, 1), kPairFixed);
}

TEST(Run, RowsEndingAtStepZeroGiveAResultOfStepZeroOnly) {
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 0, 0, 3};
  EXPECT_EQ(f.Run(), RunEnd::Completed);
  EXPECT_EQ(f.Drive.LastStep, 0);
  EXPECT_EQ(f.ResultState, 1);
  EXPECT_EQ(f.Table.Steps, 0);
  EXPECT_TRUE(f.DrawnSteps.empty());
  EXPECT_EQ(f.Table.StepNodeX(0, 2), f.Model.Nodes[1].X);
}

TEST(Run, AStopDuringAStepEndsBeforeDrawingIt) {
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 20, 3};
  f.StopAtStep = 4;
  EXPECT_EQ(f.Run(), RunEnd::Stopped);
  EXPECT_EQ(f.Drive.LastStep, 3);
  EXPECT_EQ(f.DrawnSteps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f.ResultState, 1);
  EXPECT_EQ(f.RunningCalls.back(), false);
}

TEST(Run, PausesEverySetStepAndKeepsTheShapesOnYes) {
  struct Case {
    std::vector<int> answers;
    std::vector<int> asked;
    int last;
  };
  const Case cases[] = {
      {{kPauseYes, kPauseNo, kPauseYes}, {3, 6, 9}, 10},
      {{kPauseNo, kPauseCancel}, {3, 6}, 5},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 10, 3};
    f.Inputs.CalcStepText = "3";
    f.PauseMode = true;
    f.PauseAnswers = c.answers;
    f.Run();
    EXPECT_EQ(f.PausedAt, c.asked);
    EXPECT_EQ(f.Drive.LastStep, c.last);
    if (c.last == 10) {
      EXPECT_EQ(f.Table.StepFixed[3], 1);
      EXPECT_EQ(f.Table.StepFixed[6], 0);
      EXPECT_EQ(f.Table.StepFixed[9], 1);
      EXPECT_EQ(f.Table.StepFixed[4], 0);
    }
  }
  // The fixed drawing mode never asks and fixes every pause; the
  // continuous fixed mode keeps every step.
  Fixture g;
  g.Model.Drives[0] = {1, 2, kDriveRotate, 1, 6, 3};
  g.Inputs.CalcStepText = "2";
  g.PauseMode = true;
  g.FixedMode = true;
  g.Run();
  EXPECT_TRUE(g.PausedAt.empty());
  EXPECT_EQ(g.Table.StepFixed, (std::vector<std::int16_t>{0, 0, 1, 0, 1, 0, 1}));
  Fixture h;
  h.Model.Drives[0] = {1, 2, kDriveRotate, 1, 4, 3};
  h.FixedMode = true;
  h.Run();
  EXPECT_EQ(h.Table.StepFixed, (std::vector<std::int16_t>{0, 1, 1, 1, 1}));
}

TEST(Run, SolverFailuresEndTheRunAtTheStepBefore) {
  // Two rotations on a four-bar over-constrain it.
  Fixture f;
  f.Model.Drives[0] = {1, 2, kDriveRotate, 1, 10, 3};
  // A row takes part in every step, with 0 outside its own: the second
  // rotation over-constrains the rocker from step 1.
  f.Model.Drives[1] = {4, 3, kDriveRotate, 4, 10, 1};
  EXPECT_EQ(f.Run(), RunEnd::SolverError);
  EXPECT_EQ(f.Over, 1);
  EXPECT_EQ(f.Under + static_cast<int>(f.LockUps.size()), 0);
  EXPECT_EQ(f.Drive.LastStep, 0);
  EXPECT_TRUE(f.DrawnSteps.empty());
  EXPECT_EQ(f.ResultState, 1);
}

TEST(Run, ALockingLinkageRunsToItsLimit) {
  // The rocker driven by its direction swings past what the crank and the
  // coupler can reach.
  Fixture f;
  f.Model.Drives[0] = {4, 3, kDriveRotate, 1, 200, 2};
  f.LockUpAnswer = 1;
  EXPECT_EQ(f.Run(), RunEnd::Limit);
  ASSERT_EQ(f.LockUps.size(), 1u);
  const int s = f.LockUps[0];
  EXPECT_EQ(f.Drive.LastStep, s);
  EXPECT_EQ(f.Table.StepFixed[static_cast<size_t>(s)], 1);
  EXPECT_EQ(f.Table.Speed(s, 3), 0);  // no motion at the limit step
  EXPECT_GT(f.Table.Speed(s - 2, 3), 0);
  // The limit position lies beyond the last good step, toward the lock.
  const double before = std::atan2(f.Table.StepNodeY(s - 1, 3), f.Table.StepNodeX(s - 1, 3) - kGround);
  const double at = std::atan2(f.Table.StepNodeY(s, 3), f.Table.StepNodeX(s, 3) - kGround);
  EXPECT_GT(at, before);
  // The coupler still holds its length.
  EXPECT_NEAR(std::hypot(f.Table.StepNodeX(s, 3) - f.Table.StepNodeX(s, 2),
                         f.Table.StepNodeY(s, 3) - f.Table.StepNodeY(s, 2)),
              kCoupler, 1e-6);

  Fixture g;
  g.Model.Drives[0] = {4, 3, kDriveRotate, 1, 200, 2};
  g.LockUpAnswer = 0;
  EXPECT_EQ(g.Run(), RunEnd::SolverError);
  EXPECT_EQ(g.Drive.LastStep, g.LockUps[0] - 1);
}

}  // namespace
}  // namespace zel::linkage
