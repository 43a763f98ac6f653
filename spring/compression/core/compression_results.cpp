// The result labels, colours, judgement, result table and comments of a
// compression spring; see compression_results.h.
#include "spring/compression/core/compression_results.h"

#include <algorithm>

#include "common/textio.h"

namespace zel {
namespace {

// A percentage of the allowable stress, one decimal; empty when that stress
// is 0 (the calculation refuses such a spring, this keeps a NaN out anyway).
std::string PercentOf(double stress, double allow) {
  return allow == 0 ? std::string() : RoundedText(stress / allow * 100, 1);
}

}  // namespace

CompressionResultView BuildCompressionResults(CompressionSpringData& data, bool rightHandCoiling) {
  const double F = data.UnitFactor;
  const double ta = data.AllowStress;
  const double t2 = data.MaxStress;
  const MaterialTable& mat = data.Materials;
  const int row = MaterialRowOf(data);
  CompressionResultView v;

  // 1. Labels.
  v.LblZai = mat.MatTabText1[row] + "  " + mat.MatTabText2[row];
  v.LblG = RoundedText(mat.MatTabG[row] * F, 0);
  v.LbldSen = RoundedText(data.WireDia, 3);
  v.LblLimitStress = RoundedText(ta * F, 1);
  v.LblDNai = RoundedText(data.CoilDiaInner, 3);
  v.LblDGai = RoundedText(data.CoilDiaOuter, 3);
  v.LblDAve = RoundedText(data.CoilDiaMean, 3);
  v.LblNyuko = RoundedText(data.ActiveTurns, 3);
  v.LblNSou = RoundedText(data.TotalTurns, 3);
  v.LblNSouZamaki = RoundedText(2 * data.EndTurns, 3);
  v.LblK = RoundedText(data.SpringRate * F, 6);
  v.LblSetLen = ValueText(data.SetLength);
  v.LblSetLoad = RoundedText(data.SetLoad * F, 3);
  v.LblSetStress = RoundedText(data.SetStress * F, 1);
  v.LblSetLimit = PercentOf(data.SetStress, ta);
  v.LblMaxLen = ValueText(data.MaxLength);
  v.LblMaxLoad = RoundedText(data.MaxLoad * F, 3);
  v.LblMaxStress = RoundedText(t2 * F, 1);
  v.LblMaxLimit = PercentOf(t2, ta);
  v.LblStickLen = RoundedText(data.SolidLength, 1);
  v.LblStickLoad = RoundedText(data.SolidLoad * F, 3);
  v.LblStickStress = RoundedText(data.SolidStress * F, 1);
  v.LblStickLimit = PercentOf(data.SolidStress, ta);
  v.LblFreeLen = RoundedText(data.FreeLength, 1);
  v.LblW = RoundedText(data.SpringWeight, 1);
  v.LblC = RoundedText(data.SpringIndex, 3);
  v.LblCapper = RoundedText(data.WahlFactor, 3);
  const double pk = data.BucklingLoad;
  v.LblZakutu = pk >= kNoBuckling ? "*****" : RoundedText(pk * F, 3);

  // 2. Colours and judgement; percentages as the labels show them.
  int level = kLevelGood;
  auto raise = [&level](int to) { level = std::max(level, to); };
  const double hs = data.SolidLength;
  if (data.SetLength < hs) {
    v.LblSetLenColor = ColorNG;
    v.LblStickLenColor = ColorCaution;
    raise(kLevelNG);
  } else {
    v.LblSetLenColor = ColorWhite;
    v.LblStickLenColor = ColorWhite;
  }
  if (data.MaxLength < hs) {
    v.LblMaxLenColor = ColorNG;
    v.LblStickLenColor = ColorCaution;
    raise(kLevelNG);
  } else {
    v.LblMaxLenColor = ColorWhite;
    v.LblStickLenColor = ColorWhite;
  }
  if (Val(v.LblSetLimit) > 80) {
    v.LblSetLimitColor = ColorCaution;
    raise(kLevelCaution);
  }
  const double maxPercent = Val(v.LblMaxLimit);
  if (maxPercent > 100) {
    v.LblMaxLimitColor = ColorNG;
    raise(kLevelNG);
  } else if (maxPercent > 80) {
    v.LblMaxLimitColor = ColorCaution;
    raise(kLevelCaution);
  }
  if (Val(v.LblStickLimit) > 100) {
    v.LblStickLimitColor = ColorCaution;
    raise(kLevelCaution);
  }
  const double p2 = data.MaxLoad, ps = data.SolidLoad;
  if (p2 < pk && pk < ps) {
    v.LblZakutuColor = ColorCaution;
    raise(kLevelCaution);
  } else if (pk < p2) {
    v.LblZakutuColor = ColorNG;
    raise(kLevelNG);
  }
  if (data.ActiveTurns < 3) {
    v.LblNyukoColor = ColorCaution;
    raise(kLevelCaution);
  }
  if (data.SpringIndex < 4 || data.SpringIndex > 10) {
    v.LblCColor = ColorCaution;
    raise(kLevelCaution);
  }
  v.Level = level;

  // 3. The result table.
  const SpringUnitSystem u = SpringUnitSystemFor(data.UnitMode);
  SpringResults& r = data.Results;
  r.ResultRows = 0;
  r.SetRow(1, "ばねの種類", data.BaseCaption);
  r.SetRow(2, "材料記号", mat.MatTabText1[row]);
  r.SetRow(3, "材料名称", mat.MatTabText2[row]);
  r.SetNumberRow(4, "横弾性係数G" + u.StressLabel, v.LblG);
  r.SetNumberRow(5, "線径(mm)", v.LbldSen);
  r.SetNumberRow(6, "許容応力" + u.StressLabel, v.LblLimitStress);
  r.SetNumberRow(7, "内径(mm)", v.LblDNai);
  r.SetNumberRow(8, "外径(mm)", v.LblDGai);
  r.SetNumberRow(9, "平均径(mm)", v.LblDAve);
  r.SetNumberRow(10, "有効巻数(巻)", v.LblNyuko);
  r.SetNumberRow(11, "総巻数(巻)", v.LblNSou);
  r.SetNumberRow(12, "総座巻数(巻)", v.LblNSouZamaki);
  r.SetWindingRow(13, rightHandCoiling);
  r.SetNumberRow(14, "ばね定数" + u.RateLabel, v.LblK);
  r.SetNumberRow(15, "取付長さ(mm)", v.LblSetLen);
  r.SetNumberRow(16, "取付荷重" + u.LoadLabel, v.LblSetLoad);
  r.SetNumberRow(17, "取付時ねじり応力" + u.StressLabel, v.LblSetStress);
  r.SetNumberRow(18, "取付時許容応力％(%)", v.LblSetLimit);
  r.SetNumberRow(19, "最大荷重時長さ(mm)", v.LblMaxLen);
  r.SetNumberRow(20, "最大荷重" + u.LoadLabel, v.LblMaxLoad);
  r.SetNumberRow(21, "最大荷重時ねじり応力" + u.StressLabel, v.LblMaxStress);
  r.SetNumberRow(22, "最大荷重時許容応力％(%)", v.LblMaxLimit);
  r.SetNumberRow(23, "密着長さ(mm)", v.LblStickLen);
  r.SetNumberRow(24, "密着荷重" + u.LoadLabel, v.LblStickLoad);
  r.SetNumberRow(25, "密着時ねじり応力" + u.StressLabel, v.LblStickStress);
  r.SetNumberRow(26, "密着時許容応力％(%)", v.LblStickLimit);
  r.SetNumberRow(27, "座屈荷重" + u.LoadLabel, v.LblZakutu);
  r.SetNumberRow(28, "自由長さ(mm)", v.LblFreeLen);
  r.SetNumberRow(29, "重量(g)", v.LblW);
  r.SetNumberRow(30, "ばね指数", v.LblC);
  r.SetNumberRow(31, "ワール修正係数", v.LblCapper);

  // 4. Comments, on the unrounded values.
  r.ClearComments();
  if (hs > data.MaxLength) {
    r.AddComment(
        "最大荷重時長さが密着長さより低く不正です．最大荷重長さを長くしてください．"
        "密着長さを低くするにはバネ定数かコイル径を大きくして有効巻数を減らすのが効果的です．",
        ColorNG);
  }
  if (data.SetLength > data.FreeLength) {
    r.AddComment("取付長さが自由長さより長く不正です．取付長さを低くしてください．", ColorNG);
  }
  const double eighty = 0.8 * ta;
  if (eighty > t2) {
    if (data.LoadType == 1) {
      r.AddComment(
          "最大荷重時のねじり応力が許容応力の８０％以下なので問題はないと考えられます．"
          "ただし動荷重の場合は環境条件によって寿命は大きく変化しますので注意が必要です．",
          ColorCaution);
    } else {
      r.AddComment("最大荷重時のねじり応力が許容応力の８０％以下なので問題はないと考えられます．",
                   ColorWhite);
    }
  } else if (eighty < t2 && t2 < ta) {
    r.AddComment(
        "最大荷重時のねじり応力が許容応力の８０％を越えているので静荷重でも好ましくありません．"
        "荷重を下げるか素線径を大きくした方がよいでしょう．",
        ColorCaution);
  } else if (t2 > ta) {
    r.AddComment("最大荷重時のねじり応力が許容応力を越えています．荷重を下げるか素線径を大きくしてください．",
                 ColorNG);
  }
  if (data.SolidStress > ta && ta > t2) {
    r.AddComment(
        "密着時のねじり応力が許容応力を越えているので好ましくありません．"
        "密着させないように取り扱う必要があるので可能であれば条件を変更した方がよいでしょう．",
        ColorCaution);
  }
  if (pk == kNoBuckling || pk > 5 * ps) {
    r.AddComment("両端固定座屈荷重が十分大きいので密着まで座屈はしないといえます．", ColorWhite);
  } else if (pk > p2 && pk > ps) {
    r.AddComment(
        "両端固定座屈荷重が最大荷重より大きいので座屈はしないといえます．"
        "ただし荷重が偏心していたり固定の精度が悪いと座屈する可能性もあるので"
        "もう少しコイル径を大きくするかガイド等を用いた方がよいでしょう．",
        ColorWhite);
  } else if (p2 < pk && pk < ps) {
    r.AddComment(
        "両端固定座屈荷重が最大荷重より大きいので座屈はしないといえます．"
        "ただし密着時荷重より小さいので密着時には座屈が発生し、"
        "荷重が偏心していたり固定の精度が悪いと最大荷重時でも座屈する可能性が大きいので"
        "コイル径を大きくするかガイド等を用いた方がよいでしょう．",
        ColorCaution);
  } else if (pk < p2) {
    r.AddComment("両端固定座屈荷重が最大荷重より小さいので座屈します．コイル径を大きくするかガイド等が必要です．",
                 ColorNG);
  }
  if (data.ActiveTurns < 3) {
    r.AddComment(
        "有効巻数は３巻以上が適当なのでもう少し多い方がよいでしょう．"
        "有効巻数を増やすにはバネ定数かコイル径を小さくするか素線径を大きくします．",
        ColorCaution);
  } else {
    r.AddComment("有効巻数は３巻以上が適当なので妥当な値といえます．", ColorWhite);
  }
  if (data.SpringIndex < 4) {
    r.AddComment(
        "バネ指数は４から１０が適当なのでもう少し大きい方がよいでしょう．"
        "大きくするには素線径を小さくするかコイル径を大きくします．",
        ColorCaution);
  } else if (data.SpringIndex <= 10) {
    r.AddComment("バネ指数は４から１０が適当なので妥当な値といえます．", ColorWhite);
  } else {
    r.AddComment(
        "バネ指数は４から１０が適当なのでもう少し小さい方がよいでしょう．"
        "小さくするには素線径を大きくするかコイル径を小さくします．",
        ColorCaution);
  }
  return v;
}

}  // namespace zel
