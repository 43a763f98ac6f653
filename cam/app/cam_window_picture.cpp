// The cam shape on the result tab and its outputs: the picture as the view's
// redraw, the view switching with its undo entry, and the BMP, CAD and DXF
// buttons. The geometry is drawn by cam/picture/cam_drawing, the same walker
// for the picture, the drawing file and DXF.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "cam/app/cam_window.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/picture_box.h"
#include "frame/ui/output_runner.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::cam {

// Turns the last calculation into a picture and output files, with the tab shown deciding whether
// an output takes the cam shape or the timing chart. The picture, the CAD drawing and the DXF file
// of the shape all start from Shape(), and both files pass ChosenOutput first, which can stop them
// before anything is written. Chart outputs go through the hooks DrawChartToCad and WriteChartDxf,
// which ConnectChart fills.
void CamWindow::ConnectPictureOutputs() {
  DrawCamImage = [this] { DrawCamImageNow(); };
  ConnectChart();
  ConnectOutputButtons(this, {{BtnBmpOut, &CamWindow::BtnBmpOut_Click},
                              {BtnCadOut, &CamWindow::BtnCadOut_Click},
                              {BtnDxfOut, &CamWindow::BtnDxfOut_Click}});
}

// Pairs Result with the input it was calculated from, not with the boxes, which may have been
// edited since.
CamShape CamWindow::Shape() const { return ShapeOf(Result, LastInput); }

// ---- picture and view -----------------------------------------------------------------

void CamWindow::DrawCamImageNow() {
  // An edit clears ResultValid, so a redraw after it leaves both the canvas and the stored view
  // extents as they were.
  if (ResultValid == 0) return;
  CamView v{.PanX = View.ViewPanX, .PanY = View.ViewPanY, .Scale = View.ViewScale};
  const bool drawn = DrawCamPicture(PicCam->canvas(), Shape(), v, PicCam->width(), PicCam->height());
  // Pan and scale went in through v; the extent, unit and edges come back in it and are stored
  // even when nothing was drawn.
  View.ViewHalf = v.Extent;
  View.ViewUnit = v.Unit;
  View.ViewXMin = v.Left;
  View.ViewXMax = v.Right;
  View.ViewYTop = v.Top;
  View.ViewYBottom = v.Bottom;
  if (drawn) {
    // A redraw can run while an input tab is in front; the picture must then stay hidden.
    PicCam->setVisible(Tab1->currentIndex() == 2);
    PicCam->update();
  }
}

void CamWindow::Tab1_Click(int previousTab) {
  const int tab = Tab1->currentIndex();
  // Between the two input tabs without a result the switch is an edit step
  // of its own, so that undo brings the tab back.
  if (tab < 2 && previousTab < 2 && ResultValid == 0) {
    // Going from tab 0 to tab 1 records " 0" as the old text and " 1" as the new one; the leading
    // space is part of the recorded text.
    RecordUndo(1, " " + std::to_string(previousTab), " " + std::to_string(tab), 1);
  }
  SwitchCamView();
}

// ---- outputs ---------------------------------------------------------------------------

CamOutputChoice CamWindow::OutputChoice() const {
  CamOutputChoice c;
  // BtnClc_Click unticks the paths a result does not offer, so the tick alone is enough here.
  for (size_t k = 0; k < c.ChkOut.size(); ++k) c.ChkOut[k] = ChkOut[k]->isChecked();
  c.Step = OutputStepOf(S(ComboStep->currentText()));
  return c;
}

// The chart's CAD and DXF writers take their layers from here too, so a change affects both
// drawings.
CamLayers CamWindow::ShapeLayers() const {
  CamLayers layers;
  for (size_t k = 0; k < layers.names.size(); ++k) {
    layers.names[k] = st_.StartUp.LayerNames[k];
    layers.colors[k] = st_.StartUp.LayerColors[k];
  }
  return layers;
}

void CamWindow::BtnBmpOut_Click() {
  const int tab = Tab1->currentIndex();
  const char* what[] = {"データ入力参考図をＢＭＰ出力します．", "タイミングチャートをＢＭＰ出力します．",
                        "カム形状イメージをＢＭＰ出力します．"};
  if (platform().MsgBox(what[std::clamp(tab, 0, 2)], vbOKCancel + vbInformation, "ＢＭＰ出力") != vbOK) return;
  PictureBox* shown = tab == 0 ? PicSamp : tab == 1 ? PicKoutei : PicCam;
  RunFileOutput(BmpOutputKind(), Settings.BmpFolder, st_.Report.ReportSettings.OutFileName,
                st_.StartUp.RestrictedUser, [shown](const std::string& path) { return shown->SavePicture(path); });
}

