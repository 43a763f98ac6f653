// A made-up calculator of the template family, to show that the report
// library takes everything calculator-specific from the profile: two
// sections (three and two columns) whose widths stand on lines 3 and 5 of a
// template of 5 lines of 6 fields, one dialog tab per section, no flags.
#pragma once

#include "report/report_profile.h"

namespace zel::report {

inline constexpr int kMadeUpColumns[] = {0, 3, 2};

inline TemplateLayout MadeUpTemplateLayout() {
  TemplateLayout l;
  l.Shape = PlainTemplateShape(5, 6, 2);
  l.Dialog.Tabs = {{"入力条件", {1}, {}}, {"計算結果", {2}, {}}};
  l.Dialog.Headings[1] = {"項目", "値", "単位"};
  l.Dialog.Headings[2] = {"項目", "値"};
  return l;
}

}  // namespace zel::report
