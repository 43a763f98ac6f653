#include "frame/undo_engine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/files.h"
#include "common/text_helpers.h"
#include "platform/platform.h"

namespace zel {

namespace {

int WholeOf(const std::string& text) {
  const auto v = ParseWholeText(text);
  return v ? *v : 0;
}

// True when `name` is a snapshot file: prefix, then (unless `ownPid`) upper-case
// hexadecimal digits, then "U" or "R", decimal digits and the extension.
// Letters compare without regard to case, as the folder listing of the
// system the files come from did.
bool IsSnapshotName(const std::string& name, const std::string& prefix, bool prefixHasPid,
                    const std::string& ext) {
  const std::string n = UpperAscii(name), p = UpperAscii(prefix), e = UpperAscii(ext);
  if (n.size() <= p.size() + e.size() || n.compare(0, p.size(), p) != 0 ||
      n.compare(n.size() - e.size(), e.size(), e) != 0) {
    return false;
  }
  const std::string mid = n.substr(p.size(), n.size() - p.size() - e.size());
  size_t i = 0;
  if (!prefixHasPid) {
    while (i < mid.size() && std::isxdigit(static_cast<unsigned char>(mid[i]))) ++i;
    if (i == 0) return false;
  }
  if (i >= mid.size() || (mid[i] != 'U' && mid[i] != 'R')) return false;
  ++i;
  if (i >= mid.size()) return false;
  for (; i < mid.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(mid[i]))) return false;
  }
  return true;
}

// The index text of a step set aside under `mark`: no whole number, so that
// no row command reaches it.
std::string SetAsideIndexText(int mark) { return "*" + std::to_string(mark); }

bool IsSetAside(const UndoStepRecord& step) { return !step.Index.empty() && step.Index[0] == '*'; }

}  // namespace

UndoEngine::UndoEngine(UndoConfig config, UndoHooks hooks)
    : config_(std::move(config)), hooks_(std::move(hooks)) {}

std::string UndoEngine::SnapshotName(char kind, int number) const {
  return SnapshotPidPrefix + kind + std::to_string(number) + config_.SnapshotExt;
}

void UndoEngine::EnsureRoom(int count) {
  const int step = UndoStep > 0 ? UndoStep : 1;
  while (capacity_ < count) capacity_ += step;
  undoList_.resize(static_cast<size_t>(capacity_) + 1);
  redoList_.resize(static_cast<size_t>(capacity_) + 1);
}

void UndoEngine::PushUndo(const UndoStepRecord& step) {
  if (undoCount_ >= config_.MaxSteps) {
    // The oldest step goes, so that the newest ones stay undoable.
    std::move(undoList_.begin() + 2, undoList_.begin() + undoCount_ + 1, undoList_.begin() + 1);
    --undoCount_;
  }
  EnsureRoom(undoCount_ + 1);
  undoList_[static_cast<size_t>(++undoCount_)] = step;
}

void UndoEngine::PushRedo(const UndoStepRecord& step) {
  if (redoCount_ >= config_.MaxSteps) {
    std::move(redoList_.begin() + 2, redoList_.begin() + redoCount_ + 1, redoList_.begin() + 1);
    --redoCount_;
  }
  EnsureRoom(redoCount_ + 1);
  redoList_[static_cast<size_t>(++redoCount_)] = step;
}

void UndoEngine::InitUndo() {
  capacity_ = 0;
  undoList_.clear();
  redoList_.clear();
  EnsureRoom(UndoStep > 0 ? UndoStep : 1);
  undoCount_ = redoCount_ = snapUndo_ = snapRedo_ = 0;
  DeleteStaleSnapshots();
  if (hooks_.ButtonsChanged) hooks_.ButtonsChanged(false, false);
  UpdateUndoButtons();
  if (hooks_.OnInit) hooks_.OnInit();
}

