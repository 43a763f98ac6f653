// Text files of the suite: CP932 with CR LF on disk, UTF-8 in memory.
//
// Reading: a regular file of a bounded size is read whole and decoded; TextReader then walks it with the
// three classic read operations (a whole line, one comma item, end of file).
// Bare LF line ends are accepted.
// Writing: TextWriter composes the whole content and Commit() writes it to a
// temporary file in the same folder and renames it over the target, so a
// file is written whole or not at all.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// ---- codec --------------------------------------------------------------
// CP932 holds a character only when its bytes read back as that character.
// Besides the characters it lacks ("®"), it writes a few as the bytes of
// another, which read back as that other: "〜" "−" "¥" "‖" "—" "¢" "£" "¬"
// "‾" come back as "～" "－" "\" "∥" "―" "￠" "￡" "￢" "~". It holds none of
// them exactly. Seven of them are the same characters as the ones they come
// back as, under the names a Linux input method and a Windows system give
// them: a CP932 file keeps "〜" "−" "‖" "—" "¢" "£" "¬" as CP932's own
// "～" "－" "∥" "―" "￠" "￡" "￢" (81 60, 81 7C, 81 61, 81 5C, 81 91,
// 81 92, 81 CA), so that "10〜20" reads back as "10～20". "¥" and "‾"
// would come back as other characters.
//
// Any other character CP932 cannot hold becomes "?".
std::string Utf8ToCp932(std::string_view utf8);
// A byte sequence that is not CP932 becomes "?".
std::string Cp932ToUtf8(std::string_view cp932);
// True when CP932 holds every character of `utf8`, so that it reads back
// exactly as written (a file form with a lossless way for the others
// chooses by this).
bool Cp932Holds(std::string_view utf8);
// True when a CP932 file keeps `utf8` (Utf8ToCp932 writes no "?" for it):
// every character held, or one of the seven written as CP932's own.
bool Cp932Keeps(std::string_view utf8);
// The text as a CP932 file keeps it: each of the seven characters CP932
// writes as its own ("〜") as that one ("～"), any other character as it
// stands (one CP932 lacks too, so that texts that differ there stay apart).
// A text read back from a CP932 file is its own form; two texts a CP932
// file keeps alike have the same form ("10〜20" and "10～20").
std::string Cp932Form(std::string_view utf8);
// The characters of `utf8` Utf8ToCp932 writes as "?", each once, in order;
// `malformed`, when given, tells whether a byte formed no character (also
// written as "?").
std::vector<std::string> Cp932Loses(std::string_view utf8, bool* malformed = nullptr);
// The code point of one whole UTF-8 character.
char32_t CodePoint(std::string_view c);
// Appends the UTF-8 bytes of the character `code`.
void AppendUtf8(std::string& out, char32_t code);
// The CP932 bytes of `utf8` where each character CP932 does not hold
// exactly (the seven above included) is written as `escape` gives it for its code point (a page's "&#174;", a
// DXF file's "\U+00AE"), so that a reader of the form gets it back; bytes
// that form no character become "?".
std::string Utf8ToCp932Escaping(std::string_view utf8, std::string (*escape)(char32_t code));

// ---- whole files ----------------------------------------------------------
// The largest file of each kind the suite reads, far above what a file of
// the kind holds: a larger file under such a name (a disk image, a log) is
// refused at once instead of being read whole into memory.
// Settings, tables, templates, exchange and report hand-off files.
inline constexpr size_t kTextFileLimit = size_t{4} << 20;
// Calculator data files, memory slots and undo snapshots.
inline constexpr size_t kDataFileLimit = size_t{16} << 20;
// Drawings: CADDRAW.DAT, the report picture records, DXF files to import.
inline constexpr size_t kDrawingFileLimit = size_t{64} << 20;

// Raw bytes of a regular file of at most `limit` bytes; nothing when it
// cannot be read, is larger, or is no regular file (a FIFO or a device would
// block the reader or never end).
std::optional<std::string> ReadFileBytes(const std::string& path, size_t limit = kTextFileLimit);
// Writes bytes atomically (temporary file in the same folder, then rename),
// as a direct write would: refused when `path` exists and may not be written
// by the user, and a replaced file keeps its permission bits.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);
// Creates a file of a fresh name in the folder of `path`, exclusively (never
// a name that was already there, nor through a link), for a writer that then
// puts it in the place of `path`. Its open descriptor, or −1 when no file
// could be made; `temp` is its name.
int CreateTempFileBeside(const std::string& path, std::string& temp);
// Puts the finished file `temp` (in the folder of `path`) in the place of
// `path` by the rules of WriteFileAtomic; `temp` is removed when refused.
bool ReplaceFileWith(const std::string& temp, const std::string& path);

