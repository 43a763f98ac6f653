// The lines of a settings file: the writer's forms, the conversion rule of
// each tail line and a small made-up settings layout written and read back.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "common/format.h"
#include "common/report_look.h"
#include "common/textio.h"
#include "frame/settings_lines.h"
#include "platform/fake_platform.h"
#include "tests/support/comma_locale.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

// One line as a whole number (nothing: the line is not what its place
// holds), as a real, and as the number a reference text stands for.
TEST(SettingsRules, ConversionOfOneLine) {
  using namespace settings_rule;
  const struct {
    const char* line;
    std::optional<int> whole;
    double real;
    const char* asText;
  } cases[] = {
      {" 12 ", 12, 12, "12"},
      // A fraction is no whole number, whichever way it would round.
      {"2.5", std::nullopt, 2.5, "2.5"},
      {"3.5", std::nullopt, 3.5, "3.5"},
      {"2.0", 2, 2, "2"},
      {"abc", std::nullopt, 0, "0"},
      {"", std::nullopt, 0, "0"},
      {"12abc", std::nullopt, 12, "12"},
      {"-.5", std::nullopt, -.5, "-.5"},
      {"99999", std::nullopt, 99999, "99999"},
      // Never written with a leading zero: two lines joined.
      {"01", std::nullopt, 1, "1"},
      {"-007", std::nullopt, -7, "-7"},
      {"0.5", std::nullopt, .5, ".5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    int whole = -7;
    const SettingsNotes notes =
        ApplySettingsLines({c.line}, [&](SettingsLines& in) { in.Whole(whole, -32768, 32767); });
    EXPECT_EQ(notes.DamagedLine == 0 ? std::optional<int>(whole) : std::nullopt, c.whole);
    EXPECT_EQ(LeadingReal(c.line), c.real);
    EXPECT_EQ(NumberAsText(c.line), c.asText);
  }
  // A single comes back as the decimal that was written, not as its binary
  // neighbour, and keeps only 7 significant digits.
  EXPECT_EQ(LeadingSingle(" .4 "), 0.4);
  EXPECT_EQ(LeadingSingle("12.3"), 12.3);
  EXPECT_EQ(LeadingSingle("0.123456789"), 0.1234568);
  EXPECT_EQ(LeadingSingle("1E+40"), 0.0);  // beyond a single
  EXPECT_EQ(SingleItem(static_cast<float>(0.4)), " .4 ");
  EXPECT_EQ(SingleItem(10), " 10 ");
  EXPECT_EQ(SingleItem(28800), " 28800 ");
}

// A single keeps its point under a desktop locale with a decimal comma.
TEST(SettingsRules, SinglesUnderACommaLocale) {
  testing_locale::ScopedCommaLocale locale;
  ASSERT_TRUE(locale.ok()) << testing_locale::kMissingLocale;
  EXPECT_EQ(SingleItem(static_cast<float>(0.4)), " .4 ");
  EXPECT_EQ(SingleItem(12.5), " 12.5 ");
  EXPECT_EQ(settings_rule::LeadingSingle("0.123456789"), 0.1234568);
}

TEST(SettingsLines, TheRestIsCappedAndWidthsHaveTheirLeast) {
  std::vector<std::string> lines{"head"};
  for (int i = 1; i <= 305; ++i) lines.push_back(std::to_string(i));
  std::string head, rest;
  const SettingsNotes notes = ApplySettingsLines(lines, [&](SettingsLines& in) {
    in.Text(head);
    in.Rest(rest, 300);
  });
  EXPECT_FALSE(notes.Say());
  EXPECT_EQ(head, "head");
  EXPECT_EQ(rest.substr(rest.size() - 8), "299\r\n300");
  std::array<long, 3> w{};
  ApplySettingsLines({"5", "-3", "12.6"}, [&](SettingsLines& in) {
    for (long& v : w) in.Width(v, 10);
  });
  EXPECT_EQ(w, (std::array<long, 3>{10, 10, 13}));
}

// A made-up settings layout: a window width and a folder in the head, then
// one line per rule and the comment to the end.
struct ToySettings {
  double WindowWidth = 0;
  std::string Folder;
  int Index = 1;           // whole
  int Flag = 0;            // whole, rounded
  double Pitch = 100;      // real
  double FontSize = 8;     // single
  std::string Ref = "10";  // number as text
  long Width = 500;        // at least 10
  std::string Comment;     // the rest
};

std::string Compose(const ToySettings& s) {
  SettingsWriter w;
  w.Single(s.WindowWidth).Text(s.Folder);
  w.Whole(s.Index).Whole(s.Flag).Number(s.Pitch).Single(s.FontSize).Text(s.Ref);
  w.Number(static_cast<double>(s.Width)).Text(s.Comment);
  return w.Content();
}

void Declare(SettingsLines& in, ToySettings& s) {
  in.Single(s.WindowWidth);
  in.Text(s.Folder);
  in.Whole(s.Index, -32768, 32767);
  in.Flag(s.Flag);
  in.Real(s.Pitch);
  in.Single(s.FontSize);
  in.NumberAsText(s.Ref);
  in.Width(s.Width, 10);
  in.Rest(s.Comment);
}

ToySettings Apply(const std::vector<std::string>& lines, SettingsNotes* notes = nullptr) {
  ToySettings s;
  const SettingsNotes n = ApplySettingsLines(lines, [&](SettingsLines& in) { Declare(in, s); });
  if (notes) *notes = n;
  return s;
}

TEST(SettingsLines, AToyLayoutWrittenAndReadBack) {
  TempFolder dir;
  const ToySettings s{15585.4, "/home/u/データ, 2/", 3, 1, 50.5, 9.5, "abc", 5, "一\r\n二"};
  const std::string content = Compose(s);
  EXPECT_EQ(SplitLines(content),
            (std::vector<std::string>{" 15585.4 ", "/home/u/データ, 2/", " 3 ", " 1 ", " 50.5 ",
                                      " 9.5 ", "abc", " 5 ", "一", "二"}));
  const std::string path = dir.path() + "TOY.MNU";
  ASSERT_TRUE(WriteFileAtomic(path, Utf8ToCp932(content)));

  SettingsNotes notes;
  const ToySettings r = Apply(*ReadTextLines(path), &notes);
  EXPECT_FALSE(notes.Say());
  EXPECT_EQ(r.WindowWidth, 15585.4);
  EXPECT_EQ(r.Folder, s.Folder);
  EXPECT_EQ(r.Index, 3);
  EXPECT_EQ(r.Flag, 1);
  EXPECT_EQ(r.Pitch, 50.5);
  EXPECT_EQ(r.FontSize, 9.5);
  EXPECT_EQ(r.Ref, "0");     // a reference that is not a number comes back as "0"
  EXPECT_EQ(r.Width, 10);    // a width below the least is raised
  EXPECT_EQ(r.Comment, "一\r\n二");

  // A short file: what it has is taken, the rest keeps its start value, and
  // the first line it lacks is named.
  const ToySettings cut = Apply({" 100 ", "/f/", " 4 "}, &notes);
  EXPECT_EQ(cut.Index, 4);
  EXPECT_EQ(cut.Pitch, 100);
  EXPECT_EQ(cut.Width, 500);
  EXPECT_EQ(cut.Comment, "");
  EXPECT_EQ(notes.MissingLine, 4);
  EXPECT_EQ(notes.DamagedLine, 0);
}

// A made-up layout with a data set: a window place, a folder, the data set
// (a choice, a number box and a real), a display option, an older version's
// end, then a block of two lines taken only whole, and a comment.
struct DataSetToy {
  double Left = -1;
  std::string Folder = "start";
  int Choice = 9;
  std::string Box = "start";
  double Real = -1;
  int Option = 9;
  std::string TailText = "start";
  int TailNumber = 9;
  std::string Comment = "start";
};

const std::vector<std::string> kDataSetToyLines{" 1500 ", "/d/", " 2 ", "12.5", " 3.25 ", " 1 ", "尾", " 7 ", "注"};

DataSetToy ReadToy(const std::vector<std::string>& lines, const std::vector<int>& badLines, SettingsNotes& notes) {
  DataSetToy t;
  notes = ApplySettingsLines(
      lines,
      [&](SettingsLines& in) {
        in.Single(t.Left);
        in.Text(t.Folder);
        in.DataSet([&] {
          in.Whole(t.Choice, 0, 3);
          in.NumberBox(t.Box);
          in.Real(t.Real);
        });
        in.Whole(t.Option, -32768, 32767);
        if (in.EndsHere()) return;
        in.AllOrNone([&] {
          in.Text(t.TailText);
          in.Whole(t.TailNumber, -32768, 32767);
        });
        in.Rest(t.Comment);
      },
      badLines);
  return t;
}

// Each damage named where it shows, and the values taken: what stands
// before it, never a value from a line that may have moved, the data set
// whole or not at all.
TEST(SettingsLines, DamageIsNamedAndNothingShiftedIsTaken) {
  auto replaced = [](size_t index, std::string text) {
    auto l = kDataSetToyLines;
    l[index] = std::move(text);
    return l;
  };
  auto joined = [](size_t index) {  // the line end after line index + 1 lost
    auto l = kDataSetToyLines;
    l[index] += l[index + 1];
    l.erase(l.begin() + static_cast<long>(index) + 1);
    return l;
  };
  auto cut = [](size_t count) { return std::vector<std::string>(kDataSetToyLines.begin(), kDataSetToyLines.begin() + static_cast<long>(count)); };
  const DataSetToy fresh;
  const DataSetToy whole{1500, "/d/", 2, "12.5", 3.25, 1, "尾", 7, "注"};
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<int> bad;
    int damaged, missing;
    bool dataSetLost, unreadValue, questionMarks;
    DataSetToy want;
  };
  // A line end lost after the folder would show no sooner: from it on
  // nothing is taken.
  const DataSetToy headOnly{1500, fresh.Folder, fresh.Choice, fresh.Box, fresh.Real, fresh.Option, fresh.TailText,
                            fresh.TailNumber, fresh.Comment};
  const Case cases[] = {
      {"intact", kDataSetToyLines, {}, 0, 0, false, false, false, whole},
      {"a text on the place line", replaced(0, "abc"), {}, 1, 0, true, false, false, fresh},
      {"a text in the data set", replaced(4, "abc"), {}, 5, 0, true, false, false, headOnly},
      {"a text in the number box", replaced(3, "abc"), {}, 4, 0, true, false, false, headOnly},
      {"a choice out of its range", replaced(2, " 4 "), {}, 3, 0, true, false, false, headOnly},
      // Found after the data set, the damage may have begun inside it.
      {"a text after the data set", replaced(5, "x"), {}, 6, 0, true, false, false, headOnly},
      {"the line end after the box lost", joined(3), {}, 4, 0, true, false, false, headOnly},
      {"an unreadable byte on a number line", replaced(5, "?1"), {6}, 0, 0, false, true, false,
       {1500, "/d/", 2, "12.5", 3.25, fresh.Option, "尾", 7, "注"}},
      {"an unreadable byte in the data set", replaced(4, "3.2?"), {5}, 0, 0, true, true, false,
       {1500, "/d/", fresh.Choice, fresh.Box, fresh.Real, 1, "尾", 7, "注"}},
      {"an unreadable byte in a text", replaced(6, "尾?"), {7}, 0, 0, false, false, true,
       {1500, "/d/", 2, "12.5", 3.25, 1, "尾?", 7, "注"}},
      {"cut inside the data set", cut(4), {}, 0, 5, true, false, false,
       {1500, "/d/", fresh.Choice, fresh.Box, fresh.Real, fresh.Option, fresh.TailText, fresh.TailNumber,
        fresh.Comment}},
      {"cut inside the block", cut(7), {}, 0, 8, false, false, false,
       {1500, "/d/", 2, "12.5", 3.25, 1, fresh.TailText, fresh.TailNumber, fresh.Comment}},
      {"an older version's end", cut(6), {}, 0, 0, false, false, false,
       {1500, "/d/", 2, "12.5", 3.25, 1, fresh.TailText, fresh.TailNumber, fresh.Comment}},
      {"empty", {}, {}, 0, 1, true, false, false, fresh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsNotes n;
    const DataSetToy t = ReadToy(c.lines, c.bad, n);
    EXPECT_EQ(n.DamagedLine, c.damaged);
    EXPECT_EQ(n.MissingLine, c.missing);
    EXPECT_EQ(n.DataSetLost, c.dataSetLost);
    EXPECT_EQ(n.UnreadValue, c.unreadValue);
    EXPECT_EQ(n.QuestionMarksTaken, c.questionMarks);
    EXPECT_EQ(n.Empty, c.lines.empty());
    EXPECT_EQ(t.Left, c.want.Left);
    EXPECT_EQ(t.Folder, c.want.Folder);
    EXPECT_EQ(t.Choice, c.want.Choice);
    EXPECT_EQ(t.Box, c.want.Box);
    EXPECT_EQ(t.Real, c.want.Real);
    EXPECT_EQ(t.Option, c.want.Option);
    EXPECT_EQ(t.TailText, c.want.TailText);
    EXPECT_EQ(t.TailNumber, c.want.TailNumber);
    EXPECT_EQ(t.Comment, c.want.Comment);
  }
}

// The report look's number lines hold what the report window shows: a font
// size and a line spacing of its lists, a margin within its boxes' range.
// One value that is none of them (off the list, out of the range, not
// finite) is named with its line and not taken, and the lines after it are:
// one value alone on its line is no lost line end. A line that is not one
// value (two run together, a text) is damage as on any number line, and
// nothing from it on is taken. The same in a file that keeps them as
// doubles.
TEST(SettingsLines, TheReportLookTakesOnlyWhatItsWindowShows) {
  // FontSize, MarginLeft, MarginRight, MarginTop, MarginBottom, LineSpacing.
  const std::vector<std::string> good{" 9.5 ", " 0 ", " 100 ", " 12.5 ", " 10 ", " .1 "};
  const struct {
    size_t index;
    const char* text;
    int damaged;  // 0: taken
    bool shape;   // the line is not one value
  } cases[] = {
      {0, " 6 ", 0, false},        {0, " 10.5 ", 0, false},    {0, " 2 ", 1, false},
      {0, " 7.2 ", 1, false},      {0, " 8.25 ", 1, false},    {0, " 11 ", 1, false},
      {0, " 99999 ", 1, false},    {0, "nan", 1, false},       {0, " -Infinity ", 1, false},
      {1, " -100 ", 2, false},     {2, " 200 ", 3, false},     {2, " 100.5 ", 3, false},
      {2, " 1E+40 ", 3, false},    {2, " 1E999 ", 3, false},   {2, "inf", 3, false},
      {3, " 99.75 ", 0, false},    {4, " -.5 ", 5, false},     {5, " 5 ", 0, false},
      {5, " .45 ", 6, false},      {5, " 6 ", 6, false},       {5, " -1 ", 6, false},
      {0, " 8  10 ", 1, true},     {2, "abc", 3, true},        {3, " 10.5pt ", 4, true},
      {5, "NaNa", 6, true},        {1, "", 2, true},
  };
  for (const auto precision : {report_line::Precision::Single, report_line::Precision::Double}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " on line " + std::to_string(c.index + 1));
      std::vector<std::string> lines = good;
      lines[c.index] = c.text;
      ReportSettingsRecord rs;
      rs.FontSize = 8;
      rs.MarginLeft = rs.MarginRight = rs.MarginTop = rs.MarginBottom = 10;
      rs.LineSpacing = 0.4;
      const ReportSettingsRecord start = rs;
      const SettingsNotes notes = ApplySettingsLines(lines, [&](SettingsLines& in) {
        if (precision == report_line::Precision::Single) {
          ReadReportSpacing(in, rs);
          return;
        }
        report_line::FontSize(in, rs.FontSize, precision);
        for (double* v : {&rs.MarginLeft, &rs.MarginRight, &rs.MarginTop, &rs.MarginBottom}) {
          report_line::Margin(in, *v, precision);
        }
        report_line::LineSpacing(in, rs.LineSpacing, precision);
      });
      EXPECT_EQ(notes.DamagedLine, c.damaged);
      const std::array<double, 6> read{rs.FontSize, rs.MarginLeft, rs.MarginRight, rs.MarginTop, rs.MarginBottom,
                                       rs.LineSpacing};
      const std::array<double, 6> before{start.FontSize, start.MarginLeft, start.MarginRight, start.MarginTop,
                                         start.MarginBottom, start.LineSpacing};
      for (size_t i = 0; i < read.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const bool taken = c.damaged == 0 || (c.shape ? line < c.damaged : line != c.damaged);
        EXPECT_EQ(read[i], taken ? Val(lines[i]) : before[i]) << "line " << line;
      }
    }
  }
  const std::vector<std::string> wideMargin{" 8 ", " 0 ", " 200 ", " 10 ", " 10 ", " .4 "};
  EXPECT_EQ(SettingsNotesText("ZEL8_JIKU.MNU", ApplySettingsLines(wideMargin, [](SettingsLines& in) {
              ReportSettingsRecord rs;
              ReadReportSpacing(in, rs);
            })),
            "設定ファイル（ZEL8_JIKU.MNU）の3行目が読み込めません．読み込めなかった設定は既定の値で始めます．");
}

