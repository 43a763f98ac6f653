// Each calculator's walk table, declared beside its window (the files named
// *_walk.cpp in the calculators' window folders), and what they share.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

#include "walk/walk_target.h"

namespace zel::walk {

WalkProfile ShaftWalkProfile();
WalkProfile SpringWalkProfile();
WalkProfile CamWalkProfile();
WalkProfile CamCurveWalkProfile();
WalkProfile LinkageWalkProfile();
WalkProfile GearWalkProfile();
WalkProfile ChainWalkProfile();
WalkProfile BeltWalkProfile();
WalkProfile Gd2WalkProfile();
WalkProfile PowerWalkProfile();
WalkProfile FitsWalkProfile();
WalkProfile ScrewBearingWalkProfile();

// The undo lists of a window that keeps its engine as `Undo`, in steps: a
// whole-data step is one step on its list, whatever snapshot it keeps.
template <typename W>
std::function<std::pair<int, int>(QWidget&)> EngineCounts() {
  return [](QWidget& w) {
    const auto& undo = dynamic_cast<W&>(w).Undo;
    return std::pair<int, int>(undo.UndoCount(), undo.RedoCount());
  };
}

}  // namespace zel::walk
