// The places where tests plug into the report path in place of the real
// report, printer, PDF output and template settings dialog. Empty members
// take the real ones; a calculator leaves them all empty. (Modal windows are
// answered through ScopedModalRunner, common/ui/modal.h.)
#pragma once

#include <functional>
#include <memory>

#include "report/printer.h"
#include "report/report_engine.h"

namespace zel::report {

class PreView;

struct ReportSeams {
  // Creates and runs a new master report. Empty: the family's ActRep1 over
  // the work folder's hand-off files with the state's settings and sections.
  std::function<FinishedReport()> NewReport;
  // A printer object for a new viewer. Empty: the system's default printer.
  std::function<std::unique_ptr<PrinterObject>()> NewPrinter;
  // "出力実行(&G)" of the PDF part. Empty: PdfOutFromPart, which checks the
  // password, asks for the file, writes it, takes the PDF controls back, sets
  // DlgMode to 0 and closes the window (PreView::Unload) — or leaves
  // everything when it does not write.
  std::function<void(PreView&)> PdfOut;
  // The toolbar's "PDF出力" tool. Empty: PdfOutFromToolbar, which writes the
  // PDF without password at once.
  std::function<void(PreView&)> PdfTool;
  // Shows the template settings dialog; the window has set TemplateDlgMode
  // 0, DlgMode 0 and emptied TemplateFileSel before. Empty: ShowPreViewSet.
  std::function<void(PreView&)> ShowPreViewSet;
};

}  // namespace zel::report
