// The calculation memory with the toy window: real slot files in a temporary
// work folder, store and read, "MC" and "AC", and the read as an undoable
// whole-data step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/files.h"
#include "tests/frame/toy_calculator.h"

namespace zel {
namespace {

using namespace toy;
using Focus = MemoryFrameView::Focus;

// Fixture that runs a real CalcMemory on the toy window's state, engine and data file. The slot
// files lie in a temporary folder, and message boxes go to the fake platform.
class MemoryTest : public ::testing::Test {
 protected:
  // Hooks() is called while mem and calculations are not yet constructed, so it may read only w;
  // its lambda just keeps `this` for later calls.
  MemoryTest() : w(dir.path()), mem(w.st, &w.engine, Hooks()) {
    // One memo box: the engine writes and restores the memory's text.
    w.memo = &mem.View.MemoText;
  }
  // The store test builds a second CalcMemory from the same hooks, so both memories share one data
  // file and one counter.
  MemoryHooks Hooks() {
    MemoryHooks h;
    // A slot is written from w.file and read back into it, so tests check a read by looking at
    // w.file.data.
    h.Data = w.file.Access();
    h.WholeDataItem = kToyMemoryRead;
    // The counter tells a read that went through (one calculation) from a store, a refusal or a
    // mere focus move (none).
    h.Calculate = [this] { ++calculations; };
    return h;
  }
  // A slot file written as the memory writes it.
  void StoreSlot(int slot, const std::string& label, const std::string& memo) {
    // A separate ToyFile keeps the window's own data out of the slot file, so a later read visibly
    // changes w.file.
    ToyFile f;
    f.data.Label = label;
    // A failing ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(f.Access().Write(dir.path(), SlotName(slot), memo));
  }
  std::string SlotName(int slot) { return MemorySlotFileName(kToyMemoPrefix, slot); }
  std::string SlotPath(int slot) { return dir.path() + SlotName(slot); }
  // The view's arrays are indexed by the slot number itself, 1 to 10, with no shift to 0.
  const RgbColor& Colour(int slot) { return mem.View.SlotColor[static_cast<size_t>(slot)]; }
  bool Enabled(int slot) { return mem.View.SlotEnabled[static_cast<size_t>(slot)]; }

  ScopedFakePlatform fake;
  // The order of these members matters: w takes the folder's path and mem takes w's state and
  // engine, so each must be constructed before the next.
  TempFolder dir;
  ToyWindow w;
  CalcMemory mem;
  int calculations = 0;
};

// With no slot file to read, Start chooses mode 1 (store). There the empty slots are the ones that
// can be pressed, so all ten are enabled.
TEST_F(MemoryTest, StartWithoutSlotsChoosesStoreMode) {
  mem.Start();
  EXPECT_EQ(mem.MemoMode, 1);
  EXPECT_FALSE(mem.View.ReadModeEnabled);
  EXPECT_TRUE(mem.View.StoreModeEnabled);
  EXPECT_FALSE(mem.View.AcEnabled);
  EXPECT_FALSE(mem.View.McEnabled);
  EXPECT_TRUE(mem.View.MemoEnabled);
  EXPECT_EQ(mem.View.FocusRequest, Focus::MemoBox);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Colour(i), w.st.MemoEmptyColor);
    EXPECT_TRUE(Enabled(i));
  }
}

TEST_F(MemoryTest, StoreInSlotSevenAndFindItAtTheNextStart) {
  w.file.data.Label = "stored";
  // The folder is still empty, so Start chooses store mode and the click below stores instead of
  // reading.
  mem.Start();
  mem.View.MemoText = "案Ｂ, 細軸";
  mem.BtnClcMemoNo_Click(7);
  // The name is spelled out here to pin the two-digit number, 7 giving "07". The ASSERT also
  // guards the dereference of the lines below.
  ASSERT_TRUE(FileExists(dir.path() + "ClcMemoToy_07.qv$"));
  const auto lines = *ReadTextLines(SlotPath(7));
  EXPECT_EQ(lines[1], "Z8TY");
  EXPECT_EQ(lines[2], "案Ｂ, 細軸");
  EXPECT_EQ(Colour(7), w.st.MemoFilledActiveColor);
  // In store mode a filled slot cannot be pressed, so a slot locks itself as soon as it is stored.
  EXPECT_FALSE(Enabled(7));
  EXPECT_TRUE(mem.View.ReadModeEnabled);
  EXPECT_TRUE(mem.View.AcEnabled);
  EXPECT_TRUE(mem.View.McEnabled);
  EXPECT_EQ(mem.View.SlotToolTip[7], "案Ｂ, 細軸");
  EXPECT_EQ(w.st.MemoSlotUsed[7], 1);
  EXPECT_EQ(mem.View.FocusRequest, Focus::MemoBox);
  // A store leaves the data and the undo lists alone.
  EXPECT_EQ(w.engine.UndoCount(), 0);
  EXPECT_EQ(calculations, 0);

  // A second memory over the same folder stands for the next start. It finds slot 7 and chooses
  // read mode, where filled slots are enabled and empty ones are not.
  CalcMemory next(w.st, &w.engine, Hooks());
  next.Start();
  EXPECT_EQ(next.MemoMode, 0);
  EXPECT_TRUE(next.View.AcEnabled);
  EXPECT_EQ(next.View.SlotToolTip[7], "案Ｂ, 細軸");
  EXPECT_TRUE(next.View.SlotEnabled[7]);
  EXPECT_FALSE(next.View.SlotEnabled[6]);
  EXPECT_FALSE(next.View.MemoEnabled);
  EXPECT_EQ(next.View.FocusRequest, Focus::Picture);
}

