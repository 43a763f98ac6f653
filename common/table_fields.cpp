#include "common/table_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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
  std::string text = TableProblemText(naming, name, EmptyTableProblem(notes), notes.SpoiltLine);
  if (notes.SpoiltLine > 0 && !notes.SpoiltWhy.empty()) text += notes.SpoiltWhy + "．";
  return text;
}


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
  if (field.Compared && text.find('?') != std::string_view::npos) return std::nullopt;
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
  in.ReadDoubledQuotes();
  while (!in.Eof()) items.push_back(in.InputItem());
  return items;
}

bool IsCharacterStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// ---- what a refused line lacks ----

// "9番目の項目": field `k` (from 0).
std::string FieldPlace(size_t k) { return std::to_string(k + 1) + "番目の項目"; }

// A field's text as a message cites it, its first characters of a long one.
std::string CitedText(std::string_view text) {
  if (IsBlank(text)) return "空欄です";
  constexpr int kCitedCharacters = 30;
  size_t end = 0;
  for (int n = 0; n < kCitedCharacters && end < text.size(); ++n) {
    ++end;
    while (end < text.size() && !IsCharacterStart(text[end])) ++end;
  }
  return "「" + std::string(text.substr(0, end)) + (end < text.size() ? "…" : "") + "」とあります";
}

// "<above>より大きく<below>より小さい<noun>", the bounds a field has.
std::string Bounded(const TableField& field, const std::string& noun) {
  const bool above = std::isfinite(field.Above);
  const bool below = std::isfinite(field.Below);
  std::string text;
  if (above) text += NumberText(field.Above) + (below ? "より大きく" : "より大きい");
  if (below) text += NumberText(field.Below) + "より小さい";
  return text + noun;
}

// What a field holds, as a message says it: "0より大きい数値".
std::string FieldHolds(const TableField& field) {
  switch (field.Kind) {
    case FieldKind::Text:
      return "文字";
    case FieldKind::Label:
      return "空でない文字";
    case FieldKind::Name:
      return "数値でない名称";
    case FieldKind::Number:
      return Bounded(field, "数値");
    case FieldKind::NumberOrEmpty:
      return Bounded(field, "数値") + "か空欄";
    case FieldKind::Choice: {
      std::string text;
      for (size_t i = 0; i < field.Known.size(); ++i) text += (i > 0 ? "か「" : "「") + std::string(field.Known[i]) + "」";
      return text;
    }
    case FieldKind::MarkedNumber: {
      std::string text;
      for (size_t i = 0; i < field.Marks.size(); ++i) {
        const NumberMark& mark = field.Marks[i];
        text += std::string(i > 0 ? "か" : "") + (mark.Whole ? "整数" : "数値") + "に「" + std::string(mark.Text) +
                "」を付けたもの";
      }
      return text;
    }
  }
  return {};
}

// Why field `k` (from 0) does not hold `text`.
std::string FieldWhy(size_t k, const TableField& field, std::string_view text) {
  if (field.Compared && text.find('?') != std::string_view::npos) {
    return FieldPlace(k) + "に読めない文字（?）があります";
  }
  return FieldPlace(k) + "は" + FieldHolds(field) + "です（" + CitedText(text) + "）";
}

std::string FieldCountWhy(size_t wanted, size_t held) {
  return "項目は" + std::to_string(wanted) + "個です（" + std::to_string(held) + "個あります）";
}

std::string RecordCutShortWhy(size_t wanted) {
  return "項目が足りません（1件の項目は" + std::to_string(wanted) + "個です）";
}
constexpr const char* kHeadingHoldsRow = "見出しの行に表の行が入っています";

std::string RowLimitWhy(size_t maxRows) { return "表の行は" + std::to_string(maxRows) + "行までです"; }

std::string SameRowWhy(int line) { return std::to_string(line) + "行目と同じ行です"; }

// The line that refused a table and what it lacks; Line 0 for none.
struct Refusal {
  int Line = 0;
  std::string Why;
};

// The rows taken so far, to find one written twice (blanks around the
// fields apart).
class RowsTaken {
 public:
  // The line of an earlier row that `row` repeats whole, else 0 (the row is
  // then noted).
  int Repeated(const TableRow& row) {
    std::vector<std::string> key;
    for (const std::string& f : row.Fields) key.push_back(TrimBlanks(f));
    const auto [at, added] = taken_.emplace(std::move(key), row.Line);
    return added ? 0 : at->second;
  }

 private:
  std::map<std::vector<std::string>, int> taken_;
};

