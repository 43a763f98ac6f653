/*
 * Drives a QPrinter, for a system printer or a PDF file, behind the PrinterObject interface. A job
 * runs as StartJob, then StartPage, PrintPage and EndPage for each sheet, then EndJob. painter_
 * stands for the job and sheetOpen_ for the sheet, and the job calls throw PrinterError when the
 * one they need is absent. Settings are translated between printer codes and Qt's own values, and
 * lengths go out as twips.
 */
#include "report/printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "common/ui/modal.h"
#include "platform/qt_platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"

namespace zel::report {

namespace {
// 72 points are 1440 twips.
constexpr double kTwipsPerPoint = 20.0;
const char kPdfDeviceName[] = "PDF";
}  // namespace

QtPrinterObject::QtPrinterObject() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) printer_->setPrinterName(info.printerName());
  // Full-page mode puts the painter's origin at the paper's corner. Without it PrintPage's
  // rectangles would count from the printable area and every page would shift.
  printer_->setFullPage(true);
}

std::unique_ptr<QtPrinterObject> QtPrinterObject::ForPdf(const std::string& path) {
  auto p = std::make_unique<QtPrinterObject>();
  // Replaces the QPrinter the constructor set up for the default printer, so none of that
  // printer's settings carry over.
  p->printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->printer_->setOutputFormat(QPrinter::PdfFormat);
  p->printer_->setOutputFileName(Q(path));
  p->printer_->setFullPage(true);
  p->printer_->setPageSize(QPageSize(QPageSize::A4));
  p->pdf_ = true;
  return p;
}

bool QtPrinterObject::HasPrinter() const {
  if (pdf_) return true;
  // The name is looked up on each call instead of being remembered, so one the system does not
  // list counts as no printer.
  return printer_->outputFormat() == QPrinter::NativeFormat && !printer_->printerName().isEmpty() &&
         !QPrinterInfo::printerInfo(printer_->printerName()).isNull();
}

std::string QtPrinterObject::DeviceName() const {
  if (pdf_) return kPdfDeviceName;
  return S(printer_->printerName());
}

bool QtPrinterObject::SetDeviceName(const std::string& name) {
  if (pdf_) return name == kPdfDeviceName;
  if (name.empty() || QPrinterInfo::printerInfo(Q(name)).isNull()) return false;
  printer_->setPrinterName(Q(name));
  printer_->setFullPage(true);
  // Compares with the name the QPrinter now holds, so a name it did not take over is reported as
  // refused.
  return printer_->printerName() == Q(name);
}

int QtPrinterObject::PaperSize() const {
  return ClassicPaperSize(printer_->pageLayout().pageSize().id());
}

bool QtPrinterObject::SetPaperSize(int code) {
  const ClassicPaper* paper = ClassicPaperOfCode(code);
  if (!paper) return false;
  // A PDF takes any code the paper table knows, aliases included; a system printer takes only
  // codes in its own list.
  if (!pdf_) {
    bool offered = false;
    for (const PaperEntry& e : PaperSizes()) offered = offered || e.code == code;
    if (!offered) return false;
  }
  return printer_->setPageSize(QPageSize(paper->id));
}

int QtPrinterObject::PaperBin() const {
  const ClassicBin* bin = ClassicBinOfSource(static_cast<int>(printer_->paperSource()));
  return bin ? bin->code : 0;
}

bool QtPrinterObject::SetPaperBin(int code) {
  const ClassicBin* bin = ClassicBinOfCode(code);
  if (!bin) return false;
  // PaperBins lists just the automatic source, so the other known codes end in false.
  for (const PaperEntry& e : PaperBins()) {
    if (e.code == code) {
      printer_->setPaperSource(static_cast<QPrinter::PaperSource>(bin->qtSource));
      return true;
    }
  }
  return false;
}

