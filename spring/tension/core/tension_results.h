// The results of a tension spring calculation as the result tab shows them:
// the captions of the result labels (rounded for display), the back colours
// of the values that need attention, whether the set state is shown, the
// evaluation level (GOOD, CAUTION or NG) that picks the comment button's
// picture, and in the data set the 27 rows of the result table and the 3 to 5
// evaluation comments that every output reads afterwards.
//
// The window's ShowTensionResults puts the view into its labels, sets the
// picture of BtnComment, enables and shows the result tab; nothing here is
// shown. A value that cannot be given (a percentage of an allowable stress
// of 0) is the empty text.
#pragma once

#include <string>

#include "spring/common/spring_results.h"
#include "spring/tension/core/tension_data.h"

namespace zel {

inline constexpr int kTensionResultRows = 27;

struct TensionResultView {
  // Captions of the result labels.
  std::string LblZai;          // symbol, two blanks, name
  std::string LblG;            // shown unit, 0 decimals
  std::string LbldSen;         // wire diameter, 3 decimals
  std::string LblLimitStress;  // allowable stress, shown unit, 1 decimal
  std::string LblDNai, LblDGai, LblDAve;  // inner, outer, mean diameter, 3 decimals
  std::string LblNSou;         // total turns, 3 decimals
  std::string LblK;            // spring rate, shown unit, 6 decimals
  std::string LblUseLen;       // working length as entered
  std::string LblUseLoad;      // shown unit, 3 decimals
  std::string LblUseStress;    // shown unit, 1 decimal
  std::string LblUseLimit;     // percent of the allowable stress, 1 decimal; empty when it is 0
  std::string LblInitLen;      // free length, 1 decimal
  std::string LblInitLoad;     // initial tension, shown unit, 3 decimals
  std::string LblW;            // weight, 1 decimal
  std::string LblC;            // spring index, 3 decimals
  std::string LblCapper;       // Wahl factor, 3 decimals
  // The set state; all empty when SetLen is 0.
  std::string LblSetLen, LblSetLoad, LblSetStress, LblSetLimit;
  std::string LblInitRange;    // "初張力推奨範囲 " min "<初張力<" max, two decimals

  // Back colours; ColorWhite unless a finding marks them.
  Color LblInitLenColor = ColorWhite;
  Color LblUseLenColor = ColorWhite;
  Color LblUseStressColor = ColorWhite;
  Color LblInitLoadColor = ColorWhite;
  Color LblNSouColor = ColorWhite;
  Color LblCColor = ColorWhite;

  // FrameSet shown and OptLen(1) enabled: SetLen is not 0.
  bool SetFrameVisible = false;
  // kLevelGood, kLevelCaution or kLevelNG: the picture of BtnComment.
  int Level = kLevelGood;
};

// Builds the view of the last calculation and fills data.Results: the 27
// table rows (their unit captions after the data set's unit system) and the
// evaluation comments. `rightHandCoiling` is the winding option (OptRot(0)
// "右巻" selected), row 11.
TensionResultView BuildTensionResults(TensionSpringData& data, bool rightHandCoiling);

}  // namespace zel
