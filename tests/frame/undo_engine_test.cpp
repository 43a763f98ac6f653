// The undo engine with the toy window: recording, field steps, growth,
// whole-data steps with their snapshot files and the clean-up of stale
// snapshots.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/files.h"
#include "tests/frame/toy_calculator.h"

namespace zel {
namespace {

using namespace toy;

using UndoTest = testing_undo::UndoFixture<ToyWindow>;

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
    EXPECT_EQ(e().RecordUndo(kToyLength, 2, c.oldText, c.newText), c.recorded)
        << c.oldText << "|" << c.newText;
    expected += c.recorded ? 1 : 0;
    EXPECT_EQ(e().UndoCount(), expected);
  }
  // The step keeps the texts as given, blanks included.
  EXPECT_EQ(e().UndoList(1), (UndoStepRecord{"3", "2", "10", "12", {}, false, {}}));
}

TEST_F(UndoTest, ListsGrowInStepsAndKeepTheirSteps) {
  w.Start();
  EXPECT_EQ(e().UndoCapacity(), 100);
  for (int i = 1; i <= 100; ++i) e().RecordUndo(kToyMode, 0, std::to_string(i), "x");
  EXPECT_EQ(e().UndoCapacity(), 100);
  e().RecordUndo(kToyMode, 0, "101", "x");
  EXPECT_EQ(e().UndoCapacity(), 200);
  EXPECT_EQ(e().UndoList(1).Old, "1");
  EXPECT_EQ(e().UndoList(100).Old, "100");
  EXPECT_EQ(e().UndoList(101).Old, "101");
  // Undoing all of them and recording as many again overfills the redo list
  // of a fixed room; both lists grow instead.
  for (int i = 0; i < 101; ++i) e().UndoRedo('U');
  for (int i = 1; i <= 101; ++i) e().RecordUndo(kToyMode, 0, std::to_string(i), "y");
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
  UndoConfig c = ToyUndoConfig();
  c.MaxSteps = 3;
  UndoEngine small(c, w.Hooks());
  small.UndoStep = 2;
  small.InitUndo();
  small.UndoRecording = small.UndoGuard = -1;
  for (int i = 1; i <= 5; ++i) small.RecordUndo(kToyMode, 0, std::to_string(i), "x");
  EXPECT_EQ(small.UndoCount(), 3);
  EXPECT_EQ(small.UndoList(1).Old, "3");
  EXPECT_EQ(small.UndoList(3).Old, "5");
}

TEST_F(UndoTest, UndoAndRedoPutValuesBackWithRecordingOff) {
  w.file.data.Length = 300;
  w.Start();
  e().RecordUndo(kToyLength, 3, " 250 ", "300");
  e().UndoRedo('U');
  ASSERT_EQ(w.calls.size(), 1u);
  EXPECT_EQ(w.calls[0].item, kToyLength);
  EXPECT_EQ(w.calls[0].index, 3);
  EXPECT_EQ(w.calls[0].value, " 250 ");  // as the control showed it, blanks included
  EXPECT_EQ(w.calls[0].direction, 'U');
  EXPECT_EQ(w.file.data.Length, 250);
  EXPECT_EQ(e().UndoRecording, -1);
  EXPECT_EQ(e().UndoGuard, -1);
  EXPECT_FALSE(w.undoButtons);
  EXPECT_TRUE(w.redoButtons);
  EXPECT_EQ(w.refreshes, 1);

  e().RecordUndo(kToyMode, 0, "1", "2");
  e().UndoRedo('U');
  EXPECT_EQ(e().RedoCount(), 2);

  // A new change, then redo: the redo re-applies the undone step.
  e().RecordUndo(kToyLabel, 0, "a", "b");
  e().UndoRedo('R');
  EXPECT_EQ(w.calls.back().item, kToyMode);
  EXPECT_EQ(w.calls.back().value, "2");
  EXPECT_EQ(w.calls.back().direction, 'R');
  EXPECT_EQ(e().UndoCount(), 2);
  EXPECT_EQ(e().UndoList(2).Item, "2");
  e().UndoRedo('R');
  EXPECT_EQ(w.file.data.Length, 300);
  EXPECT_EQ(e().RedoCount(), 0);
  EXPECT_FALSE(w.redoButtons);
}

