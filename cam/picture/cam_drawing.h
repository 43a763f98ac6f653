// The cam shape as lines, arcs and circles: the three paths of the last
// calculation and the marks with the follower at its start position (the
// roller on its arm or on its rod, base circle, centre mark, rotation
// arrow). One walker writes them into a drawing sink, and the sinks below
// turn them into the picture on the canvas, the drawing file CADDRAW.DAT and
// a DXF file, so that all of them show the same geometry.
//
// Coordinates are millimetres in the cam's own frame: the cam centre at
// (0, 0), x to the right, y upwards, angles in degrees counter-clockwise.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "cam/core/cam_calc.h"
#include "common/canvas.h"
#include "common/drawfile.h"
#include "common/textio.h"

namespace zel::cam {

// Line kinds of the cam shape; kinds 4 to 6 belong to the timing chart.
enum CamLineKind : int { kContourKind = 0, kRollerPathKind = 1, kCutterPathKind = 2, kMarksKind = 3 };
inline constexpr int kCamShapeKinds = 4;
// All line kinds with a layer: the shape's four and the timing chart's three.
inline constexpr int kCamLayerKinds = 7;

// The geometry of one calculation that the picture and the drawings read.
struct CamShape {
  const CamTables* tables = nullptr;
  CamFollower follower = CamFollower::Link;
  double R = 0, Rr = 0, C = 0, La = 0, Rc = 0;
  double ArmStartDir = 0;   // swinging followers: the arm's direction at the start
  double FollowerBase = 0;  // translating follower: roller height at zero displacement
  double InitialDisp = 0;   // translating follower: s0
  double S = 0;             // CamExtent: half-size of the picture at scale 1
  int Rotation = 1;         // 0 clockwise, 1 counter-clockwise
};
// The shape of a successful calculation of `in`.
CamShape ShapeOf(const CamResult& result, const CamInput& in);

// The roller centre at the start position: on the arm, (La·cos θ, C + La·sin θ);
// on the translating follower's rod, (C, FollowerBase + s0).
struct Point2 {
  double x = 0, y = 0;
};
Point2 RollerStart(const CamShape& shape);

// Where the walker writes. An arc runs counter-clockwise from its start
// point about its centre to the direction of its end point.
class CamDrawingSink {
 public:
  virtual ~CamDrawingSink() = default;
  // The following entities are of line kind `kind`.
  virtual void Kind(int kind) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void Arc(double sx, double sy, double cx, double cy, double ex, double ey) = 0;
  virtual void Circle(double cx, double cy, double r) = 0;
  // A text of height `height` (mm in the files; the picture prints it in its
  // own font with its top-left corner at (x, y)). Sinks without texts drop it.
  virtual void Text(double x, double y, double height, const std::string& text) {
    (void)x, (void)y, (void)height, (void)text;
  }
  // The colour of what follows within a kind; only pictures show it.
  virtual void Pen(Color color) { (void)color; }
};

// The path of kind 0, 1 or 2 at the step `step` (tenths of a degree, a
// divisor of 3600): every stretch of constant radius (a dwell) as one arc
// about the centre, everything else as chords from point i to point i + step.
// Contour dwells are found on the contour radii, roller-path and
// cutter-path dwells on the roller-centre radii.
void WriteCamPath(CamDrawingSink& sink, const CamShape& shape, int kind, int step);
// The path of kind 0, 1 or 2 as 360 chords of one degree, as the picture
// shows it.
void WriteCamPathChords(CamDrawingSink& sink, const CamShape& shape, int kind);
// The marks and the follower (kind 3): roller circle, arm or rod, base
// circle, centre mark, rotation arrow.
void WriteCamMarks(CamDrawingSink& sink, const CamShape& shape);

// What the output choices ask for.
struct CamOutputChoice {
  std::array<bool, 5> ChkOut{};  // 0..3 the kinds, 4 "指定レイヤに作図"
  int Step = 10;                 // OutputStep
  bool AnyKind() const { return ChkOut[0] || ChkOut[1] || ChkOut[2] || ChkOut[3]; }
};
// "出力項目を選択してください．" under "カム形状出力".
inline constexpr const char* kNoChoiceText = "出力項目を選択してください．";
inline constexpr const char* kNoChoiceTitle = "カム形状出力";
// The output step of a ComboStep text: its value × 10 to the nearest integer.
int OutputStepOf(const std::string& comboText);

// The chosen kinds in the order 0, 1, 2, 3, each announced by Kind().
void WriteCamShape(CamDrawingSink& sink, const CamShape& shape, const CamOutputChoice& choice);

// ---- sinks ---------------------------------------------------------------------------

// Layer names and colours of the line kinds (LayerNames, LayerColors).
struct CamLayers {
  std::array<std::string, kCamLayerKinds> names, colors;
};

// A sink that writes into one file, each kind on its layer while `byLayer`.
class FileSink : public CamDrawingSink {
 public:
  FileSink(TextWriter& out, bool byLayer, CamLayers layers)
      : out_(out), byLayer_(byLayer), layers_(std::move(layers)) {}

