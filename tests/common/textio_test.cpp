#include "common/textio.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/drawfile.h"
#include "tests/support/cp932_characters.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace zel {
namespace {

TEST(Codec, Cp932RoundTripOfTheDataFileHeader) {
  const std::string header = "Korvanaゼルヴァ・軸の応力計算 ①";
  const std::string bytes = Utf8ToCp932(header);
  // "ゼ" is 0x83 0x5B in CP932; "①" exists in CP932 only (not in plain Shift_JIS).
  EXPECT_NE(bytes.find("\x83\x5B"), std::string::npos);
  EXPECT_NE(bytes.find("\x87\x40"), std::string::npos);
  EXPECT_EQ(Cp932ToUtf8(bytes), header);
}

TEST(Codec, UnrepresentableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp932("a😀b"), "a?b");
  EXPECT_EQ(Cp932ToUtf8(std::string("a\xA0") + "b"), "a?b");
}

// A first byte of a double-byte character followed by no second byte (a file
// cut inside a character, or another encoding's text) stands for itself
// only: the line end or comma after it still ends its line or item.
TEST(Codec, AStrayFirstByteKeepsTheCharacterAfterIt) {
  EXPECT_EQ(Cp932ToUtf8("1\x82\r\n2"), "1?\r\n2");
  EXPECT_EQ(Cp932ToUtf8("\xF5\nx"), "?\nx");
  EXPECT_EQ(Cp932ToUtf8("a\x9F,b"), "a?,b");
  EXPECT_EQ(Cp932ToUtf8("end\x82"), "end?");
}

