#include "common/drawfile.h"

#include <cmath>

#include "common/format.h"

namespace zel {

namespace {
bool TooShort(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) < kMinDrawLength;
}
}  // namespace

void WriteDrawLine(TextWriter& out, double x1, double y1, double x2, double y2) {
  if (TooShort(x1, y1, x2, y2)) return;
  out.Line("LINE").Item(x1).Item(y1).Item(x2).Item(y2);
}

void WriteDrawLayer(TextWriter& out, const std::string& layer, const std::string& color) {
  out.Line("LAYER").Line(layer).Line(color);
}

std::string DxfNumber(double value) { return FormatDecimals(value, 6); }

void WriteDxfEntityHead(TextWriter& out, const DxfStyle& style, const std::string& entity) {
  out.Line("  0").Line(entity).Line("  8").Line(style.layer.empty() ? "0" : style.layer);
  if (!style.color.empty()) out.Line(" 62").Line(style.color);
}

void WriteDxfLine(TextWriter& out, const DxfStyle& style, double x1, double y1, double x2,
                  double y2) {
  if (TooShort(x1, y1, x2, y2)) return;
  WriteDxfEntityHead(out, style, "LINE");
  out.Line(" 10").Line(DxfNumber(x1)).Line(" 20").Line(DxfNumber(y1));
  out.Line(" 11").Line(DxfNumber(x2)).Line(" 21").Line(DxfNumber(y2));
}

}  // namespace zel