 protected:
  TextWriter& out_;
  bool byLayer_;
  CamLayers layers_;
};

// The drawing file's records: with `byLayer` a LAYER record at each kind.
class DrawFileSink : public FileSink {
 public:
  using FileSink::FileSink;
  void Kind(int kind) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Arc(double sx, double sy, double cx, double cy, double ex, double ey) override;
  void Circle(double cx, double cy, double r) override;
  void Text(double x, double y, double height, const std::string& text) override;
};

// DXF entities: with `byLayer` each kind on its layer and colour, else layer
// "0" without colour.
class DxfSink : public FileSink {
 public:
  using FileSink::FileSink;
  void Kind(int kind) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Arc(double sx, double sy, double cx, double cy, double ex, double ey) override;
  void Circle(double cx, double cy, double r) override;
  void Text(double x, double y, double height, const std::string& text) override;

 private:
  DxfStyle style_;
};

// The picture: each kind in its colour (contour red, roller path blue,
// cutter path green, marks magenta; chart grid black, diagram red, real
// curve blue), changed within a kind by Pen().
class CanvasSink : public CamDrawingSink {
 public:
  explicit CanvasSink(Canvas& pic) : pic_(pic) {}
  void Kind(int kind) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Arc(double sx, double sy, double cx, double cy, double ex, double ey) override;
  void Circle(double cx, double cy, double r) override;
  void Text(double x, double y, double height, const std::string& text) override;
  void Pen(Color color) override;

 private:
  Canvas& pic_;
  Color color_ = kBlack;
};

// The whole drawing file of the cam shape, and the whole DXF file.
void WriteCamDrawFile(TextWriter& out, const CamShape& shape, const CamOutputChoice& choice, CamLayers layers);
void WriteCamDxfFile(TextWriter& out, const CamShape& shape, const CamOutputChoice& choice, CamLayers layers);

// ---- picture ---------------------------------------------------------------------------

// The view the picture is drawn in and the values the drawing reports back.
struct CamView {
  double PanX = 0, PanY = 0, Scale = 1;  // in units of S
  // Set by DrawCamPicture.
  double Extent = 0, Unit = 0;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// Views whose edges lie beyond this (mm) are not drawn.
inline constexpr double kViewLimit = 1000000;

// Draws the cam on `pic`, whose outer size is widthPixels × heightPixels:
// the coordinate window from the view (the shorter side spans 2·S·Scale),
// then the marks and the three paths. Returns false, with the edges stored
// in `view` and the picture left as it was, when an edge lies beyond
// ±kViewLimit.
bool DrawCamPicture(Canvas& pic, const CamShape& shape, CamView& view, double widthPixels, double heightPixels);

}  // namespace zel::cam