// A made-up layout as the calculators keep theirs: the window place, a
// folder, the last run's data set (a whole number and a choice of a table's
// rows), the report look, a layer between them, and the title block.
struct LookToy {
  double Left = -1;
  std::string Folder = "start";
  int Kind = 9;
  int Row = 9;
  std::optional<int> HeldRow;
  ReportSettingsRecord Look;
  std::string Layer = "start";
  std::array<std::string, 3> Delims{"[", "]", "-"};
  std::string Title = "start", Comment = "start";
};

// Line 6 ImgColor, 7 the font size, 8 to 11 the margins, 12 the line
// spacing, 13 to 15 RowShading, ImgScale and ImgPos.
const std::vector<std::string> kLookToyLines{" 1500 ", "/d/",  " 2 ", " 5 ", "層", " 0 ",  " 9 ",
                                             " 12 ",   " 13 ", " 14 ", " 15 ", " .6 ", " 2 ", " 80 ",
                                             " 1 ",    "<",    ">",    "/",    "題",  "注一", "注二"};

LookToy ReadLookToy(const std::vector<std::string>& lines, std::optional<int> tableRows, SettingsNotes& notes) {
  LookToy t;
  report_look::SetStartLook(t.Look);
  notes = ApplySettingsLines(lines, [&](SettingsLines& in) {
    in.Single(t.Left);
    in.Text(t.Folder);
    in.DataSet([&] {
      in.Whole(t.Kind, 0, 3);
      in.TableChoice(t.Row, tableRows, t.HeldRow);
    });
    in.Text(t.Layer);
    ReadReportLook(in, t.Look);
    ReadTitleBlock(in, t.Delims, t.Title, t.Comment);
  });
  return t;
}

