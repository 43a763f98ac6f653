// The shaft power window's outputs: the report hand-off files behind the
// four report buttons, the report template settings, the CSV file, the HTML
// page, the clipboard and the spreadsheet. The formats are the power's
// outputs (power/outputs) over the shared writers; the report is the design
// without picture over templates of kind "ZSP".
#include <QLineEdit>
#include <QPushButton>

#include "common/html_output.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "power/app/power1.h"
#include "power/outputs/power_outputs.h"
#include "report/fixed_list_report.h"
#include "report/page_paint.h"
#include "report/report_path.h"
#include "report/template_dialogs.h"
#include "report/template_file.h"

namespace zel::power {

namespace {
// Stands in when a font size of 0 or below is asked for, so that comment lines are still measured
// at a real size.
constexpr double kDefaultFontSize = 8;
}  // namespace

// The profile carries a callback on this window, so it must not outlive the window. The hand-off
// data is gathered when the callback runs, not when the profile is built.
report::ReportProfile Power1::OutputReportProfile() {
  return report::ReportProfile::TemplateFamily(PowerTemplateLayout(), [this] { SavePreViewData(); });
}

namespace {

// The report buttons' path with the designs without picture, unless a test
// put its own report in.
report::ReportSeams PowerSeams(const report::ReportSeams& given, ProgramState& st) {
  // Works on a copy, so the window's own ReportPath stays as it was given. The default report
  // holds a reference to st, which must outlive the seams.
  report::ReportSeams seams = given;
  if (!seams.NewReport) {
    seams.NewReport = [&st] {
      return report::fixed_list::RunReport(ReportContextOf(st), report::fixed_list::DesignWithoutPicture());
    };
  }
  return seams;
}

}  // namespace

// Takes the boxes and labels as they stand at the moment of the call. The source points at the
// local rows, so it is good only until this method returns.
void Power1::SavePreViewData() {
  const PowerOutputRows rows = OutputRows(CurrentInputs(), Labels, captions_);
  PowerReportSource src;
  src.BaseCaption = BaseCaption;
  src.WindowCaption = S(windowTitle());
  src.CalcTitle = S(TxtTitle->text());
  src.Rows = &rows;
  src.Measure = [](double fontSize) { return report::CommentLineMeasure(fontSize > 0 ? fontSize : kDefaultFontSize); };
  SavePowerPreViewData(st_.Report, st_.StartUp.WorkPath, src);
}

void Power1::BtnPreView_Click() {
  report::PreViewButton(ReportContextOf(st_), OutputReportProfile(), PowerSeams(ReportPath, st_), this);
}

void Power1::BtnPrintConfig_Click() {
  report::PrintConfigButton(ReportContextOf(st_), OutputReportProfile(), PowerSeams(ReportPath, st_),
                            OutputsEnabled, this);
}

void Power1::BtnPdfOut_Click() {
  report::PdfButton(ReportContextOf(st_), OutputReportProfile(), PowerSeams(ReportPath, st_), this);
}

void Power1::BtnPrintOut_Click() {
  report::PrintButton(ReportContextOf(st_), OutputReportProfile(), PowerSeams(ReportPath, st_), this);
}

void Power1::MnuTmpConfig_Click() {
  // Set before the dialog is opened, because the mode is no argument of ShowPreViewSet but part of
  // the report state in st_.
  st_.Report.TemplateDlgMode = 1;
  report::ShowPreViewSet(ReportContextOf(st_), OutputReportProfile().Template(), this);
}

// ---- text outputs --------------------------------------------------------------------------

namespace {

// The braces fill the heading by position, so this order must match the one PowerOutputHeading
// takes. The date text is taken from the settings as it stands; callers therefore run
// Set_OutPut_FileDate first.
PowerOutputHeading HeadingOf(const std::string& caption, const ReportSettingsRecord& rs, const std::string& calcTitle) {
  return {caption, rs.Title, rs.FileDateText, calcTitle, rs.Comment};
}

}  // namespace

// Puts the rows on the clipboard and also returns them, so that the spreadsheet button can pass on
// the same rows without building them twice.
PasteRows Power1::BuildClipboardText() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  report::Set_OutPut_FileDate(rs, S(windowTitle()));
  // Lives to the end of the function and so spans the building and the copying of the rows.
  Hourglass busy;
  const PowerOutputRows rows = OutputRows(CurrentInputs(), Labels, captions_);
  PasteRows pasted = PowerPasteRows(rows, HeadingOf(BaseCaption, rs, S(TxtTitle->text())));
  CopyPasteRows(pasted);
  return pasted;
}

// The argument is evaluated before the call, so the clipboard already holds the rows when
// SpreadsheetOutput starts.
void Power1::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

void Power1::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // The whole text is built in memory by the function handed over here. It captures this method's
  // locals by reference, so it may run only during the call.
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  // Refreshed inside the builder, ahead of HeadingOf, which copies the date text;
                  // the other way round the heading would carry the date of an earlier output.
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  const PowerOutputRows rows = OutputRows(CurrentInputs(), Labels, captions_);
                  TextWriter out;
                  WritePowerCsv(out, rows, HeadingOf(BaseCaption, rs, S(TxtTitle->text())));
                  return out.Content();
                });
}

void Power1::BtnHtmlOut_Click() {
  const std::optional<HtmlTemplates> templates =
      ReadHtmlTemplates(st_.StartUp.WorkPath, kPowerHtmlPage, kPowerHtmlTable, kPowerHtmlKeywords);
  // The templates are read before the output is started, so without them the button ends here and
  // no text is composed.
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  const PowerOutputRows rows = OutputRows(CurrentInputs(), Labels, captions_);
                  const std::string calcTitle = S(TxtTitle->text());
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  // Refers to the rows and the title local to the builder; the page has to be
                  // composed before the builder returns, as the last line does.
                  content.Keyword = [&](const std::string& line) {
                    return PowerHtmlKeyword(line, rows, calcTitle, rs.Comment, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

}  // namespace zel::power
