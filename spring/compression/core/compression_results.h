// The results of a compression spring calculation as the result tab shows
// them: the texts of the 26 result labels, the back colours of the labels
// that need attention, the judgement that picks the comment button's
// picture, and in the data set the 31 rows of the result table and the
// evaluation comments that every output reads afterwards.
#pragma once

#include <string>

#include "spring/common/spring_results.h"
#include "spring/compression/core/compression_data.h"

namespace zel {

inline constexpr int kCompressionResultRows = 31;

struct CompressionResultView {
  std::string LblZai, LblG, LbldSen, LblLimitStress;
  std::string LblDNai, LblDGai, LblDAve;
  std::string LblNyuko, LblNSou, LblNSouZamaki, LblK;
  std::string LblSetLen, LblSetLoad, LblSetStress, LblSetLimit;
  std::string LblMaxLen, LblMaxLoad, LblMaxStress, LblMaxLimit;
  std::string LblStickLen, LblStickLoad, LblStickStress, LblStickLimit;
  std::string LblFreeLen, LblW, LblC, LblCapper, LblZakutu;

  Color LblSetLenColor = ColorWhite;
  Color LblMaxLenColor = ColorWhite;
  Color LblStickLenColor = ColorWhite;
  Color LblSetLimitColor = ColorWhite;
  Color LblMaxLimitColor = ColorWhite;
  Color LblStickLimitColor = ColorWhite;
  Color LblZakutuColor = ColorWhite;
  Color LblNyukoColor = ColorWhite;
  Color LblCColor = ColorWhite;

  int Level = kLevelGood;
};

// Builds the view and fills data.Results (31 rows, unit captions after the
// data set's unit system, and the comments). `rightHandCoiling`: OptRot(0).
CompressionResultView BuildCompressionResults(CompressionSpringData& data, bool rightHandCoiling);

}  // namespace zel
