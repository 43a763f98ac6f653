// The gear window's table and report outputs: SavePreViewData writes the
// three report hand-off files (the picture as bitmap and as records, the data
// file with its three sections and the comment); the preview, print-settings,
// PDF and print buttons and the template menu item run the report library
// with the gear's three-section profile; the CSV file, the HTML page with its
// bitmap, the bitmap, the clipboard and the spreadsheet carry the same rows.
// Every table output asks the strength question while the strength page is
// shown (gear/outputs).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <stdexcept>

#include "common/html_output.h"
#include "common/output_files.h"
#include "common/ui/flex_grid.h"
#include "common/ui/hourglass.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "gear/app/gear1.h"
#include "gear/outputs/gear_drawing_output.h"
#include "gear/outputs/gear_report.h"
#include "gear/outputs/gear_results.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"
#include "report/report_path.h"
#include "report/report_steps.h"
#include "report/template_dialogs.h"

namespace zel {

namespace {
// The position of the strength page in Tab1, as BuildTabs adds it. It must change if the pages are
// reordered.
constexpr int kStrengthPage = 2;
// The report's table font size when the settings hold none.
constexpr double kDefaultFontSize = 9;
}  // namespace

// Takes the texts as they stand in the window instead of calculating again, so the outputs show
// the same rounding as the screen. The frames and tabs must have been built, since the controls
// are read without a null test.
gear::GearShownTexts Gear1::ShownTexts() const {
  gear::GearShownTexts t;
  for (size_t i = 0; i < t.DatTxt.size(); ++i) t.DatTxt[i] = S(DatTxt[i]->text());
  for (size_t i = 0; i < t.RLbl0.size(); ++i) t.RLbl0[i] = S(RLbl0[i]->text());
  for (size_t i = 0; i < 2; ++i) t.TxtOverPin[i] = S(TxtOverPin[i]->text());
  return t;
}

// Collects both material pages whichever one is showing; Metal records the current one. The titles
// and values are stored under matching indexes, so an entry added to one array needs its partner
// in the other.
gear::GearStrengthTexts Gear1::StrengthTexts() const {
  gear::GearStrengthTexts s;
  s.Metal = Tab2->currentIndex() == 0;
  for (size_t i = 0; i < 2; ++i) {
    s.TxtB[i] = S(TxtB[i]->text());
    s.TxtC[i] = S(TxtC[i]->text());
  }
  s.TxtN = S(TxtN->text());
  s.LblNrpm2 = S(LblNrpm2->text());
  // Material fields count from 1 and include kMaterialFields itself, so slot 0 is left untouched.
  // MatIndex gives each gear its own material.
  for (size_t f = 1; f <= gear::kMaterialFields; ++f) {
    s.MatTitles[f] = Materials.titles[f];
    for (size_t g = 0; g < 2; ++g) s.MatFields[g][f] = Materials.Field(MatIndex[g], static_cast<int>(f));
  }
  for (size_t i = 0; i < 12; ++i) s.LblKyoudoM[i] = S(LblKyoudoM[i]->text());
  // The values follow the captions copied above: eight lists at 0 to 7, the safety factors at 8
  // and 9, the two powers at 10 and 11.
  for (size_t i = 0; i < 8; ++i) s.MetalValues[i] = S(Combo[i]->currentText());
  s.MetalValues[8] = S(TxtSF->text());
  s.MetalValues[9] = S(TxtSH->text());
  s.MetalValues[10] = S(LblPower[0]->text());
  s.MetalValues[11] = S(LblPower[1]->text());
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 2; ++c) s.GridKeisuuF[static_cast<size_t>(r)][static_cast<size_t>(c)] = GridKeisuuF->TextMatrix(r, c);
  }
  for (int r = 0; r < 22; ++r) {
    for (int c = 0; c < 2; ++c) s.GridKeisuuH[static_cast<size_t>(r)][static_cast<size_t>(c)] = GridKeisuuH->TextMatrix(r, c);
  }
  for (size_t i = 0; i < 6; ++i) s.LblKyoudoN[i] = S(LblKyoudoN[i]->text());
  s.NylonLists[0] = S(ComboJunkatuN->currentText());
  s.NylonLists[1] = S(ComboOndoN->currentText());
  for (size_t i = 0; i < 9; ++i) s.LblKeisuuN[i] = S(LblKeisuuN[i]->text());
  s.NylonPower = S(LblPower[2]->text());
  return s;
}

