// Golden files: the bytes an output wrote, compared with a file kept beside
// the tests. One switch for every test of the suite: with ZEL_UPDATE_GOLDEN
// set (to anything) in the environment the golden file is written anew from
// the output instead, so that a deliberate change of an output is taken by
// running the tests once (look at the difference before committing it).
//
// The comparison is plain C++, for GoogleTest and QtTest alike:
//   EXPECT_EQ(test::GoldenDifference(bytes, path), "");
//   const std::string diff = test::GoldenDifference(bytes, path);
//   QVERIFY2(diff.empty(), diff.c_str());
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/textio.h"

namespace zel::test {

inline bool UpdatingGoldens() { return std::getenv("ZEL_UPDATE_GOLDEN") != nullptr; }

namespace golden_detail {

// A line as a person reads it in a failure message.
inline std::string Readable(std::string_view line) { return IsUtf8(line) ? std::string(line) : Cp932ToUtf8(line); }

// Line `number` (from 1) of `bytes`, without its line end; empty past the end.
inline std::string_view LineOf(std::string_view bytes, size_t number) {
  size_t start = 0;
  for (size_t n = 1; n < number; ++n) {
    const size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
  std::string_view line = bytes.substr(start, bytes.find('\n', start) - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace golden_detail

// Empty when `bytes` are the golden file at `goldenPath` byte for byte; else
// where they part: the golden file missing, or the first line that differs,
// both versions as text. With ZEL_UPDATE_GOLDEN set the golden file (and
// its folder) is written from `bytes` first.
inline std::string GoldenDifference(const std::string& bytes, const std::string& goldenPath) {
  namespace fs = std::filesystem;
  if (UpdatingGoldens()) {
    fs::create_directories(fs::path(goldenPath).parent_path());
    std::ofstream(goldenPath, std::ios::binary) << bytes;
  }
  const auto golden = ReadFileBytes(goldenPath, kDrawingFileLimit);
  if (!golden) return "the golden file " + goldenPath + " is missing (run with ZEL_UPDATE_GOLDEN=1 to write it)";
  if (bytes == *golden) return {};
  size_t line = 1;
  const size_t common = std::min(bytes.size(), golden->size());
  for (size_t i = 0; i < common && bytes[i] == (*golden)[i]; ++i) {
    if (bytes[i] == '\n') ++line;
  }
  using golden_detail::LineOf;
  using golden_detail::Readable;
  return "differs from " + goldenPath + " (" + std::to_string(bytes.size()) + " bytes written, " +
         std::to_string(golden->size()) + " golden) at line " + std::to_string(line) +
         ":\n  written: " + Readable(LineOf(bytes, line)) + "\n  golden:  " + Readable(LineOf(*golden, line));
}

}  // namespace zel::test
