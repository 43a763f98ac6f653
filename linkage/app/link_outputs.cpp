// The linkage window's outputs: the report hand-off files and the report
// buttons of the two-section report, the template dialog, the CSV file, the
// HTML page with its bitmap, the bitmap, the DXF file and the CAD drawing
// with their per-step layers, the clipboard and the spreadsheet, and the
// input-assistant buttons of the node and drive rows. The formats are the
// linkage's outputs (linkage/outputs) over the shared writers.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "common/html_output.h"
#include "common/input_assist.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "linkage/app/link.h"
#include "linkage/outputs/linkage_outputs.h"
#include "linkage/outputs/linkage_report_profile.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "report/picture_file.h"
#include "report/report_path.h"
#include "report/template_dialogs.h"

namespace zel::linkage {

namespace {

constexpr const char* kHtmlPage = "LINK_HTML_SET.TXT";
constexpr const char* kHtmlTable = "LINK_HTML_TABLE.TXT";
constexpr const char* kCadTitle = "ＣＡＤ作図";
constexpr double kDefaultFontSize = 8;

}  // namespace

LinkageOutputSource Link::OutputSource() const {
  LinkageOutputSource s;
  s.Model = &Model;
  s.Steps = &Steps;
  s.HasResult = ResultState == 1 && Steps.Steps >= 0;
  s.LastStep = Drive.LastStep;
  s.StepTime = ReadRunValues(CurrentRunInputs()).StepTime;
  for (int k = 0; k < kElementSlots; ++k) s.LayerShown[static_cast<size_t>(k)] = chkDsp[static_cast<size_t>(k)]->isChecked();
  s.Traces = chkDspTrace->isChecked();
  s.Velocity = chkSokudo->isChecked();
  s.Acceleration = chkKasoku->isChecked();
  return s;
}

// ---- report ------------------------------------------------------------------------------

void Link::SavePreViewData() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  report::Set_OutPut_FileDate(rs, S(windowTitle()));
  const std::string& work = st_.StartUp.WorkPath;
  if (!Pic1->SavePicture(work + report::kPictureBitmapName)) throw std::runtime_error("ZEL8IMG.BMP");
  report::PictureHeader header;
  header.Caption = S(windowTitle());
  header.HeightTwips = Pic1->height() * 15.0;
  header.WidthTwips = Pic1->width() * 15.0;
  header.XMin = Extents.MinX;
  header.XMax = Extents.MaxX;
  header.YMin = Extents.MinY;
  header.YMax = Extents.MaxY;
  const LinkageOutputSource src = OutputSource();
  if (!LinkagePictureFile(src, header).Commit(work + report::kPictureFileName))
    throw std::runtime_error("ZEL8IMG.TMP");
  const std::vector<std::string> comment =
      report::CutCommentLines(rs.Comment, report::CommentWidthMm(rs.MarginLeft, rs.MarginRight),
                              report::CommentLineMeasure(rs.FontSize > 0 ? rs.FontSize : kDefaultFontSize));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, LinkageReportSections(src), comment);
  st_.Report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(work, data.Content());
}

void Link::BtnPreView_Click() {
  report::PreViewButton(ReportContextOf(st_), LinkReportProfile([this] { SavePreViewData(); }), ReportPath, this);
}

void Link::BtnPrintConfig_Click() {
  report::PrintConfigButton(ReportContextOf(st_), LinkReportProfile([this] { SavePreViewData(); }), ReportPath,
                            ResultState == 1, this);
}

void Link::BtnPdfOut_Click() {
  report::PdfButton(ReportContextOf(st_), LinkReportProfile([this] { SavePreViewData(); }), ReportPath, this);
}

void Link::BtnPrintOut_Click() {
  report::PrintButton(ReportContextOf(st_), LinkReportProfile([this] { SavePreViewData(); }), ReportPath, this);
}

void Link::MnuTmpConfig_Click() {
  st_.Report.TemplateDlgMode = 1;
  report::ShowPreViewSet(ReportContextOf(st_), LinkReportProfile([this] { SavePreViewData(); }).Template(), this);
}

// ---- text outputs --------------------------------------------------------------------------

void Link::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  TextWriter out;
                  WriteLinkageCsv(out, OutputSource(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
                  return out.Content();
                });
}

