// The fit window's outputs: the enabling after each calculation, the panel
// of less used outputs, the report hand-off and the four report buttons of
// the fixed-list report, the bitmap, the CSV file, the HTML page with its
// bitmap, the clipboard and the spreadsheet, and the size box's assistant.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "common/html_output.h"
#include "common/output_files.h"
#include "common/text_helpers.h"
#include "common/ui/hourglass.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "fits/app/hameai.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/report_buttons.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"

namespace zel {

namespace {
// The report's table font size when the settings hold none.
constexpr double kDefaultFontSize = 8;
}  // namespace

// Collects the texts from the controls rather than from Result, so every output carries exactly
// what the window shows. Up and Lo keep the order of the labels: 0 and 1 the deviations of shaft
// and hole, 2 and 3 their actual sizes.
fits::FitShownTexts Hameai::ShownTexts() const {
  fits::FitShownTexts t;
  t.SizeText = TrimBlanks(S(TxtKei->text()));
  t.ShaftClass = TrimBlanks(S(ComboJiku->currentText()));
  t.HoleClass = TrimBlanks(S(ComboAna->currentText()));
  t.Kubun = S(LblKubun->text());
  for (size_t i = 0; i < 4; ++i) {
    t.Up[i] = S(LblUp[i]->text());
    t.Lo[i] = S(LblLo[i]->text());
  }
  for (size_t i = 0; i < 3; ++i) t.Hame[i] = S(LblHame[i]->text());
  t.Max = S(LblMax->text());
  t.Min = S(LblMin->text());
  return t;
}

void Hameai::UpdateOutputButtons() {
  // BtnPrintConfig is left out of the list below, so the report settings can be opened without a
  // result.
  const bool on = ResultValid != 0;
  for (QPushButton* b : {BtnPdfOut, BtnBmpOut, BtnOutPutEtc, BtnPrintOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy,
                         BtnExcelOut, BtnPreView}) {
    b->setEnabled(on);
  }
  for (QAction* a : {MnuCsvOut, MnuHtmlOut, MnuExcelOut, MnuPrintOut}) {
    // The items are tested for null, so this also works when a menu item was not made.
    if (a) a->setEnabled(on);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(on);
}

void Hameai::BtnOutPutEtc_Click() { PicOutPutBtn->setVisible(!PicOutPutBtn->isVisible()); }

// Writes today's date into the shared report settings. Outputs that read FileDateText from there
// must call this first.
void Hameai::Set_OutPut_FileDate() { fits::SetFitFileDate(st_.Report.ReportSettings, report::Today()); }

void Hameai::SavePreViewData() {
  fits::FitReportSource src;
  src.BaseCaption = BaseCaption;
  src.WindowCaption = S(windowTitle());
  src.Texts = ShownTexts();
  src.PictureHeightTwips = PixelsToTwips(Pic1->height());
  src.PictureWidthTwips = PixelsToTwips(Pic1->width());
  // The picture and the line measure go along as callbacks, so the report code decides when and
  // under which path the bitmap is written. They refer to this window and are meant for the call
  // below only.
  src.SaveBitmap = [this](const std::string& path) { return Pic1->SavePicture(path); };
  src.Measure = [](double fontSize) {
    // A font size of 0 or less stands for none set and measures with 8 points.
    return report::CommentLineMeasure(fontSize > 0 ? fontSize : kDefaultFontSize);
  };
  src.Date = report::Today();
  fits::SaveFitPreViewData(st_.Report, st_.StartUp.WorkPath, src);
}

// ---- report buttons ---------------------------------------------------------------------------

namespace {
// The fit's report window: the date alone in the heading, always the
// bitmap, three width boxes that only the refresh stores.
report::FixedListWindow FitReportWindow() {
  report::FixedListWindow window;
  window.WidthCaptions = {"項目幅", "軸側", "穴側"};
  window.FileHeading = false;
  window.PictureKind = false;
  window.OkButtonStores = report::FixedListWindow::OkStores::Nothing;
  return window;
}

FixedListReportButtons ReportButtonsOf(Hameai& w, ProgramState& st) {
  // A new set of report buttons is made for each click and handed SavePreViewData as a callback,
  // so the report is built from the window's state at that click.
  FixedListReportButtons buttons(
      st, report::ReportProfile::FixedListFamily([&w] { w.SavePreViewData(); }, FitReportWindow()), &w);
  // Copied at each click, so a ReportPath that a test sets after the window was made still takes
  // effect.
  buttons.Seams = w.ReportPath;
  return buttons;
}
}  // namespace

void Hameai::BtnPreView_Click() { ReportButtonsOf(*this, st_).BtnPreView_Click(); }
// This button also works without a result, so it has to be told whether there is one.
void Hameai::BtnPrintConfig_Click() { ReportButtonsOf(*this, st_).BtnPrintConfig_Click(ResultValid == 1); }
void Hameai::BtnPdfOut_Click() { ReportButtonsOf(*this, st_).BtnPdfOut_Click(); }
void Hameai::BtnPrintOut_Click() { ReportButtonsOf(*this, st_).BtnPrintOut_Click(); }

// ---- clipboard and spreadsheet ------------------------------------------------------------------

PasteRows Hameai::BuildClipboardText() {
  PicOutPutBtn->hide();
  // Has to come before the rows are built, because they take FileDateText from the same settings
  // record.
  Set_OutPut_FileDate();
  Hourglass busy;
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  PasteRows rows = fits::FitPasteRows(ShownTexts(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
  // The rows go on the clipboard and are also returned, so the spreadsheet gets the same rows.
  CopyPasteRows(rows);
  return rows;
}

void Hameai::BtnExcelOut_Click() {
  PicOutPutBtn->hide();
  // Building the rows fills the clipboard too, so opening the spreadsheet replaces what was on it.
  SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText());
}

// ---- BMP, CSV, HTML -------------------------------------------------------------------------------

void Hameai::BtnBmpOut_Click() {
  PicOutPutBtn->hide();
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName,
                st_.StartUp.RestrictedUser, [this](const std::string& path) { return Pic1->SavePicture(path); });
}

void Hameai::BtnCsvOut_Click() {
  PicOutPutBtn->hide();
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  // The date is set when the content is asked for. rs refers to the shared
                  // settings record, so the heading two lines down already holds the new date.
                  Set_OutPut_FileDate();
                  TextWriter out;
                  fits::WriteFitCsv(out, ShownTexts(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
                  return out.Content();
                });
}

void Hameai::BtnHtmlOut_Click() {
  PicOutPutBtn->hide();
  const std::optional<HtmlTemplates> templates =
      ReadHtmlTemplates(st_.StartUp.WorkPath, fits::kHtmlPage, fits::kHtmlTable, fits::kHtmlKeywords);
  // Without its templates the page cannot be composed, so the output stops before RunTextOutput
  // begins and no picture is written.
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  // Derived inside the callback, so the picture is named after OutFileName as it
                  // stands when the page is written.
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  // Folder and name are simply joined, so HtmlFolder must end in a separator. The
                  // picture is written before the page text is made; if that fails, no text is
                  // returned and the page is not composed.
                  if (!Pic1->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  Set_OutPut_FileDate();
                  const fits::FitHeading heading{BaseCaption, rs.Title, rs.FileDateText, rs.Comment};
                  const fits::FitShownTexts texts = ShownTexts();
                  HtmlPageContent content;
                  content.Title = rs.Title;
                  content.TitleWhenEmpty = true;
                  content.PictureName = pictureName;
                  // The callback borrows texts, heading and templates by reference; this holds
                  // because the page is composed before they go out of scope.
                  content.Keyword = [&](const std::string& line) {
                    return fits::FitHtmlKeyword(line, texts, heading, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

// ---- input assistant ----------------------------------------------------------------------------

void Hameai::BtnGetSunpou_Click(int) {
  AssistHandOver handOver;
  handOver.kind = AssistantKind::Length;
  handOver.label = S(LblKm[0]->text());
  handOver.value = Val(S(TxtKei->text()));
  handOver.minusOK = 0;
  // Starts empty at each click, so nothing is carried over from an earlier use of the assistant.
  std::string oldText;
  // A new value put into TxtKei recalculates through textChanged, so no call of CalcFit is needed
  // here.
  RunAssistButton(AssistContextOf(st_), handOver, TxtKei, oldText, this);
}

}  // namespace zel