// How a file the suite writes holds its text. Exchange: CP932, for the
// files users and other programs read as well (data files, tables,
// exports); a character CP932 has not is written as "?". Own: UTF-8 after a
// byte-order mark, for the files the suite alone reads back (settings
// files, memory slots, undo snapshots, the report hand-off files, a report
// template whose texts CP932 cannot hold), so every
// character stays as typed. The mark tells them apart: no CP932 text begins with it
// (0xEF begins no CP932 character). Dxf: CP932 as the DXF header declares it,
// a character CP932 has not written as the DXF escape "\U+00AE" (DxfEscape),
// which DXF readers turn back into the character.
enum class FileForm { Exchange, Own, Dxf };
// "\U+00AE": a character as a DXF file's text gives one its code page lacks
// (UTF-16 units, four upper-case hexadecimal digits each).
std::string DxfEscape(char32_t code);
// The bytes of the UTF-8 content `utf8` in the form.
std::string FileBytes(std::string_view utf8, FileForm form);

// Decoded content of a text file; nothing when it cannot be read. A file
// that begins with the UTF-8 byte-order mark (FileForm::Own) is UTF-8, any
// other CP932; a byte that is no character of the two reads as "?", and
// `badLines`, when given, receives the lines (from 1, ascending) that held
// one, in either form, for the caller to name.
std::optional<std::string> ReadTextFile(const std::string& path, size_t limit = kTextFileLimit,
                                        std::vector<int>* badLines = nullptr);
// The decoded content of a text file's `bytes`, read as ReadTextFile reads
// them, for a caller that looks at the bytes as well.
std::string TextOfFileBytes(std::string_view bytes, std::vector<int>* badLines = nullptr);
// The lines of a decoded content (CR LF, LF or CR); a final line end adds no
// empty line.
std::vector<std::string> SplitLines(std::string_view content);
// The line (from 1) of byte `offset` of `text`; CR LF, LF and CR each end one.
int LineOfOffset(std::string_view text, size_t offset);
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, size_t limit = kTextFileLimit,
                                                      std::vector<int>* badLines = nullptr);

// ---- data tables ------------------------------------------------------------
// The data tables (the CSV tables and CamCurve1.dat) are the files a user
// edits in an editor of his own, and today's editors save a CSV in UTF-8,
// often with a byte-order mark; what the suite writes (CamCurve1.dat from
// the curve editor) stays CP932. CP932 text can be well-formed UTF-8 as
// well, and not only by chance: a half-width katakana is one byte
// 0xA1-0xDF, so "ﾃｽ" (C3 BD) pairs up as "ý"; a kanji whose first
// byte is 0xE0-0xEF and whose second is 0x80-0xBF, followed by a katakana,
// forms a three-byte character ("茉ｶ", E4 9D B6, as "䝶"; "濶ｶ" as "艶").
// The same bytes may be either, so the table's bytes alone cannot tell for
// every text; what tells is who wrote the table. A table's bytes are read as
//
//  0. UTF-8 when they begin with a byte-order mark (never the start of a
//     CP932 table: 0xEF begins no CP932 character);
//  1. for a table the suite writes (TableSource::Suite): CP932 when they
//     are CP932 text exactly as the suite writes it (each character one
//     CP932 has, in the form the suite's encoder gives it), so every text
//     the suite wrote reads back as written, whatever UTF-8 its bytes also
//     form. A user's UTF-8 file of the kind is seldom such text (its kana
//     and kanji split into bytes no CP932 text holds), and then goes on to
//     the rule below; saved with its byte-order mark it is UTF-8 always;
//  2. else, when they are well-formed UTF-8 as a whole: UTF-8 when they hold
//     a character of three or four bytes (every kana and kanji) or are no
//     CP932 text, else CP932 (half-width katakana in pairs stay CP932);
//  3. else (bytes that begin no UTF-8 character): UTF-8 when its characters
//     of three or four bytes are at least kUtf8LongCharsPerStrayByte times
//     as many as those bytes (a UTF-8 table with a stray byte), or when
//     CP932 would read more bytes as no character than UTF-8 does (a UTF-8
//     table with a heading of kanji and a few stray bytes); else CP932.
//     A CP932 table with kana or kanji has many such bytes (its lead bytes
//     0x81-0x9F begin no UTF-8 character) and hardly a three-byte
//     sequence: the shipped tables at most one to nine.
//
// Either way a byte that is no character of the encoding taken reads as
// "?", and the reader is given every line that held one, to name them and to
// tell a row it could not read from a line of another layout.
//
//   bytes                                decision
//   "M6,1"                               CP932 (the same text)
//   "ﾃｽ1" in CP932: C3 BD 31             CP932 (UTF-8 would give "ý1")
//   "30φ" in UTF-8: 33 30 CF 86 0D       UTF-8 (86 0D is no CP932)
//   "名称" in UTF-8: E5 90 8D E7 A7 B0    UTF-8 (a user's table; written
//                                        by the suite, it is "蜷咲ｧｰ")
//   "茉ｶ1" in CP932: E4 9D B6 31          CP932 when the suite wrote it,
//                                        UTF-8 ("䝶1") in a user's table
//   EF BB BF, then anything              UTF-8
//   UTF-8 kanji and one stray byte       UTF-8, the stray byte's line named
//   "線径(mm)" in UTF-8, then numbers     UTF-8, only the stray bytes' lines
//   with two stray bytes                 named (CP932 reads no "線径")
//   "炭素鋼" in CP932                     CP932
//
// A UTF-8 table whose only characters beyond ASCII are two-byte ones
// (Latin, Greek) and whose bytes also read as CP932 is taken for CP932
// unless it carries its byte-order mark.

