// The walker of the cam shape and its three sinks: the picture, the drawing
// file and DXF take the same entities in the same order.
#include "cam/picture/cam_drawing.h"

#include <cmath>

#include "common/arc_primitive.h"
#include "common/geometry.h"
#include "common/textio.h"

namespace zel::cam {

namespace {

constexpr Color kContourColor = Rgb(255, 0, 0);
constexpr Color kRollerColor = Rgb(0, 0, 255);
constexpr Color kCutterColor = Rgb(0, 255, 0);
constexpr Color kMarksColor = Rgb(255, 0, 255);

struct PathArrays {
  const std::vector<double>* r;
  const std::vector<double>* ang;
  const std::vector<double>* test;  // the radii the dwells are found on
};

PathArrays PathOf(const CamTables& t, int kind) {
  switch (kind) {
    case kContourKind: return {&t.ContourR, &t.ContourAng, &t.ContourR};
    case kRollerPathKind: return {&t.RollerPathR, &t.RollerPathAng, &t.RollerPathR};
    default: return {&t.CutterPathR, &t.CutterPathAng, &t.RollerPathR};
  }
}

Point2 PointOf(const PathArrays& p, int n) {
  const size_t i = static_cast<size_t>(n);
  const double r = (*p.r)[i];
  double a = (*p.ang)[i];
  return {r * CosDeg(a), r * SinDeg(a)};
}

// A dwell from point i0 to point i as one arc about the centre, so that
// taken counter-clockwise it covers the dwell: counter-clockwise cams meet
// the later points at smaller polar angles.
void DwellArc(CamDrawingSink& sink, const PathArrays& p, int i0, int i, int rotation) {
  const Point2 first = PointOf(p, i0);
  const Point2 last = PointOf(p, i);
  if (rotation == 1) {
    sink.Arc(last.x, last.y, 0, 0, first.x, first.y);
  } else {
    sink.Arc(first.x, first.y, 0, 0, last.x, last.y);
  }
}

}  // namespace

CamShape ShapeOf(const CamResult& result, const CamInput& in) {
  CamShape s;
  s.tables = &result.tables;
  s.follower = in.follower;
  s.R = in.dims.R;
  s.Rr = in.dims.Rr;
  s.C = in.dims.C;
  s.La = in.dims.La;
  s.Rc = in.dims.Rc;
  s.ArmStartDir = result.ArmStartDir;
  s.FollowerBase = result.FollowerBase;
  s.InitialDisp = in.InitialDisp;
  s.S = result.CamExtent;
  s.Rotation = in.Rotation;
  return s;
}

Point2 RollerStart(const CamShape& s) {
  if (s.follower == CamFollower::Translating) return {s.C, s.FollowerBase + s.InitialDisp};
  double dir = s.ArmStartDir;
  return {s.La * CosDeg(dir), s.C + s.La * SinDeg(dir)};
}

void WriteCamPath(CamDrawingSink& sink, const CamShape& shape, int kind, int step) {
  if (step <= 0) return;
  const PathArrays p = PathOf(*shape.tables, kind);
  bool open = false;
  int i0 = 0;
  for (int i = 0; i <= 3600 - step; i += step) {
    const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(i + step);
    if ((*p.test)[a] != (*p.test)[b]) {
      if (open) {
        DwellArc(sink, p, i0, i, shape.Rotation);
        open = false;
      }
      const Point2 from = PointOf(p, i), to = PointOf(p, i + step);
      sink.Line(from.x, from.y, to.x, to.y);
    } else if (!open) {
      open = true;
      i0 = i;
    }
  }
  if (open) DwellArc(sink, p, i0, 3600, shape.Rotation);
}

void WriteCamPathChords(CamDrawingSink& sink, const CamShape& shape, int kind) {
  const PathArrays p = PathOf(*shape.tables, kind);
  for (int i = 0; i < 360; ++i) {
    const Point2 from = PointOf(p, 10 * i), to = PointOf(p, 10 * i + 10);
    sink.Line(from.x, from.y, to.x, to.y);
  }
}

void WriteCamMarks(CamDrawingSink& sink, const CamShape& shape) {
  const double S = shape.S;
  const Point2 p0 = RollerStart(shape);
  sink.Circle(p0.x, p0.y, shape.Rr);
  if (shape.follower == CamFollower::Translating) {
    sink.Line(p0.x, p0.y, shape.C, 0.9 * S);
  } else {
    sink.Line(p0.x, p0.y, 0, shape.C);
  }
  sink.Circle(0, 0, shape.R);
  sink.Line(-0.1 * S, 0, 0.1 * S, 0);
  sink.Line(0, -0.1 * S, 0, 0.1 * S);
  if (shape.Rotation != 0) {
    sink.Arc(0.15 * S, 0, 0, 0, 0, 0.15 * S);
    sink.Line(0, 0.15 * S, 0.05 * S, 0.1 * S);
    sink.Line(0, 0.15 * S, 0.07 * S, 0.17 * S);
  } else {
    sink.Arc(0, 0.15 * S, 0, 0, -0.15 * S, 0);
    sink.Line(0, 0.15 * S, -0.05 * S, 0.1 * S);
    sink.Line(0, 0.15 * S, -0.07 * S, 0.17 * S);
  }
}

int OutputStepOf(const std::string& comboText) { return static_cast<int>(std::lround(Val(comboText) * 10)); }

void WriteCamShape(CamDrawingSink& sink, const CamShape& shape, const CamOutputChoice& choice) {
  for (int k = kContourKind; k <= kCutterPathKind; ++k) {
    if (!choice.ChkOut[static_cast<size_t>(k)]) continue;
    sink.Kind(k);
    WriteCamPath(sink, shape, k, choice.Step);
  }
  if (choice.ChkOut[kMarksKind]) {
    sink.Kind(kMarksKind);
    WriteCamMarks(sink, shape);
  }
}

// ---- sinks -----------------------------------------------------------------------------

void DrawFileSink::Kind(int kind) {
  if (!byLayer_) return;
  const size_t k = static_cast<size_t>(kind);
  WriteDrawLayer(out_, layers_.names[k], layers_.colors[k]);
}
void DrawFileSink::Line(double x1, double y1, double x2, double y2) { WriteDrawLine(out_, x1, y1, x2, y2); }
void DrawFileSink::Arc(double sx, double sy, double cx, double cy, double ex, double ey) {
  // The cam programs never swap an arc's ends.
  WriteDrawArc(out_, sx, sy, cx, cy, ex, ey, false);
}
void DrawFileSink::Circle(double cx, double cy, double r) { WriteDrawCircle(out_, cx, cy, r); }
void DrawFileSink::Text(double x, double y, double height, const std::string& text) {
  WriteDrawText(out_, x, y, height, text);
}

void DxfSink::Kind(int kind) {
  if (!byLayer_) return;
  const size_t k = static_cast<size_t>(kind);
  style_ = {layers_.names[k], layers_.colors[k]};
}
void DxfSink::Line(double x1, double y1, double x2, double y2) { WriteDxfLine(out_, style_, x1, y1, x2, y2); }
void DxfSink::Arc(double sx, double sy, double cx, double cy, double ex, double ey) {
  WriteDxfArc(out_, style_, sx, sy, cx, cy, ex, ey, false);
}
void DxfSink::Circle(double cx, double cy, double r) { WriteDxfCircle(out_, style_, cx, cy, r); }
void DxfSink::Text(double x, double y, double height, const std::string& text) {
  WriteDxfText(out_, style_, x, y, height, text);
}

void CanvasSink::Kind(int kind) {
  static const Color colors[] = {kContourColor, kRollerColor, kCutterColor, kMarksColor,
                                 kBlack,        kContourColor, kRollerColor};
  Pen(colors[kind >= 0 && kind < kCamLayerKinds ? kind : kMarksKind]);
}
void CanvasSink::Pen(Color color) {
  color_ = color;
  pic_.SetForeColor(color_);
}
void CanvasSink::Text(double x, double y, double, const std::string& text) { pic_.Print(x, y, text); }
void CanvasSink::Line(double x1, double y1, double x2, double y2) { pic_.Line(x1, y1, x2, y2, color_); }
void CanvasSink::Arc(double sx, double sy, double cx, double cy, double ex, double ey) {
  DrawArcPrimitive(pic_, sx, sy, cx, cy, ex, ey, 0);
}
void CanvasSink::Circle(double cx, double cy, double r) { pic_.Circle(cx, cy, r, color_); }

void WriteCamDrawFile(TextWriter& out, const CamShape& shape, const CamOutputChoice& choice, CamLayers layers) {
  DrawFileSink sink(out, choice.ChkOut[4], std::move(layers));
  WriteCamShape(sink, shape, choice);
}

void WriteCamDxfFile(TextWriter& out, const CamShape& shape, const CamOutputChoice& choice, CamLayers layers) {
  BeginDxfEntities(out);
  DxfSink sink(out, choice.ChkOut[4], std::move(layers));
  WriteCamShape(sink, shape, choice);
  EndDxfEntities(out);
}

// ---- picture -------------------------------------------------------------------------------

bool DrawCamPicture(Canvas& pic, const CamShape& shape, CamView& view, double widthPixels, double heightPixels) {
  const double S = shape.S;
  view.Extent = S;
  view.Unit = S / 100;
  const double a = heightPixels > 0 ? widthPixels / heightPixels : 1;
  const double kx = a >= 1 ? a : 1;
  const double ky = a >= 1 ? 1 : 1 / a;
  const double cx = view.PanX * S, cy = view.PanY * S;
  const double hx = view.Scale * S * kx, hy = view.Scale * S * ky;
  view.Left = cx - hx;
  view.Right = cx + hx;
  view.Top = cy + hy;
  view.Bottom = cy - hy;
  for (double edge : {view.Left, view.Right, view.Top, view.Bottom}) {
    if (!(std::abs(edge) <= kViewLimit)) return false;
  }
  pic.Scale(view.Left, view.Top, view.Right, view.Bottom);
  pic.SetForeColor(Rgb(0, 0, 255));
  pic.Cls(kWhite);
  // The whole picture at once: nothing waits for other events while it is
  // drawn (it takes milliseconds), so no redraw can start inside another.
  CanvasSink sink(pic);
  sink.Kind(kMarksKind);
  WriteCamMarks(sink, shape);
  sink.Kind(kRollerPathKind);
  WriteCamPathChords(sink, shape, kRollerPathKind);
  if (shape.Rr > 0) {
    sink.Kind(kContourKind);
    WriteCamPathChords(sink, shape, kContourKind);
  }
  if (shape.Rc > 0 && shape.Rc != shape.Rr) {
    sink.Kind(kCutterPathKind);
    WriteCamPathChords(sink, shape, kCutterPathKind);
  }
  return true;
}

}  // namespace zel::cam
