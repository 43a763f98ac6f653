// The settings file of a calculator: one value a line in the work folder,
// holding the state of the last run.
//
// Writing composes every line in memory and writes the file whole, so that a
// value that cannot be given never shifts the lines after it; a failed write
// leaves the old file.
//
// Reading goes through one reader (SettingsLines): each file declares what
// every line holds, and the reader takes what the file can give, names a
// damaged or cut file, and never takes a value from a line that may have
// moved to another's place.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/format.h"
#include "common/program_state.h"
#include "common/report_settings.h"
#include "common/textio.h"

namespace zel {

// A single-precision value as text: rounded to 7 significant digits, then in
// the one-item-a-line form.
std::string SingleItem(double value);

// Where the dialogs of a calculator open before its settings file names
// their last folders: the "Sample" folder of the work folder. Sets the
// folders `settings` keeps of DataFolder, BmpFolder, CsvFolder, HtmlFolder
// and DxfFolder, and the report's PdfFolder, to it and gives it back.
template <class Settings>
std::string SetSampleFolders(Settings& settings, ProgramState& st) {
  const std::string sample = st.StartUp.WorkPath + "Sample";
  if constexpr (requires { settings.DataFolder; }) settings.DataFolder = sample;
  if constexpr (requires { settings.BmpFolder; }) settings.BmpFolder = sample;
  if constexpr (requires { settings.CsvFolder; }) settings.CsvFolder = sample;
  if constexpr (requires { settings.HtmlFolder; }) settings.HtmlFolder = sample;
  if constexpr (requires { settings.DxfFolder; }) settings.DxfFolder = sample;
  st.Report.ReportSettings.PdfFolder = sample;
  return sample;
}

class SettingsWriter {
 public:
  SettingsWriter& Number(double v) { w_.Item(v); return *this; }
  SettingsWriter& Whole(int v) { w_.Item(static_cast<double>(v)); return *this; }
  SettingsWriter& Single(double v) { w_.Line(SingleItem(v)); return *this; }
  SettingsWriter& Text(const std::string& s) { w_.Line(s); return *this; }
  const std::string& Content() const { return w_.Content(); }

 private:
  TextWriter w_;
};

// Writes the settings file `fileName` into the work folder whole (the old
// file stays when it cannot). The suite alone reads a settings file back, so
// it is written in the suite's own form (FileForm::Own) and keeps every
// character of a title, a comment or a name as typed; CP932 would turn
// "PTFE®" into "PTFE?" at the next start. False when `workPath` is empty or
// the file could not be written.
bool WriteSettingsFile(const std::string& workPath, const std::string& fileName, std::string_view content);

// The conversion rules of one settings line, applied once the line holds
// what its place holds (SettingsLines).
namespace settings_rule {
// The line's leading numeric value (0 when it has none).
double LeadingReal(const std::string& line);
// Rounded to single precision, given as the decimal of 7 significant digits
// that SingleItem writes for it (" .4 " reads back as 0.4).
double LeadingSingle(const std::string& line);
// The leading numeric value written back as text: "abc" becomes "0".
std::string NumberAsText(const std::string& line);
}  // namespace settings_rule

// What a text line gives differs between files, so it is the file's rule:
// the whole line (`ItemWholeLine`), that with blanks trimmed (`ItemTrimmed`),
// or what a file of its own takes of it. A line holding a number is read by
// one rule in every file (`ItemValue`): the line whole, as a data file's
// value line is read, never cut at a comma: "1,450" is no 1.
using SettingsItemRule = std::string (*)(const std::string& line);
std::string ItemWholeLine(const std::string& line);
std::string ItemTrimmed(const std::string& line);
// The value of a line holding a number or a number box's text: the line
// less the blanks at its ends and one pair of enclosing double quotes
// (LineCursor::ValueItem).
std::string ItemValue(const std::string& line);


// What reading a settings file found besides its values, for the start to
// say (SettingsNotesText).
struct SettingsNotes {
  // The lines (from 1, ascending) that held a byte that is no character.
  std::vector<int> BadLines;
  // The file holds no line at all.
  bool Empty = false;
  // The first line that is not what its place holds: a text or a bad byte
  // where a number belongs, a value outside its choices, a count that cannot
  // be, a report look's value its window does not show (0: none). Lines
  // joined show so, and nothing from the first text line on is taken; a
  // look line refused for its value alone leaves only itself (LookNumber).
  int DamagedLine = 0;
  // The first line the file lacks where its layout goes on (0: none). A file
  // that ends where an older version's ends lacks none.
  int MissingLine = 0;
  // A line holding an unreadable byte where a number belongs, not taken.
  bool UnreadValue = false;
  // A text line holding an unreadable byte was taken with its "?".
  bool QuestionMarksTaken = false;
  // The layout's data set (the last inputs) was not taken.
  bool DataSetLost = false;
  // The file is there but cannot be read (no permission, a folder in its
  // place): nothing of it was taken.
  bool Unreadable = false;
  // The last run's inputs (the layout's data set) were taken, and name no
  // row of a table that could not be read (TableChoice); true for a layout
  // without one. When false, a start offers no continuation of the last run
  // and starts as a first start does.
  bool LastRunKept = true;
  // The last run's inputs were taken but name a row of a table that could
  // not be read (TableChoice, WaitForTable): the start cannot offer them
  // (LastRunKept is false), and the settings file keeps them as they were
  // read until a start can (StoreLastRun).
  bool LastRunWaits = false;