void UndoEngine::DeleteStaleSnapshots() {
  if (WorkPath.empty() || SnapshotPrefix.empty()) return;
  // Snapshots of other processes belong to runs that ended only when no
  // other instance of this program is running, whoever runs it: the work
  // folder may be shared.
  const bool others = platform().OtherInstanceRunning(InstanceOwners::AnyUser);
  const std::string& prefix = others ? SnapshotPidPrefix : SnapshotPrefix;
  if (prefix.empty()) return;
  for (const std::string& name : ListFiles(WorkPath)) {
    if (IsSnapshotName(name, prefix, others, config_.SnapshotExt)) {
      std::remove((WorkPath + name).c_str());  // a failure is ignored
    }
  }
}

bool UndoEngine::RecordUndo(int item, int index, const std::string& oldText, const std::string& newText) {
  if (!Flags()) return false;
  if (TrimBlanks(oldText) == TrimBlanks(newText)) return false;
  PushUndo({std::to_string(item), std::to_string(index), oldText, newText, {}, false, {}});
  if (IsWholeData(item)) {
    // The data the step replaces goes to a snapshot; without it the step
    // could not be undone, so it is not kept.
    const std::string memo = hooks_.MemoText ? hooks_.MemoText() : std::string();
    const bool written =
        hooks_.Data.Write && hooks_.Data.Write(WorkPath, SnapshotName('U', snapUndo_ + 1), memo);
    if (!written) {
      --undoCount_;
      UpdateUndoButtons();
      return false;
    }
    ++snapUndo_;
  }
  StepRecorded(item);
  return true;
}

void UndoEngine::StepRecorded(int item) {
  if (std::find(config_.KeepHighlightItems.begin(), config_.KeepHighlightItems.end(), item) ==
          config_.KeepHighlightItems.end() &&
      hooks_.ClearMemoHighlight) {
    hooks_.ClearMemoHighlight();
  }
  UpdateUndoButtons();
}

namespace {

bool SameText(const InputChange& c) { return TrimBlanks(c.Old) == TrimBlanks(c.New); }

UndoStepRecord RecordOf(const InputChange& c) {
  return {std::to_string(c.Item), std::to_string(c.Index), c.Old, c.New, {}, false, {}};
}

// True when `r` is a step of the input `item` (at `index`).
bool IsInput(const UndoStepRecord& r, int item, int index) {
  return WholeOf(r.Item) == item && WholeOf(r.Index) == index;
}

// The record of the same input as `input` in `records`.
std::vector<UndoStepRecord>::iterator FindInput(std::vector<UndoStepRecord>& records, const UndoStepRecord& input) {
  return std::find_if(records.begin(), records.end(), [&](const UndoStepRecord& r) {
    return IsInput(r, WholeOf(input.Item), WholeOf(input.Index));
  });
}

// What `shown` holds of `input`, else `fallback`.
std::string ShownOr(const std::map<std::pair<int, int>, std::string>& shown, const UndoStepRecord& input,
                    const std::string& fallback) {
  const auto it = shown.find({WholeOf(input.Item), WholeOf(input.Index)});
  return it == shown.end() ? fallback : it->second;
}

}  // namespace

bool UndoEngine::RecordUndo(const InputChange& change, const std::vector<InputChange>& writes) {
  Hear(writes);
  if (IsWholeData(change.Item)) return RecordUndo(change.Item, change.Index, change.Old, change.New);
  if (SameText(change)) return RecordChanges(writes);
  return RecordStep(change, writes, false);
}

bool UndoEngine::RecordUndo(const std::vector<InputChange>& changes) {
  // Changes side by side made by a handler that an undo or redo runs are
  // its writes.
  Hear(changes);
  return RecordChanges(changes);
}

bool UndoEngine::RecordChanges(const std::vector<InputChange>& changes) {
  auto first = std::find_if(changes.begin(), changes.end(), [](const InputChange& c) { return !SameText(c); });
  if (first == changes.end()) return false;
  return RecordStep(*first, {first + 1, changes.end()}, true);
}

bool UndoEngine::RecordStep(const InputChange& lead, const std::vector<InputChange>& others, bool othersRedone) {
  if (!Flags()) return false;
  UndoStepRecord step = RecordOf(lead);
  for (const InputChange& c : others) {
    if (!othersRedone || !SameText(c)) step.With.push_back(RecordOf(c));
  }
  step.WithRedone = othersRedone;
  PushUndo(step);
  StepRecorded(lead.Item);
  return true;
}

