// The lists of the chain window's input boxes: the fixed entries of the
// prime mover, load, tooth, strand, added-link and fine-shift lists, the
// driven tooth list that follows the driver's teeth, the tensioning types
// built from the tensioner table, and the link-shift list that follows the
// link count. The window fills its combo boxes from these.
#pragma once

#include <string>
#include <vector>

#include "chain/core/chain_tables.h"

namespace zel {

// ComboKikai "原動機の種類" and ComboJoken "使用機械": three entries each.
const std::vector<std::string>& PrimeMoverEntries();
const std::vector<std::string>& LoadKindEntries();
// ComboT1: " 11" .. " 66".
std::vector<std::string> DriverTeethEntries();
// ComboRetu: " 1" .. " 6".
std::vector<std::string> StrandEntries();
// ComboKomaA: " 0" .. " 7".
std::vector<std::string> AddedLinkEntries();
// ComboMove2 "微調整（±0.5）": "-0.5" .. " 0.5"; entry 5 is " 0".
const std::vector<std::string>& FineShiftEntries();
inline constexpr int kFineShiftZeroIndex = 5;

// ComboT2 after a choice of T1: T1 .. 10 × T1 teeth in signed text form, from
// the whole number of ComboT1's text ("0" alone when it holds none).
std::vector<std::string> DrivenTeethEntries(const std::string& t1Text);

// ComboTension: the two shaft moves (kFixedTensionTypes), then "逆転ﾃﾝｼｮﾅｰ"
// and "正転ﾃﾝｼｮﾅｰ" with each tensioner name in table order.
inline constexpr int kFixedTensionTypes = 2;
std::vector<std::string> TensionTypeEntries(const TensionerTable& tensioners);

// ComboMove "リンク位置移動" for a total link count: an odd count lists the
// shifts 0 .. count (below 10 with a leading blank), an even count " 0" and
// " 1".
std::vector<std::string> LinkShiftEntries(int totalLinks);

}  // namespace zel