TEST_F(UndoTest, PutBackDuringUndoCannotRecord) {
  w.Start();
  UndoHooks h = w.Hooks();
  UndoEngine* self = nullptr;
  h.PutBack = [&](int, int, const std::string&, char) {
    // A window's editor switches recording on while it opens on a row.
    self->UndoRecording = -1;
    EXPECT_FALSE(self->RecordUndo(kToyMode, 0, "1", "2"));
  };
  UndoEngine eng(ToyUndoConfig(), h);
  self = &eng;
  eng.InitUndo();
  eng.UndoRecording = eng.UndoGuard = -1;
  eng.RecordUndo(kToyMode, 0, "0", "3");
  eng.UndoRedo('U');
  EXPECT_EQ(eng.UndoCount(), 0);
  EXPECT_EQ(eng.RedoCount(), 1);
}

// The calculator's table decides: items below its field limit are redone,
// items between the field limit and the whole-data items are not, and only
// the items it names keep the memory highlight.
TEST_F(UndoTest, TheItemTableDecidesRedoAndHighlight) {
  const struct {
    int item;
    bool redone, keepsHighlight;
  } cases[] = {{kToyTab, true, true}, {kToyLabel, true, false}, {kToyRow, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    w.Start();
    const int cleared = w.highlightCleared;
    e().RecordUndo(c.item, -4, "ADD", "");
    EXPECT_EQ(w.highlightCleared - cleared, c.keepsHighlight ? 0 : 1);
    e().UndoRedo('U');
    EXPECT_EQ(w.calls.back().item, c.item);
    EXPECT_EQ(w.calls.back().index, -4);
    EXPECT_EQ(w.calls.back().value, "ADD");
    EXPECT_EQ(e().RedoCount(), c.redone ? 1 : 0);
    EXPECT_EQ(w.redoButtons, c.redone);
  }
  // Undo and redo of empty lists only refresh the buttons.
  e().InitUndo();
  const int refreshes = w.refreshes;
  e().UndoRedo('U');
  e().UndoRedo('R');
  EXPECT_EQ(w.refreshes, refreshes);
  EXPECT_FALSE(w.undoButtons);
}

TEST_F(UndoTest, RowCommandsKeepStepsOnTheirRows) {
  w.Start();
  for (int index : {1, 2, 3}) e().RecordUndo(kToyLength, index, "0", std::to_string(index));
  e().UndoRedo('U');  // the step of row 3 goes to the redo list
  e().ShiftIndexes(2, 1);
  EXPECT_EQ(e().UndoList(1).Index, "1");
  EXPECT_EQ(e().UndoList(2).Index, "3");
  EXPECT_EQ(e().RedoList(1).Index, "4");
  e().RemoveIndex(3);
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().RedoCount(), 1);
}