// One look line refused for its value leaves that line alone at the start's
// value: the folder, the layer, the last run, the other look lines and the
// title block are taken, the run is offered (or waits for its table, kept
// as written), and the message names the line without losing the last
// run. A look line whose shape shows a lost line end keeps the caution of
// the whole file: from the folder on nothing is taken, nor the run.
TEST(SettingsLines, ALookLineRefusedForItsValueLeavesTheRestOfTheFile) {
  const struct {
    const char* name;
    int line;
    const char* text;
    bool shape;
  } cases[] = {
      {"intact", 0, "", false},
      {"a font size off its list", 7, " 8.25 ", false},
      {"a margin beyond its range", 8, " 100.5 ", false},
      {"a margin not a number", 9, "nan", false},
      {"an infinite margin", 10, "inf", false},
      {"a line spacing off its list", 12, " .45 ", false},
      {"two values run together", 7, " 9  12 ", true},
      {"a text on a margin", 11, "/d/", true},
      {"a value and a text run together", 12, " .6 <", true},
  };
  for (const bool tableRead : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (tableRead ? "" : ", the table refused"));
      auto lines = kLookToyLines;
      if (c.line > 0) lines[static_cast<size_t>(c.line - 1)] = c.text;
      SettingsNotes n;
      const LookToy t = ReadLookToy(lines, tableRead ? std::optional<int>(8) : std::nullopt, n);
      LookToy start;
      report_look::SetStartLook(start.Look);
      EXPECT_EQ(n.DamagedLine, c.line);
      EXPECT_EQ(n.MissingLine, 0);
      EXPECT_EQ(n.DataSetLost, c.shape);
      EXPECT_EQ(n.LastRunKept, !c.shape && tableRead);
      EXPECT_EQ(n.LastRunWaits, !c.shape && !tableRead);
      const bool taken = !c.shape;
      EXPECT_EQ(t.Left, 1500);
      EXPECT_EQ(t.Folder, taken ? "/d/" : "start");
      EXPECT_EQ(t.Kind, taken ? 2 : 9);
      EXPECT_EQ(t.Row, taken && tableRead ? 5 : 9);
      EXPECT_EQ(t.HeldRow, taken && !tableRead ? std::optional<int>(5) : std::nullopt);
      EXPECT_EQ(t.Layer, taken ? "層" : "start");
      const std::array<double, 6> look{t.Look.FontSize,  t.Look.MarginLeft,   t.Look.MarginRight,
                                       t.Look.MarginTop, t.Look.MarginBottom, t.Look.LineSpacing};
      const std::array<double, 6> before{start.Look.FontSize,  start.Look.MarginLeft,   start.Look.MarginRight,
                                         start.Look.MarginTop, start.Look.MarginBottom, start.Look.LineSpacing};
      for (size_t i = 0; i < look.size(); ++i) {
        const int line = 7 + static_cast<int>(i);
        EXPECT_EQ(look[i], taken && line != c.line ? Val(kLookToyLines[static_cast<size_t>(line - 1)]) : before[i])
            << "line " << line;
      }
      EXPECT_EQ(t.Look.ImgScale, taken ? 80 : start.Look.ImgScale);
      EXPECT_EQ(t.Title, taken ? "題" : "start");
      EXPECT_EQ(t.Comment, taken ? "注一\r\n注二" : "start");
      const std::string text = SettingsNotesText("T.MNU", n);
      if (c.line == 0) {
        EXPECT_EQ(text, "");
      } else if (taken) {
        EXPECT_EQ(text, "設定ファイル（T.MNU）の" + std::to_string(c.line) +
                            "行目が読み込めません．読み込めなかった設定は既定の値で始めます．");
      } else {
        EXPECT_EQ(text, "設定ファイル（T.MNU）の" + std::to_string(c.line) +
                            "行目が読み込めません．前回終了時のデータは読み込めませんでした．"
                            "読み込めなかった設定は既定の値で始めます．");
      }
    }
  }
  // A look line refused for its value before one whose shape shows a lost
  // line end: the message names the line that cost the last run.
  auto lines = kLookToyLines;
  lines[6] = " 8.25 ";
  lines[10] = "abc";
  SettingsNotes n;
  ReadLookToy(lines, 8, n);
  EXPECT_EQ(n.DamagedLine, 11);
  EXPECT_TRUE(n.DataSetLost);
  EXPECT_FALSE(n.LastRunKept);
}