// The encoding rule of the data tables (textio.h) as a table of byte
// strings and the decision: a byte-order mark, else well-formed UTF-8 that
// CP932 of this suite cannot form, else mostly UTF-8, else CP932; and the
// lines of the bytes the encoding taken has no character for, each once.
TEST(TableText, TheEncodingRuleByteByByte) {
  const std::string cp932Name = Utf8ToCp932("炭素鋼・合金鋼,7.85");
  using E = TableEncoding;
  const struct {
    const char* what;
    std::string bytes;
    TableEncoding encoding;
    std::optional<std::string> text;  // nothing: not compared
    std::vector<int> badLines;
  } cases[] = {
      {"ASCII", "M6,1,5.35\r\n", E::Cp932, "M6,1,5.35\r\n", {}},
      {"UTF-8", "30φ,M6×0.75", E::Utf8, "30φ,M6×0.75", {}},
      {"UTF-8 of two-byte characters that are no CP932", "Ø25,φ", E::Utf8, "Ø25,φ", {}},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF名称,密度", E::Utf8WithMark, "名称,密度", {}},
      {"a byte-order mark alone", "\xEF\xBB\xBF", E::Utf8WithMark, "", {}},
      {"CP932", cp932Name, E::Cp932, "炭素鋼・合金鋼,7.85", {}},
      // What the curve editor writes: each pair of half-width katakana is
      // well-formed UTF-8 ("ý1", "ο").
      {"half-width katakana in pairs", Utf8ToCp932("\"ﾃｽ1\"\r\n\"ﾎｿ\"\r\n"), E::Cp932, "\"ﾃｽ1\"\r\n\"ﾎｿ\"\r\n", {}},
      {"half-width katakana before a kanji", Utf8ToCp932("ﾄ用"), E::Cp932, "ﾄ用", {}},
      {"UTF-8 with a stray byte", "名称,ピッチ\r\nM6\xFF,1\r\n", E::Utf8, "名称,ピッチ\r\nM6?,1\r\n", {2}},
      {"four UTF-8 kanji to a stray byte", "一二三四\xFF", E::Utf8, "一二三四?", {1}},
      // Fewer kanji than the bound: CP932 reads more bytes as none than UTF-8.
      {"three UTF-8 kanji to a stray byte", "一二三\xFF", E::Utf8, "一二三?", {1}},
      {"a UTF-8 heading, stray bytes on two lines", "線径(mm)\r\n0.1\r\n0.1\xFF" "2\r\n0.14\r\n0.1\xFE" "6\r\n", E::Utf8,
       "線径(mm)\r\n0.1\r\n0.1?2\r\n0.14\r\n0.1?6\r\n", {3, 5}},
      {"CP932 whose kanji pair up as UTF-8 once", Utf8ToCp932("茉ｶ鋼"), E::Cp932, "茉ｶ鋼", {}},
      {"a stray byte after a byte-order mark", "\xEF\xBB\xBF" "a\r\n\r\nb\xFF", E::Utf8WithMark, "a\r\n\r\nb?", {3}},
      {"CP932 after a byte-order mark", "\xEF\xBB\xBF" + cp932Name, E::Utf8WithMark, std::nullopt, {1}},
      {"CP932 with a byte it has no character for", Utf8ToCp932("鋼\r\n") + "\x80,1", E::Cp932, "鋼\r\n?,1", {2}},
      {"stray bytes on two lines, two on the first", "\xEF\xBB\xBF" "名称\r\n1\xFF" "9T\xFE\r\n15T\r\n2\xFF\r\n",
       E::Utf8WithMark, "名称\r\n1?9T?\r\n15T\r\n2?\r\n", {2, 4}},
      {"CP932 with bytes it has no character for on two lines", Utf8ToCp932("鋼\r\n") + "0.1\x80" "6\r\n0.18\r\n\xA0\n",
       E::Cp932, "鋼\r\n0.1?6\r\n0.18\r\n?\n", {2, 4}},
      {"lines ended by CR alone", "a\rb\r\xFF", E::Cp932, "a\rb\r?", {3}},
      {"a sequence cut at the end", "ab\xE7\x82", E::Cp932, Cp932ToUtf8("ab\xE7\x82"), {}},
      {"an overlong form", "\xC0\xAF", E::Cp932, "ﾀｯ", {}},
      {"an overlong three-byte form", "\xE0\x80\xAF", E::Cp932, Cp932ToUtf8("\xE0\x80\xAF"), {}},
      {"a surrogate", "\xED\xA0\x80", E::Cp932, Cp932ToUtf8("\xED\xA0\x80"), {1}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", E::Cp932, Cp932ToUtf8("\xF4\x90\x80\x80"), {1}},
      {"the largest code point", "\xF4\x8F\xBF\xBF", E::Utf8, "\xF4\x8F\xBF\xBF", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableEncodingOf(c.bytes), c.encoding) << c.what;
    const TableText decoded = DecodeTableText(c.bytes);
    if (c.text) {
      EXPECT_EQ(decoded.Text, *c.text) << c.what;
    }
    EXPECT_TRUE(IsUtf8(decoded.Text)) << c.what;
    EXPECT_EQ(decoded.BadLines, c.badLines) << c.what;
  }
  // The katakana the suite writes are well-formed UTF-8 all the same.
  EXPECT_TRUE(IsUtf8(Utf8ToCp932("\"ﾃｽ1\"\r\n\"ﾎｿ\"\r\n")) && IsUtf8(Utf8ToCp932("ﾄ用")));
  // Every ASCII byte is the same character in CP932 and in UTF-8.
  std::string ascii;
  for (int b = 0; b < 0x80; ++b) ascii.push_back(static_cast<char>(b));
  EXPECT_EQ(Cp932ToUtf8(ascii), ascii);
  EXPECT_EQ(TableTextToUtf8(ascii), ascii);
}

// A table the suite writes: CP932 text exactly as the suite writes it is
// CP932, even where its bytes are well-formed UTF-8 with kana or kanji; a
// user's table of the same bytes keeps the rule above.
TEST(TableText, WhatTheSuiteWroteReadsBackAsWritten) {
  using E = TableEncoding;
  const struct {
    const char* what;
    std::string bytes;
    TableEncoding suite;
    std::string suiteText;
    TableEncoding user;
  } cases[] = {
      {"a level-2 kanji and a half-width katakana", Utf8ToCp932("\"茉ｶ1\"\r\n\"ﾎｿ\"\r\n"), E::Cp932,
       "\"茉ｶ1\"\r\n\"ﾎｿ\"\r\n", E::Utf8},
      {"a level-2 kanji and a full-width katakana", Utf8ToCp932("\"蝸ア\"\r\n"), E::Cp932, "\"蝸ア\"\r\n", E::Utf8},
      {"a pair that reads as a common kanji in UTF-8", Utf8ToCp932("濶ｶ"), E::Cp932, "濶ｶ", E::Utf8},
      {"full-width katakana after the kanji", Utf8ToCp932("證カ"), E::Cp932, "證カ", E::Utf8},
      {"half-width katakana in pairs", Utf8ToCp932("ﾃｽ1"), E::Cp932, "ﾃｽ1", E::Cp932},
      {"UTF-8 that is no CP932", "\"台形\"\r\n\"コメント\"\r\n", E::Utf8, "\"台形\"\r\n\"コメント\"\r\n", E::Utf8},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\"蜷咲\"", E::Utf8WithMark, "\"蜷咲\"", E::Utf8WithMark},
      // Bytes no writer of the suite gives (a character in its other CP932
      // form) are judged as a user's table.
      {"a character in a form the suite does not write", "\xED\x40\xED\x40\xE4\x9D\xB6", E::Cp932,
       Cp932ToUtf8("\xED\x40\xED\x40\xE4\x9D\xB6"), E::Cp932},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableEncodingOf(c.bytes, TableSource::Suite), c.suite) << c.what;
    EXPECT_EQ(TableTextToUtf8(c.bytes, TableSource::Suite), c.suiteText) << c.what;
    EXPECT_EQ(TableEncodingOf(c.bytes), c.user) << c.what;
  }
}

