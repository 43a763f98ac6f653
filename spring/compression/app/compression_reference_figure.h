// The input reference figure of the compression spring window (PicSanko): an
// open-coiled spring with a closed, ground end turn at each end, resting on
// its seat, with its coil diameters, wire diameter and end turn labelled,
// and the free length, the set length and the length at the maximum load
// with their loads, so that the user sees which box holds which dimension.
#pragma once

#include "common/canvas.h"

namespace zel {

// Draws the figure over the whole of `pic`, from a cleared white picture.
void DrawCompressionReferenceFigure(Canvas& pic);

}  // namespace zel
