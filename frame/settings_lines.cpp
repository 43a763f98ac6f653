#include "frame/settings_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "common/files.h"
#include "common/format.h"
#include "common/input_assist.h"
#include "common/report_look.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/value_exchange.h"
#include "frame/data_file_frame.h"
#include "platform/platform.h"

namespace zel {

bool WriteSettingsFile(const std::string& workPath, const std::string& fileName, std::string_view content) {
  if (workPath.empty()) return false;
  return WriteFileAtomic(ResolveFile(workPath, fileName), FileBytes(content, FileForm::Own));
}

namespace {

// A value held in single precision, as the decimal of 7 significant digits
// that the single stands for: 0.4 stays 0.4 rather than becoming the
// binary single 0.4000000059604645, so that what is read back compares equal
// to the value that was written.
double SingleValue(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return 0.0;
  const float f = static_cast<float>(value);
  char buf[64];
  *std::to_chars(buf, buf + sizeof buf - 1, static_cast<double>(f), std::chars_format::general, 7).ptr = '\0';
  return CFormStrtod(buf);
}

}  // namespace

std::string SingleItem(double value) { return NumberItem(SingleValue(value)); }

namespace settings_rule {

double LeadingReal(const std::string& line) {
  const double v = Val(line);
  return std::isfinite(v) ? v : 0.0;
}

double LeadingSingle(const std::string& line) { return SingleValue(LeadingReal(line)); }

std::string NumberAsText(const std::string& line) { return NumberText(LeadingReal(line)); }

}  // namespace settings_rule

// ---- items and texts ------------------------------------------------------------

std::string ItemWholeLine(const std::string& line) { return line; }

std::string ItemTrimmed(const std::string& line) { return TrimBlanks(line); }

std::string ItemValue(const std::string& line) { return LineCursor::ValueItem(line); }

namespace {

// One value that is no finite number, as a hand or another program writes
// one: "nan", "inf", "-Infinity", or a number beyond a double ("1E999").
bool IsNonFiniteNumber(std::string_view item) {
  std::string s = TrimBlanks(item);
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty()) return false;
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (end != s.data() + s.size()) return false;
  return ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v));
}

}  // namespace

// ---- what was found ----------------------------------------------------------------

std::string SettingsNotesText(std::string_view fileName, const SettingsNotes& n) {
  if (!n.Say()) return {};
  const std::string file = "設定ファイル（" + std::string(fileName) + "）";
  std::string text = TableBadLineText({"設定ファイル", "", kSettingsCheckTitle}, fileName, n.BadLines);
  if (n.Unreadable) {
    text += file + "が読み込めません．";
  } else if (n.Empty) {
    text += file + "が空です．";
  } else if (n.DamagedLine > 0) {
    text += file + "の" + std::to_string(n.DamagedLine) + "行目が読み込めません．";
  }
  if (n.MissingLine > 0 && !n.Unreadable && !n.Empty) {
    text += file + "の" + std::to_string(n.MissingLine) + "行目から後がありません．";
  }
  if (n.DataSetLost) text += "前回終了時のデータは読み込めませんでした．";
  if (n.Unreadable || n.Empty || n.DamagedLine > 0 || n.MissingLine > 0 || n.UnreadValue) {
    text += "読み込めなかった設定は既定の値で始めます．";
  }
  if (n.QuestionMarksTaken) text += "読めない文字は「?」として読み込みました．";
  return text;
}

// ---- the reader ------------------------------------------------------------------------

SettingsLines::SettingsLines(std::vector<std::string> lines, std::vector<int> badLines)
    : lines_(std::move(lines)), badLines_(std::move(badLines)) {}

bool SettingsLines::HeldBadByte(int line) const {
  return std::binary_search(badLines_.begin(), badLines_.end(), line);
}

const std::string* SettingsLines::Fetch() {
  if (stopped_) return nullptr;
  if (pos_ >= lines_.size()) {
    missing_ = static_cast<int>(pos_) + 1;
    stopped_ = true;
    return nullptr;
  }
  ++pos_;
  return Current();
}

const std::string* SettingsLines::FetchLoose() {
  const std::string* line = Fetch();
  if (line && firstLoose_ == 0) firstLoose_ = LineNumber();
  return line;
}

void SettingsLines::NotWhatItHolds() {
  if (HeldBadByte(LineNumber())) {
    // The byte spoilt the value where it stands; the lines keep their places.
    unreadValue_ = true;
    if (block_ >= 0) blocks_[static_cast<size_t>(block_)].Spoilt = true;
    return;
  }
  Refuse();
}

