// The entity list: the lines, arcs and circles of a calculator's picture as
// it was last built, in millimetres with y upward, and the writers that
// replay it into the CAD drawing file and a DXF file. The picture, the
// report's vector picture, the drawing file and the DXF file all come from
// the one list, so what the user sees is what every output holds.
//
// A writer may put the list on two layers: entries before `splitAt` on the
// first, entries from `splitAt` on the second (the chain's pitch lines and
// link shapes); a splitAt of 0 keeps every entry on the first layer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/textio.h"

namespace zel {

// Parallel lists, entries 1 to PrimCount (index 0 unused). "L" a line from
// (X1, Y1) to (X2, Y2); "A" an arc counter-clockwise from (X1, Y1) about
// (CX, CY) to (X2, Y2); "C" a circle of radius R about (CX, CY). The lists
// grow as entries are appended, so a step may append more than the size it
// was prepared for.
struct EntityList {
  std::vector<std::string> PrimKind{""};
  std::vector<double> PrimX1{0}, PrimY1{0}, PrimX2{0}, PrimY2{0};
  std::vector<double> PrimCX{0}, PrimCY{0}, PrimR{0};
  int PrimCount = 0;

  // Empties the list and makes room for `size` entries.
  void Clear(int size);
  void AddLine(double x1, double y1, double x2, double y2);
  void AddArc(double sx, double sy, double cx, double cy, double ex, double ey);
  void AddCircle(double cx, double cy, double r);

 private:
  void Append(const char* kind, double x1, double y1, double x2, double y2, double cx, double cy,
              double r);
};

// What every reader of the list does with each entry, in list order; the
// number of the entry comes first. An arc is handed over as built (start,
// centre, end).
struct EntityVisitor {
  std::function<void(double x1, double y1, double x2, double y2)> Line;
  std::function<void(double sx, double sy, double cx, double cy, double ex, double ey)> Arc;
  std::function<void(double cx, double cy, double r)> Circle;
  // Called before entry i is visited, when set.
  std::function<void(int i)> Before{};
};
// Entries of an unknown kind are passed over.
void VisitEntities(const EntityList& list, const EntityVisitor& visit);

// A layer of the drawing file: its name and colour texts (either may be empty).
struct DrawLayer {
  std::string name;
  std::string color;
};

// CADDRAW.DAT: "LAYER" with the first layer, the records of the entries
// before splitAt, then, when the list reaches entry splitAt, "LAYER" with
// the second layer and the records from there on.
void WriteEntityCadDrawing(TextWriter& out, const EntityList& list, const DrawLayer& first,
                           const DrawLayer& second, int splitAt, bool arcReverse);

// The DXF file: the suite's DXF framing around one entity per entry, the
// entries before splitAt in `first`'s layer and colour, the rest in
// `second`'s. `last` (when given) takes the style of the last entry
// written, as the DXF layer state the window keeps.
void WriteEntityDxf(TextWriter& out, const EntityList& list, const DxfStyle& first, const DxfStyle& second,
                    int splitAt, bool arcReverse, DxfStyle* last = nullptr);

}  // namespace zel
