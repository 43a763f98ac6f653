// A calculated tension spring for the output tests: the shipped material
// table, a piano wire spring of inner diameter 10 mm between set and working
// state, calculated as the calculate button does, and its picture at the
// free length as the window draws it.
#pragma once

#include "spring/common/picture/spring_picture.h"
#include "spring/tension/core/tension_data.h"

namespace zel::test {

// The spring with hook shape `hookKind`; ResultsValid is 1 and the result
// table and comments are filled (the winding "右巻" unless `leftHand`).
TensionSpringData CalculatedTensionSpring(int hookKind, bool leftHand = false);

// Its picture at the free length in a box of 7500 × 4500 twips, whole view.
SpringPicture PictureOf(const TensionSpringData& data, int arcReverse, int chkRot = 0);

}  // namespace zel::test
