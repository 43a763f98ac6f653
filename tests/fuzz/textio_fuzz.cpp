// The base of every reader: the CP932 decoder, the line splitter, the three
// read operations of TextReader, the number readers and the field splitter,
// on any bytes.
//
// Holds: the decoder gives valid UTF-8 and keeps every line end, comma and
// quote (so does the table decoder, which takes UTF-8 as it stands), and
// text it gave is encoded and decoded back unchanged (so a file read and
// written again reads back the same); LineInput walks the same lines as
// SplitLines; every read operation moves on; a number written in the
// one-item-a-line form reads back as the same text; every item InputItem gives stands in a QuotedRecord so that it
// reads back unchanged. Read as the report reads its hand-off files (doubled
// quotes), every item moves on, and written by the hand-off writer reads
// back unchanged, also as a line read whole.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "report/handoff_data.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using zel::TextReader;
using zel::TextReadError;

// A number read from a file, written back and read again: the text is stable.
void CheckNumberText(double v) {
  if (!std::isfinite(v)) return;
  const std::string text = zel::NumberText(v);
  const auto back = zel::ParseNumberText(text);
  ZEL_FUZZ_CHECK(back.has_value());
  ZEL_FUZZ_CHECK(zel::NumberText(*back) == text);
  ZEL_FUZZ_CHECK(zel::ParseNumberText(zel::NumberItem(v)) == back);
}

void CheckLineNumbers(const std::string& line) {
  if (const auto v = zel::ParseNumberText(line)) {
    ZEL_FUZZ_CHECK(std::isfinite(*v));
    CheckNumberText(*v);
  }
  if (const auto w = zel::ParseWholeText(line)) ZEL_FUZZ_CHECK(*w >= -32768 && *w <= 32767);
  const int held = zel::HeldSmallInt(zel::Val(line));
  ZEL_FUZZ_CHECK(held >= -32768 && held <= 32767);
}

