/*
 * Prints a report from a window that holds its viewer, and shows a small progress window
 * meanwhile. PrintOut applies the report settings to the viewer's printer, hands the pages to
 * PrintSheets and turns the outcome into a result, a message and closed windows. The two windows
 * share PrintingJob: while it is set, closing the progress window aborts that job. Printing runs
 * on the calling thread, so the windows react only when LetEventsThrough is called between steps.
 */
#include "report/direct_print.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "report/print_layout.h"

namespace zel::report {

namespace {
constexpr Qt::WindowFlags kFixedToolFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
}  // namespace

void LetEventsThrough() { QCoreApplication::processEvents(); }

// ---- progress ---------------------------------------------------------------

PrintProsses::PrintProsses(QWidget* owner) : QDialog(owner, kFixedToolFlags) {
  setWindowTitle(Q("印刷中"));
  setModal(false);
  setFixedSize(TwipsToPixels(5880 - 150), TwipsToPixels(1320 - 510));
  const QFont font = JapaneseFont("ＭＳ Ｐゴシック", 9.75);
  LblProsses = new QLabel(Q("  1/  1ページ目を印刷中"), this);
  LblProsses->setGeometry(TwipsRect(120, 120, 5655, 255));
  LblPrinter = new QLabel(Q("  1/  1ページ目を印刷中"), this);
  LblPrinter->setGeometry(TwipsRect(120, 480, 5655, 255));
  for (QLabel* label : {LblProsses, LblPrinter}) {
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
  }
  BtnCancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
  BtnCancel->setGeometry(TwipsRect(2280, 840, 1575, 375));
  BtnCancel->setAutoDefault(false);
  connect(BtnCancel, &QPushButton::clicked, this, &PrintProsses::BtnCancel_Click);
}

// Centres on the frame of the owner's top-level window, so an owner that is a child widget works
// too; without an owner the position is left to the system.
void PrintProsses::ShowProgress() {
  if (QWidget* owner = parentWidget()) {
    const QRect o = owner->window()->frameGeometry();
    move(o.center() - QPoint(width() / 2, height() / 2));
  }
  show();
}

void PrintProsses::BtnCancel_Click() { close(); }

void PrintProsses::Form_Unload() {
  // Closing the window while a job prints stops that job; the print loop
  // sees it cancelled at its next page.
  if (PrintingJob) {
    // The pointer is cleared before the abort because closing can reach this method twice:
    // QDialog's close handling calls reject() on a visible dialog. The second pass then finds null
    // and does nothing.
    PrinterObject* job = PrintingJob;
    PrintingJob = nullptr;
    try {
      job->AbortJob();
    } catch (const std::exception&) {
    }
  }
}

void PrintProsses::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QDialog::closeEvent(e);
}

void PrintProsses::reject() {
  Form_Unload();
  QDialog::reject();
}

// ---- direct printing -----------------------------------------------------------

DirectPrint::DirectPrint(const ReportContext& ctx, PrintProsses& progress, std::unique_ptr<PrinterObject> printer,
                         QWidget* owner)
    : QDialog(owner, kFixedToolFlags), ctx_(ctx), progress_(progress) {
  setWindowTitle(Q("ダイレクト印刷"));
  setFixedSize(TwipsToPixels(4125 - 150), TwipsToPixels(1770 - 510));
  arv1 = new ReportViewer(this, std::move(printer));
  arv1->setGeometry(TwipsRect(240, 360, 3615, 975));
}

void DirectPrint::PrintOut() {
  // Pending events are processed during the run, so a second call can arrive before the first
  // returns; it is dropped here.
  if (printing_) return;
  printing_ = true;
  const ReportSettingsRecord& rs = ctx_.Report.ReportSettings;
  PrinterObject& printer = arv1->Printer();

  progress_.ShowProgress();
  progress_.LblProsses->setText(Q(PreparingText(arv1->PageCount())));
  LetEventsThrough();

  // A value the printer refuses leaves its own.
  const auto attempt = [](auto&& set) {
    try {
      set();
    } catch (const std::exception&) {
    }
  };
  // Each setting has its own attempt, so a refused paper size still lets the bin and orientation
  // be set.
  attempt([&] { printer.SetDeviceName(rs.PrinterName); });
  attempt([&] { printer.SetPaperSize(rs.PaperSize); });
  attempt([&] { printer.SetPaperBin(rs.PaperBin); });
  attempt([&] { printer.SetOrientation(rs.Orientation); });

  PrintRun run;
  run.report = &arv1->Pages();
  run.layout = rs.PrintLayout;
  run.docName = rs.PrintDocName;
  run.progress = [this](const std::string& text) {
    progress_.LblProsses->setText(Q(text));
    LetEventsThrough();
  };
  // From this callback on, closing the progress window aborts the job.
  run.sheetSizeRead = [&] { progress_.PrintingJob = &printer; };
  int step = 0;
  const PrintOutcome outcome = PrintSheets(printer, run, step);
  // Must come before the close() calls below, which would otherwise abort through Form_Unload a
  // job that has already ended.
  progress_.PrintingJob = nullptr;

  switch (outcome) {
    case PrintOutcome::Done:
      // Only a finished job writes DlgResult; the cancelled and failed branches leave it as it
      // was.
      ctx_.DlgResult = 0;
      progress_.close();
      break;
    case PrintOutcome::Cancelled:
      progress_.close();
      break;
    case PrintOutcome::Failed:
      progress_.close();
      platform().MsgBox(PrintFailureText(step), vbCritical, kPrintFailureTitle);
      break;
  }
  close();
  printing_ = false;
}

}  // namespace zel::report
