#include "linkage/core/dxf_shape_import.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "common/drawfile.h"
#include "common/geometry.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel::linkage {

namespace {

class DxfReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool IsKeyword(const std::string& f) {
  return f == "POINT" || f == "LINE" || f == "ARC" || f == "CIRCLE";
}

// The field reader of one pass: the whole-line search for the entities,
// then list-directed fields. `Buffer` is the last field read.
class DxfFields {
 public:
  explicit DxfFields(const std::string& text) : in_(text) {}

  bool Eof() const { return in_.Eof(); }
  std::string Buffer;

  void SkipToEntities() {
    while (!in_.Eof() && Buffer != "ENTITIES") Buffer = in_.LineInput();
  }
  std::string Field() { return Buffer = in_.InputItem(); }
  void Until(const char* code) {
    while (Field() != code) {
    }
  }
  double Value() {
    const auto v = ParseNumberText(TrimBlanks(Field()));
    if (!v) throw DxfReadError("a value that is not a number");
    return *v;
  }
  void Skip() { Field(); }
  std::string Layer() {
    Until("8");
    return DxfText(Field());
  }

  // Calls `entity` with the keyword of every entity of the ENTITIES
  // section; `entity` reads what it needs. Ends at "ENDSEC" or the end.
  void Scan(const std::function<void(const std::string& keyword)>& entity) {
    SkipToEntities();
    while (!in_.Eof()) {
      while (!IsKeyword(Buffer) && !in_.Eof()) {
        if (Field() == "ENDSEC") return;
      }
      if (!IsKeyword(Buffer)) continue;
      const std::string keyword = Buffer;  // the entity's reads move the buffer on
      entity(keyword);
    }
  }

 private:
  TextReader in_;
};

struct Extents {
  double MaxX = -999999, MaxY = -999999, MinX = 999999, MinY = 999999;
  void Widen(double x, double y) {
    if (x > MaxX) MaxX = x;
    if (x < MinX) MinX = x;
    if (y > MaxY) MaxY = y;
    if (y < MinY) MinY = y;
  }
};

bool Near(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy) < kPointTolerance;
}

}  // namespace