// The result has three states. An empty outer optional means the user cancelled and the output
// must stop; a filled outer with an empty inner means output without the strength data; both
// filled means output with it. Callers test the outer one first.
std::optional<std::optional<gear::GearStrengthTexts>> Gear1::AskStrength(const std::string& title) {
  const gear::StrengthAnswer answer =
      gear::AskStrength(Tab1->currentIndex() == kStrengthPage, Tab2->currentIndex() == 0, title,
                        [](const std::string& text, const std::string& t) {
                          return platform().MsgBox(text, vbYesNoCancel + vbExclamation, t);
                        });
  if (answer == gear::StrengthAnswer::Cancel) return std::nullopt;
  // The inner type is spelled out on purpose: returning nullopt here would empty the outer
  // optional and turn leaving the data out into a cancel.
  if (answer == gear::StrengthAnswer::Leave) return std::optional<gear::GearStrengthTexts>{};
  return std::optional<gear::GearStrengthTexts>{StrengthTexts()};
}

// Runs as a callback without a return value, so a refusal by the user and a failed write both
// leave it as exceptions. The questions come first and the files after them, so a refusal leaves
// the hand-off files untouched.
void Gear1::SavePreViewData() {
  // Stays at −1 when there is nothing to output or the question is cancelled. It turns to 1 once
  // the questions are passed, which is before any file is written.
  PreViewDataResult = -1;
  const gear::GearDrawing d = DrawingOf();
  if (!gear::HasGearOutput(d)) {
    platform().MsgBox(gear::kNothingToOutput, vbExclamation, gear::kNothingToOutputTitle);
    throw report::SaveDeclined();
  }
  const auto strength = AskStrength(gear::kStrengthTitleOutput);
  if (!strength) throw report::SaveDeclined();
  PreViewDataResult = 1;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // Must run before rs.FileDateText is passed to the hand-off data below.
  report::Set_OutPut_FileDate(rs, S(windowTitle()));
  const std::string& work = st_.StartUp.WorkPath;
  if (!Pic1->SavePicture(work + report::kPictureBitmapName)) throw std::runtime_error("ZEL8IMG.BMP");

  // The drawing is a copy: the centre distance and the shown gear stay as
  // they are whatever happens while the picture is written.
  report::PictureFileWriter picture({BaseCaption, Pic1->height() * 15.0, Pic1->width() * 15.0, View.ViewXMin,
                                     View.ViewXMax, View.ViewYBottom, View.ViewYTop});
  const auto& colors = st_.StartUp.LayerColors;
  // Only the first three layer colours are used for the picture records.
  gear::WriteGearPicture(picture, d, {colors[0], colors[1], colors[2]});
  if (!picture.Commit(work + report::kPictureFileName)) throw std::runtime_error("ZEL8IMG.TMP");

  const gear::GearResultTable table = gear::FormatGearResults(ShownTexts());
  // The comment is cut to the width left between the margins, measured at the report's font size.
  // A size of 0 or less counts as unset and gives 9; a stored 10.5 is used as it is.
  const std::vector<std::string> comment =
      report::CutCommentLines(rs.Comment, report::CommentWidthMm(rs.MarginLeft, rs.MarginRight),
                              report::CommentLineMeasure(rs.FontSize > 0 ? rs.FontSize : kDefaultFontSize));
  TextWriter data;
  // The double dereference goes through the outer optional to the texts inside. When the user left
  // the strength data out, the sections get a null pointer instead.
  report::WriteHandoffData(data, rs.Title, rs.FileDateText,
                           gear::GearReportSections(table, strength->has_value() ? &**strength : nullptr), comment);
  st_.Report.ReportSections.CommentLines = static_cast<int>(comment.size());
  // The data file comes last, so it is committed only after both picture files have been written;
  // a failure there has already thrown.
  report::CommitHandoffData(work, data.Content());
}

// The profile carries SavePreViewData as its way to produce the hand-off files, so the report
// library decides when they are written. The callback holds this and must not be used after the
// window is gone.
report::ReportProfile Gear1::OutputReportProfile() {
  return gear::GearReportProfile([this] { SavePreViewData(); });
}

void Gear1::BtnPreView_Click() {
  report::PreViewButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this);
}

// Results exist while the DXF button is enabled.
void Gear1::BtnPrintConfig_Click() {
  report::PrintConfigButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, BtnDxfOut->isEnabled(), this);
}

void Gear1::BtnPdfOut_Click() { report::PdfButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this); }

// The hand-off files are written first, so that the strength question comes
// before the print confirmation; the print itself then reads them as written.
void Gear1::BtnPrintOut_Click() {
  Hourglass busy;
  // A false result ends the print here. The runner also gets a way to reset the wait cursor
  // itself, since this function regains control only after the steps are over.
  if (!report::RunReportSteps(st_.Report.PrtErrStep, "印刷", {{0, [this] { SavePreViewData(); }}},
                              [&] { busy.Reset(); })) {
    return;
  }
  busy.Reset();
  // The profile gets an empty save callback. With OutputReportProfile the files would be written
  // again and the strength question could come a second time.
  report::PrintButton(ReportContextOf(st_), gear::GearReportProfile([] {}), ReportPath, this);
}

