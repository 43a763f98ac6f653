// The shape import: the POINT, LINE, ARC and CIRCLE entities of a DXF
// drawing's ENTITIES section whose layers are named in the element slots,
// the points per layer, the nodes (fixed element first) and the import
// view. Everything is built apart from the model; the caller replaces its
// lists only when the import succeeded, so a drawing that gives no point,
// no node on the fixed element or cannot be read changes nothing.
//
// Fields are read as a list-directed read takes them (leading blanks
// skipped, a field ending at a comma or the line end), so group codes match
// whatever their leading blanks; a value field that is not a number is a
// read failure. Texts compare exactly and case-sensitively.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "linkage/core/linkage_model.h"

namespace zel::linkage {

inline constexpr int kMaxDxfLayers = 100;

inline constexpr const char* kDxfReadTitle = "DXFデータ読込";
inline constexpr const char* kNoLayersMessage = "取込レイヤ情報がありません．";
inline constexpr const char* kNoPointsMessage = "点データがありません．";
inline constexpr const char* kNoFixedNodesMessage = "固定要素に節点データがありません．";
inline constexpr const char* kDxfReadFailedMessage = "ＤＸＦ形状データの読込に失敗しました．";

// The distinct layers of the four entity kinds, in order of first
// appearance; nothing when the drawing cannot be read or holds more than
// 100 of them.
std::optional<std::vector<std::string>> CollectDxfLayers(const std::string& text);

// TooManyShapes: the slots' layers hold more entities of one kind than the
// model keeps (kMaxShapes). The import refuses such a drawing rather than
// keep the first of them: the linkage would move without the rest.
enum class ShapeImportOutcome { Imported, NoPoints, NoFixedNodes, ReadFailed, TooManyShapes };

struct ShapeImport {
  ShapeImportOutcome Outcome = ShapeImportOutcome::ReadFailed;
  // TooManyShapes: the first kind that overflowed ("LINE") and how many
  // entities of it the slots' layers hold.
  std::string OverflowKind;
  int OverflowCount = 0;
  std::vector<LineShape> Lines;
  std::vector<PointShape> Points;
  std::vector<ArcShape> Arcs;
  std::vector<CircleShape> Circles;
  std::vector<LinkNode> Nodes;
  ImportView View;
};

// Imports the decoded drawing for the names of slots 1..21 (index slot − 1).
// The new nodes take the trace flags of the nodes of the same numbers in
// `currentNodes`.
ShapeImport ImportDxfShapes(const std::string& text,
                            const std::array<std::string, kElementSlots>& slotNames,
                            const std::vector<LinkNode>& currentNodes);

// The message of an import that is not Imported; for TooManyShapes
// "取込レイヤの LINE が 3500 あります．取り込めるのは 3000 までです．".
std::string ShapeImportMessage(const ShapeImport& import);

}  // namespace zel::linkage
