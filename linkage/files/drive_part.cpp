#include "linkage/files/drive_part.h"

#include "common/textio.h"
#include "frame/data_file_frame.h"
#include "linkage/files/model_lines.h"

namespace zel::linkage {

std::optional<DrivePart> ParseDrivePart(const std::vector<std::string>& lines, DataFileFault* fault) {
  DataFileFault ignored;
  DataFileFault& found = fault ? *fault : ignored;
  found = {};
  // Three head lines and the drawing's folder and name.
  constexpr size_t kHeadLines = 5;
  const auto missing = [&] {
    found = {static_cast<int>(lines.size()) + 1, true, {}};
    return std::nullopt;
  };
  if (lines.size() < kHeadLines) return missing();
  size_t at = kHeadLines;
  const NextLine next = [&]() -> std::optional<std::string> {
    if (at >= lines.size()) return std::nullopt;
    return lines[at++];
  };
  LinkageModel scratch = DefaultLinkageModel();
  try {
    if (!ReadModelLines(next, scratch, ModelLayout::DataFile, false).Complete) return missing();
  } catch (const DataFileError& e) {
    if (at >= lines.size() && e.Fault().Why.empty()) return missing();
    found = e.Fault();
    if (found.Line == 0) found.Line = static_cast<int>(at);
    return std::nullopt;
  }
  DrivePart part;
  part.Titles = scratch.DriveTitles;
  part.Rows = scratch.Drives;
  return part;
}

std::optional<DrivePart> ReadDrivePart(const std::string& path, DataFileFault* fault) {
  if (fault) *fault = {};
  const auto lines = ReadTextLines(path, kDataFileLimit);
  if (!lines) return std::nullopt;
  return ParseDrivePart(*lines, fault);
}

}  // namespace zel::linkage
