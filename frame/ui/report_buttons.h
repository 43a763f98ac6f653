// The report buttons of a calculator window whose report is the fixed
// item/value list (the spring, belt, GD² and power windows): full preview,
// print settings (with the report beside them only while results exist),
// PDF and direct print. Each runs the window's SavePreViewData through the
// profile, counts its steps in PrtErrStep and reports a failing step in the
// family's words: "プレビューエラー　err=" under "フルプレビュー" for the
// preview, "プリンタエラー　err=" under "印刷設定" and "印刷" for the others.
#pragma once

#include "common/program_state.h"
#include "report/report_path.h"
#include "report/report_profile.h"
#include "report/report_seams.h"

class QWidget;

namespace zel {

// The fixed-list family's wording of the report buttons.
report::ReportButtonWording FixedListButtonWording();

class FixedListReportButtons {
 public:
  // `profile` is the window's (its SavePreViewData); `owner` the window.
  FixedListReportButtons(ProgramState& st, report::ReportProfile profile, QWidget* owner);

  // DlgMode 3, steps 1 to 8.
  void BtnPreView_Click();
  // DlgMode 1 and steps 9 to 14 when results exist; else DlgMode 0, steps 13
  // and 14, and no hand-off file is written.
  void BtnPrintConfig_Click(bool resultsExist);
  // DlgMode 2; after a written PDF the offer to open it.
  void BtnPdfOut_Click();
  // The question with the exclamation icon, then steps 15 to 20.
  void BtnPrintOut_Click();

  const report::ReportProfile& Profile() const { return profile_; }
  // Empty in the program; tests put a printer or report of their own here.
  report::ReportSeams Seams;

 private:
  ProgramState& st_;
  report::ReportProfile profile_;
  QWidget* owner_;
};

}  // namespace zel