// Holds for every text, not for a few chosen ones: each character alone and
// each pair of characters whose bytes form well-formed UTF-8 with a
// character of three or four bytes (where the user's rule reads UTF-8),
// then random texts of up to six characters drawn mostly from the
// characters whose bytes can be part of such UTF-8.
TEST(TableText, EveryTextTheSuiteWritesReadsBack) {
  const std::vector<Cp932Char> chars = EveryCp932Character();
  ASSERT_GT(chars.size(), 7000u);
  auto readsBack = [](const std::string& utf8) {
    return TableTextToUtf8(Utf8ToCp932(utf8), TableSource::Suite) == utf8;
  };
  for (const Cp932Char& c : chars) EXPECT_TRUE(readsBack(c.utf8)) << c.utf8;
  size_t utf8Pairs = 0, failed = 0;
  char buf[4];
  for (const Cp932Char& a : chars) {
    // A pair that is UTF-8 with a long character starts it in its first
    // character: a byte 0xE0-0xF4 of `a`, or `a` ends in 0xC2-0xDF (a
    // two-byte start that takes `b`'s first byte).
    const unsigned char last = static_cast<unsigned char>(a.bytes.back());
    const bool longStart = std::any_of(a.bytes.begin(), a.bytes.end(), [](char ch) {
      return static_cast<unsigned char>(ch) >= 0xE0 && static_cast<unsigned char>(ch) <= 0xF4;
    });
    if (!longStart && !(last >= 0xC2 && last <= 0xDF)) continue;
    for (const Cp932Char& b : chars) {
      std::copy(a.bytes.begin(), a.bytes.end(), buf);
      std::copy(b.bytes.begin(), b.bytes.end(), buf + a.bytes.size());
      const std::string_view bytes(buf, a.bytes.size() + b.bytes.size());
      if (!IsUtf8(bytes) || TableEncodingOf(bytes) == TableEncoding::Cp932) continue;
      ++utf8Pairs;
      if (!readsBack(a.utf8 + b.utf8) && ++failed <= 10) ADD_FAILURE() << a.utf8 << b.utf8;
    }
  }
  // The pairs the user's rule takes for UTF-8 are the ones at stake.
  EXPECT_GT(utf8Pairs, 10000u);
  EXPECT_EQ(failed, 0u);

  std::vector<const Cp932Char*> risky;
  for (const Cp932Char& c : chars) {
    const unsigned char first = static_cast<unsigned char>(c.bytes[0]);
    if (first >= 0x80 && first <= 0xBF) risky.push_back(&c);
    if (first >= 0xE0 && first <= 0xF4) risky.push_back(&c);
  }
  std::mt19937 random(20240401);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 6);
    for (int k = 0; k < length; ++k) {
      text += random() % 5 == 0 ? chars[random() % chars.size()].utf8 : risky[random() % risky.size()]->utf8;
    }
    if (!readsBack(text) && ++failed <= 10) ADD_FAILURE() << text;
  }
}

