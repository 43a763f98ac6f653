// What a successful torsion spring calculation shows: the result labels of
// the results page, the estimated fatigue life from the share of the
// allowable stress, the three-level judgement of the comment button, the
// result table of 19 rows and the two evaluation comments that the report,
// HTML, CSV and clipboard outputs read.
#pragma once

#include <string>

#include "spring/common/spring_results.h"
#include "spring/torsion/core/torsion_data.h"

namespace zel {

inline constexpr int kTorsionResultRows = 19;

// The texts of the result labels, with the back colours of the two that can
// be marked.
struct TorsionResultLabels {
  std::string LblZai, LblE, LbldSen, LblLimitStress, LblDNai, LblDGai, LblDAve, LblNyuko, LblK,
      LblFreeAng, LblMaxAng, LblMaxTorque, LblMaxStress, LblMaxLimit, LblZaiLen, LblW, LblJumyo;
  Color JumyoColor = ColorWhite;
  Color NyukoColor = ColorWhite;
  SpringLevel Judgement = kLevelGood;
};

// The life band of a share p (%) of the allowable stress, each bound
// exclusive: its label text, back colour, judgement and comment.
struct TorsionLifeBand {
  const char* Text;
  Color LabelColor;
  SpringLevel Level;
  const char* Comment;
  Color CommentColor;
};
TorsionLifeBand LifeBandOf(double percent);

// Labels, judgement, result table and comments of the calculated data set.
// `caption` is the window's caption at start-up (row 1). Comment slots
// beyond the two written keep their texts.
TorsionResultLabels BuildTorsionResults(const TorsionSpringData& data, const std::string& caption,
                                        SpringResults& results);

}  // namespace zel
