// The fields of the comma-separated data tables as their readers check a
// row. A table read under the name of another (the chain table as the
// tolerance table, a material table as the wire list) has texts where
// numbers belong, numbers where names belong, or too few fields: such a row
// is not a row of the table. A reader whose rows stand one a line passes
// over it; one whose records run on item by item across lines refuses the
// whole table, since nothing after a bad record can be told apart. Either
// way a table left without a row is refused by name, in one message form
// for every calculator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// A row that the data name by its number `stored`, left unchosen.
MissingRow RowLeftUnchosen(const TableNaming& naming, std::string table, std::string item, int stored);

// "データの<item>（<stored>）が<file kind>（<file>）にありません．<instead>",
// a line a row (CR LF between them); empty for no rows.
std::string MissingRowsText(const std::vector<MissingRow>& rows);

// The message naming the line of a table that held a byte that is no
// character of the table's encoding (read as "?"): "<kind>（<name>）の<line>
// 行目に読めない文字があります．"; empty when `line` is 0 (none).
std::string TableBadLineText(const TableNaming& naming, std::string_view name, int line);
// Shows that message (nothing when `line` is 0), for the window that read
// the table.
void SayTableBadLine(const TableNaming& naming, std::string_view name, int line);

}  // namespace zel