void SettingsLines::ValueNotHeld() {
  if (HeldBadByte(LineNumber())) return NotWhatItHolds();
  if (valueNotHeld_ == 0) valueNotHeld_ = LineNumber();
  // A data set is taken as written or not at all.
  if (block_ >= 0) blocks_[static_cast<size_t>(block_)].Spoilt = true;
}

void SettingsLines::Refuse() {
  if (damaged_ == 0) damaged_ = LineNumber();
  stopped_ = true;
}

std::optional<double> SettingsLines::NumberLine() {
  const std::string* line = Fetch();
  if (!line) return std::nullopt;
  const std::string item = ItemValue(*line);
  const auto x = item.size() <= kNumberLineLength ? ParseNumberText(item) : std::nullopt;
  if (!x) NotWhatItHolds();
  return x;
}

void SettingsLines::Single(double& v) {
  if (const auto x = NumberLine()) Put(v, SingleValue(*x));
}

void SettingsLines::Single(std::optional<double>& v) {
  if (const auto x = NumberLine()) Put(v, std::optional<double>(SingleValue(*x)));
}

void SettingsLines::Real(double& v) {
  if (const auto x = NumberLine()) Put(v, *x);
}

void SettingsLines::Single(double& v, bool (*held)(double value)) {
  const auto x = NumberLine();
  if (!x) return;
  // A number beyond a single is none the place holds, whatever the single
  // would make of it.
  const double s = SingleValue(*x);
  if (!(std::fabs(*x) <= std::numeric_limits<float>::max()) || !held(s)) return NotWhatItHolds();
  Put(v, s);
}

void SettingsLines::Real(double& v, bool (*held)(double value)) {
  const auto x = NumberLine();
  if (!x) return;
  if (!held(*x)) return NotWhatItHolds();
  Put(v, *x);
}

void SettingsLines::Real(double& v, const NumberRange& range) {
  const auto x = NumberLine();
  if (!x) return;
  if (!range.Holds(*x)) return NotWhatItHolds();
  Put(v, *x);
}

void SettingsLines::LookNumber(double& v, bool (*held)(double value), bool single) {
  const std::string* line = Fetch();
  if (!line) return;
  const std::string item = ItemValue(*line);
  if (item.size() > kNumberLineLength) return NotWhatItHolds();
  const auto x = ParseNumberText(item);
  if (!x) return IsNonFiniteNumber(item) ? ValueNotHeld() : NotWhatItHolds();
  if (single && !(std::fabs(*x) <= std::numeric_limits<float>::max())) return ValueNotHeld();
  const double value = single ? SingleValue(*x) : *x;
  if (!held(value)) return ValueNotHeld();
  Put(v, value);
}

std::optional<int> SettingsLines::WholeLine(int lo, int hi) {
  if (!NumberLine()) return std::nullopt;
  const auto x = WrittenWhole(ItemValue(*Current()));
  if (!x || *x < lo || *x > hi) {
    NotWhatItHolds();
    return std::nullopt;
  }
  return x;
}

std::optional<int> SettingsLines::Whole(int& v, int lo, int hi) {
  const auto x = WholeLine(lo, hi);
  if (x) Put(v, *x);
  return x;
}

void SettingsLines::WholeText(std::string& v, int lo, int hi) {
  if (const auto x = WholeLine(lo, hi)) Put(v, std::to_string(*x));
}

std::optional<int> SettingsLines::TableChoice(int& v, std::optional<int> entries, std::optional<int>& held,
                                              int fixed, int none) {
  if (entries) return Whole(v, none, *entries - 1);
  if (!NumberLine()) return std::nullopt;
  const auto x = WrittenWhole(ItemValue(*Current()));
  if (!x || *x < none) {
    NotWhatItHolds();
    return std::nullopt;
  }
  if (*x < fixed) {
    Put(v, *x);
    return x;
  }
  Put(held, std::optional<int>(*x));
  WaitForTable();
  return std::nullopt;
}

void SettingsLines::SingleRect(ReportRect& r) {
  for (double* v : {&r.Left, &r.Top, &r.Width, &r.Height}) Single(*v);
}