// Rows numbered anew (a sort) take the steps of the rows shown with them,
// and a row gone takes its steps away. The steps beyond a whole-data step
// are numbered as the data that step brings back: a memory read undone
// leaves the steps made after the read where they were, and once the read
// is redone, the steps made before it.
TEST_F(UndoTest, RenumberedRowsTakeTheStepsOfTheDataShown) {
  w.Start();
  e().RecordUndo(kToyLength, 1, "0", "1");
  e().RecordUndo(kToyLength, 2, "0", "2");
  ASSERT_TRUE(e().RecordUndo(kToyMemoryRead, 1, "0", "1"));
  e().RecordUndo(kToyLength, 2, "0", "20");
  e().RecordUndo(kToyLength, 3, "0", "30");
  e().UndoRedo('U');  // row 3's step
  const auto indexes = [this](bool undo) {
    std::vector<std::string> seen;
    const int count = undo ? e().UndoCount() : e().RedoCount();
    for (int s = 1; s <= count; ++s) seen.push_back((undo ? e().UndoList(s) : e().RedoList(s)).Index);
    return seen;
  };
  // Rows 2 and 3 change places, row 1 goes.
  const auto swap = [](int, int index) -> std::optional<int> {
    if (index == 1) return std::nullopt;
    return index == 2 ? 3 : index == 3 ? 2 : index;
  };
  e().RenumberIndexes(swap);
  EXPECT_EQ(indexes(true), (std::vector<std::string>{"1", "2", "1", "3"}));
  EXPECT_EQ(indexes(false), (std::vector<std::string>{"2"}));

  e().UndoRedo('U');  // row 3's step, the former row 2's
  e().UndoRedo('U');  // the read: the data before it are shown
  e().RenumberIndexes(swap);
  EXPECT_EQ(indexes(true), (std::vector<std::string>{"3"}));
  EXPECT_EQ(indexes(false), (std::vector<std::string>{"2", "3", "1"}));
  e().UndoRedo('R');  // the read again
  e().ShiftIndexes(2, 1);
  EXPECT_EQ(indexes(true), (std::vector<std::string>{"3", "1"}));
  EXPECT_EQ(indexes(false), (std::vector<std::string>{"3", "4"}));
}

// A row deleted by a step of its own keeps its steps set aside in their
// places: the row commands pass them by, and the undo of the delete brings
// them back on the place the row takes again, in both lists and in their
// order. A step still set aside when redo reaches it is dropped; a delete
// made while a step is put back removes its row's steps.
TEST_F(UndoTest, ADeletedRowsStepsComeBackWithIt) {
  w.Start();
  for (int index : {1, 2, 3, 2}) e().RecordUndo(kToyLength, index, "0", std::to_string(10 * index));
  e().UndoRedo('U');  // the second step of row 2 goes to the redo list
  const int mark = e().SetAsideIndex(2);
  EXPECT_NE(mark, 0);
  e().ShiftIndexes(3, -1);  // row 3 moves up into the place
  EXPECT_EQ(e().UndoList(3).Index, "2");
  e().RemoveIndex(2);  // and is deleted without a step of its own
  ASSERT_EQ(e().UndoCount(), 2);
  e().ShiftIndexes(2, +1);  // the row restored at place 2
  e().BringBackIndex(mark, 2);
  EXPECT_EQ(e().UndoList(2), (UndoStepRecord{"3", "2", "0", "20", {}, false, {}}));
  EXPECT_EQ(e().RedoList(1).Index, "2");

  const size_t calls = w.calls.size();
  e().SetAsideIndex(2);
  e().UndoRedo('R');
  EXPECT_EQ(w.calls.size(), calls);
  EXPECT_EQ(e().RedoCount(), 0);
  e().UndoRedo('U');
  EXPECT_EQ(w.calls.back().index, 1);
  EXPECT_EQ(e().UndoCount(), 0);

  e().RecordUndo(kToyLength, 1, "0", "5");
  e().UndoGuard = 0;
  EXPECT_EQ(e().SetAsideIndex(1), 0);
  EXPECT_EQ(e().UndoCount(), 0);
}

// ---- a change with what it wrote into other inputs ------------------------------------