  bool Say() const { return !BadLines.empty() || Empty || DamagedLine > 0 || MissingLine > 0 || Unreadable; }
};

inline constexpr const char* kSettingsCheckTitle = "設定ファイルチェック";
// The message naming what the settings file `fileName` could not give:
// "設定ファイル（ZEL8_CHAIN.MNU）の28行目が読み込めません．…"; empty when there is
// nothing to say.
std::string SettingsNotesText(std::string_view fileName, const SettingsNotes& notes);

// The one reader of a settings file's lines. A file declares its layout by
// the reads it makes, line after line: each read names what its line holds
// (a single, a real, a whole number and its choices, a count, a text, a
// number box's text, the rest of the file), the data set that is taken
// whole or not at all, a block that is taken only when the file holds all
// of it, and where an older version's file ends. The reader decides alike
// for every calculator:
//  - a line that is not what its place holds is named; since a line end
//    lost after a text shows only where a later line no longer fits, nothing
//    from the first text line on is taken (in every layout the window place
//    alone stands before it); a report look's line of one value that its
//    window does not show is named and left alone (LookNumber);
//  - a line holding an unreadable byte where a number belongs is damage in
//    place: its value is not taken (nor its data set), the lines after it
//    are; a text line keeps the "?" the byte reads as;
//  - a file that ends inside its layout is named, and what it holds before
//    the end is taken; one that ends where an older version ends is read as
//    it always was.
// The values are set only by Finish, each where its line may be taken; what
// is not taken keeps the value the start gave it. Every variable read into
// must outlive Finish.
class SettingsLines {
 public:
  explicit SettingsLines(std::vector<std::string> lines, std::vector<int> badLines = {});

