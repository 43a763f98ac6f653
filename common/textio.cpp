#include "common/textio.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iconv.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "common/text_helpers.h"

namespace zel {

namespace {

// Length of the CP932 character that starts at p. A first byte takes the
// next byte along only when that can be a second byte, so that a line end
// or a comma after a stray first byte stays what it is.
size_t Cp932SequenceLength(const char* p, size_t left) {
  const unsigned char b = static_cast<unsigned char>(p[0]);
  if (!((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) || left < 2) return 1;
  const unsigned char t = static_cast<unsigned char>(p[1]);
  return (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC) ? 2 : 1;
}

// `in` run through the open converter `cd` from its initial state. A
// character it cannot convert becomes "?", its offset added to `badOffsets`
// when given, and the conversion goes on after the `badLength` bytes it
// starts; without `badLength` the first such character gives nothing.
std::optional<std::string> RunConverter(iconv_t cd, std::string_view in, size_t (*badLength)(const char*, size_t),
                                        std::vector<size_t>* badOffsets = nullptr) {
  ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[4096];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (!badLength) return std::nullopt;
      // EILSEQ or EINVAL: replace the offending character by "?".
      if (badOffsets) badOffsets->push_back(static_cast<size_t>(src - in.data()));
      size_t skip = badLength(src, srcLeft);
      if (skip > srcLeft) skip = srcLeft;
      src += skip;
      srcLeft -= skip;
      out.push_back('?');
    }
  }
  return out;
}

// The CP932 bytes `in` as UTF-8; a byte sequence that is not CP932 becomes
// "?". The offset of each such sequence is added to `badOffsets` when given.
std::string Convert(std::string_view in, std::vector<size_t>* badOffsets = nullptr) {
  iconv_t cd = ::iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out = *RunConverter(cd, in, Cp932SequenceLength, badOffsets);
  ::iconv_close(cd);
  return out;
}

size_t Utf8CharLength(std::string_view bytes, size_t i);

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

char32_t CodePoint(std::string_view c) {
  if (c.size() == 1) return static_cast<unsigned char>(c[0]);
  char32_t code = static_cast<unsigned char>(c[0]) & (c.size() == 2 ? 0x1F : c.size() == 3 ? 0x0F : 0x07);
  for (size_t i = 1; i < c.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(c[i]) & 0x3F);
  return code;
}

namespace {

// Both converters of a round trip, opened once for each thread: a file's
// texts are checked one by one, and a converter costs more to open than to
// run over a short text.
class Cp932RoundTrip {
 public:
  Cp932RoundTrip() : to_(::iconv_open("CP932", "UTF-8")), from_(::iconv_open("UTF-8", "CP932")) {}
  ~Cp932RoundTrip() {
    if (to_ != kNone) ::iconv_close(to_);
    if (from_ != kNone) ::iconv_close(from_);
  }
  Cp932RoundTrip(const Cp932RoundTrip&) = delete;
  Cp932RoundTrip& operator=(const Cp932RoundTrip&) = delete;

  // The CP932 bytes of `text` when every character of it converts and they
  // read back as `text`.
  std::optional<std::string> Bytes(std::string_view text) {
    std::optional<std::string> bytes = Pass(to_, text);
    if (!bytes || bytes->empty() || Pass(from_, *bytes) != text) return std::nullopt;
    return bytes;
  }

