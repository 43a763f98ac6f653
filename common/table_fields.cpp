#include "common/table_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

std::optional<double> TableNumber(std::string_view field) { return ParseNumberText(field); }

std::optional<double> TableNumberOrZero(std::string_view field) {
  if (TrimBlanks(field).empty()) return 0.0;
  return ParseNumberText(field);
}

bool IsTableName(std::string_view field) { return !TrimBlanks(field).empty() && !ParseNumberText(field); }

std::string TableProblemText(const TableNaming& naming, std::string_view name, TableProblem problem, int line) {
  const std::string file = std::string(naming.FileKind) + "（" + std::string(name) + "）";
  switch (problem) {
    case TableProblem::Missing:
      return file + "が見つかりません．";
    case TableProblem::Unreadable:
      return file + (line > 0 ? "の" + std::to_string(line) + "行目" : std::string()) + "が読み込めません．";
    case TableProblem::Empty:
      break;
  }
  return file + "に" + naming.RowKind + "がありません．";
}

std::string RowNumberText(int n) { return "番号 " + std::to_string(n); }

std::string InsteadChosen(std::string_view chosen) { return "代わりに" + std::string(chosen) + "を選びました．"; }

std::string NoneChosen(std::string_view item) { return std::string(item) + "を未選択にしました．"; }

std::optional<MissingRow> MaterialRowOrFirst(int& row, int count, const TableNaming& naming, std::string table,
                                             std::string item) {
  if (count <= 0 || (row >= 1 && row <= count)) return std::nullopt;
  const int stored = row;
  row = 1;
  return MissingRow{naming, std::move(table), std::move(item), RowNumberText(stored),
                    InsteadChosen(RowNumberText(1) + " の材料")};
}

MissingRow RowLeftUnchosen(const TableNaming& naming, std::string table, std::string item, int storedFromZero) {
  std::string instead = NoneChosen(item);
  const int number = storedFromZero < std::numeric_limits<int>::max() ? storedFromZero + 1 : storedFromZero;
  return {naming, std::move(table), std::move(item), RowNumberText(number), std::move(instead)};
}

std::string MissingRowsText(const std::vector<MissingRow>& rows) {
  std::string text;
  for (const MissingRow& row : rows) {
    if (!text.empty()) text += "\r\n";
    text += "データの" + row.Item + "（" + row.Stored + "）が" + row.Naming.FileKind + "（" + row.Table + "）にありません．" +
            row.Instead;
  }
  return text;
}

std::string DifferingValuesText(const TableNaming& naming, std::string_view table, std::string_view item,
                                std::string_view name, const std::vector<DifferingValue>& values,
                                std::string_view instead) {
  if (values.empty()) return {};
  std::string text = "データの" + std::string(item) + "（" + std::string(name) + "）の値が" + naming.FileKind + "（" +
                     std::string(table) + "）と異なります：";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += "，";
    text += values[i].Caption + " " + values[i].Data + "（" + naming.FileKind + " " + values[i].Table + "）";
  }
  return text + "．" + std::string(instead);
}

std::string TableBadLineText(const TableNaming& naming, std::string_view name, const std::vector<int>& lines) {
  if (lines.empty()) return {};
  std::string list;
  for (size_t i = 0; i < lines.size() && i < kBadLinesNamed; ++i) {
    if (i > 0) list += "，";
    list += std::to_string(lines[i]);
  }
  list += "行目";
  if (lines.size() > kBadLinesNamed) list += "ほか " + std::to_string(lines.size() - kBadLinesNamed) + " 行";
  return std::string(naming.FileKind) + "（" + std::string(name) + "）の" + list + "に読めない文字があります．";
}

void SayTableBadLines(const TableNaming& naming, std::string_view name, const std::vector<int>& lines) {
  if (!lines.empty()) platform().MsgBox(TableBadLineText(naming, name, lines), vbExclamation, naming.Title);
}

TableProblem EmptyTableProblem(const TableNotes& notes) {
  return notes.SpoiltLine > 0 || !notes.BadLines.empty() ? TableProblem::Unreadable : TableProblem::Empty;
}

