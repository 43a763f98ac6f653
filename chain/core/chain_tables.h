// The two data tables of the chain calculator, read from the work folder at
// start: CHAIN.CSV (two title lines, then one chain a line in 20 fields:
// chain number, pitch, 14 dimensions, breaking load, fatigue limit, maximum
// power-transmitting speed, one unused field) and CHAIN_T.CSV (a title line,
// then one tensioner a line, its name in field 1). At most 50 rows of each
// are loaded: the rest of the program relies on that bound.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/table_fields.h"

namespace zel {

inline constexpr const char* kChainTableFile = "CHAIN.CSV";
inline constexpr const char* kTensionerTableFile = "CHAIN_T.CSV";
inline constexpr int kChainTableMaxRows = 50;
// A line of the chain table splits into this many fields.
inline constexpr int kChainTableFields = 20;
inline constexpr int kChainDimCount = 14;

struct ChainRow {
  std::string Name;      // chain number, field 1
  double Pitch = 0;      // mm, field 2
  // Dims[1..14] = fields 3..16 in mm (element 0 unused); Dims[1] is the
  // roller diameter.
  std::array<double, kChainDimCount + 1> Dims{};
  double BreakLoad = 0;     // kN, field 17
  double FatigueLimit = 0;  // kN, field 18
  int MaxSpeed = 0;         // rpm, field 19, rounded half to even
};

using ChainTable = std::vector<ChainRow>;
using TensionerTable = std::vector<std::string>;

// The rows of the lines of CHAIN.CSV: the two title lines skipped, rows
// after the 50th left out. A line is a chain only when fields 2 to 17 hold
// numbers (the pitch above 0), fields 18 and 19 numbers or nothing and no
// field after the 20th holds anything; any
// other line but a blank one (short, a text where a value belongs, the row
// of another table) refuses the table (no row, TableRows).
ChainTable ParseChainTable(const std::vector<std::string>& lines, TableNotes* notes = nullptr);
// The names of the lines of CHAIN_T.CSV: the title line skipped, rows after
// the 50th left out; a line whose name is no size with its mark
// (IsTensionerName) or gives no tensioner size refuses the table, as a data
// file names its tensioning by its place in the list.
TensionerTable ParseTensionerTable(const std::vector<std::string>& lines, TableNotes* notes = nullptr);

// How the chain calculator names its tables in a message.
inline constexpr TableNaming kChainTableNaming{"チェーンデータファイル", "チェーン", "チェーンデータファイルチェック"};
inline constexpr TableNaming kTensionerTableNaming{"チェーンデータファイル", "テンショナー",
                                                    "チェーンデータファイルチェック"};

// The tables of the work folder (names compared without regard to case);
// nothing when the file is missing or cannot be read. `notes`, when given,
// receives what the read told (TableNotes).
std::optional<ChainTable> ReadChainTable(const std::string& workPath, TableNotes* notes = nullptr);
std::optional<TensionerTable> ReadTensionerTable(const std::string& workPath, TableNotes* notes = nullptr);

}  // namespace zel
