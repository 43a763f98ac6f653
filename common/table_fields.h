// The fields of the comma-separated data tables and the one rule by which
// every table reader takes its rows. A data file names a table row by its
// place, so a line of the data part that reads as no row (a byte the
// encoding lacks, a character a stray byte made of the next one, a lost
// separator or line end, a text where a number belongs, the row of another
// table) is never passed over: every later row would move into its place.
// Each reader declares its table's layout (TableLayout: its heading lines,
// known by what they hold; each field of a row by its kind; the order its
// rows keep), and the reader here alone decides by it which lines are rows.
// A table with a line that is no row is refused by name, in one message form
// for every calculator that names the first line that refused it; a row that
// reads with a "?" in a text that is only shown keeps its place and its line
// is named.
#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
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
// table (a line that refused it, a file that cannot be decoded), or a file
// without a single row of the table's layout (a title line alone, or another
// table none of whose lines is a row).
enum class TableProblem { Missing, Unreadable, Empty };

// How a calculator speaks of one of its tables in its messages: the kind of
// file, what one row of it is, and the title of the message box.
struct TableNaming {
  const char* FileKind;  // "公差データファイル"
  const char* RowKind;   // "公差域クラス"
  const char* Title;     // "公差データファイルチェック"
};

// A line's or a field's text as a message cites what a place holds instead
// of its own: "「abc」とあります", the first 30 characters of a long one and
// "…", or "空欄です" for a blank one.
std::string CitedText(std::string_view text);

// The message naming the file: "<kind>（<name>）が見つかりません．",
// "<kind>（<name>）が読み込めません．" or "<kind>（<name>）に<row>がありません．";
// a file unreadable at a known line (from 1) names it:
// "<kind>（<name>）の<line>行目が読み込めません．".
std::string TableProblemText(const TableNaming& naming, std::string_view name, TableProblem problem, int line = 0);

// True when a name data hold (`stored`: a material, a class, a thread)
// names the table row named `row`: the two, less the blanks at their ends,
// alike as a CP932 file keeps them (Cp932Form). Data files are CP932, so a
// name written from a row "調質鋼 HB217〜255" reads back as
// "調質鋼 HB217～255", which still names that row.
bool NamesRow(std::string_view stored, std::string_view row);
// The first of `rows` that `stored` names (NamesRow), one that is `stored`
// exactly before one that is so in CP932 alone; -1 for none.
int NamedRow(const std::vector<std::string>& rows, std::string_view stored);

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
  // The first line (from 1) that refused a table holding rows of its layout:
  // a line that reads as no row, a heading's place holding a row. 0 when
  // none did; a table none of whose lines is a row (another table under the
  // name, a heading alone) is one without rows.
  int SpoiltLine = 0;
  // What that line lacks, a sentence without its full stop ("9番目の項目は
  // 「調質歯車」か「表面硬化歯車」です（「調質」とあります）"); empty when
  // no line refused the table.
  std::string SpoiltWhy;
};
// Why a table left without a row is not used: a line that read as no row
// refused it or it held an unreadable byte (Unreadable), or it has no row of
// the table's layout (Empty).
TableProblem EmptyTableProblem(const TableNotes& notes);
// The message of a table read that left no row (EmptyTableProblem), naming
// the line that refused it and what that line lacks when one did:
// "<kind>（<name>）の22行目が読み込めません．<why>．". Every reader's window
// says it so.
std::string TableProblemText(const TableNaming& naming, std::string_view name, const TableNotes& notes);

// The fields of a table line as the row rule splits them (a spreadsheet's
// quotes read as TableLayout says; split at every comma when a quote does
// not close), for a reader that takes a heading's texts as its titles.
std::vector<std::string> TableLineFields(std::string_view line);

// True for a line without data: blanks, tabs and commas alone (a spreadsheet
// saves an empty row as commas). Every reader passes over it.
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

// ---- the row rule -------------------------------------------------------