// A mode switch that put a computed length and label into their boxes is one
// step: undo puts the mode back first and then the boxes' old texts, so the
// texts the boxes held win over what the mode's handler fills in; redo puts
// the mode back alone, whose handler fills the boxes as it did.
TEST_F(UndoTest, AChangeAndWhatItWroteAreOneStep) {
  w.Start();
  EXPECT_TRUE(e().RecordUndo({kToyMode, 0, "1", "2"},
                             {{kToyLength, 3, "250", "312.5"}, {kToyLabel, 0, "x", "x "}, {kToyLabel, 1, "a", "b"}}));
  ASSERT_EQ(e().UndoCount(), 1);
  // The writes are kept as given: the label of index 0, which only gained a
  // blank, is put back too, as a handler run again by undo may have written it.
  EXPECT_EQ(e().UndoList(1).With.size(), 3u);
  EXPECT_FALSE(e().UndoList(1).WithRedone);
  EXPECT_EQ(w.highlightCleared, 1);
  e().RecordUndo(kToyLabel, 1, "b", "c");

  auto calls = [&](size_t from) {
    std::vector<std::string> seen;
    for (size_t i = from; i < w.calls.size(); ++i) {
      seen.push_back(std::to_string(w.calls[i].item) + ":" + w.calls[i].value + w.calls[i].direction);
    }
    return seen;
  };
  e().UndoRedo('U');
  e().UndoRedo('U');
  EXPECT_EQ(calls(0), (std::vector<std::string>{"4:bU", "2:1U", "3:250u", "4:xu", "4:au"}));
  EXPECT_EQ(e().UndoCount(), 0);
  EXPECT_EQ(e().RedoCount(), 2);
  EXPECT_FALSE(w.undoButtons);
  EXPECT_EQ(w.refreshes, 2);  // one refresh a press

  e().UndoRedo('R');
  EXPECT_EQ(calls(5), (std::vector<std::string>{"2:2R"}));
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().RedoCount(), 1);
  e().UndoRedo('U');
  EXPECT_EQ(calls(6), (std::vector<std::string>{"2:1U", "3:250u", "4:xu", "4:au"}));

  // Changes made side by side, without a change of their own, are one step
  // of which redo puts back each. Nothing changed records nothing.
  e().InitUndo();
  EXPECT_TRUE(e().RecordUndo({kToyMode, 0, "2", "2"}, {{kToyLength, 3, "1", "2"}, {kToyLength, 4, "1", "3"}}));
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().UndoList(1).Index, "3");
  EXPECT_TRUE(e().UndoList(1).WithRedone);
  EXPECT_FALSE(e().RecordUndo({kToyMode, 0, "2", " 2"}, {{kToyLength, 3, "2", "2"}}));
  e().UndoRedo('U');
  const size_t before = w.calls.size();
  e().UndoRedo('R');
  EXPECT_EQ(calls(before), (std::vector<std::string>{"3:2R", "3:3R"}));
  e().UndoRecording = 0;
  EXPECT_FALSE(e().RecordUndo({kToyMode, 0, "1", "2"}, {{kToyLength, 3, "1", "2"}}));
  EXPECT_FALSE(e().RecordUndo({{kToyLength, 3, "1", "2"}}));
  EXPECT_EQ(e().UndoCount(), 1);
}

// A row command moves or removes steps by their own index; the inputs a step
// wrote keep theirs (a material choice's boxes are no rows).
TEST_F(UndoTest, RowCommandsLeaveTheIndexesOfWritesAlone) {
  w.Start();
  e().RecordUndo({kToyLength, 2, "0", "2"}, {{kToyLabel, 2, "a", "b"}, {kToyLabel, 5, "c", "d"}});
  e().RecordUndo({kToyMode, 0, "1", "2"}, {{kToyLabel, 3, "a", "b"}});
  e().ShiftIndexes(2, 1);
  EXPECT_EQ(e().UndoList(1).Index, "3");
  EXPECT_EQ(e().UndoList(1).With[0].Index, "2");
  e().RemoveIndex(3);
  ASSERT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().UndoList(1).Item, std::to_string(kToyMode));
  EXPECT_EQ(e().UndoList(1).With[0].Index, "3");
}

// ---- undo and redo give back exactly what was there ----------------------------------

// A form of boxes keyed by item and index whose handlers run whenever a box
// changes, the user's typing and the engine's put-backs alike, and report to
// the engine as a window's do; the engine reads the boxes through Text. A
// tie (kToyMode) copies the roller (length 1) into the cutter (length 2) and
// reports that write; while it holds, the roller's handler copies itself
// into the cutter and reports nothing. A choice (kToyTab) fills the material
// boxes (labels 0 and 1) with the table's values unless it is "free". The
// material boxes record no steps of their own.
class ToyForm {
 public:
  explicit ToyForm(UndoEngine*& engine) : engine_(engine) {}

