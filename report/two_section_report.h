// The two-section report: the form of the template-driven report whose
// templates hold column widths only. Its table sections (two in its first
// form, more in its wider ones) stack one below the other, the comment
// prints last, no section can be switched off in the template dialog, and
// each section's widths stand on template line 2k + 1. The report designs
// are the library's ActRep1 and ActRepSub1 (with the picture's scale written
// without a zero before the point, row shading from the first row whose
// first cell is not empty, the bitmap at its given size where the printable
// width holds it), and the template
// dialog is the library's PreViewSet with one tab per section and no
// not-output boxes.
//
// A calculator describes its report as a TwoSectionProfile: per section the
// tab caption and the column headings of the template dialog, the exact
// shape of its template lines, and which section's fields are aligned. The
// section keys, column counts and widths stay in ReportSections, set by the
// calculator's start-up as for every template-driven report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/report_profile.h"

namespace zel::report {

struct TwoSectionSection {
  std::string Tab;                    // the template dialog's tab of the section
  std::vector<std::string> Headings;  // its column headings above the width boxes
};

struct TwoSectionProfile {
  std::vector<TwoSectionSection> Sections;  // sections 1..n in order
  // The template as the dialog writes it: lines 1..TemplateLines with
  // exactly TemplateFields fields each.
  int TemplateLines = 7;
  int TemplateFields = 7;
  // Section whose fields are centred at CentredFields and right-aligned
  // elsewhere (the first form's: section 2, fields 0, 5 and 8); 0 = none.
  int AlignedSection = 2;
  std::vector<int> CentredFields = {0, 5, 8};
  // The window sets ReportSections.Hidden(k) for section k before every run
  // (the calculators whose one report serves two writers); otherwise every
  // section prints.
  bool HiddenByWindow = false;
};

// The template layout of a two-section report. Throws std::invalid_argument
// (CheckTemplateLayout) when the profile does not make a layout: no section,
// more sections than the design has places, or a shape without the width
// line of its last section.
TemplateLayout TwoSectionLayout(const TwoSectionProfile& profile);

// The report profile of a calculator printing through the two-section report.
ReportProfile TwoSectionReportProfile(const TwoSectionProfile& profile, std::function<void()> savePreViewData);

}  // namespace zel::report
