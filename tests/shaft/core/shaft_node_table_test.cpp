// The node table's commands on the model alone: add, insert, delete,
// restore and the equal-X merge, and the picture's add and delete.
#include "shaft/core/shaft_node_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zel {
namespace {

// Nodes at xs; node i carries loads i, 10·i, 100·i, 1000·i, element
// diameter 20 + i and element load i / 10, so that every row can be told
// apart. The sections follow the diameters.
ShaftModel Table(const std::vector<double>& xs) {
  ShaftModel m;
  m.NodeCount = static_cast<int>(xs.size());
  for (int i = 1; i <= m.NodeCount; ++i) {
    const size_t k = static_cast<size_t>(i);
    m.NodeX[k] = xs[k - 1];
    m.NodeSupport[k] = i == 1 ? kSupportSimple : kSupportFree;
    m.LoadF[k] = i;
    m.LoadD[k] = 10 * i;
    m.LoadM[k] = 100 * i;
    m.LoadT[k] = 1000 * i;
    m.DiaOut[k] = 20 + i;
    m.DiaIn[k] = i % 2 == 0 ? 5 : 0;
    m.LoadE[k] = i / 10.0;
    CalcSectionProperties(m, i);
  }
  return m;
}

std::vector<double> Xs(const ShaftModel& m) {
  std::vector<double> v;
  for (int i = 1; i <= m.NodeCount; ++i) v.push_back(m.NodeX[static_cast<size_t>(i)]);
  return v;
}

// Row `to` of `m` holds the nine values of row `from` of `before`.
void ExpectRow(const ShaftModel& m, int to, const ShaftModel& before, int from) {
  SCOPED_TRACE(testing::Message() << "row " << to << " from " << from);
  const size_t t = static_cast<size_t>(to), f = static_cast<size_t>(from);
  EXPECT_EQ(m.NodeX[t], before.NodeX[f]);
  EXPECT_EQ(m.NodeSupport[t], before.NodeSupport[f]);
  EXPECT_EQ(m.LoadF[t], before.LoadF[f]);
  EXPECT_EQ(m.LoadD[t], before.LoadD[f]);
  EXPECT_EQ(m.LoadM[t], before.LoadM[f]);
  EXPECT_EQ(m.LoadT[t], before.LoadT[f]);
  EXPECT_EQ(m.DiaOut[t], before.DiaOut[f]);
  EXPECT_EQ(m.DiaIn[t], before.DiaIn[f]);
  EXPECT_EQ(m.LoadE[t], before.LoadE[f]);
}

// The sections of element e are those of its diameters.
void ExpectDerivedSections(const ShaftModel& m, int e) {
  ShaftModel check = m;
  CalcSectionProperties(check, e);
  const size_t i = static_cast<size_t>(e);
  EXPECT_EQ(m.SecA[i], check.SecA[i]) << e;
  EXPECT_EQ(m.SecZp[i], check.SecZp[i]) << e;
  EXPECT_EQ(m.SecIp[i], check.SecIp[i]) << e;
}

// No slot that a row of the table does not hold keeps a value: the slots
// past NodeCount and index 0.
void ExpectEmptyPastCount(const ShaftModel& m) {
  for (int i = 0; i <= kShaftMaxNodes; ++i) {
    SCOPED_TRACE(testing::Message() << "slot " << i << " of " << m.NodeCount);
    const size_t k = static_cast<size_t>(i);
    if (i == 0 || i > m.NodeCount) {
      EXPECT_EQ(m.NodeX[k], 0);
      EXPECT_EQ(m.NodeSupport[k], kSupportFree);
      EXPECT_EQ(m.LoadF[k], 0);
      EXPECT_EQ(m.LoadD[k], 0);
      EXPECT_EQ(m.LoadM[k], 0);
      EXPECT_EQ(m.LoadT[k], 0);
      EXPECT_EQ(m.DiaOut[k], 0);
      EXPECT_EQ(m.DiaIn[k], 0);
      EXPECT_EQ(m.LoadE[k], 0);
      EXPECT_EQ(m.SecA[k], 0);
      EXPECT_EQ(m.SecZ[k], 0);
      EXPECT_EQ(m.SecZp[k], 0);
      EXPECT_EQ(m.SecI[k], 0);
      EXPECT_EQ(m.SecIp[k], 0);
    }
  }
}

TEST(NodeTable, FixedSupportOnlyAtTheLastNode) {
  EXPECT_EQ(SupportOfRow(kSupportFixed, 3, 3), kSupportFixed);
  EXPECT_EQ(SupportOfRow(kSupportFixed, 2, 3), kSupportSimple);
  EXPECT_EQ(SupportOfRow(kSupportFree, 2, 3), kSupportFree);
  EXPECT_EQ(SupportOfRow(kSupportSimple, 3, 3), kSupportSimple);
}

TEST(NodeTable, AddAndInsertStopAt99Nodes) {
  struct Case {
    int nodes;
    bool grows;
  };
  // 100 nodes can come from a data file; the commands refuse them too.
  for (const Case c : {Case{98, true}, Case{99, false}, Case{100, false}}) {
    SCOPED_TRACE(c.nodes);
    std::vector<double> xs;
    for (int i = 0; i < c.nodes; ++i) xs.push_back(i);
    const ShaftModel before = Table(xs);
    const DeletedRowStack one{{3, 2.5, kSupportFree}};

    ShaftModel m = before;
    DeletedRowStack deleted = one;
    EXPECT_EQ(NodeTableFull(m), !c.grows);
    EXPECT_EQ(AddNodeRow(m, deleted, {}), c.grows ? c.nodes + 1 : 0);
    EXPECT_EQ(m.NodeCount, c.nodes + (c.grows ? 1 : 0));
    EXPECT_EQ(deleted.size(), c.grows ? 0u : 1u);

    m = before;
    deleted = one;
    EXPECT_EQ(InsertNodeRow(m, deleted, 5), c.grows);
    EXPECT_EQ(m.NodeCount, c.nodes + (c.grows ? 1 : 0));
    EXPECT_EQ(deleted.size(), c.grows ? 0u : 1u);
    if (!c.grows) {
      EXPECT_EQ(m.NodeX, before.NodeX);
    }

    // Delete still works.
    m = before;
    EXPECT_TRUE(DeleteNodeRow(m, deleted, 5));
    EXPECT_EQ(m.NodeCount, c.nodes - 1);
  }
}

TEST(NodeTable, AddMakesTheNewLastNodeWithAnEmptyElementSlot) {
  ShaftModel m;  // as new data leaves it
  DeletedRowStack deleted{{1, 0, kSupportFree}};
  EXPECT_EQ(AddNodeRow(m, deleted, {}), 1);
  EXPECT_EQ(m.NodeX[1], 0);
  EXPECT_EQ(m.NodeSupport[1], kSupportFree);
  EXPECT_TRUE(deleted.empty());

  m = Table({0, 100});
  m.DiaOut[3] = 7;  // a stale slot the new row must not take
  EXPECT_EQ(AddNodeRow(m, deleted, {200, kSupportFixed, 1, 2, 3, 4}), 3);
  EXPECT_EQ(m.NodeX[3], 200);
  EXPECT_EQ(m.NodeSupport[3], kSupportFixed);
  EXPECT_EQ(m.LoadF[3], 1);
  EXPECT_EQ(m.LoadM[3], 2);
  EXPECT_EQ(m.LoadD[3], 3);
  EXPECT_EQ(m.LoadT[3], 4);
  EXPECT_EQ(m.DiaOut[3], 0);
  EXPECT_EQ(m.DiaOut[2], 22);  // the element the new node closes keeps its values
}

TEST(NodeTable, InsertGoesAboveTheCurrentRow) {
  struct Case {
    int k;
    bool done;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {4, true, {0, 100, 200, 250, 300}},  // midway to the node before
      {2, true, {0, 50, 100, 200, 300}},
      {1, true, {0, 0, 100, 200, 300}},  // the first row keeps its X
      {0, false, {0, 100, 200, 300}},    // no current row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const ShaftModel before = Table({0, 100, 200, 300});
    ShaftModel m = before;
    DeletedRowStack deleted{{1, 0, kSupportFree}};
    EXPECT_EQ(InsertNodeRow(m, deleted, c.k), c.done);
    EXPECT_EQ(Xs(m), c.xs);
    if (!c.done) {
      EXPECT_EQ(deleted.size(), 1u);
      continue;
    }
    EXPECT_TRUE(deleted.empty());
    // The rows from k on moved up with their values and derived sections;
    // row k keeps its own values but for X.
    for (int i = c.k; i <= 4; ++i) {
      ExpectRow(m, i + 1, before, i);
      ExpectDerivedSections(m, i + 1);
    }
    EXPECT_EQ(m.LoadT[static_cast<size_t>(c.k)], before.LoadT[static_cast<size_t>(c.k)]);
    EXPECT_EQ(m.DiaOut[static_cast<size_t>(c.k)], before.DiaOut[static_cast<size_t>(c.k)]);
  }
}

TEST(NodeTable, DeletedRowsComeBackInReverseOrderAtTheirPlaces) {
  const ShaftModel before = Table({0, 100, 200, 300, 400});
  ShaftModel m = before;
  DeletedRowStack deleted;
  ASSERT_TRUE(DeleteNodeRow(m, deleted, 2));
  EXPECT_EQ(Xs(m), (std::vector<double>{0, 200, 300, 400}));
  // The rows after it moved down with their loads and element values, and
  // their sections follow the moved diameters.
  for (int i = 2; i <= 4; ++i) {
    ExpectRow(m, i, before, i + 1);
    ExpectDerivedSections(m, i);
  }
  // The place after the new last row is emptied.
  ExpectEmptyPastCount(m);
  ASSERT_TRUE(DeleteNodeRow(m, deleted, 4));
  EXPECT_EQ(Xs(m), (std::vector<double>{0, 200, 300}));
  ASSERT_EQ(deleted.size(), 2u);
  EXPECT_EQ(deleted[0].DelNode, 2);
  EXPECT_EQ(deleted[0].DelT, 2000);
  EXPECT_EQ(deleted[1].DelNode, 4);
  EXPECT_EQ(deleted[1].DelDout, 25);

  const auto last = RestoreNodeRow(m, deleted);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->DelNode, 4);
  EXPECT_EQ(Xs(m), (std::vector<double>{0, 200, 300, 400}));
  const auto first = RestoreNodeRow(m, deleted);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->DelNode, 2);
  EXPECT_TRUE(deleted.empty());
  ASSERT_EQ(m.NodeCount, 5);
  for (int i = 1; i <= 5; ++i) {
    ExpectRow(m, i, before, i);
    ExpectDerivedSections(m, i);
  }

  // Nothing to restore, nothing to delete.
  EXPECT_FALSE(RestoreNodeRow(m, deleted).has_value());
  EXPECT_EQ(m.NodeCount, 5);
  EXPECT_FALSE(DeleteNodeRow(m, deleted, 0));
  ShaftModel empty;
  EXPECT_FALSE(DeleteNodeRow(empty, deleted, 1));
  EXPECT_TRUE(deleted.empty());

  // Deleting the only node empties the table.
  m = Table({0});
  ASSERT_TRUE(DeleteNodeRow(m, deleted, 1));
  EXPECT_EQ(m.NodeCount, 0);
}

