// The torsion spring window's calculation: the calculate button, the result
// tab with its coloured labels and judgement picture, the material chart of
// the allowable bending stress, the spring picture, and the window's part of
// the outputs (the fixed-list report over SavePreViewData, its CSV file).
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>

#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "spring/torsion/app/bane3.h"
#include "spring/torsion/app/torsion_reference_figure.h"
#include "spring/torsion/core/torsion_calc.h"
#include "spring/torsion/core/torsion_results.h"
#include "spring/torsion/outputs/torsion_outputs.h"
#include "spring/torsion/picture/torsion_chart.h"
#include "spring/torsion/picture/torsion_picture.h"

namespace zel {

void Bane3::BtnClc_Click() {
  ReadBoxes();
  const SpringMessage message = CalculateTorsion(Data);
  if (!message.Empty()) {
    ShowCalcMessage(message);
    return;
  }
  ShowTorsionResults();
  DrawTorsionSpring();
  UpdateOutputButtons();
}

void Bane3::ShowResultLabels(const TorsionResultLabels& v) {
  const std::pair<QLabel*, const std::string*> labels[] = {
      {LblZai, &v.LblZai},           {LblE, &v.LblE},             {LbldSen, &v.LbldSen},
      {LblLimitStress, &v.LblLimitStress}, {LblDNai, &v.LblDNai}, {LblDGai, &v.LblDGai},
      {LblDAve, &v.LblDAve},         {LblNyuko, &v.LblNyuko},     {LblK, &v.LblK},
      {LblFreeAng, &v.LblFreeAng},   {LblMaxAng, &v.LblMaxAng},   {LblMaxTorque, &v.LblMaxTorque},
      {LblMaxStress, &v.LblMaxStress}, {LblMaxLimit, &v.LblMaxLimit}, {LblZaiLen, &v.LblZaiLen},
      {LblW, &v.LblW},               {LblJumyo, &v.LblJumyo}};
  for (const auto& [label, text] : labels) label->setText(Q(*text));
  SetLabelBack(LblJumyo, v.JumyoColor);
  SetLabelBack(LblNyuko, v.NyukoColor);
}

void Bane3::ShowTorsionResults() {
  const TorsionResultLabels labels = BuildTorsionResults(Data, BaseCaption, Results_);
  ShowResultLabels(labels);
  ShowCalculated(labels.Judgement, Results_);
}

void Bane3::DrawChartPicture(Canvas& pic, const MaterialChartInput& in) { DrawTorsionMaterialChart(pic, in); }

void Bane3::DrawSanko() { DrawTorsionReferenceFigure(PicSanko->canvas()); }

void Bane3::DrawTorsionSpring() {
  if (Data.Calculated != 1) return;
  NameSpringPicture();
  TorsionPictureInput in;
  in.CoilDiaInner = Data.CoilDiaInner;
  in.CoilDiaOuter = Data.CoilDiaOuter;
  in.ArmLength1 = Data.ArmLength1;
  in.ArmLength2 = Data.ArmLength2;
  in.FreeAngle = Data.FreeAngle;
  in.MaxAngle = Data.MaxAngle;
  in.PictureAngle = LenChoice == 1 ? 1 : 0;
  in.ArcReverse = st_.StartUp.ArcReverse;
  SpringViewInput view;
  view.BoxAspect = PictureAspect();
  view.PanX = View.ViewPanX;
  view.PanY = View.ViewPanY;
  view.ZoomScale = View.ViewScale;
  Picture = BuildTorsionPicture(in, view);
  ReplaySpringPicture(Pic1->canvas(), Picture, in.ArcReverse);
  TakeDrawnView(Picture.View);
}

report::ReportProfile Bane3::OutputReportProfile() {
  return report::ReportProfile::FixedListFamily([this] { SavePreViewData(); });
}

void Bane3::WriteCsvFile(TextWriter& out) {
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  TorsionCsvValues v;
  v.Title = rs.Title;
  v.FileDateText = rs.FileDateText;
  v.Comment = rs.Comment;
  std::tie(v.MatSymbol, v.MatName) = MaterialTexts(Data.MaterialIndex);
  v.StressUnit = UnitText(LblTanStress, 1);
  v.RateUnit = UnitText(LblTanBaneK, 1);
  // The maximum torque's unit: the last of the load units, the places no
  // label fills being dropped.
  v.TorqueUnit = LblTanLoad.empty() ? std::string() : LabelText(LblTanLoad.back());
  const std::pair<std::string*, QLabel*> labels[] = {
      {&v.LblE, LblE},           {&v.LbldSen, LbldSen},       {&v.LblLimitStress, LblLimitStress},
      {&v.LblDNai, LblDNai},     {&v.LblDGai, LblDGai},       {&v.LblDAve, LblDAve},
      {&v.LblNyuko, LblNyuko},   {&v.LblK, LblK},             {&v.LblFreeAng, LblFreeAng},
      {&v.LblMaxAng, LblMaxAng}, {&v.LblMaxTorque, LblMaxTorque}, {&v.LblMaxStress, LblMaxStress},
      {&v.LblMaxLimit, LblMaxLimit}, {&v.LblZaiLen, LblZaiLen}, {&v.LblW, LblW},
      {&v.LblJumyo, LblJumyo}};
  for (const auto& [field, label] : labels) *field = LabelText(label);
  WriteTorsionCsv(out, v);
}

}  // namespace zel