TEST(TableText, ReadTableLinesTakesEitherEncoding) {
  TempFolder dir;
  const std::vector<std::string> rows = {"呼び,ピッチ", "60φ,", "M6×0.75"};
  const std::string utf8 = rows[0] + "\r\n" + rows[1] + "\r\n" + rows[2] + "\r\n";
  for (const std::string& bytes : {Utf8ToCp932(utf8), utf8, "\xEF\xBB\xBF" + utf8}) {
    ASSERT_TRUE(WriteFileAtomic(dir.path() + "T.CSV", bytes));
    std::vector<int> badLines = {-1};
    EXPECT_EQ(ReadTableLines(dir.path() + "T.CSV", &badLines).value_or(std::vector<std::string>{}), rows);
    EXPECT_TRUE(badLines.empty());
  }
  // A stray byte in the third line: read as "?" and named.
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "T.CSV", rows[0] + "\r\n" + rows[1] + "\r\nM6\xA0" "0.75\r\n"));
  std::vector<int> badLines;
  EXPECT_EQ(ReadTableLines(dir.path() + "T.CSV", &badLines).value_or(std::vector<std::string>{}),
            (std::vector<std::string>{rows[0], rows[1], "M6?0.75"}));
  EXPECT_EQ(badLines, std::vector<int>{3});
  EXPECT_FALSE(ReadTableLines(dir.path() + "none.CSV"));
}

// A text the data file keeps as it stands, or with "?" for what CP932 has
// not.
TEST(Codec, Cp932HoldsTellsWhatAFileKeeps) {
  for (const char* held : {"", "SS400", "炭素鋼・合金鋼", "ﾃｽ1", "φ30", "M6×0.75", "①", "?"}) {
    EXPECT_TRUE(Cp932Holds(held)) << held;
    EXPECT_TRUE(Cp932Keeps(held)) << held;
  }
  for (const char* lost : {"PTFE®", "Ø25", "a😀b", "é"}) {
    EXPECT_FALSE(Cp932Holds(lost)) << lost;
    EXPECT_FALSE(Cp932Keeps(lost)) << lost;
  }
}

// CP932's converter takes a few characters into the bytes of another, which
// read back as that other ("〜" as "～", "¥" as a backslash) and one it
// drops without a trace: none of them is held exactly, so a form with an
// escape keeps each as it does one CP932 lacks. Seven are the same JIS
// characters as what they read back as: a plain CP932 file keeps them as
// those bytes; "¥" and "‾" would read back as other characters and become
// "?", as does the dropped one.
TEST(Codec, ACharacterThatReadsBackAsAnotherIsNotHeld) {
  const struct {
    std::string utf8;
    char32_t code;
    std::string bytes;  // in a CP932 file; "?" when not kept
  } changed[] = {
      {"〜", 0x301C, "\x81\x60"}, {"−", 0x2212, "\x81\x7C"}, {"‖", 0x2016, "\x81\x61"},
      {"—", 0x2014, "\x81\x5C"}, {"¢", 0x00A2, "\x81\x91"}, {"£", 0x00A3, "\x81\x92"},
      {"¬", 0x00AC, "\x81\xCA"}, {"¥", 0x00A5, "?"},          {"‾", 0x203E, "?"},
      {"\xF3\xA0\x80\x81", 0xE0001, "?"},  // a language tag, which the converter drops
  };
  for (const auto& c : changed) {
    SCOPED_TRACE(c.utf8);
    EXPECT_FALSE(Cp932Holds(c.utf8));
    EXPECT_FALSE(Cp932Holds("軸" + c.utf8 + "1"));
    const bool kept = c.bytes != "?";
    EXPECT_EQ(Cp932Keeps("軸" + c.utf8 + "1"), kept);
    EXPECT_EQ(Cp932Loses("軸" + c.utf8 + "1"), kept ? std::vector<std::string>{} : std::vector<std::string>{c.utf8});
    EXPECT_EQ(Utf8ToCp932("軸" + c.utf8 + "1"), Utf8ToCp932("軸") + c.bytes + "1");
    const std::string dxf = FileBytes("R" + c.utf8, FileForm::Dxf);
    EXPECT_EQ(dxf, "R" + DxfEscape(c.code));
    EXPECT_EQ(DxfText(Cp932ToUtf8(dxf)), "R" + c.utf8);
  }
  for (const Cp932LookAlike& c : kCp932LookAlikes) {
    EXPECT_TRUE(Cp932Holds(c.readBack)) << c.readBack;
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(c.readBack)), c.readBack);
  }
  EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(std::string("ｺﾒﾝﾄ") + kCp932LookAlikeText)), "ｺﾒﾝﾄ～－?∥―￠￡￢?");
  bool malformed = false;
  EXPECT_EQ(Cp932Loses("a\xFF®b®〜", &malformed), std::vector<std::string>{"®"});
  EXPECT_TRUE(malformed);
  EXPECT_FALSE(Cp932Keeps("a\xFF"));
}