// What one field of a row holds. Blanks around a number are allowed; a text
// that chooses (Choice, MarkedNumber) must stand exactly as known, since the
// calculation compares it as it stands.
enum class FieldKind {
  Text,           // any text, empty too: shown, never compared or computed with
  Label,          // a text that is not empty, a number too (a chain number)
  Name,           // a text that is neither empty nor a number (IsTableName)
  Number,         // a number (TableNumber)
  NumberOrEmpty,  // a number, or nothing, which reads as 0
  Choice,         // exactly one of the known texts ("調質歯車", "表面硬化歯車")
  MarkedNumber,   // a number with one of the known marks right after it ("13T")
};

// A mark that follows a number ("T" of "13T") and what the number is then.
struct NumberMark {
  std::string_view Text;
  bool Whole = false;  // a whole number (a count of teeth)
  double Below = std::numeric_limits<double>::infinity();
};

struct TableField {
  FieldKind Kind = FieldKind::Text;
  // A number lies above Above and below Below (the number of a number
  // field, the 0 of an empty one, the number before a mark).
  double Above = -std::numeric_limits<double>::infinity();
  double Below = std::numeric_limits<double>::infinity();
  std::vector<std::string_view> Known;  // Choice: the texts it may hold
  std::vector<NumberMark> Marks;        // MarkedNumber: the marks it may carry
  // A text the calculation compares or searches as it stands (a chain
  // number against the single-strand chain's, a designation for "浸炭"):
  // it may hold no "?", the character a byte that is no character reads
  // as, since it would no longer be the text the table was written with.
  bool Compared = false;

  static TableField Text() { return Of(FieldKind::Text); }
  static TableField Label() { return Of(FieldKind::Label); }
  static TableField Name() { return Of(FieldKind::Name); }
  static TableField Number(double above = -std::numeric_limits<double>::infinity(),
                           double below = std::numeric_limits<double>::infinity()) {
    return Of(FieldKind::Number, above, below);
  }
  static TableField NumberOrEmpty(double above = -std::numeric_limits<double>::infinity(),
                                  double below = std::numeric_limits<double>::infinity()) {
    return Of(FieldKind::NumberOrEmpty, above, below);
  }
  static TableField Choice(std::vector<std::string_view> known) {
    TableField f = Of(FieldKind::Choice);
    f.Known = std::move(known);
    return f;
  }
  static TableField Marked(std::vector<NumberMark> marks, double above) {
    TableField f = Of(FieldKind::MarkedNumber, above);
    f.Marks = std::move(marks);
    return f;
  }
  // This field, as one the calculation compares (Compared).
  TableField ComparedText() const {
    TableField f = *this;
    f.Compared = true;
    return f;
  }

 private:
  static TableField Of(FieldKind kind, double above = -std::numeric_limits<double>::infinity(),
                       double below = std::numeric_limits<double>::infinity()) {
    TableField f;
    f.Kind = kind;
    f.Above = above;
    f.Below = below;
    return f;
  }
};

// True when `text` is what `field` may hold.
bool TableFieldHolds(const TableField& field, std::string_view text);

// One row as the rule took it: the line it begins on (from 1), its fields
// as they stand, and the number of each number field (0 for an empty one
// and for a text).
struct TableRow {
  int Line = 0;
  std::vector<std::string> Fields;
  std::vector<double> Numbers;
  // Field `field`, from 1.
  const std::string& Text(size_t field) const { return Fields[field - 1]; }
  double Number(size_t field) const { return Numbers[field - 1]; }
};

