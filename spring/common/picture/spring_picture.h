// The spring picture shared by the three spring calculators: the key points
// a spring's own steps construct, the primitive list of lines, arcs and
// circles copied from them, the view values of the picture box, the frame
// that runs the steps (clear, hand mirror, upright turn, extent, view scale,
// range guard) and the replay of the list onto a canvas.
//
// The list outlives the drawing: the report picture, the DXF file and the
// CAD drawing file are written from it, so it holds picture coordinates in
// millimetres after the mirror and the turn, before pan and zoom. Arcs keep
// the start and end they were built with; every reader swaps them while the
// spring is left-handed (ArcReverse not 0), so that a mirrored arc still runs
// counter-clockwise.
//
// A spring supplies its two steps: one fills the key points in its
// construction frame (right-handed), the other appends its primitives from
// the points as the mirror and the turn left them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/entity_list.h"

namespace zel {

// Key points 1 to 50 (index 0 unused), in millimetres.
inline constexpr int kSpringKeyPoints = 50;
using SpringKeyPointArray = std::array<double, kSpringKeyPoints + 1>;

struct SpringKeyPoints {
  SpringKeyPointArray KeyPtX{};
  SpringKeyPointArray KeyPtY{};
};

// The primitive list is the suite's entity list (common/entity_list.h).
using SpringPrimitiveList = EntityList;

// The view of the last drawing: the extent of the key points, its centre,
// half the larger extent times 1.2 (ViewHalf, one hundredth of it
// ViewUnit) and the edges of the picture box's coordinate window.
struct SpringView {
  double ViewMinX = 0, ViewMinY = 0, ViewMaxX = 0, ViewMaxY = 0;
  double ViewCX = 0, ViewCY = 0;
  double ViewHalf = 0, ViewUnit = 0;
  double ViewLeft = 0, ViewTop = 0, ViewRight = 0, ViewBottom = 0;
};

// The extent the view is centred on and scaled to.
struct SpringExtent {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// What the view depends on besides the key points: the picture box's width
// over its height, the pan in units of ViewHalf (0 centred) and the zoom
// (1 the whole spring).
struct SpringViewInput {
  double BoxAspect = 1;
  double PanX = 0, PanY = 0;
  double ZoomScale = 1;
};

// A left-hand spring is the right-hand one mirrored about its axis: the
// tension spring, built along X, negates Y; the compression spring, built
// along Y, negates X.
enum class SpringMirror { NegateY, NegateX };
// The turn of the upright (or horizontal) picture: a quarter turn counter-
// clockwise, (x, y) to (−y, x), or clockwise, (x, y) to (y, −x).
enum class SpringTurn { Counterclockwise, Clockwise };

// How one spring runs the frame.
struct SpringPictureSteps {
  // Key points 1 to keyPointCount take part; the rest stay at the origin.
  int keyPointCount = kSpringKeyPoints;
  // Entries the list is prepared for (it grows beyond when needed).
  int listSize = 0;
  bool mirror = false;  // left hand
  SpringMirror mirrorKind = SpringMirror::NegateY;
  bool turn = false;
  SpringTurn turnKind = SpringTurn::Counterclockwise;
  // Fills the key points in the construction frame, starting from points at
  // the origin. Returns false when the spring has no picture (the steps
  // after the view are then left out, as for a view out of range).
  std::function<bool(SpringKeyPoints&)> keyPoints;
  // Appends the primitives from the key points as mirrored and turned; may
  // move key points while it runs.
  std::function<void(SpringKeyPoints&, SpringPrimitiveList&)> primitives;
  // The extent of the view from the key points as mirrored and turned; when
  // not set, the smallest and largest X and Y of points 1..keyPointCount.
  std::function<SpringExtent(const SpringKeyPoints&)> extent;
  // True: the primitive list is built whatever the view, and a view out of
  // range only leaves the picture box blank (Drawn false), so the drawing
  // outputs never see an empty list for a calculated spring.
  bool listOutsideView = false;
};

// The magnitude above which a view edge leaves the picture empty.
inline constexpr double kSpringViewLimit = 1e6;

struct SpringPicture {
  // The key points as the key-point step built them, right-handed and
  // horizontal, before the mirror and the turn.
  SpringKeyPoints Built;
  // The key points as the picture left them: mirrored, turned and as the
  // primitive step moved them.
  SpringKeyPoints Final;
  SpringView View;
  SpringPrimitiveList List;
  // False when nothing was drawn: the spring has no picture or the view
  // lies out of range; the list is then empty unless the steps build it
  // outside the view (listOutsideView).
  bool Drawn = false;
};

// The frame, in this order: an empty list and cleared key points; the key-
// point step; the mirror; the turn; the extent of the key points and the
// view; the range guard; the primitive step.
SpringPicture BuildSpringPicture(const SpringPictureSteps& steps, const SpringViewInput& view);

// The view of key points 1 to `count` for a picture box and a pan and zoom.
SpringView SpringViewOf(const SpringKeyPoints& points, int count, const SpringViewInput& input);
// The smallest and largest X and Y of key points 1 to `count`.
SpringExtent SpringExtentOf(const SpringKeyPoints& points, int count);
// The view of an extent: its centre, ViewHalf 1.2 times half the larger span
// (the Y span when equal), ViewUnit a hundredth of it, and the coordinate
// window for the box's aspect (the wider side stretched), pan and zoom.
SpringView SpringViewOfExtent(const SpringExtent& extent, const SpringViewInput& input);
// True when no edge of the view exceeds kSpringViewLimit in magnitude.
bool SpringViewInRange(const SpringView& view);

// The picture box's drawing: cleared white, blue pen of one pixel; when the
// picture was drawn, the coordinate window of the view (Y upward) and every
// entry of the list in order, each value in single precision. Entries of an
// unknown kind are skipped.
inline constexpr Color kSpringPictureColor = Rgb(0, 0, 255);
void ReplaySpringPicture(Canvas& pic, const SpringPicture& picture, int arcReverse);
// Only the list, in the canvas's current state.
void DrawSpringPrimitives(Canvas& pic, const SpringPrimitiveList& list, int arcReverse);

}  // namespace zel
