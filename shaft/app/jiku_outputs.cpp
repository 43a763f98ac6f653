// The shaft window's outputs: the report hand-off files and the report
// buttons, clipboard and spreadsheet, what the shaft writes into its CSV,
// HTML, BMP and DXF files, the CAD drawing, and the tutorials.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "common/html_output.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/standard_menus.h"
#include "common/workbook.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "report/picture_file.h"
#include "report/report_path.h"
#include "report/template_dialogs.h"
#include "common/ui/flex_grid.h"
#include "shaft/app/jiku.h"
#include "shaft/outputs/shaft_outputs.h"
#include "shaft/outputs/shaft_report_profile.h"

namespace zel {

namespace {

// Collects what the shaft window shows into one ShaftOutputSource, from which the report sections,
// clipboard rows, CSV and HTML are written. The DXF and CAD drawings take Model directly, and the
// bitmap comes from Pic1. Set_OutPut_FileDate has to run before OutputHeading or the report
// settings' FileDateText is read, because both pass on the text it left there. The report buttons
// receive a profile that carries SavePreViewData as a callback, while the spreadsheet output
// starts from the same rows that go to the clipboard.
ShaftGrid GridTexts(const FlexGrid& grid, int columns) {
  ShaftGrid texts(static_cast<size_t>(grid.Rows()));
  for (int r = 0; r < grid.Rows(); ++r) {
    // Row 0 is copied as well, so a row index in the result equals the grid's own. The column
    // count is the caller's: 5 grid rows with 3 columns give 5 rows of 3 texts.
    for (int c = 0; c < columns; ++c) texts[static_cast<size_t>(r)].push_back(grid.TextMatrix(r, c));
  }
  return texts;
}

// Entries 1 to NodeCount - 1 are compared, one fewer than there are nodes: with 4 nodes and
// diameters 20, 35 and 30 the result is 35. With one node or none the loop does not run and the
// result is 0.
double MaxDiameterOf(const ShaftModel& m) {
  double d = 0;
  for (int i = 1; i < m.NodeCount; ++i) d = std::max(d, m.DiaOut[i]);
  return d;
}

std::string Text(const QLabel* l) { return S(l->text()); }
std::string Text(const QLineEdit* t) { return S(t->text()); }

constexpr const char* kJikuHtmlPage = "JIKU_HTML_SET.TXT";
constexpr const char* kJikuHtmlTable = "JIKU_HTML_TABLE.TXT";

}  // namespace

// Labels, boxes and grids are read as displayed texts, so the outputs carry the digits and units
// on the screen. The model goes in by address: use the result while this window exists, and build
// a new one after the data change.
ShaftOutputSource Jiku::OutputSource() const {
  ShaftOutputSource s;
  s.Model = &Model;
  s.AccuracyName = Model.AccuracyText;
  s.Subdivisions = Model.SubDiv;
  s.LoadTan = Text(LblLoadTan);
  // SetUnitLabels writes the same text to both distributed load labels, so the first one speaks
  // for both.
  s.DistTan = Text(LblDistTan[0]);
  s.MMTan = Text(LblMMTan);
  s.YTan = Text(LblYTan[0]);
  s.YaTan = Text(LblYaTan);
  s.FTan = Text(LblFTan);
  s.MOTan = Text(LblMOTan);
  s.YangTan = Text(LblYangTan[0]);
  // MaterialShown is used instead of the list's own text: when the list stands on "任意" and a name
  // is kept in UnlistedMaterial, the outputs get that name.
  s.ComboZai = MaterialShown();
  s.TxtKigou = Text(TxtKigou);
  s.TxtYang = Text(TxtYang);
  s.TxtYoko = Text(TxtYoko);
  s.TxtMitudo = Text(TxtMitudo);
  s.TxtTuyosaM = Text(TxtTuyosaM);
  s.TxtTuyosaS = Text(TxtTuyosaS);
  s.TxtTuyosaT = Text(TxtTuyosaT);
  ShaftResultLabels& l = s.Labels;
  l.LblYMax = Text(LblYMax);
  l.LblYMaxPos = Text(LblYMaxPos);
  l.LblMMax = Text(LblMMax);
  l.LblMMaxPos = Text(LblMMaxPos);
  l.LblMOMax = Text(LblMOMax);
  l.LblMOMaxPos = Text(LblMOMaxPos);
  l.LblMSafeMin = Text(LblMSafeMin);
  l.LblMSafeMinPos = Text(LblMSafeMinPos);
  l.LblSTSafeMin = Text(LblSTSafeMin);
  l.LblSTSafeMinPos = Text(LblSTSafeMinPos);
  l.LblSMSafeMin = Text(LblSMSafeMin);
  l.LblSMSafeMinPos = Text(LblSMSafeMinPos);
  s.GridRes = GridTexts(*GridRes, kGridResColumns);
  s.GridTrq = GridTexts(*GridTrq, kGridTrqColumns);
  return s;
}

// FileDateText is passed on as it stands, so callers run Set_OutPut_FileDate first.
ShaftOutputHeading Jiku::OutputHeading() const {
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  return {BaseCaption, rs.Title, rs.FileDateText, rs.Comment};
}

// The window title is read at the moment of the call, which is why each output that prints the
// text calls this again.
void Jiku::Set_OutPut_FileDate() { report::Set_OutPut_FileDate(st_.Report.ReportSettings, S(windowTitle())); }

// ---- report hand-off files and report buttons ---------------------------------------------

void Jiku::SavePreViewData() {
  // This comes first because the hand-off data below include FileDateText. The data file is
  // committed last: if either picture file cannot be written, the exception leaves before it, and
  // the message names the file that failed.
  Set_OutPut_FileDate();
  const std::string& work = st_.StartUp.WorkPath;
  if (!Pic1->SavePicture(work + report::kPictureBitmapName)) throw std::runtime_error("ZEL8IMG.BMP");
  // Height goes before width in this call, and both are multiplied by 15: a picture box 400 high
  // and 600 wide is passed as 6000 and 9000.
  const report::PictureFileWriter picture =
      ShaftPictureFile(Model, BaseCaption, Pic1->height() * 15.0, Pic1->width() * 15.0, MaxDiameterOf(Model));
  if (!picture.Commit(work + report::kPictureFileName)) throw std::runtime_error("ZEL8IMG.TMP");

  // A font size of zero or less is measured as 9, so the cut works without a size in the settings.
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // The comment is cut at the width the report prints it in, measured as
  // the report measures it.
  const std::vector<std::string> comment =
      report::CutCommentLines(rs.Comment, report::CommentWidthMm(rs.MarginLeft, rs.MarginRight),
                              report::CommentLineMeasure(rs.FontSize > 0 ? rs.FontSize : 9));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, ShaftReportSections(OutputSource()), comment);
  // The count is taken from the cut lines just written, not from the original comment: a comment
  // cut into three lines stores 3.
  st_.Report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(work, data.Content());
}