 private:
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
  // `in` converted whole by `cd`; nothing when any of it fails (a converter
  // resumed after each failure would convert the rest again each time).
  static std::optional<std::string> Pass(iconv_t cd, std::string_view in) {
    if (cd == kNone) return std::nullopt;
    return RunConverter(cd, in, nullptr);
  }
  iconv_t to_;
  iconv_t from_;
};

// Characters a Linux input method types where a Windows one types CP932's
// own: "〜" "−" "‖" "—" "¢" "£" "¬" are the JIS characters CP932 has as
// "～" "－" "∥" "―" "￠" "￡" "￢", the same characters under the names a
// Windows system gives them, so a file that has no other way to keep them
// writes them so. "¥" and "‾" are not among them: their bytes read back as
// a backslash and "~", other characters.
char32_t Cp932NameOf(char32_t code) {
  static constexpr std::pair<char32_t, char32_t> kSame[] = {{0x301C, 0xFF5E}, {0x2212, 0xFF0D}, {0x2016, 0x2225},
                                                            {0x2014, 0x2015}, {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1},
                                                            {0x00AC, 0xFFE2}};
  for (const auto& [typed, own] : kSame) {
    if (typed == code) return own;
  }
  return 0;
}

// How an encoding went: `exact` stays true while every character reads back
// as itself; `lost` takes each character written as "?" (once, in order; a
// byte that forms no character sets `malformed` instead).
struct EncodeReport {
  bool exact = true;
  bool malformed = false;
  std::vector<std::string> lost;
};

// The CP932 bytes of `utf8`. CP932 keeps a character only when its bytes
// read back as that character: besides those it lacks (®), it writes some
// as the bytes of another (〜 as those of ～, ¥ as a backslash), and a few it
// drops. Each character it does not keep is written as `escape` gives it
// (a page's "&#174;", a DXF file's "\U+00AE"), which keeps it exactly; with
// no `escape` one of CP932's own under another name is written as that one
// (Cp932NameOf) and any other as "?". A byte that forms no character is
// written as "?".
std::string EncodeCp932(std::string_view utf8, std::string (*escape)(char32_t code), EncodeReport* report = nullptr) {
  // ASCII is CP932's own first half: most texts need no converter.
  if (IsAscii(utf8)) return std::string(utf8);
  // Most others convert whole and read back as they were.
  thread_local Cp932RoundTrip trip;
  if (std::optional<std::string> whole = trip.Bytes(utf8)) return std::move(*whole);
  std::map<std::string_view, std::optional<std::string>> tried;
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    const size_t n = Utf8CharLength(utf8, i);
    if (n == 0) {
      out += '?';
      if (report) report->exact = false, report->malformed = true;
      ++i;
      continue;
    }
    const std::string_view c = utf8.substr(i, n);
    i += n;
    auto at = tried.find(c);
    if (at == tried.end()) at = tried.emplace(c, trip.Bytes(c)).first;
    if (at->second) {
      out += *at->second;
      continue;
    }
    if (report) report->exact = false;
    const char32_t code = CodePoint(c);
    if (escape) {
      out += escape(code);
      continue;
    }
    std::string own;
    if (const char32_t name = Cp932NameOf(code)) AppendUtf8(own, name);
    if (std::optional<std::string> bytes = own.empty() ? std::nullopt : trip.Bytes(own)) {
      out += *bytes;
      continue;
    }
    out += '?';
    if (report && std::find(report->lost.begin(), report->lost.end(), c) == report->lost.end()) {
      report->lost.emplace_back(c);
    }
  }
  return out;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) { return EncodeCp932(utf8, nullptr); }

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert(cp932);
}

bool Cp932Holds(std::string_view utf8) {
  EncodeReport report;
  EncodeCp932(utf8, nullptr, &report);
  return report.exact;
}

std::vector<std::string> Cp932Loses(std::string_view utf8, bool* malformed) {
  EncodeReport report;
  EncodeCp932(utf8, nullptr, &report);
  if (malformed) *malformed = report.malformed;
  return report.lost;
}

bool Cp932Keeps(std::string_view utf8) {
  bool malformed = false;
  return Cp932Loses(utf8, &malformed).empty() && !malformed;
}

std::string Cp932Form(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = std::max<size_t>(Utf8CharLength(utf8, i), 1);
    const std::string_view c = utf8.substr(i, n);
    i += n;
    const char32_t own = n > 1 ? Cp932NameOf(CodePoint(c)) : 0;
    if (own) {
      AppendUtf8(out, own);
    } else {
      out += c;
    }
  }
  return out;
}

