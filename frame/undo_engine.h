// Undo and redo of a calculator window.
//
// Every input change is a step (item, index, old text, new text). Undo puts
// the step's old text back through the calculator, redo its new text. Steps
// of whole-data items (a memory-slot read) also save the data they replace
// as a snapshot data file in the work folder:
//   SnapshotPidPrefix & "U" & n & ".qv$"   (data before a whole-data step)
//   SnapshotPidPrefix & "R" & n & ".qv$"   (data an undo replaced)
// where SnapshotPidPrefix is the snapshot prefix and the process id in
// upper-case hexadecimal ("JIKUTMP_1A2CU1.qv$").
//
// Both lists have the same room, grown in steps of UndoStep. Steps are
// recorded only while UndoRecording and UndoGuard are both non-zero (-1);
// UndoGuard is switched off only while a step or a memory slot is put back.
//
// A change that also writes into other inputs (a tick that copies one box
// into another, a list choice that fills boxes, a switch that puts computed
// values into boxes) is recorded with those writes as one step. Undo puts
// the change back first, then the other inputs' old texts, so that what the
// change's handler fills in afresh gives way to the texts the inputs held.
// Redo puts the change back and leaves the writes to its handler, which
// makes them as it did when the user made the change, from what the inputs
// hold now. Changes of several inputs made by one action without a change
// of its own (a reset button, a move) are one step too, all redone.
//
// Undo and redo give back exactly what was there. The inputs of a step may
// have changed since it was recorded (a step undone, a box typed into or
// written by a handler that reports nothing, then redo): the engine reads
// what each input of the step shows, through the window's Text hook, when
// it moves the step from one list to the other. An undone step goes to the
// redo list with what its input showed before the undo; a redone step is
// recorded anew with what its inputs showed before the redo, the writes its
// handler reports while it runs again included. What an undo's handler
// wrote over (values typed that are no steps of their own, such as a
// free-entry material's values) goes with the step to the redo list, and
// the redo gives it back where its own handler leaves the input alone.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/startup.h"
#include "frame/data_file_frame.h"

namespace zel {

struct UndoStepRecord {
  std::string Item;   // item number as decimal text
  std::string Index;  // index as decimal text
  std::string Old;
  std::string New;
  // The other inputs the step changed, put back after it; redo puts them
  // back too only when they are changes beside it (WithRedone), not writes
  // its handler makes again. Their indexes are their own: row commands
  // leave them alone.
  std::vector<UndoStepRecord> With;
  bool WithRedone = false;
  // On the redo list: the inputs the undo's handler wrote over, with the
  // text each held (Old) and the text written (New); the redo puts Old back
  // where its own handler leaves the input alone.
  std::vector<UndoStepRecord> Replaced;
  bool operator==(const UndoStepRecord&) const = default;
};

// One input's change: its item, index and texts before and after.
struct InputChange {
  int Item = 0;
  int Index = 0;
  std::string Old;
  std::string New;
};

// The inputs a change may write into, each with its undo item and index and
// how its text is read. The texts are taken when the watch is made; after
// the change, Changes() gives the inputs whose text is no longer the same,
// All() every input with its texts before and after. A change whose handler,
// run again by undo, may write an input the change itself left alone (a
// value from the newest result) gives All(), so that undo puts that input's
// text back too.
struct WatchedInput {
  int Item = 0;
  int Index = 0;
  std::function<std::string()> Text;
};
class InputWatch {
 public:
  explicit InputWatch(std::vector<WatchedInput> inputs);
  std::vector<InputChange> Changes() const;
  std::vector<InputChange> All() const;

