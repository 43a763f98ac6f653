/*
 * Runs the memory slots by keeping three things in step: the slot files on disk, the used flags
 * and comments in the shared start-up state, and the control states in View. Start scans the files
 * and picks a mode; each mode change scans again and rebuilds the buttons. The highlighted slot is
 * stored nowhere but in its colour, which MC later searches for, so the active colours must differ
 * from the plain ones.
 */
#include "frame/calc_memory.h"

#include <cstdio>

#include "common/files.h"
#include "common/table_fields.h"
#include "platform/platform.h"

namespace zel {

namespace {
size_t Ix(int slot) { return static_cast<size_t>(slot); }
}  // namespace

std::string MemorySlotMissingText(const std::string& fileName) {
  std::string text = kReadFailedMessage;
  text += "\r\n";
  text += TableProblemText({"データファイル", "", kReadFailedTitle}, fileName, TableProblem::Missing);
  return text;
}

CalcMemory::CalcMemory(StartUpState& st, UndoEngine* undo, MemoryHooks hooks)
    : st_(st), undo_(undo), hooks_(std::move(hooks)) {}

void CalcMemory::Start() {
  ScanMemorySlots(st_);
  // Element 0 holds the number of used slots; elements 1 to 10 are the flags of the single slots.
  const bool any = st_.MemoSlotUsed[0] != 0;
  View.McEnabled = false;
  for (int i = 1; i <= kMemorySlots; ++i) View.SlotToolTip[Ix(i)] = st_.MemoSlotComment[Ix(i)];
  OptClcMemoMode_Click(any ? 0 : 1);
  View.AcEnabled = any;
}

void CalcMemory::OptClcMemoMode_Click(int index) {
  ScanMemorySlots(st_);
  const int n = st_.MemoSlotUsed[0];
  if (n != 0) {
    View.ReadModeEnabled = true;
    View.StoreModeEnabled = n != kMemorySlots;
  } else {
    View.ReadModeEnabled = false;
    View.StoreModeEnabled = true;
    // With no slot used there is nothing to read, so a request for read mode becomes store mode.
    index = 1;
    View.AcEnabled = false;
  }
  for (int i = 1; i <= kMemorySlots; ++i) {
    RgbColor& c = View.SlotColor[Ix(i)];
    if (st_.MemoSlotUsed[Ix(i)] != 0) {
      // A highlight survives the mode change only while it fits the slot's state; a highlighted
      // slot found empty by the scan gets the plain empty colour.
      if (c != st_.MemoFilledActiveColor) c = st_.MemoFilledColor;
    } else {
      if (c != st_.MemoEmptyActiveColor) c = st_.MemoEmptyColor;
    }
  }
  MemoMode = index;
  if (MemoMode == 0) {
    bool active = false;
    for (int i = 1; i <= kMemorySlots; ++i) {
      View.SlotEnabled[Ix(i)] = st_.MemoSlotUsed[Ix(i)] != 0;
      active = active || View.SlotColor[Ix(i)] == st_.MemoFilledActiveColor;
    }
    if (!View.McEnabled && active) View.McEnabled = true;
    View.MemoEnabled = false;
    View.FocusRequest = MemoryFrameView::Focus::Picture;
  } else {
    for (int i = 1; i <= kMemorySlots; ++i) {
      View.SlotEnabled[Ix(i)] = st_.MemoSlotUsed[Ix(i)] == 0;
    }
    View.MemoEnabled = true;
    View.FocusRequest = MemoryFrameView::Focus::MemoBox;
  }
}

// Takes the highlight from any other slot first, so one slot at most carries it. The slot must be
// filled, as it gets the filled colour whatever its flag says.
void CalcMemory::Highlight(int slot) {
  for (int i = 1; i <= kMemorySlots; ++i) {
    RgbColor& c = View.SlotColor[Ix(i)];
    if (c == st_.MemoFilledActiveColor) c = st_.MemoFilledColor;
    if (c == st_.MemoEmptyActiveColor) c = st_.MemoEmptyColor;
  }
  View.SlotColor[Ix(slot)] = st_.MemoFilledActiveColor;
}

void CalcMemory::ClearHighlight(bool disableMc) {
  for (int i = 1; i <= kMemorySlots; ++i) {
    RgbColor& c = View.SlotColor[Ix(i)];
    if (c == st_.MemoFilledActiveColor) c = st_.MemoFilledColor;
    if (c == st_.MemoEmptyActiveColor) c = st_.MemoEmptyColor;
  }
  if (disableMc) View.McEnabled = false;
}

// The file is looked up at each press instead of relying on the last scan. In store mode a slot
// whose file exists matches no branch, so its data are not overwritten.
void CalcMemory::BtnClcMemoNo_Click(int slot) {
  if (slot < 1 || slot > kMemorySlots) return;
  View.FocusRequest = MemoryFrameView::Focus::None;
  const std::string name = SlotFileName(slot);
  const auto found = FindFile(st_.WorkPath, name);
  if (found && MemoMode == 0) {
    // The slot is parsed whole first: a slot that cannot be read changes
    // nothing (the reader showed its message).
    std::optional<PreparedData> data;
    if (hooks_.Data.Prepare) data = hooks_.Data.Prepare(st_.WorkPath, FileNameOf(*found));
    if (data) {
      if (undo_) {
        undo_->UndoRecording = -1;
        // The whole-data step is recorded before Commit replaces the inputs. Both undo flags are
        // then 0 during Commit and go to -1 before the calculation runs.
        undo_->RecordUndo(hooks_.WholeDataItem, 1, "0", "1");
        undo_->UndoRecording = 0;
        undo_->UndoGuard = 0;
      }
      if (data->Commit) data->Commit();
      View.MemoText = data->Memo;
      st_.MemoSlotComment[Ix(slot)] = data->Memo;
      View.SlotToolTip[Ix(slot)] = data->Memo;
      Highlight(slot);
      View.McEnabled = true;
      if (undo_) {
        undo_->UndoRecording = -1;
        undo_->UndoGuard = -1;
      }
      if (hooks_.Calculate) hooks_.Calculate();
    }
  } else if (!found && MemoMode == 0 && st_.MemoSlotUsed[Ix(slot)] != 0) {
    // The slot shown as used lost its file since the last scan: said, and
    // nothing changes.
    platform().MsgBox(MemorySlotMissingText(name), vbCritical, kReadFailedTitle);
  } else if (!found && MemoMode == 1) {
    // An unset InputsTaken lets the store go on, while an unset Write hook below counts as a
    // failed store.
    if (InputsTaken && !InputsTaken()) return;
    const std::string memo = View.MemoText;
    const bool written = hooks_.Data.Write && hooks_.Data.Write(st_.WorkPath, name, memo);
    if (!written) {
      // The slot stays empty and is shown so.
      platform().MsgBox(kMemoryStoreFailed, vbCritical, kMemoryStoreFailedTitle);
    } else {
      st_.MemoSlotComment[Ix(slot)] = memo;
      View.SlotToolTip[Ix(slot)] = memo;
      // Only this slot's flag is set here; the count in element 0 is renewed by the scan at the
      // next mode change.
      st_.MemoSlotUsed[Ix(slot)] = 1;
      Highlight(slot);
      View.SlotEnabled[Ix(slot)] = false;
      View.ReadModeEnabled = true;
      View.AcEnabled = true;
      View.McEnabled = true;
    }
  }
  if (View.MemoEnabled) View.FocusRequest = MemoryFrameView::Focus::MemoBox;
}

// Resets flag, comment, tool tip and colour only; the caller deals with the file and the button's
// enabled state.
void CalcMemory::SetSlotEmpty(int slot, const RgbColor& colour) {
  st_.MemoSlotUsed[Ix(slot)] = 0;
  st_.MemoSlotComment[Ix(slot)].clear();
  View.SlotToolTip[Ix(slot)].clear();
  View.SlotColor[Ix(slot)] = colour;
}

void CalcMemory::BtnClcMemoMC_Click() {
  for (int i = 1; i <= kMemorySlots; ++i) {
    if (View.SlotColor[Ix(i)] != st_.MemoFilledActiveColor) continue;
    const auto found = FindFile(st_.WorkPath, SlotFileName(i));
    if (!found) continue;
    std::remove(found->c_str());
    // The empty active colour keeps the cleared slot marked, yet no longer matches the search
    // above, so a further MC cannot pick it again.
    SetSlotEmpty(i, st_.MemoEmptyActiveColor);
    View.SlotEnabled[Ix(i)] = MemoMode == 1;
    break;
  }
  View.McEnabled = false;
}

void CalcMemory::BtnClcMemoAC_Click() {
  if (platform().MsgBox(kMemoryClearAllPrompt, vbOKCancel + vbExclamation,
                        kMemoryClearAllTitle) != vbOK) {
    return;
  }
  for (int i = 1; i <= kMemorySlots; ++i) {
    SetSlotEmpty(i, st_.MemoEmptyColor);
    View.SlotEnabled[Ix(i)] = true;
    if (const auto found = FindFile(st_.WorkPath, SlotFileName(i))) std::remove(found->c_str());
  }
  View.MemoText.clear();
  // The mode change scans the folder, so it has to follow the removal of the files. In store mode
  // it is skipped, and the lines below set the buttons themselves.
  if (MemoMode == 0) OptClcMemoMode_Click(1);
  MemoMode = 1;
  View.ReadModeEnabled = false;
  View.McEnabled = false;
  View.AcEnabled = false;
}

}  // namespace zel
