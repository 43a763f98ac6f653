// Direct printing of a report without showing it, and the progress window
// shown while a report prints (also by the preview window's print button).
#pragma once

#include <QDialog>
#include <string>

#include "common/report_settings.h"
#include "report/viewer.h"

class QLabel;
class QPushButton;

namespace zel::report {

// "印刷中": which page prints, on which printer. Shown without blocking.
// Its cancel button closes it and stops the job that is printing.
class PrintProsses : public QDialog {
  Q_OBJECT
 public:
  explicit PrintProsses(QWidget* owner = nullptr);

  QLabel* LblProsses = nullptr;
  QLabel* LblPrinter = nullptr;
  QPushButton* BtnCancel = nullptr;

  // The printer whose job runs while the window shows; set by the print
  // loops, cleared when they end.
  PrinterObject* PrintingJob = nullptr;

  void ShowProgress();  // shown without blocking, centred on the owner
  void BtnCancel_Click();
  void Form_Unload();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
};

// The hidden window that holds the viewer for direct printing.
class DirectPrint : public QDialog {
  Q_OBJECT
 public:
  DirectPrint(const ReportContext& ctx, PrintProsses& progress,
              std::unique_ptr<PrinterObject> printer = nullptr, QWidget* owner = nullptr);

  ReportViewer* arv1 = nullptr;

  // Prints the viewer's report by ReportSettings (printer, layout). At the
  // end DlgResult is 0 and both windows are closed; a failure shows its
  // message first; a cancelled job closes both and leaves DlgResult.
  void PrintOut();

 private:
  ReportContext ctx_;
  PrintProsses& progress_;
  bool printing_ = false;
};

// Lets pending window events through (the progress window repaints and its
// cancel button can be pressed).
void LetEventsThrough();

}  // namespace zel::report