// The fields of a line as a spreadsheet writes them: split at the commas, a
// field in double quotes (blanks before its opening quote apart) without
// them, "" in it a quote and a comma in it part of it; any other field as
// it stands. Nothing, and `why` told, when a quote is left open or a text
// follows a closing one.
std::optional<std::vector<std::string>> SpreadsheetFields(std::string_view line, std::string* why) {
  std::vector<std::string> fields;
  for (size_t at = 0;;) {
    size_t start = at;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    if (start >= line.size() || line[start] != '"') {
      const size_t comma = line.find(',', at);
      fields.emplace_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
      if (comma == std::string_view::npos) return fields;
      at = comma + 1;
      continue;
    }
    std::string field;
    size_t p = start + 1;
    bool closed = false;
    while (p < line.size()) {
      if (line[p] == '"') {
        if (p + 1 < line.size() && line[p + 1] == '"') {
          field += '"';
          p += 2;
          continue;
        }
        closed = true;
        ++p;
        break;
      }
      field += line[p++];
    }
    if (!closed) {
      if (why) *why = FieldPlace(fields.size()) + "の「\"」が閉じていません";
      return std::nullopt;
    }
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    if (p < line.size() && line[p] != ',') {
      if (why) *why = FieldPlace(fields.size()) + "の閉じる「\"」の後に文字があります";
      return std::nullopt;
    }
    fields.push_back(std::move(field));
    if (p >= line.size()) return fields;
    at = p + 1;
  }
}

// The row of `texts`, which hold exactly the layout's fields; nothing when
// a field is not what its kind holds or the row fails the layout's rule.
std::optional<TableRow> RowOf(const TableLayout& layout, std::vector<std::string> texts, int line,
                              std::string* why = nullptr) {
  TableRow row{line, std::move(texts), std::vector<double>(layout.Fields.size())};
  for (size_t k = 0; k < layout.Fields.size(); ++k) {
    const std::optional<double> v = FieldValue(layout.Fields[k], row.Fields[k]);
    if (!v) {
      if (why) *why = FieldWhy(k, layout.Fields[k], row.Fields[k]);
      return std::nullopt;
    }
    row.Numbers[k] = *v;
  }
  if (layout.RowRule && !layout.RowRule(row)) {
    if (why) *why = layout.RowRuleText.empty() ? std::string("項目の組み合わせが表の行になっていません")
                                              : std::string(layout.RowRuleText);
    return std::nullopt;
  }
  return row;
}

// The row of a line: exactly the layout's fields, split as a spreadsheet
// writes them, then nothing but blank ones.
std::optional<TableRow> RowOfLine(const TableLayout& layout, std::string_view line, int lineNumber,
                                  std::string* why = nullptr) {
  const size_t n = layout.Fields.size();
  std::optional<std::vector<std::string>> fields = SpreadsheetFields(line, why);
  if (!fields) return std::nullopt;
  size_t held = fields->size();
  while (held > n && IsBlank((*fields)[held - 1])) --held;
  if (held != n) {
    if (why) *why = FieldCountWhy(n, held);
    return std::nullopt;
  }
  fields->resize(n);
  return RowOf(layout, std::move(*fields), lineNumber, why);
}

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

// The longest first field of a row that a lost line end joined to a
// heading's last field is looked for; a longer one would be no table's.
constexpr size_t kLongestJoinedField = 1024;

// What heading place `place` holds, its line split into `fields` as the
// reader splits it. `tailFrom(k)` gives the fields of a row that would
// stand from field k on (exactly the layout's), or nothing when none can
// (a line of a table read item by item going on with the items after it).
template <typename TailFrom>
HeadingCheck CheckHeading(const TableLayout& layout, size_t place, const std::vector<std::string>& fields,
                          size_t firstTail, TailFrom tailFrom) {
  if (IsKnownHeading(layout, place, fields)) return {};
  const bool mayBeRow = layout.HeadingMayBeRow && place == 0;
  for (size_t k = firstTail; k < fields.size(); ++k) {
    std::optional<std::vector<std::string>> tail = tailFrom(k);
    if (!tail) continue;
    if (k == 0 && RowOf(layout, *tail, 0)) return {mayBeRow ? HeadingPlace::FirstRow : HeadingPlace::Refused, true};
    // The fields after the first stand whole: they must hold what theirs
    // hold before any start of the first is tried.
    bool rest = true;
    for (size_t f = 1; f < tail->size() && rest; ++f) rest = FieldValue(layout.Fields[f], (*tail)[f]).has_value();
    if (!rest) continue;
    const std::string whole = tail->front();
    const size_t shortest = whole.size() > kLongestJoinedField ? whole.size() - kLongestJoinedField : 0;
    const size_t from = std::max<size_t>(k == 0 ? 1 : 0, shortest);
    for (size_t p = from; p < whole.size(); ++p) {
      const std::string_view first = std::string_view(whole).substr(p);
      if (!IsCharacterStart(whole[p]) || !FieldValue(layout.Fields[0], first)) continue;
      tail->front() = first;
      if (RowOf(layout, *tail, 0)) return {HeadingPlace::Refused, true};
    }
  }
  if (mayBeRow && HoldsANumberOfTheRow(layout, fields)) return {HeadingPlace::Refused, false};
  return {};
}