// A choice of a table's rows whose list has an entry of its own before
// them (row 0: none chosen, as the springs' material line): while the table
// cannot be read, the list's own entry is taken, a row is kept as written
// and the run waits, and a value below the list is refused. The run waits
// only when its data set was taken; the end keeps a waiting run as read.
TEST(SettingsLines, ATableChoiceKeepsItsRowWhileTheTableCannotBeRead) {
  const struct {
    const char* text;
    std::optional<int> rows;
    int damaged, chosen;
    std::optional<int> held;
    bool kept, waits;
  } cases[] = {
      {" 6 ", 10, 0, 6, std::nullopt, true, false},
      {" 0 ", 10, 0, 0, std::nullopt, true, false},
      {" 11 ", 10, 1, 4, std::nullopt, false, false},
      {" -1 ", 10, 1, 4, std::nullopt, false, false},
      {" 6 ", std::nullopt, 0, 4, 6, false, true},
      {" 99 ", std::nullopt, 0, 4, 99, false, true},
      {" 0 ", std::nullopt, 0, 0, std::nullopt, true, false},
      {" -1 ", std::nullopt, 1, 4, std::nullopt, false, false},
      {"abc", std::nullopt, 1, 4, std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.rows ? "" : ", no table"));
    int chosen = 4, taken = -9;
    std::optional<int> held;
    const SettingsNotes n = ApplySettingsLines({c.text, " 1 "}, [&](SettingsLines& in) {
      in.DataSet([&] {
        const auto row = in.TableChoice(chosen, c.rows ? std::optional<int>(*c.rows + 1) : std::nullopt, held, 1, 0);
        in.Take([&taken, row] { taken = row.value_or(-1); });
        int next = 0;
        in.Flag(next);
      });
    });
    EXPECT_EQ(n.DamagedLine, c.damaged);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(n.LastRunKept, c.kept);
    EXPECT_EQ(n.LastRunWaits, c.waits);
    if (c.damaged == 0) {
      EXPECT_EQ(taken, c.held ? -1 : c.chosen);
    }
  }
  // A run that waits, but whose data set is lost to a damage after it, does
  // not wait: its row was not taken either.
  std::optional<int> held;
  int chosen = 4;
  const SettingsNotes lost = ApplySettingsLines({" 6 ", "abc"}, [&](SettingsLines& in) {
    in.DataSet([&] {
      in.TableChoice(chosen, std::nullopt, held, 1, 0);
      int next = 0;
      in.Flag(next);
    });
  });
  EXPECT_TRUE(lost.DataSetLost);
  EXPECT_FALSE(lost.LastRunWaits);
  EXPECT_FALSE(held.has_value());

  // The end writes the session's data as the last run, but never over a run
  // that waits.
  std::string lastRun = "read";
  StoreLastRun(lastRun, std::string("session"), true);
  EXPECT_EQ(lastRun, "read");
  StoreLastRun(lastRun, std::string("session"), false);
  EXPECT_EQ(lastRun, "session");
}