  UndoHooks Hooks() {
    UndoHooks h;
    h.PutBack = [this](int item, int index, const std::string& value, char) { Set(item, index, value); };
    h.Text = [this](int item, int index) -> std::optional<std::string> {
      const auto box = boxes.find({item, index});
      if (box == boxes.end()) return std::nullopt;
      return box->second;
    };
    return h;
  }
  void Type(int item, int index, const std::string& text) { Set(item, index, text); }
  void Set(int item, int index, const std::string& text) {
    std::string& box = boxes[{item, index}];
    if (box == text) return;  // a control fires no change for the same text
    const std::string old = std::exchange(box, text);
    if (item == kToyMode) {
      InputWatch watch({{kToyLength, 2, [this] { return boxes[{kToyLength, 2}]; }}});
      if (text == "1") Set(kToyLength, 2, boxes[{kToyLength, 1}]);
      engine_->RecordUndo({item, index, old, text}, watch.Changes());
    } else if (item == kToyTab) {
      InputWatch watch({{kToyLabel, 0, [this] { return boxes[{kToyLabel, 0}]; }},
                        {kToyLabel, 1, [this] { return boxes[{kToyLabel, 1}]; }}});
      if (text != "free") {
        boxes[{kToyLabel, 0}] = text + "-E";
        boxes[{kToyLabel, 1}] = text + "-G";
      }
      engine_->RecordUndo({item, index, old, text}, watch.All());
    } else if (item != kToyLabel) {
      if (item == kToyLength && index == 1 && boxes[{kToyMode, 0}] == "1") boxes[{kToyLength, 2}] = text;
      engine_->RecordUndo(item, index, old, text);
    }
  }
  std::string At(int item, int index) { return boxes[{item, index}]; }

  std::map<std::pair<int, int>, std::string> boxes;

 private:
  UndoEngine*& engine_;
};

class GiveBackTest : public ::testing::Test {
 protected:
  GiveBackTest() : form(self), engine(ToyUndoConfig(), form.Hooks()) {
    self = &engine;
    engine.InitUndo();
    engine.UndoRecording = engine.UndoGuard = -1;
  }
  UndoEngine* self = nullptr;
  ToyForm form;
  UndoEngine engine;
};

