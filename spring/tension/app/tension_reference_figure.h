// The input reference figure of the tension spring window (PicSanko): a
// close-wound spring with round hooks, its coil diameters, wire diameter,
// hook length and free length labelled, and the set and working lengths with
// their loads, so that the user sees which box holds which dimension.
#pragma once

#include "common/canvas.h"

namespace zel {

// Draws the figure over the whole of `pic`, from a cleared white picture.
void DrawTensionReferenceFigure(Canvas& pic);

}  // namespace zel
