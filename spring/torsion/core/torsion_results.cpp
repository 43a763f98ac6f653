// The torsion spring's result labels, life estimate and evaluation; see
// torsion_results.h.
#include "spring/torsion/core/torsion_results.h"

#include "common/textio.h"

namespace zel {

TorsionLifeBand LifeBandOf(double p) {
  const char* tail = "ただし動荷重の場合は環境条件によって寿命は大きく変化しますので注意が必要です．";
  static const std::string band50 =
      std::string("推定寿命は１００万回以下で１０万回程度の動荷重であれば問題ないと考えられます．") + tail;
  static const std::string band48 =
      std::string("推定寿命は１０００万回以下で１００万回程度の動荷重であれば問題ないと考えられます．") + tail;
  static const std::string band0 =
      std::string("推定寿命は１０００万回以上で動荷重でも問題ないと考えられます．") + tail;
  if (p > 100) {
    return {"0回!", ColorNG, kLevelNG,
            "最大トルク時の曲げ応力が許容応力を越えています．最大動作角を小さくするなど設計データを見直してください．",
            ColorNG};
  }
  if (p > 69) {
    return {"1万回以下", ColorCaution, kLevelCaution,
            "最大トルク時の曲げ応力が許容応力の６９％を越えているので静荷重でも好ましくありません．"
            "最大動作角を小さくするなど設計データを見直した方がよいでしょう．推定寿命は１万回以下です．",
            ColorCaution};
  }
  if (p > 53) {
    return {"10万回以下", ColorCaution, kLevelCaution,
            "推定寿命は１０万回以下で静荷重なら問題ないと考えられます．動荷重の場合は環境条件によって寿命は大きく変化しますので注意が必要です．",
            ColorCaution};
  }
  if (p > 50) return {"100万回以下", ColorWhite, kLevelGood, band50.c_str(), ColorCaution};
  if (p > 48) return {"1000万回以下", ColorWhite, kLevelGood, band48.c_str(), ColorCaution};
  return {"1000万回以上", ColorWhite, kLevelGood, band0.c_str(), ColorCaution};
}

TorsionResultLabels BuildTorsionResults(const TorsionSpringData& data, const std::string& caption,
                                        SpringResults& results) {
  const double uf = data.UnitFactor;
  const MaterialTable& mat = data.Materials;
  const int row = data.MaterialIndex >= 1 && data.MaterialIndex <= kMaxMaterials ? data.MaterialIndex : 1;
  TorsionResultLabels l;
  l.LblZai = mat.MatTabText1[row] + "  " + mat.MatTabText2[row];
  l.LblE = RoundedText(data.Material.Modulus * uf, 0);
  l.LbldSen = RoundedText(data.WireDia, 3);
  l.LblLimitStress = RoundedText(data.AllowStress * uf, 1);
  l.LblDNai = RoundedText(data.CoilDiaInner, 3);
  l.LblDGai = RoundedText(data.CoilDiaOuter, 3);
  l.LblDAve = RoundedText(data.CoilDiaMean, 3);
  l.LblNyuko = RoundedText(data.ActiveTurns, 3);
  l.LblK = RoundedText(data.SpringRate * uf, 6);
  l.LblFreeAng = ValueText(data.FreeAngle);
  l.LblMaxAng = ValueText(data.MaxAngle);
  l.LblMaxTorque = RoundedText(data.MaxTorque * uf, 3);
  l.LblMaxStress = RoundedText(data.BendStress * uf, 1);
  // Empty when the allowable stress is 0: no percentage exists then.
  l.LblMaxLimit = RoundedText(data.BendStress / data.AllowStress * 100, 1);
  l.LblZaiLen = RoundedText(data.MaterialLength, 1);
  l.LblW = RoundedText(data.SpringWeight, 3);

  // The band reads the percentage back from its label, as rounded there.
  const TorsionLifeBand band = LifeBandOf(Val(l.LblMaxLimit));
  l.LblJumyo = band.Text;
  l.JumyoColor = band.LabelColor;
  l.Judgement = band.Level;
  const bool fewTurns = data.ActiveTurns < 3;
  if (fewTurns) {
    l.NyukoColor = ColorCaution;
    if (l.Judgement == kLevelGood) l.Judgement = kLevelCaution;
  }

  const TorsionUnitLabels u = TorsionUnitLabelsFor(data.UnitIndex);
  results.SetRow(1, "ばねの種類", caption);
  results.SetRow(2, "材料記号", mat.MatTabText1[row]);
  results.SetRow(3, "材料名称", mat.MatTabText2[row]);
  results.SetNumberRow(4, "縦弾性係数E" + u.Stress, l.LblE);
  results.SetNumberRow(5, "線径(mm)", l.LbldSen);
  results.SetNumberRow(6, "許容応力" + u.Stress, l.LblLimitStress);
  results.SetNumberRow(7, "内径(mm)", l.LblDNai);
  results.SetNumberRow(8, "外径(mm)", l.LblDGai);
  results.SetNumberRow(9, "平均径(mm)", l.LblDAve);
  results.SetNumberRow(10, "巻数(巻)", l.LblNyuko);
  results.SetNumberRow(11, "ばね定数" + u.Rate, l.LblK);
  results.SetNumberRow(12, "自由角度(deg)", l.LblFreeAng);
  results.SetNumberRow(13, "最大動作角(deg)", l.LblMaxAng);
  results.SetNumberRow(14, "最大トルク" + u.Torque, l.LblMaxTorque);
  results.SetNumberRow(15, "最大トルク時曲げ応力" + u.Stress, l.LblMaxStress);
  results.SetNumberRow(16, "最大荷重時許容応力％(%)", l.LblMaxLimit);
  results.SetNumberRow(17, "材料長さ(mm)", l.LblZaiLen);
  results.SetNumberRow(18, "重量(g)", l.LblW);
  results.SetRow(19, "推定寿命回数", l.LblJumyo);
  results.ResultRows = kTorsionResultRows;

  // Colours all white, then the two comments; later slots keep their texts.
  for (int i = 1; i <= kCommentCapacity; ++i) results.CommentColor[i] = ColorWhite;
  results.CommentText[1] = band.Comment;
  results.CommentColor[1] = band.CommentColor;
  if (fewTurns) {
    results.CommentText[2] =
        "有効巻数は３巻以上が適当なのでもう少し多い方がよいでしょう．有効巻数を増やすにはバネ定数かコイル径を小さくするか素線径を大きくします．";
    results.CommentColor[2] = ColorCaution;
  } else {
    results.CommentText[2] = "有効巻数は３巻以上が適当なので妥当な値といえます．";
  }
  results.CommentCount = 2;
  return l;
}

}  // namespace zel
