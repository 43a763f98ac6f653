/*
 * Turns the text inputs into run values and release nodes, checks them, then solves and draws the
 * linkage step by step. The pair tables carry the motion: each solve starts from the configuration
 * the previous one left, so steps have to run in order from 1. Every way out of the step loop
 * before its bound first sets the drive's LastStep to the last step that counts, and all of them
 * share the closing calls at the end.
 */
#include "linkage/core/linkage_run.h"

#include <algorithm>
#include <cmath>

#include "common/textio.h"

namespace zel::linkage {

RunValues ReadRunValues(const RunInputs& in) {
  RunValues v;
  const double delay = Val(in.DelayText) * 1000;
  // The cap keeps the milliseconds within an int: 2.0e6 s gives 2,000,000,000, below
  // 2,147,483,647. A text of 0.25 gives 250.
  v.StepDelay = delay > 0 ? RoundHalfEven(std::min(delay, kMaxStepDelaySeconds * 1000)) : 0;
  const double t = Val(in.StepTimeText);
  v.StepTime = t > 0 ? t : 1;
  v.PauseEvery = std::max(1, RoundHalfEven(Val(in.CalcStepText)));
  return v;
}

namespace {

// The node the release text of element e (from 0) names; 0 for none.
int ReleaseTextNode(const RunInputs& in, int e) {
  // The list of texts may be shorter than the list of elements; an element without a text releases
  // nothing.
  if (static_cast<size_t>(e) >= in.ReleaseTexts.size()) return 0;
  const double v = Val(in.ReleaseTexts[static_cast<size_t>(e)]);
  // A positive value can still round to 0, as 0.4 does, and then counts as no release.
  return v > 0 ? RoundHalfEven(v) : 0;
}

bool ElementHolds(const LinkElements& elements, int e, int node) {
  const auto& m = elements.Members[static_cast<size_t>(e)];
  return std::find(m.begin(), m.end(), node) != m.end();
}

}  // namespace

std::vector<int> ReadReleaseNodes(const RunInputs& in, const LinkElements& elements) {
  std::vector<int> release(static_cast<size_t>(elements.Count()), 0);
  for (int e = 0; e < elements.Count(); ++e) {
    const int node = ReleaseTextNode(in, e);
    // A text naming a node outside its element releases nothing.
    if (node != 0 && ElementHolds(elements, e, node)) release[static_cast<size_t>(e)] = node;
  }
  return release;
}

std::string ReleaseProblem(const RunInputs& in, const LinkElements& elements) {
  for (int e = 0; e < elements.Count(); ++e) {
    const int node = ReleaseTextNode(in, e);
    if (node != 0 && !ElementHolds(elements, e, node))
      return "リンク要素 " + SlotLabel(e) + " の拘束を解除する節点（" + std::to_string(node) +
             "）はこの要素の節点ではありません．";
  }
  return {};
}

void ApplyReleases(PairTable& pairs, const LinkElements& elements, const std::vector<int>& release) {
  for (int e = 0; e < elements.Count() && static_cast<size_t>(e) < release.size(); ++e) {
    const int r = release[static_cast<size_t>(e)];
    if (r == 0) continue;
    const auto& m = elements.Members[static_cast<size_t>(e)];
    // Only pairs containing the released node are opened: with members 1, 3, 5 and node 3
    // released, 1-3 and 3-5 become unknown while 1-5 stays. With ascending members the first state
    // is the pair's length; the fixed element also gives up the direction, held in the swapped
    // cell.
    for (size_t a = 0; a < m.size(); ++a)
      for (size_t f = a + 1; f < m.size(); ++f) {
        if (m[a] != r && m[f] != r) continue;
        pairs.State(m[a], m[f]) = kPairUnknown;
        if (e == 0) pairs.State(m[f], m[a]) = kPairUnknown;
      }
  }
  // Has to follow the loop, which has just cleared this direction. Node 1 would address the
  // diagonal here, so the run refuses that release beforehand.
  if (!release.empty() && release[0] != 0) pairs.State(release[0], 1) = kPairFixed;
}

namespace {

void CopyReleaseIntoModel(LinkageModel& model, const std::vector<int>& release) {
  model.ReleaseNode.fill(0);
  for (size_t e = 0; e < release.size() && e < model.ReleaseNode.size(); ++e) model.ReleaseNode[e] = release[e];
}

}  // namespace

RunEnd RunLinkage(RunContext& ctx, const RunInputs& in, const RunHooks& hooks) {
  ctx.Drive = CollectDriveConditions(ctx.Model);
  ctx.ResultState = 0;
  if (const std::string problem = DriveRowProblem(ctx.Model); !problem.empty()) {
    hooks.Refuse(problem, kRunCheckTitle, 3);
    return RunEnd::Refused;
  }
  if (ctx.Drive.DriveCount() == 0) {
    hooks.Refuse(kNoDriveMessage, kRunCheckTitle, 3);
    return RunEnd::Refused;
  }
  // Checked before PrepareRunTables is called for this number of steps.
  if (StepTableBytes(ctx.Model, ctx.Drive.LastStep) > kStepTableBudget) {
    hooks.Refuse(kTooLargeMessage, kRunCheckTitle, 3);
    return RunEnd::Refused;
  }
  hooks.SetRunning(true);
  hooks.SaveSettings();
  // Drops the releases and solved values of an earlier run; it has to come before ApplyReleases,
  // whose changes it would otherwise undo.
  ctx.Pairs.RestoreInitial();
  const std::vector<int> release = ReadReleaseNodes(in, ctx.Elements);
  CopyReleaseIntoModel(ctx.Model, release);
  std::string releaseProblem = ReleaseProblem(in, ctx.Elements);
  // Takes precedence over a membership message for another element.
  if (!release.empty() && release[0] == 1) releaseProblem = kFixedReleaseMessage;
  if (!releaseProblem.empty()) {
    hooks.Refuse(releaseProblem, kReleaseCheckTitle, 2);
    // Unlike the refusals above, this one comes after the running state was switched on and has to
    // switch it off again.
    hooks.SetRunning(false);
    return RunEnd::Refused;
  }
  ApplyReleases(ctx.Pairs, ctx.Elements, release);
  hooks.DrawInitial();

  const RunValues values = ReadRunValues(in);
  const int nodes = ctx.Model.NodeCount();
  const int elements = ctx.Elements.Count();
  StepKinematics kin(ctx.Model, elements, ctx.Pairs, ctx.Drive, ctx.Table, ctx.Extents);
  kin.StepTime = values.StepTime;
  kin.PrepareRunTables(MoveNodesFromLists(in.RefLists, nodes), ctx.Drive.LastStep);

  RunEnd end = RunEnd::Completed;
  const int bound = ctx.Drive.LastStep;
  int pauseCounter = 0;
  for (int s = 1; s <= bound; ++s) {
    std::vector<StepDrive> drives = StepDrivesAt(ctx.Drive, s, 1.0);
    // The solver writes this code only when it fails, so a stale one would make a good solve look
    // failed.
    ctx.Pairs.SolveError = kSolveOk;
    ctx.Pairs.SolveStepTriangles(nodes, elements, drives);
    if (ctx.Pairs.SolveError != kSolveOk) {
      const int code = ctx.Pairs.SolveError;
      int triangle[3] = {ctx.Pairs.SolveTriangle[0], ctx.Pairs.SolveTriangle[1], ctx.Pairs.SolveTriangle[2]};
      bool limit = false;
      if (code == kSolveOverConstrained)
        hooks.OverConstrained(triangle);
      else if (code == kSolveUnderConstrained)
        hooks.UnderConstrained();
      else
        limit = hooks.LockUp(s, triangle) == 1;
      if (!limit) {
        ctx.Drive.LastStep = s - 1;
        end = RunEnd::SolverError;
        break;
      }
      // Creep toward the locking position with ever smaller increments.
      for (StepDrive& d : drives) d.Increment /= 2;
      // A failed call restores the position before it, so halving retries from there; a successful
      // one advances and keeps its increment. With an increment of 8 and the lock 5.3 away, the
      // position reaches 4, then 5, then 5.25.
      for (int call = 0; call < 100; ++call) {
        ctx.Pairs.SolveError = kSolveOk;
        ctx.Pairs.SolveStepTriangles(nodes, elements, drives);
        if (ctx.Pairs.SolveError != kSolveOk)
          for (StepDrive& d : drives) d.Increment /= 2;
      }
      // Marks the step as unsolved even when the last creeping call succeeded, so it is stored
      // without motion and ends the run below.
      ctx.Pairs.SolveError = 3;
    }
    const bool solved = ctx.Pairs.SolveError == kSolveOk;
    kin.StoreStepPositions(s);
    if (solved) kin.ComputeStepMotion(s, drives);
    kin.MoveStepShapes(s);

    hooks.WaitAndYield(values.StepDelay);
    if (ctx.ResultState < 0) {
      // Step s is already stored but not yet drawn, so it is left out of the result.
      ctx.Drive.LastStep = s - 1;
      end = RunEnd::Stopped;
      break;
    }
    hooks.DrawStepLines(s, solved);
    // A figure at the limit is drawn persistently in either mode.
    const bool transient = (hooks.PauseMode() || !hooks.FixedMode()) && solved;
    hooks.SetPersistent(!transient);
    hooks.DrawStepShapes(s);

    ++pauseCounter;
    // With PauseEvery at 3 and pause mode on throughout, this holds at steps 3, 6, 9. In fixed
    // mode the answer is yes without asking.
    if (pauseCounter == values.PauseEvery && solved && hooks.PauseMode()) {
      const int answer = hooks.FixedMode() ? kPauseYes : hooks.AskPause();
      if (answer == kPauseYes) {
        hooks.SetPersistent(true);
        hooks.DrawStepShapes(s);
      } else if (answer != kPauseNo) {
        hooks.SetPersistent(true);
        ctx.Drive.LastStep = s - 1;
        end = RunEnd::Stopped;
        break;
      }
      pauseCounter = 0;
    }
    // Read before the next line resets the mode: a step answered with no is recorded as 0, one
    // answered with yes as 1.
    ctx.Table.StepFixed[static_cast<size_t>(s)] = hooks.Persistent() ? 1 : 0;
    hooks.SetPersistent(true);
    if (!solved) {
      // The limit position counts as a result, so s itself is kept, unlike after a stop or solver
      // error.
      ctx.Drive.LastStep = s;
      end = RunEnd::Limit;
      break;
    }
  }
  hooks.Finish(values.StepDelay);
  // Replaces a stop request of −1 too; a run ended early still leaves the steps up to LastStep,
  // which is 0 if step 1 failed.
  ctx.ResultState = 1;
  hooks.Ended();
  hooks.SetRunning(false);
  return end;
}

}  // namespace zel::linkage