TEST(NodeTable, MergeRemovesLaterNodesOfEqualXAndSorts) {
  struct Case {
    const char* name;
    std::vector<double> xs;
    bool removed;
    std::vector<double> merged;
    std::vector<int> rowsFrom;  // the row of the table before that each row holds
    int ended;  // the row before whose element ended with a removed last row
  };
  const Case cases[] = {
      {"a copy of row 2 at the end", {0, 100, 200, 100}, true, {0, 100, 200}, {1, 2, 3}, 3},
      {"out of order", {0, 300, 100}, false, {0, 100, 300}, {1, 3, 2}, 0},
      {"three at one X", {50, 50, 50}, true, {50}, {1}, 1},
      {"a copy first, then out of order", {300, 0, 300, 100}, true, {0, 100, 300}, {2, 4, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShaftModel before = Table(c.xs);
    ShaftModel m = before;
    std::vector<int> placeOf;
    EXPECT_EQ(MergeSameXNodes(m, &placeOf), c.removed);
    EXPECT_EQ(Xs(m), c.merged);
    ShaftModel endedBefore = before;
    if (c.ended > 0) {
      const size_t e = static_cast<size_t>(c.ended);
      endedBefore.DiaOut[e] = endedBefore.DiaIn[e] = endedBefore.LoadE[e] = 0;
    }
    for (size_t r = 0; r < c.rowsFrom.size(); ++r) ExpectRow(m, static_cast<int>(r + 1), endedBefore, c.rowsFrom[r]);
    ExpectEmptyPastCount(m);
    // Each row before is told where it went; a row removed went nowhere.
    std::vector<int> expected(c.xs.size() + 1, 0);
    for (size_t r = 0; r < c.rowsFrom.size(); ++r) expected[static_cast<size_t>(c.rowsFrom[r])] = static_cast<int>(r + 1);
    EXPECT_EQ(placeOf, expected);
    // The sections stay where they were until the table is shown again.
    for (int i = 1; i <= m.NodeCount; ++i) {
      if (i != c.ended) {
        EXPECT_EQ(m.SecA[static_cast<size_t>(i)], before.SecA[static_cast<size_t>(i)]) << i;
      }
    }
  }
}

// Rows taken away after a delete (the equal-X merge of Update, a whole-data
// undo step) can leave a deleted row's place beyond the table: it comes back
// as the new last row, never past it with a row of stale values between.
TEST(NodeTable, RestoreNeverLeavesAGapAfterTheLastRow) {
  const ShaftModel before = Table({0, 100, 200, 300, 400});
  ShaftModel m = before;
  DeletedRowStack deleted;
  ASSERT_TRUE(DeleteNodeRow(m, deleted, 5));
  m.NodeX[4] = 200;  // node 4 typed onto node 3's X
  ASSERT_TRUE(MergeSameXNodes(m));
  ASSERT_EQ(m.NodeCount, 3);
  const auto row = RestoreNodeRow(m, deleted);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->DelNode, 4);  // where it was put back
  EXPECT_EQ(Xs(m), (std::vector<double>{0, 100, 200, 400}));
  ExpectRow(m, 4, before, 5);
  ExpectDerivedSections(m, 4);
}

TEST(PickedNodes, AllArraysMoveAndTheFreedPlaceIsEmptied) {
  const ShaftModel before = Table({0, 100, 200, 300});
  // A stale section travels with its node in the picture's edits.
  ShaftModel m = before;
  m.SecA[3] = 99;

  InsertPickedNode(m, 3, 150);
  EXPECT_EQ(Xs(m), (std::vector<double>{0, 100, 150, 200, 300}));
  EXPECT_EQ(m.NodeSupport[3], kSupportFree);
  EXPECT_EQ(m.LoadF[3], 0);
  EXPECT_EQ(m.LoadT[3], 0);
  EXPECT_EQ(m.LoadE[3], 0);
  // Both halves of the split element have its diameters.
  EXPECT_EQ(m.DiaOut[3], before.DiaOut[2]);
  EXPECT_EQ(m.DiaIn[3], before.DiaIn[2]);
  ExpectDerivedSections(m, 3);
  ExpectRow(m, 4, before, 3);
  EXPECT_EQ(m.SecA[4], 99);

  DeletedRowStack deleted;
  DeletePickedNode(m, deleted, 3);
  EXPECT_EQ(Xs(m), (std::vector<double>{0, 100, 200, 300}));
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].DelNode, 3);
  EXPECT_EQ(deleted[0].DelX, 150);
  EXPECT_EQ(m.SecA[3], 99);
  EXPECT_EQ(m.NodeX[5], 0);
  EXPECT_EQ(m.DiaOut[5], 0);
  EXPECT_EQ(m.SecA[5], 0);

  // The table's restore brings back a row the picture deleted.
  ASSERT_TRUE(RestoreNodeRow(m, deleted).has_value());
  EXPECT_EQ(Xs(m), (std::vector<double>{0, 100, 150, 200, 300}));

  // A new first node takes the diameters of the element after it.
  m = Table({100, 200, 300});
  InsertPickedNode(m, 1, 50);
  EXPECT_EQ(Xs(m), (std::vector<double>{50, 100, 200, 300}));
  EXPECT_EQ(m.DiaOut[1], 21);
}

