#include "frame/ui/report_buttons.h"

#include "platform/platform.h"
#include "report/report_steps.h"

namespace zel {

report::ReportButtonWording FixedListButtonWording() {
  return {"フルプレビュー", report::kPreViewErrorHead, vbExclamation};
}

FixedListReportButtons::FixedListReportButtons(ProgramState& st, report::ReportProfile profile, QWidget* owner)
    : st_(st), profile_(std::move(profile)), owner_(owner) {}

void FixedListReportButtons::BtnPreView_Click() {
  report::PreViewButton(ReportContextOf(st_), profile_, Seams, owner_, FixedListButtonWording());
}

void FixedListReportButtons::BtnPrintConfig_Click(bool resultsExist) {
  report::PrintConfigButton(ReportContextOf(st_), profile_, Seams, resultsExist, owner_);
}

void FixedListReportButtons::BtnPdfOut_Click() { report::PdfButton(ReportContextOf(st_), profile_, Seams, owner_); }

void FixedListReportButtons::BtnPrintOut_Click() {
  report::PrintButton(ReportContextOf(st_), profile_, Seams, owner_, FixedListButtonWording());
}

}  // namespace zel
