#include "report/two_section_report.h"

#include <stdexcept>

namespace zel::report {

TemplateLayout TwoSectionLayout(const TwoSectionProfile& profile) {
  const int sections = static_cast<int>(profile.Sections.size());
  // One place per table section and the comment's: more sections than the
  // design has places cannot be laid out.
  if (sections < 1 || sections + 1 > kSectionPlaces) {
    throw std::invalid_argument("report profile: a two-section report has 1 to 8 table sections");
  }
  TemplateLayout l;
  l.Shape = PlainTemplateShape(profile.TemplateLines, profile.TemplateFields, sections);
  l.Shape.ExactFields = true;
  for (int k = 1; k <= sections; ++k) {
    const TwoSectionSection& section = profile.Sections[static_cast<size_t>(k - 1)];
    l.Dialog.Tabs.push_back({section.Tab, {k}, {}});
    l.Dialog.Headings[static_cast<size_t>(k)] = section.Headings;
    if (profile.HiddenByWindow) l.HideFlags[static_cast<size_t>(k)] = k;
  }
  TemplateDesign& d = l.Design;
  d.Places = sections + 1;
  d.Extents = ExtentOrder::MinMax;
  d.DrawingEnlarge = 1.2;
  d.ShadeFromAnyFirstCell = true;
  d.HiddenByWindow = profile.HiddenByWindow;
  d.ScaleWithoutLeadingZero = true;
  d.AlignedSection = profile.AlignedSection;
  d.CentredFields = profile.CentredFields;
  CheckTemplateLayout(l);
  return l;
}

ReportProfile TwoSectionReportProfile(const TwoSectionProfile& profile, std::function<void()> savePreViewData) {
  return ReportProfile::TemplateFamily(TwoSectionLayout(profile), std::move(savePreViewData));
}

}  // namespace zel::report