std::string TableProblemText(const TableNaming& naming, std::string_view name, const TableNotes& notes) {
  return TableProblemText(naming, name, EmptyTableProblem(notes), notes.SpoiltLine);
}

bool IsBlankTableLine(std::string_view line) { return line.find_first_not_of(" \t,") == std::string_view::npos; }

// ---- the row rule -------------------------------------------------------

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The number `text` stands for as `field` holds it (0 for a text), or
// nothing when it is not what the field holds.
std::optional<double> FieldValue(const TableField& field, std::string_view text) {
  const auto inRange = [&field](std::optional<double> v) -> std::optional<double> {
    if (v && *v > field.Above && *v < field.Below) return v;
    return std::nullopt;
  };
  switch (field.Kind) {
    case FieldKind::Text:
      return 0.0;
    case FieldKind::Label:
      return IsBlank(text) ? std::nullopt : std::optional<double>(0.0);
    case FieldKind::Name:
      return IsTableName(text) ? std::optional<double>(0.0) : std::nullopt;
    case FieldKind::Number:
      return inRange(TableNumber(text));
    case FieldKind::NumberOrEmpty:
      return inRange(TableNumberOrZero(text));
    case FieldKind::Choice:
      for (const std::string_view known : field.Known) {
        if (text == known) return 0.0;
      }
      return std::nullopt;
    case FieldKind::MarkedNumber:
      for (const NumberMark& mark : field.Marks) {
        if (text.size() <= mark.Text.size() || !text.ends_with(mark.Text)) continue;
        const std::optional<double> v = inRange(TableNumber(text.substr(0, text.size() - mark.Text.size())));
        if (v && *v < mark.Below && (!mark.Whole || *v == std::floor(*v))) return v;
      }
      return std::nullopt;
  }
  return std::nullopt;
}

// The fields of a line split at every comma, as they stand.
std::vector<std::string> CommaFields(std::string_view line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
    fields.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  fields.emplace_back(line.substr(start));
  return fields;
}

// The items of a line as a reader of items takes them (quotes removed,
// blanks around them dropped).
std::vector<std::string> LineItems(const std::string& line) {
  std::vector<std::string> items;
  TextReader in(line);
  while (!in.Eof()) items.push_back(in.InputItem());
  return items;
}

// The row of `texts`, which hold exactly the layout's fields; nothing when
// a field is not what its kind holds or the row fails the layout's rule.
std::optional<TableRow> RowOf(const TableLayout& layout, std::vector<std::string> texts, int line) {
  TableRow row{line, std::move(texts), std::vector<double>(layout.Fields.size())};
  for (size_t k = 0; k < layout.Fields.size(); ++k) {
    const std::optional<double> v = FieldValue(layout.Fields[k], row.Fields[k]);
    if (!v) return std::nullopt;
    row.Numbers[k] = *v;
  }
  if (layout.RowRule && !layout.RowRule(row)) return std::nullopt;
  return row;
}

// The row of a line's comma fields: exactly the layout's fields, then
// nothing but blank ones.
std::optional<TableRow> RowOfFields(const TableLayout& layout, std::vector<std::string> fields, int line) {
  const size_t n = layout.Fields.size();
  if (fields.size() < n) return std::nullopt;
  for (size_t k = n; k < fields.size(); ++k) {
    if (!IsBlank(fields[k])) return std::nullopt;
  }
  fields.resize(n);
  return RowOf(layout, std::move(fields), line);
}