void SettingsLines::Width(long& v, long minimum) {
  const auto x = NumberLine();
  if (!x) return;
  const double r = std::nearbyint(*x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return NotWhatItHolds();
  Put(v, std::max(static_cast<long>(r), minimum));
}

std::optional<int> SettingsLines::Count(int& v, int lo, int hi) {
  const std::string* line = Fetch();
  if (!line) return std::nullopt;
  const auto x = WrittenWhole(ItemValue(*line));
  // Whatever spoilt it, the lines after a count cannot be placed.
  if (!x || *x < lo || *x > hi) {
    Refuse();
    return std::nullopt;
  }
  Put(v, *x);
  return x;
}

void SettingsLines::Text(std::string& v, SettingsItemRule rule) {
  const std::string* line = FetchLoose();
  if (!line) return;
  if (HeldBadByte(LineNumber())) questionLines_.push_back(LineNumber());
  Put(v, rule(*line));
}

void SettingsLines::KnownText(std::string& v, const std::function<bool(const std::string& text)>& known,
                              SettingsItemRule rule) {
  const std::string* line = FetchLoose();
  if (!line) return;
  std::string text = rule(*line);
  if (!known(text)) return NotWhatItHolds();
  Put(v, std::move(text));
}

void SettingsLines::ListField(std::string& v, const std::function<bool(const std::string& text)>& known) {
  const std::string* line = FetchLoose();
  if (!line) return;
  std::optional<std::string> field = OnlyListField(*line);
  if (!field || (known && !known(*field))) return NotWhatItHolds();
  if (HeldBadByte(LineNumber())) questionLines_.push_back(LineNumber());
  Put(v, std::move(*field));
}

void SettingsLines::NumberBox(std::string& v, SettingsItemRule kept) {
  const std::string* line = FetchLoose();
  if (!line) return;
  if (!NumberBoxCouldHold(ItemValue(*line))) return NotWhatItHolds();
  Put(v, kept(*line));
}

void SettingsLines::NumberBox(std::string& v, const NumberRange& range) {
  const std::string* line = FetchLoose();
  if (!line) return;
  std::string text = ItemValue(*line);
  if (!NumberBoxCouldHold(text)) return NotWhatItHolds();
  const auto x = ParseNumberText(text);
  if (x && !range.Holds(*x)) return NotWhatItHolds();
  Put(v, std::move(text));
}

void SettingsLines::BoxNumber(double& v) {
  const std::string* line = FetchLoose();
  if (!line) return;
  const std::string text = ItemValue(*line);
  if (!NumberBoxCouldHold(text)) return NotWhatItHolds();
  const double x = Val(text);
  if (!std::isfinite(x)) return NotWhatItHolds();
  Put(v, x);
}

void SettingsLines::NumberAsText(std::string& v) {
  const std::string* line = FetchLoose();
  if (!line) return;
  // Any text is taken (as its number), but a byte that is no character
  // leaves its number unknown.
  if (HeldBadByte(LineNumber())) return NotWhatItHolds();
  Put(v, settings_rule::NumberAsText(*line));
}

void SettingsLines::FilledNumberBox(std::string& v, SettingsItemRule kept) {
  if (NumberLine()) Put(v, kept(*Current()));
}

void SettingsLines::Rest(std::string& v, size_t cap) {
  const std::string* first = FetchLoose();
  if (!first) return;
  std::string joined = *first;
  if (HeldBadByte(LineNumber())) questionLines_.push_back(LineNumber());
  size_t kept = 1;
  while (pos_ < lines_.size() && kept < cap) {
    ++pos_;
    ++kept;
    joined += "\r\n" + *Current();
    if (HeldBadByte(LineNumber())) questionLines_.push_back(LineNumber());
  }
  // Lines beyond the cap are not kept.
  Put(v, std::move(joined));
  pos_ = lines_.size();
}

bool SettingsLines::EndsHere() {
  if (!stopped_ && pos_ >= lines_.size()) stopped_ = true;
  return stopped_;
}

void SettingsLines::RunBlock(bool dataSet, const std::function<void()>& read) {
  const int outer = block_;
  blocks_.push_back({dataSet});
  block_ = static_cast<int>(blocks_.size()) - 1;
  const bool began = !stopped_;
  blocks_.back().First = static_cast<int>(pos_) + 1;
  read();
  Block& b = blocks_[static_cast<size_t>(block_)];
  b.Last = static_cast<int>(pos_);
  b.Complete = began && !stopped_;
  // A data set is taken as written or not at all: a byte that is no
  // character leaves one of its values unknown, whatever line holds it.
  for (int line : badLines_) {
    if (dataSet && began && line >= b.First && line <= b.Last) b.Spoilt = true;
  }
  if (!began) b.First = 0;
  block_ = outer;
}

void SettingsLines::DataSet(const std::function<void()>& read) { RunBlock(true, read); }

void SettingsLines::AllOrNone(const std::function<void()>& read) { RunBlock(false, read); }

bool SettingsLines::BlankLinesAhead(size_t count) const {
  if (stopped_ || lines_.size() - pos_ < count) return false;
  return std::all_of(lines_.begin() + static_cast<std::ptrdiff_t>(pos_),
                     lines_.begin() + static_cast<std::ptrdiff_t>(pos_ + count),
                     [](const std::string& line) { return ItemValue(line).empty(); });
}

std::optional<std::string> SettingsLines::Next() {
  const std::string* line = FetchLoose();
  if (!line) return std::nullopt;
  if (HeldBadByte(LineNumber())) questionLines_.push_back(LineNumber());
  return *line;
}

void SettingsLines::Take(std::function<void()> set) {
  // A value of lines that ended or were refused is none.
  if (stopped_) return;
  pending_.push_back({LineNumber(), block_, std::move(set)});
}

SettingsNotes SettingsLines::Finish() {
  SettingsNotes n;
  n.BadLines = badLines_;
  n.Empty = lines_.empty();
  // Where a line shows damage, it is the one that cost what was not taken.
  n.DamagedLine = damaged_ > 0 ? damaged_ : valueNotHeld_;
  n.MissingLine = damaged_ > 0 ? 0 : missing_;
  n.UnreadValue = unreadValue_;
  // The first line not taken. Where a line is not what its place holds, a
  // line end may have been lost before it: two numbers as the writer writes
  // them never join into one, but a text (or a box's text) can take in the
  // line after it and leave every later line a place too early, unseen until
  // a line no longer fits. So nothing is taken from the first such line on
  // (nor from the data set's first). A file that ends early moved nothing:
  // what stands before its end is taken.
  int limit = std::numeric_limits<int>::max();
  if (damaged_ > 0) {
    limit = damaged_;
    if (firstLoose_ > 0) limit = std::min(limit, firstLoose_);
    for (const Block& b : blocks_) {
      if (b.IsDataSet && b.First > 0 && b.First <= damaged_) limit = std::min(limit, b.First);
    }
  } else if (missing_ > 0) {
    limit = missing_;
  }
  auto blockTaken = [&](const Block& b) {
    return b.Complete && b.Last < limit && !(b.IsDataSet && b.Spoilt);
  };
  for (const Pending& p : pending_) {
    if (p.Line >= limit) continue;
    if (p.Block >= 0 && !blockTaken(blocks_[static_cast<size_t>(p.Block)])) continue;
    p.Set();
  }
  for (const Block& b : blocks_) {
    if (b.IsDataSet && !blockTaken(b) && (damaged_ > 0 || missing_ > 0 || b.Spoilt)) n.DataSetLost = true;
    if (b.IsDataSet && !blockTaken(b)) n.LastRunKept = false;
  }
  // A run that waits is one that was taken: a data set not taken left its
  // held rows unset as well.
  n.LastRunWaits = waitsForTable_ && n.LastRunKept;
  if (waitsForTable_) n.LastRunKept = false;
  if (noLastRun_) n.LastRunKept = false;
  for (int line : questionLines_) {
    if (line < limit) n.QuestionMarksTaken = true;
  }
  return n;
}

SettingsNotes ApplySettingsLines(const std::vector<std::string>& lines, const std::function<void(SettingsLines&)>& read,
                                 const std::vector<int>& badLines) {
  SettingsLines in(lines, badLines);
  read(in);
  return in.Finish();
}

namespace {

// Whether the folder holds anything under `name` (its case aside) besides a
// file that can be read: a folder, a file without read permission.
bool HoldsUnreadable(const std::string& folder, const std::string& name) {
  if (folder.empty()) return false;
  std::error_code ec;
  const std::string want = UpperAscii(name);
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (UpperAscii(it->path().filename().string()) == want) return true;
  }
  return false;
}

void SayUnreadable(const std::string& fileName) {
  SettingsNotes n;
  n.Unreadable = true;
  platform().MsgBox(SettingsNotesText(fileName, n), vbExclamation, kSettingsCheckTitle);
}

}  // namespace

