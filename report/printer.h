// The printer object of the report viewer: the printer, its paper size,
// source and orientation (by their printer codes), the paper lists, the
// setup dialog, and a print job of sheets onto which finished report pages
// are drawn into rectangles.
//
// Sheet lengths are twips of the sheet as it lies (landscape sheets are wider
// than high), origin at the sheet's top left corner.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "report/report_engine.h"

class QPainter;
class QWidget;

namespace zel::report {

// A printer operation that failed (no printer, the job could not begin, ...).
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Job status values.
enum PrintJobStatus : int {
  kJobIdle = 0,
  kJobPrinting = 1,
  kJobError = 2,
  kJobCancelled = 3,
};

struct PaperEntry {
  int code = 0;
  std::string name;
};

class PrinterObject {
 public:
  virtual ~PrinterObject() = default;

  // The settings. A setter returns false when the printer refuses the value;
  // the printer then keeps its own.
  virtual std::string DeviceName() const = 0;
  virtual bool SetDeviceName(const std::string& name) = 0;
  virtual int PaperSize() const = 0;
  virtual bool SetPaperSize(int code) = 0;
  virtual int PaperBin() const = 0;
  virtual bool SetPaperBin(int code) = 0;
  virtual int Orientation() const = 0;  // 1 portrait, 2 landscape
  virtual bool SetOrientation(int orientation) = 0;

  // What the printer offers, in its own order.
  virtual std::vector<PaperEntry> PaperSizes() const = 0;
  virtual std::vector<PaperEntry> PaperBins() const = 0;

  // The setup dialog; true when the user confirmed.
  virtual bool Setup(QWidget* owner) = 0;

  // The sheet. Throws PrinterError when there is no printer.
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;

  // The job. Each throws PrinterError on failure.
  virtual void StartJob(const std::string& docName) = 0;
  virtual void StartPage() = 0;
  // Draws page `index` of the report scaled into the rectangle (sheet twips).
  virtual void PrintPage(const FinishedReport& report, int index, double left, double top,
                         double width, double height) = 0;
  virtual void EndPage() = 0;
  virtual void EndJob() = 0;
  virtual int Status() const = 0;  // PrintJobStatus
  virtual void AbortJob() = 0;     // nothing when no job runs
};

// A printer object over QPrinter: a printer of the system (CUPS), or a PDF
// file (for output checks).
class QtPrinterObject : public PrinterObject {
 public:
  // The system's default printer; a printer object without a printer when
  // none is installed (its sheet and job operations fail).
  QtPrinterObject();
  // Prints into a PDF file at `path`; its device name is "PDF".
  static std::unique_ptr<QtPrinterObject> ForPdf(const std::string& path);

  std::string DeviceName() const override;
  bool SetDeviceName(const std::string& name) override;
  int PaperSize() const override;
  bool SetPaperSize(int code) override;
  int PaperBin() const override;
  bool SetPaperBin(int code) override;
  int Orientation() const override;
  bool SetOrientation(int orientation) override;
  std::vector<PaperEntry> PaperSizes() const override;
  std::vector<PaperEntry> PaperBins() const override;
  bool Setup(QWidget* owner) override;
  double PageWidth() const override;
  double PageHeight() const override;
  void StartJob(const std::string& docName) override;
  void StartPage() override;
  void PrintPage(const FinishedReport& report, int index, double left, double top, double width,
                 double height) override;
  void EndPage() override;
  void EndJob() override;
  int Status() const override;
  void AbortJob() override;

  QPrinter& Device() { return *printer_; }

 private:
  bool HasPrinter() const;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  bool pdf_ = false;
  bool sheetOpen_ = false;
  int sheets_ = 0;
  bool aborted_ = false;
};

}  // namespace zel::report
