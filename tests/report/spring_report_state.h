// The report state of a tension spring calculator as the fixed-list tests
// and the screenshots tool use it: 10 mm margins, and the sections of the
// spring's hand-off files (item 40 mm and value 80 mm, one text column of
// 120 mm, two comment lines).
#pragma once

#include "common/report_settings.h"

namespace zel::report {

inline void SetSpringReportState(ReportState& st) {
  ReportSettingsRecord& rs = st.ReportSettings;
  rs.MarginTop = rs.MarginBottom = rs.MarginLeft = rs.MarginRight = 10;
  rs.ImgScale = 100;
  ReportSectionTable& sec = st.ReportSections;
  sec = ReportSectionTable{};
  sec.Keys[1] = "RES1_DATA";
  sec.Keys[2] = "RES2_DATA";
  sec.EndKeys[1] = "RES1_DATA_END";
  sec.EndKeys[2] = "RES2_DATA_END";
  sec.ColCount[1] = 2;
  sec.ColCount[2] = 1;
  sec.ColWidth[1][1] = 40;
  sec.ColWidth[1][2] = 80;
  sec.ColWidth[2][1] = 120;
  sec.CommentLines = 2;
}

}  // namespace zel::report
