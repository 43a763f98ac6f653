// The walk's table of the window: see walk/walk_target.h.
#include <QLineEdit>
#include <iterator>

#include "belt/app/belt1.h"
#include "belt/core/belt_results.h"
#include "belt/files/belt_undo.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/qt_text.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

namespace {

// The box of a pulley row the user is in (the window's focus, also while a
// dialog or a message has the application's) holds typing the belt has not
// taken yet: it takes a row box's entry on Enter or on leaving it, a text
// that is no number as a step of its own (Belt1::RecordLeftBox, once), and
// an undo takes it first (Belt1::UndoRedo).
bool TypingNotTaken(Belt1& w) {
  auto* box = qobject_cast<QLineEdit*>(w.focusWidget());
  if (!box || !w.isAncestorOf(box)) return false;
  BeltModel model = w.Model;
  const BeltBoxes shown = PulleyRowBoxes(model);
  for (int r = 0; r < kBeltRows; ++r) {
    const BeltRowBoxes& row = shown.Rows[static_cast<size_t>(r)];
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {w.XTxt[r], &row.X}, {w.YTxt[r], &row.Y}, {w.HTxt[r], &row.Teeth}, {w.PTxt[r], &row.Diameter}};
    for (size_t k = 0; k < std::size(boxes); ++k) {
      if (boxes[k].first != box) continue;
      const std::string typed = S(box->text());
      if (typed == *boxes[k].second) return false;
      if (!HoldsNoNumber(box) || w.Undo.UndoCount() == 0) return true;
      const UndoStepRecord& last = w.Undo.UndoList(w.Undo.UndoCount());
      const int items[] = {kBeltItemX, kBeltItemY, kBeltItemTeeth, kBeltItemDiameter};
      return !(last.Item == std::to_string(items[k]) && last.Index == std::to_string(r) && last.New == typed);
    }
  }
  return false;
}

}  // namespace

WalkProfile BeltWalkProfile() {
  WalkProfile p;
  // Typing not yet taken is the step an undo takes back first: a window
  // that shows it is not where the undo history starts.
  p.undoCounts = [](QWidget& w) {
    std::pair<int, int> counts = EngineCounts<Belt1>()(w);
    if (TypingNotTaken(dynamic_cast<Belt1&>(w))) ++counts.first;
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