bool IsCharacterStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The heading place `place` knows `fields` (split as the reader splits the
// line): each known text compared field by field without the blanks around
// them, trailing empty fields apart.
bool IsKnownHeading(const TableLayout& layout, size_t place, const std::vector<std::string>& fields) {
  const auto normal = [](const std::vector<std::string>& raw) {
    std::vector<std::string> out;
    for (const std::string& f : raw) out.push_back(TrimBlanks(f));
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  };
  const std::vector<std::string> line = normal(fields);
  for (const std::string_view known : layout.Headings[place]) {
    if (normal(CommaFields(known)) == line) return true;
  }
  return false;
}

enum class HeadingPlace {
  Heading,   // a heading, known or of another text
  FirstRow,  // the first row of a table whose heading may be a row
  Refused,   // a row, or a row's fields after a heading's
};
struct HeadingCheck {
  HeadingPlace Place = HeadingPlace::Heading;
  bool HoldsRow = false;  // a row of the table stands in it
};

// True when a field of the layout's numbers holds a number in `fields`.
bool HoldsANumberOfTheRow(const TableLayout& layout, const std::vector<std::string>& fields) {
  for (size_t k = 0; k < layout.Fields.size() && k < fields.size(); ++k) {
    const FieldKind kind = layout.Fields[k].Kind;
    if ((kind == FieldKind::Number || kind == FieldKind::NumberOrEmpty) && TableNumber(fields[k])) return true;
  }
  return false;
}

// What heading place `place` holds, `row(fields, k, p)` telling whether the
// fields from field k on, field k from its byte p, start a row.
template <typename RowFrom>
HeadingCheck CheckHeading(const TableLayout& layout, size_t place, const std::vector<std::string>& fields,
                          size_t firstTail, RowFrom rowFrom) {
  if (IsKnownHeading(layout, place, fields)) return {};
  const bool mayBeRow = layout.HeadingMayBeRow && place == 0;
  if (!fields.empty() && rowFrom(0, 0)) return {mayBeRow ? HeadingPlace::FirstRow : HeadingPlace::Refused, true};
  for (size_t k = firstTail; k < fields.size(); ++k) {
    for (size_t p = k == 0 ? 1 : 0; p < fields[k].size(); ++p) {
      if (IsCharacterStart(fields[k][p]) && rowFrom(k, p)) return {HeadingPlace::Refused, true};
    }
  }
  if (mayBeRow && HoldsANumberOfTheRow(layout, fields)) return {HeadingPlace::Refused, false};
  return {};
}

// A heading place of a table whose rows stand one a line.
HeadingCheck CheckHeadingLine(const TableLayout& layout, size_t place, const std::string& line) {
  const std::vector<std::string> fields = CommaFields(line);
  const size_t n = layout.Fields.size();
  // A row in its tail ends the line: its fields are the line's last n but
  // blank ones.
  size_t last = fields.size();
  while (last > 0 && IsBlank(fields[last - 1])) --last;
  const size_t firstTail = last > n ? last - n : 0;
  return CheckHeading(layout, place, fields, firstTail, [&](size_t k, size_t p) {
    if (k >= last) return false;
    std::vector<std::string> tail(fields.begin() + static_cast<std::ptrdiff_t>(k), fields.end());
    tail.front().erase(0, p);
    return RowOfFields(layout, std::move(tail), 0).has_value();
  });
}

// Counts the lines up to an offset, offsets asked in rising order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  int LineOf(size_t offset) {
    for (; pos_ < offset && pos_ < text_.size(); ++pos_) {
      const char c = text_[pos_];
      if (c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) ++line_;
    }
    return line_;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

// One item of a table read item by item.
struct Item {
  std::string Text;
  int Line = 0;
  bool BeginsLine = false;
  bool EndsLine = false;   // a line end (or the end of the file) follows it
  bool RestBlank = false;  // it and the items after it on its line are blank
};

// The next item of `in` over `content`.
Item NextItem(TextReader& in, std::string_view content, LineCounter& lines, bool beginsLine) {
  Item item;
  item.Line = lines.LineOf(in.Offset());
  item.Text = in.InputItem();
  const size_t end = in.Offset();
  item.EndsLine = end >= content.size() || content[end - 1] == '\n' || content[end - 1] == '\r';
  item.BeginsLine = beginsLine;
  return item;
}

// Up to `count` items of `content` from `offset` on (the lines a record
// of `count` items can reach, no more).
std::vector<Item> ItemsFrom(std::string_view content, size_t offset, size_t count) {
  size_t end = offset;
  for (size_t l = 0; l <= count && end < content.size(); ++l) {
    const size_t next = content.find_first_of("\r\n", end);
    end = next == std::string_view::npos ? content.size() : next + 1;
    if (end < content.size() && content[end - 1] == '\r' && content[end] == '\n') ++end;
  }
  const std::string_view part = content.substr(offset, end - offset);
  TextReader in{std::string(part)};
  LineCounter lines(part);
  std::vector<Item> items;
  bool beginsLine = true;
  while (!in.Eof() && items.size() < count) {
    items.push_back(NextItem(in, part, lines, beginsLine));
    beginsLine = items.back().EndsLine;
  }
  return items;
}

// A heading place of a table read item by item: `next` are the items after
// its line.
HeadingCheck CheckHeadingItems(const TableLayout& layout, size_t place, const std::string& line,
                               const std::vector<Item>& next) {
  const std::vector<std::string> items = LineItems(line);
  const size_t n = layout.Fields.size();
  const size_t firstTail = items.size() > n ? items.size() - n : 0;
  return CheckHeading(layout, place, items, firstTail, [&](size_t k, size_t p) {
    // A record from item k on whose last item ends a line.
    if (k < firstTail || k >= items.size()) return false;
    std::vector<std::string> record(items.begin() + static_cast<std::ptrdiff_t>(k), items.end());
    record.front().erase(0, p);
    const size_t more = n - record.size();
    if (more > next.size() || (more > 0 && !next[more - 1].EndsLine)) return false;
    for (size_t i = 0; i < more; ++i) record.push_back(next[i].Text);
    return RowOf(layout, std::move(record), 0).has_value();
  });
}

// The line (from 1) of the first row out of the ascending order: of two
// neighbouring rows that do not rise, the first when the rows either side
// of it rise without it, else the second. 0 when the rows rise.
int OutOfOrderLine(const TableLayout& layout, const std::vector<TableRow>& rows) {
  const size_t f = layout.AscendingField;
  if (f == 0) return 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].Number(f) > rows[i - 1].Number(f)) continue;
    const bool firstIsOdd =
        i >= 2 ? rows[i].Number(f) > rows[i - 2].Number(f)
               : i + 1 < rows.size() && rows[i + 1].Number(f) > rows[i].Number(f);
    return firstIsOdd ? rows[i - 1].Line : rows[i].Line;
  }
  return 0;
}

