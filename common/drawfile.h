// Records of the drawing file (CADDRAW.DAT, also the report's vector picture
// file) and DXF entities. Both files are one item a line; the caller opens a
// TextWriter, writes the framing and commits it.
#pragma once

#include <string>

#include "common/textio.h"

namespace zel {

// Lines shorter than this are not written.
inline constexpr double kMinDrawLength = 0.0001;

// "LINE" and x1, y1, x2, y2 in the one-item-a-line number form.
void WriteDrawLine(TextWriter& out, double x1, double y1, double x2, double y2);

// "LAYER", the layer name and the colour number (may be empty).
void WriteDrawLayer(TextWriter& out, const std::string& layer, const std::string& color);

// The layer and colour that the DXF entity writers put on each entity.
struct DxfStyle {
  std::string layer;  // empty writes "0"
  std::string color;  // empty writes no colour group
};

// Coordinates of DXF entities: "0.000000" (six decimals, no leading blank).
std::string DxfNumber(double value);

// A DXF LINE entity: "  0" LINE "  8" layer [" 62" colour] " 10" x1 " 20" y1
// " 11" x2 " 21" y2.
void WriteDxfLine(TextWriter& out, const DxfStyle& style, double x1, double y1, double x2,
                  double y2);

// The head of a DXF entity: "  0", the entity name, "  8", the layer and the
// colour group when a colour is set.
void WriteDxfEntityHead(TextWriter& out, const DxfStyle& style, const std::string& entity);

}  // namespace zel
