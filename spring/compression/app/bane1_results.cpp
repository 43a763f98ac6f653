// The compression spring window's calculation: the calculate button, the
// result tab with its coloured labels and judgement picture, the spring
// picture, its report profile and its data-sheet CSV.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <tuple>

#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "spring/compression/app/bane1.h"
#include "spring/compression/app/compression_reference_figure.h"
#include "spring/compression/core/compression_calc.h"
#include "spring/compression/core/compression_results.h"
#include "spring/compression/outputs/compression_outputs.h"

namespace zel {

void Bane1::BtnClc_Click() {
  ReadBoxes();
  const SpringMessage message = CalculateCompression(Data);
  if (!message.Empty()) {
    ShowCalcMessage(message);
    return;
  }
  // A tip thickness larger than the wire was taken as the wire's: the box
  // shows it, as a change of the box that undo takes back, and the results
  // are of the box as it now stands.
  if (const QString taken = Q(Data.TxtZaken); TxtZaken->text() != taken) {
    PrevText = S(TxtZaken->text());
    TxtZaken->setText(taken);
    Data.Calculated = 1;
  }
  ShowCompressionResults();
  DrawCompressionSpring();
  UpdateOutputButtons();
}

void Bane1::ShowResultView(const CompressionResultView& v) {
  const std::pair<QLabel*, const std::string*> labels[] = {
      {LblZai, &v.LblZai},           {LblG, &v.LblG},
      {LbldSen, &v.LbldSen},         {LblLimitStress, &v.LblLimitStress},
      {LblDNai, &v.LblDNai},         {LblDGai, &v.LblDGai},
      {LblDAve, &v.LblDAve},         {LblNyuko, &v.LblNyuko},
      {LblNSou, &v.LblNSou},         {LblNSouZamaki, &v.LblNSouZamaki},
      {LblK, &v.LblK},               {LblSetLen, &v.LblSetLen},
      {LblSetLoad, &v.LblSetLoad},   {LblSetStress, &v.LblSetStress},
      {LblSetLimit, &v.LblSetLimit}, {LblMaxLen, &v.LblMaxLen},
      {LblMaxLoad, &v.LblMaxLoad},   {LblMaxStress, &v.LblMaxStress},
      {LblMaxLimit, &v.LblMaxLimit}, {LblStickLen, &v.LblStickLen},
      {LblStickLoad, &v.LblStickLoad}, {LblStickStress, &v.LblStickStress},
      {LblStickLimit, &v.LblStickLimit}, {LblFreeLen, &v.LblFreeLen},
      {LblW, &v.LblW},               {LblC, &v.LblC},
      {LblCapper, &v.LblCapper},     {LblZakutu, &v.LblZakutu}};
  for (const auto& [label, text] : labels) label->setText(Q(*text));
  const std::pair<QLabel*, Color> colours[] = {
      {LblSetLen, v.LblSetLenColor},     {LblMaxLen, v.LblMaxLenColor},     {LblStickLen, v.LblStickLenColor},
      {LblSetLimit, v.LblSetLimitColor}, {LblMaxLimit, v.LblMaxLimitColor}, {LblStickLimit, v.LblStickLimitColor},
      {LblZakutu, v.LblZakutuColor},     {LblNyuko, v.LblNyukoColor},       {LblC, v.LblCColor}};
  for (const auto& [label, colour] : colours) SetLabelBack(label, colour);
}

void Bane1::ShowCompressionResults() {
  const CompressionResultView view = BuildCompressionResults(Data, SpringWindow::OptRot[0]->isChecked());
  ShowResultView(view);
  ShowCalculated(view.Level, Data.Results);
}

void Bane1::DrawSanko() { DrawCompressionReferenceFigure(PicSanko->canvas()); }

void Bane1::DrawCompressionSpring() {
  if (Data.Calculated != 1) return;
  NameSpringPicture();
  CompressionPictureInput in;
  in.MeanDia = Data.CoilDiaMean;
  in.WireDia = Data.WireDia;
  in.TipThickness = Data.TipThickness;
  in.TotalTurns = Data.TotalTurns;
  in.SetLength = Data.SetLength;
  in.MaxLength = Data.MaxLength;
  in.SolidLength = Data.SolidLength;
  in.FreeLength = Data.FreeLength;
  in.OptDraw = drawChoice_;
  in.OptLen = LenChoice;
  in.ChkRot = ChkRot->isChecked() ? 1 : 0;
  in.ArcReverse = st_.StartUp.ArcReverse;
  in.BoxAspect = PictureAspect();
  in.PanX = View.ViewPanX;
  in.PanY = View.ViewPanY;
  in.ZoomScale = View.ViewScale;
  zel::DrawCompressionSpring(Pic1->canvas(), in, Picture);
  TakeDrawnView(Picture.Picture.View);
}

report::ReportProfile Bane1::OutputReportProfile() {
  return report::ReportProfile::FixedListFamily([this] { SavePreViewData(); });
}

void Bane1::WriteDataSheetCsv(TextWriter& out) {
  CompressionDataSheet s;
  s.Title = st_.Report.ReportSettings.Title;
  std::tie(s.MatSymbol, s.MatName) = MaterialTexts(Data.MatIndex);
  s.RightHand = SpringWindow::OptRot[0]->isChecked();
  s.RateUnit = UnitText(LblTanBaneK, 1);
  s.LoadUnit = UnitText(LblTanLoad, 2);
  s.StressUnit = UnitText(LblTanStress, 3);
  const std::pair<std::string*, QLabel*> labels[] = {
      {&s.LbldSen, LbldSen},           {&s.LblDNai, LblDNai},         {&s.LblDGai, LblDGai},
      {&s.LblDAve, LblDAve},           {&s.LblNyuko, LblNyuko},       {&s.LblNSou, LblNSou},
      {&s.LblK, LblK},                 {&s.LblSetLen, LblSetLen},     {&s.LblSetLoad, LblSetLoad},
      {&s.LblSetStress, LblSetStress}, {&s.LblMaxLen, LblMaxLen},     {&s.LblMaxLoad, LblMaxLoad},
      {&s.LblMaxStress, LblMaxStress}, {&s.LblStickLen, LblStickLen}, {&s.LblStickLoad, LblStickLoad},
      {&s.LblStickStress, LblStickStress}, {&s.LblFreeLen, LblFreeLen}, {&s.LblW, LblW}};
  for (const auto& [field, label] : labels) *field = LabelText(label);
  WriteCompressionDataSheetCsv(out, s);
}

}  // namespace zel
