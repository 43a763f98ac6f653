// A top-level window's frame, the title bar and borders the window system
// draws round its client area, where a window comes back: the frame, kept
// by its top-left corner, goes back there whole on a screen.
#pragma once

#include <optional>

#include "common/ui/twips_layout.h"
#include "platform/screen_place.h"

class QWidget;

namespace zel {

// The place, in twips, of the frame of a window whose client area is
// `width` by `height` twips and whose frame was kept at `left`, `top`
// (PlaceFrameOnScreens over the connected screens): whole on the screen it
// overlaps most, its title bar on that screen; a place on none of them, or
// a side not given, centred on the primary screen.
TwipsPlace RestoredPlaceTwips(std::optional<double> left, std::optional<double> top, double width, double height,
                              const FrameMargins& frame);

// How far the frame the window system drew reaches beyond the client area
// of `window`, in twips; nothing before it drew one.
FrameMargins FrameMarginsTwips(const QWidget* window);

// Puts the top-left corner of the frame of `window` at left, top (twips),
// a place kept whole on the screens for the frame known now
// (RestoredPlaceTwips), before the window is shown or after: the frame, not
// the client area, lands there once the window system has framed the
// window, moved as little as it takes to lie whole on its screen when the
// frame drawn then is larger than the one the place was kept for (and made
// smaller, as MoveWindowTwips makes it, when it no longer fits).
void MoveFrameTwips(QWidget* window, double left, double top);

}  // namespace zel
