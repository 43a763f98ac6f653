// The chain window's outputs: the report hand-off files behind the four
// report buttons of the fixed-list report, the CSV file, the HTML page with
// its bitmap, the bitmap, the DXF file and the CAD drawing from the entity
// list of the last layout, the clipboard and the spreadsheet, and the two
// input-assistant buttons beside the driven shaft's position. The formats
// are the chain's outputs (chain/outputs) over the shared writers.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chain/app/chain1.h"
#include "chain/core/chain_text.h"
#include "chain/outputs/chain_outputs.h"
#include "common/html_output.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/report_buttons.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"
#include "report/report_profile.h"

namespace zel {

namespace {
// The report's table font size when the settings hold none.
constexpr double kDefaultFontSize = 8;
constexpr const char* kCadTitle = "ＣＡＤ作図";

// Builds a fresh button set for each click. The callback holds the window by reference, so the set
// must not outlive it; through it the report code can call SavePreViewData when it needs the
// hand-off files.
FixedListReportButtons ReportButtonsOf(Chain1& w, ProgramState& st) {
  FixedListReportButtons buttons(st, report::ReportProfile::FixedListFamily([&w] { w.SavePreViewData(); }), &w);
  buttons.Seams = w.ReportPath;
  return buttons;
}

// Index 0 is the pitch line layer and index 1 the link shape layer, the order in which
// MnuLayerConfig_Click hands the labels to the layer dialog. Names and colours must keep the same
// order.
ChainLayers LayersOf(const StartUpState& su) {
  return {{su.LayerNames[0], su.LayerNames[1]}, {su.LayerColors[0], su.LayerColors[1]}};
}
}  // namespace

// Gathers what the report needs from the window and passes it on in one call. Names, Values and
// Layout are pointers into the window's own members, not copies, so a new calculation must not run
// while src is in use.
void Chain1::SavePreViewData() {
  ChainReportSource src;
  src.BaseCaption = BaseCaption;
  src.WindowCaption = S(windowTitle());
  src.Names = &Result.ResultNames;
  src.Values = &Result.ResultValues;
  src.Layout = &Layout;
  // Qt gives pixels and the report takes twips, at 15 to the pixel (1440 per inch over 96): a
  // picture 400 pixels high gives 6000.
  src.PictureHeightTwips = Pic1->height() * 15.0;
  src.PictureWidthTwips = Pic1->width() * 15.0;
  src.SaveBitmap = [this](const std::string& path) { return Pic1->SavePicture(path); };
  // A font size of zero or less counts as unset and is measured at 8.
  src.Measure = [](double fontSize) { return report::CommentLineMeasure(fontSize > 0 ? fontSize : kDefaultFontSize); };
  src.Date = report::Today();
  SaveChainPreViewData(st_.Report, st_.StartUp.WorkPath, src);
}

void Chain1::BtnPreView_Click() { ReportButtonsOf(*this, st_).BtnPreView_Click(); }
// Results exist while the DXF button is enabled (a tensioned chain) and no
// strength result lacks its factor.
void Chain1::BtnPrintConfig_Click() {
  ReportButtonsOf(*this, st_).BtnPrintConfig_Click(BtnDxfOut->isEnabled() &&
                                                   Result.MissingFactor == FactorList::None);
}
void Chain1::BtnPdfOut_Click() { ReportButtonsOf(*this, st_).BtnPdfOut_Click(); }
void Chain1::BtnPrintOut_Click() { ReportButtonsOf(*this, st_).BtnPrintOut_Click(); }

// Serves both the copy button and the spreadsheet button: it puts the rows on the clipboard and
// also returns them, so the spreadsheet output replaces the clipboard's content too.
PasteRows Chain1::BuildClipboardText() {
  // Must come before the rows are built: rs below refers to this same record, and the heading
  // takes its FileDateText.
  report::Set_OutPut_FileDate(st_.Report.ReportSettings, S(windowTitle()));
  Hourglass busy;
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  PasteRows rows = ChainPasteRows(Result.ResultNames, Result.ResultValues, Result.ResultIsNumber,
                                  {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
  CopyPasteRows(rows);
  return rows;
}

void Chain1::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

void Chain1::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // The callback only composes the text and returns it; it does not use the path. The date is set
  // inside it, so it belongs to the moment of output.
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  TextWriter out;
                  WriteChainCsv(out, Result.ResultNames, Result.ResultValues,
                                {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
                  return out.Content();
                });
}

void Chain1::BtnHtmlOut_Click() {
  // The templates are read before the output starts, so a failed read ends the click with no
  // picture or page made.
  const std::optional<HtmlTemplates> templates = ReadHtmlTemplates(st_.StartUp.WorkPath, kChainHtmlPage, kChainHtmlTable, kChainHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  // The picture goes first, and if it cannot be saved no page text is returned
                  // that would refer to it. Folder and name are joined as they stand, so
                  // HtmlFolder must end with its separator.
                  if (!Pic1->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  content.PictureName = pictureName;
                  content.Keyword = [&](const std::string& line) {
                    return ChainHtmlKeyword(line, Result.ResultNames, Result.ResultValues, rs.Comment, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

void Chain1::BtnBmpOut_Click() {
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName, st_.StartUp.RestrictedUser,
                [this](const std::string& path) { return Pic1->SavePicture(path); });
}

void Chain1::BtnDxfOut_Click() {
  const StartUpState& su = st_.StartUp;
  // Draws from the entity list already held in Layout and computes nothing anew. The result of
  // Commit is returned so that the runner learns whether the file was written.
  RunFileOutput(DxfOutputKind(), Settings.DxfFolder, st_.Report.ReportSettings.OutFileName, su.RestrictedUser,
                [&](const std::string& path) {
                  TextWriter out;
                  WriteChainDxf(out, Layout.List, LayersOf(su));
                  return out.Commit(path);
                });
}

void Chain1::BtnCadOut_Click() {
  const StartUpState& su = st_.StartUp;
  CadDrawOutput(
      su,
      [&](TextWriter& out) {
        Hourglass busy;
        WriteChainCadDrawing(out, Layout.List, LayersOf(su));
      },
      kCadTitle);
}

// Index 0 is the horizontal shaft distance, any other the vertical. The box's present text goes
// along as the starting value.
void Chain1::BtnGetSunpou_Click(int index) {
  QLineEdit* box = index == 0 ? TxtX2 : TxtY2;
  AssistHandOver handOver;
  handOver.kind = AssistantKind::Length;
  handOver.label = index == 0 ? "水平軸間寸法(mm)" : "垂直軸間寸法(mm)";
  handOver.value = ChainNumber(S(box->text()));
  handOver.minusOK = -1;
  RunAssistButton(AssistContextOf(st_), handOver, box, LastText, this);
}

// Returns true when no factor is missing. Otherwise it shows the message, leads the user to the
// list that lacks its entry and returns false, which stops the output.
bool Chain1::ResultsComplete() {
  const FactorList missing = Result.MissingFactor;
  if (missing == FactorList::None) return true;
  QComboBox* list = missing == FactorList::Kikai ? ComboKikai : missing == FactorList::Joken ? ComboJoken : ComboRetu;
  platform().MsgBox(MissingFactorText(missing), vbExclamation, kMissingFactorTitle);
  // The tab is switched before the test below, because a list on a hidden tab page reports itself
  // as not visible and would not get the focus.
  Tab1->setCurrentWidget(TabPage[0]);
  if (list->isVisible() && list->isEnabled()) list->setFocus(Qt::OtherFocusReason);
  return false;
}

void Chain1::ConnectOutputs() {
  // The report, the files of results, the clipboard and the spreadsheet
  // print the selection's results: none with a strength result blank for
  // want of a list's entry. The picture and the drawings are whole without.
  const auto withResults = [this](void (Chain1::*handler)()) -> std::function<void()> {
    // The check runs at each click, not at connection, so it judges the current results. The
    // handler is captured by value because the closure outlives this function.
    return [this, handler] {
      if (ResultsComplete()) (this->*handler)();
    };
  };
  const auto alone = [this](void (Chain1::*handler)()) -> std::function<void()> {
    return [this, handler] { (this->*handler)(); };
  };
  // The print settings button goes without the check because its handler passes the missing factor
  // on as a condition of its own.
  ConnectOutputButtons(this, std::vector<OutputButton>{
      {BtnPreView, withResults(&Chain1::BtnPreView_Click)}, {BtnPrintConfig, alone(&Chain1::BtnPrintConfig_Click)},
      {BtnPdfOut, withResults(&Chain1::BtnPdfOut_Click)},   {BtnPrintOut, withResults(&Chain1::BtnPrintOut_Click)},
      {BtnCsvOut, withResults(&Chain1::BtnCsvOut_Click)},   {BtnHtmlOut, withResults(&Chain1::BtnHtmlOut_Click)},
      {BtnBmpOut, alone(&Chain1::BtnBmpOut_Click)},         {BtnDxfOut, alone(&Chain1::BtnDxfOut_Click)},
      {BtnCadOut, alone(&Chain1::BtnCadOut_Click)},         {BtnClipCopy, withResults(&Chain1::BtnClipCopy_Click)},
      {BtnExcelOut, withResults(&Chain1::BtnExcelOut_Click)}});
  for (int i = 0; i < 2; ++i) {
    // The index is captured by value; a reference to i would dangle once the loop ends.
    connect(BtnGetSunpou[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnGetSunpou_Click(i); });
  }
}

}  // namespace zel
