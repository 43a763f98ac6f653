// What the cam calculators hand to the report: the tables of the report data
// file ZEL8DATA.TMP (cam data, motion programme, evaluation, coordinates),
// the vector picture ZEL8IMG.TMP of the cam shape (through the cam drawing
// sink, so that it shows the geometry of the CAD and DXF outputs) or of the
// timing chart, and the cam report profile: the template shape, the template
// dialog's tabs and captions and the report designs' differences from the
// shaft's. Plain C++: the window hands over the texts its controls show.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cam/picture/cam_drawing.h"
#include "cam/picture/timing_chart.h"
#include "common/program_state.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"
#include "report/report_profile.h"

namespace zel::cam {

// The report sections: keys, column counts and template width lines.
struct CamSectionDef {
  const char* Key;
  int Columns;
};
inline constexpr std::array<CamSectionDef, 4> kCamReportSections{
    {{"CAM_DATA", 2}, {"KOUTEI_DATA", 5}, {"HYOUKA_DATA", 4}, {"ZAHYO_DATA", 11}}};

// The section keys, end keys and column counts into the section table.
void SetCamReportSections(ReportSectionTable& sections);

// What the report data file reads of the window.
struct CamReportSource {
  // LblData captions and TxtData texts, in the order of the boxes.
  std::vector<std::string> ItemLabels, ItemTexts;
  int Rotation = 1;  // 0 clockwise, 1 counter-clockwise
  int SegmentCount = 0;
  std::string InitText;  // TxtInit
  // Segments 1..SegmentCount at indexes 0..SegmentCount − 1.
  std::vector<double> SegStart, SegEnd, SegDisp;
  std::vector<std::string> SegCurveNames;  // the entry of ComboType(0)'s list
  // LblOut1(0..2), LblOut2(0), LblOut3(0) captions.
  std::array<std::string, 3> OutCaptions{"のぼり行程最大圧力角(゜)", "凸側最小曲率半径(mm)", "凹側最小曲率半径(mm)"};
  std::string TimingCaption = "ﾀｲﾐﾝｸﾞ(゜)";
  std::string PlaceCaption = "発生位置(゜)";
  std::array<std::string, 3> LblPress{}, LblTotu{}, LblOu{};
  const CamTables* Tables = nullptr;
  int Step = 100;  // OutputStep, a divisor of 3600
  std::string DisplacementUnit = "deg";  // "変位(deg)" or "変位(mm)"
};

// The four sections CAM_DATA, KOUTEI_DATA, HYOUKA_DATA, ZAHYO_DATA.
std::vector<report::HandoffSection> CamReportSections(const CamReportSource& src);

// ---- the picture file ------------------------------------------------------------------

// The cam shape as picture-file records: each chosen kind after "PENCOLOR"
// and its layer colour; no layers, pen widths or font sizes.
class PictureFileSink : public CamDrawingSink {
 public:
  PictureFileSink(report::PictureFileWriter& out, CamLayers layers) : out_(out), layers_(std::move(layers)) {}
  void Kind(int kind) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Arc(double sx, double sy, double cx, double cy, double ex, double ey) override;
  void Circle(double cx, double cy, double r) override;

 private:
  report::PictureFileWriter& out_;
  CamLayers layers_;
};

// ZEL8IMG.TMP of the cam shape: the caption, the picture box's height and
// width (twips), the extents −S, −S, S, S, then the chosen kinds.
report::PictureFileWriter CamPictureFile(const std::string& caption, double heightTwips, double widthTwips,
                                         const CamShape& shape, const CamOutputChoice& choice,
                                         const CamLayers& layers);

// What the chart's picture file reads.
struct ChartPictureSource {
  std::string Caption;  // BaseCaption & "　タイミングチャート"
  double HeightTwips = 0, WidthTwips = 0;  // PicKoutei
  int ImgColor = 1;     // 0: the report shows the bitmap, the records collapse to 0
  double Width = 120, Height = 40, TextHeight = 3;  // ChartWidth, ChartHeight, ChartTextHeight
  double Range = 0, Step = 0;  // ChartRange, ChartStep of the last chart drawing
  double InitialDisp = 0;
  std::vector<double> SegStart, SegEnd, SegDisp;  // segments 1..n at 0..n − 1
  bool CamCurve = false;                          // ChkCamCurve
  const CamTables* Tables = nullptr;
  std::array<std::string, 3> Colors{"7", "1", "5"};  // LayerColors(4..6)
};
// ZEL8IMG.TMP of the timing chart (its own record order: a grey grid, the
// axis and frame and every label again in the grid colour, labels above
// their lines): with ImgColor 0 the box size and four
// zeros, and every record at scale 0; otherwise the size, −10, −H, W, H and
// the grid, labels, straight-line diagram and (when chosen) the cam curve.
report::PictureFileWriter ChartPictureFile(const ChartPictureSource& src);

// ---- the report profile ---------------------------------------------------------------

// The template shape of "Default.ZSC": nine lines of twelve fields, the
// widths of section k on line 2k + 1, no flags.
report::TemplateShape CamTemplateShape();
// The shape, the window's hide flags, the template dialog and the designs.
report::TemplateLayout CamTemplateLayout();
report::ReportProfile CamReportProfile(std::function<void()> savePreViewData);

}  // namespace zel::cam