  // ---- a line holding a number ----
  void Single(double& v);
  void Single(std::optional<double>& v);
  void Real(double& v);
  // A single or a real whose place holds only what `held` takes (a range, or
  // the entries of the list a window shows it in), as a whole number's place
  // declares its range: any other value is not what the place holds.
  void Single(double& v, bool (*held)(double value));
  void Real(double& v, bool (*held)(double value));
  // A real within the range of the box that shows it, as the data file's
  // line of the same box is read.
  void Real(double& v, const NumberRange& range);
  // A number line of the report's look (a font size, a margin, a line
  // spacing): what `held` takes of it, rounded to a single where `single`.
  // One value the place does not hold (off its list, out of its range, not
  // finite: "8.25", "100.5", "nan", "inf") is named and leaves the value as
  // the start gave it, while the lines after it are taken: one value alone
  // on its line is no lost line end, and a line moved would show on the
  // whole-number lines around the look. A line that is not one value (two
  // run together, a text) is damage as on any number line.
  void LookNumber(double& v, bool (*held)(double value), bool single);
  // A whole number (WrittenWhole: a fraction is none) within `lo` to `hi`
  // (every place declares what it may hold: a choice its choices, a count
  // or a width what it can be); the value read is given back as well, for a
  // place whose choices follow it. A whole number is never written with a
  // leading zero, so "00", "01" or "10" on a 0/1 line (two lines joined by a
  // lost line end) is not what the place holds.
  std::optional<int> Whole(int& v, int lo, int hi);
  // A whole number within the range of the box that edits it, as the data
  // file's line of the same box is read.
  std::optional<int> Whole(int& v, const NumberRange& range) {
    return Whole(v, range.LeastWhole(), range.MostWhole());
  }
  // A choice of `count` entries: 0 to count − 1, or −1 (none chosen) where
  // `noneAllowed`.
  std::optional<int> Choice(int& v, int count, bool noneAllowed = false) {
    return Whole(v, noneAllowed ? -1 : 0, count - 1);
  }
  // A choice among the entries of a list that a table fills (`none`: none
  // chosen): the list's first `fixed` entries are its own, the rest rows of
  // the table, `entries` in all (counted from 0). A table that could not be
  // read (missing or refused, nothing for `entries`) cannot say whether the
  // line names one of its rows, and says what is wrong with it itself: a
  // line naming a row is then kept in `held` as written, for the file to be
  // written back with (TableChoiceToWrite), and the last run is not offered
  // to continue until the table reads (SettingsNotes::LastRunWaits). The
  // value read when it is taken into `v`.
  std::optional<int> TableChoice(int& v, std::optional<int> entries, std::optional<int>& held, int fixed = 0,
                                 int none = -1);
  // For a line that a reader of its own checks against a table (KnownText):
  // the table could not be read, so the line was taken unchecked, and the
  // last run waits for the table as TableChoice's does.
  void WaitForTable() { Put(waitsForTable_, true); }
  // For a data set written while the session held none (a record of blank
  // lines): read without a word, it is no last run to continue.
  void HoldsNoLastRun() { Put(noLastRun_, true); }
  // A check box's value: 0 or 1.
  void Flag(int& v) { Whole(v, 0, 1); }
  // Four singles: a rectangle's left, top, width and height.
  void SingleRect(ReportRect& r);
  // A number of twips, rounded; below `minimum` it is taken as `minimum`.
  void Width(long& v, long minimum);
  // A number that says how many lines follow, into `v`: given at once as
  // well, since the lines after it are placed by it. Nothing when it is not a
  // whole number within `lo` to `hi` (the file is damaged there, whatever
  // spoilt it) or reading has ended.
  std::optional<int> Count(int& v, int lo, int hi);
  // What the line's number converts to by `convert`, for a place with a
  // conversion of its own; a number it gives nothing for is not what the
  // place holds.
  template <typename T>
  void Number(T& v, std::optional<T> (*convert)(double number)) {
    const auto x = NumberLine();
    if (!x) return;
    if (auto c = convert(*x)) {
      Put(v, std::move(*c));
    } else {
      NotWhatItHolds();
    }
  }

  // ---- a line holding a text ----
  // The line (or what `rule` takes of it), whatever it holds.
  void Text(std::string& v, SettingsItemRule rule = ItemWholeLine);
  // A text out of a closed list (a class name, a kind): `known` says whether
  // what `rule` takes of the line is one of them.
  void KnownText(std::string& v, const std::function<bool(const std::string& text)>& known,
                 SettingsItemRule rule = ItemWholeLine);
  // A text written alone on its line as a field of a list (ListFieldLine:
  // quoted where it holds a comma or a quote), blanks around it removed. A
  // line of more than the one field ("BELT,7") is not what the place holds;
  // nor is a field that `known`, where given, does not know.
  void ListField(std::string& v, const std::function<bool(const std::string& text)>& known = {});
  // The text of a number box: the line's value (ItemValue) what a data
  // file's box line may hold (NumberBoxCouldHold), and nothing else. `kept`
  // says what of the line the place keeps: the value, or the line as it
  // stands where a file keeps a box's text with its leading blank.
  void NumberBox(std::string& v, SettingsItemRule kept = ItemValue);
  // The text of a number box that holds `range` alone: as NumberBox, and a
  // number outside the range is not what the place holds, as the data
  // file's line of the same box is read (LineCursor::BoxText).
  void NumberBox(std::string& v, const NumberRange& range);
  // The text of a number box taken as its number: a blank or a sign alone
  // as 0, as Val reads it.
  void BoxNumber(double& v);
  // A whole number within `lo` to `hi` (Whole) kept as its text, for a
  // record of texts whose item is a choice.
  void WholeText(std::string& v, int lo, int hi);
  // A text whose leading number is taken, as text ("abc" gives "0").
  void NumberAsText(std::string& v);
  // The text of a number box that must hold a number (a result a total adds
  // up): a number line as Real reads it, kept as NumberBox keeps it; a
  // blank, or a sign or a point alone, is not what the place holds.
  void FilledNumberBox(std::string& v, SettingsItemRule kept = ItemValue);
  // The lines from here to the end of the file, at most `cap` of them, joined
  // by CR LF; the file must hold at least one.
  void Rest(std::string& v, size_t cap = static_cast<size_t>(-1));

