// A program the walk goes through: how its window is made and calculated,
// and the small table declared beside each window of what the walk cannot
// learn from the widgets alone: where its undo history stands, which
// widgets hold results only, the boxes other controls write (ties), what
// differs by design and which of its messages refuse a file.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/program_state.h"
#include "common/startup.h"

namespace zel::walk {

// A widget whose state differs by design where a promise compares two
// windows, with the reason. `promises` holds the promise letters ("b",
// "be"); `widget` is the widget's name as a report shows it, or the end of
// its path.
// As a ByDesign's widget: which controls are greyed differs by design
// (the texts, ticks and choices are still compared).
inline constexpr const char* kGreyedByDesign = "(greyed)";

struct ByDesign {
  std::string promises;
  std::string widget;
  std::string reason;
};

// A box another control writes: `broken` gives what the box shows against
// what the control gives, or nothing while the two agree.
struct Tie {
  std::string name;
  std::function<std::optional<std::string>(QWidget&)> broken;
};

struct WalkProfile {
  // The undo and redo lists' lengths.
  std::function<std::pair<int, int>(QWidget&)> undoCounts;
  // Widgets (names or path ends) that show results only: an undo and a new
  // start need not give them back.
  std::vector<std::string> results;
  std::vector<ByDesign> byDesign;
  std::vector<Tie> ties;
  // The beginnings of the window's own messages that refuse a file chosen
  // (besides the data files' shared ones): a step that shows one changes
  // nothing.
  std::vector<std::string> refusals;
  // Why some of the window's steps are undone but never redone (empty:
  // every step undone can be redone); the walk then redoes what the redo
  // list offers and compares only the undo back to the start.
  std::string undoOnly;
  // Gives the fresh window opened on the saved file what the walked one
  // shows and no file keeps (the row being edited), before b and f compare.
  std::function<void(QWidget& walked, QWidget& fresh)> sameView;
  // Dialogs (class names) whose every ending is an answer, never a command
  // given up: its Escape or close box chooses as a button of it does.
  std::vector<std::string> choiceDialogs;
};

struct WalkTarget {
  std::string program;
  std::string kind;  // the data files' kind tag; empty: the program keeps none
  std::function<std::unique_ptr<QWidget>(ProgramState&, const StartUpEnvironment&, const std::string& argument,
                                         bool& loaded)>
      load;
  // Presses the calculation; empty where every input change recalculates.
  std::function<void(QWidget&)> calculate;
  WalkProfile profile;
};

// The twenty calculators with their tables.
const std::vector<WalkTarget>& WalkTargets();
const WalkTarget* FindWalkTarget(const std::string& program);

}  // namespace zel::walk
