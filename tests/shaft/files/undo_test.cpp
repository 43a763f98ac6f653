#include <gtest/gtest.h>

#include "common/files.h"
#include "tests/shaft/files/undo_harness.h"

namespace zel {
namespace {

using testing_files::SampleModel;
using testing_files::ShaftWindowStandIn;

class UndoTest : public ::testing::Test {
 protected:
  UndoTest() : w(dir.path()) {}
  ScopedFakePlatform fake;
  TempFolder dir;
  ShaftWindowStandIn w;
  UndoEngine& e() { return w.engine; }
};

TEST_F(UndoTest, RecordsOnlyWithBothSwitchesOnAndARealChange) {
  w.Start();
  const struct {
    int recording, guard;
    const char *oldText, *newText;
    bool recorded;
  } cases[] = {
      {-1, -1, "10", "12", true},   {0, -1, "10", "12", false}, {-1, 0, "10", "12", false},
      {-1, -1, " 10", "10 ", false}, {-1, -1, "", "  ", false}, {1, 1, "a", "b", true},
  };
  int expected = 0;
  for (const auto& c : cases) {
    e().UndoRecording = c.recording;
    e().UndoGuard = c.guard;
    EXPECT_EQ(e().RecordUndo(kUndoLoadF, 2, c.oldText, c.newText), c.recorded)
        << c.oldText << "|" << c.newText;
    expected += c.recorded ? 1 : 0;
    EXPECT_EQ(e().UndoCount(), expected);
  }
  // The step keeps the texts as given, blanks included.
  EXPECT_EQ(e().UndoList(1), (UndoStepRecord{"3", "2", "10", "12"}));
}

TEST_F(UndoTest, ListsGrowInStepsAndKeepTheirSteps) {
  w.Start();
  EXPECT_EQ(e().UndoCapacity(), 100);
  for (int i = 1; i <= 100; ++i) e().RecordUndo(kUndoNodeX, 1, std::to_string(i), "x");
  EXPECT_EQ(e().UndoCapacity(), 100);
  e().RecordUndo(kUndoNodeX, 1, "101", "x");
  EXPECT_EQ(e().UndoCapacity(), 200);
  EXPECT_EQ(e().UndoList(1).Old, "1");
  EXPECT_EQ(e().UndoList(100).Old, "100");
  EXPECT_EQ(e().UndoList(101).Old, "101");
  // Undoing all of them and recording as many again overfills the redo list
  // of a fixed room; both lists grow instead.
  for (int i = 0; i < 101; ++i) e().UndoRedo('U');
  for (int i = 1; i <= 101; ++i) e().RecordUndo(kUndoNodeX, 1, std::to_string(i), "y");
  for (int i = 0; i < 101; ++i) e().UndoRedo('U');
  EXPECT_EQ(e().RedoCount(), 202);
  EXPECT_GE(e().UndoCapacity(), 202);
  EXPECT_EQ(e().RedoList(1).Old, "101");
  // InitUndo empties and shrinks them.
  e().InitUndo();
  EXPECT_EQ(e().UndoCapacity(), 100);
  EXPECT_EQ(e().UndoCount() + e().RedoCount(), 0);
  EXPECT_EQ(w.inits, 2);
}

TEST_F(UndoTest, TheOldestStepGoesAtTheLimit) {
  UndoConfig c = ShaftUndoConfig();
  c.MaxSteps = 3;
  UndoEngine small(c, w.Hooks());
  small.UndoStep = 2;
  small.InitUndo();
  small.UndoRecording = small.UndoGuard = -1;
  for (int i = 1; i <= 5; ++i) small.RecordUndo(kUndoNodeX, 1, std::to_string(i), "x");
  EXPECT_EQ(small.UndoCount(), 3);
  EXPECT_EQ(small.UndoList(1).Old, "3");
  EXPECT_EQ(small.UndoList(3).Old, "5");
}

TEST_F(UndoTest, UndoAndRedoPutValuesBackWithRecordingOff) {
  w.model = SampleModel(3);
  w.Start();
  e().RecordUndo(kUndoLoadT, 3, " 250 ", "300");
  w.model.LoadT[3] = 300;
  e().UndoRedo('U');
  ASSERT_EQ(w.calls.size(), 1u);
  EXPECT_EQ(w.calls[0].item, kUndoLoadT);
  EXPECT_EQ(w.calls[0].index, 3);
  EXPECT_EQ(w.calls[0].value, "250");  // blanks at the ends removed
  EXPECT_EQ(w.calls[0].direction, 'U');
  EXPECT_EQ(w.model.LoadT[3], 250);
  EXPECT_EQ(w.tab, 0);
  EXPECT_EQ(e().UndoRecording, -1);
  EXPECT_EQ(e().UndoGuard, -1);
  EXPECT_FALSE(w.undoButtons);
  EXPECT_TRUE(w.redoButtons);
  EXPECT_EQ(w.refreshes, 1);

  e().RecordUndo(kUndoDiaOut, 2, "20", "25");
  e().UndoRedo('U');
  EXPECT_EQ(w.tab, 1);
  EXPECT_EQ(e().RedoCount(), 2);

  // A new change, then redo: the redo re-applies the undone step.
  e().RecordUndo(kUndoMaterial, 0, "S45C", "SS400");
  e().UndoRedo('R');
  EXPECT_EQ(w.calls.back().item, kUndoDiaOut);
  EXPECT_EQ(w.calls.back().value, "25");
  EXPECT_EQ(w.calls.back().direction, 'R');
  EXPECT_EQ(e().UndoCount(), 2);
  EXPECT_EQ(e().UndoList(2).Item, "7");
  e().UndoRedo('R');
  EXPECT_EQ(w.model.LoadT[3], 300);
  EXPECT_EQ(e().RedoCount(), 0);
  EXPECT_FALSE(w.redoButtons);
}

TEST_F(UndoTest, PutBackDuringUndoCannotRecord) {
  w.Start();
  UndoHooks h = w.Hooks();
  UndoEngine* self = nullptr;
  h.PutBack = [&](int, int, const std::string&, char) {
    // The window's editor switches recording on while it opens on a row.
    self->UndoRecording = -1;
    EXPECT_FALSE(self->RecordUndo(kUndoNodeX, 1, "1", "2"));
  };
  UndoEngine eng(ShaftUndoConfig(), h);
  self = &eng;
  NameUndoEngine(eng, w.st.StartUp);
  eng.InitUndo();
  eng.UndoRecording = eng.UndoGuard = -1;
  eng.RecordUndo(kUndoNodeX, 1, "0", "5");
  eng.UndoRedo('U');
  EXPECT_EQ(eng.UndoCount(), 0);
  EXPECT_EQ(eng.RedoCount(), 1);
}

TEST_F(UndoTest, RowCommandsAndTabSwitchesAreNotRedone) {
  w.Start();
  e().RecordUndo(kUndoNodeRow, -4, "ADD", "");
  e().RecordUndo(kUndoNodeRow, -2, "DEL", "");
  e().RecordUndo(kUndoTab, 0, "0", "1");
  for (int i = 0; i < 3; ++i) e().UndoRedo('U');
  EXPECT_EQ(e().UndoCount(), 0);
  EXPECT_EQ(e().RedoCount(), 1);  // only the tab switch, a field step
  ASSERT_EQ(w.calls.size(), 3u);
  EXPECT_EQ(w.calls[0].item, kUndoTab);
  EXPECT_EQ(w.tab, 0);
  EXPECT_EQ(w.calls[1].value, "DEL");
  EXPECT_EQ(w.calls[2].value, "ADD");
  EXPECT_EQ(w.calls[2].index, -4);
  const ShaftUndoTarget t = ShaftUndoTargetOf(kUndoNodeRow, -4);
  EXPECT_EQ(t.kind, ShaftUndoTarget::Kind::NodeRow);
  EXPECT_EQ(t.Row, 3);
  // Undo and redo of empty lists only refresh the buttons.
  e().InitUndo();
  const int refreshes = w.refreshes;
  e().UndoRedo('U');
  e().UndoRedo('R');
  EXPECT_EQ(w.refreshes, refreshes);
  EXPECT_FALSE(w.undoButtons);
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
  EXPECT_EQ(e().SnapshotName('R', 12), "JIKUTMP_1A2CR12.qv$");
  EXPECT_EQ(HexText(255), "FF");
}

TEST_F(UndoTest, WholeDataUndoAndRedoSwapSnapshots) {
  w.model = SampleModel(2);
  w.memoBox = "before";
  w.Start();
  // A memory read: snapshot of the data before it, then new data.
  ASSERT_TRUE(e().RecordUndo(kUndoMemoryRead, 1, "0", "1"));
  EXPECT_EQ(e().SnapshotUndoCount(), 1);
  ASSERT_TRUE(FileExists(dir.path() + "JIKUTMP_1A2CU1.qv$"));
  const auto lines = *ReadTextLines(dir.path() + "JIKUTMP_1A2CU1.qv$");
  EXPECT_EQ(lines[2], "before");
  EXPECT_EQ(lines.size(), 25u + 26u + 1u);
  w.model = SampleModel(5);
  w.memoBox = "slot memo";

  e().UndoRedo('U');
  EXPECT_EQ(w.model.NodeCount, 2);
  EXPECT_EQ(w.memoBox, "before");
  EXPECT_TRUE(FileExists(dir.path() + "JIKUTMP_1A2CR1.qv$"));
  EXPECT_EQ(e().SnapshotUndoCount(), 0);
  EXPECT_EQ(e().SnapshotRedoCount(), 1);
  EXPECT_TRUE(w.redoButtons);
  EXPECT_TRUE(w.calls.empty());  // nothing went through the editors

  // The step can be redone: the "R" snapshot comes back.
  e().UndoRedo('R');
  EXPECT_EQ(w.model.NodeCount, 5);
  EXPECT_EQ(w.memoBox, "slot memo");
  EXPECT_EQ(e().SnapshotUndoCount(), 1);
  EXPECT_EQ(e().SnapshotRedoCount(), 0);
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_FALSE(w.redoButtons);
  e().UndoRedo('U');
  EXPECT_EQ(w.model.NodeCount, 2);
}

TEST_F(UndoTest, UnreadableSnapshotLeavesTheDataAndIsNotRedone) {
  w.model = SampleModel(2);
  w.Start();
  ASSERT_TRUE(e().RecordUndo(kUndoMemoryRead, 1, "0", "1"));
  WriteBytes(dir.path() + "JIKUTMP_1A2CU1.qv$", "Korvanaゼルヴァ・軸の応力計算\r\nZ8JK\r\nm\r\n 0 \r\n");
  w.model = SampleModel(4);
  e().UndoRedo('U');
  EXPECT_EQ(w.model.NodeCount, 4);
  EXPECT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(e().UndoCount(), 0);
  EXPECT_EQ(e().RedoCount(), 0);
  EXPECT_EQ(e().SnapshotRedoCount(), 0);
  EXPECT_FALSE(FileExists(dir.path() + "JIKUTMP_1A2CR1.qv$"));
}

TEST_F(UndoTest, WholeDataStepWithoutItsSnapshotIsNotRecorded) {
  w.model = SampleModel(2);
  w.Start();
  e().RecordUndo(kUndoNodeX, 1, "0", "1");
  e().WorkPath = dir.path() + "gone/";
  EXPECT_FALSE(e().RecordUndo(kUndoMemoryRead, 1, "0", "1"));
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().SnapshotUndoCount(), 0);
  e().WorkPath = dir.path();
  // A step taken back removes its snapshot.
  ASSERT_TRUE(e().RecordUndo(kUndoMemoryRead, 1, "0", "1"));
  e().WithdrawWholeDataStep();
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().SnapshotUndoCount(), 0);
  EXPECT_FALSE(FileExists(dir.path() + "JIKUTMP_1A2CU1.qv$"));
}