  // ---- the layout ----
  // An older version's file ends here: a file without further lines is read
  // as it always was. True when it ended.
  bool EndsHere();
  // The data set: the lines `read` reads are taken together or not at all.
  void DataSet(const std::function<void()>& read);
  // Lines taken only when the file holds every one of them.
  void AllOrNone(const std::function<void()>& read);
  // For a block that a reader of its own checks line by line: the next line
  // as it stands (nothing when reading has ended), Refuse when it is not
  // what its place holds, and Take for the value the lines read so far
  // gave (none once reading has ended).
  std::optional<std::string> Next();
  void Refuse();
  void Take(std::function<void()> set);
  // True while lines are read (no damage, no end met).
  bool Reading() const { return !stopped_; }
  // True when every line of the file has been read.
  bool AtEnd() const { return pos_ >= lines_.size(); }
  // True when the file holds `count` more lines and every one is blank (or
  // blanks alone): a record the writer wrote while it held none.
  bool BlankLinesAhead(size_t count) const;

  // Sets every value whose line may be taken and says what was found.
  SettingsNotes Finish();

 private:
  struct Pending {
    int Line;
    int Block;  // -1: none
    std::function<void()> Set;
  };
  struct Block {
    bool IsDataSet;
    int First = 0, Last = 0;
    bool Complete = false;
    bool Spoilt = false;  // an unreadable value inside
  };
  const std::string* Fetch();
  // Fetch for a line that takes any text (or a box's), which a line end lost
  // after it would leave unseen.
  const std::string* FetchLoose();
  const std::string* Current() const { return &lines_[pos_ - 1]; }
  // The line number of the line read last (from 1).
  int LineNumber() const { return static_cast<int>(pos_); }
  std::optional<double> NumberLine();
  // A whole number line within `lo` to `hi`: its value, or nothing (the
  // line refused) when it holds none.
  std::optional<int> WholeLine(int lo, int hi);
  void NotWhatItHolds();
  // A line of one value that its place does not hold (LookNumber).
  void ValueNotHeld();
  template <typename T>
  void Put(T& target, T value) {
    pending_.push_back({LineNumber(), block_, [&target, value = std::move(value)] { target = value; }});
  }
  void RunBlock(bool dataSet, const std::function<void()>& read);
  bool HeldBadByte(int line) const;