// Over every character of the basic plane in one text: what Utf8ToCp932
// writes reads back as the character, as CP932's name for the same
// character, or is "?"; and Cp932Holds takes the
// characters that read back, all in one text, for held.
TEST(Codec, EveryCharacterReadsBackAsWrittenOrIsAQuestionMark) {
  std::string text;
  std::vector<std::string> chars;
  for (char32_t code = 0x20; code < 0x10000; ++code) {
    if (code == 0x7F || (code >= 0xD800 && code <= 0xDFFF)) continue;
    std::string c;
    AppendUtf8(c, code);
    chars.push_back(c);
    text += c + "\n";
  }
  const std::vector<std::string> back = SplitLines(Cp932ToUtf8(Utf8ToCp932(text)));
  ASSERT_EQ(back.size(), chars.size());
  EXPECT_FALSE(Cp932Holds(text));
  std::string held, others;
  size_t count = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    const bool same = back[i] == chars[i];
    if (!same && back[i] != "?") others += chars[i] + back[i];
    if (same) held += chars[i];
    count += same ? 1 : 0;
  }
  // Only the seven JIS characters come back as CP932's names for them.
  EXPECT_EQ(others, "¢￠£￡¬￢—―‖∥−－〜～");
  EXPECT_TRUE(Cp932Holds(held));
  EXPECT_GT(count, size_t{7000});  // CP932 has some 7,900 characters
}

// The files the suite alone reads back keep every character; the others
// are CP932, and every reader of text files takes both.
TEST(FileForms, OwnFilesKeepEveryCharacterAndReadersTakeBoth) {
  TempFolder dir;
  const struct {
    std::string text;
    std::string exchanged;  // as a CP932 file reads back
  } cases[] = {
      {"PTFE® 樹脂\r\nØ25", "PTFE? 樹脂\r\n?25"},
      {"Korvanaゼルヴァ・軸 ①", "Korvanaゼルヴァ・軸 ①"},
      {"a😀b\r\n", "a?b\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string own = FileBytes(c.text, FileForm::Own);
    EXPECT_EQ(own, "\xEF\xBB\xBF" + c.text);
    EXPECT_EQ(FileBytes(c.text, FileForm::Exchange), Utf8ToCp932(c.text));
    TextWriter w;
    w.Line(c.text);
    for (const FileForm form : {FileForm::Own, FileForm::Exchange}) {
      ASSERT_TRUE(w.Commit(dir.path() + "f.tmp", form));
      const std::string expected = (form == FileForm::Own ? c.text : c.exchanged) + "\r\n";
      EXPECT_EQ(ReadTextFile(dir.path() + "f.tmp").value_or("<none>"), expected) << c.text;
    }
  }
  // A stray byte in an own file reads as "?", as in a CP932 one, and the
  // reader is given its line to name either way.
  const struct {
    const char* bytes;
    const char* text;
    std::vector<int> badLines;
  } stray[] = {
      {"\xEF\xBB\xBF" "a\xFF,b", "a?,b", {1}},
      {"\xEF\xBB\xBF" "a\r\nb\xFF\r\nc\r\n\xFE\xFF", "a\r\nb?\r\nc\r\n??", {2, 4}},
      {"a\r\n\x80,b\r\n", "a\r\n?,b\r\n", {2}},
      {"\xEF\xBB\xBF" "a\r\nb", "a\r\nb", {}},
  };
  for (const auto& c : stray) {
    ASSERT_TRUE(WriteFileAtomic(dir.path() + "f.tmp", c.bytes));
    std::vector<int> badLines = {-1};
    EXPECT_EQ(ReadTextFile(dir.path() + "f.tmp", kTextFileLimit, &badLines).value_or("<none>"), c.text) << c.text;
    EXPECT_EQ(badLines, c.badLines) << c.text;
    badLines = {-1};
    ASSERT_TRUE(ReadTextLines(dir.path() + "f.tmp", kTextFileLimit, &badLines));
    EXPECT_EQ(badLines, c.badLines) << c.text;
  }
}

// A DXF file keeps what CP932 lacks as the format's own escape, which its
// readers (and the suite's own DXF import) turn back into the character.
TEST(FileForms, ADxfFileEscapesWhatCp932CannotHold) {
  const struct {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"部品®", Utf8ToCp932("部品") + "\\U+00AE"},
      {"Ø25 ①ｱ", "\\U+00D825 \x87\x40\xB1"},       // CP932 holds ① and half-width katakana
      {"a😀b", "a\\U+D83D\\U+DE00b"},                // beyond the basic plane: a UTF-16 pair
      {"a\xFF" "b", "a?b"},                          // a stray byte is no character
      {"R¥", "R\\U+00A5"},                          // a layer name keeps no backslash
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileBytes(c.text, FileForm::Dxf), c.bytes) << c.text;
    if (c.text.find('\xFF') == std::string::npos) {
      EXPECT_EQ(DxfText(Cp932ToUtf8(c.bytes)), c.text) << c.text;
    }
  }
  // Escapes as other writers give them, and texts that only look like one.
  const struct {
    const char* read;
    const char* text;
  } read[] = {
      {"\\U+00ae", "®"},
      {"\\U+D83D\\U+DE00", "😀"},
      {"\\U+D83D", "\\U+D83D"},  // half a pair stays as written
      {"\\U+00G1 \\U+12", "\\U+00G1 \\U+12"},
      {"C:\\Users", "C:\\Users"},
  };
  for (const auto& r : read) EXPECT_EQ(DxfText(r.read), r.text) << r.read;
  // The DXF opening sets the form a writer commits in.
  TempFolder dir;
  TextWriter w;
  BeginDxfEntities(w);
  w.Line("部品®");
  ASSERT_TRUE(w.Commit(dir.path() + "a.dxf"));
  const std::string bytes = ReadFileBytes(dir.path() + "a.dxf").value_or("");
  EXPECT_NE(bytes.find(Utf8ToCp932("部品") + "\\U+00AE\r\n"), std::string::npos);
}

