// The outputs of the screw and bearing windows: clipboard, spreadsheet, CSV,
// the report hand-off files and the report buttons, all over the one row
// model the window builds from what it shows.
#include <QLabel>
#include <QPushButton>

#include "common/output_files.h"
#include "common/paths.h"
#include "common/textio.h"
#include "common/ui/hourglass.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/report_buttons.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"
#include "screw_bearing/common/ui/calc_window.h"

namespace zel {

// The report window of these calculators: no picture, a heading of the date
// alone, and item and value widths that the refresh stores into both
// sections (the settings-complete button does not store them).
report::ReportProfile CalcReportProfile(std::function<void()> savePreViewData) {
  report::FixedListWindow window;
  window.Picture = false;
  window.FileHeading = false;
  window.WidthsInBothSections = true;
  window.OkButtonStores = report::FixedListWindow::OkStores::Place;
  return report::ReportProfile::FixedListFamily(std::move(savePreViewData), window);
}

OutputRow CalcWindow::RowOf(const QLabel* item, const QLabel* unit, const QLabel* value) {
  return {S(item->text()) + (unit ? S(unit->text()) : std::string()), value ? S(value->text()) : std::string(),
          value != nullptr};
}

void CalcWindow::SavePreViewData() {
  const report::TextWidthMm measure =
      Measure ? Measure(St.Report.ReportSettings.FontSize)
              : report::CommentLineMeasure(St.Report.ReportSettings.FontSize);
  SaveCalcPreViewData(St.Report, St.StartUp.WorkPath, OutputRowsOf(), measure,
                      HeadingDate ? *HeadingDate : report::Today());
}

PasteRows CalcWindow::BuildClipboardText() {
  ReportSettingsRecord& rs = St.Report.ReportSettings;
  rs.FileDateText = DateOnlyHeading(rs.DateFlag, HeadingDate ? *HeadingDate : report::Today());
  Hourglass busy;
  PasteRows rows = CalcPasteRows(OutputRowsOf(), {rs.Title, rs.FileDateText, rs.Comment});
  CopyPasteRows(rows);
  return rows;
}

void CalcWindow::BtnClipCopy_Click() { BuildClipboardText(); }

void CalcWindow::BtnExcelOut_Click() { SpreadsheetOutput(St.StartUp.WorkPath, BuildClipboardText()); }

void CalcWindow::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = St.Report.ReportSettings;
  // The folder and the name change only when a file was chosen: the dialog
  // offers the name without its extension, and a chosen file comes back
  // with one.
  std::string folder = Settings.CsvFolder;
  std::string name = rs.OutFileName;
  std::string offered = rs.OutFileName;
  StripExtension(offered);
  RunTextOutput(CsvOutputKind(), folder, name, St.StartUp.RestrictedUser,
                [&](const std::string&) -> std::optional<std::string> {
                  rs.FileDateText = DateOnlyHeading(rs.DateFlag, HeadingDate ? *HeadingDate : report::Today());
                  return CalcCsvContent(OutputRowsOf(), {rs.Title, rs.FileDateText, rs.Comment});
                });
  if (name == offered) return;
  Settings.CsvFolder = folder;
  rs.OutFileName = name;
}

void CalcWindow::BtnPreView_Click() { Report->BtnPreView_Click(); }
void CalcWindow::BtnPrintConfig_Click() { Report->BtnPrintConfig_Click(ResultShown()); }
void CalcWindow::BtnPdfOut_Click() { Report->BtnPdfOut_Click(); }
void CalcWindow::BtnPrintOut_Click() { Report->BtnPrintOut_Click(); }

void CalcWindow::ConnectOutputs() {
  Report = std::make_unique<FixedListReportButtons>(St, CalcReportProfile([this] { SavePreViewData(); }), this);
  ConnectOutputButtons(this, {
      {BtnClipCopy, &CalcWindow::BtnClipCopy_Click},     {BtnExcelOut, &CalcWindow::BtnExcelOut_Click},
      {BtnCsvOut, &CalcWindow::BtnCsvOut_Click},         {BtnPreView, &CalcWindow::BtnPreView_Click},
      {BtnPrintConfig, &CalcWindow::BtnPrintConfig_Click}, {BtnPdfOut, &CalcWindow::BtnPdfOut_Click},
      {BtnPrintOut, &CalcWindow::BtnPrintOut_Click}});
}

}  // namespace zel
