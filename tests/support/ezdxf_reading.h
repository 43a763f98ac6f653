// A DXF file as an outside reader takes it: Debian's python3-ezdxf (run by
// /usr/bin/python3 with tests/support/ezdxf_read.py) reads and audits the
// file and lists its entities. Tests of the DXF writers skip when that
// reader is not installed.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/support/test_paths.h"

namespace zel {

struct EzdxfReading {
  // 0 read with a clean audit, 1 audit findings, 2 not readable, 3 (or any
  // other) no reader.
  int status = -1;
  std::string encoding;
  // "TYPE\tlayer\ttext" per entity of the model space, in file order.
  std::vector<std::string> entities;
  // Everything the reader printed, for the failure message.
  std::string output;
  bool ReaderMissing() const { return status != 0 && status != 1 && status != 2; }
};

inline EzdxfReading ReadWithEzdxf(const std::string& path) {
  EzdxfReading r;
  const std::string script = testing_paths::Fixture("support/ezdxf_read.py");
  const std::string command = "/usr/bin/python3 '" + script + "' '" + path + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) r.output += buf.data();
  const int wait = ::pclose(pipe);
  r.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  size_t start = 0;
  while (start < r.output.size()) {
    size_t end = r.output.find('\n', start);
    if (end == std::string::npos) end = r.output.size();
    const std::string line = r.output.substr(start, end - start);
    if (line.rfind("ENCODING ", 0) == 0) r.encoding = line.substr(9);
    if (line.rfind("ENTITY ", 0) == 0) r.entities.push_back(line.substr(7));
    start = end + 1;
  }
  return r;
}

}  // namespace zel
