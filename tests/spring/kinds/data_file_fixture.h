// A spring kind's data file in a temporary folder, with the platform double
// answering its messages: what the data-file tests of every kind start from.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files.h"
#include "common/report_settings.h"
#include "platform/fake_platform.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel::testing_kinds {

template <typename Kind>
class DataFileFixture : public ::testing::Test {
 protected:
  using Data = typename Kind::Data;

  DataFileFixture() : file(data, report) {}
  ScopedFakePlatform fake;
  TempFolder dir;
  Data data;
  ReportSettingsRecord report;
  typename Kind::DataFile file;

  std::vector<std::string> FileLines(const std::string& name) { return *ReadTextLines(dir.path() + name); }
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    WriteCp932Text(dir.path() + name, Lines(lines));
  }
  bool Write(std::string name, const std::string& comment = "Ver8") {
    return file.WriteDataFile(dir.path(), name, comment);
  }
  // Reads `name`; the memo of line 3 and the name as the read left it when
  // asked for.
  bool Read(std::string name, std::string* comment = nullptr, std::string* nameAfter = nullptr) {
    std::string c;
    const bool ok = file.ReadDataFile(dir.path(), name, c);
    if (comment) *comment = c;
    if (nameAfter) *nameAfter = name;
    return ok;
  }
};

}  // namespace zel::testing_kinds
