// The belt kind table BELT.CSV (work folder; lines of name, pitch in mm and
// back-pulley correction in mm) and the full-width form its names are listed
// in. A heading line is passed over; at most 100 kinds are taken and the
// flat belt "平ベルト" follows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "belt/core/belt_model.h"
#include "common/table_fields.h"

namespace zel {

inline constexpr const char* kBeltTableName = "BELT.CSV";
// How the belt calculator names its table in a message.
inline constexpr TableNaming kBeltTableNaming{"ベルトデータファイル", "ベルト種類", "ベルトデータファイルチェック"};

// Fills the model's kinds from the decoded table text; BeltKindCount is the
// number of kinds taken (0 when none), which is also the flat belt's index.
// A kind is three fields, by the row rule (TableRows): a name that is a
// text, a pitch that is a number above 0 and a correction that is a number.
// The rows of the other tables are no kinds: the chain table's name its
// chain number, the density table's rows no correction. The first line is
// the heading unless it reads as a kind (a table without a heading), and a
// first line that gives a pitch or a correction but reads as no kind
// ("XL?5.08,1.524") is a kind a byte spoilt; any line that is no kind
// refuses the table (no kind), since a data file names its kind by its
// place in the list.
void ParseBeltKinds(std::string_view content, BeltModel& m, TableNotes* notes = nullptr);

// The kind index a record stores means the same whatever the table's
// length: the index of a table of 15 toothed kinds, the flat belt being 15.
// A shorter table puts the flat belt earlier in the list, a longer one puts
// its kinds from the 16th on behind the flat belt's index (list index l
// stores l + 1).
inline constexpr int kStoredFlatBelt = 15;

// The index a record stores for list index `listIndex` (-1: none chosen) of
// a list of `kindCount` toothed kinds followed by the flat belt.
int StoredKindIndex(int listIndex, int kindCount);

// The list index of a stored kind index (-1 for none), or nothing when it
// names a kind the table does not have.
std::optional<int> ListKindIndex(int stored, int kindCount);

// Reads WorkPath & "BELT.CSV" (found without regard to case). False when
// the file is missing or holds no usable line; the message is the window's.
// `notes`, when given, receives what the read told (TableNotes).
bool ReadBeltKinds(const std::string& workPath, BeltModel& m, TableNotes* notes = nullptr);

// Half-width letters, digits, signs, blanks and katakana in their
// full-width forms (a voiced or semi-voiced mark joins the kana before it).
std::string ToFullWidth(std::string_view utf8);

}  // namespace zel
