#include <gtest/gtest.h>

#include "common/files.h"
#include "tests/shaft/files/undo_harness.h"

namespace zel {
namespace {

using testing_files::SampleModel;
using testing_files::ShaftWindowStandIn;

using UndoTest = testing_undo::UndoFixture<ShaftWindowStandIn>;

TEST_F(UndoTest, RowCommandsAndTabSwitchesAreNotRedone) {
  w.Start();
  e().RecordUndo(kUndoNodeRow, -4, "ADD", "");
  e().RecordUndo(kUndoNodeRow, -2, "DEL", "");
  e().RecordUndo(kUndoTab, 0, "0", "1");
  // Undo takes the newest step first, so calls[0] is the tab switch, calls[1] the deletion and
  // calls[2] the addition.
  for (int i = 0; i < 3; ++i) e().UndoRedo('U');
  EXPECT_EQ(e().UndoCount(), 0);
  EXPECT_EQ(e().RedoCount(), 1);  // only the tab switch, a field step
  ASSERT_EQ(w.calls.size(), 3u);
  EXPECT_EQ(w.calls[0].item, kUndoTab);
  EXPECT_EQ(w.tab, 0);
  EXPECT_EQ(w.calls[1].value, "DEL");
  EXPECT_EQ(w.calls[2].value, "ADD");
  EXPECT_EQ(w.calls[2].index, -4);
  // A row command carries its row as a negative index: -4 gives the zero-based row 3.
  const ShaftUndoTarget t = ShaftUndoTargetOf(kUndoNodeRow, -4);
  EXPECT_EQ(t.kind, ShaftUndoTarget::Kind::NodeRow);
  EXPECT_EQ(t.Row, 3);
}

TEST_F(UndoTest, TabSwitchKeepsTheMemoryHighlight) {
  w.Start();
  e().RecordUndo(kUndoTab, 0, "1", "0");
  EXPECT_EQ(w.highlightCleared, 0);
  e().RecordUndo(kUndoSupport, 1, "自由", "支持");
  EXPECT_EQ(w.highlightCleared, 1);
  EXPECT_TRUE(ShaftTabSwitchRecorded(0, 0));
  EXPECT_TRUE(ShaftTabSwitchRecorded(1, 0));
  EXPECT_FALSE(ShaftTabSwitchRecorded(2, 0));
  EXPECT_FALSE(ShaftTabSwitchRecorded(1, 1));
}

TEST(ShaftUndoTargets, ItemsGoToTheirEditors) {
  const struct {
    int item, index;
    ShaftUndoTarget::Kind kind;
    int tab, row, column;
    const char* control;
  } cases[] = {
      {1, 3, ShaftUndoTarget::Kind::NodeEditor, 0, 2, 1, "TxtPos"},
      {6, 1, ShaftUndoTarget::Kind::NodeEditor, 0, 0, 6, "TxtLoadT"},
      {7, 2, ShaftUndoTarget::Kind::ElemEditor, 1, 1, 2, "TxtDiaOut"},
      {9, 5, ShaftUndoTarget::Kind::ElemEditor, 1, 4, 4, "TxtLoadE"},
      {10, 0, ShaftUndoTarget::Kind::Material, 1, -1, -1, "ComboZai"},
      {11, 0, ShaftUndoTarget::Kind::Tab, -1, -1, -1, "TabMain"},
      {90, 1, ShaftUndoTarget::Kind::WholeData, -1, -1, -1, ""},
      {kUndoNodeMerge, 1, ShaftUndoTarget::Kind::WholeData, -1, -1, -1, ""},
      {kUndoLoadClear, 1, ShaftUndoTarget::Kind::WholeData, -1, -1, -1, ""},
      {15, 1, ShaftUndoTarget::Kind::None, -1, -1, -1, ""},
  };
  for (const auto& c : cases) {
    const ShaftUndoTarget t = ShaftUndoTargetOf(c.item, c.index);
    EXPECT_EQ(t.kind, c.kind) << c.item;
    EXPECT_EQ(t.Tab, c.tab) << c.item;
    EXPECT_EQ(t.Row, c.row) << c.item;
    EXPECT_EQ(t.Column, c.column) << c.item;
    EXPECT_STREQ(t.Control, c.control);
  }
}

// ---- whole-data steps and snapshot files ------------------------------------------

TEST_F(UndoTest, SnapshotNamesCarryThePidInHexadecimal) {
  EXPECT_EQ(w.st.StartUp.SnapshotPidPrefix, "JIKUTMP_1A2C");
  EXPECT_EQ(e().SnapshotName('U', 1), "JIKUTMP_1A2CU1.qv$");
  // Only the pid is hexadecimal; step number 12 stays decimal in the name.
  EXPECT_EQ(e().SnapshotName('R', 12), "JIKUTMP_1A2CR12.qv$");
  EXPECT_EQ(HexText(255), "FF");
}

// The shaft's hooks: a whole-data step keeps the data before it as a
// current-layout shaft data file with the memo box on line 3, and its undo
// reads the shaft data back.
TEST_F(UndoTest, SnapshotsAreShaftDataFiles) {
  w.model = SampleModel(2);
  w.memoBox = "before";
  w.Start();
  ASSERT_TRUE(e().RecordUndo(kUndoMemoryRead, 1, "0", "1"));
  const auto lines = *ReadTextLines(dir.path() + "JIKUTMP_1A2CU1.qv$");
  EXPECT_EQ(lines[1], "Z8JK");
  EXPECT_EQ(lines[2], "before");
  EXPECT_EQ(lines.size(), 25u + 26u + 1u);
  // A different model and memo stand for what the memory read loaded, so the undo has to fetch
  // both from the U1 file.
  w.model = SampleModel(5);
  w.memoBox = "slot memo";
  e().UndoRedo('U');
  EXPECT_EQ(w.model.NodeCount, 2);
  EXPECT_EQ(w.memoBox, "before");
  EXPECT_TRUE(FileExists(dir.path() + "JIKUTMP_1A2CR1.qv$"));
  EXPECT_TRUE(w.calls.empty());  // nothing went through the editors
}

}  // namespace
}  // namespace zel
