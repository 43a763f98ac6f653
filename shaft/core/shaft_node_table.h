// The rows of the shaft's node table and the commands that change their
// number and order, on the model alone so that they can be tried without a
// window.
//
// A row is the nine values held at one index that always move together:
// NodeX, NodeSupport, LoadF, LoadM, LoadD, LoadT and the values of the
// element that starts at the node, DiaOut, DiaIn and LoadE. The table's
// commands (add, insert, delete, restore, merge) move only these nine and
// derive the section properties anew from the moved diameters; the picture's
// add and delete move every array of a node, the sections included. Both
// kinds of delete put the row aside on one stack, from which Restore takes
// the rows back in the reverse order of their deletion.
//
// The window keeps its own part of each command: the messages, the grid,
// the row editors and the undo records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shaft/core/shaft_model.h"

namespace zel {

// Add and insert, in the table and in the picture, refuse at this many
// nodes (not at the model's capacity).
inline constexpr int kNodeCommandLimit = 99;

// The values of one element that a delete took away with a row.
struct ClosedElement {
  double Dout = 0, Din = 0, E = 0;
  bool operator==(const ClosedElement&) const = default;
};

// A row put aside by a delete, with the node number it had. A delete of the
// last row also ends the element before it, which has no end node any more
// and is emptied; `DelClosed` keeps it for the restore.
struct DeletedRow {
  int DelNode = 0;
  double DelX = 0;
  std::string DelSupport;
  double DelF = 0, DelM = 0, DelD = 0, DelT = 0;
  double DelDout = 0, DelDin = 0, DelE = 0;
  std::optional<ClosedElement> DelClosed = std::nullopt;
  bool operator==(const DeletedRow&) const = default;
};
// Last in, first out.
using DeletedRowStack = std::vector<DeletedRow>;

// The node's own values of a new row, as the row editors hold them.
struct NodeRowValues {
  double X = 0;
  std::string Support = kSupportFree;
  double LoadF = 0, LoadM = 0, LoadD = 0, LoadT = 0;
};

// The support that row `node` of `nodeCount` takes or shows for `support`:
// "固定" stands only at the last node and is "支持" anywhere else.
std::string SupportOfRow(const std::string& support, int node, int nodeCount);

// True when Add and Insert refuse.
bool NodeTableFull(const ShaftModel& model);

// The nine values of row `from` copied to place `to`; the sections stay.
void CopyNodeRow(ShaftModel& model, int from, int to);

// Add: node NodeCount + 1 takes `values`; the element it closes keeps what
// the last row held there (its own, read or moved with it; nothing after the
// delete of a last row), and its own element slot is empty. Empties the stack. Returns the new node number, or 0 with
// nothing changed when the table is full.
int AddNodeRow(ShaftModel& model, DeletedRowStack& deleted, const NodeRowValues& values);

// Insert above row k (k >= 1): rows k to NodeCount move up one place, each
// with its sections derived anew; row k keeps its values and, when k > 1,
// takes the X midway between its own and the node before. Empties the stack.
// False with nothing changed when k < 1 or the table is full.
bool InsertNodeRow(ShaftModel& model, DeletedRowStack& deleted, int k);

// Delete row k: the row goes onto the stack, the rows after it move down one
// place with their sections derived anew, and NodeCount shrinks by one; the
// slots past the new count are emptied (ClearSlotsPastCount); the delete of
// the last row empties the element it ended, too. False with nothing
// changed when the table is empty or k < 1.
bool DeleteNodeRow(ShaftModel& model, DeletedRowStack& deleted, int k);

// Restore: the row on top of the stack goes back to the place it had, the
// rows from there moving up one place, and the sections of every index from
// there to the new NodeCount are derived anew. A place beyond the table (rows
// were removed since the delete) becomes the new last row. Returns the row
// taken from the stack with DelNode the place it was put back at; nothing
// when the stack is empty. A row that comes back as the last row brings back
// the element its delete closed (DelClosed).
std::optional<DeletedRow> RestoreNodeRow(ShaftModel& model, DeletedRowStack& deleted);

// The table's tidy-up: of two rows with exactly the same X the later one is
// removed (the rows after it moving up), until no two rows share an X; then
// the rows are sorted by X. The sections stay where they are. True when a
// row was removed; as after a delete, the slots past the new count and an
// element a removed last row ended are emptied. `placeOf`, when given, takes for each row before (index
// 1 to the NodeCount before) the row it is after, 0 for a row removed.
bool MergeSameXNodes(ShaftModel& model, std::vector<int>* placeOf = nullptr);

// The picture's add: a free node without loads at `x` becomes node `at`
// (1 to NodeCount); the nodes from `at` on move up one place with every
// array. The new node takes the diameters of the element it splits (of the
// element after it when it becomes node 1), no element load, and its
// sections. The stack is left alone.
void InsertPickedNode(ShaftModel& model, int at, double x);

// The picture's delete of node p (1 to NodeCount): its row goes onto the
// stack, the nodes after it move down one place with every array, and the
// slots past the new count are emptied, as by the table's delete.
void DeletePickedNode(ShaftModel& model, DeletedRowStack& deleted, int p);

}  // namespace zel