bool ReadSettingsFileWith(const std::string& workPath, const std::string& fileName, const SettingsApply& apply) {
  const auto file = FindFile(workPath, fileName);
  if (!file) {
    if (HoldsUnreadable(workPath, fileName)) SayUnreadable(fileName);
    return false;
  }
  // The suite writes a settings file after the UTF-8 mark, and an older
  // version wrote it in CP932; a user who mends one in an editor may save it
  // in UTF-8 without the mark. Which of the three it is, the bytes tell by
  // the rule of the tables users edit alike (TableEncodingOf), so that a
  // CP932 file whose half-width kana pair up as UTF-8 stays CP932.
  std::vector<int> badLines;
  const auto lines = ReadTableLines(*file, &badLines, kTextFileLimit);
  if (!lines) {
    SayUnreadable(fileName);
    return false;
  }
  const SettingsNotes notes = apply(*lines, badLines);
  if (notes.Say()) platform().MsgBox(SettingsNotesText(fileName, notes), vbExclamation, kSettingsCheckTitle);
  return notes.LastRunKept;
}

bool ReadSettingsFile(const std::string& workPath, const std::string& fileName,
                      const std::function<void(SettingsLines&)>& read) {
  return ReadSettingsFileWith(workPath, fileName, [&read](const std::vector<std::string>& lines,
                                                          const std::vector<int>& badLines) {
    return ApplySettingsLines(lines, read, badLines);
  });
}

