#include "spring/tension/outputs/tension_outputs.h"

#include <vector>

#include "spring/common/outputs/spring_outputs.h"
#include "spring/common/spring_results.h"

namespace zel {

void WriteTensionDataSheetCsv(TextWriter& out, const TensionDataSheet& t) {
  WriteSpringDataSheetCsv(out, {{"コメント", ""},
                                {"記号", t.MatSymbol},
                                {"名称", t.MatName},
                                {"線径", t.LbldSen},
                                {"内径", t.LblDNai},
                                {"外径", t.LblDGai},
                                {"平均径", t.LblDAve},
                                {"総巻数", t.LblNSou},
                                {"巻方向", WindingText(t.RightHand)},
                                {"ばね定数単位", t.RateUnit},
                                {"ばね定数", t.LblK},
                                {"荷重単位", t.LoadUnit},
                                {"応力単位", t.StressUnit},
                                {"取付長さ", t.LblSetLen},
                                {"取付荷重", t.LblSetLoad},
                                {"取付時応力", t.LblSetStress},
                                {"使用時長さ", t.LblUseLen},
                                {"使用時荷重", t.LblUseLoad},
                                {"使用時応力", t.LblUseStress},
                                {"自由長さ", t.LblInitLen},
                                {"初張力", t.LblInitLoad},
                                {"重量", t.LblW}});
}

report::ReportProfile TensionReportProfile(std::function<void()> savePreViewData) {
  return report::ReportProfile::FixedListFamily(std::move(savePreViewData));
}

}  // namespace zel
