#include <gtest/gtest.h>

#include "common/files.h"
#include "tests/shaft/files/undo_harness.h"

namespace zel {
namespace {

using testing_files::SampleModel;
using testing_files::ShaftWindowStandIn;

class MemoryTest : public ::testing::Test {
 protected:
  MemoryTest() : w(dir.path()), mem(w.st.StartUp, &w.engine, Hooks()) {
    // One memo box: the engine writes and restores the memory's text.
    w.memo = &mem.View.MemoText;
  }
  MemoryHooks Hooks() {
    MemoryHooks h = ShaftMemoryHooks(w.file);
    h.Calculate = [this] { ++calculations; };
    return h;
  }
  // Slot files written as the memory writes them.
  void StoreSlot(int slot, int nodes, const std::string& memo) {
    ShaftModel m = SampleModel(nodes);
    ReportSettingsRecord r;
    ShaftDataFile f(m, r);
    std::string name = MemorySlotFileName(kShaftMemoPrefix, slot);
    ASSERT_TRUE(f.WriteDataFile(dir.path(), name, memo));
  }
  std::string SlotPath(int slot) { return dir.path() + MemorySlotFileName(kShaftMemoPrefix, slot); }

  ScopedFakePlatform fake;
  TempFolder dir;
  ShaftWindowStandIn w;
  CalcMemory mem;
  int calculations = 0;
};

// The shaft's memory: a read is the shaft's whole-data undo item 90, whose
// undo brings the shaft data from before it back, and a store writes the
// current shaft data as ClcMemoJiku_07.qv$ with the memo on line 3.
TEST_F(MemoryTest, SlotsAreShaftDataFilesAndAReadIsItem90) {
  StoreSlot(3, 4, "slot three");
  w.model = SampleModel(2);
  w.Start();
  mem.Start();  // read mode: a slot is used
  mem.View.MemoText = "typed";
  mem.BtnClcMemoNo_Click(3);
  EXPECT_EQ(w.model.NodeCount, 4);
  EXPECT_EQ(calculations, 1);
  ASSERT_EQ(w.engine.UndoCount(), 1);
  EXPECT_EQ(w.engine.UndoList(1).Item, "90");
  w.engine.UndoRedo('U');
  EXPECT_EQ(w.model.NodeCount, 2);
  EXPECT_EQ(mem.View.MemoText, "typed");

  mem.OptClcMemoMode_Click(1);
  mem.BtnClcMemoNo_Click(7);
  const auto lines = *ReadTextLines(dir.path() + "ClcMemoJiku_07.qv$");
  EXPECT_EQ(lines[1], "Z8JK");
  EXPECT_EQ(lines[2], "typed");
  EXPECT_EQ(lines.size(), 25u + 26u + 1u);
}

}  // namespace
}  // namespace zel