std::string Utf8ToCp932Escaping(std::string_view utf8, std::string (*escape)(char32_t code)) {
  return EncodeCp932(utf8, escape);
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string DxfEscape(char32_t code) {
  auto unit = [](unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\\U+%04X", value);
    return std::string(buf);
  };
  if (code < 0x10000) return unit(code);
  const unsigned rest = code - 0x10000;
  return unit(0xD800 + (rest >> 10)) + unit(0xDC00 + (rest & 0x3FF));
}

std::optional<std::string> ReadFileBytes(const std::string& path, size_t limit) {
  // Without O_NONBLOCK opening a FIFO waits for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > limit) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(buf, static_cast<size_t>(n));
    // A file that grows while it is read is held to the same bound.
    if (bytes.size() > limit) {
      ok = false;
      break;
    }
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

namespace {

// The permission bits a file written to `path` gets: those of the file it
// replaces, else the usual ones of a new file. False when `path` exists and
// the user may not write it, as opening it for writing would fail.
bool PermissionsFor(const std::string& path, mode_t& mode) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
    return errno == ENOENT;
  }
  if (::access(path.c_str(), W_OK) != 0) return false;
  mode = st.st_mode & 07777;
  return true;
}

// Gives the finished file `temp` the bits `mode` and renames it over `path`;
// `temp` is removed when that fails.
bool PutInPlace(const std::string& temp, const std::string& path, mode_t mode) {
  const bool ok = ::chmod(temp.c_str(), mode) == 0 && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

bool ReplaceFileWith(const std::string& temp, const std::string& path) {
  mode_t mode = 0;
  if (!PermissionsFor(path, mode)) {
    ::unlink(temp.c_str());
    return false;
  }
  return PutInPlace(temp, path, mode);
}

int CreateTempFileBeside(const std::string& path, std::string& temp) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  temp = folder + "/.zeltmp_XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) temp.clear();
  return fd;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  // A target the user may not write is refused before anything is written.
  mode_t mode = 0;
  if (!PermissionsFor(path, mode)) return false;
  std::string tmpl;
  const int fd = CreateTempFileBeside(path, tmpl);
  if (fd < 0) return false;
  bool ok = true;
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
    } else {
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(tmpl.c_str());
    return false;
  }
  return PutInPlace(tmpl, path, mode);
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes as UTF-8, a byte that begins no character read as "?" and its
// offset added to `strayOffsets`.
std::string Utf8WithStrayBytes(std::string_view bytes, std::vector<size_t>& strayOffsets);
// The lines (from 1) of the bytes at the ascending `offsets`.
std::vector<int> LinesOfOffsets(std::string_view bytes, const std::vector<size_t>& offsets);

}  // namespace

std::string FileBytes(std::string_view utf8, FileForm form) {
  if (form == FileForm::Exchange) return Utf8ToCp932(utf8);
  if (form == FileForm::Dxf) return Utf8ToCp932Escaping(utf8, DxfEscape);
  std::string bytes(kByteOrderMark);
  bytes += utf8;
  return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& path, size_t limit, std::vector<int>* badLines) {
  auto bytes = ReadFileBytes(path, limit);
  if (!bytes) return std::nullopt;
  return TextOfFileBytes(*bytes, badLines);
}

std::string TextOfFileBytes(std::string_view bytes, std::vector<int>* badLines) {
  std::string_view b = bytes;
  std::vector<size_t> bad;
  std::string text;
  if (b.starts_with(kByteOrderMark)) {
    b.remove_prefix(kByteOrderMark.size());
    text = Utf8WithStrayBytes(b, bad);
  } else {
    text = Convert(b, &bad);
  }
  if (badLines) *badLines = LinesOfOffsets(b, bad);
  return text;
}