TEST(NumberForms, OneItemALine) {
  struct Case {
    double value;
    const char* text;
    const char* item;
  };
  const Case cases[] = {
      {0, "0", " 0 "},          {12.5, "12.5", " 12.5 "},      {-3, "-3", "-3 "},
      {0.5, ".5", " .5 "},      {-0.25, "-.25", "-.25 "},      {1e-5, "1E-05", " 1E-05 "},
      {0.0001, ".0001", " .0001 "}, {1e15, "1E+15", " 1E+15 "}, {123456789012345.0, "123456789012345", " 123456789012345 "},
      {1.0 / 3.0, ".333333333333333", " .333333333333333 "}, {-0.0, "0", " 0 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    EXPECT_EQ(NumberItem(c.value), c.item) << c.value;
  }
  EXPECT_EQ(NumberStr(7), " 7");
}

// What a label or a table shows keeps the zero before the point; the digits
// are those of the one-item-a-line form.
TEST(NumberForms, Shown) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},       {0.428743, "0.428743"}, {-0.25, "-0.25"}, {0.2, "0.2"},  {12.5, "12.5"},
      {-3, "-3"},     {1e-5, "1E-05"},        {1e15, "1E+15"},  {-0.0, "0"},   {1.0 / 3.0, "0.333333333333333"},
      {1, "1"},       {0.5, "0.5"},           {12.345, "12.345"}, {360, "360"}, {0.1, "0.1"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(DisplayNumberText(value), text) << value;
}

