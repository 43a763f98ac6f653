// The two data tables of the chain calculator, read from the work folder at
// start: CHAIN.CSV (two title lines, then one chain a line in 20 fields:
// chain number, pitch, 14 dimensions, breaking load, fatigue limit, maximum
// power-transmitting speed, one unused field) and CHAIN_T.CSV (a title line,
// then one tensioner a line, its name alone). Every row of each is read:
// the lists hold as many as the tables.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/table_fields.h"

namespace zel {

inline constexpr const char* kChainTableFile = "CHAIN.CSV";
inline constexpr const char* kTensionerTableFile = "CHAIN_T.CSV";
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

// The rows of the lines of CHAIN.CSV, by the row rule (TableRows): after the
// two title lines. A chain is 20 fields: a
// chain number, fields 2 to 17 numbers (the pitch above 0), fields 18 and 19
// numbers or nothing and field 20 any text; any other line but a blank one
// (a field missing or one more, a text where a value belongs, the row of
// another table) refuses the table.
ChainTable ParseChainTable(const std::vector<std::string>& lines, TableNotes* notes = nullptr);
// The names of the lines of CHAIN_T.CSV, by the row rule: after the title
// line; a line whose name is not what
// TensionerNameField holds refuses the table, as a data file names its
// tensioning by its place in the list.
TensionerTable ParseTensionerTable(const std::vector<std::string>& lines, TableNotes* notes = nullptr);
// A tensioner's name: a whole number of teeth from 1 to 32767 and "T" (a
// sprocket), or a number above 0 and "φ" (an idler of that outside
// diameter), nothing before or after them but blanks before the number.
const TableField& TensionerNameField();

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
