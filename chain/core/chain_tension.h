// Tensioning of the roller chain: the chain of TotalLinks whole links is
// made tight either by moving the driven shaft along X or Y until the open
// path around the two sprockets has the chain's length, or by placing a
// sprocket or idler of the tensioner list on the right-hand span, outside
// the loop (reverse) or inside it (forward). Each way leaves the key points
// of the chain path that the layout lays the pins along.
//
// The searches are decimal searches of a fixed number of levels and steps;
// their exact course decides the results the user sees, so they are kept
// step for step.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace zel {

inline constexpr const char* kTensionFailedMessage = "処理に失敗しました。チェーン張り条件を見直してください．";
inline constexpr const char* kTensionFailedTitle = "チェーン張り処理";
// A release with no values from before a shaft move to give back.
inline constexpr const char* kNothingToRelease =
    "張る前の水平・垂直軸間寸法と追加リンク数が残っていないため，戻す値はありません．";
inline constexpr const char* kReleaseTitle = "張り解除";
// 張り実行 without what it needs: no tensioning type chosen, or no chain
// length yet (the chain, the teeth or the driven shaft's place missing).
inline constexpr const char* kNoTensionTypeMessage = "張りタイプを選択してください．";
inline constexpr const char* kNoChainLengthMessage =
    "総リンク数が求められていません．チェーン仕様と従動側条件を入力してください．";

// Key points 1 to 9 of the chain path (index 0 and 10 unused), mm, driver
// centre at the origin.
struct ChainPathPoints {
  std::array<double, 11> X{}, Y{};
};

struct TensionInputs {
  int T1 = 0, T2 = 0;
  double Pitch = 0;
  double ChainDim11 = 0;
  double X2 = 0, Y2 = 0;
  double R1 = 0, R2 = 0;
  int TotalLinks = 0;
};

// The open path length around the two sprockets at centre distance C.
double OpenPathLength(const TensionInputs& in, double c);

// The shaft move's search of the centre distance. It only lengthens the
// distance, so a chain already tight keeps its shaft where it is; nothing
// when the distance cannot be carried (past the range of the numbers),
// which the caller reports as a failed tensioning (kTensionFailedMessage).
std::optional<double> SearchShaftCentreDistance(const TensionInputs& in);
// The moved coordinate for the list entry (0 X, 1 Y) and its box text:
// FormatFixed to six decimals without the leading blank.
struct ShaftMove {
  double Coordinate = 0;
  std::string Text;
};
ShaftMove ShaftMoveFor(const TensionInputs& in, double c, int entry);
// Key points 1 to 6 of the two-sprocket path at the (moved) driven centre.
ChainPathPoints ShaftMovePath(double x2, double y2, double r1, double r2);

// A tensioner named in the list: "17T" a sprocket of 17 teeth, any other
// name an idler whose size is the number before its last character.
struct TensionerSize {
  double Rt = 0;  // pitch radius; 0 when the name gives no size
  double nt = 0;  // wrap count (teeth, or the idler's equivalent)
  int Teeth = 0;
};
TensionerSize TensionerSizeOf(const std::string& name, double pitch, double chainDim11);

enum class TensionerOutcome {
  NoSize,   // the name gives no size: nothing changes, no message
  Failed,   // the search missed the chain length (kTensionFailedMessage)
  Placed,
};
struct TensionerResult {
  TensionerOutcome Outcome = TensionerOutcome::NoSize;
  double Rt = 0;
  double h = 0;       // offset of the tensioner centre to the right of the centre line
  double Length = 0;  // the last path length of the search
  ChainPathPoints Points;
};
// `name` is the entry text after "ﾃﾝｼｮﾅｰ". An idler not larger than half a
// pitch has no wrap count and fails as a missed search does.
TensionerResult PlaceTensioner(const TensionInputs& in, const std::string& name, bool reverse);

// The tensioner name of a ComboTension entry ("逆転ﾃﾝｼｮﾅｰ…", "正転ﾃﾝｼｮﾅｰ…"), and
// whether it is reverse; nothing for the two shaft moves.
struct TensionerEntry {
  std::string Name;
  bool Reverse = false;
};
std::optional<TensionerEntry> TensionerEntryOf(const std::string& entryText);

}  // namespace zel
