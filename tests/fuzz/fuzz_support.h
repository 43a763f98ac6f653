// What the fuzz targets share: one folder of the process for the files the
// readers open, the fake platform that takes the messages they show, and the
// check that turns a broken promise into a finding.
//
// A target's entry point takes the bytes of one file, writes them where the
// reader looks, runs the reader and checks what must hold. A failed check
// aborts, so that libFuzzer keeps the input as a reproducer beside what the
// sanitizers find (a crash, a read out of bounds, undefined behaviour, a
// leak, a run over the time or memory limit).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
  std::abort();
}

// Checked in every build, NDEBUG or not.
#define ZEL_FUZZ_CHECK(cond) \
  ((cond) ? (void)0 : ::zel::fuzz::Fail(#cond, __FILE__, __LINE__))

// The input as text bytes.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A text as it reads back from a file the suite writes in CP932 for
// exchange: a file read in UTF-8 (after its byte-order mark) may hold
// characters CP932 cannot, which such a file writes as "?".
inline std::string AsExchanged(const std::string& text) { return Cp932ToUtf8(Utf8ToCp932(text)); }

// The form a file read from `path` is written again in to read back as it
// was read: what a file read in UTF-8 (after its byte-order mark) holds
// beyond CP932 stays only in the suite's own form.
inline FileForm FormOfFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  return bytes && bytes->starts_with("\xEF\xBB\xBF") ? FileForm::Own : FileForm::Exchange;
}

// The same for a data file, which is read in UTF-8 without its mark as well
// (ReadDataFileLines): whatever was read in UTF-8 stays in the suite's form.
inline FileForm FormOfDataFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path, kDataFileLimit);
  return bytes && TableEncodingOf(*bytes, TableSource::Suite) != TableEncoding::Cp932 ? FileForm::Own
                                                                                      : FileForm::Exchange;
}

// The folder of this process (ends in "/"), below $TMPDIR, removed at exit.
inline const std::string& Sandbox() {
  static TempFolder folder;
  return folder.path();
}

// A folder below the sandbox, created when missing (ends in "/").
inline std::string SandboxFolder(const std::string& name) {
  const std::string path = Sandbox() + name + "/";
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return path;
}

// The fake platform, installed for the whole run; FreshPlatform() empties its
// record of what was shown, opened and started before each input.
inline FakePlatform& Fake() {
  static ScopedFakePlatform fake;
  return *fake;
}
inline FakePlatform& FreshPlatform() {
  FakePlatform& f = Fake();
  f.messages.clear();
  f.opened.clear();
  f.started.clear();
  return f;
}

// A reader that names what a file could not give says it once, under its
// title: at most one message, and that one titled `title`.
inline void CheckAtMostOneMessage(std::string_view title) {
  const FakePlatform& f = Fake();
  ZEL_FUZZ_CHECK(f.messages.size() <= 1);
  ZEL_FUZZ_CHECK(f.messages.empty() || f.messages.front().title == title);
}

// True when no text (a text, or a list of texts) holds a control character:
// a value line holding one is refused, so no value a reader took has one.
inline bool Clean(const std::string& text) { return !HoldsControlCharacter(text); }
template <typename Texts>
bool Clean(const Texts& texts) {
  for (const auto& text : texts) {
    if (!Clean(text)) return false;
  }
  return true;
}
template <typename... Texts>
bool ValuesClean(const Texts&... texts) {
  return (Clean(texts) && ...);
}

// The rule of a table whose rows stand one a line: no line of its data part
// is passed over but a blank one (a row past the table's bound `maxRows`
// refuses it), so a table that gave `rows` rows, at most `maxRows`, has
// every other line from `first` (from 0) a row on its own; `rowCount(line)`
// reads a table of that line alone.
template <typename RowCount>
bool NoLinePassedOver(const std::vector<std::string>& lines, size_t first, size_t rows, size_t maxRows,
                      RowCount rowCount) {
  if (rows > maxRows) return false;
  if (rows == 0) return true;
  for (size_t i = first; i < lines.size(); ++i) {
    if (!IsBlankTableLine(lines[i]) && rowCount(lines[i]) != 1) return false;
  }
  return true;
}

// Writes the input as the file `path`.
inline void PutFile(const std::string& path, std::string_view bytes) {
  WriteBytes(path, std::string(bytes));
}

}  // namespace zel::fuzz