void CamWindow::BtnCadOut_Click() {
  if (Tab1->currentIndex() == 1) {
    // The chart's writer asks its own question.
    if (DrawChartToCad) DrawChartToCad();
    return;
  }
  DrawCamToCad();
}

std::optional<CamOutputChoice> CamWindow::ChosenOutput() {
  const CamOutputChoice choice = OutputChoice();
  // Kept before the check below, so the step is taken over even when no kind is ticked.
  OutputStep = choice.Step;
  if (!choice.AnyKind()) {
    platform().MsgBox(kNoChoiceText, vbExclamation, kNoChoiceTitle);
    return std::nullopt;
  }
  return choice;
}

bool CamWindow::DrawCamToCad() {
  return CadDrawOutput(st_.StartUp, st_.StartUp.CadName + "に作図します．", [this](TextWriter& out) {
    const auto choice = ChosenOutput();
    if (!choice) return false;
    // Created after the choice, so the warning box of ChosenOutput does not come up under the
    // hourglass.
    const Hourglass busy;
    WriteCamDrawFile(out, Shape(), *choice, ShapeLayers());
    return true;
  });
}

// Two separate answers: the return value tells whether anything was chosen, written whether the
// file was committed. On false, written is left untouched.
bool CamWindow::WriteCamDxf(const std::string& path, bool& written) {
  const auto choice = ChosenOutput();
  if (!choice) return false;
  const Hourglass busy;
  TextWriter out;
  WriteCamDxfFile(out, Shape(), *choice, ShapeLayers());
  written = out.Commit(path);
  return true;
}

void CamWindow::BtnDxfOut_Click() {
  const bool chart = Tab1->currentIndex() == 1;
  if (chart && platform().MsgBox("タイミングチャートをＤＸＦ出力します．", vbOKCancel + vbInformation, "ＤＸＦ出力") != vbOK) {
    return;
  }
  // A reference into the report settings: a name changed by ChooseOutputFile is changed there as
  // well.
  std::string& name = st_.Report.ReportSettings.OutFileName;
  const std::optional<std::string> path = ChooseOutputFile(DxfOutputKind(), Settings.DxfFolder, name);
  if (!path || name.empty() || Settings.DxfFolder.empty()) return;
  // Reset before either writer runs. It becomes 0 for a written file or 1 for a failed one only
  // where the button reports; otherwise it stays -1.
  OutputStatus = -1;
  if (chart) {
    if (WriteChartDxf) WriteChartDxf(*path);
    return;
  }
  bool written = false;
  if (!WriteCamDxf(*path, written)) return;  // nothing chosen: the warning was the answer
  if (profile_.DxfReporting == DxfReportedBy::Button) {
    // The writer leaves its result to the button.
    OutputStatus = written ? 0 : 1;
    FinishFileOutput(DxfOutputKind(), *path, OutputStatus == 0, st_.StartUp.RestrictedUser);
    return;
  }
  // The writer reports itself; OutputStatus stays -1.
  FinishWriterDxf(*path, written);
}

// Shared with the chart's DXF output. Only the local copy of the kind gets the writer's titles and
// failure text, so the button's own report keeps the standard ones.
void CamWindow::FinishWriterDxf(const std::string& path, bool written) {
  OutputFileKind own = DxfOutputKind();
  own.DoneTitle = kDxfWriterTitle;
  own.FailureBase = kDxfWriterFailText;
  own.FailureTitle = kDxfWriterTitle;
  own.FailureHint = false;
  FinishFileOutput(own, path, written, st_.StartUp.RestrictedUser);
}

LaySetFrames CamLayerFrames(CamSettings& settings) {
  LaySetFrames f;
  f.FirstTitle = "カム形状　出力レイヤ・色設定";
  f.FirstKinds = {{"カム輪郭", Rgb(255, 0, 0)},
                  {"ローラ中心軌跡", Rgb(0, 0, 255)},
                  {"カッタ中心軌跡", Rgb(0, 255, 0)},
                  {"ローラ初期位置、他", Rgb(255, 0, 255)}};
  f.SecondTitle = "タイミングチャート作図条件";
  f.SecondKinds = {{"目盛り", kBlack}, {"行程", Rgb(255, 0, 0)}, {"カム曲線", Rgb(0, 0, 255)}};
  f.SizeCaptions = {"幅", "高さ", "文字高さ"};
  // Pointers into the caller's settings, in the order of SizeCaptions: settings must outlive the
  // returned frames, and a value written through them changes it directly.
  f.Sizes = {&settings.ChartWidth, &settings.ChartHeight, &settings.ChartTextHeight};
  f.SizesAbove = kChartSizeAbove;
  return f;
}

}  // namespace zel::cam
