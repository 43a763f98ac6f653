// The cam window's report: SavePreViewData writes the three hand-off files
// (the picture of the shown tab as bitmap and as vector picture, the data
// file with the four tables and the comment) and sets the section flags;
// the preview, print-settings, print and PDF buttons and the template menu
// item run the report library with the cam report profile.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

#include "cam/app/cam_window.h"
#include "cam/report/cam_report.h"
#include "common/ui/picture_box.h"
#include "frame/ui/output_runner.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"
#include "report/report_path.h"
#include "report/template_dialogs.h"

namespace zel::cam {

namespace {
// The tab showing when an output starts decides the picture: this page index selects the timing
// chart, any other the cam drawing. The button handlers hand the report library a new profile
// whose callback runs SavePreViewData, which joins the current controls with the tables of the
// last Result. It works in a fixed order: check the chart settings, store step, section flags and
// date text in the shared state, write both pictures, then the data file.
constexpr int kChartTab = 1;
}  // namespace

void CamWindow::ConnectReportButtons() {
  ConnectOutputButtons(this, {{BtnPreView, &CamWindow::BtnPreView_Click},
                              {BtnPrintConfig, &CamWindow::BtnPrintConfig_Click},
                              {BtnPrintOut, &CamWindow::BtnPrintOut_Click},
                              {BtnPdfOut, &CamWindow::BtnPdfOut_Click}});
}

// Returns false only for chart settings that fail the check, before any file or shared state is
// touched. A picture that can't be written throws instead, so the data file is not written after
// it.
bool CamWindow::SavePreViewData() {
  const bool chart = Tab1->currentIndex() == kChartTab;
  ChartPictureSource cs;
  if (chart) {
    cs.Width = Settings.ChartWidth;
    cs.Height = Settings.ChartHeight;
    cs.TextHeight = Settings.ChartTextHeight;
    cs.Range = ChartRange;
    cs.Step = ChartStep;
    if (!ChartSettingsValid(cs.Width, cs.Height, cs.TextHeight, ChartRange)) {
      platform().MsgBox(kChartSettingsText, vbExclamation, kChartSettingsTitle);
      return false;
    }
  }
  OutputStep = OutputStepOf(S(ComboStep->currentText()));
  ReportSectionTable& sections = st_.Report.ReportSections;
  // Hidden counts sections from 1 and ChkTxtOut counts boxes from 0, so box 0 rules section 1 and
  // box 3 section 4. The flag is inverted: a ticked box stores 0.
  for (int k = 1; k <= 4; ++k) sections.Hidden[k] = ChkTxtOut[static_cast<size_t>(k - 1)]->isChecked() ? 0 : 1;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // Has to run before WriteHandoffData below, which takes rs.FileDateText.
  report::Set_OutPut_FileDate(rs, S(windowTitle()));

  const std::string& work = st_.StartUp.WorkPath;
  PictureBox* pic = chart ? PicKoutei : PicCam;
  if (!pic->SavePicture(work + report::kPictureBitmapName)) throw std::runtime_error("ZEL8IMG.BMP");
  // A pixel counts as 15 twips (1440 per inch at 96 pixels per inch), so a box 400 pixels high
  // gives 6000.
  const double heightTwips = pic->height() * 15.0, widthTwips = pic->width() * 15.0;
  const CamShape shape = Shape();
  const CamInput in = InputFromControls();
  if (chart) {
    cs.Caption = BaseCaption + "　タイミングチャート";
    cs.HeightTwips = heightTwips;
    cs.WidthTwips = widthTwips;
    cs.ImgColor = rs.ImgColor;
    cs.InitialDisp = in.InitialDisp;
    // The segment arrays of CamInput are used from index 1, while the lists here fill from 0:
    // segment 1 becomes entry 0. The three lists stay parallel because each pass adds to all of
    // them.
    for (int k = 1; k <= in.SegmentCount; ++k) {
      cs.SegStart.push_back(in.SegStart[static_cast<size_t>(k)]);
      cs.SegEnd.push_back(in.SegEnd[static_cast<size_t>(k)]);
      cs.SegDisp.push_back(in.SegDisp[static_cast<size_t>(k)]);
    }
    cs.CamCurve = ChkCamCurve->isChecked();
    // Only the address is handed over, so Result must stay unchanged until Commit has run.
    cs.Tables = &Result.tables;
    // Layer colours 4, 5 and 6 become chart colours 0, 1 and 2.
    for (size_t i = 0; i < 3; ++i) cs.Colors[i] = st_.StartUp.LayerColors[i + 4];
    if (!ChartPictureFile(cs).Commit(work + report::kPictureFileName)) throw std::runtime_error("ZEL8IMG.TMP");
  } else {
    CamOutputChoice choice = OutputChoice();
    // Replaces the step that came with the choice, so the picture uses the same OutputStep as the
    // data file's tables.
    choice.Step = OutputStep;
    if (!CamPictureFile(BaseCaption, heightTwips, widthTwips, shape, choice, ShapeLayers())
             .Commit(work + report::kPictureFileName)) {
      throw std::runtime_error("ZEL8IMG.TMP");
    }
  }

  CamReportSource src;
  for (const QLabel* label : LblData) src.ItemLabels.push_back(S(label->text()));
  src.ItemTexts = ItemTexts();
  src.Rotation = in.Rotation;
  src.SegmentCount = in.SegmentCount;
  src.InitText = S(TxtInit->text());
  for (int k = 1; k <= in.SegmentCount; ++k) {
    src.SegStart.push_back(in.SegStart[static_cast<size_t>(k)]);
    src.SegEnd.push_back(in.SegEnd[static_cast<size_t>(k)]);
    src.SegDisp.push_back(in.SegDisp[static_cast<size_t>(k)]);
    // CurveText gives an empty text for a curve without a place in the list. The entry is still
    // added, which keeps the names in line with the angles.
    src.SegCurveNames.push_back(CurveText(in.SegCurve[static_cast<size_t>(k)]));
  }
  for (size_t i = 0; i < 3; ++i) {
    src.LblPress[i] = S(LblPress[i]->text());
    src.LblTotu[i] = S(LblTotu[i]->text());
    src.LblOu[i] = S(LblOu[i]->text());
  }
  src.Tables = &Result.tables;
  src.Step = OutputStep;
  // The coordinate table heads the displacement column with its unit.
  src.DisplacementUnit = profile_.DisplacementUnit;
  // The comment is cut at the width the report prints it in, measured as
  // the report measures it.
  const std::vector<std::string> comment =
      report::CutCommentLines(rs.Comment, report::CommentWidthMm(rs.MarginLeft, rs.MarginRight),
                              report::CommentLineMeasure(rs.FontSize > 0 ? rs.FontSize : 9));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, CamReportSections(src), comment);
  // Counts the lines after cutting, not those typed: one long line cut into three stores 3.
  sections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(work, data.Content());
  return true;
}

// The callback holds the window's this pointer, so a profile must not be used after the window is
// gone.
report::ReportProfile CamWindow::OutputReportProfile() {
  return CamReportProfile([this] { SavePreViewData(); });
}

void CamWindow::BtnPreView_Click() {
  report::PreViewButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this);
}

void CamWindow::BtnPrintConfig_Click() {
  // Unlike the other buttons, this one also passes on whether the last calculation still stands.
  report::PrintConfigButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, ResultValid == 1, this);
}

void CamWindow::BtnPdfOut_Click() { report::PdfButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this); }

void CamWindow::BtnPrintOut_Click() {
  report::PrintButton(ReportContextOf(st_), OutputReportProfile(), ReportPath, this);
}

void CamWindow::MnuTmpConfig_Click() {
  // Set before ReportContextOf takes the state, so the dialog's context is made from a state that
  // already holds the mode.
  st_.Report.TemplateDlgMode = 1;
  report::ShowPreViewSet(ReportContextOf(st_), OutputReportProfile().Template(), this);
}

}  // namespace zel::cam