int LineOfOffset(std::string_view text, size_t offset) { return LinesOfOffsets(text, {offset}).front(); }

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < content.size()) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(content.substr(start, i - start));
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < content.size()) lines.emplace_back(content.substr(start));
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, size_t limit,
                                                      std::vector<int>* badLines) {
  auto text = ReadTextFile(path, limit, badLines);
  if (!text) return std::nullopt;
  return SplitLines(*text);
}

// ---- data tables --------------------------------------------------------------

namespace {

// Length of the well-formed UTF-8 character at bytes[i]; 0 when none starts
// there (a stray or missing continuation byte, an overlong form, a
// surrogate, a code point above U+10FFFF).
size_t Utf8CharLength(std::string_view bytes, size_t i) {
  const unsigned char b = static_cast<unsigned char>(bytes[i]);
  if (b < 0x80) return 1;
  // The length of the sequence and the range its second byte must lie in
  // (narrower after E0, ED, F0 and F4).
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char c = static_cast<unsigned char>(bytes[i + k]);
    if (k == 1 ? c < low || c > high : c < 0x80 || c > 0xBF) return 0;
  }
  return length;
}

// What the bytes hold when read as UTF-8.
struct Utf8Count {
  size_t longChars = 0;  // characters of three or four bytes
  size_t strayBytes = 0;  // bytes that begin no character
};

Utf8Count CountUtf8(std::string_view bytes) {
  Utf8Count count;
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = Utf8CharLength(bytes, i);
    if (length == 0) {
      ++count.strayBytes;
      ++i;
      continue;
    }
    if (length >= 3) ++count.longChars;
    i += length;
  }
  return count;
}

// The bytes as UTF-8, a stray byte read as "?" and its offset added to
// `strayOffsets`.
std::string Utf8WithStrayBytes(std::string_view bytes, std::vector<size_t>& strayOffsets) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = Utf8CharLength(bytes, i);
    if (length == 0) strayOffsets.push_back(i);
    text.append(length == 0 ? std::string_view("?") : bytes.substr(i, length));
    i += length == 0 ? 1 : length;
  }
  return text;
}

