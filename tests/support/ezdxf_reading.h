// DXF files as an outside reader takes them: Debian's python3-ezdxf (run by
// /usr/bin/python3 with tests/support/ezdxf_read.py) reads and audits each
// file and lists its entities. The reader starts once for all the files of
// one call, which saves its start-up on a test of many drawings. The setup
// installs that reader, so a test of a DXF writer fails without it: a skip
// would report a check that never ran as passed.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/run_python.h"

namespace zel {

struct EzdxfReading {
  // 0 read with a clean audit, 1 audit findings, 2 not readable, 3 (or any
  // other) no reader.
  int status = -1;
  std::string encoding;
  // "TYPE\tlayer\ttext" per entity of the model space, in file order.
  std::vector<std::string> entities;
  // Everything the reader printed about the file, for the failure message.
  std::string output;
  bool ReaderMissing() const { return status != 0 && status != 1 && status != 2; }
};

// One reading per path, in the order given. When the reader is missing,
// every reading says so (ReaderMissing).
inline std::vector<EzdxfReading> ReadManyWithEzdxf(const std::vector<std::string>& paths) {
  std::vector<EzdxfReading> readings(paths.size());
  const auto [output, exitStatus] = RunPythonScript("ezdxf_read.py", paths);
  EzdxfReading* current = nullptr;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    if (line.rfind("FILE ", 0) == 0) {
      const size_t number = std::strtoul(line.c_str() + 5, nullptr, 10);
      current = number < readings.size() ? &readings[number] : nullptr;
      continue;
    }
    if (!current) continue;
    current->output += line + "\n";
    if (line.rfind("ENCODING ", 0) == 0) current->encoding = line.substr(9);
    if (line.rfind("ENTITY ", 0) == 0) current->entities.push_back(line.substr(7));
    if (line.rfind("STATUS ", 0) == 0) {
      current->status = std::atoi(line.c_str() + 7);
      current = nullptr;
    }
  }
  // A file the reader did not finish: no reader when python3 or ezdxf is
  // missing, else not readable, with everything the reader printed.
  const std::string said =
      exitStatus < 0 && output.empty() ? "/usr/bin/python3 could not be run (Debian package python3-ezdxf)\n" : output;
  for (EzdxfReading& r : readings) {
    if (r.status < 0) {
      r.status = exitStatus < 0 || exitStatus == 3 ? 3 : 2;
      r.output += said;
    }
  }
  return readings;
}

inline EzdxfReading ReadWithEzdxf(const std::string& path) { return ReadManyWithEzdxf({path}).front(); }

}  // namespace zel