// A line without the blank fields that end it (a spreadsheet's padding);
// `padding` learns how many there were.
std::string_view WithoutPadding(std::string_view line, size_t* padding) {
  size_t end = line.size();
  while (end > 0) {
    const size_t comma = line.rfind(',', end - 1);
    if (comma == std::string_view::npos || !IsBlank(line.substr(comma + 1, end - comma - 1))) break;
    end = comma;
    ++*padding;
  }
  return line.substr(0, end);
}

// A heading place of a table whose rows stand one a line.
HeadingCheck CheckHeadingLine(const TableLayout& layout, size_t place, const std::string& line) {
  size_t padding = 0;
  std::vector<std::string> fields = TableLineFields(line);
  while (fields.size() > 1 && IsBlank(fields.back())) {
    fields.pop_back();
    ++padding;
  }
  const size_t n = layout.Fields.size();
  // A row in the line ends it: its fields are the line's last n but blank
  // ones.
  size_t last = fields.size();
  while (last > 0 && IsBlank(fields[last - 1])) --last;
  const size_t firstTail = last > n ? last - n : 0;
  return CheckHeading(layout, place, fields, firstTail, [&](size_t k) -> std::optional<std::vector<std::string>> {
    if (k >= last || fields.size() + padding - k < n) return std::nullopt;
    std::vector<std::string> tail(fields.begin() + static_cast<std::ptrdiff_t>(k),
                                  fields.begin() + static_cast<std::ptrdiff_t>(std::min(k + n, fields.size())));
    tail.resize(n);
    return tail;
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
  bool EndsLine = false;  // a line end (or the end of the file) follows it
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

// The end of the line `at` is on: its line end, or the end of `content`.
size_t LineEnd(std::string_view content, size_t at) {
  return std::min(content.find_first_of("\r\n", at), content.size());
}

// The start of the line after the one `at` is on; the end of `content` on
// its last line.
size_t NextLineStart(std::string_view content, size_t at) {
  const size_t end = LineEnd(content, at);
  if (end == content.size()) return end;
  return end + (content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n' ? 2 : 1);
}

// Up to `count` items of `content` from `offset` on (the lines a record
// of `count` items can reach, no more).
std::vector<Item> ItemsFrom(std::string_view content, size_t offset, size_t count) {
  size_t end = offset;
  for (size_t l = 0; l <= count && end < content.size(); ++l) end = NextLineStart(content, end);
  const std::string_view part = content.substr(offset, end - offset);
  TextReader in{std::string(part)};
  in.ReadDoubledQuotes();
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
// its line. A record from an item of the line on goes on with those items
// up to a line end.
HeadingCheck CheckHeadingItems(const TableLayout& layout, size_t place, const std::string& line,
                               const std::vector<Item>& next) {
  // The empty items that end the line are items of a record too, but no
  // heading: they are counted, not held.
  size_t empty = 0;
  const std::vector<std::string> items = LineItems(std::string(WithoutPadding(line, &empty)));
  const size_t n = layout.Fields.size();
  const size_t onLine = items.size() + empty;
  const size_t firstTail = onLine > n ? onLine - n : 0;
  return CheckHeading(layout, place, items, firstTail, [&](size_t k) -> std::optional<std::vector<std::string>> {
    std::vector<std::string> record(items.begin() + static_cast<std::ptrdiff_t>(k), items.end());
    record.resize(onLine - k);
    const size_t more = n - record.size();
    if (more > next.size() || (more > 0 && !next[more - 1].EndsLine)) return std::nullopt;
    for (size_t i = 0; i < more; ++i) record.push_back(next[i].Text);
    return record;
  });
}

// The first row out of the ascending order, and the bound it passes: of two
// neighbouring rows that do not rise, the first when the rows either side
// of it rise without it, else the second. Line 0 when the rows rise.
Refusal OutOfOrder(const TableLayout& layout, const std::vector<TableRow>& rows) {
  const size_t f = layout.AscendingField;
  if (f == 0) return {};
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].Number(f) > rows[i - 1].Number(f)) continue;
    const bool firstIsOdd =
        i >= 2 ? rows[i].Number(f) > rows[i - 2].Number(f)
               : i + 1 < rows.size() && rows[i + 1].Number(f) > rows[i].Number(f);
    const TableRow& odd = firstIsOdd ? rows[i - 1] : rows[i];
    const std::string bound = firstIsOdd ? "次の行の " + NumberText(rows[i].Number(f)) + " より小さい数値"
                                         : "前の行の " + NumberText(rows[i - 1].Number(f)) + " より大きい数値";
    return {odd.Line, FieldPlace(f - 1) + "は" + bound + "です（" + CitedText(odd.Text(f)) + "）"};
  }
  return {};
}

// Ends a read: the rows when no line refused the table, else none, and the
// line that refused it noted when the file holds rows of the table.
std::vector<TableRow> Taken(std::vector<TableRow> rows, const TableLayout& layout, Refusal refused,
                            const std::function<bool()>& holdsRows, TableNotes* notes) {
  if (refused.Line == 0) refused = OutOfOrder(layout, rows);
  if (refused.Line == 0) return rows;
  if (notes && holdsRows()) {
    notes->SpoiltLine = refused.Line;
    notes->SpoiltWhy = std::move(refused.Why);
  }
  return {};
}

}  // namespace

bool IsBlankTableLine(std::string_view line) {
  if (line.find_first_not_of(" \t,") == std::string_view::npos) return true;
  // A spreadsheet that quotes every field saves an empty row as empty quotes.
  if (line.find_first_not_of(" \t,\"") != std::string_view::npos) return false;
  const std::optional<std::vector<std::string>> fields = SpreadsheetFields(line, nullptr);
  return fields && std::all_of(fields->begin(), fields->end(), [](const std::string& f) { return IsBlank(f); });
}

bool TableFieldHolds(const TableField& field, std::string_view text) { return FieldValue(field, text).has_value(); }

std::vector<std::string> TableLineFields(std::string_view line) {
  std::optional<std::vector<std::string>> fields = SpreadsheetFields(line, nullptr);
  return fields ? std::move(*fields) : CommaFields(line);
}

std::string TableLineWhy(const TableLayout& layout, std::string_view line) {
  std::string why;
  return RowOfLine(layout, line, 0, &why) ? std::string() : why;
}

std::vector<TableField> FieldRuns(std::initializer_list<FieldRun> runs) {
  std::vector<TableField> fields;
  for (const FieldRun& run : runs) fields.insert(fields.end(), run.Count, run.Field);
  return fields;
}

std::vector<TableRow> TableRows(const std::vector<std::string>& lines, const TableLayout& layout, size_t maxRows,
                                TableNotes* notes) {
  if (layout.Fields.empty()) return {};
  Refusal refused;
  bool headingHeldRow = false;
  size_t first = layout.Headings.size();
  for (size_t h = 0; h < layout.Headings.size() && h < lines.size(); ++h) {
    const HeadingCheck c = CheckHeadingLine(layout, h, lines[h]);
    if (c.Place == HeadingPlace::FirstRow) {
      first = h;
      break;
    }
    if (c.Place == HeadingPlace::Refused) {
      refused.Line = static_cast<int>(h) + 1;
      headingHeldRow = c.HoldsRow;
      if (c.HoldsRow) {
        refused.Why = kHeadingHoldsRow;
      } else {
        RowOfLine(layout, lines[h], 0, &refused.Why);
      }
      break;
    }
  }
  std::vector<TableRow> rows;
  RowsTaken taken;
  for (size_t i = first; refused.Line == 0 && i < lines.size(); ++i) {
    if (IsBlankTableLine(lines[i])) continue;
    const int line = static_cast<int>(i) + 1;
    if (rows.size() >= maxRows) {
      refused = {line, RowLimitWhy(maxRows)};
      break;
    }
    std::optional<TableRow> row = RowOfLine(layout, lines[i], line, &refused.Why);
    if (!row) {
      refused.Line = line;
      break;
    }
    if (const int same = taken.Repeated(*row)) {
      refused = {line, SameRowWhy(same)};
      break;
    }
    rows.push_back(std::move(*row));
  }
  const bool tookRows = !rows.empty();
  const auto holdsRows = [&] {
    if (headingHeldRow || tookRows) return true;
    for (size_t i = std::min(first, lines.size()); i < lines.size(); ++i) {
      if (!IsBlankTableLine(lines[i]) && RowOfLine(layout, lines[i], 0)) return true;
    }
    return false;
  };
  return Taken(std::move(rows), layout, std::move(refused), holdsRows, notes);
}

std::vector<TableRow> TableRecords(std::string_view content, const TableLayout& layout, size_t maxRows,
                                   TableNotes* notes) {
  const size_t n = layout.Fields.size();
  if (n == 0) return {};
  TextReader in{std::string(content)};
  in.ReadDoubledQuotes();
  Refusal refused;
  bool headingHeldRow = false;
  for (size_t h = 0; h < layout.Headings.size() && !in.Eof(); ++h) {
    const std::string line = in.LineInput();
    const HeadingCheck c = CheckHeadingItems(layout, h, line, ItemsFrom(content, in.Offset(), n));
    if (c.Place != HeadingPlace::Heading) {
      refused = {static_cast<int>(h) + 1, kHeadingHoldsRow};
      headingHeldRow = c.HoldsRow;
      break;
    }
  }
  const size_t dataStart = in.Offset();
  LineCounter lines(content);
  bool beginsLine = true;
  const auto restOfLine = [&] {
    const size_t at = in.Offset();
    return content.substr(at, LineEnd(content, at) - at);
  };
  std::vector<TableRow> rows;
  RowsTaken taken;
  while (refused.Line == 0) {
    // Blank lines between records, and the blank fields a spreadsheet pads
    // a line with, are passed over.
    while (!in.Eof() && IsBlankTableLine(restOfLine())) {
      in.LineInput();
      beginsLine = true;
    }
    if (in.Eof()) break;
    if (rows.size() >= maxRows) {
      refused = {lines.LineOf(in.Offset()), RowLimitWhy(maxRows)};
      break;
    }
    std::vector<std::string> texts;
    int firstLine = 0;
    int lastLine = 0;
    for (size_t k = 0; k < n && refused.Line == 0; ++k) {
      if (in.Eof()) {
        refused = {lastLine, RecordCutShortWhy(n)};  // cut short
        break;
      }
      Item item = NextItem(in, content, lines, beginsLine);
      beginsLine = item.EndsLine;
      if (k == 0) firstLine = item.Line;
      if (!FieldValue(layout.Fields[k], item.Text)) {
        // An item beginning a line that its record had to reach for ran
        // past the line the record's items were on.
        if (k > 0 && item.BeginsLine) {
          refused = {lastLine, RecordCutShortWhy(n)};
        } else {
          refused = {item.Line, FieldWhy(k, layout.Fields[k], item.Text)};
        }
        break;
      }
      lastLine = item.Line;
      texts.push_back(std::move(item.Text));
    }
    if (refused.Line > 0) break;
    std::optional<TableRow> row = RowOf(layout, std::move(texts), firstLine, &refused.Why);
    if (!row) {
      refused.Line = lastLine;
      break;
    }
    if (const int same = taken.Repeated(*row)) {
      refused = {firstLine, SameRowWhy(same)};
      break;
    }
    rows.push_back(std::move(*row));
  }
  // Items read past a quote left open, or past a text after a closing
  // quote; the first line whose quotes a spreadsheet would not write
  // refuses the table unless a line before it did.
  LineCounter quoteLines(content);
  for (size_t at = dataStart; at < content.size(); at = NextLineStart(content, at)) {
    std::string why;
    if (!SpreadsheetFields(content.substr(at, LineEnd(content, at) - at), &why)) {
      if (refused.Line == 0 || refused.Line >= quoteLines.LineOf(at)) refused = {quoteLines.LineOf(at), why};
      break;
    }
  }
  // A record standing whole on its lines, from a line's start to a line's
  // end, is a row of the table.
  const auto holdsRows = [&] {
    if (headingHeldRow) return true;
    for (size_t at = dataStart; at < content.size(); at = NextLineStart(content, at)) {
      const size_t end = LineEnd(content, at);
      if (!IsBlankTableLine(content.substr(at, end - at))) {
        const std::vector<Item> items = ItemsFrom(content, at, n);
        if (items.size() == n && items.back().EndsLine) {
          std::vector<std::string> texts;
          for (const Item& item : items) texts.push_back(item.Text);
          if (RowOf(layout, std::move(texts), 0)) return true;
        }
      }
    }
    return false;
  };
  return Taken(std::move(rows), layout, std::move(refused), holdsRows, notes);
}

}  // namespace zel
