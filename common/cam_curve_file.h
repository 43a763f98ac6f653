// The cam-curve file CamCurve1.dat and its record, shared by the free cam
// curve editor (which writes it and reads its twenty rows by position) and
// the cam programs (which read it at start and keep only the curves). The
// editor's own data file holds the same twenty records, where a row not
// finished keeps its texts (cam_curve/files/cam_curve_data_file.h).
//
// A record is eight lines: the name in double quotes (read whole, so commas
// and quotes inside stay), T1 to T6 one number a line, the comment in double
// quotes. A row without a curve is written as the empty record: "", six 0,
// "". A row holds a curve when its T6 is above 0.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/cam_laws.h"
#include "common/table_fields.h"
#include "common/textio.h"

namespace zel {

inline constexpr int kCamCurveRows = 20;
inline constexpr const char* kCamCurveFileName = "CamCurve1.dat";
// How the editor and the cam programs name the file in their messages.
inline constexpr TableNaming kCamCurveFileNaming{"任意カム曲線のデータファイル", "カム曲線", "データファイル読込"};

struct CamCurveRecord {
  std::string Name;
  CamCurveShape Shape;
  std::string Comment;
  bool HoldsCurve() const { return Shape.T[5] > 0; }
  bool operator==(const CamCurveRecord&) const = default;
};

using CamCurveRows = std::array<CamCurveRecord, kCamCurveRows>;

// "U01".."U20": the number of the editor's row `row` (from 1), which names
// its curve in the editor, in the cam programs' curve lists and in their
// messages alike.
std::string UserCurveNumber(int row);

// A line without its first and its last character (the quotes); whole
// characters, so a line that lost a quote keeps whole characters.
std::string CamCurveDropQuotes(const std::string& line);

// The text of a record's name or comment line: a text in double quotes,
// blanks and tabs outside them aside (as an editor may leave them at a
// line's end), the text inside as it stands. Nothing for any other line (a
// table's heading, a number where a name belongs).
std::optional<std::string> CamCurveQuotedText(const std::string& line);

// A breakpoint as a number: a plain decimal (sign, digits with a point, an
// exponent), blanks around it; an empty item reads as 0. Nothing for any
// other text.
std::optional<double> CamCurveNumber(const std::string& item);

// The shortest decimal text of a breakpoint with a zero before the point
// ("0.125", "1", "0.5"): the box text after a read and the registered number.
std::string CamCurveNumberText(double value);

enum class CamRecordRead { Read, End, Broken };
// Reads the next record. End: the content ended before the record's first
// line; Broken: it ended inside the record, a breakpoint is no number, or
// the name or comment line is not a text in double quotes (a table of
// another layout under the file's name: its heading, a number as a name).
// `items`, when given, receives the six breakpoint items as they stand in
// the record.
CamRecordRead ReadCamCurveRecord(TextReader& in, CamCurveRecord& record, std::array<std::string, 6>* items = nullptr);

// Writes the record, or the empty record when it holds no curve.
void WriteCamCurveRecord(TextWriter& out, const CamCurveRecord& record);
// Writes a record of the name, the six breakpoint lines as given and the
// comment.
void WriteCamCurveRecordLines(TextWriter& out, const std::string& name, const std::array<std::string, 6>& breakpoints,
                              const std::string& comment);

// Reads the next record of CamCurve1.dat `content`, which `in` reads: blank
// lines before it are passed over, as every table passes over them (End when
// nothing else is left), then as ReadCamCurveRecord. `brokenLine`, when
// given, learns the line (from 1) a Broken record broke on.
CamRecordRead ReadCamCurveFileRecord(TextReader& in, std::string_view content, CamCurveRecord& record,
                                     int* brokenLine = nullptr);

// What a file holds past its twenty records (records a hand or another
// program added): the editor has no row for it, so it shows none of it and
// its registration keeps it after the rows.
struct CamCurveFileRest {
  int Line = 0;      // the line (from 1) it begins on; 0: nothing but blank lines
  std::string Text;  // its lines from there on, as they stand
};

// The editor's view: up to twenty records by position; a row whose record
// holds no curve stays empty. Rows past the last complete record stay empty.
// Returns the number of complete records read: below twenty, the file could
// not be read whole (cut short, or a file of another layout; `brokenLine`,
// when given, learns the line a record broke on, 0 for a file that ended).
// `rest`, when given, learns what follows twenty complete records.
int ReadCamCurveRows(std::string_view content, CamCurveRows& rows, int* brokenLine = nullptr,
                     CamCurveFileRest* rest = nullptr);

// The decoded content of the cam-curve file at `path`, a table the suite
// writes (TableSource::Suite): every name the editor registered reads back
// as written. Nothing when it cannot be read; `badLines` as ReadTableFile.
std::optional<std::string> ReadCamCurveFile(const std::string& path, std::vector<int>* badLines = nullptr);

// The content of CamCurve1.dat: the twenty rows, 160 lines, then the lines
// of `rest`, which a registration keeps.
std::string ComposeCamCurveFile(const CamCurveRows& rows, const CamCurveFileRest& rest = {});

}  // namespace zel
