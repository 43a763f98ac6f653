#include "report/report_path.h"

#include <QLabel>
#include <QWidget>
#include <memory>

#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/direct_print.h"
#include "report/fixed_list_report.h"
#include "report/preview.h"
#include "report/report_steps.h"

namespace zel::report {

namespace {

// The owner's pointer shows the hourglass while the object lives.
class BusyPointer {
 public:
  explicit BusyPointer(QWidget* owner) : owner_(owner) {
    if (owner_) owner_->setCursor(Qt::WaitCursor);
  }
  ~BusyPointer() { Reset(); }
  void Reset() {
    if (owner_) owner_->unsetCursor();
    owner_ = nullptr;
  }

 private:
  QWidget* owner_;
};

void Save(const ReportHooks& hooks) {
  if (hooks.SavePreViewData) hooks.SavePreViewData();
  LetEventsThrough();
}

// The report path through the preview window in `mode`; `first` is the
// number of the first step. Set_Prt_Init runs unless the mode is the PDF one.
bool OpenPreView(CommonState& st, const ReportHooks& hooks, QWidget* owner, int mode, int first,
                 const std::string& title) {
  BusyPointer busy(owner);
  std::unique_ptr<PreView> window;
  FinishedReport report;
  std::vector<ReportStep> steps;
  const bool withReport = mode != kDlgPrintSettings;
  int n = first;
  if (mode == kDlgFullPreview) steps.push_back({n++, [&] { st.DlgMode = mode; }});
  else st.DlgMode = mode;
  if (withReport) {
    steps.push_back({n++, [&] { Save(hooks); }});
    steps.push_back({n++, [&] { report = RunMasterReport(st, hooks); }});
    steps.push_back({n++, [&] {
                       window = std::make_unique<PreView>(st, hooks, owner);
                       window->Load();
                     }});
    steps.push_back({n++, [&] { window->arv1->SetReport(std::move(report)); }});
  }
  if (mode != kDlgPdfSettings) {
    steps.push_back({n++, [&] {
                       if (!window) window = std::make_unique<PreView>(st, hooks, owner);
                       window->Set_Prt_Init();
                     }});
  }
  steps.push_back({n++, [&] {
                     busy.Reset();
                     window->Show();
                   }});
  if (mode == kDlgFullPreview) steps.push_back({n++, [&] { busy.Reset(); }});
  return RunReportSteps(st.PrtErrStep, title, steps);
}

}  // namespace

FinishedReport RunMasterReport(CommonState& st, const ReportHooks& hooks) {
  if (hooks.NewReport) return hooks.NewReport();
  if (hooks.Family == ReportFamily::FixedList) return fixed_list::RunReport(st);
  ActRep1 master({st.WorkPath, &st.ReportSettings, &st.ReportSections, hooks.HideFlags});
  master.Run();
  return master.TakeDocument();
}

void PreViewButton(CommonState& st, const ReportHooks& hooks, QWidget* owner) {
  OpenPreView(st, hooks, owner, kDlgFullPreview, 1, "印刷設定");
}

void PrintConfigButton(CommonState& st, const ReportHooks& hooks, bool resultValid, QWidget* owner) {
  OpenPreView(st, hooks, owner, resultValid ? kDlgPrintSettingsPreview : kDlgPrintSettings,
              resultValid ? 9 : 13, "印刷設定");
}

void PdfButton(CommonState& st, const ReportHooks& hooks, QWidget* owner) {
  try {
    BusyPointer busy(owner);
    st.DlgMode = kDlgPdfSettings;
    Save(hooks);
    FinishedReport report = RunMasterReport(st, hooks);
    PreView window(st, hooks, owner);
    window.Load();
    window.arv1->SetReport(std::move(report));
    busy.Reset();
    window.Show();
  } catch (const std::exception&) {
    if (st.RestrictedUser == -1) {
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
  if (platform().MsgBox(path + " に出力が完了しました．ファイルを開きますか？", vbYesNo, "PDF出力") == vbYes) {
    platform().OpenDocument(path);
  }
}

void PrintButton(CommonState& st, const ReportHooks& hooks, QWidget* owner) {
  ReportSettingsRecord& rs = st.ReportSettings;
  if (platform().MsgBox(rs.PrinterName + "で印刷を実行してもよろしいですか？", vbOKCancel, "印刷実行") != vbOK) {
    return;
  }
  BusyPointer busy(owner);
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
                  {16, [&] { Save(hooks); }},
                  {17, [&] { report = RunMasterReport(st, hooks); }},
                  {18, [&] {
                     printer = std::make_unique<DirectPrint>(st, progress,
                                                             hooks.NewPrinter ? hooks.NewPrinter() : nullptr, owner);
                   }},
                  {19, [&] { printer->arv1->SetReport(std::move(report)); }},
                  {20, [&] { printer->PrintOut(); }}});
  progress.close();
}

}  // namespace zel::report