TEST(Val, LeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"12.5", 12.5},   {" 12.5 ", 12.5}, {"-3abc", -3},   {"1 2", 12},     {"abc", 0},
      {"", 0},          {".5", 0.5},      {"1E-05", 1e-5}, {"2D3", 2000},   {"1e", 1},
      {"&H1F", 31},     {"&O17", 15},     {"+4", 4},       {"1.2.3", 1.2},  {"-", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

// Numbers longer than any integer keep their magnitude; beyond a double they
// are infinite, for hexadecimal and octal as for decimal.
TEST(Val, LongNumbersStayInTheDoubleRange) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"&H" + std::string(20, 'F'), std::ldexp(1.0, 80)},
      {"&h7FFFFFFFFFFFFFFF0", std::ldexp(1.0, 67)},
      {"&O" + std::string(30, '7'), std::ldexp(1.0, 90)},
      {"1" + std::string(30, '0'), 1e30},
      {"&H" + std::string(300, 'F'), HUGE_VAL},
      {"1E400", HUGE_VAL},
      {"-1E400", -HUGE_VAL},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(SplitFields, Cases) {
  {
    std::string t = "a,,b";
    auto f = SplitFields(t, ",");
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[1], "a");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], "b");
    for (int i = 4; i <= 15; ++i) EXPECT_EQ(f[i], "") << i;
    EXPECT_EQ(t, "");
  }
  {
    std::string t;
    auto f = SplitFields(t, ",");
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(f[i], "");
  }
  {
    // More than fifteen fields: the rest stays in the text.
    std::string t = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17";
    auto f = SplitFields(t, ",");
    EXPECT_EQ(f[15], "15");
    EXPECT_EQ(t, "16,17");
  }
  {
    std::string t = "1,2,3";
    auto f = SplitFields(t, ",", 20);
    EXPECT_EQ(f.size(), 21u);
    EXPECT_EQ(f[3], "3");
  }
}

TEST(TextReader, ItemsLinesAndEnd) {
  TextReader r("3\r\n\"CAD A\",\"a.exe\"\r\n \"B, with comma\" , plain  \nlast line\n");
  EXPECT_EQ(r.InputNumber(), 3);
  EXPECT_EQ(r.InputItem(), "CAD A");
  EXPECT_EQ(r.InputItem(), "a.exe");
  EXPECT_EQ(r.InputItem(), "B, with comma");
  EXPECT_EQ(r.InputItem(), "plain");
  EXPECT_FALSE(r.Eof());
  EXPECT_EQ(r.LineInput(), "last line");
  EXPECT_TRUE(r.Eof());
  EXPECT_THROW(r.InputItem(), TextReadError);
  EXPECT_THROW(r.LineInput(), TextReadError);
}

// Each text of a written record reads back as its own item, a quote in it
// doubled as a spreadsheet writes it.
TEST(QuotedRecord, TextsReadBackAsTheyWere) {
  struct Case {
    std::string text;
    std::string line;  // the record of the text and "next"
    std::string back;
  };
  const Case cases[] = {
      {"CAD A", "\"CAD A\",\"next\"", "CAD A"},
      {" padded, comma ", "\" padded, comma \",\"next\"", " padded, comma "},
      {"", "\"\",\"next\"", ""},
      {"My \"CAD\"", "\"My \"\"CAD\"\"\",\"next\"", "My \"CAD\""},
      {"\"lead", "\"\"\"lead\",\"next\"", "\"lead"},
      {"a\"b, c", "\"a\"\"b, c\",\"next\"", "a\"b, c"},
      {"tail\" ", "\"tail\"\" \",\"next\"", "tail\" "},
  };
  for (const Case& c : cases) {
    const std::string line = QuotedRecord({c.text, "next"});
    EXPECT_EQ(line, c.line) << c.text;
    TextReader r(line + "\r\n");
    r.ReadDoubledQuotes();
    EXPECT_EQ(r.InputItem(), c.back) << c.text;
    EXPECT_EQ(r.InputItem(), "next") << c.text;
    EXPECT_TRUE(r.Eof()) << c.text;
  }
}

// Files that double a quote inside a quoted item: two quotes are one and do
// not end the item; a reader of the classic files ends it at the first.
TEST(TextReader, DoubledQuotesWhereTheFileWritesThem) {
  const std::string line = R"("a ""b"", c","","""","""lead","x")" "\r\n";
  TextReader doubled(line);
  doubled.ReadDoubledQuotes();
  for (const char* item : {"a \"b\", c", "", "\"", "\"lead", "x"}) EXPECT_EQ(doubled.InputItem(), item);
  EXPECT_TRUE(doubled.Eof());
  TextReader classic(R"("a ""b","","x")" "\r\n");
  for (const char* item : {"a ", "", "x"}) EXPECT_EQ(classic.InputItem(), item);
}

TEST(TextReader, EmptyLinesAreEmptyItems) {
  TextReader r("a\r\n\r\nb");
  EXPECT_EQ(r.LineInput(), "a");
  EXPECT_EQ(r.LineInput(), "");
  EXPECT_EQ(r.InputItem(), "b");
  EXPECT_TRUE(r.Eof());
}

