// The fields of the comma-separated data tables as their readers check a
// row, and the one rule by which a reader whose rows stand one a line takes
// its lines. A data file names a table row by its place, so a line of the
// data part that reads as no row (a byte the encoding lacks, a character a
// stray byte made of the next one, a lost separator, a text where a number
// belongs, the row of another table) is never passed over: every later row
// would move into its place. Such a table is refused by name, in one message
// form for every calculator; a row that reads with a "?" in a text keeps its
// place and its line is named. Readers whose records run on item by item
// across lines refuse the whole table at a bad record for the same reason.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/textio.h"

namespace zel {

// A number field: a number and nothing else (blanks around it allowed).
// Nothing for a text, an empty field and a number beyond the double range.
std::optional<double> TableNumber(std::string_view field);

// As TableNumber, with an empty field (or one of blanks) read as 0.
std::optional<double> TableNumberOrZero(std::string_view field);

// A name field: a text that is not empty and not a number ("SS400",
// "炭素鋼・合金鋼", "M6"; not "25" or "").
bool IsTableName(std::string_view field);

// Why a table could not be used: no file, a file that cannot be read as the
// table (an item reader meeting a record of another layout), or a file
// without a single row of the table's layout (a title line alone, or another
// table whose rows were all passed over).
enum class TableProblem { Missing, Unreadable, Empty };

// How a calculator speaks of one of its tables in its messages: the kind of
// file, what one row of it is, and the title of the message box.
struct TableNaming {
  const char* FileKind;  // "公差データファイル"
  const char* RowKind;   // "公差域クラス"
  const char* Title;     // "公差データファイルチェック"
};

// The message naming the file: "<kind>（<name>）が見つかりません．",
// "<kind>（<name>）が読み込めません．" or "<kind>（<name>）に<row>がありません．".
std::string TableProblemText(const TableNaming& naming, std::string_view name, TableProblem problem);

// A row that read data name and the table at hand does not hold (a
// colleague's file, a renamed or shortened table), and what the window took
// in its place. Such data are not damaged: they are taken, and the read says
// in one message what the table lacked.
struct MissingRow {
  TableNaming Naming;   // how the calculator speaks of the table
  std::string Table;    // its file name: "MAT_GEAR.CSV"
  std::string Item;     // what the data name: "小歯車の材料"
  std::string Stored;   // how they name it: "S45C", RowNumberText(5)
  std::string Instead;  // what took its place, a sentence: InsteadChosen(…), NoneChosen(…)
};

// "番号 <n>": a row the data name by its number.
std::string RowNumberText(int n);
// "代わりに<chosen>を選びました．"
std::string InsteadChosen(std::string_view chosen);
// "<item>を未選択にしました．"
std::string NoneChosen(std::string_view item);

// A material row `row` that a table of `count` rows lacks becomes row 1, as a
// grid cannot select it (without a table, `count` 0, it is kept): the row
// missing, for the read's message, or nothing when the table holds it.
std::optional<MissingRow> MaterialRowOrFirst(int& row, int count, const TableNaming& naming, std::string table,
                                             std::string item);
// A row that the data name by its index `storedFromZero` (the first row 0),
// left unchosen. The message counts it from 1, as it counts a material row.
MissingRow RowLeftUnchosen(const TableNaming& naming, std::string table, std::string item, int storedFromZero);

// "データの<item>（<stored>）が<file kind>（<file>）にありません．<instead>",
// a line a row (CR LF between them); empty for no rows.
std::string MissingRowsText(const std::vector<MissingRow>& rows);

// A value that data hold beside the name of a table row and that differs
// from the row's (a colleague's table, a row corrected since): its caption,
// the data's text and the table's, each as the window shows it.
struct DifferingValue {
  std::string Caption;  // "縦弾性係数"
  std::string Data;     // "210000"
  std::string Table;    // "205000"
};
// "データの<item>（<name>）の値が<file kind>（<file>）と異なります：<caption>
// <data>（<file kind> <table>），…．<instead>"; empty for no values.
std::string DifferingValuesText(const TableNaming& naming, std::string_view table, std::string_view item,
                                std::string_view name, const std::vector<DifferingValue>& values,
                                std::string_view instead);

// The message naming the lines of a table that held a byte that is no
// character of the table's encoding (read as "?"): "<kind>（<name>）の5，9
// 行目に読めない文字があります．"; empty when there are none. A file of
// another encoding can hold such a byte on nearly every line: past the first
// kBadLinesNamed the text counts the rest ("…，20行目ほか 31 行に…").
inline constexpr size_t kBadLinesNamed = 20;
std::string TableBadLineText(const TableNaming& naming, std::string_view name, const std::vector<int>& lines);
// Shows that message (nothing when there are no lines), for the window that
// read the table.
void SayTableBadLines(const TableNaming& naming, std::string_view name, const std::vector<int>& lines);

// What reading a table told besides its rows.
struct TableNotes {
  // The lines (from 1, ascending) that held a byte that is no character of
  // the table's encoding (DecodeTableText).
  std::vector<int> BadLines;
  // The first line (from 1) of the data part that read as no row, in a table
  // whose other lines are rows: it refused the table. 0 when none did; a
  // table none of whose lines is a row (another table under the name, a
  // heading alone) is one without rows.
  int SpoiltLine = 0;
};
// Why a table left without a row is not used: a line that read as no row
// refused it or it held an unreadable byte (Unreadable), or it has no row of
// the table's layout (Empty).
TableProblem EmptyTableProblem(const TableNotes& notes);

// For a reader whose records run on item by item across lines: the record
// that began at byte `recordStart` of `content` read as no row, so nothing
// after it can be told apart. When some line of the data part, from line `first`, reads
// as a row on its own (`isRow` of its comma items, as such a reader reads
// them: quoted items less their quotes), the table is one of rows spoilt at that
// record, whose line `notes` (when given) take as SpoiltLine; otherwise it is
// another table under the name, without rows.
void NoteRefusedRecord(std::string_view content, int first, size_t recordStart,
                       const std::function<bool(const std::vector<std::string>& items)>& isRow, TableNotes* notes);

// True for a line without data: blanks, tabs and commas alone (a spreadsheet
// saves an empty row as commas). Every line-per-row reader passes over it.
bool IsBlankTableLine(std::string_view line);

// Reads the table file at `path` (nothing: no such file) and parses it with
// `parse`: parse(lines, notes) of its lines, or parse(content, notes) of its
// decoded text. Nothing when there is no file or it cannot be read; `notes`,
// when given, receive the lines of unreadable bytes and what the parse noted.
template <typename Parse>
auto ReadTableWith(const std::optional<std::string>& path, TableNotes* notes, Parse parse) {
  constexpr bool kByLines = std::is_invocable_v<Parse, const std::vector<std::string>&, TableNotes*>;
  using Source = std::conditional_t<kByLines, std::vector<std::string>, std::string>;
  using Table = std::decay_t<std::invoke_result_t<Parse, const Source&, TableNotes*>>;
  TableNotes read;
  std::optional<Source> source;
  if (path) {
    if constexpr (kByLines) {
      source = ReadTableLines(*path, &read.BadLines);
    } else {
      source = ReadTableFile(*path, &read.BadLines);
    }
  }
  std::optional<Table> table;
  if (source) table = parse(*source, &read);
  if (notes) *notes = read;
  return table;
}

// The rows of a table whose rows stand one a line: the lines from `first`
// on (from 0; those before it are the table's headings), up to `maxRows`
// rows. `rowOf(line)` gives the row a line reads as, or nothing. A blank
// line is passed over; any other line that reads as no row refuses the
// table: no row at all, and `notes`, when given, learns the line when the
// table's other lines are rows (TableNotes::SpoiltLine).
template <typename RowOf>
auto TableRows(const std::vector<std::string>& lines, size_t first, size_t maxRows, RowOf rowOf,
               TableNotes* notes = nullptr) {
  using Row = typename decltype(rowOf(lines.front()))::value_type;
  std::vector<Row> rows;
  for (size_t i = first; i < lines.size() && rows.size() < maxRows; ++i) {
    if (IsBlankTableLine(lines[i])) continue;
    auto row = rowOf(lines[i]);
    if (!row) {
      const bool hasRows = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end(),
                                       [&](const std::string& line) { return !IsBlankTableLine(line) && rowOf(line); });
      if (notes && hasRows) notes->SpoiltLine = static_cast<int>(i + 1);
      return std::vector<Row>{};
    }
    rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace zel
