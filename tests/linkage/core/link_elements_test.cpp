// Grouping nodes into link elements, the merge rule, and the initial pair
// tables addressed by node number.
#include "linkage/core/link_elements.h"

#include <gtest/gtest.h>

#include <memory>

namespace zel::linkage {
namespace {

using Members = std::vector<std::vector<int>>;

// A model of `nodeCount` nodes on the X axis (node k at x = 10 k) and POINTs
// of slot s on the nodes listed in slots[s − 1].
LinkageModel ModelOf(int nodeCount, const std::vector<std::vector<int>>& slots) {
  LinkageModel m = DefaultLinkageModel();
  for (int k = 1; k <= nodeCount; ++k) m.Nodes.push_back({10.0 * k, 0, 0});
  for (size_t s = 0; s < slots.size(); ++s)
    for (int k : slots[s])
      m.Points.push_back({m.Layers[s].Name, static_cast<int>(s + 1), 10.0 * k, 0.00005, 0});
  return m;
}

struct Built {
  LinkageModel model;
  LinkElements elements;
  std::unique_ptr<PairTable> pairs = std::make_unique<PairTable>();
  ElementBuild result;
};

Built Build(int nodeCount, const std::vector<std::vector<int>>& slots) {
  Built b;
  b.model = ModelOf(nodeCount, slots);
  b.result = BuildLinkElements(b.model, b.elements, *b.pairs);
  return b;
}

TEST(LinkElements, GroupingAndMergingCases) {
  struct Case {
    const char* name;
    int nodes;
    std::vector<std::vector<int>> slots;
    Members expected;
  };
  const Case cases[] = {
      // Element 2 was compared with element 1 before it grew: it stays apart.
      {"merge order", 5, {{1, 2, 3}, {4, 5}, {2, 3, 4, 5}}, {{1, 2, 3, 4, 5}, {4, 5}}},
      {"one shared node is a joint", 3, {{1, 2}, {2, 3}}, {{1, 2}, {2, 3}}},
      {"two layers merge after the fixed one", 5, {{1, 2}, {3, 4}, {3, 4, 5}}, {{1, 2}, {3, 4, 5}}},
      {"an empty slot closes up", 3, {{1, 2}, {}, {2, 3}}, {{1, 2}, {2, 3}}},
      {"no fixed points: the first layer with nodes is element 1", 3, {{}, {1, 2}, {2, 3}},
       {{1, 2}, {2, 3}}},
      {"merge appends a lower node", 6, {{1, 2}, {5, 6}, {3, 5, 6}}, {{1, 2}, {5, 6, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Built b = Build(c.nodes, c.slots);
    EXPECT_FALSE(b.result.NoElement);
    EXPECT_EQ(b.elements.Members, c.expected);
  }
}

TEST(LinkElements, CaptionsPointNodesAndBaseNodeLists) {
  Built b = Build(4, {{1, 4}, {1, 2}, {}, {3, 4}});
  EXPECT_EQ(b.elements.Count(), 3);
  EXPECT_EQ(b.elements.Caption(1), "1,4");
  EXPECT_EQ(b.elements.Caption(3), "3,4");
  for (const PointShape& p : b.model.Points) EXPECT_EQ(p.Node, static_cast<int>(p.X / 10));
  EXPECT_EQ(b.result.BaseNodeLists[0], (std::vector<int>{1, 2}));  // slot 2
  EXPECT_TRUE(b.result.BaseNodeLists[1].empty());                  // slot 3
  EXPECT_EQ(b.result.BaseNodeLists[2], (std::vector<int>{3, 4}));  // slot 4
  EXPECT_EQ(b.model.Layer(2).MoveBaseNode, 1);
  EXPECT_EQ(b.model.Layer(4).MoveBaseNode, 3);
}

TEST(LinkElements, EmptyListKeepsTheBaseNodeAndHighestNodeWins) {
  LinkageModel m = DefaultLinkageModel();
  m.Nodes = {{0, 0, 0}, {0.00002, 0, 0}, {5, 0, 0}};
  m.Points = {{"LINK00", 1, 0, 0, 0}, {"LINK00", 1, 5, 0, 0}};
  m.Layer(5).MoveBaseNode = 7;
  LinkElements e;
  auto pairs = std::make_unique<PairTable>();
  BuildLinkElements(m, e, *pairs);
  EXPECT_EQ(m.Points[0].Node, 2);  // of two nodes within the tolerance the higher
  EXPECT_EQ(m.Layer(5).MoveBaseNode, 7);
  EXPECT_EQ(e.Members, (Members{{1, 2, 3}}));
}

TEST(LinkElements, PairTablesByNodeNumberWhateverTheMemberOrder) {
  // Element 2 lists 5, 6, 3; element 1 (fixed) lists 7, 8, 4 after a merge.
  Built b = Build(8, {{7, 8}, {5, 6}, {3, 5, 6}, {4, 7, 8}});
  ASSERT_EQ(b.elements.Members, (Members{{7, 8, 4}, {5, 6, 3}}));
  const PairTable& p = *b.pairs;
  for (int layer = 0; layer < 2; ++layer) {
    EXPECT_EQ(p.Element[layer](3, 5), 2);
    EXPECT_EQ(p.Element[layer](3, 6), 2);
    EXPECT_EQ(p.Element[layer](5, 3), 0);
    EXPECT_EQ(p.Element[layer](4, 7), 1);
    EXPECT_EQ(p.ElementInitial[layer](3, 5), 2);
  }
  EXPECT_EQ(p.State(3, 5), kPairFixed);
  EXPECT_EQ(p.State(5, 3), kPairUnknown);  // a moving element's direction is open
  EXPECT_EQ(p.State(4, 8), kPairFixed);
  EXPECT_EQ(p.State(8, 4), kPairFixed);    // the fixed element's direction, higher node first
  EXPECT_EQ(p.State(7, 4), kPairFixed);
  EXPECT_EQ(p.State(1, 2), kPairUnknown);
  EXPECT_EQ(p.StateInitial, p.State);
}

TEST(LinkElements, PairListedByTwoElementsNamesHighestAndLowest) {
  // Element 1 grew after it was compared with {4, 5}: both list the pair.
  Built b = Build(5, {{1, 2, 3}, {4, 5}, {2, 3, 4, 5}});
  ASSERT_EQ(b.elements.Members, (Members{{1, 2, 3, 4, 5}, {4, 5}}));
  EXPECT_EQ(b.pairs->Element[0](4, 5), 2);
  EXPECT_EQ(b.pairs->Element[1](4, 5), 1);
  EXPECT_EQ(b.pairs->Element[0](1, 5), 1);
}

TEST(LinkElements, NoPointOnANodeKeepsThePreviousElementsAndTables) {
  Built b = Build(3, {{1, 2}, {2, 3}});
  const Members before = b.elements.Members;
  LinkageModel other = DefaultLinkageModel();
  other.Nodes = {{0, 0, 0}, {1, 0, 0}};
  other.Points = {{"LINK00", 1, 0.5, 0, 0}, {"LINK01", 2, 0.0002, 0, 0}};
  const ElementBuild r = BuildLinkElements(other, b.elements, *b.pairs);
  EXPECT_TRUE(r.NoElement);
  EXPECT_EQ(b.elements.Members, before);
  EXPECT_EQ(b.pairs->State(1, 2), kPairFixed);
  EXPECT_EQ(b.pairs->Element[0](2, 3), 2);
  EXPECT_EQ(b.pairs->StateInitial, b.pairs->State);
  EXPECT_EQ(other.Points[0].Node, 0);
}

// A model without points (nothing imported, data made new) is no drawing
// without elements: it has none, and the tables of the model before go.
TEST(LinkElements, AModelWithoutPointsHasNoElement) {
  Built b = Build(3, {{1, 2}, {2, 3}});
  LinkageModel empty = DefaultLinkageModel();
  const ElementBuild r = BuildLinkElements(empty, b.elements, *b.pairs);
  EXPECT_FALSE(r.NoElement);
  EXPECT_EQ(b.elements.Count(), 0);
  EXPECT_EQ(b.pairs->State(1, 2), kPairUnknown);
  EXPECT_EQ(b.pairs->Element[0](2, 3), 0);
  EXPECT_EQ(b.pairs->StateInitial, b.pairs->State);
}

}  // namespace
}  // namespace zel::linkage