// A table's layout, as its reader declares it.
//
// Headings: the heading lines at the top of the file, each known by the
// texts it may hold (those of the shipped tables of the reader; fields
// compared without the blanks around them, trailing empty fields apart).
// A line in a heading's place is the heading when it is one of them; else
// it is refused when it holds a row, or a row's fields after a heading's
// (a line end lost after the heading: from some character on, the rest of
// the line, and for a table read item by item the items after it up to a
// line end, read as a row); any other line there is a heading of another
// text (an older table's, a user's own) and is passed over. The first
// heading of a table whose rows stand one a line may be a row
// (HeadingMayBeRow): it is then taken as the first row when it reads as one,
// and is no heading when it holds a number where the row holds one.
//
// Fields: a row of a table whose rows stand one a line holds exactly these
// fields, split at the commas as a spreadsheet writes them: a field in
// double quotes stands without them, "" in it for a quote, a comma in it
// part of the field (a quote left open, or a text after the closing one, is
// no row), and a text cell ="…" stands as the text in its quotes; empty
// fields after them (a spreadsheet's padding) are passed over, and a row
// with a field missing or one more is no row. A table read item by item
// reads its records item by item (commas and line ends alike separate them,
// each item split as a field is), so a record may run over several lines,
// unless its lines hold their records whole (RecordsWholeOnLine).
//
// Other forms: a line a spreadsheet saved in another form, with another
// separator than the comma (a semicolon where the comma is the decimal
// mark, a tab) or a number with a decimal comma, refuses the table at its
// line, saying so, even when it happens to read as a row as well.
struct TableLayout {
  std::vector<std::vector<std::string_view>> Headings = {};
  bool HeadingMayBeRow = false;
  std::vector<TableField> Fields = {};
  // A table read item by item whose every line holds whole records, one or
  // more: a line whose items are not so many is refused at its line, with
  // the number of its items.
  bool RecordsWholeOnLine = false;
  // The field (from 1) whose numbers rise from row to row, 0 for none.
  size_t AscendingField = 0;
  // What ties the fields of one row together besides their kinds (empty:
  // nothing); a row it fails is no row.
  std::function<bool(const TableRow&)> RowRule = {};
  // What RowRule asks, for the message of a row it fails ("下の許容差が上の
  // 許容差を超えない").
  std::string_view RowRuleText = {};
};

// A run of like fields of a layout (fifteen dimensions, 25 deviations), and
// the fields of runs in their order.
struct FieldRun {
  TableField Field;
  size_t Count = 1;
};
std::vector<TableField> FieldRuns(std::initializer_list<FieldRun> runs);

// A table holds any number of rows.
inline constexpr size_t kAnyRowCount = std::numeric_limits<size_t>::max();

// The rows of a table whose rows stand one a line, from its lines, at most
// `maxRows`: a row past them refuses the table, as a row left out unseen
// would be a row the user cannot choose. A row that repeats an earlier one
// whole (a spreadsheet's copied row) refuses the table at its line, since a
// data file names a row by its place and every row after it would move. A
// blank line is passed over. Any other line that is no row refuses the table: no row
// at all, and `notes`, when given, learn the line that refused it
// (TableNotes::SpoiltLine) when the file holds rows of the table; a file
// that holds none is another table under the name, or a heading alone. A
// table whose AscendingField does not rise is refused at the first line out
// of order (the one above the line after it when that line follows on from
// the one before it).
std::vector<TableRow> TableRows(const std::vector<std::string>& lines, const TableLayout& layout, size_t maxRows,
                                TableNotes* notes = nullptr);

// The same for a table whose records run on item by item, from its decoded
// content (at most `maxRows`, no record repeated). Blank lines between records are passed over. A record that is
// no row refuses the table at the line of its first item that is not what
// its field holds, or at the line before when that item begins a line (the
// record ran past the line its items were on); a record the file cuts short,
// or one the layout's RowRule refuses, at the line of its last item. Where
// lines hold their records whole (RecordsWholeOnLine), a line whose items
// are not so many refuses the table at that line.
std::vector<TableRow> TableRecords(std::string_view content, const TableLayout& layout, size_t maxRows,
                                   TableNotes* notes = nullptr);

// Why `line` is no row of `layout` (rows one a line), in the words a refusal
// gives ("項目は2個です（1個あります）"); empty when it is a row. For a reader
// whose file holds no row at all, which the rule takes for another table's,
// to name its first line all the same.
std::string TableLineWhy(const TableLayout& layout, std::string_view line);

}  // namespace zel