void Link::BtnHtmlOut_Click() {
  const std::optional<HtmlTemplates> templates = ReadHtmlTemplates(st_.StartUp.WorkPath, kHtmlPage, kHtmlTable, kLinkageHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  if (!Pic1->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  report::Set_OutPut_FileDate(rs, S(windowTitle()));
                  const LinkageOutputSource src = OutputSource();
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  content.PictureName = pictureName;
                  content.Keyword = [&](const std::string& line) {
                    return LinkageHtmlKeyword(line, src, rs.Comment, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

PasteRows Link::BuildClipboardText() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  report::Set_OutPut_FileDate(rs, S(windowTitle()));
  Hourglass busy;
  PasteRows rows = LinkagePasteRows(OutputSource(), {BaseCaption, rs.Title, rs.FileDateText, rs.Comment});
  CopyPasteRows(rows);
  return rows;
}

void Link::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

// ---- drawings --------------------------------------------------------------------------------

void Link::BtnBmpOut_Click() {
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName,
                st_.StartUp.RestrictedUser, [this](const std::string& path) { return Pic1->SavePicture(path); });
}

void Link::BtnDxfOut_Click() {
  const LinkageOutputSource src = OutputSource();
  const StepLayers layers{Settings.StepLayerMode == 1, Settings.StepLayerHead};
  if (layers.PerStep && src.HasResult &&
      platform().MsgBox("ステップ毎にレイヤ名を変えてＤＸＦ出力します．", vbOKCancel + vbInformation, "ＤＸＦ出力") != vbOK)
    return;
  RunFileOutput(DxfOutputKind(), Settings.DxfFolder, st_.Report.ReportSettings.OutFileName,
                st_.StartUp.RestrictedUser, [&](const std::string& path) {
                  TextWriter out;
                  DxfStyle state = DxfState;
                  WriteLinkageDxf(out, OutputSource(), layers, state);
                  if (!out.Commit(path)) return false;
                  DxfState = state;
                  return true;
                });
}

void Link::BtnCadOut_Click() {
  const StartUpState& su = st_.StartUp;
  const LinkageOutputSource src = OutputSource();
  const StepLayers layers{Settings.StepLayerMode == 1, Settings.StepLayerHead};
  const std::string question =
      (layers.PerStep && src.HasResult ? "ステップ毎にレイヤ名を変えて" : "") + su.CadName + "に作図します．";
  CadDrawOutput(
      su, question,
      [&](TextWriter& out) {
        Hourglass busy;
        WriteLinkageCadDrawing(out, OutputSource(), layers, DxfState);
        return true;
      },
      kCadTitle);
}

// ---- input assistant -----------------------------------------------------------------------

void Link::BtnGetSunpouXY_Click(int axis, int row) {
  QLineEdit* box = (axis == 0 ? txtNodeX : txtNodeY)[static_cast<size_t>(row)];
  AssistHandOver handOver;
  handOver.label = "No" + S(lblNodeNo[static_cast<size_t>(row)]->text()) + (axis == 0 ? " Ｘ座標" : " Ｙ座標");
  handOver.value = Val(S(box->text()));
  handOver.minusOK = -1;
  RunAssistButton(AssistContextOf(st_), handOver, box, UndoOldText, this);
}

void Link::BtnGetSunpouVL_Click(int row) {
  QLineEdit* box = txtDrvVL[static_cast<size_t>(row)];
  AssistHandOver handOver;
  handOver.label = "No" + S(lblDrvNo[static_cast<size_t>(row)]->text()) + " 駆動量";
  handOver.value = Val(S(box->text()));
  handOver.minusOK = -1;
  RunAssistButton(AssistContextOf(st_), handOver, box, UndoOldText, this);
}

void Link::ConnectOutputs() {
  ConnectOutputButtons(this, {
      {BtnPreView, &Link::BtnPreView_Click}, {BtnPrintConfig, &Link::BtnPrintConfig_Click},
      {BtnPdfOut, &Link::BtnPdfOut_Click},   {BtnPrintOut, &Link::BtnPrintOut_Click},
      {BtnCsvOut, &Link::BtnCsvOut_Click},   {BtnHtmlOut, &Link::BtnHtmlOut_Click},
      {BtnBmpOut, &Link::BtnBmpOut_Click},   {BtnDxfOut, &Link::BtnDxfOut_Click},
      {BtnCadOut, &Link::BtnCadOut_Click},   {BtnClipCopy, &Link::BtnClipCopy_Click},
      {BtnExcelOut, &Link::BtnExcelOut_Click}});
  for (int r = 0; r < kNodeRows; ++r) {
    connect(BtnGetSunpouX[static_cast<size_t>(r)], &QPushButton::clicked, this, [this, r] { BtnGetSunpouXY_Click(0, r); });
    connect(BtnGetSunpouY[static_cast<size_t>(r)], &QPushButton::clicked, this, [this, r] { BtnGetSunpouXY_Click(1, r); });
  }
  for (int r = 0; r < kDriveRowsPerPage; ++r)
    connect(BtnGetSunpouVL[static_cast<size_t>(r)], &QPushButton::clicked, this, [this, r] { BtnGetSunpouVL_Click(r); });
}

}  // namespace zel::linkage
