// The result labels, back colours, evaluation level, result table and
// comments of a tension spring; see tension_results.h.
#include "spring/tension/core/tension_results.h"

#include <algorithm>

namespace zel {
namespace {

// A percentage of the allowable stress, empty when that stress is 0.
std::string PercentOfAllowable(double stress, double allow) {
  return allow == 0 ? std::string() : RoundedText(stress / allow * 100, 1);
}

}  // namespace

TensionResultView BuildTensionResults(TensionSpringData& data, bool rightHandCoiling) {
  const double uf = data.UnitFactor;
  const double a = data.AllowStress;
  const double u = data.UseStress;
  const MaterialTable& mat = data.Materials;
  const int row = MaterialRowOf(data);
  TensionResultView v;

  // 1. Result labels, held units multiplied by the unit factor.
  v.LblZai = mat.MatTabText1[row] + "  " + mat.MatTabText2[row];
  v.LblG = RoundedText(mat.MatTabG[row] * uf, 0);
  v.LbldSen = RoundedText(data.WireDia, 3);
  v.LblLimitStress = RoundedText(uf * a, 1);
  v.LblDNai = RoundedText(data.InnerDia, 3);
  v.LblDGai = RoundedText(data.OuterDia, 3);
  v.LblDAve = RoundedText(data.MeanDia, 3);
  v.LblNSou = RoundedText(data.TotalTurns, 3);
  v.LblK = RoundedText(data.SpringRate * uf, 6);
  v.LblUseLen = ValueText(data.UseLen);
  v.LblUseLoad = RoundedText(data.UseLoad * uf, 3);
  v.LblUseStress = RoundedText(uf * u, 1);
  v.LblUseLimit = PercentOfAllowable(u, a);
  v.LblInitLen = RoundedText(data.FreeLen, 1);
  v.LblInitLoad = RoundedText(uf * data.InitTension, 3);
  v.LblW = RoundedText(data.Weight, 1);
  v.LblC = RoundedText(data.SpringIndex, 3);
  v.LblCapper = RoundedText(data.WahlFactor, 3);

  // 2. The set state; a spring without one leaves its labels empty rather
  // than showing those of an earlier spring.
  v.SetFrameVisible = data.SetLen != 0;
  if (v.SetFrameVisible) {
    v.LblSetLen = ValueText(data.SetLen);
    v.LblSetLoad = RoundedText(data.SetLoad * uf, 3);
    v.LblSetStress = RoundedText(uf * data.SetStress, 1);
    v.LblSetLimit = PercentOfAllowable(data.SetStress, a);
  }

  // 3. The recommended band of the initial tension.
  v.LblInitRange = "初張力推奨範囲 " + FixedText(uf * data.InitTensionMin, 2) + "<初張力<" +
                   FixedText(uf * data.InitTensionMax, 2);

  // 4. Back colours and level; the level is only ever raised.
  int level = kLevelGood;
  auto raise = [&level](int to) { level = std::max(level, to); };
  const bool tooLong = data.FreeLen > data.UseLen;
  if (tooLong) {
    v.LblInitLenColor = ColorCaution;
    v.LblUseLenColor = ColorNG;
    raise(kLevelNG);
  }
  // The 64 % limit, a double of its own before it is compared.
  const double limit = a * 0.8 * 0.8;
  const bool dynamic = data.LoadKind == 1;
  if (limit > u && dynamic) {
    v.LblUseStressColor = ColorCaution;
    raise(kLevelCaution);
  } else if (limit < u && u < a) {
    v.LblUseStressColor = ColorCaution;
    raise(kLevelCaution);
  } else if (u > a) {
    v.LblUseStressColor = ColorNG;
    raise(kLevelNG);
  }
  const bool belowBand = data.InitTension < data.InitTensionMin;
  const bool aboveBand = data.InitTension > data.InitTensionMax;
  if (belowBand || aboveBand) {
    v.LblInitLoadColor = ColorCaution;
    raise(kLevelCaution);
  }
  if (data.TotalTurns < 3) {
    v.LblNSouColor = ColorCaution;
    raise(kLevelCaution);
  }
  if (data.SpringIndex < 4 || data.SpringIndex > 10) {
    v.LblCColor = ColorCaution;
    raise(kLevelCaution);
  }
  v.Level = level;

  // 7. The result table, unit captions after the shown system.
  const SpringUnitSystem units = SpringUnitSystemFor(data.UnitMode);
  SpringResults& r = data.Results;
  r.ResultRows = 0;
  r.SetRow(1, "ばねの種類", data.BaseCaption);
  r.SetRow(2, "材料記号", mat.MatTabText1[row]);
  r.SetRow(3, "材料名称", mat.MatTabText2[row]);
  r.SetNumberRow(4, "横弾性G" + units.StressLabel, v.LblG);
  r.SetNumberRow(5, "線径(mm)", v.LbldSen);
  r.SetNumberRow(6, "許容応力" + units.StressLabel, v.LblLimitStress);
  r.SetNumberRow(7, "内径(mm)", v.LblDNai);
  r.SetNumberRow(8, "外径(mm)", v.LblDGai);
  r.SetNumberRow(9, "平均径(mm)", v.LblDAve);
  r.SetNumberRow(10, "総巻数(巻)", v.LblNSou);
  r.SetWindingRow(11, rightHandCoiling);
  r.SetNumberRow(12, "ばね定数" + units.RateLabel, v.LblK);
  r.SetNumberRow(13, "取付長さ(mm)", v.LblSetLen);
  r.SetNumberRow(14, "取付荷重" + units.LoadLabel, v.LblSetLoad);
  r.SetNumberRow(15, "取付時ねじり応力" + units.StressLabel, v.LblSetStress);
  r.SetNumberRow(16, "取付時許容応力％(%)", v.LblSetLimit);
  r.SetNumberRow(17, "使用時長さ(mm)", v.LblUseLen);
  r.SetNumberRow(18, "使用時荷重" + units.LoadLabel, v.LblUseLoad);
  r.SetNumberRow(19, "使用時ねじり応力" + units.StressLabel, v.LblUseStress);
  r.SetNumberRow(20, "使用時許容応力％(%)", v.LblUseLimit);
  r.SetNumberRow(21, "自由長さ(mm)", v.LblInitLen);
  r.SetNumberRow(22, "初張力" + units.LoadLabel, v.LblInitLoad);
  r.SetNumberRow(23, "初張力推奨下限値" + units.LoadLabel, FixedText(uf * data.InitTensionMin, 3));
  r.SetNumberRow(24, "初張力推奨上限値" + units.LoadLabel, FixedText(uf * data.InitTensionMax, 3));
  r.SetNumberRow(25, "重量(g)", v.LblW);
  r.SetNumberRow(26, "ばね指数", v.LblC);
  r.SetNumberRow(27, "ワール修正係数", v.LblCapper);

  // 8. Evaluation comments, with the comparisons of step 4.
  r.ClearComments();
  if (tooLong) r.AddComment("使用時長さが自由長さより低く不正です．", ColorNG);
  if (limit > u && !dynamic) {
    r.AddComment("使用時のねじり応力が許容応力の６４％以下なので問題はないと考えられます．",
                 ColorWhite);
  } else if (limit > u) {
    r.AddComment(
        "使用時のねじり応力が許容応力の６４％以下なので問題はないと考えられます．"
        "ただし動荷重の場合は環境条件によって寿命は大きく変化しますので注意が必要です．",
        ColorCaution);
  } else if (limit < u && u < a) {
    r.AddComment(
        "使用時のねじり応力が許容応力の６４％を越えているので静荷重でも好ましくありません．"
        "荷重を下げるか素線径を大きくした方がよいでしょう．",
        ColorCaution);
  } else if (u > a) {
    r.AddComment("使用時のねじり応力が許容応力を越えています．荷重を下げるか素線径を大きくしてください．",
                 ColorNG);
  }
  if (!belowBand && !aboveBand) {
    r.AddComment("初張力は鋼バネの推奨範囲に入っていますので妥当な値といえます．", ColorWhite);
  } else if (belowBand && data.InitTension < 0) {
    r.AddComment(
        "初張力が負になっていますのでこの条件では隙間巻になり一般的ではありません．"
        "初張力を大きくするには使用時荷重を上げるかバネ定数を小さくします．"
        "取付条件もチェックしてください．",
        ColorCaution);
  } else if (belowBand) {
    r.AddComment(
        "初張力が鋼バネの推奨値の下限より小さいのでもう少し大きくなるようにした方が良いでしょう．"
        "初張力を大きくするには使用時荷重を上げるかバネ定数を小さくします．",
        ColorCaution);
  } else {
    r.AddComment(
        "初張力が鋼バネの推奨値の上限より大きいのでもう少し小さくなるようにした方が良いでしょう．"
        "初張力を小さくするには使用時荷重を下げるかバネ定数を大きくします．",
        ColorCaution);
  }
  if (data.TotalTurns < 3) {
    r.AddComment(
        "総巻数は３巻以上が適当なのでもう少し多い方がよいでしょう．"
        "有効巻数を増やすにはバネ定数かコイル径を小さくするか素線径を大きくします．",
        ColorCaution);
  } else {
    r.AddComment("総巻数は３巻以上が適当なので妥当な値といえます．", ColorWhite);
  }
  if (data.SpringIndex < 4) {
    r.AddComment(
        "バネ指数は４から１０が適当なのでもう少し大きい方がよいでしょう．"
        "大きくするには素線径を小さくするかコイル径を大きくします．",
        ColorCaution);
  } else if (data.SpringIndex > 10) {
    r.AddComment(
        "バネ指数は４から１０が適当なのでもう少し小さい方がよいでしょう．"
        "小さくするには素線径を大きくするかコイル径を小さくします．",
        ColorCaution);
  } else {
    r.AddComment("バネ指数は４から１０が適当なので妥当な値といえます．", ColorWhite);
  }
  return v;
}

}  // namespace zel
