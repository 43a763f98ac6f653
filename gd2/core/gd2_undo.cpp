#include "gd2/core/gd2_undo.h"

namespace zel::gd2 {

void UndoList::Init() {
  capacity_ = grow_;
  undo_.clear();
  redo_.clear();
}

void UndoList::Record(int item, std::vector<std::string> oldValues, std::vector<std::string> newValues) {
  if (UndoCount() == capacity_) capacity_ += grow_;
  undo_.push_back({item, std::move(oldValues), std::move(newValues)});
}

bool UndoList::Step(char direction, int& item, std::vector<std::string>& values,
                    const std::function<std::vector<std::string>(int item)>& current) {
  if (direction == 'U') {
    if (undo_.empty()) return false;
    UndoEntry e = std::move(undo_.back());
    undo_.pop_back();
    item = e.Item;
    values = e.Old;
    e.New = current(item);
    redo_.push_back(std::move(e));
    return true;
  }
  if (direction == 'R') {
    if (redo_.empty()) return false;
    UndoEntry e = std::move(redo_.back());
    redo_.pop_back();
    item = e.Item;
    values = e.New;
    // Changes made since the undo (a box typed into) are what the next undo
    // puts back, not the values the entry had the first time.
    e.Old = current(item);
    undo_.push_back(std::move(e));
    return true;
  }
  return false;
}

}  // namespace zel::gd2