// SplitFields keeps every character but the separators it consumed.
void CheckSplitFields(const std::string& line) {
  std::string rest = line;
  const std::vector<std::string> f = zel::SplitFields(rest, ",", 15);
  ZEL_FUZZ_CHECK(f.size() == 16);
  size_t commas = 0;
  for (char c : line) commas += c == ',';
  size_t kept = rest.size() + (commas < 15 ? commas : 15);
  for (size_t i = 1; i < f.size(); ++i) kept += f[i].size();
  ZEL_FUZZ_CHECK(kept == line.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = zel::fuzz::Bytes(data, size);

  // ---- codec ----
  const std::string text = zel::Cp932ToUtf8(bytes);
  ZEL_FUZZ_CHECK(zel::IsUtf8(text));
  // Line ends, commas and quotes are never part of a double-byte character:
  // whatever stands around them, they keep the file's lines and items.
  for (char c : {'\r', '\n', ',', '"'}) {
    ZEL_FUZZ_CHECK(std::count(bytes.begin(), bytes.end(), c) == std::count(text.begin(), text.end(), c));
  }
  ZEL_FUZZ_CHECK(zel::Cp932ToUtf8(zel::Utf8ToCp932(text)) == text);
  // Text that is no UTF-8 at all (a window never hands such text over) is
  // still written without harm.
  ZEL_FUZZ_CHECK(zel::Utf8ToCp932(bytes).size() <= 2 * bytes.size());
  // A table is its CP932 text or its UTF-8 (less a byte-order mark, a stray
  // byte as "?"); well-formed UTF-8 is taken as it stands, ASCII is the same
  // either way, and either way the lines are the lines of the bytes. The lines
  // named are among them, ascending, each once.
  const zel::TableText table = zel::DecodeTableText(bytes);
  const zel::TableEncoding encoding = zel::TableEncodingOf(bytes);
  ZEL_FUZZ_CHECK(zel::IsUtf8(table.Text));
  if (encoding == zel::TableEncoding::Cp932) {
    ZEL_FUZZ_CHECK(table.Text == text);
  } else if (zel::IsUtf8(bytes)) {
    ZEL_FUZZ_CHECK(table.Text == (encoding == zel::TableEncoding::Utf8WithMark ? bytes.substr(3) : bytes));
    ZEL_FUZZ_CHECK(table.BadLines.empty());
  }
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
    ZEL_FUZZ_CHECK(table.Text == text && table.Text == bytes && encoding == zel::TableEncoding::Cp932);
  }
  for (char c : {'\r', '\n', ',', '"'}) {
    ZEL_FUZZ_CHECK(std::count(table.Text.begin(), table.Text.end(), c) == std::count(bytes.begin(), bytes.end(), c));
  }
  // Whatever text the suite writes to a table of its own reads back as
  // written, whatever UTF-8 its bytes also form.
  ZEL_FUZZ_CHECK(zel::TableTextToUtf8(zel::Utf8ToCp932(text), zel::TableSource::Suite) == text);
  const auto tableLines = static_cast<long>(zel::SplitLines(table.Text).size());
  for (size_t i = 0; i < table.BadLines.size(); ++i) {
    ZEL_FUZZ_CHECK(table.BadLines[i] >= 1 && table.BadLines[i] <= tableLines);
    ZEL_FUZZ_CHECK(i == 0 || table.BadLines[i - 1] < table.BadLines[i]);
  }

  // ---- lines ----
  const std::vector<std::string> lines = zel::SplitLines(text);
  std::string joined;
  for (const std::string& line : lines) {
    ZEL_FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    joined += line + "\r\n";
    CheckLineNumbers(line);
    CheckSplitFields(line);
  }
  ZEL_FUZZ_CHECK(zel::SplitLines(joined) == lines);

  {
    TextReader in(text);
    size_t n = 0;
    while (!in.Eof()) {
      ZEL_FUZZ_CHECK(n < lines.size());
      ZEL_FUZZ_CHECK(in.LineInput() == lines[n]);
      ++n;
    }
    ZEL_FUZZ_CHECK(n == lines.size());
  }

  // ---- items ----
  std::vector<std::string> items;
  {
    TextReader in(text);
    try {
      while (!in.Eof()) {
        ZEL_FUZZ_CHECK(items.size() <= text.size());
        items.push_back(in.InputItem());
      }
      in.InputItem();
      ZEL_FUZZ_CHECK(!"InputItem past the end must throw");
    } catch (const TextReadError&) {
    }
  }
  for (const std::string& item : items) CheckNumberText(zel::Val(item));
  // Items go back into records of up to four and read back unchanged.
  for (size_t first = 0; first < items.size(); first += 4) {
    std::vector<zel::RecordField> fields;
    for (size_t i = first; i < items.size() && i < first + 4; ++i) fields.emplace_back(items[i]);
    zel::TextWriter w;
    w.Record(fields);
    TextReader back(w.Content());
    back.ReadDoubledQuotes();
    for (size_t i = first; i < items.size() && i < first + 4; ++i) {
      ZEL_FUZZ_CHECK(back.InputItem() == items[i]);
    }
    ZEL_FUZZ_CHECK(back.Eof());
  }

  // ---- items of the report's hand-off files: quotes doubled ----
  {
    TextReader in(text);
    in.ReadDoubledQuotes();
    std::vector<std::string> handoff;
    try {
      while (!in.Eof()) {
        ZEL_FUZZ_CHECK(handoff.size() <= text.size());
        handoff.push_back(in.InputItem());
      }
    } catch (const TextReadError&) {
      ZEL_FUZZ_CHECK(!"a hand-off item before the end of the file threw");
    }
    for (const std::string& item : handoff) {
      if (item.find_first_of("\r\n") != std::string::npos) continue;  // the writer makes line breaks blanks
      const std::string quoted = zel::report::HandoffQuote(item);
      TextReader back(quoted + "," + quoted + "\r\n");
      back.ReadDoubledQuotes();
      ZEL_FUZZ_CHECK(back.InputItem() == item);
      ZEL_FUZZ_CHECK(back.InputItem() == item);
      ZEL_FUZZ_CHECK(back.Eof());
      ZEL_FUZZ_CHECK(zel::report::HandoffUnquoteLine(quoted) == item);
    }
  }

  // ---- the three operations mixed, as the readers call them ----
  {
    TextReader in(text);
    size_t steps = 0;
    try {
      while (!in.Eof()) {
        ZEL_FUZZ_CHECK(++steps <= text.size() + 1);
        switch (static_cast<unsigned char>(text[steps % text.size()]) % 3) {
          case 0: in.LineInput(); break;
          case 1: in.InputItem(); break;
          default: in.InputNumber(); break;
        }
      }
    } catch (const TextReadError&) {
      ZEL_FUZZ_CHECK(!"a read before the end of the file threw");
    }
  }
  return 0;
}