void UndoEngine::WithdrawWholeDataStep() {
  if (undoCount_ == 0 || !IsWholeData(WholeOf(undoList_[static_cast<size_t>(undoCount_)].Item))) {
    return;
  }
  if (snapUndo_ > 0) {
    std::remove((WorkPath + SnapshotName('U', snapUndo_)).c_str());
    --snapUndo_;
  }
  --undoCount_;
  UpdateUndoButtons();
}

bool UndoEngine::SwapSnapshot(char direction) {
  // Undo reads "U" and keeps the current data as "R"; redo the other way.
  int& readCount = direction == 'U' ? snapUndo_ : snapRedo_;
  int& saveCount = direction == 'U' ? snapRedo_ : snapUndo_;
  const char readKind = direction == 'U' ? 'U' : 'R';
  const char saveKind = direction == 'U' ? 'R' : 'U';
  if (readCount <= 0) return false;
  const std::string readName = SnapshotName(readKind, readCount);
  std::optional<PreparedData> data;
  if (hooks_.Data.Prepare) data = hooks_.Data.Prepare(WorkPath, readName);
  // The snapshot is used up either way; an unreadable one changes no data.
  --readCount;
  if (!data) return false;
  const std::string memo = hooks_.MemoText ? hooks_.MemoText() : std::string();
  const bool saved =
      hooks_.Data.Write && hooks_.Data.Write(WorkPath, SnapshotName(saveKind, saveCount + 1), memo);
  if (saved) ++saveCount;
  if (data->Commit) data->Commit();
  if (hooks_.SetMemoText) hooks_.SetMemoText(data->Memo);
  // Without the saved data the step cannot be taken the other way.
  return saved;
}

bool UndoEngine::DropSetAsideSteps(bool undo) {
  int& count = undo ? undoCount_ : redoCount_;
  const std::vector<UndoStepRecord>& list = undo ? undoList_ : redoList_;
  while (count > 0 && IsSetAside(list[static_cast<size_t>(count)])) --count;
  return count > 0;
}

void UndoEngine::UndoRedo(char direction) {
  const bool undo = direction != 'R';
  if (!DropSetAsideSteps(undo)) {
    UpdateUndoButtons();
    return;
  }
  const UndoStepRecord step =
      undo ? undoList_[static_cast<size_t>(undoCount_)] : redoList_[static_cast<size_t>(redoCount_)];
  const int item = WholeOf(step.Item);
  if (undo) {
    --undoCount_;
  } else {
    --redoCount_;
  }

  {
    const Replay replay(*this);
    if (IsWholeData(item)) {
      if (SwapSnapshot(undo ? 'U' : 'R')) {
        if (undo) {
          PushRedo(step);
        } else {
          PushUndo(step);
        }
      }
    } else if (undo) {
      Undo(step);
    } else {
      Redo(step);
    }
  }
  UpdateUndoButtons();
  if (hooks_.AfterUndoRedo) hooks_.AfterUndoRedo();
}

void UndoEngine::Undo(const UndoStepRecord& step) {
  const int item = WholeOf(step.Item);
  const int index = WholeOf(step.Index);
  // The redo gives back what the change's input shows now.
  UndoStepRecord back = step;
  back.New = Shown(item, index).value_or(step.New);
  // Inputs changed beside it are redone too: each with what it shows now.
  if (step.WithRedone) {
    for (UndoStepRecord& other : back.With) {
      other.New = Shown(WholeOf(other.Item), WholeOf(other.Index)).value_or(other.New);
    }
  }
  PutBack(item, index, step.Old, 'U');
  // What the change's handler wrote over goes with the step: its redo gives
  // back what the handler there leaves alone.
  for (const UndoStepRecord& written : Heard()) {
    if (IsInput(written, item, index)) continue;
    if (TrimBlanks(written.Old) != TrimBlanks(written.New)) back.Replaced.push_back(written);
  }
  const char w = step.WithRedone ? 'U' : 'u';
  for (const UndoStepRecord& other : step.With) {
    PutBack(WholeOf(other.Item), WholeOf(other.Index), other.Old, w);
  }
  if (IsField(item)) PushRedo(back);
}

