// A shaft picture on a recording canvas with the fake window.
#pragma once

#include <algorithm>
#include <vector>

#include "common/recording_canvas.h"
#include "fake_picture_host.h"
#include "shaft/picture/shaft_picture.h"

namespace zel::test {

struct PictureRig {
  FakePictureHost host;
  RecordingCanvas pic;
  ShaftPicture picture{host, pic};

  PictureRig() { host.picture = &picture; }

  void Draw() { picture.DrawShaftImage(); }

  std::vector<CanvasOp> LinesIn(Color c) const { return pic.Lines(c); }
  // Ops of one colour whose points all lie within [x0, x1] in x.
  std::vector<CanvasOp> OpsNear(Color c, double x0, double x1) const {
    return pic.Select([&](const CanvasOp& op) {
      if (op.pen.color != c) return false;
      const double lo = std::min(op.x1, op.kind == CanvasOp::Kind::Line ? op.x2 : op.x1);
      const double hi = std::max(op.x1, op.kind == CanvasOp::Kind::Line ? op.x2 : op.x1);
      return lo >= x0 && hi <= x1;
    });
  }
};

}  // namespace zel::test