int QtPrinterObject::Orientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool QtPrinterObject::SetOrientation(int orientation) {
  if (orientation != 1 && orientation != 2) return false;
  return printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::vector<PaperEntry> QtPrinterObject::PaperSizes() const {
  std::vector<PaperEntry> list;
  if (pdf_) {
    for (const ClassicPaper& p : ClassicPaperTable()) {
      if (!p.alias) list.push_back({p.code, p.name});
    }
    return list;
  }
  if (!HasPrinter()) return list;
  const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
  for (const QPageSize& size : info.supportedPageSizes()) {
    const ClassicPaper* paper = ClassicPaperOfSize(size.id());
    if (!paper) continue;
    // Several of the printer's sizes can lead to one code. Looking the paper up again by that code
    // gives one entry for it, under one name.
    const ClassicPaper* shown = ClassicPaperOfCode(paper->code);
    bool listed = false;
    for (const PaperEntry& e : list) listed = listed || e.code == shown->code;
    if (!listed) list.push_back({shown->code, shown->name});
  }
  return list;
}

std::vector<PaperEntry> QtPrinterObject::PaperBins() const {
  // The desktop's printing system chooses the tray itself; the one source
  // it takes is "automatic".
  if (!pdf_ && !HasPrinter()) return {};
  const ClassicBin* automatic = ClassicBinOfSource(QPrinter::Auto);
  return {{automatic->code, automatic->name}};
}

bool QtPrinterObject::Setup(QWidget* owner) {
  if (pdf_) return false;
  QPrintDialog dialog(printer_.get(), owner);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  const bool confirmed = RunModal(dialog) == QDialog::Accepted;
  // Set again whether or not the user confirmed, since the dialog works directly on printer_ and
  // PrintPage relies on this mode.
  printer_->setFullPage(true);
  return confirmed;
}

double QtPrinterObject::PageWidth() const {
  if (!HasPrinter()) throw PrinterError("no printer");
  // A4 upright is 595 points wide, giving 11900 twips.
  return printer_->paperRect(QPrinter::Point).width() * kTwipsPerPoint;
}

double QtPrinterObject::PageHeight() const {
  if (!HasPrinter()) throw PrinterError("no printer");
  return printer_->paperRect(QPrinter::Point).height() * kTwipsPerPoint;
}

void QtPrinterObject::StartJob(const std::string& docName) {
  if (!HasPrinter()) throw PrinterError("no printer");
  // AbortJob leaves painter_ in place, so aborted_ is what tells a dropped job, which may be
  // replaced, from a running one.
  if (painter_ && !aborted_) throw PrinterError("a job is running");
  // The old painter goes first, because Qt allows only one active painter on a device.
  painter_.reset();
  printer_->setDocName(Q(docName));
  printer_->setFullPage(true);
  aborted_ = false;
  sheets_ = 0;
  sheetOpen_ = false;
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    // Clearing the painter makes later job calls see that no job runs.
    painter_.reset();
    throw PrinterError("the job could not begin");
  }
}

void QtPrinterObject::StartPage() {
  if (!painter_) throw PrinterError("no job");
  // QPainter::begin already opened the first sheet; newPage is needed from the second on, and
  // calling it earlier would put out a blank one.
  if (sheets_ > 0 && !printer_->newPage()) throw PrinterError("no new sheet");
  ++sheets_;
  sheetOpen_ = true;
}

void QtPrinterObject::PrintPage(const FinishedReport& report, int index, double left, double top,
                                double width, double height) {
  if (!painter_ || !sheetOpen_) throw PrinterError("no sheet");
  if (index < 0 || index >= report.PageCount()) throw PrinterError("no such page");
  // Sheet twips to device pixels: the painter's origin is the paper's corner.
  const double k = printer_->resolution() / 1440.0;
  // At 600 dots an inch k is 600 / 1440, so 1440 twips become 600 pixels.
  const QRectF target(left * k, top * k, width * k, height * k);
  PaintReportPage(*painter_, report, index, target);
}

void QtPrinterObject::EndPage() {
  if (!painter_ || !sheetOpen_) throw PrinterError("no sheet");
  // Nothing is sent here: the sheet goes out with the next newPage or when the painter ends. The
  // flag only bars further PrintPage calls.
  sheetOpen_ = false;
}

void QtPrinterObject::EndJob() {
  if (!painter_) throw PrinterError("no job");
  const bool ok = painter_->end();
  // Dropped even when end() failed; otherwise the next StartJob would be refused as if a job were
  // running.
  painter_.reset();
  if (!ok) throw PrinterError("the job could not end");
}

int QtPrinterObject::Status() const {
  // aborted_ stays set until the next StartJob, so a cancelled job keeps reporting so.
  if (aborted_ || printer_->printerState() == QPrinter::Aborted) return kJobCancelled;
  if (printer_->printerState() == QPrinter::Error) return kJobError;
  return painter_ ? kJobPrinting : kJobIdle;
}

void QtPrinterObject::AbortJob() {
  if (!painter_) return;
  aborted_ = true;
  printer_->abort();
}

}  // namespace zel::report