void UndoEngine::Redo(const UndoStepRecord& step) {
  const int item = WholeOf(step.Item);
  const int index = WholeOf(step.Index);
  // The step is recorded anew with what its inputs show before the redo,
  // so that its next undo puts back exactly that, whatever wrote it since
  // the step was first recorded.
  const std::map<std::pair<int, int>, std::string> before = ShownInputs(step);
  UndoStepRecord again = step;
  again.Replaced.clear();
  again.Old = ShownOr(before, step, step.Old);
  PutBack(item, index, step.New, 'R');
  if (step.WithRedone) {
    for (UndoStepRecord& other : again.With) {
      PutBack(WholeOf(other.Item), WholeOf(other.Index), other.New, 'R');
      other.Old = ShownOr(before, other, other.Old);
    }
    PushUndo(again);
    return;
  }
  // The change's handler makes the writes again from what the inputs hold
  // now and reports them: they are the step's writes.
  again.With.clear();
  for (UndoStepRecord written : Heard()) {
    if (IsInput(written, item, index)) continue;
    written.Old = ShownOr(before, written, written.Old);
    again.With.push_back(written);
  }
  for (const UndoStepRecord& replaced : step.Replaced) {
    if (IsInput(replaced, item, index)) continue;
    auto written = FindInput(again.With, replaced);
    if (written != again.With.end() && TrimBlanks(written->Old) != TrimBlanks(written->New)) continue;
    PutBack(WholeOf(replaced.Item), WholeOf(replaced.Index), replaced.Old, 'u');
    if (written != again.With.end()) {
      written->New = replaced.Old;
    } else {
      const std::string shown = ShownOr(before, replaced, replaced.New);
      again.With.push_back({replaced.Item, replaced.Index, shown, replaced.Old, {}, false, {}});
    }
  }
  // An input of the first time the handler did not report keeps its place,
  // with what it showed before the redo.
  for (const UndoStepRecord& first : step.With) {
    if (FindInput(again.With, first) != again.With.end()) continue;
    UndoStepRecord kept = first;
    kept.Old = ShownOr(before, first, first.Old);
    again.With.push_back(kept);
  }
  PushUndo(again);
}

void UndoEngine::PutBack(int item, int index, const std::string& text, char direction) {
  // The text goes back as the control showed it: a free text keeps blanks
  // at its ends.
  if (hooks_.PutBack) hooks_.PutBack(item, index, text, direction);
}

void UndoEngine::Hear(const std::vector<InputChange>& writes) {
  if (!replaying_) return;
  for (const InputChange& w : writes) {
    if (IsField(w.Item) && !IsWholeData(w.Item)) heard_.push_back(w);
  }
}

std::optional<std::string> UndoEngine::Shown(int item, int index) const {
  if (!hooks_.Text || !IsField(item) || IsWholeData(item)) return std::nullopt;
  return hooks_.Text(item, index);
}

std::map<std::pair<int, int>, std::string> UndoEngine::ShownInputs(const UndoStepRecord& step) const {
  std::map<std::pair<int, int>, std::string> shown;
  auto read = [&](const UndoStepRecord& input) {
    const int item = WholeOf(input.Item), index = WholeOf(input.Index);
    if (auto text = Shown(item, index)) shown.emplace(std::pair{item, index}, std::move(*text));
  };
  read(step);
  for (const UndoStepRecord& other : step.With) read(other);
  for (const UndoStepRecord& replaced : step.Replaced) read(replaced);
  return shown;
}

UndoEngine::Replay::Replay(UndoEngine& engine) : engine_(engine) {
  engine_.UndoRecording = 0;
  engine_.UndoGuard = 0;
  engine_.replaying_ = true;
  engine_.heard_.clear();
}

UndoEngine::Replay::~Replay() {
  engine_.replaying_ = false;
  engine_.heard_.clear();
  engine_.UndoRecording = -1;
  engine_.UndoGuard = -1;
}

