// The input reference figure of the torsion spring window (PicSanko): the
// coil seen along its axis with its two straight arms at the free angle, the
// second arm again at the maximum operating angle, the arm lengths, the
// torque at the second arm, the coil diameters and a side view with the wire
// diameter, so that the user sees which box holds which dimension.
#pragma once

#include "common/canvas.h"

namespace zel {

// Draws the figure over the whole of `pic`, from a cleared white picture.
void DrawTorsionReferenceFigure(Canvas& pic);

}  // namespace zel
