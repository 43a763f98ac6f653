// What the report windows need of the calculator that opens them, and the
// places where the PDF output and the template settings dialog plug in.
#pragma once

#include <functional>
#include <memory>

#include "report/printer.h"
#include "report/report_engine.h"
#include "report/template_report.h"

class QDialog;

namespace zel::report {

class PreView;

// The report family of a calculator: template-driven reports, or the fixed
// item/value list.
enum class ReportFamily { Template, FixedList };

struct ReportHooks {
  // Which designs run and which preview window variant shows them: the
  // fixed list has column-width boxes in place of the template frame.
  ReportFamily Family = ReportFamily::Template;
  // Set_Prt_Init and the printer panel report a printer setting that the
  // printer refuses to their caller (the report button then shows its
  // step); otherwise such a setting is skipped (the shaft calculator).
  bool PrinterFailuresPass = false;
  // The calculator window's SavePreViewData: rewrites the hand-off files
  // from the current results. Throws on failure.
  std::function<void()> SavePreViewData;
  // Which section flags leave which section places out (ActRep1).
  SectionHideFlags HideFlags = ShaftHideFlags();
  // Creates and runs a new master report. Empty: the family's ActRep1 over
  // the work folder's hand-off files with the state's settings and sections.
  std::function<FinishedReport()> NewReport;
  // A printer object for a new viewer. Empty: the system's default printer.
  std::function<std::unique_ptr<PrinterObject>()> NewPrinter;
  // Shows a window modally and returns its result. Empty: exec().
  std::function<int(QDialog&)> ExecModal;

  // In place of the PDF output and the template settings dialog (tests).
  // Empty: PdfOutFromPart (closing the window after a written file),
  // PdfOutFromToolbar and ShowPreViewSet.
  // "出力実行(&G)" of the PDF part: checks the password, asks for the file,
  // writes it, takes the PDF controls back, sets DlgMode to 0 and closes the
  // window (PreView::Unload) — or leaves everything when it does not write.
  std::function<void(PreView&)> PdfOut;
  // The toolbar's "PDF出力" tool: writes the PDF without password at once.
  std::function<void(PreView&)> PdfTool;
  // Shows the template settings dialog PreViewSet modally; the window has
  // set TemplateDlgMode 0, DlgMode 0 and emptied TemplateFileSel before.
  std::function<void(PreView&)> ShowPreViewSet;
};

// A calculator of the fixed item/value-list family.
inline void UseFixedListFamily(ReportHooks& hooks) {
  hooks.Family = ReportFamily::FixedList;
  hooks.PrinterFailuresPass = true;
}

}  // namespace zel::report
