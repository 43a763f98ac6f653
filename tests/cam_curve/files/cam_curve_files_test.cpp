// The editor's data file and settings file: round trips, the files that
// are refused or not understood, and the settings comment of several lines;
// the registration over a CamCurve1.dat another program changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "cam_curve/files/cam_curve_data_file.h"
#include "cam_curve/files/cam_curve_registration.h"
#include "cam_curve/files/cam_curve_settings.h"
#include "common/cam_laws.h"

namespace zel::cam_curve {
namespace {

CamCurveBoxRows SampleRows() {
  CamCurveBoxRows rows;
  rows[0] = {"変形正弦", "0.125", "0.125", "0.5", "0.5", "0.875", "0.875", "標準, \"MS\""};
  rows[4] = {"half", "0", "0.5", "0.5", "0.5", "0.5", "1", ""};
  return rows;
}

TEST(CamCurveDataFileTest, RoundTripWithTitleAndTwoLineComment) {
  const std::string content = ComposeCamCurveDataFile(SampleRows(), "題, 1", "一行目\r\n二行目");
  const std::vector<std::string> lines = SplitLines(content);
  ASSERT_EQ(lines.size(), 3u + 160u + 1u + 2u);
  EXPECT_EQ(lines[0], "Korvanaゼルヴァ・任意カム曲線");
  EXPECT_EQ(lines[1], "Z8CC");
  EXPECT_EQ(lines[2], "Ver8");
  EXPECT_EQ(lines[163], "題, 1");
  const CamCurveDataRead read = ParseCamCurveDataFile(lines);
  ASSERT_EQ(read.Status, DataFileStatus::Read);
  EXPECT_EQ(read.Document.Rows, SampleRows());
  EXPECT_EQ(read.Document.Title, "題, 1");
  EXPECT_EQ(read.Document.Comment, "一行目\r\n二行目");
}

TEST(CamCurveDataFileTest, EndingsAndRefusals) {
  std::vector<std::string> lines = SplitLines(ComposeCamCurveDataFile(SampleRows(), "t", ""));
  // Ending after the records: rows read, title and comment left alone.
  std::vector<std::string> records(lines.begin(), lines.begin() + 163);
  CamCurveDataRead read = ParseCamCurveDataFile(records);
  EXPECT_EQ(read.Status, DataFileStatus::Read);
  EXPECT_FALSE(read.Document.Title);
  // Ending after the title, its empty comment line cut off: the title and an
  // empty comment, as every calculator's file reads.
  records.push_back("t");
  read = ParseCamCurveDataFile(records);
  ASSERT_EQ(read.Status, DataFileStatus::Read);
  EXPECT_EQ(read.Document.Title, "t");
  EXPECT_EQ(read.Document.Comment, "");
  // Ending inside the twentieth record, and a name line without its quotes.
  std::vector<std::string> cut(lines.begin(), lines.begin() + 160);
  EXPECT_EQ(ParseCamCurveDataFile(cut).Status, DataFileStatus::NotUnderstood);
  std::vector<std::string> bare = lines;
  bare[3] = "x";
  EXPECT_EQ(ParseCamCurveDataFile(bare).Status, DataFileStatus::NotUnderstood);
  // Line 1 without the name check.
  std::vector<std::string> other = lines;
  other[0] = "Korvanaゼルヴァ・軸";
  EXPECT_EQ(ParseCamCurveDataFile(other).Status, DataFileStatus::Refused);
  // "0.50" reads as 0.5; lines 2 and 3 are not looked at.
  std::vector<std::string> old = lines;
  old[1] = "";
  old[2] = "whatever";
  old[4] = "0.50";
  read = ParseCamCurveDataFile(old);
  ASSERT_EQ(read.Status, DataFileStatus::Read);
  EXPECT_EQ(read.Document.Rows[0][1], "0.5");
}

// Blanks or a tab that an editor leaves after a name or comment line stand
// outside its quotes: the line is the text in them, in the editor's data
// file and in the cam-curve file alike. Blanks inside the quotes are the
// user's text. A line that is no text in quotes is still named.
TEST(CamCurveDataFileTest, BlanksOutsideTheQuotesAreNoPartOfTheText) {
  std::vector<std::string> lines = SplitLines(ComposeCamCurveDataFile(SampleRows(), "t", ""));
  for (const std::string blanks : {"  ", "\t", " \t "}) {
    std::vector<std::string> edited = lines;
    for (std::string& line : edited) line += blanks;
    const CamCurveDataRead read = ParseCamCurveDataFile(edited);
    ASSERT_EQ(read.Status, DataFileStatus::Read) << read.Fault.Line << " " << read.Fault.Why;
    EXPECT_EQ(read.Document.Rows, SampleRows());
  }
  std::vector<std::string> inside = lines;
  inside[3] = " \" 変形正弦 \"\t";
  CamCurveDataRead read = ParseCamCurveDataFile(inside);
  ASSERT_EQ(read.Status, DataFileStatus::Read);
  EXPECT_EQ(read.Document.Rows[0][0], " 変形正弦 ");
  std::vector<std::string> lost = lines;
  lost[3] = "\"変形正弦  ";
  read = ParseCamCurveDataFile(lost);
  EXPECT_EQ(read.Status, DataFileStatus::NotUnderstood);
  EXPECT_EQ(read.Fault.Line, 4);

  CamCurveRows rows{};
  rows[0] = RecordOfTexts(SampleRows()[0]);
  std::string content;
  for (const std::string& line : SplitLines(ComposeCamCurveFile(rows))) content += line + "  \r\n";
  CamCurveRows back{};
  EXPECT_EQ(ReadCamCurveRows(content, back), kCamCurveRows);
  EXPECT_EQ(back[0], rows[0]);
}

// A row typed without its T6 yet is the user's work: the data file keeps
// its texts, while the cam-curve file registers it as the empty record.
TEST(CamCurveDataFileTest, AnUnfinishedRowKeepsItsTexts) {
  CamCurveBoxRows rows = SampleRows();
  rows[1] = {"half", "0.1", "0.2", "0.3", "0.4", "0.5", "", "T6 は後で"};
  rows[2] = {"", "0.50", "", "", "", "", "", ""};  // a breakpoint alone, as typed
  rows[3] = {"", "", "", "", "", "", "", "コメントだけ"};
  rows[4][1] = "00";  // a curve's breakpoints are written as their values
  const std::vector<std::string> lines = SplitLines(ComposeCamCurveDataFile(rows, "t", ""));
  ASSERT_EQ(lines.size(), 3u + 160u + 1u + 1u);
  const std::vector<std::string> second(lines.begin() + 11, lines.begin() + 19);
  EXPECT_EQ(second, (std::vector<std::string>{"\"half\"", "0.1", "0.2", "0.3", "0.4", "0.5", "", "\"T6 は後で\""}));
  EXPECT_EQ(lines[3 + 4 * 8 + 1], "0");
  const CamCurveDataRead read = ParseCamCurveDataFile(lines);
  ASSERT_EQ(read.Status, DataFileStatus::Read);
  for (size_t r : {0u, 1u, 2u, 3u}) EXPECT_EQ(read.Document.Rows[r], rows[r]) << r;
  EXPECT_EQ(read.Document.Rows[4][1], "0");
  EXPECT_EQ(read.Document.Rows[5], CamCurveBoxTexts{});

  CamCurveRows registered{};
  for (size_t r = 0; r < rows.size(); ++r) {
    const CamCurveRecord record = RecordOfTexts(rows[r]);
    if (record.HoldsCurve()) registered[r] = record;
  }
  const std::vector<std::string> curves = SplitLines(ComposeCamCurveFile(registered));
  EXPECT_EQ(std::vector<std::string>(curves.begin() + 8, curves.begin() + 16),
            (std::vector<std::string>{"\"\"", "0", "0", "0", "0", "0", "0", "\"\""}));
}

// A record without a curve that holds a name (written by hand or by an
// earlier save of an unfinished row) shows what it holds; the empty record
// is an empty row.
TEST(CamCurveDataFileTest, RecordsWithoutACurve) {
  const CamCurveBoxRows empty;
  std::vector<std::string> lines = SplitLines(ComposeCamCurveDataFile(empty, "t", ""));
  const std::vector<std::string> named{"\"名前\"", " 0.25 ", "0", "0", "0", "0", "0", "\"c\""};
  std::copy(named.begin(), named.end(), lines.begin() + 3 + 8);
  const CamCurveDataRead read = ParseCamCurveDataFile(lines);
  ASSERT_EQ(read.Status, DataFileStatus::Read);
  EXPECT_EQ(read.Document.Rows[0], CamCurveBoxTexts{});
  EXPECT_EQ(read.Document.Rows[1], (CamCurveBoxTexts{"名前", "0.25", "0", "0", "0", "0", "0", "c"}));
}

// A row of zeros typed short of six (boxes left empty) is no empty record:
// it reads back as typed, and saving it again writes the same lines. Six
// zeros without a name or comment are the empty record itself.
TEST(CamCurveDataFileTest, ZerosTypedShortOfTheEmptyRecordComeBackAsTyped) {
  const CamCurveBoxTexts cases[] = {
      {"", "0", "", "", "", "", "", ""},
      {"", "", "0", "", "", "", "", ""},
      {"", "0", "0", "0", "0", "0", "", ""},
      {"", "", "", "", "", "", "0", ""},
      {"", "0.0", "", "", "", "", "", ""},
  };
  for (const CamCurveBoxTexts& typed : cases) {
    CamCurveBoxRows rows = SampleRows();
    rows[7] = typed;
    const std::string content = ComposeCamCurveDataFile(rows, "t", "");
    const CamCurveDataRead read = ParseCamCurveDataFile(SplitLines(content));
    ASSERT_EQ(read.Status, DataFileStatus::Read);
    EXPECT_EQ(read.Document.Rows[7], typed) << typed[1] << "|" << typed[2] << "|" << typed[6];
    EXPECT_EQ(ComposeCamCurveDataFile(read.Document.Rows, "t", ""), content);
  }
  CamCurveBoxRows zeros = SampleRows();
  zeros[7] = {"", "0", "0", "0", "0", "0", "0", ""};
  const CamCurveDataRead read = ParseCamCurveDataFile(SplitLines(ComposeCamCurveDataFile(zeros, "t", "")));
  ASSERT_EQ(read.Status, DataFileStatus::Read);
  EXPECT_EQ(read.Document.Rows[7], CamCurveBoxTexts{});
}

TEST(CamCurveSettingsTest, ThreeLineCommentAndShortFiles) {
  ProgramState st;
  st.StartUp.WorkPath = "/w/";
  CamCurveSettings s;
  s.SetStartValues(st);
  s.Left = 1200;
  st.Report.ReportSettings.Title = "題, 一";
  st.Report.ReportSettings.Comment = "一\r\n\r\n三";
  const std::vector<std::string> lines = SplitLines(ComposeSettings(s, st));
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[6], "/w/Sample");
  EXPECT_EQ(lines[15], "[");