std::optional<std::vector<std::string>> CollectDxfLayers(const std::string& text) {
  std::vector<std::string> layers;
  try {
    DxfFields f(text);
    f.Scan([&](const std::string&) {
      const std::string layer = f.Layer();
      if (std::find(layers.begin(), layers.end(), layer) != layers.end()) return;
      if (static_cast<int>(layers.size()) >= kMaxDxfLayers) throw DxfReadError("more than 100 layers");
      layers.push_back(layer);
    });
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  return layers;
}

ShapeImport ImportDxfShapes(const std::string& text,
                            const std::array<std::string, kElementSlots>& slotNames,
                            const std::vector<LinkNode>& currentNodes) {
  ShapeImport out;
  auto slotOf = [&](const std::string& layer) {
    for (int s = 0; s < kElementSlots; ++s)
      if (slotNames[static_cast<size_t>(s)] == layer) return s + 1;
    return 0;
  };
  Extents ext;
  try {
    DxfFields f(text);
    std::map<std::string, int> counts;
    f.Scan([&](const std::string& keyword) {
      const std::string layer = f.Layer();
      const int slot = slotOf(layer);
      if (slot == 0) return;
      // Past a full list the entities of its kind are only counted, for the
      // message that refuses the drawing.
      if (++counts[keyword] > kMaxShapes) {
        if (out.OverflowKind.empty()) out.OverflowKind = keyword;
        return;
      }
      if (keyword == "LINE") {
        LineShape s{layer, slot};
        f.Until("10");
        s.X1 = f.Value();
        f.Skip();
        s.Y1 = f.Value();
        f.Until("11");
        s.X2 = f.Value();
        f.Skip();
        s.Y2 = f.Value();
        ext.Widen(s.X1, s.Y1);
        ext.Widen(s.X2, s.Y2);
        out.Lines.push_back(s);
      } else if (keyword == "POINT") {
        PointShape p{layer, slot};
        f.Until("10");
        p.X = f.Value();
        f.Skip();
        p.Y = f.Value();
        ext.Widen(p.X, p.Y);
        out.Points.push_back(p);
      } else if (keyword == "CIRCLE") {
        CircleShape c{layer, slot};
        f.Until("10");
        c.CX = f.Value();
        f.Skip();
        c.CY = f.Value();
        f.Until("40");
        c.Radius = f.Value();
        ext.Widen(c.CX + c.Radius, c.CY + c.Radius);
        ext.Widen(c.CX - c.Radius, c.CY - c.Radius);
        out.Circles.push_back(c);
      } else {
        ArcShape a{layer, slot};
        f.Until("10");
        a.CX = f.Value();
        f.Skip();
        a.CY = f.Value();
        f.Until("40");
        a.Radius = f.Value();
        f.Until("50");
        a.StartAngle = f.Value();
        f.Skip();
        a.EndAngle = f.Value();
        a.SX = a.CX + a.Radius * CosDeg(a.StartAngle);
        a.SY = a.CY + a.Radius * SinDeg(a.StartAngle);
        a.EX = a.CX + a.Radius * CosDeg(a.EndAngle);
        a.EY = a.CY + a.Radius * SinDeg(a.EndAngle);
        ext.Widen(a.CX + a.Radius, a.CY + a.Radius);
        ext.Widen(a.CX - a.Radius, a.CY - a.Radius);
        out.Arcs.push_back(a);
      }
    });
    if (!out.OverflowKind.empty()) {
      out.OverflowCount = counts[out.OverflowKind];
      out.Outcome = ShapeImportOutcome::TooManyShapes;
      return out;
    }
  } catch (const std::runtime_error&) {
    out.Outcome = ShapeImportOutcome::ReadFailed;
    return out;
  }

  // Without a POINT the circle centres are the joints.
  if (out.Points.empty() && out.Circles.size() < static_cast<size_t>(kMaxShapes))
    for (const CircleShape& c : out.Circles) out.Points.push_back({c.Layer, c.LayerSlot, c.CX, c.CY, 0});

  // One point per position and layer, ordered by slot.
  std::vector<PointShape> points;
  for (int slot = 1; slot <= kElementSlots; ++slot) {
    const std::string& name = slotNames[static_cast<size_t>(slot - 1)];
    for (const PointShape& p : out.Points) {
      if (p.Layer != name) continue;
      const bool taken = std::any_of(points.begin(), points.end(), [&](const PointShape& q) {
        return q.Layer == p.Layer && Near(p.X, p.Y, q.X, q.Y);
      });
      if (!taken) points.push_back(p);
    }
  }
  out.Points = std::move(points);
  if (out.Points.empty()) {
    out.Outcome = ShapeImportOutcome::NoPoints;
    return out;
  }

  // Nodes: the fixed element's points first, then slot by slot.
  auto addNodes = [&](const std::string& name) {
    for (const PointShape& p : out.Points) {
      if (p.Layer != name) continue;
      const bool known = std::any_of(out.Nodes.begin(), out.Nodes.end(),
                                     [&](const LinkNode& n) { return Near(p.X, p.Y, n.X, n.Y); });
      if (known) continue;
      if (static_cast<int>(out.Nodes.size()) >= kMaxNodes) throw DxfReadError("more than 200 nodes");
      const size_t i = out.Nodes.size();
      out.Nodes.push_back({p.X, p.Y, i < currentNodes.size() ? currentNodes[i].Trace : 0});
    }
  };
  try {
    addNodes(slotNames[0]);
    if (out.Nodes.empty()) {
      out.Outcome = ShapeImportOutcome::NoFixedNodes;
      return out;
    }
    for (int slot = 2; slot <= kElementSlots; ++slot) addNodes(slotNames[static_cast<size_t>(slot - 1)]);
  } catch (const DxfReadError&) {
    out.Outcome = ShapeImportOutcome::ReadFailed;
    return out;
  }

  const double span = (ext.MaxY - ext.MinY >= ext.MaxX - ext.MinX) ? ext.MaxY - ext.MinY : ext.MaxX - ext.MinX;
  out.View.Size = 2 * std::floor(0.75 * span);
  out.View.Left = std::floor((ext.MinX + ext.MaxX) / 2) - out.View.Size / 2;
  out.View.Bottom = std::floor((ext.MinY + ext.MaxY) / 2) - out.View.Size / 2;
  out.Outcome = ShapeImportOutcome::Imported;
  return out;
}

std::string ShapeImportMessage(const ShapeImport& import) {
  switch (import.Outcome) {
    case ShapeImportOutcome::NoPoints: return kNoPointsMessage;
    case ShapeImportOutcome::NoFixedNodes: return kNoFixedNodesMessage;
    case ShapeImportOutcome::ReadFailed: return kDxfReadFailedMessage;
    case ShapeImportOutcome::TooManyShapes:
      return "取込レイヤの " + import.OverflowKind + " が " + std::to_string(import.OverflowCount) + " あります．取り込めるのは " +
             std::to_string(kMaxShapes) + " までです．";
    case ShapeImportOutcome::Imported: break;
  }
  return "";
}

}  // namespace zel::linkage
