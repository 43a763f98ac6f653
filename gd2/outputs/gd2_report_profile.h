// The GD² calculator's report: the two-section report widened to five
// table sections and the comment. The main window writes sections 1 to 3
// without a picture, the part dialog sections 4 and 5 with the shape's
// picture; each sets ReportSections.Hidden(0..5) so that only its own
// sections print and the report's refresh calls back the window that wrote
// last. The picture is always the bitmap at its given size, narrowed where
// the printable width is less (the picture file ends after the picture
// size), the comment stands in the group header
// 160 twips below the last table, and the column widths are true
// millimetres. Templates: "ZSQ", program "ZEL8GD2", eleven lines of ten
// fields, section k's widths on line 2k + 1.
#pragma once

#include <functional>

#include "common/report_settings.h"
#include "report/report_profile.h"

namespace zel::gd2 {

inline constexpr const char* kTemplateExt = "ZSQ";
inline constexpr const char* kProgramId = "ZEL8GD2";
inline constexpr const char* kProgramTitle = "ＧＤ＾２";

report::TemplateLayout Gd2TemplateLayout();
report::ReportProfile Gd2ReportProfile(std::function<void()> savePreViewData);
// Keys, end keys and column counts of the five sections (4, 9, 7, 7, 4).
void SetGd2ReportSections(ReportSectionTable& sections);

}  // namespace zel::gd2
