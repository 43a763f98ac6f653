#include "common/drawfile.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>

#include "common/control_code.h"
#include "common/format.h"
#include "common/geometry.h"
#include "common/text_helpers.h"

namespace zel {

namespace {

// A value that is not a number has no place in either file: the drawing
// file's reader would take it as 0 and a DXF reader refuses the file, so an
// entity holding one is left out like one too small to draw.
bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// A text on its own line of a one-item-a-line file: a line break in it would
// shift every item after it, so control characters become blanks.
std::string OneLineText(const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    if (IsControlByte(c)) c = ' ';
  }
  return line;
}

bool TooShort(double x1, double y1, double x2, double y2) {
  return !AllFinite({x1, y1, x2, y2}) ||
         std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) < kMinDrawLength;
}

struct ArcShape {
  double radius;
  double start;  // degrees
  double end;    // degrees
};

// Radius and angles of the arc from S to E around C; false when too small.
bool ArcGeometry(double sx, double sy, double cx, double cy, double ex, double ey,
                 bool arcReverse, ArcShape& arc) {
  if (arcReverse) {
    std::swap(sx, ex);
    std::swap(sy, ey);
  }
  if (!AllFinite({sx, sy, cx, cy, ex, ey})) return false;
  arc.radius = std::sqrt((cx - sx) * (cx - sx) + (cy - sy) * (cy - sy));
  if (!std::isfinite(arc.radius) || arc.radius < kMinDrawLength) return false;
  double dsx = sx - cx, dsy = sy - cy;
  double dex = ex - cx, dey = ey - cy;
  arc.start = Atan2DegSnap(dsx, dsy);
  arc.end = Atan2DegSnap(dex, dey);
  return true;
}

}  // namespace

void WriteDrawLine(TextWriter& out, double x1, double y1, double x2, double y2) {
  if (TooShort(x1, y1, x2, y2)) return;
  out.Line("LINE").Item(x1).Item(y1).Item(x2).Item(y2);
}

void WriteDrawPoint(TextWriter& out, double x, double y) {
  if (!AllFinite({x, y})) return;
  out.Line("POINT").Item(x).Item(y);
}

void WriteDrawLayer(TextWriter& out, const std::string& layer, const std::string& color) {
  out.Line("LAYER").Line(layer).Line(color);
}

void WriteDrawArc(TextWriter& out, double sx, double sy, double cx, double cy, double ex,
                  double ey, bool arcReverse) {
  ArcShape arc;
  if (!ArcGeometry(sx, sy, cx, cy, ex, ey, arcReverse, arc)) return;
  out.Line("ARC").Item(cx).Item(cy).Item(arc.radius).Item(arc.start).Item(arc.end);
}

void WriteDrawText(TextWriter& out, double x, double y, double height, const std::string& text) {
  out.Line("TEXT").Item(x).Item(y).Item(height).Line(OneLineText(text));
}

void WriteDrawCircle(TextWriter& out, double cx, double cy, double r) {
  if (!AllFinite({cx, cy, r}) || r < kMinDrawLength) return;
  out.Line("CIRCLE").Item(cx).Item(cy).Item(r);
}

void BeginDxfEntities(TextWriter& out) {
  out.SetForm(FileForm::Dxf);
  out.Line("  0").Line("SECTION").Line("  2").Line("HEADER");
  out.Line("  9").Line("$ACADVER").Line("  1").Line("AC1009");
  out.Line("  9").Line("$DWGCODEPAGE").Line("  3").Line("ANSI_932");
  out.Line("  0").Line("ENDSEC");
  out.Line("  0").Line("SECTION").Line("  2").Line("ENTITIES");
}

namespace {

// The value of the DXF escape "\U+XXXX" at the start of `text`, or nothing.
std::optional<unsigned> EscapeAt(std::string_view text) {
  if (text.size() < 7 || text.substr(0, 3) != "\\U+") return std::nullopt;
  unsigned value = 0;
  const char* digits = text.data() + 3;
  const auto [end, error] = std::from_chars(digits, digits + 4, value, 16);
  if (error != std::errc() || end != digits + 4) return std::nullopt;
  return value;
}

}  // namespace