TEST_F(MemoryTest, FailedStoreShowsAMessageAndLeavesTheSlotEmpty) {
  mem.Start();
  // The folder is changed only after Start: the store takes the work path at the click, and this
  // one does not exist.
  w.st.WorkPath = dir.path() + "not/there/";
  mem.View.MemoText = "m";
  mem.BtnClcMemoNo_Click(4);
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "データ保存に失敗しました．");
  EXPECT_EQ(fake->messages[0].title, "現データ保存");
  EXPECT_EQ(w.st.MemoSlotUsed[4], 0);
  EXPECT_EQ(Colour(4), w.st.MemoEmptyColor);
  EXPECT_TRUE(Enabled(4));
  EXPECT_FALSE(mem.View.ReadModeEnabled);
  EXPECT_FALSE(mem.View.McEnabled);
  EXPECT_EQ(mem.View.SlotToolTip[4], "");
}

TEST_F(MemoryTest, InputsHoldingNoNumberStoreNothing) {
  mem.Start();
  int asked = 0;
  // A false answer must end the store before a file is written or the slot is marked as used.
  mem.InputsTaken = [&] {
    ++asked;
    return false;
  };
  mem.View.MemoText = "m";
  mem.BtnClcMemoNo_Click(5);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(FileExists(SlotPath(5)));
  EXPECT_EQ(w.st.MemoSlotUsed[5], 0);
  EXPECT_EQ(Colour(5), w.st.MemoEmptyColor);
  EXPECT_TRUE(Enabled(5));
  // The window named the box and gave it the focus: the memory asks for none.
  EXPECT_EQ(mem.View.FocusRequest, Focus::None);
}

TEST_F(MemoryTest, AllTenUsedDisablesTheStoreMode) {
  for (int i = 1; i <= 10; ++i) StoreSlot(i, "s", "m" + std::to_string(i));
  mem.Start();
  // Start chose read mode because slots are filled. In store mode only empty slots can be pressed,
  // so with ten filled none is left.
  mem.OptClcMemoMode_Click(1);
  EXPECT_FALSE(mem.View.StoreModeEnabled);
  EXPECT_TRUE(mem.View.ReadModeEnabled);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Enabled(i));
}

TEST_F(MemoryTest, ReadSlotThreeThenUndoAndMc) {
  StoreSlot(3, "slot data", "slot three");
  w.file.data.Label = "current";
  w.Start();
  mem.Start();
  // This text differs from the slot's memo, so the undo below shows that the memo comes back along
  // with the data.
  mem.View.MemoText = "typed memo";
  ASSERT_EQ(mem.MemoMode, 0);
  mem.BtnClcMemoNo_Click(3);
  EXPECT_EQ(w.file.data.Label, "slot data");
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(mem.View.MemoText, "slot three");
  EXPECT_EQ(Colour(3), w.st.MemoFilledActiveColor);
  EXPECT_TRUE(mem.View.McEnabled);
  EXPECT_EQ(w.engine.UndoRecording, -1);
  EXPECT_EQ(w.engine.UndoGuard, -1);
  // The whole read is one step, so a single undo restores both the data and the memo.
  ASSERT_EQ(w.engine.UndoCount(), 1);
  EXPECT_EQ(w.engine.UndoList(1), (UndoStepRecord{"80", "1", "0", "1", {}, false, {}}));
  EXPECT_TRUE(w.undoButtons);

  // Undo brings back the data and the memo from before the read and writes
  // this process's first "R" snapshot.
  w.engine.UndoRedo('U');
  EXPECT_EQ(w.file.data.Label, "current");
  EXPECT_EQ(mem.View.MemoText, "typed memo");
  EXPECT_TRUE(FileExists(dir.path() + "TOYTMP_2BR1.qv$"));

  // "MC" deletes the highlighted slot.
  mem.BtnClcMemoMC_Click();
  EXPECT_FALSE(FileExists(SlotPath(3)));
  // The emptied slot keeps its highlight, so it takes the active empty colour and not the plain
  // one.
  EXPECT_EQ(Colour(3), w.st.MemoEmptyActiveColor);
  EXPECT_FALSE(Enabled(3));  // read mode
  EXPECT_FALSE(mem.View.McEnabled);
  EXPECT_EQ(w.st.MemoSlotUsed[3], 0);
  EXPECT_EQ(mem.View.SlotToolTip[3], "");
}