TEST(SettingsLines, NumberBoxTexts) {
  for (const char* t : {"", "  ", "12", " -3.5 ", ".5", "1E-05", "-", ".", "-."}) {
    EXPECT_TRUE(NumberBoxCouldHold(t)) << t;
  }
  for (const char* t : {"abc", "?2.2", "2.2200x", "１２", "12mm", "12.5 3.25", "1,5", "1,450", "12.5.3"}) EXPECT_FALSE(NumberBoxCouldHold(t)) << t;
}

// Every place that holds a number reads its line whole, by the rule a data
// file's value line is read by: blanks and one pair of quotes around the
// value aside, a comma is no end of it ("1,450" is no 1, "12," is an item
// too many). A place that holds a field of a list takes the one field,
// quoted or not, and names a line of more.
TEST(SettingsLines, ANumberLineIsReadWholeAndAListFieldAlone) {
  struct Read {
    double number = -1;
    int whole = -1;
    std::string text = "start";
    SettingsNotes notes;
  };
  struct Place {
    const char* name;
    std::function<void(SettingsLines& in, Read& r)> declare;
    std::function<std::string(const Read& r)> shown;
  };
  const auto number = [](const Read& r) { return NumberText(r.number); };
  const auto whole = [](const Read& r) { return std::to_string(r.whole); };
  const auto text = [](const Read& r) { return r.text; };
  const Place places[] = {
      {"single", [](SettingsLines& in, Read& r) { in.Single(r.number); }, number},
      {"real", [](SettingsLines& in, Read& r) { in.Real(r.number); }, number},
      {"whole", [](SettingsLines& in, Read& r) { in.Whole(r.whole, 0, 2000); }, whole},
      {"count", [](SettingsLines& in, Read& r) { in.Count(r.whole, 0, 2000); }, whole},
      {"whole as text", [](SettingsLines& in, Read& r) { in.WholeText(r.text, 0, 2000); }, text},
      {"box", [](SettingsLines& in, Read& r) { in.NumberBox(r.text); }, text},
      {"box as number", [](SettingsLines& in, Read& r) { in.BoxNumber(r.number); }, number},
  };
  const struct {
    const char* line;
    const char* value;  // nullptr: named
  } lines[] = {
      {" 12 ", "12"}, {"\"12\"", "12"}, {"\" 12 \"", "12"}, {"1,450", nullptr}, {"12,", nullptr},
      {"1,5", nullptr}, {"\"1,450\"", nullptr}, {"12 \"3\"", nullptr},
  };
  for (const Place& place : places) {
    for (const auto& l : lines) {
      SCOPED_TRACE(std::string(place.name) + ": " + l.line);
      Read r;
      r.notes = ApplySettingsLines({l.line}, [&](SettingsLines& in) { place.declare(in, r); });
      EXPECT_EQ(r.notes.DamagedLine, l.value ? 0 : 1);
      EXPECT_EQ(place.shown(r), l.value ? l.value : place.shown(Read{}));
    }
  }

  const struct {
    const char* line;
    const char* field;  // nullptr: named
  } fields[] = {
      {" BELT ", "BELT"}, {"\"My, \"\"X\"\" layer\"", "My, \"X\" layer"}, {"BELT,7", nullptr}, {"\"a\",\"b\"", nullptr},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.line);
    Read r;
    r.notes = ApplySettingsLines({f.line}, [&](SettingsLines& in) { in.ListField(r.text); });
    EXPECT_EQ(r.notes.DamagedLine, f.field ? 0 : 1);
    EXPECT_EQ(r.text, f.field ? f.field : "start");
  }
  // A field its closed list does not know is named as well.
  Read unknown;
  unknown.notes = ApplySettingsLines({" g6 "}, [&](SettingsLines& in) {
    in.ListField(unknown.text, [](const std::string& field) { return field == "h7"; });
  });
  EXPECT_EQ(unknown.notes.DamagedLine, 1);
}

