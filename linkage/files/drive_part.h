// The drive part of a linkage data file alone: the 50 page titles and the
// 500 drive rows, read past everything before them, for "駆動条件のみ読込".
// The part is taken only when it was read whole; the head lines are not
// checked.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/data_file_frame.h"
#include "linkage/core/linkage_model.h"

namespace zel::linkage {

struct DrivePart {
  std::array<std::string, kDrivePages> Titles;
  std::array<DriveRow, kDriveRows> Rows;
};

// Nothing when the lines end before the last drive row or hold a line that
// is not what its place holds; `fault`, when given, then names that line.
std::optional<DrivePart> ParseDrivePart(const std::vector<std::string>& lines, DataFileFault* fault = nullptr);
std::optional<DrivePart> ReadDrivePart(const std::string& path, DataFileFault* fault = nullptr);

}  // namespace zel::linkage