// The callback captures this window, so a profile must not be used after the window is gone.
report::ReportProfile Jiku::OutputReportProfile() {
  return ShaftReportProfile([this] { SavePreViewData(); });
}

void Jiku::BtnPreView_Click() {
  report::PreViewButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this);
}

// Only a ResultValid of exactly 1 is reported as having results.
void Jiku::BtnPrintConfig_Click() {
  report::PrintConfigButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, Model.ResultValid == 1, this);
}

void Jiku::BtnPdfOut_Click() { report::PdfButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this); }

void Jiku::BtnPrintOut_Click() { report::PrintButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this); }

// The mode is set before the dialog is opened, and only the template part of the profile is handed
// over.
void Jiku::MnuTmpConfig_Click() {
  st_.Report.TemplateDlgMode = 1;
  report::ShowPreViewSet(ReportContextOf(st_), OutputReportProfile().Template(), this);
}

// ---- clipboard and spreadsheet --------------------------------------------------------------

PasteRows Jiku::BuildClipboardText() {
  Set_OutPut_FileDate();
  // The object lives until the method returns, so it spans both building the rows and copying
  // them.
  Hourglass busy;
  PasteRows rows = ShaftPasteRows(OutputSource(), OutputHeading());
  CopyPasteRows(rows);
  return rows;
}