std::string DxfText(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const auto unit = EscapeAt(text.substr(i));
    if (!unit) {
      out += text[i++];
      continue;
    }
    char32_t code = *unit;
    i += 7;
    if (code >= 0xD800 && code <= 0xDBFF) {
      const auto low = EscapeAt(text.substr(i));
      if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
        i += 7;
      }
    }
    // A lone half of a pair is no character: it stays as written.
    if (code >= 0xD800 && code <= 0xDFFF) {
      out += text.substr(i - 7, 7);
      continue;
    }
    AppendUtf8(out, code);
  }
  return out;
}

void EndDxfEntities(TextWriter& out) { out.Line("  0").Line("ENDSEC").Line("  0").Line("EOF"); }

std::string DxfNumber(double value) { return FormatDecimals(value, 6); }

std::optional<int> DxfColorNumber(std::string_view text) {
  const auto v = ParseNumberText(text);
  if (!v || *v != std::floor(*v) || *v < 0 || *v > 256) return std::nullopt;
  return static_cast<int>(*v);
}

bool IsDxfLayerName(std::string_view name) {
  for (char c : name) {
    if (IsControlByte(c)) return false;
  }
  return true;
}

void WriteDxfEntityHead(TextWriter& out, const DxfStyle& style, const std::string& entity) {
  const bool layerFits = !style.layer.empty() && IsDxfLayerName(style.layer);
  out.Line("  0").Line(entity).Line("  8").Line(layerFits ? style.layer : "0");
  if (const auto color = DxfColorNumber(style.color)) out.Line(" 62").Line(std::to_string(*color));
}

void WriteDxfLine(TextWriter& out, const DxfStyle& style, double x1, double y1, double x2,
                  double y2) {
  if (TooShort(x1, y1, x2, y2)) return;
  WriteDxfEntityHead(out, style, "LINE");
  out.Line(" 10").Line(DxfNumber(x1)).Line(" 20").Line(DxfNumber(y1));
  out.Line(" 11").Line(DxfNumber(x2)).Line(" 21").Line(DxfNumber(y2));
}

void WriteDxfPoint(TextWriter& out, const DxfStyle& style, double x, double y) {
  if (!AllFinite({x, y})) return;
  WriteDxfEntityHead(out, style, "POINT");
  out.Line(" 10").Line(DxfNumber(x)).Line(" 20").Line(DxfNumber(y));
}

void WriteDxfArc(TextWriter& out, const DxfStyle& style, double sx, double sy, double cx,
                 double cy, double ex, double ey, bool arcReverse) {
  ArcShape arc;
  if (!ArcGeometry(sx, sy, cx, cy, ex, ey, arcReverse, arc)) return;
  WriteDxfEntityHead(out, style, "ARC");
  out.Line(" 10").Line(DxfNumber(cx)).Line(" 20").Line(DxfNumber(cy));
  out.Line(" 40").Line(DxfNumber(arc.radius));
  out.Line(" 50").Line(DxfNumber(arc.start)).Line(" 51").Line(DxfNumber(arc.end));
}

void WriteDxfCircle(TextWriter& out, const DxfStyle& style, double cx, double cy, double r) {
  if (!AllFinite({cx, cy, r}) || r < kMinDrawLength) return;
  WriteDxfEntityHead(out, style, "CIRCLE");
  out.Line(" 10").Line(DxfNumber(cx)).Line(" 20").Line(DxfNumber(cy));
  out.Line(" 40").Line(DxfNumber(r));
}

void WriteDxfText(TextWriter& out, const DxfStyle& style, double x, double y, double height,
                  const std::string& text) {
  const std::string oneLine = OneLineText(text);
  WriteDxfEntityHead(out, style, "TEXT");
  out.Line(" 10").Line(DxfNumber(x)).Line(" 20").Line(DxfNumber(y));
  out.Line(" 40").Line(DxfNumber(height)).Line("  1").Line(oneLine);
}

}  // namespace zel
