#include "report/report_path.h"

#include <QLabel>
#include <memory>

#include "common/open_written.h"
#include "common/report_look.h"
#include "common/ui/hourglass.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/direct_print.h"
#include "report/fixed_list_report.h"
#include "report/preview.h"
#include "report/print_layout.h"
#include "report/report_parts.h"
#include "report/report_steps.h"
#include "report/template_report.h"

namespace zel::report {

namespace {

void Save(const ReportProfile& profile) {
  profile.SavePreViewData();
  LetEventsThrough();
}

// Every door lays its report out from the look the report window shows:
// the settings are held to it before the calculator hands its results over
// (cutting the comment to the margins and the font size) and before the
// report is made, also where the report is made before the window opens or
// without it.
void HoldLookToWindow(const ReportContext& ctx) { report_look::HoldToWindow(ctx.Report.ReportSettings); }

// The report path through the preview window in `mode`; `first` is the
// number of the first step. Set_Prt_Init runs unless the mode is the PDF one.
bool OpenPreView(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams, QWidget* owner,
                 int mode, int first, const std::string& title, const std::string& errorHead = kPrinterErrorHead) {
  ReportState& st = ctx.Report;
  HoldLookToWindow(ctx);
  Hourglass busy;
  std::unique_ptr<PreView> window;
  FinishedReport report;
  std::vector<ReportStep> steps;
  const bool withReport = mode != kDlgPrintSettings;
  int n = first;
  if (mode == kDlgFullPreview) steps.push_back({n++, [&] { st.DlgMode = mode; }});
  else st.DlgMode = mode;
  if (withReport) {
    steps.push_back({n++, [&] { Save(profile); }});
    steps.push_back({n++, [&] { report = RunMasterReport(ctx, profile, seams); }});
    steps.push_back({n++, [&] {
                       window = std::make_unique<PreView>(ctx, profile, seams, owner);
                       window->Load();
                     }});
    steps.push_back({n++, [&] { window->arv1->SetReport(std::move(report)); }});
  }
  if (mode != kDlgPdfSettings) {
    steps.push_back({n++, [&] {
                       if (!window) window = std::make_unique<PreView>(ctx, profile, seams, owner);
                       window->Set_Prt_Init();
                     }});
  }
  steps.push_back({n++, [&] {
                     busy.Reset();
                     window->Show();
                   }});
  if (mode == kDlgFullPreview) steps.push_back({n++, [&] { busy.Reset(); }});
  return RunReportSteps(st.PrtErrStep, title, steps, [&] { busy.Reset(); }, errorHead);
}

}  // namespace

FinishedReport RunMasterReport(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams) {
  if (seams.NewReport) return seams.NewReport();
  if (profile.Family() == ReportFamily::FixedList) {
    const bool picture = profile.FixedListSettings().Picture;
    return fixed_list::RunReport(ctx, picture ? fixed_list::FixedListDesign{} : fixed_list::DesignWithoutPicture());
  }
  ReportState& st = ctx.Report;
  ActRep1 master({ctx.WorkPath, &st.ReportSettings, &st.ReportSections, profile.Template().HideFlags,
                 profile.Template().Design});
  master.Run();
  return master.TakeDocument();
}

void PreViewButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams,
                   QWidget* owner, const ReportButtonWording& wording) {
  OpenPreView(ctx, profile, seams, owner, kDlgFullPreview, 1, wording.PreViewTitle, wording.PreViewErrorHead);
}

void PrintConfigButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams,
                       bool resultValid, QWidget* owner) {
  // The print settings read the printer's papers and trays: without a
  // printer say so, rather than a bare step number.
  if (!PrinterInstalled("印刷設定")) return;
  OpenPreView(ctx, profile, seams, owner, resultValid ? kDlgPrintSettingsPreview : kDlgPrintSettings,
              resultValid ? 9 : 13, "印刷設定");
}

void PdfButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams, QWidget* owner) {
  ReportState& st = ctx.Report;
  HoldLookToWindow(ctx);
  try {
    Hourglass busy;
    st.DlgMode = kDlgPdfSettings;
    Save(profile);
    FinishedReport report = RunMasterReport(ctx, profile, seams);
    PreView window(ctx, profile, seams, owner);
    window.Load();
    window.arv1->SetReport(std::move(report));
    busy.Reset();
    window.Show();
  } catch (const SaveDeclined&) {
    return;
  } catch (const std::exception&) {
    if (ctx.RestrictedUser == -1) {
      platform().MsgBox("PDF出力に失敗しました．出力先フォルダに書き込む権限があるか確認して下さい。", vbCritical,
                        "出力実行");
    } else {
      platform().MsgBox("PDF出力に失敗しました．", vbCritical, "PDF出力");
    }
    return;
  }
  if (st.DlgMode != kDlgPdfWritten) return;
  const ReportSettingsRecord& rs = st.ReportSettings;
  const std::string path = rs.PdfFolder + rs.OutFileName;
  if (platform().MsgBox(path + " に出力が完了しました．ファイルを開きますか？", vbYesNo + vbInformation, "PDF出力") ==
      vbYes) {
    OpenWrittenFile(path, "PDF出力");
  }
}

void PrintButton(const ReportContext& ctx, const ReportProfile& profile, const ReportSeams& seams,
                 QWidget* owner, const ReportButtonWording& wording) {
  ReportState& st = ctx.Report;
  ReportSettingsRecord& rs = st.ReportSettings;
  HoldLookToWindow(ctx);
  // Stored margins are printed by without the window that refuses them.
  if (const std::string refusal = WideSideMarginsMessage(rs.MarginLeft, rs.MarginRight); !refusal.empty()) {
    platform().MsgBox(refusal, vbExclamation, "印刷実行");
    return;
  }
  if (!PrinterInstalled("印刷実行")) return;
  if (platform().MsgBox(rs.PrinterName + "で印刷を実行してもよろしいですか？", vbOKCancel + wording.PrintQuestionIcon,
                        "印刷実行") != vbOK) {
    return;
  }
  Hourglass busy;
  PrintProsses progress(owner);
  std::unique_ptr<DirectPrint> printer;
  FinishedReport report;
  RunReportSteps(st.PrtErrStep, "印刷",
                 {{15,
                   [&] {
                     progress.LblPrinter->setText(Q(rs.PrinterName + "で印刷中です。"));
                     progress.LblProsses->setText(Q("現在印刷ページを準備中です。"));
                     progress.ShowProgress();
                   }},
                  {16, [&] { Save(profile); }},
                  {17, [&] { report = RunMasterReport(ctx, profile, seams); }},
                  {18, [&] {
                     printer = std::make_unique<DirectPrint>(ctx, progress,
                                                             seams.NewPrinter ? seams.NewPrinter() : nullptr, owner);
                   }},
                  {19, [&] { printer->arv1->SetReport(std::move(report)); }},
                  {20, [&] { printer->PrintOut(); }}},
                 [&] { busy.Reset(); });
  progress.close();
}

}  // namespace zel::report