std::vector<UndoStepRecord> UndoEngine::Heard() const {
  std::vector<UndoStepRecord> writes;
  for (const InputChange& c : heard_) {
    auto same = [&](const UndoStepRecord& r) { return IsInput(r, c.Item, c.Index); };
    auto it = std::find_if(writes.begin(), writes.end(), same);
    if (it == writes.end()) {
      writes.push_back(RecordOf(c));
    } else {
      it->New = c.New;
    }
  }
  return writes;
}

void UndoEngine::UpdateUndoButtons() {
  if (hooks_.ButtonsChanged) hooks_.ButtonsChanged(UndoEnabled(), RedoEnabled());
}

void UndoEngine::EachStep(const std::function<void(UndoStepRecord&)>& visit) {
  for (int s = 1; s <= undoCount_; ++s) visit(undoList_[static_cast<size_t>(s)]);
  for (int s = 1; s <= redoCount_; ++s) visit(redoList_[static_cast<size_t>(s)]);
}

void UndoEngine::EachStepOfTheRowsShown(const std::function<bool(UndoStepRecord&)>& keep) {
  auto visit = [&](std::vector<UndoStepRecord>& list, int& count) {
    int first = count + 1;  // the oldest step of the rows shown
    while (first > 1 && !IsWholeData(WholeOf(list[static_cast<size_t>(first - 1)].Item))) --first;
    int kept = first - 1;
    for (int s = first; s <= count; ++s) {
      UndoStepRecord& step = list[static_cast<size_t>(s)];
      if (!keep(step)) continue;
      if (++kept != s) list[static_cast<size_t>(kept)] = std::move(step);
    }
    count = kept;
  };
  visit(undoList_, undoCount_);
  visit(redoList_, redoCount_);
}

void UndoEngine::RenumberIndexes(const std::function<std::optional<int>(int item, int index)>& newIndex) {
  EachStepOfTheRowsShown([&](UndoStepRecord& step) {
    if (IsSetAside(step)) return true;
    const std::optional<int> index = newIndex(WholeOf(step.Item), WholeOf(step.Index));
    if (index) step.Index = std::to_string(*index);
    return index.has_value();
  });
}

void UndoEngine::ShiftIndexes(int from, int delta) {
  RenumberIndexes([&](int, int index) { return index >= from ? index + delta : index; });
}

void UndoEngine::RemoveIndex(int index) {
  RenumberIndexes([&](int, int i) { return i == index ? std::nullopt : std::optional<int>(i); });
}

int UndoEngine::SetAsideIndex(int index) {
  if (UndoGuard == 0) {
    RemoveIndex(index);
    return 0;
  }
  const int mark = ++asideMarks_;
  EachStepOfTheRowsShown([&](UndoStepRecord& step) {
    if (!IsSetAside(step) && WholeOf(step.Index) == index) step.Index = SetAsideIndexText(mark);
    return true;
  });
  return mark;
}

void UndoEngine::BringBackIndex(int mark, int index) {
  if (mark == 0) return;
  const std::string aside = SetAsideIndexText(mark);
  EachStep([&](UndoStepRecord& step) {
    if (step.Index == aside) step.Index = std::to_string(index);
  });
}

InputWatch::InputWatch(std::vector<WatchedInput> inputs) : inputs_(std::move(inputs)) {
  before_.reserve(inputs_.size());
  for (const WatchedInput& input : inputs_) before_.push_back(input.Text ? input.Text() : std::string());
}

std::vector<InputChange> InputWatch::All() const {
  std::vector<InputChange> inputs;
  for (size_t i = 0; i < inputs_.size(); ++i) {
    inputs.push_back({inputs_[i].Item, inputs_[i].Index, before_[i], inputs_[i].Text ? inputs_[i].Text() : std::string()});
  }
  return inputs;
}

std::vector<InputChange> InputWatch::Changes() const {
  std::vector<InputChange> changes = All();
  std::erase_if(changes, [](const InputChange& c) { return c.Old == c.New; });
  return changes;
}

void NameUndoEngine(UndoEngine& engine, const StartUpState& st) {
  engine.WorkPath = st.WorkPath;
  engine.SnapshotPrefix = st.SnapshotPrefix;
  engine.SnapshotPidPrefix = st.SnapshotPidPrefix;
  engine.UndoStep = 100;
}

}  // namespace zel