// ---- the report block and tail ---------------------------------------------------

namespace {

// The block's look, which the chain and the springs keep as well, and the
// lines that end it; its reader and its writer go by the same order.
constexpr std::array kReportLookLines{ReportLine::ImgColor, ReportLine::Spacing, ReportLine::RowShading,
                                      ReportLine::ImgScale, ReportLine::ImgPos};
constexpr std::array kReportBlockEndLines{ReportLine::TemplateName, ReportLine::SunCadIndex,
                                          ReportLine::SunRoundIndex};

}  // namespace

void WriteReportBlock(SettingsWriter& w, const ReportSettingsRecord& rs, int sunCadIndex,
                      int sunRoundIndex) {
  WriteReportLook(w, rs);
  WriteReportLines(w, rs, sunCadIndex, sunRoundIndex, kReportBlockEndLines);
}

void WriteReportLook(SettingsWriter& w, const ReportSettingsRecord& rs) {
  WriteReportLines(w, rs, 0, 0, kReportLookLines);
}

namespace report_line {

void ImgColor(SettingsLines& in, int& v) { in.Choice(v, kImgColorChoices); }
void ImgScale(SettingsLines& in, int& v) { in.Whole(v, report_look::kImgScaleMin, report_look::kImgScaleMax); }
void RowShading(SettingsLines& in, int& v) { in.Choice(v, kRowShadingChoices); }
void ImgPos(SettingsLines& in, int& v) { in.Choice(v, kImgPosChoices); }
void SunCadIndex(SettingsLines& in, int& v) { in.Choice(v, static_cast<int>(kAcquireCadEntries.size()), true); }
void SunRoundIndex(SettingsLines& in, int& v) { in.Choice(v, kRoundChoices); }
void ColumnWidth(SettingsLines& in, int& v) { in.Whole(v, 0, 32767); }

namespace {

void HeldNumber(SettingsLines& in, double& v, Precision precision, bool (*held)(double value)) {
  in.LookNumber(v, held, precision == Precision::Single);
}

}  // namespace

void FontSize(SettingsLines& in, double& v, Precision precision) {
  HeldNumber(in, v, precision, report_look::IsFontSize);
}
void LineSpacing(SettingsLines& in, double& v, Precision precision) {
  HeldNumber(in, v, precision, report_look::IsLineSpacing);
}
void Margin(SettingsLines& in, double& v, Precision precision) { HeldNumber(in, v, precision, report_look::IsMargin); }

}  // namespace report_line

void ReadReportSpacing(SettingsLines& in, ReportSettingsRecord& rs) {
  report_line::FontSize(in, rs.FontSize);
  for (double* v : {&rs.MarginLeft, &rs.MarginRight, &rs.MarginTop, &rs.MarginBottom}) report_line::Margin(in, *v);
  report_line::LineSpacing(in, rs.LineSpacing);
}

