#include "linkage/files/drive_part.h"

#include "common/textio.h"
#include "frame/data_file_frame.h"
#include "linkage/files/model_lines.h"

namespace zel::linkage {

std::optional<DrivePart> ParseDrivePart(const std::vector<std::string>& lines) {
  // Three head lines and the drawing's folder and name.
  constexpr size_t kHeadLines = 5;
  if (lines.size() < kHeadLines) return std::nullopt;
  size_t at = kHeadLines;
  const NextLine next = [&]() -> std::optional<std::string> {
    if (at >= lines.size()) return std::nullopt;
    return lines[at++];
  };
  LinkageModel scratch = DefaultLinkageModel();
  try {
    if (!ReadModelLines(next, scratch, ModelLayout::DataFile, false).Complete) return std::nullopt;
  } catch (const DataFileError&) {
    return std::nullopt;
  }
  DrivePart part;
  part.Titles = scratch.DriveTitles;
  part.Rows = scratch.Drives;
  return part;
}

std::optional<DrivePart> ReadDrivePart(const std::string& path) {
  const auto lines = ReadTextLines(path, kDataFileLimit);
  if (!lines) return std::nullopt;
  return ParseDrivePart(*lines);
}

}  // namespace zel::linkage