// Ends a read: the rows when no line refused the table, else none, and the
// line that refused it noted when the file holds rows of the table.
std::vector<TableRow> Taken(std::vector<TableRow> rows, const TableLayout& layout, int refused,
                            const std::function<bool()>& holdsRows, TableNotes* notes) {
  if (refused == 0) refused = OutOfOrderLine(layout, rows);
  if (refused == 0) return rows;
  if (notes && holdsRows()) notes->SpoiltLine = refused;
  return {};
}

}  // namespace

bool TableFieldHolds(const TableField& field, std::string_view text) { return FieldValue(field, text).has_value(); }

std::vector<TableField> FieldRuns(std::initializer_list<FieldRun> runs) {
  std::vector<TableField> fields;
  for (const FieldRun& run : runs) fields.insert(fields.end(), run.Count, run.Field);
  return fields;
}

std::vector<TableRow> TableRows(const std::vector<std::string>& lines, const TableLayout& layout, size_t maxRows,
                                TableNotes* notes) {
  if (layout.Fields.empty()) return {};
  int refused = 0;
  bool headingHeldRow = false;
  size_t first = layout.Headings.size();
  for (size_t h = 0; h < layout.Headings.size() && h < lines.size(); ++h) {
    const HeadingCheck c = CheckHeadingLine(layout, h, lines[h]);
    if (c.Place == HeadingPlace::FirstRow) {
      first = h;
      break;
    }
    if (c.Place == HeadingPlace::Refused) {
      refused = static_cast<int>(h) + 1;
      headingHeldRow = c.HoldsRow;
      break;
    }
  }
  std::vector<TableRow> rows;
  for (size_t i = first; refused == 0 && i < lines.size() && rows.size() < maxRows; ++i) {
    if (IsBlankTableLine(lines[i])) continue;
    std::optional<TableRow> row = RowOfFields(layout, CommaFields(lines[i]), static_cast<int>(i) + 1);
    if (!row) {
      refused = static_cast<int>(i) + 1;
      break;
    }
    rows.push_back(std::move(*row));
  }
  const bool tookRows = !rows.empty();
  const auto holdsRows = [&] {
    if (headingHeldRow || tookRows) return true;
    for (size_t i = std::min(first, lines.size()); i < lines.size(); ++i) {
      if (!IsBlankTableLine(lines[i]) && RowOfFields(layout, CommaFields(lines[i]), 0)) return true;
    }
    return false;
  };
  return Taken(std::move(rows), layout, refused, holdsRows, notes);
}