// Who writes a table: the user alone (the CSV tables, and by the same rule
// every file a user edits by hand: the settings files, the HTML page
// templates, CADDRAW.INI, WORKPATH.DAT), or the suite as well
// (CamCurve1.dat, and the calculators' data files), whose every text must
// read back as written.
enum class TableSource { User, Suite };

// True when `bytes` is well-formed UTF-8 as a whole: no stray or missing
// continuation byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

enum class TableEncoding { Cp932, Utf8, Utf8WithMark };
inline constexpr size_t kUtf8LongCharsPerStrayByte = 4;
// The encoding a table's bytes are read in, by the rule above.
TableEncoding TableEncodingOf(std::string_view bytes, TableSource source = TableSource::User);
// The bytes of a file the suite writes in CP932 and reads back by the rule
// above for the files a user edits: CP932, unless the rule would take those
// bytes for UTF-8 (kanji whose CP932 bytes pair up with a half-width kana
// as UTF-8, "茉ｶ" as "䝶", and no other kana or kanji); then UTF-8 after the
// mark, which reads back as written. `cp932`, when given, tells which.
std::string UserTableBytes(std::string_view utf8, bool* cp932 = nullptr);

struct TableText {
  std::string Text;  // UTF-8, less a byte-order mark
  // The lines (from 1, ascending) that held a byte that is no character of
  // the encoding taken; empty when none did.
  std::vector<int> BadLines;
  // The encoding the bytes were read in.
  TableEncoding Encoding = TableEncoding::Cp932;
};
TableText DecodeTableText(std::string_view bytes, TableSource source = TableSource::User);
// The decoded content alone.
std::string TableTextToUtf8(std::string_view bytes, TableSource source = TableSource::User);
// Decoded content and lines of a table file; nothing when it cannot be read.
// `badLines`, when given, receives the lines TableText names.
std::optional<std::string> ReadTableFile(const std::string& path, std::vector<int>* badLines = nullptr,
                                         size_t limit = kTextFileLimit, TableSource source = TableSource::User);
std::optional<std::vector<std::string>> ReadTableLines(const std::string& path,
                                                       std::vector<int>* badLines = nullptr,
                                                       size_t limit = kTextFileLimit);

// ---- numbers in the one-item-a-line form -----------------------------------
// The number as text: up to 15 significant digits, no zero before the point
// of a magnitude below 1 (".5", "-.25"), exponent form for very small or large
// magnitudes ("1E-05", "1E+15"), no blanks.
std::string NumberText(double value);
// The number as a label, a result table or a list shows it: NumberText's
// digits with the zero before the point of a magnitude below 1 ("0.5",
// "-0.25", "1E-05").
std::string DisplayNumberText(double value);
// NumberText with a blank in front when the value is not negative (the form
// of a number turned into text for display, such as " 12.5").
std::string NumberStr(double value);
// One item of a line: NumberStr followed by a blank (" 12.5 ", "-3 ").
std::string NumberItem(double value);

