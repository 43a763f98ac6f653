// The link element builder. The pair tables are addressed by node number,
// the lower node first for a length cell and the higher first for a
// direction cell, whatever the order of an element's member list: a merge
// may append a lower-numbered node after higher ones, and the solver reads
// the cells by node number only.
#include "linkage/core/link_elements.h"

#include <algorithm>
#include <cmath>

namespace zel::linkage {

namespace {

bool OnNode(const PointShape& p, const LinkNode& n) {
  const double dx = p.X - n.X, dy = p.Y - n.Y;
  return std::sqrt(dx * dx + dy * dy) < kPointTolerance;
}

}  // namespace

std::string LinkElements::Caption(int element) const {
  std::string s;
  for (int node : Members[element - 1]) {
    if (!s.empty()) s += ",";
    s += std::to_string(node);
  }
  return s;
}

ElementBuild BuildLinkElements(LinkageModel& model, LinkElements& elements, PairTable& pairs) {
  ElementBuild result;
  const int nodeCount = std::min(model.NodeCount(), kMaxNodes);

  // Grouping, layer by layer; a layer without points on nodes gives no
  // element and the later ones close up.
  std::vector<std::vector<int>> groups;
  for (int slot = 1; slot <= kElementSlots; ++slot) {
    const std::string& name = model.Layer(slot).Name;
    std::vector<int> members;
    for (int k = 1; k <= nodeCount; ++k) {
      for (PointShape& p : model.Points) {
        if (p.Layer == name && OnNode(p, model.Nodes[k - 1])) {
          members.push_back(k);
          p.Node = k;
        }
      }
    }
    if (!members.empty()) groups.push_back(std::move(members));
  }

  // Base-node lists of the moving slots; entry 0 becomes the slot's node.
  for (int slot = 2; slot <= kElementSlots; ++slot) {
    std::vector<int>& list = result.BaseNodeLists[slot - 2];
    const std::string& name = model.Layer(slot).Name;
    for (const PointShape& p : model.Points) {
      if (p.Layer != name) continue;
      for (int k = 1; k <= nodeCount; ++k)
        if (OnNode(p, model.Nodes[k - 1])) list.push_back(k);
    }
    if (!list.empty()) model.Layer(slot).MoveBaseNode = list.front();
  }

  // A drawing whose points lie on no node gives nothing to build from; a
  // model without points (nothing imported, data made new) has no element,
  // and the elements and tables of the model it replaced go.
  if (groups.empty() && !model.Points.empty()) {
    result.NoElement = true;
    return result;
  }

  // Merging: every later element sharing two or more node entries with
  // element i is appended to it and removed. The bound of i is taken once,
  // and an element compared with i before i grew is not compared again.
  const int bound = static_cast<int>(groups.size()) - 1;
  for (int i = 0; i < bound; ++i) {
    size_t j = i + 1;
    while (j < groups.size()) {
      int shared = 0;
      for (int a : groups[i])
        for (int b : groups[j]) shared += (a == b);
      if (shared >= 2) {
        for (int node : groups[j])
          if (std::find(groups[i].begin(), groups[i].end(), node) == groups[i].end())
            groups[i].push_back(node);
        groups.erase(groups.begin() + j);
      } else {
        ++j;
      }
    }
  }
  elements.Members = std::move(groups);

  // Pair tables.
  pairs.Element[0].Fill(0);
  pairs.Element[1].Fill(0);
  pairs.State.Fill(kPairUnknown);
  const int count = elements.Count();
  auto forEachPair = [&](int e, auto&& f) {
    const std::vector<int>& mem = elements.Members[e - 1];
    for (size_t m = 0; m < mem.size(); ++m)
      for (size_t n = m + 1; n < mem.size(); ++n)
        if (mem[m] != mem[n]) f(std::min(mem[m], mem[n]), std::max(mem[m], mem[n]));
  };
  for (int e = 1; e <= count; ++e)
    forEachPair(e, [&](int lo, int hi) {
      pairs.Element[0](lo, hi) = static_cast<std::int16_t>(e);
      pairs.State(lo, hi) = kPairFixed;
    });
  for (int e = count; e >= 1; --e)
    forEachPair(e, [&](int lo, int hi) { pairs.Element[1](lo, hi) = static_cast<std::int16_t>(e); });
  if (count >= 1) forEachPair(1, [&](int lo, int hi) { pairs.State(hi, lo) = kPairFixed; });
  pairs.ElementInitial[0] = pairs.Element[0];
  pairs.ElementInitial[1] = pairs.Element[1];
  pairs.StateInitial = pairs.State;
  return result;
}

}  // namespace zel::linkage
