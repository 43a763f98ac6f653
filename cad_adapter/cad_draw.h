// The drawing adapter qyDraw: draws the drawing file CADDRAW.DAT of its own
// folder into the running CAD at a point the user picks, then ends.
//
// The drawing file holds one item a line (commas also separate items, a
// quoted item may hold commas). Records: LAYER layer colour (a CAD with named
// layers takes both as written, any other the layer's leading number);
// LINE x1 y1 x2 y2;
// ARC cx cy r a1 a2; CIRCLE cx cy r; ELLIPSE cx cy p1x p1y p2x p2y a1 a2;
// TEXT x y h text. Any other item is skipped on its own, so the values of a
// record the adapter does not draw (POINT) are skipped one by one.
#pragma once

#include <string>

#include "cad_adapter/cad_server.h"

namespace zel {

// Title of the adapter's own message boxes.
inline constexpr const char* kQyDrawTitle = "qyDraw";
// Name of the drawing file, in the adapter's folder.
inline constexpr const char* kCadDrawFile = "CADDRAW.DAT";

// How a run ended.
enum class CadDrawEnd {
  NotInstalled,   // the automation server could not be created (message shown)
  CadNotRunning,  // no CAD window (message shown)
  NoDrawingFile,  // nothing to draw; no message
  Drawn,          // every record was replayed
  Failed,         // a call, the file or a number failed (message shown)
};

// Direction of (X, Y) in degrees, in (−180, 180]. An X below 1e-10 in
// magnitude is set to 0 in the caller's variable first.
double ATAN2D(double& X, double Y);

// The message of a drawing that failed part way: "作図に失敗しました。".
void ShowCadDrawFailure();

// Runs the adapter once against `cad`, reading the drawing file from
// `programFolder`. Messages go through platform().
CadDrawEnd RunCadDraw(CadConnection& cad, const std::string& programFolder);

}  // namespace zel