 private:
  std::vector<WatchedInput> inputs_;
  std::vector<std::string> before_;
};

// The undo item table of one calculator. The item numbers are the
// calculator's own and have no values here: each calculator supplies its
// table (the shaft's is ShaftUndoConfig in shaft/files).
struct UndoConfig {
  int FieldItemLimit = 0;      // items below are field steps and can be redone
  int WholeDataItemFrom = 0;   // items from here on carry a snapshot file
  std::vector<int> KeepHighlightItems;  // steps that keep the memory highlight (a tab switch)
  std::string SnapshotExt = ".qv$";     // the suite's snapshot files
  int MaxSteps = 32767;        // the counts are 16-bit: the oldest step goes beyond
};

// Undo of single input changes kept in memory only: no item carries a
// snapshot file and every step can be redone. A newly recorded step leaves
// the redo list as it is, so a redo after a new change still replays the
// newest undone step. Leave SnapshotPrefix empty: no snapshot file is ever
// looked for. The small calculators without a data file use it.
inline UndoConfig InMemoryUndoConfig() {
  UndoConfig config;
  config.FieldItemLimit = std::numeric_limits<int>::max();
  config.WholeDataItemFrom = std::numeric_limits<int>::max();
  return config;
}

// What the calculator window does for the engine.
struct UndoHooks {
  // Puts a field step's value back into its control (items below
  // WholeDataItemFrom); direction 'U' or 'R', or 'u' for an input a change
  // wrote, put back after the change itself: the window may leave the page
  // and the focus with the change's own control.
  std::function<void(int item, int index, const std::string& value, char direction)> PutBack;
  // The text a field item's control shows now, in the form its steps hold
  // (a list's number or entry text, a tick's "0" or "1"); nullopt for an
  // item that is no input (a button's action, a row command) or an index
  // without a control. The window's inverse of PutBack. Without it a step
  // keeps its own texts.
  std::function<std::optional<std::string>(int item, int index)> Text;
  // Writes and parses snapshot data files (the calculator's data file with
  // the memo box text on line 3).
  DataFileAccess Data;
  // The memo box: its text is written into snapshots and set from them.
  std::function<std::string()> MemoText;
  std::function<void(const std::string&)> SetMemoText;
  // The highlighted memory slot returns to its plain colour; "MC" disabled.
  std::function<void()> ClearMemoHighlight;
  // Undo and redo buttons.
  std::function<void(bool undoEnabled, bool redoEnabled)> ButtonsChanged;
  // After a step was put back: result invalid, redraw, data changed.
  std::function<void()> AfterUndoRedo;
  // InitUndo: the window's own lists to empty (the deleted-row stack).
  std::function<void()> OnInit;
};

class UndoEngine {
 public:
  UndoEngine(UndoConfig config, UndoHooks hooks);

  // Names of the program: set before InitUndo.
  std::string WorkPath;           // ends in "/"
  std::string SnapshotPrefix;     // "JIKUTMP_"
  std::string SnapshotPidPrefix;  // "JIKUTMP_" & process id in hexadecimal

  int UndoStep = 100;
  int UndoRecording = 0;
  int UndoGuard = 0;

  // Empties both lists with room for UndoStep steps, deletes stale snapshot
  // files (every snapshot of the program when no other instance of it runs,
  // else only this process's), refreshes the buttons and runs OnInit.
  void InitUndo();

  // Records a step while both switches are on and the texts differ other
  // than in blanks at their ends. A whole-data step whose snapshot cannot be
  // written is not recorded. True when the step was recorded.
  bool RecordUndo(int item, int index, const std::string& oldText, const std::string& newText);

  // Records a field change with what it wrote into other inputs as one step
  // (see above). Undo puts back the writes as given, unchanged texts too.
  // When the change's texts are equal, blanks at their ends aside, the
  // writes that changed are recorded side by side. True when anything was
  // recorded. Called, recorded or not, by a handler that an undo or redo
  // runs, it tells the engine the writes that handler made (as the form of
  // several changes does).
  bool RecordUndo(const InputChange& change, const std::vector<InputChange>& writes);
  // Records changes of several inputs made by one action as one step; those
  // whose texts are equal are left out.
  bool RecordUndo(const std::vector<InputChange>& changes);

  // Takes back the newest whole-data step (its data could not be replaced
  // after all) and deletes its snapshot.
  void WithdrawWholeDataStep();

  // 'U' undo, 'R' redo.
  void UndoRedo(char direction);

  void UpdateUndoButtons();

  // The rows of the data shown were numbered anew (a sort of the table, a
  // row added or taken away): every step of those rows takes the index
  // `newIndex` gives for its item and index, and a step it gives none goes,
  // the others keeping their order. The steps of the rows shown are those
  // from the newest of each list down to its newest whole-data step: the
  // steps beyond belong to the data that step brings back, numbered as it
  // was. A renumbering recorded as a whole-data step of its own, recorded
  // first, thus reaches only the redo list, which then follows the rows to
  // their new places.
  void RenumberIndexes(const std::function<std::optional<int>(int item, int index)>& newIndex);
  // Row commands of a table keep every step on its row: steps whose index is
  // `from` or more get index + `delta` (RenumberIndexes).
  void ShiftIndexes(int from, int delta);
  // Removes every step whose index is `index` (RenumberIndexes).
  void RemoveIndex(int index);
  // A row deleted by a command that is a step of its own: the steps of row
  // `index` of the rows shown stay in their places but are set aside, out of
  // reach of ShiftIndexes and RemoveIndex, and the mark returned brings
  // them back on the row (BringBackIndex) when that step is undone, so that
  // the history stays whole across the delete and its undo. A delete made
  // while a step is put back (the undo of an add) is no step: its row's
  // steps go (RemoveIndex) and the mark is 0. A step still set aside when
  // undo or redo reaches it has no row to go back to and is dropped.
  int SetAsideIndex(int index);
  // The steps set aside under `mark` (none for 0) take the index `index`.
  void BringBackIndex(int mark, int index);

