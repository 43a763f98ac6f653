// The free cam curve editor's outputs: the report hand-off and the four
// report buttons of the fixed-list report with the plot bitmap above the
// table, the bitmap, the CSV file, the HTML page with its bitmap, the
// clipboard and the spreadsheet.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cam_curve/app/cam_curve1.h"
#include "common/html_output.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/report_buttons.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"

namespace zel {

namespace {
// The report's table font size when the settings hold none.
constexpr double kDefaultFontSize = 8;

// The editor's report window: always the bitmap (no choice of the line
// drawing); the image position and the two widths only through the refresh.
report::FixedListWindow CamCurveReportWindow() {
  report::FixedListWindow window;
  window.PictureKind = false;
  window.OkButtonStores = report::FixedListWindow::OkStores::Nothing;
  return window;
}

FixedListReportButtons ReportButtonsOf(CamCurve1& w, ProgramState& st) {
  FixedListReportButtons buttons(
      st, report::ReportProfile::FixedListFamily([&w] { w.SavePreViewData(); }, CamCurveReportWindow()), &w);
  buttons.Seams = w.ReportPath;
  return buttons;
}
}  // namespace

cam_curve::CamCurveShown CamCurve1::ShownTexts() const {
  cam_curve::CamCurveShown shown;
  for (int i = 0; i < kRows; ++i) {
    const auto r = static_cast<size_t>(i);
    cam_curve::CamCurveRowTexts& row = shown.Rows[r];
    row.Caption = S(OptNo[r]->text());
    row.Name = S(TxtMeisho[r]->text());
    for (size_t k = 0; k < 6; ++k) row.T[k] = S(TxtT[k][r]->text());
    row.Comment = S(TxtCom[r]->text());
  }
  shown.SelectedRow = SelectedRow;
  shown.Amax = S(LblAmax->text());
  shown.Vmax = S(LblVmax->text());
  return shown;
}

void CamCurve1::Set_OutPut_FileDate() { report::Set_OutPut_FileDate(st_.Report.ReportSettings, S(windowTitle())); }

void CamCurve1::SavePreViewData() {
  Set_OutPut_FileDate();
  cam_curve::CamCurveReportSource src;
  src.Caption = StartCaption;
  src.Shown = ShownTexts();
  src.PictureHeightTwips = PixelsToTwips(Pic1->height());
  src.PictureWidthTwips = PixelsToTwips(Pic1->width());
  src.SaveBitmap = [this](const std::string& path) { return Pic1->SavePicture(path); };
  src.Measure = [](double fontSize) {
    return report::CommentLineMeasure(fontSize > 0 ? fontSize : kDefaultFontSize);
  };
  cam_curve::SaveCamCurvePreViewData(st_.Report, st_.StartUp.WorkPath, src);
}

void CamCurve1::BtnPreView_Click() { ReportButtonsOf(*this, st_).BtnPreView_Click(); }
void CamCurve1::BtnPrintConfig_Click() { ReportButtonsOf(*this, st_).BtnPrintConfig_Click(BtnPdfOut->isEnabled()); }
void CamCurve1::BtnPdfOut_Click() { ReportButtonsOf(*this, st_).BtnPdfOut_Click(); }
void CamCurve1::BtnPrintOut_Click() { ReportButtonsOf(*this, st_).BtnPrintOut_Click(); }

PasteRows CamCurve1::BuildClipboardText() {
  Hourglass busy;
  Set_OutPut_FileDate();
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  PasteRows rows = cam_curve::CamCurvePasteRows(ShownTexts(), {StartCaption, rs.Title, rs.FileDateText, rs.Comment});
  CopyPasteRows(rows);
  return rows;
}

void CamCurve1::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

void CamCurve1::BtnBmpOut_Click() {
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName,
                st_.StartUp.RestrictedUser, [this](const std::string& path) { return Pic1->SavePicture(path); });
}

void CamCurve1::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  Set_OutPut_FileDate();
                  Hourglass busy;
                  TextWriter out;
                  cam_curve::WriteCamCurveCsv(out, ShownTexts(), {StartCaption, rs.Title, rs.FileDateText, rs.Comment});
                  return out.Content();
                });
}

void CamCurve1::BtnHtmlOut_Click() {
  const std::optional<HtmlTemplates> templates =
      ReadHtmlTemplates(st_.StartUp.WorkPath, cam_curve::kHtmlPage, cam_curve::kHtmlTable, cam_curve::kHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  if (!Pic1->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  Set_OutPut_FileDate();
                  const cam_curve::CamCurveHeading heading{StartCaption, rs.Title, rs.FileDateText, rs.Comment};
                  const cam_curve::CamCurveShown shown = ShownTexts();
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  content.PictureName = pictureName;
                  content.Keyword = [&](const std::string& line) {
                    return cam_curve::CamCurveHtmlKeyword(line, shown, heading, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

}  // namespace zel
