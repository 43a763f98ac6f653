#include "cam/report/cam_report.h"

#include "cam/text_outputs/cam_text_outputs.h"

#include <cmath>
#include <cstdio>

#include "common/format.h"
#include "common/textio.h"

namespace zel::cam {

using report::HandoffCell;
using report::HandoffRow;
using report::HandoffSection;

void SetCamReportSections(ReportSectionTable& sections) {
  for (size_t i = 0; i < kCamReportSections.size(); ++i) {
    const size_t k = i + 1;
    sections.Keys[k] = kCamReportSections[i].Key;
    sections.EndKeys[k] = std::string(kCamReportSections[i].Key) + "_END";
    sections.ColCount[k] = kCamReportSections[i].Columns;
  }
}

namespace {

HandoffCell Number(const std::string& text) { return HandoffCell::Num(Val(text)); }

const std::vector<double>& Column(const CamTables& t, int c) {
  const std::vector<double>* columns[] = {&t.CamDisp,     &t.ContourR,      &t.ContourAng, &t.RollerPathR,
                                          &t.RollerPathAng, &t.CutterPathR, &t.CutterPathAng, &t.PressAngle,
                                          &t.ContourCurv, &t.RollerPathCurv};
  return *columns[c];
}

}  // namespace

std::vector<HandoffSection> CamReportSections(const CamReportSource& src) {
  std::vector<HandoffSection> out;

  HandoffSection cam{"CAM_DATA", {}};
  cam.Rows.push_back({"カムデータ", ""});
  for (size_t i = 0; i < src.ItemLabels.size(); ++i) {
    const std::string text = i < src.ItemTexts.size() ? src.ItemTexts[i] : std::string();
    cam.Rows.push_back({src.ItemLabels[i], DisplayNumberText(Val(text))});
  }
  cam.Rows.push_back({"カム回転方向", src.Rotation == 0 ? "時計回り" : "反時計回り"});
  out.push_back(std::move(cam));

  HandoffSection koutei{"KOUTEI_DATA", {}};
  koutei.Rows.push_back({"行程データ", "行程数", HandoffCell::Int(src.SegmentCount), "初期変位", Number(src.InitText)});
  koutei.Rows.push_back({"行程No", "開始角度", "終了角度", "相対変位", "カム曲線"});
  for (int k = 0; k < src.SegmentCount; ++k) {
    const auto at = [k](const std::vector<double>& v) { return k < static_cast<int>(v.size()) ? v[k] : 0.0; };
    const std::string curve = k < static_cast<int>(src.SegCurveNames.size()) ? src.SegCurveNames[k] : "";
    koutei.Rows.push_back({HandoffCell::Int(k + 1), HandoffCell::Num(at(src.SegStart)),
                           HandoffCell::Num(at(src.SegEnd)), HandoffCell::Num(at(src.SegDisp)), curve});
  }
  out.push_back(std::move(koutei));

  HandoffSection hyouka{"HYOUKA_DATA", {}};
  hyouka.Rows.push_back({"評価データ", "", src.TimingCaption, src.PlaceCaption});
  hyouka.Rows.push_back(
      {src.OutCaptions[0], Number(src.LblPress[0]), Number(src.LblPress[1]), Number(src.LblPress[2])});
  hyouka.Rows.push_back({src.OutCaptions[1], Number(src.LblTotu[0]), Number(src.LblTotu[1]), Number(src.LblTotu[2])});
  if (src.LblOu[0].find("凹部なし") != std::string::npos) {
    hyouka.Rows.push_back({src.OutCaptions[2], src.LblOu[0], "", ""});
  } else {
    hyouka.Rows.push_back({src.OutCaptions[2], Number(src.LblOu[0]), Number(src.LblOu[1]), Number(src.LblOu[2])});
  }
  out.push_back(std::move(hyouka));

  HandoffSection zahyo{"ZAHYO_DATA", {}};
  HandoffRow head{"座標データ"};
  for (int i = 0; i < 10; ++i) head.emplace_back("");
  zahyo.Rows.push_back(head);
  zahyo.Rows.push_back({"θ", "変位(" + src.DisplacementUnit + ")", "カム輪郭", "角度β", "ローラ中心", "角度βｒ",
                        "カッタ中心", "角度βｃ", "圧力角", "カム輪郭", "ローラ中心"});
  zahyo.Rows.push_back({"", "", "距離Ｒ", "", "軌跡距離Ｒｒ", "", "軌跡Ｒｃ", "", "圧力角", "曲率", "曲率"});
  if (src.Tables != nullptr && src.Step > 0) {
    for (int v = 0; v <= 3600; v += src.Step) {
      HandoffRow row{HandoffCell::Num(v / 10.0)};
      for (int c = 0; c < 10; ++c) row.emplace_back(FormatSignificant(Column(*src.Tables, c)[static_cast<size_t>(v)]));
      zahyo.Rows.push_back(std::move(row));
    }
  }
  out.push_back(std::move(zahyo));
  return out;
}

// ---- picture file --------------------------------------------------------------------

void PictureFileSink::Kind(int kind) {
  if (kind >= 0 && kind < kCamLayerKinds) out_.PenColor(static_cast<int>(Val(layers_.colors[static_cast<size_t>(kind)])));
}
void PictureFileSink::Line(double x1, double y1, double x2, double y2) { out_.Line(x1, y1, x2, y2); }
void PictureFileSink::Arc(double sx, double sy, double cx, double cy, double ex, double ey) {
  out_.Arc(sx, sy, cx, cy, ex, ey, false);
}
void PictureFileSink::Circle(double cx, double cy, double r) { out_.Circle(cx, cy, r); }

report::PictureFileWriter CamPictureFile(const std::string& caption, double heightTwips, double widthTwips,
                                         const CamShape& shape, const CamOutputChoice& choice,
                                         const CamLayers& layers) {
  const double S = shape.S;
  report::PictureFileWriter out({caption, heightTwips, widthTwips, -S, S, -S, S}, report::ExtentOrder::Corners);
  PictureFileSink sink(out, layers);
  WriteCamShape(sink, shape, choice);
  return out;
}

report::PictureFileWriter ChartPictureFile(const ChartPictureSource& src) {
  double xs = 0, ys = 0;
  report::PictureHeader head{src.Caption, src.HeightTwips, src.WidthTwips, 0, 0, 0, 0};
  if (src.ImgColor != 0) {
    xs = src.Width / 360;
    ys = src.Height / 2 / src.Range;
    head = {src.Caption, src.Height, src.Width, -10, src.Width, -src.Height, src.Height};
  }
  report::PictureFileWriter out(head, report::ExtentOrder::Corners);
  const double h = src.TextHeight;
  const int R = static_cast<int>(std::nearbyint(src.Range));
  const int G = std::max(1, static_cast<int>(std::nearbyint(src.Step)));
  const auto labels = [&] {
    for (int v = -R; v <= R; v += G) out.Text(-30 * xs, (v + 0.5 * h) * ys, h, ChartLabel(v));
  };

  out.RgbColor(200, 200, 200);
  for (int v = -R; v <= R; v += G) {
    out.Line(0, v * ys, 360 * xs, v * ys);
    out.Text(-30 * xs, (v + 0.5 * h) * ys, h, ChartLabel(v));
  }
  for (int x = 0; x <= 360; x += 30) out.Line(x * xs, -R * ys, x * xs, R * ys);
  out.PenColor(static_cast<int>(Val(src.Colors[0])));
  for (int v = -R; v <= R; v += G) {
    if (v == 0) out.Line(0, 0, 360 * xs, 0);
  }
  labels();
  for (int x : {0, 360}) out.Line(x * xs, -R * ys, x * xs, R * ys);
  const double ty = (-R - 0.2 * h) * ys;
  out.Text(-2 * xs, ty, h, "0");
  out.Text(170 * xs, ty, h, "180");
  out.Text(350 * xs, ty, h, "360");

  out.PenColor(static_cast<int>(Val(src.Colors[1])));
  double x = 0, y = src.InitialDisp;
  for (size_t k = 0; k < src.SegStart.size() && k < src.SegEnd.size() && k < src.SegDisp.size(); ++k) {
    if (x < src.SegStart[k]) out.Line(x * xs, y * ys, src.SegStart[k] * xs, y * ys);
    const double y1 = y + src.SegDisp[k];
    if (src.SegStart[k] < src.SegEnd[k]) out.Line(src.SegStart[k] * xs, y * ys, src.SegEnd[k] * xs, y1 * ys);
    x = src.SegEnd[k];
    y = y1;
  }
  if (src.CamCurve && src.Tables != nullptr) {
    out.PenColor(static_cast<int>(Val(src.Colors[2])));
    const std::vector<double>& d = src.Tables->CamDisp;
    for (int t = 0; t < 360; ++t) {
      out.Line(t * xs, d[static_cast<size_t>(10 * t)] * ys, (t + 1) * xs, d[static_cast<size_t>(10 * t + 10)] * ys);
    }
  }
  return out;
}

// ---- report profile ---------------------------------------------------------------------

report::TemplateShape CamTemplateShape() { return report::PlainTemplateShape(9, 12, 4); }

report::TemplateLayout CamTemplateLayout() {
  report::TemplateLayout l;
  l.Shape = CamTemplateShape();
  l.HideFlags = {0, 1, 2, 3, 4, 5, 0, 0, 0, 0};
  report::TemplateDialogLayout& d = l.Dialog;
  d.Tabs = {{"カムデータ", {1}, {}}, {"行程データ", {2}, {}}, {"評価データ", {3}, {}}, {"座標データ", {4}, {}}};
  d.Headings[1] = {"項目", "値"};
  d.Headings[2] = {"行程No", "開始角度", "終了角度", "相対変位", "カム曲線"};
  d.Headings[3] = {"項目", "値", "タイミング", "発生位置"};
  d.Headings[4] = {"θ ",
                   "変位",
                   "カム輪郭   距離Ｒ",
                   "角度β",
                   "ローラ中心  軌跡距離Ｒｒ",
                   "角度βｒ",
                   "カッタ中心    軌跡Ｒｃ",
                   "角度βｃ",
                   "圧力角",
                   "カム輪郭   曲率",
                   "ローラ中心    曲率"};
  report::TemplateDesign& g = l.Design;
  g.Places = 5;
  g.Extents = report::ExtentOrder::Corners;
  g.DrawingEnlarge = 1.0;
  g.ShadeFromAnyFirstCell = true;
  g.NoScaleWord = "タイミング";
  g.HiddenByWindow = true;
  return l;
}

report::ReportProfile CamReportProfile(std::function<void()> savePreViewData) {
  return report::ReportProfile::TemplateFamily(CamTemplateLayout(), std::move(savePreViewData));
}

}  // namespace zel::cam
