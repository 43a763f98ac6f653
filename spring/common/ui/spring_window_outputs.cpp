// The spring windows' outputs: the report hand-off files and the four
// report buttons of the fixed-list report, the CSV file in its two layouts,
// the HTML page with its bitmap, the bitmap, the DXF file and the CAD
// drawing from the spring picture's list, the clipboard and the spreadsheet.
// The formats are the springs' shared outputs (spring/common/outputs); the
// window's own differences come through its virtual members.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/html_output.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/report_buttons.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "spring/common/outputs/spring_outputs.h"
#include "spring/common/ui/spring_window.h"

namespace zel {

namespace {
// The report's table font size when the settings hold none.
constexpr double kDefaultFontSize = 8;
}  // namespace

void SpringWindow::Set_OutPut_FileDate() {
  report::Set_OutPut_FileDate(st_.Report.ReportSettings, S(windowTitle()));
}

void SpringWindow::SavePreViewData() {
  SpringReportSource src;
  src.BaseCaption = BaseCaption;
  src.WindowCaption = S(windowTitle());
  src.Results = &Results();
  src.Picture = &LastPicture();
  src.ArcReverse = st_.StartUp.ArcReverse;
  src.PictureHeightTwips = Pic1->height() * 15.0;
  src.PictureWidthTwips = Pic1->width() * 15.0;
  src.SaveBitmap = [this](const std::string& path) { return Pic1->SavePicture(path); };
  src.Measure = [](double fontSize) {
    return report::CommentLineMeasure(fontSize > 0 ? fontSize : kDefaultFontSize);
  };
  src.Date = report::Today();
  zel::SavePreViewData(st_.Report, st_.StartUp.WorkPath, src);
}

// ---- report buttons -------------------------------------------------------------------------

namespace {
FixedListReportButtons ReportButtonsOf(SpringWindow& w, ProgramState& st) {
  FixedListReportButtons buttons(st, w.OutputReportProfile(), &w);
  buttons.Seams = w.ReportPath;
  return buttons;
}
}  // namespace

void SpringWindow::BtnPreView_Click() { ReportButtonsOf(*this, st_).BtnPreView_Click(); }

void SpringWindow::BtnPrintConfig_Click() {
  // The report goes beside the settings only while there are results to
  // report; the output buttons stand enabled at start before any.
  ReportButtonsOf(*this, st_).BtnPrintConfig_Click(FrameValues().ResultsValid == 1);
}

void SpringWindow::BtnPdfOut_Click() { ReportButtonsOf(*this, st_).BtnPdfOut_Click(); }

void SpringWindow::BtnPrintOut_Click() { ReportButtonsOf(*this, st_).BtnPrintOut_Click(); }

// ---- clipboard and spreadsheet --------------------------------------------------------------

PasteRows SpringWindow::BuildClipboardText() {
  Set_OutPut_FileDate();
  Hourglass busy;
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  PasteRows rows = SpringPasteRows(Results(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
  CopyPasteRows(rows);
  return rows;
}

void SpringWindow::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

// ---- CSV, HTML, BMP ---------------------------------------------------------------------------

void SpringWindow::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser, [&](const std::string& path) -> std::optional<std::string> {
    Set_OutPut_FileDate();
    TextWriter out;
    WriteCsvFile(out);
    return out.Content();
  });
}

std::string SpringWindow::LabelText(const QLabel* label) { return label ? S(label->text()) : std::string(); }

std::string SpringWindow::UnitText(const std::vector<QLabel*>& set, size_t index) {
  return index < set.size() ? LabelText(set[index]) : std::string();
}

std::pair<std::string, std::string> SpringWindow::MaterialTexts(int row) const {
  const MaterialTable& m = Materials();
  const auto r = static_cast<size_t>(row);
  if (row < 0 || r >= m.MatTabText1.size() || r >= m.MatTabText2.size()) return {};
  return {m.MatTabText1[r], m.MatTabText2[r]};
}

void SpringWindow::WriteCsvFile(TextWriter& out) {
  if (ChkYomoku->isChecked()) {
    WriteDataSheetCsv(out);
    return;
  }
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  WriteSpringCsvList(out, Results(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
}

void SpringWindow::BtnHtmlOut_Click() {
  const std::optional<HtmlTemplates> templates =
      ReadHtmlTemplates(st_.StartUp.WorkPath, kSpringHtmlPage, kSpringHtmlTable, kSpringHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser, [&](const std::string& path) -> std::optional<std::string> {
    const std::string pictureName = HtmlPictureName(rs.OutFileName);
    if (!Pic1->SavePicture(HtmlFolder + pictureName)) return std::nullopt;
    // The heading stands as another output or the report settings last built it.
    HtmlPageContent content;
    content.FileDateText = rs.FileDateText;
    content.Title = rs.Title;
    content.PictureName = pictureName;
    content.Keyword = [&](const std::string& line) {
      return SpringHtmlKeyword(line, Results(), rs.Comment, templates->Table);
    };
    return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
  });
}

void SpringWindow::BtnBmpOut_Click() {
  RunFileOutput(BmpOutputKind(), BmpFolder, st_.Report.ReportSettings.OutFileName, st_.StartUp.RestrictedUser,
                [this](const std::string& path) { return Pic1->SavePicture(path); });
}

// ---- DXF and CAD ------------------------------------------------------------------------------

void SpringWindow::BtnDxfOut_Click() {
  const StartUpState& su = st_.StartUp;
  RunFileOutput(DxfOutputKind(), DxfFolder, st_.Report.ReportSettings.OutFileName, su.RestrictedUser,
                [&](const std::string& path) {
                  TextWriter out;
                  WriteSpringDxf(out, LastPicture().List, {su.LayerNames[0], su.LayerColors[0]}, su.ArcReverse);
                  return out.Commit(path);
                });
}

void SpringWindow::BtnCadOut_Click() {
  const StartUpState& su = st_.StartUp;
  CadDrawOutput(
      su,
      [&](TextWriter& out) {
        // The hourglass while the drawing is composed; it is gone before
        // any failure message.
        Hourglass busy;
        WriteSpringCadDrawing(out, LastPicture().List, su.LayerNames[0], su.LayerColors[0], su.ArcReverse);
      },
      "ＣＡＤ作図");
}

void SpringWindow::ConnectOutputs() {
  ConnectOutputButtons(this, {
      {BtnPreView, &SpringWindow::BtnPreView_Click}, {BtnPrintConfig, &SpringWindow::BtnPrintConfig_Click},
      {BtnPdfOut, &SpringWindow::BtnPdfOut_Click},   {BtnPrintOut, &SpringWindow::BtnPrintOut_Click},
      {BtnCsvOut, &SpringWindow::BtnCsvOut_Click},   {BtnHtmlOut, &SpringWindow::BtnHtmlOut_Click},
      {BtnBmpOut, &SpringWindow::BtnBmpOut_Click},   {BtnDxfOut, &SpringWindow::BtnDxfOut_Click},
      {BtnCadOut, &SpringWindow::BtnCadOut_Click},   {BtnClipCopy, &SpringWindow::BtnClipCopy_Click},
      {BtnExcelOut, &SpringWindow::BtnExcelOut_Click}});
}

}  // namespace zel
