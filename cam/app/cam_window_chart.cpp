// The timing chart of the "行程データ" tab: the picture PicKoutei, drawn from
// the input boxes as they stand at every segment edit, resize, tab change
// and ShowData, and its CAD and DXF outputs, written from the stored data
// in the size of the layer dialog. The geometry is the chart walker of
// cam/picture/timing_chart, the same for the picture and both files.
#include <QCheckBox>
#include <QLineEdit>
#include <vector>

#include "cam/app/cam_window.h"
#include "cam/picture/timing_chart.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "platform/platform.h"

namespace zel::cam {

void CamWindow::ConnectChart() {
  DrawTimingChart = [this] { DrawTimingChartNow(); };
  DrawChartToCad = [this] { DrawChartToCadNow(); };
  WriteChartDxf = [this](const std::string& path) { WriteChartDxfNow(path); };
}

std::vector<const QLineEdit*> CamWindow::StrokeBoxes() const {
  std::vector<const QLineEdit*> boxes{TxtInit};
  for (size_t i = 0; i < static_cast<size_t>(Data.SegmentCount) && i < kMaxSegments; ++i) {
    boxes.insert(boxes.end(), {TxtSang[i], TxtEang[i], TxtDist[i]});
  }
  return boxes;
}

void CamWindow::DrawTimingChartNow() {
  if (FillingControls == 1) return;
  // A step drawn from a box that holds no number would be one of a 0 the
  // box does not show, and every step after it would stand on it.
  if (!HoldNumbers(StrokeBoxes())) {
    PicKoutei->canvas().Cls(kWhite);
    PicKoutei->update();
    return;
  }
  const TimingChart chart =
      ChartOf(InputFromControls(), profile_.ChartRanges(), ChkCamCurve->isChecked() ? &Curves : nullptr);
  ChartRange = chart.Range;
  ChartStep = chart.Step;
  DrawTimingChartPicture(PicKoutei->canvas(), chart);
  PicKoutei->update();
}

TimingChart CamWindow::StoredChart() const {
  // The outputs are enabled only while a valid result exists, and then the
  // inputs of the last calculation are the stored data.
  TimingChart chart;
  chart.Program = LastInput;
  // The files keep the range of the last picture.
  chart.Range = ChartRange;
  chart.Step = ChartStep;
  if (ChkCamCurve->isChecked()) chart.Curve = ChartCurveTable(chart.Program, Curves);
  return chart;
}

bool CamWindow::ChartSettingsChecked() const {
  if (ChartSettingsValid(Settings.ChartWidth, Settings.ChartHeight, Settings.ChartTextHeight, ChartRange)) {
    return true;
  }
  platform().MsgBox(kChartSettingsText, vbExclamation, kChartSettingsTitle);
  return false;
}

bool CamWindow::DrawChartToCadNow() {
  return CadDrawOutput(st_.StartUp, "タイミングチャートを" + st_.StartUp.CadName + "に作図します．",
                       [this](TextWriter& out) {
                         if (!ChartSettingsChecked()) return false;
                         const Hourglass busy;
                         WriteChartDrawFile(out, StoredChart(),
                                            FileChartScale(Settings.ChartWidth, Settings.ChartHeight,
                                                           Settings.ChartTextHeight, ChartRange),
                                            ChkOut[4]->isChecked(), ShapeLayers());
                         return true;
                       });
}

void CamWindow::WriteChartDxfNow(const std::string& path) {
  if (!ChartSettingsChecked()) return;
  TextWriter out;
  {
    const Hourglass busy;
    WriteChartDxfFile(out, StoredChart(),
                      FileChartScale(Settings.ChartWidth, Settings.ChartHeight, Settings.ChartTextHeight, ChartRange),
                      ChkOut[4]->isChecked(), ShapeLayers());
  }
  // The writer reports itself; OutputStatus stays -1.
  FinishWriterDxf(path, out.Commit(path));
}

}  // namespace zel::cam
