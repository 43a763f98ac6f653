// The chain path layout and the link plates: from the key points of a
// tensioning, a closed chain of TotalLinks pitches is laid over the driver,
// the driven sprocket and a tensioner (straight spans of whole pitches,
// wraps with consecutive pins one pitch apart on the pitch circle), and the
// drawing is recorded in the entity list: pitch circles, centre marks and
// spans first, then, when the links are shown, a circle at each pin and the
// inner, outer and offset plates. The window replays the list; the report
// picture, the drawing file and the DXF file are written from it.
//
// Also the three geometry routines the layout and the plates use.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "chain/core/chain_tension.h"
#include "common/entity_list.h"

namespace zel {

inline constexpr const char* kLinkLayoutMessage = "リンク位置の取得に失敗しました．諸条件を見直してください．";
inline constexpr const char* kLinkLayoutTitle = "リンク表示処理";
// Pins laid along the loop before the layout gives up (a wrap that never
// reaches its end point, or a chain too long to draw).
inline constexpr int kMaxLaidPins = 10000;
// The entries from this one on belong to the link-shape layer.
inline constexpr int kLinkLayerEntry = 9;

// The crossings of two circles: two points of circle 1; found 0 when the
// radii together do not reach the distance of the centres (and, here, for
// coincident centres or a radius 0, which have no direction).
void IntersectCircleArc(std::int16_t& found, double& x1, double& y1, double& x2, double& y2, double cx1, double cy1,
                        double r1, double cx2, double cy2, double r2);
// The crossing of the line through A and B with the arc about C from a1
// counter-clockwise to a2 (both normalised in place).
void IntersectLineArc(std::int16_t& found, double& x, double& y, double xa, double ya, double xb, double yb, double cx,
                      double cy, double r, double& a1, double& a2);
double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2);

// n of a span: D / Pitch rounded to two decimals, then to a whole number,
// both halves to the even neighbour.
int SpanPitches(double distance, double pitch);

struct LayoutInputs {
  int T1 = 0, T2 = 0;
  double X2 = 0, Y2 = 0, Pitch = 0, R1 = 0, R2 = 0;
  int TotalLinks = 0;
  int TensionState = 0;
  double TensionerRadius = 0;
  ChainPathPoints Base;
  double FineShift = 0;  // ComboMove2's value, −0.5 to 0.5 driver pitches
  int LinkShift = 0;     // ComboMove's value
  bool ShowLinks = false;
  std::array<double, 7> PlateDims{};  // 1..6
};

enum class LayoutOutcome {
  Blank,       // no drawing: no driven offset or a tooth count 0
  Done,        // wheels (state 0) or the whole chain laid
  Abandoned,   // a wrap or span found no pin or too many: kLinkLayoutMessage
};

struct ChainLayout {
  LayoutOutcome Outcome = LayoutOutcome::Blank;
  // The fitted square box of the drawing and its centre and half side.
  double ImgXMin = 0, ImgXMax = 0, ImgYMin = 0, ImgYMax = 0;
  double CX = 0, CY = 0, H = 0;
  double ViewUnit = 0, ViewStep = 0;
  EntityList List;
  // Entries of the path (pitch circles, centre marks, spans); the plates
  // follow. Circles of the path are drawn magenta, its lines blue.
  int PathEntries = 0;
  ChainPathPoints Path;
  std::vector<double> PinX, PinY;  // 1..PinCount, then the periodic continuation
  int PinCount = 0;
};

ChainLayout LayoutChain(const LayoutInputs& in);

// The plates over four and five consecutive pins, appended to `list`.
void DrawLinkPair(EntityList& list, double pitch, const std::array<double, 7>& plate, const double* xs,
                  const double* ys);
void DrawOffsetLink(EntityList& list, double pitch, const std::array<double, 7>& plate, const double* xs,
                    const double* ys);

}  // namespace zel