// Stale snapshots: all of the program's when no other instance runs, else
// only this process's. Files that only look alike stay.
TEST_F(UndoTest, StaleSnapshotCleanUp) {
  const std::vector<std::string> own{"JIKUTMP_1A2CU1.qv$", "JIKUTMP_1A2CR3.qv$",
                                     "jikutmp_1a2cu2.QV$"};
  const std::vector<std::string> others{"JIKUTMP_1A2C5U1.qv$", "JIKUTMP_FFU1.qv$"};
  const std::vector<std::string> unrelated{"JIKUTMP_notes.qv$", "JIKUTMP_1A2CU1.txt",
                                           "ClcMemoJiku_01.qv$", "SPRTMP_1A2CU1.qv$"};
  for (bool otherInstance : {true, false}) {
    SCOPED_TRACE(otherInstance);
    for (const auto* group : {&own, &others, &unrelated}) {
      for (const auto& n : *group) WriteBytes(dir.path() + n, "x");
    }
    fake->otherInstance = otherInstance;
    e().InitUndo();
    for (const auto& n : own) EXPECT_FALSE(FileExists(dir.path() + n)) << n;
    for (const auto& n : others) EXPECT_EQ(FileExists(dir.path() + n), otherInstance) << n;
    for (const auto& n : unrelated) EXPECT_TRUE(FileExists(dir.path() + n)) << n;
  }
}

}  // namespace
}  // namespace zel
