// The tension spring window's calculation: the calculate button, the result
// tab with its coloured labels and judgement picture, the spring picture and
// the input reference figure.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "spring/tension/app/tension_reference_figure.h"
#include "spring/tension/app/zevo2.h"
#include "spring/tension/app/zevo2_picture.h"
#include "spring/tension/core/tension_calc.h"
#include "spring/tension/core/tension_results.h"

namespace zel {

void Zevo2::BtnClc_Click() {
  ReadBoxes();
  const SpringMessage message = CalculateTension(Data);
  if (!message.Empty()) {
    ShowCalcMessage(message);
    return;
  }
  ShowTensionResults();
  DrawTensionSpring();
  UpdateOutputButtons();
}

void Zevo2::ShowResultView(const TensionResultView& v) {
  const std::pair<QLabel*, const std::string*> labels[] = {
      {LblZai, &v.LblZai},           {LblG, &v.LblG},           {LbldSen, &v.LbldSen},
      {LblLimitStress, &v.LblLimitStress}, {LblDNai, &v.LblDNai},   {LblDGai, &v.LblDGai},
      {LblDAve, &v.LblDAve},         {LblNSou, &v.LblNSou},     {LblK, &v.LblK},
      {LblUseLen, &v.LblUseLen},     {LblUseLoad, &v.LblUseLoad}, {LblUseStress, &v.LblUseStress},
      {LblUseLimit, &v.LblUseLimit}, {LblInitLen, &v.LblInitLen}, {LblInitLoad, &v.LblInitLoad},
      {LblW, &v.LblW},               {LblC, &v.LblC},           {LblCapper, &v.LblCapper},
      {LblSetLen, &v.LblSetLen},     {LblSetLoad, &v.LblSetLoad}, {LblSetStress, &v.LblSetStress},
      {LblSetLimit, &v.LblSetLimit}, {LblInitRange, &v.LblInitRange}};
  for (const auto& [label, text] : labels) label->setText(Q(*text));
  SetLabelBack(LblInitLen, v.LblInitLenColor);
  SetLabelBack(LblUseLen, v.LblUseLenColor);
  SetLabelBack(LblUseStress, v.LblUseStressColor);
  SetLabelBack(LblInitLoad, v.LblInitLoadColor);
  SetLabelBack(LblNSou, v.LblNSouColor);
  SetLabelBack(LblC, v.LblCColor);
  FrameSet->setVisible(v.SetFrameVisible);
  OptLen[1]->setEnabled(v.SetFrameVisible);
}

void Zevo2::ShowTensionResults() {
  const TensionResultView view = BuildTensionResults(Data, OptRot[0]->isChecked());
  ShowResultView(view);
  ShowCalculated(view.Level, Data.Results);
}

void Zevo2::DrawTensionSpring() {
  if (Data.ResultsValid != 1) return;
  NameSpringPicture();
  TensionDrawValues v;
  v.HookKind = Data.HookKind;
  v.DrawLen = LenChoice == 1 ? Data.SetLen : (LenChoice == 2 ? Data.UseLen : Data.FreeLen);
  v.MeanDia = Data.MeanDia;
  v.InnerDia = Data.InnerDia;
  v.OuterDia = Data.OuterDia;
  v.WireDia = Data.WireDia;
  v.HookLen = Data.HookLen;
  v.TotalTurns = Data.TotalTurns;
  v.ChkHook = ChkHook->isChecked() ? 1 : 0;
  v.ChkRot = ChkRot->isChecked() ? 1 : 0;
  v.ArcReverse = st_.StartUp.ArcReverse;
  v.BoxAspect = PictureAspect();
  v.PanX = View.ViewPanX;
  v.PanY = View.ViewPanY;
  v.ZoomScale = View.ViewScale;
  Picture = DrawTensionPicture(Pic1->canvas(), v);
  TakeDrawnView(Picture.View);
}

void Zevo2::DrawSanko() { DrawTensionReferenceFigure(PicSanko->canvas()); }

}  // namespace zel