void WriteReportLines(SettingsWriter& w, const ReportSettingsRecord& rs, int sunCadIndex, int sunRoundIndex,
                      std::span<const ReportLine> order) {
  for (ReportLine line : order) {
    switch (line) {
      case ReportLine::TemplateName: w.Text(rs.TemplateName); break;
      case ReportLine::ImgColor: w.Whole(rs.ImgColor); break;
      case ReportLine::ImgScale: w.Whole(rs.ImgScale); break;
      case ReportLine::RowShading: w.Whole(rs.RowShading); break;
      case ReportLine::ImgPos: w.Whole(rs.ImgPos); break;
      case ReportLine::Spacing:
        w.Single(rs.FontSize).Single(rs.MarginLeft).Single(rs.MarginRight);
        w.Single(rs.MarginTop).Single(rs.MarginBottom).Single(rs.LineSpacing);
        break;
      case ReportLine::SunCadIndex: w.Whole(sunCadIndex); break;
      case ReportLine::SunRoundIndex: w.Whole(sunRoundIndex); break;
    }
  }
}

void ReadReportLines(SettingsLines& in, ReportSettingsRecord& rs, int& sunCadIndex, int& sunRoundIndex,
                     std::span<const ReportLine> order, SettingsItemRule templateName) {
  for (ReportLine line : order) {
    switch (line) {
      case ReportLine::TemplateName: in.Text(rs.TemplateName, templateName); break;
      case ReportLine::ImgColor: report_line::ImgColor(in, rs.ImgColor); break;
      case ReportLine::ImgScale: report_line::ImgScale(in, rs.ImgScale); break;
      case ReportLine::RowShading: report_line::RowShading(in, rs.RowShading); break;
      case ReportLine::ImgPos: report_line::ImgPos(in, rs.ImgPos); break;
      case ReportLine::Spacing: ReadReportSpacing(in, rs); break;
      case ReportLine::SunCadIndex: report_line::SunCadIndex(in, sunCadIndex); break;
      case ReportLine::SunRoundIndex: report_line::SunRoundIndex(in, sunRoundIndex); break;
    }
  }
}

void ReadReportLook(SettingsLines& in, ReportSettingsRecord& rs) {
  int noCad = 0, noRound = 0;
  ReadReportLines(in, rs, noCad, noRound, kReportLookLines);
}

void ReadReportBlock(SettingsLines& in, ReportSettingsRecord& rs, int& sunCadIndex, int& sunRoundIndex,
                     SettingsItemRule templateName) {
  ReadReportLook(in, rs);
  ReadReportLines(in, rs, sunCadIndex, sunRoundIndex, kReportBlockEndLines, templateName);
}

void ReadTitleBlock(SettingsLines& in, std::array<std::string, 3>& delims, std::string& title, std::string& comment,
                    size_t cap, const std::function<void()>& between) {
  in.AllOrNone([&] {
    for (std::string& d : delims) in.Text(d);
    if (between) between();
    in.Text(title);
    in.Rest(comment, cap);
  });
}

void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs,
                     const ReportTailReserved& reserved) {
  WriteReportTail(w, rs, reserved, rs.HeadingFileName);
}

void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs, const ReportTailReserved& reserved,
                     const std::string& secondLine) {
  w.Text(reserved.Text).Text(secondLine).Whole(reserved.Number);
  w.Whole(rs.FileFlag).Whole(rs.DateFlag);
  w.Text(rs.Delims[0]).Text(rs.Delims[1]).Text(rs.Delims[2]);
  w.Text(rs.Title);
  w.Text(rs.Comment);  // its CR LF pairs make further lines
}

void ReadReportHeading(SettingsLines& in, ReportSettingsRecord& rs, std::string& reservedText,
                       std::string& secondLine, int& reservedNumber) {
  in.Text(reservedText);
  in.Text(secondLine);
  in.Whole(reservedNumber, -32768, 32767);  // kept as read, whatever it holds
  in.Flag(rs.FileFlag);
  in.Flag(rs.DateFlag);
}

void ReadReportTail(SettingsLines& in, ReportSettingsRecord& rs, std::string& reservedText, int& reservedNumber,
                    std::string& secondLine, int cap) {
  if (in.EndsHere()) return;
  in.AllOrNone([&] {
    ReadReportHeading(in, rs, reservedText, secondLine, reservedNumber);
    ReadTitleBlock(in, rs.Delims, rs.Title, rs.Comment,
                   static_cast<size_t>(std::max(cap - (kReportTailMinimum - 1), 1)));
  });
}

}  // namespace zel