void Jiku::BtnClipCopy_Click() { BuildClipboardText(); }

// The argument is evaluated first, so the rows have already been through CopyPasteRows when the
// spreadsheet output begins.
void Jiku::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

// ---- CSV, HTML, BMP, DXF, CAD -------------------------------------------------------------

void Jiku::BtnCsvOut_Click() {
  // The callback returns the finished text and leaves its path argument unused.
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, st_.Report.ReportSettings.OutFileName, st_.StartUp.RestrictedUser,
                [this](const std::string& path) -> std::optional<std::string> {
                  Set_OutPut_FileDate();
                  TextWriter out;
                  WriteShaftCsv(out, OutputSource(), OutputHeading());
                  return out.Content();
                });
}

void Jiku::BtnHtmlOut_Click() {
  // The templates are read before the output is started, so without them the button ends with no
  // picture and no page.
  const std::optional<HtmlTemplates> templates =
      ReadHtmlTemplates(st_.StartUp.WorkPath, kJikuHtmlPage, kJikuHtmlTable, kShaftHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  // Name and folder are read inside the callback, so they are the ones in force
                  // when it runs. The page gets the same name that the picture is saved under.
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  // The picture is saved before the page is composed; if that fails, no page text
                  // is returned.
                  if (!Pic1->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  Set_OutPut_FileDate();
                  const ShaftOutputSource src = OutputSource();
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  content.PictureName = pictureName;
                  // It refers to src and the templates by reference, so the page has to be
                  // composed before this callback ends.
                  content.Keyword = [&](const std::string& line) {
                    return ShaftHtmlKeyword(line, src, rs.Comment, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

void Jiku::BtnBmpOut_Click() {
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName, st_.StartUp.RestrictedUser,
                [this](const std::string& path) { return Pic1->SavePicture(path); });
}

// Unlike the CSV callback, this one writes to the given path itself and reports through its result
// whether the commit succeeded.
void Jiku::BtnDxfOut_Click() {
  RunFileOutput(DxfOutputKind(), Settings.DxfFolder, st_.Report.ReportSettings.OutFileName, st_.StartUp.RestrictedUser,
                [this](const std::string& path) {
                  TextWriter out;
                  WriteShaftDxf(out, Model, st_.StartUp.LayerNames, st_.StartUp.LayerColors, Dxf);
                  return out.Commit(path);
                });
}

void Jiku::BtnCadOut_Click() {
  CadDrawOutput(st_.StartUp, [this](TextWriter& out) {
    WriteShaftCadDrawing(out, Model, st_.StartUp.LayerNames, st_.StartUp.LayerColors);
  });
}

// ---- menus and tutorials ------------------------------------------------------------------

void Jiku::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, "tut_html/pdf/zel8_tut_jiku.pdf"); }

void Jiku::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

// Each button is paired with its handler here; a new output button needs its own entry in this
// list.
void Jiku::ConnectOutputs() {
  ConnectOutputButtons(this, {
      {BtnPreView, &Jiku::BtnPreView_Click}, {BtnPrintConfig, &Jiku::BtnPrintConfig_Click},
      {BtnPdfOut, &Jiku::BtnPdfOut_Click},   {BtnPrintOut, &Jiku::BtnPrintOut_Click},
      {BtnCsvOut, &Jiku::BtnCsvOut_Click},   {BtnHtmlOut, &Jiku::BtnHtmlOut_Click},
      {BtnBmpOut, &Jiku::BtnBmpOut_Click},   {BtnDxfOut, &Jiku::BtnDxfOut_Click},
      {BtnCadOut, &Jiku::BtnCadOut_Click},   {BtnClipCopy, &Jiku::BtnClipCopy_Click},
      {BtnExcelOut, &Jiku::BtnExcelOut_Click}});
}

}  // namespace zel
