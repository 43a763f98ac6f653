// The walk's table of the window: see walk/walk_target.h.
#include "belt/app/belt1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile BeltWalkProfile() {
  WalkProfile p;
  // Typing not yet taken in a pulley box (Belt1::TypingNotTaken) is the
  // step an undo takes back first: a window that shows it is not where the
  // undo history starts.
  p.undoCounts = [](QWidget& w) {
    std::pair<int, int> counts = EngineCounts<Belt1>()(w);
    if (dynamic_cast<Belt1&>(w).TypingNotTaken()) ++counts.first;
    return counts;
  };
  // They set up a move, whose result (the moved pulley) its step records;
  // no step records them.
  for (const char* move : kMoveCaptions) {
    p.byDesign.push_back({"c", move, "the move frame's inputs, which no undo step records"});
  }
  return p;
}

}  // namespace zel::walk