// Undo and redo give back what the inputs showed. Undo after a redo after
// a new change puts back the new value: the redo records anew what it
// replaced, the change's own text and its writes alike, also when the new
// value came from a write no handler reported. A text comes back to the last
// character (a free text keeps the blanks at its ends), and each input
// changed beside the step's lead gets back what it showed before the undo,
// also when a handler wrote it without reporting.
TEST_F(GiveBackTest, UndoAndRedoGiveBackWhatTheInputsShowed) {
  const struct {
    const char* name;
    std::function<void(ToyForm&, UndoEngine&)> steps;
    int item, index;
    const char* expected;
  } cases[] = {
      {"box 1 to 2, undo, 3, redo, undo",
       [](ToyForm& f, UndoEngine& e) {
         f.Type(kToyLength, 1, "2");
         e.UndoRedo('U');
         f.Type(kToyLength, 1, "3");
         e.UndoRedo('R');
         e.UndoRedo('U');
       },
       kToyLength, 1, "3"},
      {"cutter 12, tie, undo, 15, redo, undo",
       [](ToyForm& f, UndoEngine& e) {
         f.Type(kToyLength, 2, "12");
         f.Type(kToyMode, 0, "1");
         e.UndoRedo('U');
         f.Type(kToyLength, 2, "15");
         e.UndoRedo('R');
         e.UndoRedo('U');
       },
       kToyLength, 2, "15"},
      // The tie wrote nothing the first time: the cutter held the roller's
      // value. The redo's write is recorded all the same.
      {"cutter 10, tie, undo, 15, redo, undo",
       [](ToyForm& f, UndoEngine& e) {
         f.Type(kToyMode, 0, "1");
         e.UndoRedo('U');
         f.Type(kToyLength, 2, "15");
         e.UndoRedo('R');
         e.UndoRedo('U');
       },
       kToyLength, 2, "15"},
      // The tie held while the roller was typed: the cutter followed it
      // unreported.
      {"cutter 13, undo, tie, roller 14, untie, redo, undo",
       [](ToyForm& f, UndoEngine& e) {
         f.Type(kToyLength, 2, "13");
         e.UndoRedo('U');
         f.Type(kToyMode, 0, "1");
         f.Type(kToyLength, 1, "14");
         f.Type(kToyMode, 0, "0");
         e.UndoRedo('R');
         EXPECT_EQ(f.At(kToyLength, 2), "13");
         e.UndoRedo('U');
       },
       kToyLength, 2, "14"},
      // Changes side by side, all redone: each gets back its newest text.
      {"two boxes at once, undo, 7, redo, undo",
       [](ToyForm& f, UndoEngine& e) {
         e.RecordUndo({{kToyLength, 3, "1", "2"}, {kToyLength, 4, "1", "2"}});
         f.boxes[{kToyLength, 3}] = f.boxes[{kToyLength, 4}] = "2";
         e.UndoRedo('U');
         f.Type(kToyLength, 4, "7");
         e.UndoRedo('R');
         e.UndoRedo('U');
       },
       kToyLength, 4, "7"},
      // Undo twice, redo twice: the texts known before are what comes back.
      {"box 1 to 2 to 3, undo, undo, redo, redo, undo",
       [](ToyForm& f, UndoEngine& e) {
         f.Type(kToyLength, 1, "2");
         f.Type(kToyLength, 1, "3");
         e.UndoRedo('U');
         e.UndoRedo('U');
         e.UndoRedo('R');
         e.UndoRedo('R');
         e.UndoRedo('U');
       },
       kToyLength, 1, "2"},
      {"title with blanks at its end, undo, redo",
       [](ToyForm& f, UndoEngine& e) {
         f.Type(kToyLength, 1, "gear  ");
         e.UndoRedo('U');
         e.UndoRedo('R');
       },
       kToyLength, 1, "gear  "},
      {"title with blanks at its ends, changed again, undo",
       [](ToyForm& f, UndoEngine& e) {
         f.Type(kToyLength, 1, "  gear ");
         f.Type(kToyLength, 1, "cam");
         e.UndoRedo('U');
       },
       kToyLength, 1, "  gear "},
      {"two boxes at once, the second written unreported, undo, redo",
       [](ToyForm& f, UndoEngine& e) {
         e.RecordUndo({{kToyLength, 3, "1", "2"}, {kToyLength, 4, "1", "2"}});
         f.boxes[{kToyLength, 3}] = "2";
         f.boxes[{kToyLength, 4}] = "9";
         e.UndoRedo('U');
         e.UndoRedo('R');
       },
       kToyLength, 4, "9"},
      {"two boxes at once, the second written unreported, undo, redo, undo, redo",
       [](ToyForm& f, UndoEngine& e) {
         e.RecordUndo({{kToyLength, 3, "1", "2"}, {kToyLength, 4, "1", "2"}});
         f.boxes[{kToyLength, 3}] = "2";
         f.boxes[{kToyLength, 4}] = "9";
         e.UndoRedo('U');
         e.UndoRedo('R');
         e.UndoRedo('U');
         e.UndoRedo('R');
       },
       kToyLength, 4, "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.InitUndo();
    form.boxes = {{{kToyLength, 1}, "10"}, {{kToyLength, 2}, "10"}, {{kToyMode, 0}, "0"},
                  {{kToyLength, 3}, "1"},  {{kToyLength, 4}, "1"}};
    c.steps(form, engine);
    EXPECT_EQ(form.At(c.item, c.index), c.expected);
    EXPECT_EQ(engine.UndoRecording, -1);
  }
}

// Values an undo's handler wrote over without a step of their own (a
// free-entry material's values typed in) come back with the redo, and go
// again with the next undo.
TEST_F(GiveBackTest, RedoGivesBackWhatTheUndoWroteOver) {
  form.boxes = {{{kToyTab, 0}, "steel"}, {{kToyLabel, 0}, "steel-E"}, {{kToyLabel, 1}, "steel-G"}};
  form.Type(kToyTab, 0, "free");
  form.Type(kToyLabel, 0, "206");
  form.Type(kToyLabel, 1, "79");
  ASSERT_EQ(engine.UndoCount(), 1);
  engine.UndoRedo('U');
  EXPECT_EQ(form.At(kToyTab, 0), "steel");
  EXPECT_EQ(form.At(kToyLabel, 0), "steel-E");
  engine.UndoRedo('R');
  EXPECT_EQ(form.At(kToyTab, 0), "free");
  EXPECT_EQ(form.At(kToyLabel, 0), "206");
  EXPECT_EQ(form.At(kToyLabel, 1), "79");
  engine.UndoRedo('U');
  EXPECT_EQ(form.At(kToyLabel, 1), "steel-G");
  engine.UndoRedo('R');
  EXPECT_EQ(form.At(kToyLabel, 1), "79");
  // A choice whose handler writes the boxes itself keeps its own values.
  form.Type(kToyTab, 0, "brass");
  engine.UndoRedo('U');
  EXPECT_EQ(form.At(kToyLabel, 0), "206");
  engine.UndoRedo('R');
  EXPECT_EQ(form.At(kToyLabel, 0), "brass-E");
}

// A row command moves the steps with their rows: the redo reads the row's
// input where it stands now.
TEST_F(GiveBackTest, RedoReadsTheRowWhereItStandsNow) {
  form.boxes = {{{kToyLength, 2}, "1"}};
  form.Type(kToyLength, 2, "2");
  engine.UndoRedo('U');
  form.Type(kToyLength, 2, "3");
  // A row goes in above: row 2 becomes row 3, with its steps.
  engine.ShiftIndexes(1, 1);
  form.boxes[{kToyLength, 3}] = form.boxes[{kToyLength, 2}];
  form.boxes[{kToyLength, 2}] = "new";
  engine.UndoRedo('R');
  EXPECT_EQ(form.At(kToyLength, 3), "2");
  engine.UndoRedo('U');
  EXPECT_EQ(form.At(kToyLength, 3), "3");
  EXPECT_EQ(form.At(kToyLength, 2), "new");
}

TEST(InputWatchTest, GivesTheInputsWhoseTextChanged) {
  std::string a = "1", b = "x", c = "";
  InputWatch watch({{5, 0, [&] { return a; }}, {6, 2, [&] { return b; }}, {7, 1, [&] { return c; }}, {8, 0, nullptr}});
  a = "2";
  c = " ";
  const std::vector<InputChange> changes = watch.Changes();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].Item, 5);
  EXPECT_EQ(changes[0].Old, "1");
  EXPECT_EQ(changes[0].New, "2");
  EXPECT_EQ(changes[1].Item, 7);
  EXPECT_EQ(changes[1].Index, 1);
  EXPECT_EQ(changes[1].New, " ");
  // All() gives every input, the unchanged ones with equal texts.
  const std::vector<InputChange> all = watch.All();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].Old, "x");
  EXPECT_EQ(all[1].New, "x");
  EXPECT_EQ(all[1].Index, 2);
}

