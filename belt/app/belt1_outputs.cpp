// The belt window's outputs: the buttons follow a shown result; the CSV
// file, the HTML page with its bitmap, the bitmap, the DXF file and the CAD
// drawing of the last path, the clipboard and the spreadsheet, and the
// report hand-off files. The formats are the belt's outputs (belt/outputs)
// over the shared writers.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "belt/app/belt1.h"
#include "common/html_output.h"
#include "common/message_style.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "belt/outputs/belt_report_profile.h"
#include "report/page_paint.h"
#include "report/report_path.h"
#include "report/template_dialogs.h"

namespace zel {

namespace {

// Stands in when the report asks for a line measure with a font size of zero or less.
constexpr double kDefaultFontSize = 8;

// The DXF file and the CAD drawing both take their layer from here, the first entry of the layer
// names and colours, so the two outputs agree.
DrawLayer LayerOf(const StartUpState& su) { return {su.LayerNames[0], su.LayerColors[0]}; }

// The template family's preview failure ("プリンタエラー　err=", "印刷設定");
// the print question with the exclamation icon.
report::ReportButtonWording BeltButtonWording() {
  report::ReportButtonWording w;
  w.PrintQuestionIcon = vbExclamation;
  return w;
}

}  // namespace

// ShowBeltResults calls this last, on its early return too, because the state is read from
// Model.ResultValid and that has to be settled first. The menu entries are tested for null, the
// buttons are not: the buttons must exist before the first call.
void Belt1::UpdateOutputButtons() {
  const bool on = Model.ResultValid != 0;
  for (QPushButton* b : {BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut, BtnDxfOut}) b->setEnabled(on);
  // A valid result is not enough for CAD: both a CAD name and a program must be set in the
  // start-up state.
  BtnCadOut->setEnabled(on && !st_.StartUp.CadName.empty() && !st_.StartUp.CadProgram.empty());
  for (QPushButton* b : {BtnPreView, BtnPrintOut, BtnPdfOut}) b->setEnabled(on);
  if (MnuFileOut) MnuFileOut->menuAction()->setEnabled(on);
  for (QAction* a : {MnuPrintOut, MnuExcelOut}) {
    if (a) a->setEnabled(on);
  }
  // Copies the button's state, so the CAD conditions are written in one place.
  if (MnuCadOut) MnuCadOut->setEnabled(BtnCadOut->isEnabled());
  if (on) {
    for (QAction* a : {MnuCsvOut, MnuHtmlOut}) {
      if (a) a->setEnabled(true);
    }
  }
}

// Takes the texts from the boxes and labels rather than from the model, so an output shows what
// the window shows. Only the kind's name, pitch and correction come from the model, looked up by
// the list index.
BeltOutputTexts Belt1::OutputTexts() const {
  BeltOutputTexts t;
  const int k = Belt1Cmb->currentIndex();
  // The flat belt stands behind the counted kinds: with a count of 5, index 4 is still a counted
  // kind and index 5 is flat.
  t.Flat = k >= Model.BeltKindCount;
  // A combo box without a choice gives -1. The name, pitch and correction then keep their initial
  // values instead of being read outside the arrays.
  if (k >= 0 && k <= kBeltKindMax) {
    t.KindName = Model.BeltKindName[static_cast<size_t>(k)];
    t.Pitch = Model.BeltKindPitch[static_cast<size_t>(k)];
    t.Corr = Model.BeltKindCorr[static_cast<size_t>(k)];
  }
  t.Thickness = S(WTxt->text());
  t.LengthLabel = S(BLenLbl[0]->text());
  for (int r = 0; r < kBeltRows; ++r) {
    BeltRowTexts& row = t.Rows[r];
    row.X = S(XTxt[r]->text());
    row.Y = S(YTxt[r]->text());
    row.Teeth = S(HTxt[r]->text());
    row.Diameter = S(PTxt[r]->text());
    // The first pulley has no direction list and gets -1. The lists start at the second row, so r
    // = 3 reads CombRot[2].
    row.Rotation = r == 0 ? -1 : CombRot[r - 1]->currentIndex();
    row.Pitch = S(PLbl[r]->text());
    row.Angle = S(ALbl[r]->text());
    row.Cross = S(KLbl[r]->text());
  }
  return t;
}

// The source holds pointers to the local texts and to the model, so it can be used only until this
// method returns.
void Belt1::SavePreViewData() {
  const BeltOutputTexts texts = OutputTexts();
  BeltReportSource src;
  src.BaseCaption = BaseCaption;
  src.WindowCaption = S(windowTitle());
  src.Texts = &texts;
  src.Model = &Model;
  src.ImgHalf = Picture.ImgHalf;
  // 15 twips to a pixel, which is 1440 twips to the inch at 96 dpi: a picture 400 pixels high
  // gives 6000.
  src.PictureHeightTwips = Pic1->height() * 15.0;
  src.PictureWidthTwips = Pic1->width() * 15.0;
  src.SaveBitmap = [this](const std::string& path) { return Pic1->SavePicture(path); };
  src.Measure = [](double fontSize) { return report::CommentLineMeasure(fontSize > 0 ? fontSize : kDefaultFontSize); };
  src.Date = report::Today();
  SaveBeltPreViewData(st_.Report, st_.StartUp.WorkPath, src);
}

// The profile carries SavePreViewData as a callback; the hand-off files are not written here but
// when the report code calls it.
void Belt1::BtnPreView_Click() {
  report::PreViewButton(ReportContextOf(st_), BeltReportProfile([this] { SavePreViewData(); }), ReportPath, this,
                        BeltButtonWording());
}

// UpdateOutputButtons does not switch this button, so it can be pressed without a result; the
// validity is therefore passed along.
void Belt1::BtnPrintConfig_Click() {
  report::PrintConfigButton(ReportContextOf(st_), BeltReportProfile([this] { SavePreViewData(); }), ReportPath,
                            Model.ResultValid == 1, this);
}

void Belt1::BtnPdfOut_Click() {
  report::PdfButton(ReportContextOf(st_), BeltReportProfile([this] { SavePreViewData(); }), ReportPath, this);
}

void Belt1::BtnPrintOut_Click() {
  report::PrintButton(ReportContextOf(st_), BeltReportProfile([this] { SavePreViewData(); }), ReportPath, this,
                      BeltButtonWording());
}

// The mode is set before the dialog call, which receives the same report state through the
// context.
void Belt1::MnuTmpConfig_Click() {
  st_.Report.TemplateDlgMode = 1;
  report::ShowPreViewSet(ReportContextOf(st_), BeltReportProfile([this] { SavePreViewData(); }).Template(), this);
}

// Set_OutPut_FileDate gets the settings before their title, date text and comment are read; the
// CSV and HTML outputs keep the same order. The rows go to the clipboard and are also returned.
PasteRows Belt1::BuildClipboardText() {
  report::Set_OutPut_FileDate(st_.Report.ReportSettings, S(windowTitle()));
  Hourglass busy;
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  PasteRows rows = BeltPasteRows(OutputTexts(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
  CopyPasteRows(rows);
  return rows;
}

// Building the rows copies them, so a spreadsheet output replaces what the clipboard held.
void Belt1::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

void Belt1::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  TextWriter out;
                  WriteBeltCsv(out, OutputTexts(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
                  return out.Content();
                });
}

void Belt1::BtnHtmlOut_Click() {
  // Read before the output starts: without the templates nothing is asked or written.
  const std::optional<HtmlTemplates> templates = ReadHtmlTemplates(st_.StartUp.WorkPath, kBeltHtmlPage, kBeltHtmlTable, kBeltHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  // The name is formed inside the callback, from the output file name as it stands
                  // at that moment.
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  // The bitmap comes before the page that refers to it; if it can't be saved, no
                  // page text is returned. Folder and name are joined as they are, so the folder
                  // has to end in a separator.
                  if (!Pic1->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  const BeltOutputTexts texts = OutputTexts();
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  content.PictureName = pictureName;
                  // Captures the texts and settings by reference, so the page must be composed
                  // before this callback returns, as it is below.
                  content.Keyword = [&](const std::string& line) {
                    return BeltHtmlKeyword(line, texts, rs.Comment, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

// Saves the picture box itself, so the bitmap has the pan and scale of the view, unlike the DXF
// and CAD outputs, which build their entities from the model.
void Belt1::BtnBmpOut_Click() {
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName, st_.StartUp.RestrictedUser,
                [this](const std::string& path) { return Pic1->SavePicture(path); });
}

void Belt1::BtnDxfOut_Click() {
  const StartUpState& su = st_.StartUp;
  RunFileOutput(DxfOutputKind(), Settings.DxfFolder, st_.Report.ReportSettings.OutFileName, su.RestrictedUser,
                [&](const std::string& path) {
                  TextWriter out;
                  // ImgHalf comes from the Picture record that DrawBelt passes to the drawing, so
                  // the belt has to be drawn before this runs.
                  WriteBeltDxf(out, BeltEntities(Model, Picture.ImgHalf), LayerOf(su));
                  return out.Commit(path);
                });
}

// Same entities and layer as the DXF file, but the writer is handed in and no path is chosen here.
void Belt1::BtnCadOut_Click() {
  const StartUpState& su = st_.StartUp;
  CadDrawOutput(
      su,
      [&](TextWriter& out) {
        Hourglass busy;
        WriteBeltCadDrawing(out, BeltEntities(Model, Picture.ImgHalf), LayerOf(su));
      });
}

// The table copies the button pointers as they are now, so the buttons must be created before this
// call.
void Belt1::ConnectOutputs() {
  ConnectOutputButtons(this, {
      {BtnCsvOut, &Belt1::BtnCsvOut_Click},     {BtnHtmlOut, &Belt1::BtnHtmlOut_Click},
      {BtnBmpOut, &Belt1::BtnBmpOut_Click},     {BtnDxfOut, &Belt1::BtnDxfOut_Click},
      {BtnCadOut, &Belt1::BtnCadOut_Click},     {BtnClipCopy, &Belt1::BtnClipCopy_Click},
      {BtnExcelOut, &Belt1::BtnExcelOut_Click}, {BtnPreView, &Belt1::BtnPreView_Click},
      {BtnPrintConfig, &Belt1::BtnPrintConfig_Click}, {BtnPdfOut, &Belt1::BtnPdfOut_Click},
      {BtnPrintOut, &Belt1::BtnPrintOut_Click}});
}

}  // namespace zel
