#include "common/entity_list.h"

namespace zel {

void EntityList::Clear(int size) {
  for (auto* v : {&PrimX1, &PrimY1, &PrimX2, &PrimY2, &PrimCX, &PrimCY, &PrimR}) {
    v->assign(1, 0.0);
    v->reserve(size > 0 ? size + 1 : 1);
  }
  PrimKind.assign(1, std::string());
  PrimKind.reserve(size > 0 ? size + 1 : 1);
  PrimCount = 0;
}

void EntityList::Append(const char* kind, double x1, double y1, double x2, double y2, double cx, double cy,
                        double r) {
  ++PrimCount;
  PrimX1.push_back(x1);
  PrimY1.push_back(y1);
  PrimX2.push_back(x2);
  PrimY2.push_back(y2);
  PrimCX.push_back(cx);
  PrimCY.push_back(cy);
  PrimR.push_back(r);
  PrimKind.emplace_back(kind);
}

void EntityList::AddLine(double x1, double y1, double x2, double y2) { Append("L", x1, y1, x2, y2, 0, 0, 0); }

void EntityList::AddArc(double sx, double sy, double cx, double cy, double ex, double ey) {
  Append("A", sx, sy, ex, ey, cx, cy, 0);
}

void EntityList::AddCircle(double cx, double cy, double r) { Append("C", 0, 0, 0, 0, cx, cy, r); }

void VisitEntities(const EntityList& list, const EntityVisitor& visit) {
  for (int i = 1; i <= list.PrimCount; ++i) {
    const auto k = static_cast<size_t>(i);
    const std::string& kind = list.PrimKind[k];
    if (visit.Before) visit.Before(i);
    if (kind == "L") {
      visit.Line(list.PrimX1[k], list.PrimY1[k], list.PrimX2[k], list.PrimY2[k]);
    } else if (kind == "A") {
      visit.Arc(list.PrimX1[k], list.PrimY1[k], list.PrimCX[k], list.PrimCY[k], list.PrimX2[k], list.PrimY2[k]);
    } else if (kind == "C") {
      visit.Circle(list.PrimCX[k], list.PrimCY[k], list.PrimR[k]);
    }
  }
}

void WriteEntityCadDrawing(TextWriter& out, const EntityList& list, const DrawLayer& first, const DrawLayer& second,
                           int splitAt, bool arcReverse) {
  WriteDrawLayer(out, first.name, first.color);
  VisitEntities(list, {[&](double x1, double y1, double x2, double y2) { WriteDrawLine(out, x1, y1, x2, y2); },
                       [&](double sx, double sy, double cx, double cy, double ex, double ey) {
                         WriteDrawArc(out, sx, sy, cx, cy, ex, ey, arcReverse);
                       },
                       [&](double cx, double cy, double r) { WriteDrawCircle(out, cx, cy, r); },
                       [&](int i) {
                         if (splitAt > 0 && i == splitAt) WriteDrawLayer(out, second.name, second.color);
                       }});
}

void WriteEntityDxf(TextWriter& out, const EntityList& list, const DxfStyle& first, const DxfStyle& second,
                    int splitAt, bool arcReverse, DxfStyle* last) {
  BeginDxfEntities(out);
  const DxfStyle* style = &first;
  VisitEntities(list, {[&](double x1, double y1, double x2, double y2) { WriteDxfLine(out, *style, x1, y1, x2, y2); },
                       [&](double sx, double sy, double cx, double cy, double ex, double ey) {
                         WriteDxfArc(out, *style, sx, sy, cx, cy, ex, ey, arcReverse);
                       },
                       [&](double cx, double cy, double r) { WriteDxfCircle(out, *style, cx, cy, r); },
                       [&](int i) {
                         if (splitAt > 0 && i == splitAt) style = &second;
                       }});
  EndDxfEntities(out);
  if (last) *last = *style;
}

}  // namespace zel
