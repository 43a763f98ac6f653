#include "chain/core/chain_selection.h"

#include "chain/core/chain_text.h"
#include "common/format.h"

namespace zel {

double ServiceFactor(int kikai, int joken) {
  static const double table[3][3] = {{1.0, 1.3, 1.5}, {1.0, 1.2, 1.4}, {1.2, 1.4, 1.7}};
  if (kikai < 0 || kikai > 2 || joken < 0 || joken > 2) return 0;
  return table[kikai][joken];
}

double StrandFactor(int strands) {
  static const double table[] = {1.0, 1.7, 2.5, 3.3, 3.9, 4.6};
  return strands >= 1 && strands <= 6 ? table[strands - 1] : 0;
}

FactorList MissingFactorList(int kikaiIndex, int jokenIndex, int strands) {
  // Any entry of the other list gives a factor with a chosen one.
  if (ServiceFactor(kikaiIndex, 0) == 0) return FactorList::Kikai;
  if (ServiceFactor(0, jokenIndex) == 0) return FactorList::Joken;
  if (StrandFactor(strands) == 0) return FactorList::Retu;
  return FactorList::None;
}

std::string MissingFactorText(FactorList list) {
  switch (list) {
    case FactorList::Kikai: return std::string(kKikaiCaption) + "を選択してください．";
    case FactorList::Joken: return std::string(kJokenCaption) + "を選択してください．";
    case FactorList::Retu: return std::string(kRetuCaption) + "を選択してください．";
    case FactorList::None: break;
  }
  return {};
}

std::string FindRecommendedChain(const ChainTable& table, double power, double nrpm, int t1, int strands,
                                 double srMin, double k1, double kt) {
  if (nrpm * power * t1 * strands * srMin * k1 * kt == 0) return "";
  for (const ChainRow& row : table) {
    if (row.Name == kSingleStrandChain && strands != 1) continue;
    // A row without a pitch has no chain speed: its chain load cannot be found.
    const double v = row.Pitch * nrpm * t1 / 1000;
    if (v == 0) continue;
    const double sf = row.FatigueLimit / (power * 60 * k1 / kt / v);
    if (sf > srMin) return row.Name;
  }
  return "";
}

int SettleTensionState(int tensionState, double slack, int totalLinks) {
  if (tensionState > 1) return 0;
  if (tensionState == 1 && (slack > 0 || totalLinks <= 0)) return 0;
  return tensionState;
}

namespace {

void TakeChain(const ChainRow& row, SelectedChain& c) {
  c.ChainNo = row.Name;
  c.Pitch = row.Pitch;
  c.Fb = row.BreakLoad;
  c.Ft = row.FatigueLimit;
  c.Nmax = row.MaxSpeed;
  c.RollerDia = row.Dims[1];
  c.ChainDim11 = row.Dims[9];
  c.PlateDims[1] = row.Dims[5] / 2;   // field 7
  c.PlateDims[2] = row.Dims[10] / 2;  // field 12
  c.PlateDims[3] = row.Dims[9] / 2;   // field 11
  c.PlateDims[4] = row.Pitch - c.PlateDims[2];
  c.PlateDims[5] = row.Pitch - c.PlateDims[3];
  c.PlateDims[6] = row.Dims[11] + row.Pitch;  // field 13
}

void FillResultList(const SelectionInputs& in, SelectionResult& r) {
  // Each row's name, value and whether the value is a number (a result, a
  // number box) rather than a word (a chosen list entry, a chain number).
  struct Row {
    std::string name, value;
    bool number;
  };
  const Row rows[kResultRows + 1] = {
      {"", "", false},
      {"伝動条件", "", false},
      {kKikaiCaption, in.KikaiText, false},
      {kJokenCaption, in.JokenText, false},
      {"使用係数ｋ１", r.LblK1, true},
      {"伝達動力Ｐ(kW)", in.PowerText, true},
      {"補正動力(kW)", r.LblHosei, true},
      {"回転数Ｎ(rpm)", in.NrpmText, true},
      {"駆動側歯数Ｔ１", in.T1Text, true},
      {kRetuCaption, in.RetuText, true},
      {"多列係数ｋｔ", r.LblK2, true},
      {"最小安全率", in.SRMinText, true},
      {"推奨呼び番号", r.LblYobi, false},
      {"", "", false},
      {"チェーン仕様", "", false},
      {"呼び番号", in.YobiText, false},
      {"ピッチｐ(mm)", r.LblPit, true},
      {"破断荷重Ｆｂ(kN)", r.LblFb, true},
      {"疲れ限度Ｆｔ(kN)", r.LblFt, true},
      {"チェーン速度Ｖ(m/min)", r.LblV, true},
      {"チェーン荷重Ｆｃ(kN)", r.LblFc, true},
      {"安全率Ｓｆ", r.LblSf, true},
      {"最大動力伝達回転数(rpm)", r.LblNmax, true},
      {"", "", false},
      {"従動側条件", "", false},
      {"歯数Ｔ２", in.T2Text, true},
      {"水平軸間寸法(mm)", in.X2Text, true},
      {"垂直軸間寸法(mm)", in.Y2Text, true},
      {"", "", false},
      {"基本諸元", "", false},
      {"総リンク数", r.Links.LblSouKoma, true},
      {"チェーン長(mm)", r.Links.LblShu, true},
      {"軸間距離(mm)", r.Sprockets.LblJikukan, true},
      {"減速比", r.LblGensokuhi, true},
      {"ＰＣＤ１(mm)", r.Sprockets.LblPCD1, true},
      {"ＯＤ１(mm)", r.Sprockets.LblOD1, true},
      {"ＢＤ１(mm)", r.Sprockets.LblBD1, true},
      {"ＰＣＤ２(mm)", r.Sprockets.LblPCD2, true},
      {"ＯＤ２(mm)", r.Sprockets.LblOD2, true},
      {"ＢＤ２(mm)", r.Sprockets.LblBD2, true},
      {"オフセットリンク", r.Links.TotalLinks % 2 != 0 ? "必要" : "不要", false},
  };
  for (int i = 1; i <= kResultRows; ++i) {
    r.ResultNames[static_cast<size_t>(i)] = rows[i].name;
    r.ResultValues[static_cast<size_t>(i)] = rows[i].value;
    r.ResultIsNumber[static_cast<size_t>(i)] = rows[i].number;
  }
}

}  // namespace

SelectionResult CalcChainSelection(const SelectionInputs& in, const ChainTable& table, SelectedChain& held) {
  SelectionResult r;
  r.K1 = ServiceFactor(in.KikaiIndex, in.JokenIndex);
  if (r.K1 > 0) r.LblK1 = SignedText(r.K1);
  r.Power = ChainNumber(in.PowerText);
  r.Nrpm = ChainNumber(in.NrpmText);
  r.T1 = ChainWhole(in.T1Text);
  r.Strands = ChainWhole(in.RetuText);
  r.SRMin = ChainNumber(in.SRMinText);
  if (r.K1 * r.Power > 0) r.LblHosei = PlainNumberText(r.K1 * r.Power);
  if (r.T1 >= 1) r.LblT1 = "(T1=" + in.T1Text + ")";
  r.T2 = ChainWhole(in.T2Text);
  r.X2 = ChainNumber(in.X2Text);
  r.Y2 = ChainNumber(in.Y2Text);
  if (r.T1 > 0 && r.T2 > 0) r.LblGensokuhi = FormatFixedValue(static_cast<double>(r.T2) / r.T1, 5);
  r.Kt = StrandFactor(r.Strands);
  if (r.Kt > 0) r.LblK2 = SignedText(r.Kt);
  r.MissingFactor = MissingFactorList(in.KikaiIndex, in.JokenIndex, r.Strands);

  held.ChainNo.clear();
  held.Pitch = 0;
  held.Ft = 0;
  if (in.YobiIndex >= 0 && in.YobiIndex < static_cast<int>(table.size())) {
    TakeChain(table[static_cast<size_t>(in.YobiIndex)], held);
    r.LblPit = FormatFixedValue(held.Pitch, 5);
    r.LblFb = FormatFixedValue(held.Fb, 2);
    r.LblFt = FormatFixedValue(held.Ft, 2);
    r.LblNmax = held.Nmax > 0 ? SignedText(held.Nmax) : kNmaxNotGiven;
    if (r.K1 * r.Kt > 0) {
      r.V = held.Pitch * r.Nrpm * r.T1 / 1000;
      if (r.V > 0) {
        r.Fc = r.Power * 60 * r.K1 / r.Kt / r.V;
        r.LblV = FormatFixedValue(r.V, 3);
        if (r.Fc > 0) {
          r.Sf = held.Ft / r.Fc;
          r.LblFc = FormatFixedValue(r.Fc, 3);
          r.LblSf = FormatFixedValue(r.Sf, 3);
        }
        // A chain whose largest speed the table does not give is not judged.
        r.NmaxRed = held.Nmax > 0 && r.Nrpm > held.Nmax;
      }
    }
  }
  r.Warn41 = held.ChainNo == kSingleStrandChain && r.Strands != 1;
  r.LblYobi = FindRecommendedChain(table, r.Power, r.Nrpm, r.T1, r.Strands, r.SRMin, r.K1, r.Kt);

  SprocketInputs s;
  s.T1 = r.T1;
  s.T2 = r.T2;
  s.Pitch = held.Pitch;
  s.RollerDia = held.RollerDia;
  s.X2 = r.X2;
  s.Y2 = r.Y2;
  r.Sprockets = CalcSprocketDimensions(s);
  r.Links = CalcTotalLinks(r.Sprockets, held.Pitch, in.KomaAText);
  FillResultList(in, r);
  return r;
}

}  // namespace zel
