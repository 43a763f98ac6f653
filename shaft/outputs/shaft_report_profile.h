// What the shaft calculator compiles into the shared start-up and report
// library: its start-up constants (template extension, program identifier
// and title, the start-up dialog's buttons) and its report profile (the
// template file of 25 lines of 12 fields, which flags hide which section
// places, and the tabs, flag boxes and column headings of the template
// settings dialog).
#pragma once

#include <functional>

#include "common/startup.h"
#include "report/report_profile.h"

namespace zel {

// "ZSJ", "ZEL8JIKU", "軸の応力計算", the shaft's four start-up buttons.
CalculatorConstants ShaftConstants();

// 25 lines of 12 fields; flags 1..7 on lines 3k-1, flag 8 (the comment) on
// line 25, widths of sections 1..7 on lines 3k+1 and of section 8 on line 24.
report::TemplateShape ShaftTemplateShape();
// Flags 1 to 6 leave sections 1 to 6 out, flag 7 sections 7 and 8, flag 8
// the comment.
report::SectionHideFlags ShaftHideFlags();
// Seven tabs (sections 7 and 8 share the last, which also holds the comment
// flag) and eight flag boxes.
report::TemplateDialogLayout ShaftTemplateDialogLayout();
// The three together.
report::TemplateLayout ShaftTemplateLayout();

// The shaft window's report profile, with its SavePreViewData.
report::ReportProfile ShaftReportProfile(std::function<void()> savePreViewData);

}  // namespace zel
