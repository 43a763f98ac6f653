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

bool NamesRow(std::string_view stored, std::string_view row) {
  const std::string a = TrimBlanks(stored);
  const std::string b = TrimBlanks(row);
  return a == b || Cp932Form(a) == Cp932Form(b);
}

int NamedRow(const std::vector<std::string>& rows, std::string_view stored) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (TrimBlanks(rows[i]) == TrimBlanks(stored)) return static_cast<int>(i);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (NamesRow(stored, rows[i])) return static_cast<int>(i);
  }
  return -1;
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

bool IsNumberKind(FieldKind kind) {
  return kind == FieldKind::Number || kind == FieldKind::NumberOrEmpty || kind == FieldKind::MarkedNumber;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with its decimal comma written as a point ("7,85" as "7.85"), as a
// spreadsheet writes a number where the comma is the decimal mark: one
// comma between digits, and no point. Any other text as it stands.
std::string WithDecimalPoint(std::string_view text) {
  std::string out(text);
  const size_t comma = out.find(',');
  if (comma == std::string::npos || comma == 0 || comma + 1 >= out.size() || out.find(',', comma + 1) != std::string::npos ||
      out.find('.') != std::string::npos || !IsDigit(out[comma - 1]) || !IsDigit(out[comma + 1])) {
    return out;
  }
  out[comma] = '.';
  return out;
}

// True when `field` holds `text` only with its decimal comma read as a
// point ("7,85" in a number field).
bool HoldsWithDecimalComma(const TableField& field, std::string_view text) {
  return IsNumberKind(field.Kind) && !FieldValue(field, text) && FieldValue(field, WithDecimalPoint(text));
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

bool IsCharacterStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// ---- what a refused line lacks ----

// "9番目の項目": field `k` (from 0).
std::string FieldPlace(size_t k) { return std::to_string(k + 1) + "番目の項目"; }

}  // namespace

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

namespace {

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

// A number written with a decimal comma, as a spreadsheet writes it where
// the comma is the decimal mark.
std::string DecimalCommaWhy(size_t k, std::string_view text) {
  return FieldPlace(k) + "の小数点は「.」です（" + CitedText(text) + "）";
}

// A line whose fields another separator than the comma parts.
std::string SeparatorWhy(char separator) {
  return std::string("項目の区切りは「,」です（") + (separator == '\t' ? "タブ" : "「" + std::string(1, separator) + "」") +
         "で区切られています）";
}

// Why field `k` (from 0) does not hold `text`.
std::string FieldWhy(size_t k, const TableField& field, std::string_view text) {
  if (field.Compared && text.find('?') != std::string_view::npos) {
    return FieldPlace(k) + "に読めない文字（?）があります";
  }
  if (HoldsWithDecimalComma(field, text)) return DecimalCommaWhy(k, text);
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

// How a line's fields are split: at which separator, and whether the
// blanks around a field that stands without quotes are dropped (as a reader
// of items drops them) or kept as they stand.
struct Split {
  char Separator = ',';
  bool TrimBare = false;
};

// A blank that may stand around a field: a tab too, unless it separates.
bool IsPadding(char c, const Split& split) { return c == ' ' || (c == '\t' && split.Separator != '\t'); }

// The fields of a line as a spreadsheet writes them: split at the
// separators, a field in double quotes (blanks before its opening quote
// apart) without them, "" in it a quote and a separator in it part of it;
// a text cell ="…" (a spreadsheet's way to keep a text such as "f6" or
// "007" from being taken for something else) as the text in its quotes;
// any other field as it stands. Nothing, and `why` told, when a quote is
// left open or a text follows a closing one.
std::optional<std::vector<std::string>> SpreadsheetFields(std::string_view line, std::string* why,
                                                          Split split = {}) {
  std::vector<std::string> fields;
  for (size_t at = 0;;) {
    size_t start = at;
    while (start < line.size() && IsPadding(line[start], split)) ++start;
    if (start + 1 < line.size() && line[start] == '=' && line[start + 1] == '"') ++start;
    if (start >= line.size() || line[start] != '"') {
      const size_t end = std::min(line.find(split.Separator, at), line.size());
      std::string_view field = line.substr(at, end - at);
      if (split.TrimBare) {
        while (!field.empty() && IsPadding(field.front(), split)) field.remove_prefix(1);
        while (!field.empty() && IsPadding(field.back(), split)) field.remove_suffix(1);
      }
      fields.emplace_back(field);
      if (end == line.size()) return fields;
      at = end + 1;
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
    while (p < line.size() && IsPadding(line[p], split)) ++p;
    if (p < line.size() && line[p] != split.Separator) {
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

// How many of a line's `count` items hold records of `n` items: those up
// to the last that is not blank, with the blank ones after it that complete
// its record (the rest a spreadsheet's padding); all of them when they do
// not reach so far.
template <typename BlankAt>
size_t ItemsHeld(size_t count, size_t n, BlankAt blankAt) {
  size_t last = count;
  while (last > 0 && blankAt(last - 1)) --last;
  const size_t whole = (last + n - 1) / n * n;
  return whole <= count ? whole : count;
}

// One item of a table read item by item.
struct Item {
  std::string Text;
  int Line = 0;
  bool BeginsLine = false;
  bool EndsLine = false;  // a line end (or the end of the file) follows it
};

// The fields of a line as a reader of items takes them: as a spreadsheet
// writes them, the blanks around a field without quotes dropped. A line
// whose quotes no spreadsheet writes (it refuses the table) is split at
// every comma.
std::vector<std::string> LineItems(std::string_view line) {
  std::optional<std::vector<std::string>> items = SpreadsheetFields(line, nullptr, {.TrimBare = true});
  if (items) return std::move(*items);
  std::vector<std::string> fields = CommaFields(line);
  for (std::string& f : fields) f = TrimBlanks(f);
  return fields;
}

// The items of a table's lines in their order, each with its line, and
// where each line's items begin: commas and line ends alike separate them.
class ItemRun {
 public:
  explicit ItemRun(const std::vector<std::string>& lines) {
    for (size_t l = 0; l < lines.size(); ++l) {
      starts_.push_back(items_.size());
      const std::vector<std::string> texts = LineItems(lines[l]);
      for (size_t k = 0; k < texts.size(); ++k) {
        items_.push_back({texts[k], static_cast<int>(l) + 1, k == 0, k + 1 == texts.size()});
      }
    }
    starts_.push_back(items_.size());
  }
  size_t Size() const { return items_.size(); }
  const Item& operator[](size_t i) const { return items_[i]; }
  // The first item of line `line` (from 0); Size() past the last line.
  size_t LineStart(size_t line) const { return starts_[std::min(line, starts_.size() - 1)]; }
  // The item after the last of the line item `i` stands on.
  size_t LineEnd(size_t i) const { return LineStart(static_cast<size_t>(items_[i].Line)); }
  // Up to `count` items from item `i` on.
  std::vector<Item> From(size_t i, size_t count) const {
    const size_t end = std::min(items_.size(), i + std::min(count, items_.size()));
    return {items_.begin() + static_cast<std::ptrdiff_t>(std::min(i, end)),
            items_.begin() + static_cast<std::ptrdiff_t>(end)};
  }

 private:
  std::vector<Item> items_;
  std::vector<size_t> starts_;
};

// A heading place of a table read item by item: `next` are the items after
// its line. A record from an item of the line on goes on with those items
// up to a line end.
HeadingCheck CheckHeadingItems(const TableLayout& layout, size_t place, const std::string& line,
                               const std::vector<Item>& next) {
  // The empty items that end the line are items of a record too, but no
  // heading: they are counted, not held.
  size_t empty = 0;
  const std::string_view held = WithoutPadding(line, &empty);
  const std::vector<std::string> items = held.empty() ? std::vector<std::string>{} : LineItems(held);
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

// ---- a table saved in another form ----

// How the records of a table stand on its lines.
enum class RowsOnLines {
  One,      // a row a line
  Whole,    // whole records, one or more a line
  Running,  // records running on over lines
};

RowsOnLines ShapeOf(const TableLayout& layout, bool byItems) {
  if (!byItems) return RowsOnLines::One;
  return layout.RecordsWholeOnLine ? RowsOnLines::Whole : RowsOnLines::Running;
}

// The separators besides the comma a spreadsheet saves a table with: the
// semicolon where the comma is the decimal mark, and the tab.
constexpr char kOtherSeparators[] = {';', '\t'};

// True when `fields`, a line's, read as rows of the layout standing as
// `shape` says (the first fields of a record for running records), the
// decimal commas of its number fields read as points when `decimalComma`.
bool ReadAsRows(const TableLayout& layout, RowsOnLines shape, std::vector<std::string> fields, bool decimalComma) {
  const size_t n = layout.Fields.size();
  if (decimalComma) {
    for (size_t k = 0; k < fields.size(); ++k) {
      if (IsNumberKind(layout.Fields[k % n].Kind)) fields[k] = WithDecimalPoint(fields[k]);
    }
  }
  size_t held = fields.size();
  switch (shape) {
    case RowsOnLines::One:
      while (held > n && IsBlank(fields[held - 1])) --held;
      if (held != n) return false;
      break;
    case RowsOnLines::Whole:
      held = ItemsHeld(fields.size(), n, [&](size_t k) { return IsBlank(fields[k]); });
      if (held == 0 || held % n != 0) return false;
      break;
    case RowsOnLines::Running:
      if (held > n) return false;
      for (size_t k = 0; k < held; ++k) {
        if (!FieldValue(layout.Fields[k], fields[k])) return false;
      }
      return true;
  }
  for (size_t at = 0; at < held; at += n) {
    const auto begin = fields.begin() + static_cast<std::ptrdiff_t>(at);
    if (!RowOf(layout, std::vector<std::string>(begin, begin + static_cast<std::ptrdiff_t>(n)), 0)) return false;
  }
  return true;
}

// What a line a spreadsheet saved in another form lacks: another separator
// than the comma (a locale whose decimal mark is the comma saves a table
// with semicolons), a decimal comma in a number. Such a line is refused
// even when it happens to read as a row ("炭素鋼;7,85" as the name
// "炭素鋼;7" and the density 85). Nothing for a line that reads as it
// stands and in no other form. `place` is the heading place the line
// stands in.
std::optional<std::string> OtherFormWhy(const TableLayout& layout, RowsOnLines shape, std::optional<size_t> place,
                                        std::string_view line) {
  const size_t n = layout.Fields.size();
  // A heading's place holds a row only where rows stand whole on lines.
  const bool rowsHere = !place || shape != RowsOnLines::Running;
  const auto reads = [&](const std::vector<std::string>& fields, bool decimalComma) {
    return (place && IsKnownHeading(layout, *place, fields)) ||
           (rowsHere && ReadAsRows(layout, shape, fields, decimalComma));
  };
  const auto takesDecimalComma = [&](const std::vector<std::string>& fields) -> std::optional<size_t> {
    if (!rowsHere) return std::nullopt;
    for (size_t k = 0; k < fields.size(); ++k) {
      if (HoldsWithDecimalComma(layout.Fields[k % n], fields[k])) return k;
    }
    return std::nullopt;
  };
  const std::vector<std::string> asIs = shape == RowsOnLines::One ? TableLineFields(line) : LineItems(line);
  // A line without a comma reads as it stands only in a table of one field.
  const bool readsAsIs = (asIs.size() > 1 || n == 1) && reads(asIs, false);
  for (const char separator : kOtherSeparators) {
    if (line.find(separator) == std::string_view::npos) continue;
    const std::optional<std::vector<std::string>> fields =
        SpreadsheetFields(line, nullptr, {.Separator = separator, .TrimBare = shape != RowsOnLines::One});
    if (!fields || fields->size() < 2 || !reads(*fields, true)) continue;
    if (!readsAsIs || takesDecimalComma(*fields)) return SeparatorWhy(separator);
  }
  if (readsAsIs) return std::nullopt;
  // A table of one number a line takes a decimal comma for a separator.
  const std::vector<std::string> fields =
      n == 1 && asIs.size() > 1 ? std::vector<std::string>{TrimBlanks(line)} : asIs;
  if (!reads(fields, true)) return std::nullopt;
  if (const std::optional<size_t> k = takesDecimalComma(fields)) return DecimalCommaWhy(*k, fields[*k]);
  return std::nullopt;
}

// The first line of `lines`, up to line `upTo` (from 1; 0: all of them),
// that a spreadsheet saved in another form, and what it lacks; Line 0 for
// none.
Refusal FirstInOtherForm(const TableLayout& layout, RowsOnLines shape, const std::vector<std::string>& lines,
                         int upTo) {
  const size_t end = upTo > 0 ? std::min(lines.size(), static_cast<size_t>(upTo)) : lines.size();
  for (size_t i = 0; i < end; ++i) {
    if (IsBlankTableLine(lines[i])) continue;
    const std::optional<size_t> place = i < layout.Headings.size() ? std::optional<size_t>(i) : std::nullopt;
    if (std::optional<std::string> why = OtherFormWhy(layout, shape, place, lines[i])) {
      return {static_cast<int>(i) + 1, std::move(*why)};
    }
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
  const Refusal otherForm = FirstInOtherForm(layout, ShapeOf(layout, false), lines, refused.Line);
  if (otherForm.Line > 0) refused = otherForm;
  const bool tookRows = !rows.empty();
  const auto holdsRows = [&] {
    if (headingHeldRow || tookRows || otherForm.Line > 0) return true;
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
  const std::vector<std::string> lines = SplitLines(content);
  const ItemRun items(lines);
  Refusal refused;
  bool headingHeldRow = false;
  size_t dataStart = 0;
  for (size_t h = 0; h < layout.Headings.size() && h < lines.size(); ++h) {
    dataStart = h + 1;
    const HeadingCheck c = CheckHeadingItems(layout, h, lines[h], items.From(items.LineStart(h + 1), n));
    if (c.Place != HeadingPlace::Heading) {
      refused = {static_cast<int>(h) + 1, kHeadingHoldsRow};
      headingHeldRow = c.HoldsRow;
      break;
    }
  }
  const auto blankRest = [&](size_t i) {
    for (size_t j = i; j < items.LineEnd(i); ++j) {
      if (!IsBlank(items[j].Text)) return false;
    }
    return true;
  };
  std::vector<TableRow> rows;
  RowsTaken taken;
  for (size_t at = items.LineStart(dataStart); refused.Line == 0;) {
    // Blank lines between records, and the blank fields a spreadsheet pads
    // a line with, are passed over.
    while (at < items.Size() && blankRest(at)) at = items.LineEnd(at);
    if (at >= items.Size()) break;
    if (rows.size() >= maxRows) {
      refused = {items[at].Line, RowLimitWhy(maxRows)};
      break;
    }
    if (layout.RecordsWholeOnLine && items[at].BeginsLine) {
      const size_t count = items.LineEnd(at) - at;
      const size_t held = ItemsHeld(count, n, [&](size_t k) { return IsBlank(items[at + k].Text); });
      if (held % n != 0) {
        refused = {items[at].Line, FieldCountWhy(n, held)};
        break;
      }
    }
    std::vector<std::string> texts;
    int firstLine = 0;
    int lastLine = 0;
    for (size_t k = 0; k < n && refused.Line == 0; ++k) {
      if (at >= items.Size()) {
        refused = {lastLine, RecordCutShortWhy(n)};  // cut short
        break;
      }
      const Item& item = items[at++];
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
      texts.push_back(item.Text);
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
  for (size_t i = dataStart; i < lines.size(); ++i) {
    std::string why;
    if (!SpreadsheetFields(lines[i], &why)) {
      const int line = static_cast<int>(i) + 1;
      if (refused.Line == 0 || refused.Line >= line) refused = {line, why};
      break;
    }
  }
  const Refusal otherForm = FirstInOtherForm(layout, ShapeOf(layout, true), lines, refused.Line);
  if (otherForm.Line > 0) refused = otherForm;
  // A record standing whole on its lines, from a line's start to a line's
  // end, is a row of the table.
  const auto holdsRows = [&] {
    if (headingHeldRow || otherForm.Line > 0) return true;
    for (size_t i = dataStart; i < lines.size(); ++i) {
      if (IsBlankTableLine(lines[i])) continue;
      const std::vector<Item> record = items.From(items.LineStart(i), n);
      if (record.size() == n && record.back().EndsLine) {
        std::vector<std::string> texts;
        for (const Item& item : record) texts.push_back(item.Text);
        if (RowOf(layout, std::move(texts), 0)) return true;
      }
    }
    return false;
  };
  return Taken(std::move(rows), layout, std::move(refused), holdsRows, notes);
}

}  // namespace zel