  ProgramState back;
  CamCurveSettings t;
  t.SetStartValues(back);
  ApplySettings(lines, t, back);
  EXPECT_EQ(t.Left, 1200);
  EXPECT_EQ(back.Report.ReportSettings.Title, "題, 一");
  EXPECT_EQ(back.Report.ReportSettings.Comment, "一\r\n\r\n三");
  EXPECT_EQ(ComposeSettings(t, back), ComposeSettings(s, st));

  // Fewer than ten lines after line 10: lines 11 on keep their defaults.
  ProgramState shortSt;
  CamCurveSettings u;
  u.SetStartValues(shortSt);
  std::vector<std::string> cut(lines.begin(), lines.begin() + 19);
  cut[13] = "0";
  ApplySettings(cut, u, shortSt);
  EXPECT_EQ(shortSt.Report.ReportSettings.FileFlag, 1);
  EXPECT_EQ(u.BmpFolder, "/w/Sample");
}


// The editor read U01 and U02; since, the boxes and another program changed
// CamCurve1.dat as each case says. A row only one side changed keeps that
// side's curve, a row both changed alike is written, a row both changed
// otherwise stops the registration; nothing is ever lost.
TEST(CamCurveRegistrationTest, EveryCurveOfEitherSideIsKept) {
  const CamCurveRecord a{"A", StandardCamCurve(3), "a"};
  const CamCurveRecord b{"B", StandardCamCurve(4), "b"};
  const CamCurveRecord c{"C", StandardCamCurve(5), "c"};
  const CamCurveRecord d{"D", StandardCamCurve(6), "d"};
  CurveFileState read;
  read.Rows[0] = a;
  read.Rows[1] = b;
  CamCurveBoxRows shownAsRead;
  for (size_t r = 0; r < shownAsRead.size(); ++r) shownAsRead[r] = TextsOfCurve(read.Rows[r]);
  const CamCurveFileRest rest21{161, "\"U21\"\r\n0\r\n0\r\n0.5\r\n0.5\r\n1\r\n1\r\n\"\"\r\n"};
  struct Case {
    const char* what;
    std::function<void(CamCurveBoxRows&)> edit;         // in the editor
    std::function<void(CurveFileState&)> elsewhere;     // by another program
    bool fileThere;
    std::vector<std::pair<int, CamCurveRecord>> written;  // rows (from 1) beside the empty ones
    std::vector<int> taken, conflicts;
    CamCurveFileRest rest;
  };
  const Case cases[] = {
      {"nothing changed elsewhere", [&](CamCurveBoxRows& s) { s[4] = TextsOfCurve(c); }, [](CurveFileState&) {}, true,
       {{1, a}, {2, b}, {5, c}}, {}, {}, {}},
      {"U03 added elsewhere, U05 here", [&](CamCurveBoxRows& s) { s[4] = TextsOfCurve(c); },
       [&](CurveFileState& f) { f.Rows[2] = d; }, true, {{1, a}, {2, b}, {3, d}, {5, c}}, {3}, {}, {}},
      {"U02 emptied elsewhere", [](CamCurveBoxRows&) {}, [](CurveFileState& f) { f.Rows[1] = {}; }, true,
       {{1, a}}, {2}, {}, {}},
      {"U01 emptied here", [](CamCurveBoxRows& s) { s[0] = {}; }, [](CurveFileState&) {}, true, {{2, b}}, {}, {}, {}},
      {"U03 added on both sides alike", [&](CamCurveBoxRows& s) { s[2] = TextsOfCurve(d); },
       [&](CurveFileState& f) { f.Rows[2] = d; }, true, {{1, a}, {2, b}, {3, d}}, {}, {}, {}},
      {"U03 added on both sides otherwise", [&](CamCurveBoxRows& s) { s[2] = TextsOfCurve(c); },
       [&](CurveFileState& f) { f.Rows[2] = d; }, true, {}, {}, {3}, {}},
      {"U02 emptied here, changed elsewhere", [](CamCurveBoxRows& s) { s[1] = {}; },
       [&](CurveFileState& f) { f.Rows[1] = d; }, true, {}, {}, {2}, {}},
      {"U03 begun here but not finished, added elsewhere",
       [](CamCurveBoxRows& s) { s[2] = {"half", "0", "0.5", "", "", "", "", ""}; },
       [&](CurveFileState& f) { f.Rows[2] = d; }, true, {}, {}, {3}, {}},
      {"a record past the rows added elsewhere", [](CamCurveBoxRows&) {},
       [&](CurveFileState& f) { f.Rest = rest21; }, true, {{1, a}, {2, b}}, {}, {}, rest21},
      {"the file cut short after U01 elsewhere", [&](CamCurveBoxRows& s) { s[4] = TextsOfCurve(c); },
       [](CurveFileState& f) {
         f.Rows[1] = {};
         f.WholeRows = 1;
       },
       true, {{1, a}, {2, b}, {5, c}}, {}, {}, {}},
      {"the file gone", [&](CamCurveBoxRows& s) { s[4] = TextsOfCurve(c); }, [](CurveFileState&) {}, false,
       {{1, a}, {2, b}, {5, c}}, {}, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CamCurveBoxRows shown = shownAsRead;
    k.edit(shown);
    CurveFileState now = read;
    k.elsewhere(now);
    const RegistrationPlan plan = PlanRegistration(read, shown, k.fileThere ? std::optional(now) : std::nullopt);
    EXPECT_EQ(plan.Taken, k.taken);
    EXPECT_EQ(plan.Conflicts, k.conflicts);
    if (!k.conflicts.empty()) continue;
    CamCurveRows expected{};
    for (const auto& [row, record] : k.written) expected[static_cast<size_t>(row - 1)] = record;
    EXPECT_EQ(plan.Rows, expected);
    EXPECT_EQ(plan.Rest.Text, k.rest.Text);
    EXPECT_EQ(plan.Rest.Line, k.rest.Line);
  }
  EXPECT_EQ(ConflictRowsText({3, 5}),
            "任意カム曲線のデータファイル（CamCurve1.dat）は，この画面が読み込んだ後に他のプログラムで変更されています．"
            "\r\nU03，U05 はこの画面でも変更されているため，登録しませんでした．\r\n"
            "この画面での変更を元に戻すか，空いている番号に移してから登録してください．");
}

}  // namespace
}  // namespace zel::cam_curve