  // The snapshot file name: SnapshotPidPrefix & kind & number & extension.
  std::string SnapshotName(char kind, int number) const;

  // ---- state ----
  int UndoCount() const { return undoCount_; }
  int RedoCount() const { return redoCount_; }
  int UndoCapacity() const { return capacity_; }
  int SnapshotUndoCount() const { return snapUndo_; }
  int SnapshotRedoCount() const { return snapRedo_; }
  // Step s (1 .. count) of each list.
  const UndoStepRecord& UndoList(int s) const { return undoList_[static_cast<size_t>(s)]; }
  const UndoStepRecord& RedoList(int s) const { return redoList_[static_cast<size_t>(s)]; }
  bool UndoEnabled() const { return undoCount_ != 0 || snapUndo_ != 0; }
  bool RedoEnabled() const { return redoCount_ != 0 || snapRedo_ != 0; }
  const UndoConfig& Config() const { return config_; }

 private:
  void EnsureRoom(int count);
  void PushUndo(const UndoStepRecord& step);
  void PushRedo(const UndoStepRecord& step);
  bool RecordChanges(const std::vector<InputChange>& changes);
  bool RecordStep(const InputChange& lead, const std::vector<InputChange>& others, bool othersRedone);
  // Keeps the writes a handler reports while an undo or redo runs it.
  void Hear(const std::vector<InputChange>& writes);
  // What a field input shows now, read through the window.
  std::optional<std::string> Shown(int item, int index) const;
  // What each input a step names (the change, its writes, what it replaced)
  // shows now, for those the window can read.
  std::map<std::pair<int, int>, std::string> ShownInputs(const UndoStepRecord& step) const;
  void PutBack(int item, int index, const std::string& text, char direction);
  // The writes reported during this undo or redo so far, one per input: the
  // text it held first (Old) and the text it holds last (New).
  std::vector<UndoStepRecord> Heard() const;
  void Undo(const UndoStepRecord& step);
  void Redo(const UndoStepRecord& step);
  // After a step is recorded: the memory slot's highlight goes unless the
  // item keeps it, and the buttons follow the lists.
  void StepRecorded(int item);
  void DeleteStaleSnapshots();
  bool IsWholeData(int item) const { return item >= config_.WholeDataItemFrom; }
  bool IsField(int item) const { return item < config_.FieldItemLimit; }
  // Puts back a whole-data step: saves the current data as `saveKind`, reads
  // the snapshot `readKind`. False when nothing was replaced.
  bool SwapSnapshot(char direction);
  bool Flags() const { return UndoRecording != 0 && UndoGuard != 0; }
  // Runs `visit` on every step of both lists.
  void EachStep(const std::function<void(UndoStepRecord&)>& visit);
  // Runs `keep` on the steps of the rows shown (RenumberIndexes) in both
  // lists; a step it turns down leaves its list, the others keeping their
  // order.
  void EachStepOfTheRowsShown(const std::function<bool(UndoStepRecord&)>& keep);
  // Drops the steps set aside on top of the undo list (`undo`) or the redo
  // list; false when the list is then empty.
  bool DropSetAsideSteps(bool undo);

  UndoConfig config_;
  UndoHooks hooks_;
  std::vector<UndoStepRecord> undoList_, redoList_;
  int undoCount_ = 0, redoCount_ = 0, capacity_ = 0;
  int snapUndo_ = 0, snapRedo_ = 0;
  int asideMarks_ = 0;  // the last mark SetAsideIndex gave
  // Recording off and the handlers' writes heard while a step is put back;
  // recording on again on every way out.
  class Replay {
   public:
    explicit Replay(UndoEngine& engine);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

   private:
    UndoEngine& engine_;
  };
  bool replaying_ = false;
  std::vector<InputChange> heard_;  // writes reported during an undo or redo
};

// An undo engine named from the program-wide state (work folder, snapshot
// prefixes), UndoStep 100.
void NameUndoEngine(UndoEngine& engine, const StartUpState& st);

}  // namespace zel
