#include "chain/core/chain_lists.h"

#include "chain/core/chain_text.h"

namespace zel {

namespace {

std::vector<std::string> Counting(int from, int to) {
  std::vector<std::string> entries;
  for (int i = from; i <= to; ++i) entries.push_back(SignedText(i));
  return entries;
}

}  // namespace

const std::vector<std::string>& PrimeMoverEntries() {
  static const std::vector<std::string> entries{"電動機またはタービン", "内燃機関（流体機構あり）",
                                                "内燃機関（流体機構なし）"};
  return entries;
}

const std::vector<std::string>& LoadKindEntries() {
  static const std::vector<std::string> entries{"平滑な伝動", "多少の衝撃を伴う伝動", "大きな衝撃を伴う伝動"};
  return entries;
}

std::vector<std::string> DriverTeethEntries() { return Counting(11, 66); }
std::vector<std::string> StrandEntries() { return Counting(1, 6); }
std::vector<std::string> AddedLinkEntries() { return Counting(0, 7); }

const std::vector<std::string>& FineShiftEntries() {
  static const std::vector<std::string> entries{"-0.5", "-0.4", "-0.3", "-0.2", "-0.1", " 0",
                                                " 0.1", " 0.2", " 0.3", " 0.4", " 0.5"};
  return entries;
}

std::vector<std::string> DrivenTeethEntries(const std::string& t1Text) {
  const int t1 = ChainWhole(t1Text);
  return Counting(t1, 10 * t1);
}

std::vector<std::string> TensionTypeEntries(const TensionerTable& tensioners) {
  std::vector<std::string> entries{"従動軸Ｘ方向移動", "従動軸Ｙ方向移動"};
  for (const std::string& name : tensioners) entries.push_back("逆転ﾃﾝｼｮﾅｰ" + name);
  for (const std::string& name : tensioners) entries.push_back("正転ﾃﾝｼｮﾅｰ" + name);
  return entries;
}

std::vector<std::string> LinkShiftEntries(int totalLinks) {
  if (totalLinks % 2 == 0) return {" 0", " 1"};
  std::vector<std::string> entries;
  for (int i = 0; i <= totalLinks; ++i) entries.push_back(i < 10 ? SignedText(i) : PlainNumberText(i));
  return entries;
}

}  // namespace zel
