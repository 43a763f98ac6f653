// Link elements: the nodes grouped by the layer their points lie on, layers
// that share two or more nodes merged into one rigid element, and the initial
// node-pair tables the step solver starts every run from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "linkage/core/linkage_model.h"
#include "linkage/core/step_solver.h"

namespace zel::linkage {

// The elements of the current model, element 1 first (the fixed element
// when slot 1 has nodes). Not stored in any file: rebuilt from the geometry.
struct LinkElements {
  std::vector<std::vector<int>> Members;  // node numbers in member order
  int Count() const { return static_cast<int>(Members.size()); }
  // The member numbers joined by "," as the element row shows them ("1,2,5").
  std::string Caption(int element) const;
};

struct ElementBuild {
  bool NoElement = false;  // the model's points lie on no node: nothing but the lists was rebuilt
  // For slots 2..21 (index slot − 2): the nodes lying on the slot's points,
  // the list of its movement base node.
  std::array<std::vector<int>, kElementSlots - 1> BaseNodeLists;
};

inline constexpr const char* kNoElementMessage = "リンク要素データがありません．";
inline constexpr const char* kNoElementTitle = "DXFデータ読込";

// Groups the nodes into elements and prepares the initial pair tables:
// each POINT's node (the highest-numbered within the tolerance), each slot's
// base-node list with entry 0 stored as its MoveBaseNode (a slot with an
// empty list keeps its node), the elements, and in `pairs` the membership
// layers (highest and lowest element of a pair) and state 2 in the length
// cell of every pair of an element and in the direction cells of the fixed
// element, copied into ElementInitial and StateInitial.
//
// With points but no element at all the result says so and `elements` and
// the pair tables keep their previous contents; a model without points has
// no element and empty tables.
ElementBuild BuildLinkElements(LinkageModel& model, LinkElements& elements, PairTable& pairs);

}  // namespace zel::linkage