// The lines (from 1, each once, in order) of the bytes at the ascending
// `offsets`. No byte of a character of either encoding is a line end, so the
// raw bytes count the decoded text's lines, as SplitLines does.
std::vector<int> LinesOfOffsets(std::string_view bytes, const std::vector<size_t>& offsets) {
  std::vector<int> lines;
  int line = 1;
  size_t i = 0;
  for (const size_t offset : offsets) {
    for (; i < offset && i < bytes.size(); ++i) {
      if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
    }
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  return lines;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = Utf8CharLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

namespace {

// The encoding of a table, what its bytes (after a byte-order mark) hold as
// UTF-8, and its text where telling the encoding converted it already.
struct TableReading {
  TableEncoding encoding = TableEncoding::Cp932;
  Utf8Count count;
  std::optional<std::string> cp932Text;
};

// The bytes as UTF-8 when they are CP932 text exactly as Utf8ToCp932 gives
// it: every character converts, and converting back gives the same bytes.
std::optional<std::string> AsWrittenCp932(std::string_view bytes) {
  std::vector<size_t> bad;
  std::string text = Convert(bytes, &bad);
  if (!bad.empty() || Utf8ToCp932(text) != bytes) return std::nullopt;
  return text;
}

TableReading ReadingOf(std::string_view bytes, TableSource source) {
  TableReading r;
  if (bytes.starts_with(kByteOrderMark)) {
    r.encoding = TableEncoding::Utf8WithMark;
    r.count = CountUtf8(bytes.substr(kByteOrderMark.size()));
    return r;
  }
  // What the suite wrote reads back as written, whatever UTF-8 it forms.
  if (source == TableSource::Suite) {
    r.cp932Text = AsWrittenCp932(bytes);
    if (r.cp932Text) return r;
  }
  r.count = CountUtf8(bytes);
  if (r.count.strayBytes == 0) {
    if (r.count.longChars > 0) {
      r.encoding = TableEncoding::Utf8;
      return r;
    }
    // Valid in both: CP932 where it converts whole.
    std::vector<size_t> bad;
    std::string text = Convert(bytes, &bad);
    if (!bad.empty()) {
      r.encoding = TableEncoding::Utf8;
    } else {
      r.cp932Text = std::move(text);
    }
    return r;
  }
  if (r.count.longChars >= kUtf8LongCharsPerStrayByte * r.count.strayBytes) {
    r.encoding = TableEncoding::Utf8;
    return r;
  }
  // A UTF-8 table with few kana or kanji (a heading alone) and a stray byte
  // or two: read as CP932 its kanji would split into bytes CP932 has not
  // either, and a line no byte spoilt would be named.
  std::vector<size_t> bad;
  Convert(bytes, &bad);
  if (bad.size() > r.count.strayBytes) r.encoding = TableEncoding::Utf8;
  return r;
}

}  // namespace

TableEncoding TableEncodingOf(std::string_view bytes, TableSource source) {
  return ReadingOf(bytes, source).encoding;
}

TableText DecodeTableText(std::string_view bytes, TableSource source) {
  TableReading reading = ReadingOf(bytes, source);
  const std::string_view body =
      reading.encoding == TableEncoding::Utf8WithMark ? bytes.substr(kByteOrderMark.size()) : bytes;
  TableText out;
  out.Encoding = reading.encoding;
  std::vector<size_t> bad;
  if (reading.encoding != TableEncoding::Cp932) {
    out.Text = Utf8WithStrayBytes(body, bad);
  } else if (reading.cp932Text) {
    out.Text = std::move(*reading.cp932Text);
  } else {
    out.Text = Convert(body, &bad);
  }
  out.BadLines = LinesOfOffsets(body, bad);
  return out;
}

std::string TableTextToUtf8(std::string_view bytes, TableSource source) {
  return DecodeTableText(bytes, source).Text;
}

std::optional<std::string> ReadTableFile(const std::string& path, std::vector<int>* badLines, size_t limit,
                                         TableSource source) {
  auto bytes = ReadFileBytes(path, limit);
  if (!bytes) return std::nullopt;
  TableText table = DecodeTableText(*bytes, source);
  if (badLines) *badLines = std::move(table.BadLines);
  return std::move(table.Text);
}

std::optional<std::vector<std::string>> ReadTableLines(const std::string& path, std::vector<int>* badLines,
                                                       size_t limit) {
  auto text = ReadTableFile(path, badLines, limit);
  if (!text) return std::nullopt;
  return SplitLines(*text);
}

// ---- numbers ---------------------------------------------------------------

std::string NumberText(double value) {
  if (value == 0.0) return "0";  // also turns -0 into 0
  // printf's "%.15G" in the C form: the point whatever the locale.
  char buf[64];
  std::string s(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr);
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');  // "1E-05", "INF"
  }
  if (s.rfind("0.", 0) == 0) {
    s.erase(0, 1);
  } else if (s.rfind("-0.", 0) == 0) {
    s.erase(1, 1);
  }
  return s;
}

std::string DisplayNumberText(double value) {
  std::string s = NumberText(value);
  if (s[0] == '.') return "0" + s;
  if (s.size() >= 2 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
  return s;
}

std::string NumberStr(double value) {
  std::string s = NumberText(value);
  if (s[0] != '-') s.insert(0, " ");
  return s;
}

std::string NumberItem(double value) { return NumberStr(value) + " "; }

double Val(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
  }
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (base != 0) {
      // Digits add up in a double: a long number keeps its magnitude (past
      // 2^53 rounded, past the double range infinite, as an overflowing
      // decimal number reads) instead of overflowing an integer.
      double v = 0;
      for (size_t i = 2; i < s.size(); ++i) {
        const int c = std::toupper(static_cast<unsigned char>(s[i]));
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
        if (d >= base) break;
        v = v * base + d;
      }
      return v;
    }
  }
  // Take the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
  std::string num;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    num.push_back(s[i++]);
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      num.push_back(s[i++]);
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string exp = "E";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      exp.push_back(s[j++]);
      expDigits = true;
    }
    if (expDigits) num += exp;
  }
  return CFormStrtod(num.c_str());
}

