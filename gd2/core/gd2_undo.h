// The undo lists of the GD² windows. An entry is an item with the values
// before and after a change: a whole table row (fourteen texts) or the
// title in the main window, one box's text in the part dialog. Undo and redo
// put one of the two back. A new entry leaves the redo list as it is, so
// steps undone earlier can still be redone after further changes; an entry
// that moves from one list to the other takes what its item holds at that
// moment, so that the next step back puts back exactly what was there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zel::gd2 {

struct UndoEntry {
  int Item = 0;
  std::vector<std::string> Old;
  std::vector<std::string> New;
};

class UndoList {
 public:
  explicit UndoList(int grow = 100) : grow_(grow) { Init(); }

  // Empties both lists with room for `grow` entries.
  void Init();
  // Adds an entry (equal values too); the room grows by `grow` when full.
  void Record(int item, std::vector<std::string> oldValues, std::vector<std::string> newValues);
  // The item and the values to put back: for 'U' the old values of the last
  // undo entry, which moves to the redo list; for 'R' the new values of the
  // last redo entry, which moves back. The entry moves with `current` of its
  // item (what it holds now) as its new values on undo and as its old ones
  // on redo. False when that list is empty.
  bool Step(char direction, int& item, std::vector<std::string>& values,
            const std::function<std::vector<std::string>(int item)>& current);

  int UndoCount() const { return static_cast<int>(undo_.size()); }
  int RedoCount() const { return static_cast<int>(redo_.size()); }
  int Capacity() const { return capacity_; }

 private:
  int grow_;
  int capacity_ = 0;
  std::vector<UndoEntry> undo_;
  std::vector<UndoEntry> redo_;
};

}  // namespace zel::gd2
