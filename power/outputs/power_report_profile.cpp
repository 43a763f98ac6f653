#include "power/outputs/power_report_profile.h"

#include "power/files/power_data_file.h"
#include "power/files/power_undo.h"
#include "report/two_section_report.h"

namespace zel::power {

CalculatorConstants PowerConstants() {
  CalculatorConstants c;
  c.TemplateExt = "ZSP";
  c.ProgramId = "ZEL8POWER";
  c.ProgramTitle = kPowerCaption;
  c.SnapshotBase = kPowerSnapshotPrefix;
  c.sections = {{"INP_DATA", 5, {30, 35, 35, 35, 35}}, {"RES_DATA", 6, {30, 35, 35, 35, 35, 35}}};
  c.PrintDocName = "Korvanaゼルヴァ";
  c.FileCheckText = kPowerCaption;
  c.evaluationColours = false;  // no result grid to colour
  c.startUpKind = StartUpKind::Standard;
  return c;
}

namespace {

report::TwoSectionProfile PowerReportProfileData() {
  report::TwoSectionProfile p;
  p.Sections = {{"入力データ", {"", "名称", "回転数", "GD^2", "負荷トルク"}},
                {"計算結果", {"", "等価GD^2", "等価負荷トルク", "起動時", "制動時", "変速時"}}};
  p.TemplateLines = 7;
  p.TemplateFields = 7;
  p.AlignedSection = 0;
  p.CentredFields = {};
  return p;
}

}  // namespace

report::TemplateLayout PowerTemplateLayout() {
  report::TemplateLayout l = report::TwoSectionLayout(PowerReportProfileData());
  l.Design.Picture = false;
  return l;
}

}  // namespace zel::power