// ---- fields ----------------------------------------------------------------

std::vector<std::string> SplitFields(std::string& text, std::string_view sep, int count) {
  std::vector<std::string> fields(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) {
    const size_t p = sep.empty() ? std::string::npos : text.find(sep);
    if (p != std::string::npos) {
      fields[static_cast<size_t>(i)] = text.substr(0, p);
      text.erase(0, p + sep.size());
    } else {
      fields[static_cast<size_t>(i)] = text;
      text.clear();
    }
  }
  return fields;
}

// ---- reading -----------------------------------------------------------------

std::optional<TextReader> TextReader::Open(const std::string& path, size_t limit) {
  auto text = ReadTextFile(path, limit);
  if (!text) return std::nullopt;
  return TextReader(std::move(*text));
}

bool TextReader::AtLineEnd() const {
  return pos_ >= text_.size() || text_[pos_] == '\r' || text_[pos_] == '\n';
}

void TextReader::SkipLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (pos_ < text_.size() && text_[pos_] == '\n') {
    ++pos_;
  }
}

std::string TextReader::LineInput() {
  if (Eof()) throw TextReadError("input past end of file");
  const size_t start = pos_;
  while (!AtLineEnd()) ++pos_;
  std::string line = text_.substr(start, pos_ - start);
  SkipLineEnd();
  return line;
}

std::string TextReader::InputItem() {
  if (Eof()) throw TextReadError("input past end of file");
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  std::string item;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    ++pos_;
    size_t close = text_.find('"', pos_);
    while (doubledQuotes_ && close != std::string::npos && close + 1 < text_.size() && text_[close + 1] == '"') {
      item += text_.substr(pos_, close + 1 - pos_);
      pos_ = close + 2;
      close = text_.find('"', pos_);
    }
    const size_t end = close == std::string::npos ? text_.size() : close;
    item += text_.substr(pos_, end - pos_);
    pos_ = close == std::string::npos ? text_.size() : close + 1;
    // Anything between the closing quote and the separator is dropped.
    while (!AtLineEnd() && text_[pos_] != ',') ++pos_;
  } else {
    const size_t start = pos_;
    while (!AtLineEnd() && text_[pos_] != ',') ++pos_;
    item = text_.substr(start, pos_ - start);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
  return item;
}

// ---- writing -----------------------------------------------------------------

namespace {

// A text in quotes, a quote in it doubled.
std::string TextItem(const std::string& text) {
  std::string item = "\"";
  for (const char c : text) {
    if (c == '"') item += '"';
    item += c;
  }
  return item + '"';
}

}  // namespace

std::string QuotedRecord(const std::vector<RecordField>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line.push_back(',');
    line += fields[i].quoted ? TextItem(fields[i].text) : fields[i].text;
  }
  return line;
}

TextWriter& TextWriter::Line(std::string_view text) {
  content_.append(text);
  content_ += "\r\n";
  return *this;
}

TextWriter& TextWriter::Item(double value) { return Line(NumberItem(value)); }

TextWriter& TextWriter::Record(const std::vector<RecordField>& fields) {
  return Line(QuotedRecord(fields));
}

std::string UserTableBytes(std::string_view utf8, bool* cp932) {
  std::string bytes = FileBytes(utf8, FileForm::Exchange);
  const bool readsBack = TableEncodingOf(bytes) == TableEncoding::Cp932;
  if (cp932) *cp932 = readsBack;
  return readsBack ? bytes : FileBytes(utf8, FileForm::Own);
}

bool TextWriter::Commit(const std::string& path, FileForm form) const {
  return WriteFileAtomic(path, FileBytes(content_, form));
}

}  // namespace zel