// A settings file in each form it is found in: the suite's own (UTF-8 after
// its mark), CP932 as an older version wrote it, and UTF-8 without the mark
// as an editor saves it. Each reads as written, without a word and with its
// last run to continue; CP932 half-width kana that pair up as UTF-8
// ("ﾃｽ" is C3 BD, "ý" in UTF-8) stay kana.
TEST(SettingsLines, EachFormAFileIsSavedInReadsAsWritten) {
  const std::string content = " 1500 \r\n/home/u/データ/\r\n 2 \r\n12.5\r\n軸の計算\r\n注記, 二行目\r\n";
  const std::string kana = " 1500 \r\n/home/u/ﾃｽ/\r\n 2 \r\n12.5\r\nﾃｽ\r\nﾃｽ\r\n";
  const struct {
    const char* form;
    std::string text;
    std::string bytes;
  } cases[] = {
      {"own", content, FileBytes(content, FileForm::Own)},
      {"CP932", content, Utf8ToCp932(content)},
      {"UTF-8 without its mark", content, content},
      {"CP932 kana that pair up as UTF-8", kana, Utf8ToCp932(kana)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomic(dir.path() + "TOY.MNU", c.bytes));
    ScopedFakePlatform fake;
    double left = 0, real = 0;
    int choice = 0;
    std::string folder, title, comment;
    const bool lastRun = ReadSettingsFile(dir.path(), "TOY.MNU", [&](SettingsLines& in) {
      in.Single(left);
      in.Text(folder);
      in.DataSet([&] {
        in.Whole(choice, 0, 3);
        in.Real(real);
        in.Text(title);
      });
      in.Rest(comment);
    });
    EXPECT_TRUE(lastRun);
    EXPECT_TRUE(fake->messages.empty());
    const std::vector<std::string> lines = SplitLines(c.text);
    EXPECT_EQ(left, 1500);
    EXPECT_EQ(folder, lines[1]);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(real, 12.5);
    EXPECT_EQ(title, lines[4]);
    EXPECT_EQ(comment, lines[5]);
  }
}