// A row added or inserted after rows were deleted, by the table or in the
// picture, holds what it was given and the row it copies, never a deleted
// row's diameters or loads; the element the new node closes is empty.
TEST(NodeTable, NewRowsTakeNothingOfDeletedRows) {
  using Deleting = std::function<void(ShaftModel&, DeletedRowStack&)>;
  auto table = [](std::vector<int> rows) -> Deleting {
    return [rows](ShaftModel& m, DeletedRowStack& d) {
      for (int k : rows) ASSERT_TRUE(DeleteNodeRow(m, d, k));
    };
  };
  auto picture = [](std::vector<int> rows) -> Deleting {
    return [rows](ShaftModel& m, DeletedRowStack& d) {
      for (int k : rows) DeletePickedNode(m, d, k);
    };
  };
  auto merge = [](ShaftModel& m, DeletedRowStack&) {
    m.NodeX[5] = 300;  // the last node typed onto node 4
    ASSERT_TRUE(MergeSameXNodes(m));
  };
  struct Case {
    const char* name;
    Deleting remove;
    int left;
    bool lastWent;  // the element before the last row ended with it
  };
  const Case cases[] = {
      {"table: the last row", table({5}), 4, true},
      {"table: a middle row", table({3}), 4, false},
      {"table: every row", table({1, 1, 1, 1, 1}), 0, true},
      {"table: every row from the end", table({5, 4, 3, 2, 1}), 0, true},
      {"picture: the last node", picture({5}), 4, true},
      {"picture: a middle node", picture({3}), 4, false},
      {"picture: every node", picture({5, 1, 1, 1, 1}), 0, true},
      {"update: the later of two equal X", merge, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShaftModel m = Table({0, 100, 200, 300, 400});
    m.LoadE[4] = 5;  // on the element that ends at the last node
    DeletedRowStack deleted;
    c.remove(m, deleted);
    ASSERT_EQ(m.NodeCount, c.left);
    ExpectEmptyPastCount(m);
    const size_t last = static_cast<size_t>(c.left);
    if (c.lastWent) {
      // Element 4 with its load of 5 ended at node 5.
      EXPECT_EQ(m.DiaOut[last], 0);
      EXPECT_EQ(m.DiaIn[last], 0);
      EXPECT_EQ(m.LoadE[last], 0);
      EXPECT_EQ(m.SecA[last], 0);
    } else {
      // The last row moved down with its own element values.
      EXPECT_EQ(m.DiaOut[last], 25);
      EXPECT_EQ(m.LoadE[last], .5);
    }
    const ShaftModel kept = m;

    // 追加 with the editors' values; then another, and an insert above it.
    const NodeRowValues typed{500, kSupportSimple, 1, 2, 3, 4};
    const int n = AddNodeRow(m, deleted, typed);
    ASSERT_EQ(n, c.left + 1);
    const size_t k = static_cast<size_t>(n);
    EXPECT_EQ(m.NodeX[k], 500);
    EXPECT_EQ(m.NodeSupport[k], kSupportSimple);
    EXPECT_EQ(m.LoadF[k], 1);
    EXPECT_EQ(m.LoadM[k], 2);
    EXPECT_EQ(m.LoadD[k], 3);
    EXPECT_EQ(m.LoadT[k], 4);
    for (int i = 1; i < n; ++i) ExpectRow(m, i, kept, i);
    ExpectEmptyPastCount(m);
    ASSERT_EQ(AddNodeRow(m, deleted, {600}), n + 1);
    const ShaftModel added = m;
    ASSERT_TRUE(InsertNodeRow(m, deleted, n + 1));
    ExpectRow(m, n + 2, added, n + 1);
    EXPECT_EQ(m.NodeX[k + 1], 550);
    EXPECT_EQ(m.NodeX[k + 2], 600);
    ExpectEmptyPastCount(m);
  }
}

// The restore gives back what the delete took, the element before a deleted
// last row included; moved to another place, the row brings no element.
TEST(NodeTable, RestoreOfTheLastRowBringsBackTheElementItEnded) {
  for (const bool picture : {false, true}) {
    SCOPED_TRACE(picture ? "picture" : "table");
    const ShaftModel before = Table({0, 100, 200, 300});
    ShaftModel m = before;
    DeletedRowStack deleted;
    if (picture) {
      DeletePickedNode(m, deleted, 4);
    } else {
      ASSERT_TRUE(DeleteNodeRow(m, deleted, 4));
    }
    EXPECT_EQ(m.DiaOut[3], 0);
    ASSERT_TRUE(RestoreNodeRow(m, deleted).has_value());
    for (int i = 1; i <= 4; ++i) {
      ExpectRow(m, i, before, i);
      ExpectDerivedSections(m, i);
    }
  }
}

}  // namespace
}  // namespace zel
