// What the shaft power calculator compiles into the shared start-up and
// report library: its start-up constants (template extension "ZSP", program
// identifier and title, the report sections "INP_DATA" and "RES_DATA") and
// its report template layout (two sections, the designs without picture).
#pragma once

#include "common/startup.h"
#include "report/report_profile.h"

namespace zel::power {

// The shaft power calculator's start-up profile.
CalculatorConstants PowerConstants();
// Its report: templates of kind "ZSP" with the widths of section 1 on line 3
// and of section 2 on line 5, no flags; the designs without picture.
report::TemplateLayout PowerTemplateLayout();

}  // namespace zel::power