TEST(SettingsLines, TheMessageNamesTheFileAndItsLines) {
  SettingsNotes damaged;
  damaged.DamagedLine = 28;
  damaged.DataSetLost = true;
  SettingsNotes cut;
  cut.MissingLine = 40;
  SettingsNotes empty;
  empty.Empty = true;
  empty.MissingLine = 1;
  empty.DataSetLost = true;
  SettingsNotes bytes;
  bytes.BadLines = {5, 9};
  bytes.UnreadValue = true;
  bytes.QuestionMarksTaken = true;
  const struct {
    SettingsNotes notes;
    const char* text;
  } cases[] = {
      {{}, ""},
      {damaged,
       "設定ファイル（ZEL8_CHAIN.MNU）の28行目が読み込めません．前回終了時のデータは読み込めませんでした．"
       "読み込めなかった設定は既定の値で始めます．"},
      {cut, "設定ファイル（ZEL8_CHAIN.MNU）の40行目から後がありません．読み込めなかった設定は既定の値で始めます．"},
      {empty,
       "設定ファイル（ZEL8_CHAIN.MNU）が空です．前回終了時のデータは読み込めませんでした．"
       "読み込めなかった設定は既定の値で始めます．"},
      {bytes,
       "設定ファイル（ZEL8_CHAIN.MNU）の5，9行目に読めない文字があります．読み込めなかった設定は既定の値で始めます．"
       "読めない文字は「?」として読み込みました．"},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsNotesText("ZEL8_CHAIN.MNU", c.notes), c.text);
}

}  // namespace
}  // namespace zel
