// The thread-table reader: titles passed over, the items of a line, which
// holds its threads whole, every record, an incomplete last record, and the
// shipped tables in the order the load search needs.
#include <gtest/gtest.h>

#include "screw_bearing/core/thread_table.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

// A line holds its threads whole: quotes and the blanks around an item
// apart, and two threads on one line read as two; a thread whose items run
// on over a line end is refused at its first line, told its count.
TEST(ThreadTable, ALineHoldsItsThreadsWhole) {
  const auto rows = ParseThreadTable(
      "title\r\ncolumns, with, commas\r\n\"M8\",1.25,8,6.647,M10,1.5,10,8.376\nM12 , 1.75 , 12, 10.106\r\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (ThreadRow{"M8", 1.25, 8, 6.647}));
  EXPECT_EQ(rows[1], (ThreadRow{"M10", 1.5, 10, 8.376}));
  EXPECT_EQ(rows[2], (ThreadRow{"M12", 1.75, 12, 10.106}));
  TableNotes notes;
  EXPECT_TRUE(ParseThreadTable("t\r\nt\r\nM8,1.25,8,6.647\r\nM10,1.5\r\n10,8.376\r\n", &notes).empty());
  EXPECT_EQ(notes.SpoiltLine, 4);
  EXPECT_EQ(notes.SpoiltWhy, "項目は4個です（2個あります）");
}

TEST(ThreadTable, ARecordThatIsNoThreadLeavesNoRows) {
  // One record that is no thread and nothing after it can be told apart: a
  // text or nothing where a dimension belongs, a number as the designation,
  // a lost separator or line end. Among threads that record spoils the table
  // (it is named as unreadable, never passed over); alone, or in another
  // table under the name, the file holds no thread.
  const std::string good = "t\r\nt\r\nM8,1.25,8,6.647\r\n";
  const struct {
    std::string content;
    int spoiltLine;
  } cases[] = {
      {good + "M12,x,12,10.106\r\n", 4},
      {good + "M12,,12,10.106\r\n", 4},
      {good + "12,1.75,12,10.106\r\n", 4},
      {good + "M12,1.75,12,0\r\n", 4},
      {good + "M121.75,12,10.106\r\nM16,2,16,13.835\r\n", 4},
      {"t\r\nt\r\nM8,1.25,8,6.647M10,1.5,10,8.376\r\nM12,1.75,12,10.106\r\n", 3},
      {"t\r\nt\r\nM12,x,12,10.106\r\n", 0},
  };
  for (const auto& c : cases) {
    TableNotes notes;
    EXPECT_TRUE(ParseThreadTable(c.content, &notes).empty()) << c.content;
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.content;
    EXPECT_EQ(EmptyTableProblem(notes), c.spoiltLine > 0 ? TableProblem::Unreadable : TableProblem::Empty);
  }
  for (const char* other : {"CHAIN.CSV", "MAT_JIKU.CSV", "KOUSA_J.CSV", "BELT.CSV", "GD2_MAT.CSV", "MAT_BANE.CSV"}) {
    TableNotes notes;
    const auto rows = ReadThreadTable(testing_paths::ShippedData(std::string("Default/") + other), &notes);
    ASSERT_TRUE(rows) << other;
    EXPECT_TRUE(rows->empty()) << other;
    EXPECT_EQ(notes.SpoiltLine, 0) << other;
  }
}

// A last record the file cuts short lost a dimension: the table is refused
// at its line, as a thread cannot be told from it.
TEST(ThreadTable, IncompleteLastRecordRefusesTheTable) {
  TableNotes notes;
  EXPECT_TRUE(ParseThreadTable("t\r\nt\r\nM8,1.25,8,6.647\r\nM10,1.5,10\r\n", &notes).empty());
  EXPECT_EQ(notes.SpoiltLine, 4);
  EXPECT_TRUE(ParseThreadTable("t\r\n").empty());
  EXPECT_TRUE(ParseThreadTable("").empty());
}

TEST(ThreadTable, ReadsEveryRecord) {
  std::string content = "t\r\nt\r\n";
  for (int i = 0; i < 320; ++i) content += "M" + std::to_string(i + 1) + ",1,10,8\r\n";
  const auto rows = ParseThreadTable(content);
  ASSERT_EQ(rows.size(), 320u);
  EXPECT_EQ(rows.back().Name, "M320");
}

TEST(ThreadTable, ShippedTablesStandInSearchOrder) {
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(ThreadFileName(kind));
    const auto rows = ReadThreadTable(testing_paths::ShippedData(std::string("Default/") + ThreadFileName(kind)));
    ASSERT_TRUE(rows);
    ASSERT_GE(rows->size(), 38u);
    for (size_t i = 0; i < rows->size(); ++i) {
      EXPECT_TRUE(ThreadRowUsable((*rows)[i])) << (*rows)[i].Name;
      if (i == 0) continue;
      const ThreadRow& a = (*rows)[i - 1];
      const ThreadRow& b = (*rows)[i];
      EXPECT_TRUE(a.D < b.D || (a.D == b.D && a.D1 < b.D1)) << b.Name;
    }
  }
  const auto coarse = ReadThreadTable(testing_paths::ShippedData("Default/Neji_Nami.CSV"));
  ASSERT_TRUE(coarse);
  EXPECT_EQ((*coarse)[0], (ThreadRow{"M1", 0.25, 1, 0.729}));
}

}  // namespace
}  // namespace zel
