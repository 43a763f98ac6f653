// Records of the drawing file (CADDRAW.DAT, also the report's vector picture
// file) and DXF entities. Both files are one item a line; the caller opens a
// TextWriter, writes the framing and commits it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/textio.h"

namespace zel {

// Lines shorter than this are not written. Neither is an entity with an
// infinite or NaN value, in either file.
inline constexpr double kMinDrawLength = 0.0001;

// "LINE" and x1, y1, x2, y2 in the one-item-a-line number form.
void WriteDrawLine(TextWriter& out, double x1, double y1, double x2, double y2);

// Arcs run counter-clockwise from their start point S to their end point E
// around the centre C. The radius is |C S|; E serves only for its direction.
// With `arcReverse` (the start-up state's ArcReverse, set by a calculator
// that mirrors its picture) S and E are exchanged, so that a mirrored arc
// keeps its side. An arc of radius below kMinDrawLength is not written.

// "ARC", cx, cy, radius, start angle, end angle, one item a line. The angles
// are directions in degrees from −180 to 180, neither brought into 0..360 nor
// ordered: a start angle above the end angle means the arc passes 180.
void WriteDrawArc(TextWriter& out, double sx, double sy, double cx, double cy, double ex,
                  double ey, bool arcReverse);
// "CIRCLE", cx, cy, r, one item a line; nothing for r below kMinDrawLength.
void WriteDrawCircle(TextWriter& out, double cx, double cy, double r);

// "TEXT", x, y, the text height and the text, one item a line. Control
// characters of the text (a line break would shift every later item) become
// blanks; nothing else is checked or left out.
void WriteDrawText(TextWriter& out, double x, double y, double height, const std::string& text);

// "POINT", x, y, one item a line (the linkage's moved points; the drawing
// adapter passes over them). A point has no length: it is always written.
void WriteDrawPoint(TextWriter& out, double x, double y);

// "LAYER", the layer name and the colour number (may be empty).
void WriteDrawLayer(TextWriter& out, const std::string& layer, const std::string& color);

// The layer and colour that the DXF entity writers put on each entity.
struct DxfStyle {
  std::string layer;  // empty writes "0"
  std::string color;  // empty writes no colour group
};

// The colour number a colour text stands for: a whole number 0..256 (0 by
// block, 256 by layer), blanks around it allowed. Nothing for any other text.
std::optional<int> DxfColorNumber(std::string_view text);
// True when a layer name can stand on its line of a DXF file: no control
// characters (line ends, tabs and the like).
bool IsDxfLayerName(std::string_view name);

// The opening of every DXF file of the suite, up to its entities: a HEADER
// section naming the DXF version of files without handles (R12, "AC1009")
// and the code page of their texts ("ANSI_932", CP932), so that readers take
// Japanese layer names and texts as written; then "  0" "SECTION" "  2"
// "ENTITIES". Layers are not declared: entities name them. The writer is set
// to FileForm::Dxf, so that a character CP932 has not (a layer "部品®") is
// written as its DXF escape ("部品\U+00AE") and no DXF loses one.
void BeginDxfEntities(TextWriter& out);
// A text read from a DXF file with its escapes "\U+00AE" turned back into
// the characters (a pair of UTF-16 escapes into one); any other text as it
// stands.
std::string DxfText(std::string_view text);
// "  0" "ENDSEC" "  0" "EOF".
void EndDxfEntities(TextWriter& out);

// Coordinates of DXF entities: "0.000000" (six decimals, no leading blank);
// "*****" for an infinite value or NaN, which the entity writers never pass.
std::string DxfNumber(double value);

// A DXF LINE entity: "  0" LINE "  8" layer [" 62" colour] " 10" x1 " 20" y1
// " 11" x2 " 21" y2.
void WriteDxfLine(TextWriter& out, const DxfStyle& style, double x1, double y1, double x2,
                  double y2);

// A DXF ARC entity: the head, " 10" cx " 20" cy " 40" radius " 50" start
// angle " 51" end angle, from the arc geometry of WriteDrawArc.
void WriteDxfArc(TextWriter& out, const DxfStyle& style, double sx, double sy, double cx,
                 double cy, double ex, double ey, bool arcReverse);
// A DXF CIRCLE entity: the head, " 10" cx " 20" cy " 40" r; nothing for r
// below kMinDrawLength.
void WriteDxfCircle(TextWriter& out, const DxfStyle& style, double cx, double cy, double r);

// A DXF POINT entity: the head, " 10" x " 20" y, and no Z group.
void WriteDxfPoint(TextWriter& out, const DxfStyle& style, double x, double y);

// A DXF TEXT entity: the head, " 10" x " 20" y " 40" height "  1" text, and
// no other group; control characters of the text become blanks, as in
// WriteDrawText.
void WriteDxfText(TextWriter& out, const DxfStyle& style, double x, double y, double height,
                  const std::string& text);

// The head of a DXF entity: "  0", the entity name, "  8", the layer and the
// colour group when a colour is set. Layer and colour texts come from the
// user and from settings files of any age: a layer name that cannot stand on
// its line writes "0", and a colour that is no colour number writes no
// colour group, as an empty one does, since readers refuse the whole file
// for such a group.
void WriteDxfEntityHead(TextWriter& out, const DxfStyle& style, const std::string& entity);

}  // namespace zel