// The leading number of a text, read like the classic Val: blanks, tabs and
// line feeds are skipped anywhere, then an optional sign, digits, a point,
// digits and an exponent (E or D); "&H" and "&O" prefixes read hexadecimal and
// octal (never negative). A text without a leading number gives 0; a number
// beyond the range of a double gives an infinity, so a caller that needs a
// whole number holds the value in its range first.
double Val(std::string_view text);

// ---- fields ---------------------------------------------------------------
// Splits `text` at `sep` into fields 1..count of the result (element 0 is
// unused). The text is consumed: what stands after the count-th separator is
// left in it. Fields past the last separator are empty.
std::vector<std::string> SplitFields(std::string& text, std::string_view sep = ",",
                                     int count = 15);

// ---- reading --------------------------------------------------------------
class TextReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TextReader {
 public:
  explicit TextReader(std::string content) : text_(std::move(content)) {}
  // Reads and decodes a file; nothing when it cannot be read.
  static std::optional<TextReader> Open(const std::string& path, size_t limit = kTextFileLimit);

  bool Eof() const { return pos_ >= text_.size(); }
  // The byte of the content the next read starts at (LineOfOffset gives
  // its line).
  size_t Offset() const { return pos_; }
  // The rest of the current line, consuming its line end.
  std::string LineInput();
  // The next comma item: leading blanks skipped; a quoted item runs to its
  // closing quote (quotes removed); an unquoted one to the next comma or line
  // end, trailing blanks removed. The comma or the line end after the item is
  // consumed. Throws TextReadError at the end of the file.
  std::string InputItem();
  // The next item read as a number (Val of the item).
  double InputNumber() { return Val(InputItem()); }
  // From here on two double quotes inside a quoted item stand for one and do
  // not end it (files that carry a typed quote so); otherwise a quoted item
  // ends at its next double quote.
  void ReadDoubledQuotes() { doubledQuotes_ = true; }

 private:
  void SkipLineEnd();
  bool AtLineEnd() const;
  std::string text_;
  size_t pos_ = 0;
  bool doubledQuotes_ = false;
};

// ---- writing --------------------------------------------------------------
// One field of a quoted record.
struct RecordField {
  RecordField(std::string_view s) : text(s), quoted(true) {}
  RecordField(const char* s) : text(s), quoted(true) {}
  RecordField(const std::string& s) : text(s), quoted(true) {}
  RecordField(int v) : text(NumberText(v)), quoted(false) {}
  RecordField(long v) : text(NumberText(static_cast<double>(v))), quoted(false) {}
  RecordField(double v) : text(NumberText(v)), quoted(false) {}
  std::string text;
  bool quoted;
};

// A record of comma-separated fields, texts in double quotes:
// "name","prog.exe",3
// each quote in a text doubled, as a spreadsheet writes it ("My ""X"" CAD"),
// so that TextReader::InputItem after ReadDoubledQuotes reads each text
// back as it was.
std::string QuotedRecord(const std::vector<RecordField>& fields);

class TextWriter {
 public:
  // A line of text as it stands.
  TextWriter& Line(std::string_view text = {});
  // A number alone on a line, in the one-item-a-line form.
  TextWriter& Item(double value);
  // A text alone on a line (same as Line).
  TextWriter& Item(std::string_view text) { return Line(text); }
  TextWriter& Item(const char* text) { return Line(text); }
  TextWriter& Item(const std::string& text) { return Line(text); }
  // A quoted record on a line.
  TextWriter& Record(const std::vector<RecordField>& fields);

  // The content so far (UTF-8, CR LF line ends).
  const std::string& Content() const { return content_; }
  // The form Commit writes the content in (FileForm::Exchange unless set;
  // a DXF file's opening sets FileForm::Dxf).
  void SetForm(FileForm form) { form_ = form; }
  // Writes the content in the writer's form atomically. False when the file
  // could not be written; the old file is then unchanged.
  bool Commit(const std::string& path) const { return Commit(path, form_); }
  // The same in the form given.
  bool Commit(const std::string& path, FileForm form) const;

 private:
  std::string content_;
  FileForm form_ = FileForm::Exchange;
};

}  // namespace zel
