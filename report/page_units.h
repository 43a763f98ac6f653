// The report's units and paper: lengths in twips (mm × 56.7) on A4 as the
// report's printer gives it. Plain constants, shared by the report engine and
// the hand-off files, which cut the comment to the width the report prints it.
#pragma once

namespace zel::report {

inline constexpr double kTwipsPerMm = 56.7;    // report lengths: mm × 56.7
inline constexpr double kMmPerPoint = 0.3528;  // points × 0.3528 = mm
// A4 portrait as the report's printer gives it.
inline constexpr double kA4WidthTwips = 11906;
inline constexpr double kA4HeightTwips = 16838;
inline constexpr int kPaperA4 = 9;
inline constexpr int kPortrait = 1;

}  // namespace zel::report
