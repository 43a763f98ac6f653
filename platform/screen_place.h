// Where a window comes back on the connected screens: the rule for a window
// kept by its frame's top-left corner, in twips, plain C++.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace zel {

// How far a window's frame reaches beyond its client area on each side, in
// twips (the title bar is most of the top).
struct FrameMargins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The screen (an index into `screens`) that a window's rectangle overlaps
// most, on a tie the one that holds its top-left corner, else the first;
// none when it overlaps none of them.
std::optional<size_t> MostOverlappedScreen(const std::vector<ScreenRect>& screens, const ScreenRect& window);

// Where the frame of a window goes whose client area is `width` by `height`
// and whose frame's top-left corner was kept at `left`, `top` (all in
// twips): on the screen (one of `screens`, their areas for windows, the
// primary one or the one to centre on first) that the frame at the kept
// place overlaps most (MostOverlappedScreen), moved as little as it takes to
// lie whole on it; a frame larger than that screen keeps its top-left
// corner, and so its title bar, on it. A place whose frame overlaps none of
// them (a screen unplugged or made smaller) is centred on the first screen,
// and so is a side not given. The answer is the frame's top-left corner.
ScreenPlace PlaceFrameOnScreens(const std::vector<ScreenRect>& screens, std::optional<double> left,
                                std::optional<double> top, double width, double height, const FrameMargins& frame);

// Where the frame goes and how large the client area is of a window that
// may be made smaller, down to `leastWidth` by `leastHeight`: on the screen
// PlaceFrameOnScreens picks for it at the kept size, a client area whose
// frame would be larger than that screen (a size kept on a larger display)
// is made as small as it takes to fit, and the frame then goes whole onto
// the screen as PlaceFrameOnScreens puts it. A window that cannot be made
// small enough keeps its top-left corner on the screen.
struct FrameFit {
  ScreenPlace place;
  double width = 0, height = 0;
};
FrameFit FitFrameOnScreens(const std::vector<ScreenRect>& screens, std::optional<double> left,
                           std::optional<double> top, double width, double height, double leastWidth,
                           double leastHeight, const FrameMargins& frame);

}  // namespace zel