std::vector<TableRow> TableRecords(std::string_view content, const TableLayout& layout, size_t maxRows,
                                   TableNotes* notes) {
  const size_t n = layout.Fields.size();
  if (n == 0) return {};
  TextReader in{std::string(content)};
  int refused = 0;
  bool headingHeldRow = false;
  for (size_t h = 0; h < layout.Headings.size() && !in.Eof(); ++h) {
    const std::string line = in.LineInput();
    const HeadingCheck c = CheckHeadingItems(layout, h, line, ItemsFrom(content, in.Offset(), n));
    if (c.Place != HeadingPlace::Heading) {
      refused = static_cast<int>(h) + 1;
      headingHeldRow = c.HoldsRow;
      break;
    }
  }
  std::vector<Item> items;
  LineCounter lines(content);
  for (bool beginsLine = true; refused == 0 && !in.Eof(); beginsLine = items.back().EndsLine) {
    items.push_back(NextItem(in, content, lines, beginsLine));
  }
  for (size_t j = items.size(); j-- > 0;) {
    items[j].RestBlank = IsBlank(items[j].Text) && (items[j].EndsLine || (j + 1 < items.size() && items[j + 1].RestBlank));
  }
  // The record of the items from `j` on; `failed`, when given, learns the
  // line that refused it.
  const auto recordAt = [&](size_t j, int* failed) -> std::optional<TableRow> {
    std::vector<std::string> texts;
    for (size_t k = 0; k < n; ++k) {
      if (j + k >= items.size()) {
        if (failed) *failed = items[j + k - 1].Line;
        return std::nullopt;
      }
      const Item& item = items[j + k];
      if (!FieldValue(layout.Fields[k], item.Text)) {
        if (failed) *failed = k > 0 && item.BeginsLine ? items[j + k - 1].Line : item.Line;
        return std::nullopt;
      }
      texts.push_back(item.Text);
    }
    std::optional<TableRow> row = RowOf(layout, std::move(texts), items[j].Line);
    if (!row && failed) *failed = items[j + n - 1].Line;
    return row;
  };
  std::vector<TableRow> rows;
  for (size_t j = 0; refused == 0 && j < items.size() && rows.size() < maxRows;) {
    // Blank lines between records, and the blank fields a spreadsheet pads
    // a line with, are passed over.
    if (items[j].RestBlank) {
      ++j;
      continue;
    }
    std::optional<TableRow> row = recordAt(j, &refused);
    if (!row) break;
    rows.push_back(std::move(*row));
    j += n;
  }
  // A record standing whole on its lines, from a line's start to a line's
  // end, is a row of the table.
  const auto holdsRows = [&] {
    if (headingHeldRow) return true;
    for (size_t j = 0; j + n <= items.size(); ++j) {
      if (items[j].BeginsLine && items[j + n - 1].EndsLine && recordAt(j, nullptr)) return true;
    }
    return false;
  };
  return Taken(std::move(rows), layout, refused, holdsRows, notes);
}

}  // namespace zel
