// Chain selection: the service factor k1 from the prime mover and the load,
// the multi-strand factor kt, the corrected power, and for the chain chosen
// in the chain list its pitch, loads, chain speed, chain load, safety factor
// and the check against its maximum speed; the first chain of the table that
// exceeds the minimum safety factor is recommended. The run then dimensions
// the sprockets, counts the links and fills the 40-row result list that
// every output writes.
//
// The calculation reads the inputs as the window's controls hold them and
// gives every label text; the window shows them and raises the messages.
#pragma once

#include <array>
#include <string>

#include "chain/core/chain_sprockets.h"
#include "chain/core/chain_tables.h"

namespace zel {

inline constexpr const char* kChain41Message = "呼び番号４１は単列だけです。";
inline constexpr const char* kChain41Title = "チェーン仕様チェック";
// The chain number that comes in one strand only.
inline constexpr const char* kSingleStrandChain = "41";
// The largest-speed label of a chain whose table row gives no largest speed
// (0): the speed is then not judged.
inline constexpr const char* kNmaxNotGiven = "－";

// The lists the service and multi-strand factors come from, by their
// captions.
inline constexpr const char* kKikaiCaption = "原動機の種類";
inline constexpr const char* kJokenCaption = "使用機械";
inline constexpr const char* kRetuCaption = "チェーン列数";

// The list whose entry a strength result lacks: k1 takes the prime mover
// and the load, kt the strands. Without one the chain speed, load, safety
// factor and recommendation stay blank, and no output may print them so.
enum class FactorList { None, Kikai, Joken, Retu };
// The first list without a factor, in the window's order.
FactorList MissingFactorList(int kikaiIndex, int jokenIndex, int strands);
// The refusal of an output that prints the results, naming the list:
// "原動機の種類を選択してください．"; empty for FactorList::None.
std::string MissingFactorText(FactorList list);
inline constexpr const char* kMissingFactorTitle = "データチェック";

// The inputs as the controls hold them: list indexes (−1 without a
// selection) and texts.
struct SelectionInputs {
  int KikaiIndex = -1, JokenIndex = -1, YobiIndex = -1;
  std::string KikaiText, JokenText, YobiText;
  std::string PowerText, NrpmText, SRMinText;
  std::string T1Text, RetuText, T2Text;
  std::string X2Text, Y2Text;
  std::string KomaAText;
};

// The values of the selected chain. Without a selection ChainNo is empty and
// Pitch and Ft are 0; the others keep what the last selection left, so the
// window holds one of these across runs.
struct SelectedChain {
  std::string ChainNo;
  double Pitch = 0, Fb = 0, Ft = 0;
  int Nmax = 0;
  double RollerDia = 0;
  double ChainDim11 = 0;  // field 11; half of it is added to an idler's size
  std::array<double, 7> PlateDims{};  // 1..6, the link-plate values
};

inline constexpr int kResultRows = 40;

struct SelectionResult {
  double K1 = 0, Kt = 0;
  double Power = 0, Nrpm = 0, SRMin = 0, X2 = 0, Y2 = 0;
  int T1 = 0, T2 = 0, Strands = 0;
  double V = 0, Fc = 0, Sf = 0;
  bool NmaxRed = false;        // LblNmax on light red
  bool Warn41 = false;         // the "41" message is due
  FactorList MissingFactor = FactorList::None;  // the outputs refuse the results while one is missing
  std::string LblK1, LblHosei, LblK2, LblYobi, LblPit, LblFb, LblFt, LblV, LblFc, LblSf, LblNmax;
  std::string LblT1, LblGensokuhi;
  SprocketResult Sprockets;
  LinkCountResult Links;
  // Rows 1..40 (element 0 unused); a value that is a number the window
  // shows, which the spreadsheet keeps as a number.
  std::array<std::string, kResultRows + 1> ResultNames, ResultValues;
  std::array<bool, kResultRows + 1> ResultIsNumber{};
};

// The service factor for the two list indexes; 0 when either is outside its
// list.
double ServiceFactor(int kikaiIndex, int jokenIndex);
// The multi-strand factor; 0 outside 1..6 strands.
double StrandFactor(int strands);

// FindRecommendedChain: the chain number of the first row whose safety
// factor exceeds SRMin strictly, or "". A row of pitch 0 cannot be rated
// and is never recommended; "41" only with one strand.
std::string FindRecommendedChain(const ChainTable& table, double power, double nrpm, int t1, int strands,
                                 double srMin, double k1, double kt);

// CalcChainSelection with the tables loaded at start; `held` keeps the
// selected chain's values between runs.
SelectionResult CalcChainSelection(const SelectionInputs& in, const ChainTable& table, SelectedChain& held);

// The tensioning state after a run: a placed tensioner (above 1) is dropped,
// a moved shaft (1) when the chain is slack again or when the inputs leave no
// chain path (no links, as when the sprockets overlap).
int SettleTensionState(int tensionState, double slack, int totalLinks);

}  // namespace zel