// ---- whole-data steps and snapshot files ------------------------------------------

TEST_F(UndoTest, WholeDataUndoAndRedoSwapSnapshots) {
  w.file.data = {1, 2, 3, "before"};
  w.memoBox = "memo before";
  w.Start();
  // A memory read: snapshot of the data before it, then new data.
  ASSERT_TRUE(e().RecordUndo(kToyMemoryRead, 1, "0", "1"));
  EXPECT_EQ(e().SnapshotUndoCount(), 1);
  EXPECT_EQ(e().SnapshotName('U', 1), "TOYTMP_2BU1.qv$");
  ASSERT_TRUE(FileExists(dir.path() + "TOYTMP_2BU1.qv$"));
  const auto lines = *ReadTextLines(dir.path() + "TOYTMP_2BU1.qv$");
  EXPECT_EQ(lines[1], "Z8TY");
  EXPECT_EQ(lines[2], "memo before");
  w.file.data = {3, 4, 5, "slot"};
  w.memoBox = "slot memo";

  e().UndoRedo('U');
  EXPECT_EQ(w.file.data, (ToyData{1, 2, 3, "before"}));
  EXPECT_EQ(w.memoBox, "memo before");
  EXPECT_TRUE(FileExists(dir.path() + "TOYTMP_2BR1.qv$"));
  EXPECT_EQ(e().SnapshotUndoCount(), 0);
  EXPECT_EQ(e().SnapshotRedoCount(), 1);
  EXPECT_TRUE(w.redoButtons);
  EXPECT_TRUE(w.calls.empty());  // nothing went through the controls

  // The step can be redone: the "R" snapshot comes back.
  e().UndoRedo('R');
  EXPECT_EQ(w.file.data, (ToyData{3, 4, 5, "slot"}));
  EXPECT_EQ(w.memoBox, "slot memo");
  EXPECT_EQ(e().SnapshotUndoCount(), 1);
  EXPECT_EQ(e().SnapshotRedoCount(), 0);
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_FALSE(w.redoButtons);
  e().UndoRedo('U');
  EXPECT_EQ(w.file.data.Label, "before");
}

