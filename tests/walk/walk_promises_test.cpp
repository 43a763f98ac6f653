// The walk reports each promise a window breaks: a window double made with
// one fault is walked with a fixed seed, and the walk names that promise;
// without a fault, every promise holds.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/temp_folder.h"
#include "tests/walk/toy_window.h"
#include "walk/walk_engine.h"

namespace zel::walk::testing {
namespace {

WalkTarget ToyTarget(Fault fault) {
  WalkTarget t;
  t.program = "Toy";
  t.kind = "TOY";
  // The fault is captured by value, since the walk calls this after ToyTarget has returned, and
  // again for the fresh window of check b and for a restart.
  t.load = [fault](ProgramState&, const StartUpEnvironment& env, const std::string& argument, bool& loaded) {
    auto w = std::make_unique<ToyWindow>(fault, env.dataHome);
    loaded = w->Load(argument);
    return std::unique_ptr<QWidget>(std::move(w));
  };
  t.calculate = [](QWidget& w) { static_cast<ToyWindow&>(w).Calc->click(); };
  t.profile.undoCounts = [](QWidget& w) { return static_cast<ToyWindow&>(w).Counts(); };
  Tie tie;
  tie.name = "BはAと等しいとする";
  // With the tick off the boxes may differ. With it on, A at 「12」 and B at 「1」 gives "B shows 1".
  tie.broken = [](QWidget& w) -> std::optional<std::string> {
    auto& toy = static_cast<ToyWindow&>(w);
    if (!toy.Tie->isChecked() || toy.A->text() == toy.B->text()) return std::nullopt;
    return "B shows " + toy.B->text().toStdString();
  };
  t.profile.ties.push_back(tie);
  return t;
}

// The seed is fixed, so a fault meets the same draws in each run. The folder outlives the walker,
// which is gone when RunWalk returns.
WalkOutcome Walk(Fault fault, int steps) {
  TempFolder folder;
  PrepareScratch(folder.path());
  WalkOptions o;
  o.scratch = folder.path();
  o.seed = 11;
  o.steps = steps;
  // Checks then come 4 to 11 steps apart: 8 / 2 plus a draw from 0 to 7.
  o.checkEvery = 8;
  return RunWalk(ToyTarget(fault), o);
}

struct Case {
  Fault fault;
  char promise;
};

class WalkPromises : public ::testing::TestWithParam<Case> {};

TEST_P(WalkPromises, AWindowThatBreaksAPromiseIsReportedByIt) {
  const WalkOutcome out = Walk(GetParam().fault, 400);
  EXPECT_EQ(out.promise, GetParam().promise) << out.report;
  EXPECT_NE(out.report.find("broken promise " + std::string(1, GetParam().promise)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EachPromise, WalkPromises,
                         ::testing::Values(Case{Fault::QtWarning, 'a'}, Case{Fault::SaveLosesB, 'b'},
                                           Case{Fault::UndoKeepsB, 'c'}, Case{Fault::CancelChanges, 'd'},
                                           Case{Fault::SettingsLoseB, 'e'}, Case{Fault::StaleResult, 'f'},
                                           Case{Fault::StaleTie, 'g'}));

TEST(WalkPromisesHeld, AWindowWithoutAFaultHoldsEveryPromise) {
  const WalkOutcome out = Walk(Fault::None, 400);
  EXPECT_EQ(out.promise, 0) << out.report;
  // An ordinary step that leaves the window open counts two checks and a check step at least one,
  // so the total passes the steps only when the promises were really looked at.
  EXPECT_GT(out.checks, out.steps);
}

}  // namespace
}  // namespace zel::walk::testing