// A slot is the program's own file: what CP932 has not (a name from a
// table read in UTF-8, a typed sign) comes back from it as it was, not as
// "?". The data file the user saves stays CP932.
TEST_F(MemoryTest, ASlotGivesBackEveryCharacterAsTyped) {
  w.file.data.Label = "PTFE® 樹脂";
  w.file.title = "PTFE®製シャフト Ø25";
  // CP932 has ① but not é, so the comment mixes both kinds of character.
  w.file.comment = "注記 ①\r\né";
  mem.Start();
  mem.View.MemoText = "案 Ø25";
  mem.BtnClcMemoNo_Click(4);
  ASSERT_TRUE(FileExists(SlotPath(4)));
  // The values are overwritten first, so that what is compared below can only have come from the
  // slot.
  w.file.data.Label = "current";
  w.file.title = w.file.comment = "";
  // The store left the memory in store mode, where a click on the filled slot would read nothing.
  mem.OptClcMemoMode_Click(0);
  mem.BtnClcMemoNo_Click(4);
  EXPECT_EQ(w.file.data.Label, "PTFE® 樹脂");
  EXPECT_EQ(w.file.title, "PTFE®製シャフト Ø25");
  EXPECT_EQ(w.file.comment, "注記 ①\r\né");
  EXPECT_EQ(mem.View.MemoText, "案 Ø25");
  EXPECT_EQ(mem.View.SlotToolTip[4], "案 Ø25");
  std::string saved = "a.Z8TY";
  ASSERT_TRUE(w.file.WriteDataFile(dir.path(), saved, "Ver8"));
  const std::vector<std::string> lines = ReadTextLines(dir.path() + saved).value_or(std::vector<std::string>{});
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PTFE? 樹脂"), lines.end());
}

TEST_F(MemoryTest, InputChangeRemovesTheHighlightButATabSwitchKeepsIt) {
  StoreSlot(2, "s", "m");
  w.Start();
  mem.Start();
  mem.BtnClcMemoNo_Click(2);
  ASSERT_EQ(Colour(2), w.st.MemoFilledActiveColor);
  mem.ClearHighlight(false);  // an opened data file: "MC" stays
  EXPECT_EQ(Colour(2), w.st.MemoFilledColor);
  EXPECT_TRUE(mem.View.McEnabled);
  mem.BtnClcMemoNo_Click(2);
  // The window wires the engine's hook to ClearHighlight(true).
  const int before = w.highlightCleared;
  w.engine.RecordUndo(kToyTab, 0, "0", "1");
  EXPECT_EQ(w.highlightCleared, before);
  w.engine.RecordUndo(kToyLength, 0, "0", "1");
  EXPECT_EQ(w.highlightCleared, before + 1);
  mem.ClearHighlight(true);
  EXPECT_EQ(Colour(2), w.st.MemoFilledColor);
  EXPECT_FALSE(mem.View.McEnabled);
}

TEST_F(MemoryTest, RefusedSlotChangesNothing) {
  // The first line names another calculator, so the file is refused although its slot counts as
  // used.
  WriteBytes(SlotPath(5), Utf8ToCp932("Korvanaゼルヴァ・ばね計算\r\nZ8S2\r\nspring\r\n"));
  w.file.data.Label = "keep";
  w.Start();
  mem.Start();
  mem.View.MemoText = "keep";
  // Set after Start, so that a tooltip rewritten by the refused read would show.
  mem.View.SlotToolTip[5] = "tip";
  mem.BtnClcMemoNo_Click(5);
  EXPECT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(w.file.data.Label, "keep");
  EXPECT_EQ(mem.View.MemoText, "keep");
  EXPECT_EQ(mem.View.SlotToolTip[5], "tip");
  EXPECT_EQ(calculations, 0);
  EXPECT_EQ(w.engine.UndoCount(), 0);
  // The refusal must come before the undo snapshot is written, or a read that never happened would
  // leave a file behind.
  EXPECT_FALSE(FileExists(dir.path() + "TOYTMP_2BU1.qv$"));
  EXPECT_NE(Colour(5), w.st.MemoFilledActiveColor);
}