  std::vector<std::string> lines_;
  std::vector<int> badLines_;
  size_t pos_ = 0;
  bool stopped_ = false;
  int damaged_ = 0;
  int valueNotHeld_ = 0;  // the first look line refused for its value alone
  int missing_ = 0;
  int firstLoose_ = 0;  // the first line read that takes any text
  bool unreadValue_ = false;
  bool waitsForTable_ = false;
  bool noLastRun_ = false;
  std::vector<int> questionLines_;
  int block_ = -1;
  std::vector<Block> blocks_;
  std::vector<Pending> pending_;
};

// The value a TableChoice line is written back with: the line as it was
// read while its table could not be read, as long as nothing is chosen.
inline int TableChoiceToWrite(int chosen, const std::optional<int>& held) {
  return chosen < 0 && held ? *held : chosen;
}

// What the end of a session keeps as the last run in the settings file:
// the session's data, unless the last run read waits for its table
// (SettingsNotes::LastRunWaits). The start could not offer that run, so the
// session began from a first start's data, and a first start's data written
// over it would lose it: it stays as it was read until a start can offer
// it. Every window whose last run may wait stores it through here.
template <class Data>
void StoreLastRun(Data& lastRun, Data session, bool lastRunWaits) {
  if (!lastRunWaits) lastRun = std::move(session);
}

// ---- the head most settings files begin with ----
// The window's place (Left and Top, with Width and Height where `settings`
// keeps them, or the rectangle WindowRect), the preview's rectangle, then
// the folders `settings` keeps, in the one order every file writes them:
// DataFolder, BmpFolder, the report's PdfFolder, CsvFolder, HtmlFolder,
// DxfFolder.
template <class Settings>
void ReadSettingsHead(SettingsLines& in, Settings& s, ReportSettingsRecord& rs) {
  if constexpr (requires { s.WindowRect; }) {
    in.SingleRect(s.WindowRect);
    in.Take([&s] { s.HasWindowRect = true; });
  } else {
    in.Single(s.Left);
    in.Single(s.Top);
    if constexpr (requires { s.Width; }) in.Single(s.Width);
    if constexpr (requires { s.Height; }) in.Single(s.Height);
  }
  in.SingleRect(rs.PreViewRect);
  if constexpr (requires { s.DataFolder; }) in.Text(s.DataFolder);
  if constexpr (requires { s.BmpFolder; }) in.Text(s.BmpFolder);
  in.Text(rs.PdfFolder);
  if constexpr (requires { s.CsvFolder; }) in.Text(s.CsvFolder);
  if constexpr (requires { s.HtmlFolder; }) in.Text(s.HtmlFolder);
  if constexpr (requires { s.DxfFolder; }) in.Text(s.DxfFolder);
}

// Reads the settings file `fileName` of the work folder (its name compared
// without regard to case) through `read`, which declares its layout on the
// reader, sets what may be taken and shows what the file could not give
// (SettingsNotesText, under kSettingsCheckTitle). False when there is no file
// or it cannot be read, and when its data set (the last run's inputs) was
// not taken: the start then offers no continuation of the last run, so that
// what it starts from is a first start's, whatever the file held. The file
// may be in the suite's own form, in CP932 as an older version wrote it, or
// in UTF-8 without a mark as an editor saves it (TableEncodingOf). A file
// that is there but cannot be read (no permission to read it, a folder in
// its place) is named under the same title.
bool ReadSettingsFile(const std::string& workPath, const std::string& fileName,
                      const std::function<void(SettingsLines&)>& read);
// The same over lines already read, without a message: what was found.
SettingsNotes ApplySettingsLines(const std::vector<std::string>& lines, const std::function<void(SettingsLines&)>& read,
                                 const std::vector<int>& badLines = {});
// ReadSettingsFile for a file whose reading does more than its reads (a
// calculator's Apply… function, which also sets what follows from the values
// taken): `apply` takes the file's lines and the lines that held a byte that
// is no character, and gives what it found.
using SettingsApply =
    std::function<SettingsNotes(const std::vector<std::string>& lines, const std::vector<int>& badLines)>;
bool ReadSettingsFileWith(const std::string& workPath, const std::string& fileName, const SettingsApply& apply);

// ---- the report block and tail of the template-family settings files ----
// The linkage, gear and belt calculators end their settings files alike, and
// the chain and shaft power files end with the same tail. The block: ReportSettings.ImgColor, FontSize, MarginLeft, MarginRight,
// MarginTop, MarginBottom, LineSpacing (singles), RowShading, ImgScale,
// ImgPos, TemplateName, then the input assistant's SunCadIndex and
// SunRoundIndex. The tail: a reserved text, HeadingFileName, a reserved
// number, FileFlag, DateFlag, Delims(0..2), Title and the comment, one line
// per comment line.
inline constexpr int kReportTailCap = 100;
inline constexpr int kReportTailMinimum = 10;

// The two reserved tail lines, written back as they were read.
struct ReportTailReserved {
  std::string Text;
  int Number = 2;
};

void WriteReportBlock(SettingsWriter& w, const ReportSettingsRecord& rs, int sunCadIndex,
                      int sunRoundIndex);
// ---- the report look and the input assistant's choices ----
// The lines every calculator keeps of its report's look and of the input
// assistant, each declared here once with what it may hold: the template's
// name; ImgColor and ImgPos (0 or 1); ImgScale (the scale the report window
// takes, report_look); RowShading (0 to 2); FontSize, the four margins and
// LineSpacing, singles in the order every file keeps them (Spacing), each
// what the report window shows (report_look); the assistant's CAD (−1 none,
// or an entry of its list) and rounding (an entry of its list). A file names
// the lines it holds in its own order.
enum class ReportLine { TemplateName, ImgColor, ImgScale, RowShading, ImgPos, Spacing, SunCadIndex, SunRoundIndex };
namespace report_line {
inline constexpr int kImgColorChoices = 2;
inline constexpr int kImgPosChoices = 2;
inline constexpr int kRowShadingChoices = 3;
void ImgColor(SettingsLines& in, int& v);
void ImgScale(SettingsLines& in, int& v);
void RowShading(SettingsLines& in, int& v);
void ImgPos(SettingsLines& in, int& v);
void SunCadIndex(SettingsLines& in, int& v);
void SunRoundIndex(SettingsLines& in, int& v);
// A report column's width (ReportSections.ColWidth), in characters.
void ColumnWidth(SettingsLines& in, int& v);
// FontSize (an entry of the font size list), LineSpacing (an entry of the
// line spacing list) and a margin (within the margin boxes' range): singles,
// or doubles where a file keeps them so.
enum class Precision { Single, Double };
void FontSize(SettingsLines& in, double& v, Precision precision = Precision::Single);
void LineSpacing(SettingsLines& in, double& v, Precision precision = Precision::Single);
void Margin(SettingsLines& in, double& v, Precision precision = Precision::Single);
}  // namespace report_line
// Reads the lines `order` names into `rs` and the assistant's two choices;
// the template name is its whole line unless `templateName` says otherwise.
void ReadReportLines(SettingsLines& in, ReportSettingsRecord& rs, int& sunCadIndex, int& sunRoundIndex,
                     std::span<const ReportLine> order, SettingsItemRule templateName = ItemWholeLine);
inline void ReadReportLines(SettingsLines& in, ReportSettingsRecord& rs, int& sunCadIndex, int& sunRoundIndex,
                            std::initializer_list<ReportLine> order, SettingsItemRule templateName = ItemWholeLine) {
  ReadReportLines(in, rs, sunCadIndex, sunRoundIndex, std::span(order.begin(), order.size()), templateName);
}
// Writes the lines `order` names, as ReadReportLines reads them back.
void WriteReportLines(SettingsWriter& w, const ReportSettingsRecord& rs, int sunCadIndex, int sunRoundIndex,
                      std::span<const ReportLine> order);
// The block's first ten lines, which the chain and the springs keep in the
// same order: ImgColor, FontSize, the four margins, LineSpacing,
// RowShading, ImgScale, ImgPos.
void ReadReportLook(SettingsLines& in, ReportSettingsRecord& rs);
void WriteReportLook(SettingsWriter& w, const ReportSettingsRecord& rs);
// FontSize, the four margins and LineSpacing, as singles, in the order every
// file keeps them.
void ReadReportSpacing(SettingsLines& in, ReportSettingsRecord& rs);
// Reads the block's lines; the template name is read as a whole line unless
// `templateName` says otherwise.
void ReadReportBlock(SettingsLines& in, ReportSettingsRecord& rs, int& sunCadIndex,
                     int& sunRoundIndex, SettingsItemRule templateName = ItemWholeLine);

// ---- the title block every file ends with ----
// The heading's three delimiters, the report title and the comment to the
// end of the file (at most `cap` lines of it), with `between` the lines a
// file keeps between the delimiters and the title (the springs' layer). The
// writer always writes the comment's line, empty or not, so every line of
// the block is counted: a file that ends inside it lost a line end there
// (the lines after it moved up one place) and is named, and none of the
// block is taken.
void ReadTitleBlock(SettingsLines& in, std::array<std::string, 3>& delims, std::string& title, std::string& comment,
                    size_t cap = static_cast<size_t>(-1), const std::function<void()>& between = {});

void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs,
                     const ReportTailReserved& reserved);