TEST_F(UndoTest, UnreadableSnapshotLeavesTheDataAndIsNotRedone) {
  w.Start();
  ASSERT_TRUE(e().RecordUndo(kToyMemoryRead, 1, "0", "1"));
  WriteBytes(dir.path() + "TOYTMP_2BU1.qv$", Utf8ToCp932("Korvanaゼルヴァ・おもちゃ計算\r\nZ8TY\r\nm\r\n 0 \r\n"));
  w.file.data.Label = "now";
  e().UndoRedo('U');
  EXPECT_EQ(w.file.data.Label, "now");
  EXPECT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(e().UndoCount(), 0);
  EXPECT_EQ(e().RedoCount(), 0);
  EXPECT_EQ(e().SnapshotRedoCount(), 0);
  EXPECT_FALSE(FileExists(dir.path() + "TOYTMP_2BR1.qv$"));
}

TEST_F(UndoTest, WholeDataStepWithoutItsSnapshotIsNotRecorded) {
  w.Start();
  e().RecordUndo(kToyMode, 0, "0", "1");
  e().WorkPath = dir.path() + "gone/";
  EXPECT_FALSE(e().RecordUndo(kToyMemoryRead, 1, "0", "1"));
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().SnapshotUndoCount(), 0);
  e().WorkPath = dir.path();
  // A step taken back removes its snapshot.
  ASSERT_TRUE(e().RecordUndo(kToyMemoryRead, 1, "0", "1"));
  e().WithdrawWholeDataStep();
  EXPECT_EQ(e().UndoCount(), 1);
  EXPECT_EQ(e().SnapshotUndoCount(), 0);
  EXPECT_FALSE(FileExists(dir.path() + "TOYTMP_2BU1.qv$"));
}

// Stale snapshots: all of the program's when no other instance runs, else
// only this process's. Files that only look alike stay.
TEST_F(UndoTest, StaleSnapshotCleanUp) {
  const std::vector<std::string> own{"TOYTMP_2BU1.qv$", "TOYTMP_2BR3.qv$", "toytmp_2bu2.QV$"};
  const std::vector<std::string> others{"TOYTMP_2B5U1.qv$", "TOYTMP_FFU1.qv$"};
  const std::vector<std::string> unrelated{"TOYTMP_notes.qv$", "TOYTMP_2BU1.txt",
                                           "ClcMemoToy_01.qv$", "JIKUTMP_2BU1.qv$"};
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