void Gear1::MnuTmpConfig_Click() {
  st_.Report.TemplateDlgMode = 1;
  report::ShowPreViewSet(ReportContextOf(st_), OutputReportProfile().Template(), this);
}

// The one source of rows for the CSV file, the clipboard and the spreadsheet, which keeps the
// three alike. The date text is refreshed first because the heading fields read it. An empty
// strength leaves that part out.
gear::TextRows Gear1::OutputRows(const std::optional<gear::GearStrengthTexts>& strength) {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  report::Set_OutPut_FileDate(rs, S(windowTitle()));
  return gear::GearOutputRows({BaseCaption, rs.Title, rs.FileDateText, rs.Comment},
                              gear::FormatGearResults(ShownTexts()), strength ? &*strength : nullptr);
}

std::optional<PasteRows> Gear1::BuildClipboardText() {
  const auto strength = AskStrength(gear::kStrengthTitleClipboard);
  if (!strength) return std::nullopt;
  PasteRows rows = OutputRows(*strength);
  // The wait cursor starts only after the question has been answered, so it does not cover the
  // message box.
  Hourglass busy;
  CopyPasteRows(rows);
  return rows;
}

// A cancelled strength question pastes nothing, not the clipboard of before.
void Gear1::BtnExcelOut_Click() {
  // The rows also go to the clipboard on this path, so the spreadsheet output replaces what the
  // clipboard held.
  const std::optional<PasteRows> rows = BuildClipboardText();
  if (!rows) return;
  SpreadsheetOutput(st_.StartUp.WorkPath, *rows);
}

void Gear1::BtnCsvOut_Click() {
  // The strength question comes before RunTextOutput, so a cancel ends the output before any file
  // handling starts.
  const auto strength = AskStrength(gear::kStrengthTitleOutput);
  if (!strength) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  TextWriter out;
                  // The rows are built when RunTextOutput calls back. The star passes the inner
                  // optional, which may be empty; the outer one was tested above.
                  gear::WriteGearCsv(out, OutputRows(*strength));
                  return out.Content();
                });
}

void Gear1::BtnHtmlOut_Click() {
  const auto strength = AskStrength(gear::kStrengthTitleOutput);
  if (!strength) return;
  const std::optional<HtmlTemplates> templates =
      ReadHtmlTemplates(st_.StartUp.WorkPath, gear::kGearHtmlPage, gear::kGearHtmlTable, gear::kGearHtmlKeywords);
  // Without the templates no page can be composed, so the output ends before the file step.
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  // Worked out inside the callback, so the picture's name follows OutFileName as
                  // it stands at that moment.
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  // The bitmap is saved into the HTML folder before the page is composed. If that
                  // fails, the callback returns no text, so no page refers to a missing picture.
                  if (!Pic1->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  const gear::GearResultTable table = gear::FormatGearResults(ShownTexts());
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  content.PictureName = pictureName;
                  // The lambda refers to table, strength, rs and templates by reference. That
                  // holds because content is used up by ComposeHtmlPage before this callback
                  // returns.
                  content.Keyword = [&](const std::string& line) {
                    return gear::GearHtmlKeyword(line, table, strength->has_value() ? &**strength : nullptr,
                                                 rs.Comment, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

void Gear1::BtnBmpOut_Click() {
  // The bitmap holds the picture alone, without table rows, so there is no strength question here.
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName,
                st_.StartUp.RestrictedUser, [this](const std::string& path) { return Pic1->SavePicture(path); });
}

void Gear1::ConnectOutputs() {
  // The button pointers are read at this call, so BuildTopBand must have created them first.
  ConnectOutputButtons(this, {
      {BtnPreView, &Gear1::BtnPreView_Click},   {BtnPrintConfig, &Gear1::BtnPrintConfig_Click},
      {BtnPdfOut, &Gear1::BtnPdfOut_Click},     {BtnPrintOut, &Gear1::BtnPrintOut_Click},
      {BtnCsvOut, &Gear1::BtnCsvOut_Click},     {BtnHtmlOut, &Gear1::BtnHtmlOut_Click},
      {BtnBmpOut, &Gear1::BtnBmpOut_Click},     {BtnClipCopy, &Gear1::BtnClipCopy_Click},
      {BtnExcelOut, &Gear1::BtnExcelOut_Click}, {BtnCadOut, &Gear1::BtnCadOut_Click},
      {BtnDxfOut, &Gear1::BtnDxfOut_Click}});
}

}  // namespace zel