// The same tail where the file keeps a value of its own on the heading
// file's line (the shaft's caption file name, the cam's output file name).
void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs, const ReportTailReserved& reserved,
                     const std::string& secondLine);
// The tail's heading lines, which the shaft's and the springs' files hold
// as well: the reserved text, `secondLine`, the reserved number, FileFlag
// and DateFlag; the title block (ReadTitleBlock) follows them.
void ReadReportHeading(SettingsLines& in, ReportSettingsRecord& rs, std::string& reservedText,
                       std::string& secondLine, int& reservedNumber);
// Reads the tail, at most `cap` lines (the linkage's kReportTailCap unless
// given; the gear reads to the end of the file, so that a comment of any
// length comes back whole). A file may end before it (an older version's);
// with fewer than kReportTailMinimum lines none of its fields is taken.
// The values are set when the reader finishes: every target must outlive it.
// `secondLine` is the value of the heading file's line (HeadingFileName
// unless the file keeps its own there).
void ReadReportTail(SettingsLines& in, ReportSettingsRecord& rs, std::string& reservedText, int& reservedNumber,
                    std::string& secondLine, int cap = kReportTailCap);
inline void ReadReportTail(SettingsLines& in, ReportSettingsRecord& rs, std::string& reservedText,
                           int& reservedNumber, int cap = kReportTailCap) {
  ReadReportTail(in, rs, reservedText, reservedNumber, rs.HeadingFileName, cap);
}
inline void ReadReportTail(SettingsLines& in, ReportSettingsRecord& rs, ReportTailReserved& reserved,
                           int cap = kReportTailCap) {
  ReadReportTail(in, rs, reserved.Text, reserved.Number, rs.HeadingFileName, cap);
}

}  // namespace zel
