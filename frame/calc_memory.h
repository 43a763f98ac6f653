// The calculation memory of a calculator window: ten slot files in the work
// folder, MemoPrefix & "_01.qv$" … "_10.qv$", each a data file whose line 3
// is the slot's memo.
//
// In store mode a slot button writes the current data into an empty slot; in
// read mode it reads a used slot back as an undoable whole-data step and
// recalculates. "MC" clears the highlighted slot, "AC" all slots. This class
// holds the state of the memory frame's controls as data; the window shows
// it and forwards its handlers here.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/startup.h"
#include "frame/data_file_frame.h"
#include "frame/undo_engine.h"

namespace zel {

// The controls of the memory frame.
struct MemoryFrameView {
  // Slot buttons 1..10 (element 0 unused).
  std::array<RgbColor, kMemorySlots + 1> SlotColor{};
  std::array<bool, kMemorySlots + 1> SlotEnabled{};
  std::array<std::string, kMemorySlots + 1> SlotToolTip;
  bool ReadModeEnabled = true;   // "MR"
  bool StoreModeEnabled = true;  // the store key
  bool McEnabled = false;
  bool AcEnabled = false;
  std::string MemoText;          // the memo box
  bool MemoEnabled = true;
  enum class Focus { None, Picture, MemoBox };
  Focus FocusRequest = Focus::None;  // where the focus goes after a handler
};

// What a calculator supplies to its memory.
struct MemoryHooks {
  DataFileAccess Data;              // the calculator's data file
  std::function<void()> Calculate;  // presses the calculate button
  int WholeDataItem = 0;            // the whole-data undo item of a slot read (the shaft's 90)
};

inline constexpr const char* kMemoryClearAllPrompt =
    "計算メモリを全てクリアします。一旦クリアすると元には戻せませんがよろしいですか？";
inline constexpr const char* kMemoryClearAllTitle = "計算メモリＡＣ";
// A slot that cannot be written.
inline constexpr const char* kMemoryStoreFailed = "データ保存に失敗しました．";
inline constexpr const char* kMemoryStoreFailedTitle = "現データ保存";
// A used slot whose file is gone when it is read (deleted by hand, by
// another window of the program), titled kReadFailedTitle:
// "データ読込に失敗しました．" and "データファイル（<name>）が見つかりません．"
// on its own line.
std::string MemorySlotMissingText(const std::string& fileName);

class CalcMemory {
 public:
  // `undo` may be null (a calculator without undo).
  CalcMemory(StartUpState& st, UndoEngine* undo, MemoryHooks hooks);

  MemoryFrameView View;
  int MemoMode = 0;  // 0 read, 1 store
  // False when an input to be stored holds no number (the window has named
  // it): the slot stays empty. The memory frame sets it.
  std::function<bool()> InputsTaken;

  // The window's start: scans the slots, chooses read mode when a slot is
  // used (else store mode), sets "AC", "MC" and the tool tips.
  void Start();
  // Handlers of the frame's controls.
  void OptClcMemoMode_Click(int index);
  void BtnClcMemoNo_Click(int slot);
  void BtnClcMemoMC_Click();
  void BtnClcMemoAC_Click();
  // A recorded input change (disableMc) or an opened file: the highlighted
  // slot returns to its plain colour.
  void ClearHighlight(bool disableMc);

  std::string SlotFileName(int slot) const { return MemorySlotFileName(st_.MemoPrefix, slot); }

 private:
  void Highlight(int slot);
  void SetSlotEmpty(int slot, const RgbColor& colour);
  StartUpState& st_;
  UndoEngine* undo_;
  MemoryHooks hooks_;
};

}  // namespace zel