// A used slot whose file went after the start (deleted by hand or by
// another window): its read says so and changes nothing.
TEST_F(MemoryTest, AUsedSlotWhoseFileIsGoneSaysSoAndChangesNothing) {
  StoreSlot(3, "slot data", "slot three");
  StoreSlot(5, "other", "slot five");
  w.file.data.Label = "keep";
  w.Start();
  mem.Start();
  // A successful read first gives the memory a highlight, an undo step and one calculation, so
  // there is something the failed read could disturb.
  mem.BtnClcMemoNo_Click(5);
  ASSERT_EQ(w.engine.UndoCount(), 1);
  const MemoryFrameView before = mem.View;
  const std::string label = w.file.data.Label;
  ASSERT_TRUE(std::filesystem::remove(SlotPath(3)));
  mem.BtnClcMemoNo_Click(3);
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->LastMessage().prompt,
            "データ読込に失敗しました．\r\nデータファイル（ClcMemoToy_03.qv$）が見つかりません．");
  EXPECT_EQ(fake->LastMessage().title, "既存データ読込");
  EXPECT_EQ(fake->LastMessage().style, vbCritical);
  EXPECT_EQ(w.file.data.Label, label);
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(w.engine.UndoCount(), 1);
  EXPECT_EQ(mem.View.MemoText, before.MemoText);
  EXPECT_EQ(mem.View.SlotColor, before.SlotColor);
  EXPECT_EQ(mem.View.SlotEnabled, before.SlotEnabled);
  EXPECT_EQ(mem.View.SlotToolTip, before.SlotToolTip);
  EXPECT_EQ(mem.View.McEnabled, before.McEnabled);
  // The slot stays marked as used: the failed read does not bring the marks in line with the
  // folder.
  EXPECT_EQ(w.st.MemoSlotUsed[3], 1);
}

TEST_F(MemoryTest, SlotNotMatchingTheModeOnlyMovesTheFocus) {
  StoreSlot(1, "first", "m");
  mem.Start();
  ASSERT_EQ(mem.MemoMode, 0);
  mem.BtnClcMemoNo_Click(6);  // empty slot in read mode
  EXPECT_FALSE(FileExists(SlotPath(6)));
  mem.OptClcMemoMode_Click(1);
  w.file.data.Label = "second";
  mem.BtnClcMemoNo_Click(1);  // used slot in store mode: never overwritten
  // Index 6 is the label: three head lines (program, kind, memo), then three numbers at 3 to 5.
  EXPECT_EQ(ReadTextLines(SlotPath(1))->at(6), "first");
  EXPECT_EQ(calculations, 0);
  EXPECT_EQ(mem.View.FocusRequest, Focus::MemoBox);
}

TEST_F(MemoryTest, AllClear) {
  StoreSlot(1, "s", "a");
  StoreSlot(9, "s", "b");
  mem.Start();
  mem.View.MemoText = "memo";
  // Cancel must leave the files and the mode as they were.
  fake->msgAnswers = {vbCancel};
  mem.BtnClcMemoAC_Click();
  EXPECT_TRUE(FileExists(SlotPath(1)));
  EXPECT_EQ(mem.MemoMode, 0);
  EXPECT_EQ(fake->LastMessage().prompt,
            "計算メモリを全てクリアします。一旦クリアすると元には戻せませんがよろしいですか？");
  EXPECT_EQ(fake->LastMessage().title, "計算メモリＡＣ");
  EXPECT_EQ(fake->LastMessage().style, vbOKCancel + vbExclamation);

  fake->msgAnswers = {vbOK};
  mem.BtnClcMemoAC_Click();
  EXPECT_FALSE(FileExists(SlotPath(1)));
  EXPECT_FALSE(FileExists(SlotPath(9)));
  // With no slot left to read, the memory falls back to store mode, as at a start without slots.
  EXPECT_EQ(mem.MemoMode, 1);
  EXPECT_FALSE(mem.View.ReadModeEnabled);
  EXPECT_FALSE(mem.View.McEnabled);
  EXPECT_FALSE(mem.View.AcEnabled);
  EXPECT_EQ(mem.View.MemoText, "");
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Colour(i), w.st.MemoEmptyColor);
    EXPECT_TRUE(Enabled(i));
    EXPECT_EQ(w.st.MemoSlotUsed[static_cast<size_t>(i)], 0);
  }
}

}  // namespace
}  // namespace zel
