#include "linkage/files/drive_part.h"

#include <algorithm>

#include "common/textio.h"
#include "frame/data_file_frame.h"
#include "linkage/files/model_lines.h"

namespace zel::linkage {

std::optional<DrivePart> ParseDrivePart(const std::vector<std::string>& lines, DataFileFault* fault) {
  DataFileFault ignored;
  DataFileFault& found = fault ? *fault : ignored;
  found = {};
  // Past the three head lines and the drawing's folder and name, read by
  // the data file's own rule.
  constexpr size_t kHeadLines = 5;
  LineCursor in(lines, std::min(kHeadLines, lines.size()));
  LinkageModel scratch = DefaultLinkageModel();
  try {
    ReadModelLines(in, scratch, ModelLayout::DataFile);
  } catch (const DataFileError& e) {
    found = e.Fault();
    if (found.Line == 0) found.Line = static_cast<int>(in.Position());
    return std::nullopt;
  }
  DrivePart part;
  part.Titles = scratch.DriveTitles;
  part.Rows = scratch.Drives;
  return part;
}

std::optional<DrivePart> ReadDrivePart(const std::string& path, DataFileFault* fault) {
  if (fault) *fault = {};
  const auto lines = ReadDataFileLines(path, fault);
  if (!lines) return std::nullopt;
  return ParseDrivePart(*lines, fault);
}

}  // namespace zel::linkage