TEST(SplitLines, LineEnds) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextWriter, WritesCp932WithCrLfAtomically) {
  TempFolder dir;
  const std::string path = dir.path() + "out.txt";
  TextWriter w;
  w.Line("Korvanaゼルヴァ・").Item(0.5).Record({"名前", "prog", 3});
  ASSERT_TRUE(w.Commit(path));
  auto bytes = ReadFileBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, Utf8ToCp932("Korvanaゼルヴァ・\r\n .5 \r\n\"名前\",\"prog\",3\r\n"));
  auto lines = ReadTextLines(path);
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[0], "Korvanaゼルヴァ・");
  // Nothing but the target is left in the folder.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(TextWriter, FailedWriteKeepsTheOldFile) {
  TempFolder dir;
  const std::string path = dir.path() + "keep.txt";
  ASSERT_TRUE(TextWriter().Line("old").Commit(path));
  EXPECT_FALSE(TextWriter().Line("new").Commit(dir.path() + "missing/keep.txt"));
  // A target that is a folder cannot be replaced: the rename fails, nothing is left over.
  std::filesystem::create_directory(dir.path() + "sub");
  EXPECT_FALSE(TextWriter().Line("new").Commit(dir.path() + "sub"));
  EXPECT_EQ(*ReadTextLines(path), std::vector<std::string>{"old"});
}

TEST(TextWriter, AFileTheUserMayNotWriteIsRefusedAsADirectWriteWouldBe) {
  // The folder may be written, the file not: renaming over it would replace
  // it all the same.
  ReachableTempFolder dir;
  OpenToEveryone(dir.path());
  const std::string path = dir.path() + "ZEL8_TEST.MNU";
  ASSERT_TRUE(TextWriter().Line("old").Commit(path));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(UnprivilegedCheck(path, [&] {
    const bool refused = !TextWriter().Line("new").Commit(path) && !WriteFileAtomic(path, "new");
    return refused && ReadFileBytes(path) == std::optional<std::string>("old\r\n");
  }));
  // Nothing of the refused writes is left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
  // A file the user may write is replaced, as before.
  const std::string other = dir.path() + "other.MNU";
  ASSERT_TRUE(TextWriter().Line("old").Commit(other));
  ASSERT_EQ(::chmod(other.c_str(), 0666), 0);
  EXPECT_TRUE(UnprivilegedCheck(other, [&] { return WriteFileAtomic(other, "new"); }));
  EXPECT_EQ(ReadFileBytes(other).value_or(""), "new");
}

TEST(TextWriter, AReplacedFileKeepsItsPermissionBits) {
  TempFolder dir;
  const std::string path = dir.path() + "shared.MNU";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  for (const mode_t mode : {0600, 0640, 0664, 0755}) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomic(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  // A new file gets the usual permissions of a new file, not private ones.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "new.MNU", "x"));
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() + "new.MNU").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(ReadFileBytes, OnlyRegularFilesWithinTheirBound) {
  TempFolder dir;
  // A file just within its bound is read, one byte more is refused.
  const std::string ten = dir.path() + "ten.dat";
  ASSERT_TRUE(WriteFileAtomic(ten, "0123456789"));
  EXPECT_EQ(ReadFileBytes(ten, 10).value_or(""), "0123456789");
  EXPECT_FALSE(ReadFileBytes(ten, 9));
  EXPECT_FALSE(ReadTextLines(ten, 9));
  EXPECT_FALSE(TextReader::Open(ten, 9));

  // 300 MB under a data file's name: refused at once, without reading it.
  const std::string huge = dir.path() + "huge.Z8JK";
  {
    const int fd = ::open(huge.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{300} << 20), 0);
    ::close(fd);
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ReadFileBytes(huge));
  EXPECT_FALSE(ReadTextLines(huge, kDataFileLimit));
  EXPECT_FALSE(ReadTextFile(huge, kDrawingFileLimit));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  // A FIFO would wait for a writer for good, a device never end, a folder
  // is no file: none of them is opened as a file.
  const std::string fifo = dir.path() + "ZEL8_JIKU.MNU";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_FALSE(ReadFileBytes(fifo));
  EXPECT_FALSE(ReadTextLines(fifo));
  EXPECT_FALSE(ReadFileBytes("/dev/zero"));
  EXPECT_FALSE(ReadFileBytes(dir.path()));
}

}  // namespace
}  // namespace zel
