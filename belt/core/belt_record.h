// The one record of 132 texts that carries a whole belt calculation in the
// data file, the memory slots, the undo snapshots and the settings file:
// item 0 the kind index (as StoredKindIndex gives it: the flat belt is 15
// whatever the table's length), 1 to 19 the turning directions of pulleys 2 to 20,
// 21 the move tab, 22 to 121 the five row texts by row (X, Y, teeth, back
// pulley diameter, flat pulley diameter), 122 the thickness, 123 to 128 the
// move texts (target length, pulley number, direction, radius, centre X and
// Y), 130 and 131 the centre before the last move; 20 and 129 are "0".
#pragma once

#include <array>
#include <string>

#include "belt/core/belt_model.h"

namespace zel {

inline constexpr int kBeltRecordItems = 132;
using BeltRecord = std::array<std::string, kBeltRecordItems>;

// What each item of the record holds, as every file that carries the record
// reads it: item 0 the kind index, 1 to 19 a pulley's turning direction
// (BeltRotation), 21 the move tab (0 or 1), 20, 129, 130 and 131 numbers the
// program wrote, every other item a number box's text.
enum class BeltItemKind { KindIndex, Direction, MoveTab, Number, BoxText };
BeltItemKind BeltItemHolds(size_t item);

// Builds the record. A row text that is not empty is first put into the
// fixed-width form in the model itself (decimals cut, a whole part too long
// for it becomes "", not entered), as it is written.
BeltRecord PackBeltRecord(BeltModel& m, int moveTab);

// Puts a record into the model: texts and their values, the kind index, the
// turning directions; a move direction or centre of 0 shows "0.000", one left
// blank stays blank. Gives
// the move tab of item 21. The window then selects the kind and directions
// in its lists and recalculates.
int UnpackBeltRecord(const BeltRecord& record, BeltModel& m);

}  // namespace zel
