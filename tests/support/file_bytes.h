// Whole files in tests: raw bytes in and out, and CP932 files read as UTF-8.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "common/textio.h"

namespace zel {

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A CP932 file as UTF-8 text; "<missing>" when it cannot be read.
inline std::string ReadCp932Text(const std::string& path) {
  return Cp932ToUtf8(ReadFileBytes(path).value_or("<missing>"));
}

// A file the suite keeps for itself (FileForm::Own: memory slots, undo
// snapshots, the report hand-off files) as its UTF-8 text; "<missing>" when
// it cannot be read, and "<no byte-order mark>" when it is in another form.
inline std::string ReadOwnText(const std::string& path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return "<missing>";
  if (!bytes->starts_with("\xEF\xBB\xBF")) return "<no byte-order mark>";
  return bytes->substr(3);
}

// UTF-8 text written as a CP932 file.
inline void WriteCp932Text(const std::string& path, const std::string& utf8) {
  WriteBytes(path, Utf8ToCp932(utf8));
}

}  // namespace zel
