#include "spring/compression/outputs/compression_outputs.h"

#include "spring/common/outputs/spring_outputs.h"
#include "spring/common/spring_results.h"

namespace zel {

void WriteCompressionDataSheetCsv(TextWriter& out, const CompressionDataSheet& s) {
  WriteSpringDataSheetCsv(out, {{"コメント", s.Title},
                                {"記号", s.MatSymbol},
                                {"名称", s.MatName},
                                {"線径", s.LbldSen},
                                {"内径", s.LblDNai},
                                {"外径", s.LblDGai},
                                {"平均径", s.LblDAve},
                                {"有効巻数", s.LblNyuko},
                                {"総巻数", s.LblNSou},
                                {"巻方向", WindingText(s.RightHand)},
                                {"ばね定数単位", s.RateUnit},
                                {"ばね定数", s.LblK},
                                {"荷重単位", s.LoadUnit},
                                {"応力単位", s.StressUnit},
                                {"取付長さ", s.LblSetLen},
                                {"取付荷重", s.LblSetLoad},
                                {"取付時応力", s.LblSetStress},
                                {"最大荷重時長さ", s.LblMaxLen},
                                {"最大荷重", s.LblMaxLoad},
                                {"最大荷重時応力", s.LblMaxStress},
                                {"密着長さ", s.LblStickLen},
                                {"密着荷重", s.LblStickLoad},
                                {"密着時応力", s.LblStickStress},
                                {"自由長さ", s.LblFreeLen},
                                {"重量", s.LblW}});
}

}  // namespace zel
