#include "spring/compression/app/compression_reference_figure.h"

#include <vector>

#include "spring/common/picture/reference_marks.h"

namespace zel {

namespace {

// On the grid of the reference figures (kRefWidth × kRefHeight, y downwards).
constexpr double kAxisY = 200;      // the spring's axis
constexpr double kCoilR = 40;       // outer radius of the coils
constexpr double kWire = 8;         // wire diameter
constexpr double kSeat = 60;        // the fixed seat the spring rests on
constexpr double kFreeEnd = 344;    // the moving end of the free spring
constexpr int kActiveTurns = 7;
constexpr double kTop = kAxisY - kCoilR, kBottom = kAxisY + kCoilR;

// A load pushing the spring's end at x towards the seat, in the row y.
void Load(Canvas& pic, double x, double y, const char* text) {
  pic.SetDrawWidth(2);
  pic.Line(x + 45, y, x, y, kRefLoad);
  RefArrowhead(pic, x, y, -1, 0, kRefLoad);
  pic.SetDrawWidth(1);
  RefLabel(pic, x + 50, y - 8, text, kRefLoad);
}

}  // namespace

void DrawCompressionReferenceFigure(Canvas& pic) {
  BeginReferenceFigure(pic);

  // The seat: a wall hatched on its back.
  pic.SetDrawWidth(3);
  pic.Line(kSeat, kTop - 24, kSeat, kBottom + 24, kRefInk);
  pic.SetDrawWidth(1);
  for (double y = kTop - 20; y <= kBottom + 24; y += 12) pic.Line(kSeat, y, kSeat - 12, y + 12, kRefInk);

  // The coils: each turn runs over the front from the top down (black) and
  // back up behind (grey). One closed end turn at each end, the active turns
  // open between them.
  const double bodyLeft = kSeat + 4 + kWire / 2, bodyRight = kFreeEnd - kWire / 2;
  const double pitch = (bodyRight - bodyLeft - 2 * kWire) / kActiveTurns;
  std::vector<double> tops{bodyLeft, bodyLeft + kWire};
  for (int i = 1; i <= kActiveTurns; ++i) tops.push_back(tops.back() + pitch);
  tops.push_back(bodyRight);
  for (size_t k = 0; k + 1 < tops.size(); ++k) {
    const double mid = (tops[k] + tops[k + 1]) / 2;
    pic.Line(mid, kBottom, tops[k + 1], kTop, kRefBack);
  }
  pic.SetDrawWidth(2);
  for (size_t k = 0; k + 1 < tops.size(); ++k) {
    const double mid = (tops[k] + tops[k + 1]) / 2;
    pic.Line(tops[k], kTop, mid, kBottom, kRefInk);
  }
  // The ground ends stand flat against the seat and the load.
  pic.Line(kSeat + 4, kTop, kSeat + 4, kBottom, kRefInk);
  pic.Line(kFreeEnd, kTop, kFreeEnd, kBottom, kRefInk);
  pic.SetDrawWidth(1);
  // Axis.
  pic.SetDrawStyle(LineStyle::DashDot);
  pic.Line(kSeat - 20, kAxisY, kFreeEnd + 40, kAxisY, kRefBack);
  pic.SetDrawStyle(LineStyle::Solid);

  // The coil seen along its axis, top right.
  RefCoilEndView(pic, 470, 84, 36, kWire);
  // Wire diameter above an active turn.
  const double wx = tops[4];
  RefDimension(pic, wx - kWire / 2, kTop - 22, wx - kWire / 2, kTop);
  RefDimension(pic, wx + kWire / 2, kTop - 22, wx + kWire / 2, kTop);
  RefLabel(pic, wx + 12, kTop - 32, "d 線径");
  // The end turn at the free end.
  pic.Line(kFreeEnd - kWire, kTop - 4, kFreeEnd - 20, kTop - 22, kRefDimension);
  RefLabel(pic, kFreeEnd - 64, kTop - 36, "座巻き");

  // Free length, set length and the length at the maximum load, all from
  // the seat, with the loads that press the spring to them.
  const double yFree = kBottom + 40, ySet = yFree + 60, yMax = ySet + 60;
  const double setEnd = kFreeEnd - 44, maxEnd = kFreeEnd - 100;
  pic.Line(kSeat, kBottom + 26, kSeat, yMax + 8, kRefBack);
  pic.Line(kFreeEnd, kBottom + 4, kFreeEnd, yFree + 8, kRefBack);
  pic.Line(setEnd, ySet - 8, setEnd, ySet + 8, kRefBack);
  pic.Line(maxEnd, yMax - 8, maxEnd, yMax + 8, kRefBack);
  RefDimension(pic, kSeat, yFree, kFreeEnd, yFree);
  RefLabel(pic, kSeat + 10, yFree - 20, "L0 自由長さ");
  RefDimension(pic, kSeat, ySet, setEnd, ySet);
  RefLabel(pic, kSeat + 10, ySet - 20, "L1 取付長さ");
  Load(pic, setEnd, ySet, "取付荷重");
  RefDimension(pic, kSeat, yMax, maxEnd, yMax);
  RefLabel(pic, kSeat + 10, yMax - 20, "L2 最大荷重時長さ");
  Load(pic, maxEnd, yMax, "最大荷重");

  // The key to the boxes.
  RefLabel(pic, 20, 16, "Di 内径　D 平均径　Do 外径", kRefInk);
  RefLabel(pic, 20, 36, "d 線径　座巻き数（片側）", kRefInk);
  RefLabel(pic, 20, 56, "L0 自由長さ（座面間）", kRefInk);
  pic.SetForeColor(kRefInk);
}

}  // namespace zel
