// What a window shows, as the walk compares it: every box, list, tick,
// table cell, result, enabled output, the caption and the undo history,
// each under its widget's path from the window, with a name a person
// recognises (the caption a message gives a number box, the label beside a
// box, a button's text).
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "walk/walk_target.h"

namespace zel::walk {

enum class Part {
  Input,     // a box, a list, a tick, a table cell
  Result,    // a label, a read-only box, a cell of a results table
  Output,    // an output offered (its menu item enabled)
  Title,     // the window's caption
  Undo,      // the undo and redo lists' lengths
  Editor,    // a box laid over a table's current row: a view of the cells
  Page,      // the page a tab shows
};

struct Shown {
  Part part = Part::Input;
  std::string name;
  std::string value;
  bool visible = true;  // shown on the screen (a page of a tab not chosen is not)
};

// Keyed by path: "QTabWidget#0/QStackedWidget#0/QWidget#1/QLineEdit#3",
// a table cell with "@row,column".
using WindowState = std::map<std::string, Shown>;

WindowState Capture(QWidget& window, const WalkProfile& profile);

// A widget's path below its window: each level its class and its place
// among its siblings of that class when the walk first saw it.
std::string WidgetPath(const QWidget* widget);
// Gives every widget of `window` its path, as a window just made has them.
void TagWidgets(QWidget& window);
// The widget at `path` below `window`, or null.
QWidget* FindWidget(QWidget& window, const std::string& path);
// The name a person knows the widget by.
std::string WidgetName(const QWidget* widget);

struct Difference {
  std::string name;
  std::string path;
  std::string before;
  std::string after;
};

// The widgets of `parts` that differ between `before` and `after`, less
// what `profile` declares differs by design for `promise`.
// With `shownOnly`, a widget counts only where it is shown in both windows
// (a page not chosen may be filled when it is chosen).
std::vector<Difference> Compare(const WindowState& before, const WindowState& after,
                                const std::vector<Part>& parts, char promise, const WalkProfile& profile,
                                bool shownOnly = false);

// Chooses in `window` the pages of its tabs that `like` shows, with clicks
// on their tabs.
void ChooseSamePages(QWidget& window, const WindowState& like);

// The parts every promise on inputs compares.
std::vector<Part> InputParts();

// The differences as report lines.
std::string DifferenceLines(const std::vector<Difference>& differences, const std::string& beforeCaption,
                            const std::string& afterCaption);

}  // namespace zel::walk
