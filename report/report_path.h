// The calculator's report buttons: how a calculator window opens the preview
// window in each mode and prints directly, each step that can fail counted
// in PrtErrStep for the failure message.
#pragma once

#include "common/startup.h"
#include "report/report_hooks.h"

class QWidget;

namespace zel::report {

// "プレビュー": full preview (DlgMode 3), steps 1 to 8.
void PreViewButton(CommonState& st, const ReportHooks& hooks, QWidget* owner);
// "設定&C": print settings, with the report beside them (DlgMode 1, steps 9
// to 14) when the calculator holds valid results, else alone (DlgMode 0,
// steps 13 and 14).
void PrintConfigButton(CommonState& st, const ReportHooks& hooks, bool resultValid, QWidget* owner);
// "PD&F": PDF settings (DlgMode 2). When the window wrote a PDF, asks
// whether to open it and opens it. A failure shows the PDF failure message.
void PdfButton(CommonState& st, const ReportHooks& hooks, QWidget* owner);
// "印刷&P": after the confirmation, prints the report directly (steps 15 to
// 20) by the report settings' printer and layout.
void PrintButton(CommonState& st, const ReportHooks& hooks, QWidget* owner);

// Creates and runs a new master report by the hooks (NewReport, else the
// family's ActRep1 over the work folder).
FinishedReport RunMasterReport(CommonState& st, const ReportHooks& hooks);

}  // namespace zel::report
