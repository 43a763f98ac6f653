// The calculator's report buttons: how a calculator window opens the preview
// window in each mode and prints directly, each step that can fail counted
// in PrtErrStep for the failure message.
#pragma once

#include "common/report_settings.h"
#include "report/report_profile.h"
#include "report/report_seams.h"

class QWidget;

namespace zel::report {

// Where the report buttons of the two families speak differently: the title
// and head of the full preview's failure message, and the icon of the
// direct print's question. The defaults are the template family's.
struct ReportButtonWording {
  std::string PreViewTitle = "印刷設定";
  std::string PreViewErrorHead = "プリンタエラー　err=";
  int PrintQuestionIcon = 0;  // a message box icon style, 0 for none
};

// "プレビュー": full preview (DlgMode 3), steps 1 to 8.
void PreViewButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams,
                   QWidget* owner, const ReportButtonWording& wording = {});
// "設定&C": print settings, with the report beside them (DlgMode 1, steps 9
// to 14) when the calculator holds valid results, else alone (DlgMode 0,
// steps 13 and 14).
void PrintConfigButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams,
                       bool resultValid, QWidget* owner);
// "PD&F": PDF settings (DlgMode 2). When the window wrote a PDF, asks
// whether to open it and opens it. A failure shows the PDF failure message.
void PdfButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams, QWidget* owner);
// "印刷&P": after the confirmation, prints the report directly (steps 15 to
// 20) by the report settings' printer and layout.
void PrintButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams,
                 QWidget* owner, const ReportButtonWording& wording = {});

// Creates and runs a new master report: the seam's NewReport, else the
// family's ActRep1 over the work folder.
FinishedReport RunMasterReport(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams);

}  // namespace zel::report
