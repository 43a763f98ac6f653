// The user cam curves: CamCurve1.dat as the editor writes it, the dropping
// of empty records and the numbers the kept ones keep, the work folder's file in place of the program
// folder's, and damaged files (more than twenty records, a record cut off, a
// breakpoint that is not a number). Also the shipped empty table.
#include "cam/core/user_curves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/cam_curve_file.h"
#include "common/textio.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::cam {
namespace {

struct Row {
  std::string name;
  std::array<double, 6> t{};
  std::string comment;
};

// The editor's twenty rows, the given ones filled, written as it writes them.
std::string EditorFile(const std::map<int, Row>& used, int records = 20) {
  TextWriter w;
  for (int row = 1; row <= records; ++row) {
    const auto it = used.find(row);
    const Row r = it == used.end() ? Row{} : it->second;
    w.Line("\"" + r.name + "\"");
    for (double v : r.t) w.Line(NumberText(v));
    w.Line("\"" + r.comment + "\"");
  }
  return w.Content();
}

void Write(const std::string& folder, const std::string& utf8) {
  ASSERT_TRUE(WriteFileAtomic(folder + kUserCurveFile, Utf8ToCp932(utf8)));
}

const std::array<double, 6> kTrapezoid = {0.125, 0.375, 0.5, 0.5, 0.625, 0.875};

// The offset of line `line` (from 1) of `text`.
size_t LineStart(const std::string& text, int line) {
  size_t at = 0;
  for (int l = 1; l < line; ++l) at = text.find('\n', at) + 1;
  return at;
}

// The lists show the kept curves in file order, each named by its row's U
// number; data name a user curve by that number, never by its place.
TEST(UserCurves, KeptCurvesKeepTheirRowNumbers) {
  UserCurves u;
  const auto read = ParseUserCurves(
      EditorFile({{2, {"台形", kTrapezoid, "やわらかい"}},
                  {4, {"加速のみ", {0, 0.5, 1, 1, 1, 1}, ""}},  // kept, though unusable
                  {5, {"", {0, 0, 0.5, 0.5, 1, 1}, ""}},   // no name: the number alone
                  {6, {"空き", {0.1, 0.2, 0.3, 0.4, 0.5, 0}, "T6 = 0"}},  // dropped
                  {7, {"サイン", {0.25, 0.25, 0.5, 0.5, 0.75, 0.75}, "c"}}}),
      u);
  EXPECT_EQ(read, UserCurveRead::Read);
  ASSERT_EQ(u.UserCurveCount, 4);
  EXPECT_EQ(u.UserCurveLabel[1], "U02台形");
  EXPECT_EQ(u.UserCurveLabel[2], "U04加速のみ");
  EXPECT_EQ(u.UserCurveLabel[3], "U05");
  EXPECT_EQ(u.UserCurveLabel[4], "U07サイン");
  // A curve without deceleration keeps its place; a calculation refuses it.
  EXPECT_FALSE(CamCurveUsable(u.UserCurveT[2]));
  EXPECT_EQ(u.UserCurveComment[1], "やわらかい");
  EXPECT_EQ(u.UserCurveT[1].T, kTrapezoid);
  // Curve index 6 + U number; list place 6 + n.
  const struct {
    int index, position;
    bool unlisted;
  } indices[] = {
      {-1, -1, false}, {0, 0, false},  {6, 6, false},  {7, -1, true},  {8, 7, false},   {9, -1, true},
      {10, 8, false},  {11, 9, false}, {12, -1, true}, {13, 10, false}, {26, -1, true}, {27, -1, true},
  };
  for (const auto& c : indices) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(CurveListPosition(c.index, u), c.position);
    EXPECT_EQ(CurveUnlisted(c.index, u), c.unlisted);
    EXPECT_EQ(CurveOfIndex(c.index, u).has_value(), c.index >= 0 && !c.unlisted);
    if (c.position >= 0) {
      EXPECT_EQ(CurveAtListPosition(c.position, u), c.index);
    }
  }
  EXPECT_EQ(CurveAtListPosition(11, u), -1);
  EXPECT_EQ(CurveOfIndex(8, u)->T, kTrapezoid);
  EXPECT_EQ(CurveOfIndex(13, u)->T[0], 0.25);
  EXPECT_EQ(CurveOfIndex(4, u), StandardCamCurve(4));
}

TEST(UserCurves, ShippedTableHoldsNoCurve) {
  const auto bytes = ReadFileBytes(testing_paths::ShippedData(kUserCurveFile));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, Utf8ToCp932(EditorFile({})));  // CP932 with CR LF, as the editor writes it
  UserCurves u;
  u.UserCurveCount = 5;
  EXPECT_EQ(LoadUserCurves(testing_paths::ShippedData(), u), UserCurveRead::Read);
  EXPECT_EQ(u.UserCurveCount, 0);
}

TEST(UserCurves, WorkFolderFileReplacesTheList) {
  TempFolder app, work;
  Write(app.path(), EditorFile({{1, {"本体", kTrapezoid, ""}}, {2, {"二", kTrapezoid, ""}}}));
  UserCurves u;
  // Without a file in the work folder the program folder's curves stay.
  EXPECT_FALSE(LoadStartUpCurves(app.path(), work.path(), -1, u));
  EXPECT_EQ(u.UserCurveCount, 2);
  Write(work.path(), EditorFile({{3, {"作業", kTrapezoid, ""}}}));
  EXPECT_FALSE(LoadStartUpCurves(app.path(), work.path(), -1, u));
  ASSERT_EQ(u.UserCurveCount, 1);
  EXPECT_EQ(u.UserCurveLabel[1], "U03作業");
  // When the program folder is the work folder, it is read once.
  EXPECT_FALSE(LoadStartUpCurves(app.path(), app.path(), 0, u));
  EXPECT_EQ(u.UserCurveCount, 2);
  // No file at all: the list keeps what it held.
  TempFolder empty;
  EXPECT_EQ(LoadUserCurves(empty.path(), u), UserCurveRead::Missing);
  EXPECT_EQ(u.UserCurveCount, 2);
}

TEST(UserCurves, DamagedFiles) {
  std::map<int, Row> full;
  for (int row = 1; row <= 21; ++row) full[row] = {"c" + std::to_string(row), kTrapezoid, ""};
  const std::string over = EditorFile(full, 21);
  const std::string two = EditorFile({{1, {"a", kTrapezoid, ""}}, {2, {"b", kTrapezoid, ""}}}, 2);
  struct Case {
    const char* name;
    std::string content;
    int kept;
    int line;  // the line it broke on
  } cases[] = {
      {"a twenty-first kept record", over, 20, 161},
      {"cut inside the breakpoints", two + "\"c\"\r\n0.1\r\n0.2\r\n", 2, 19},
      {"no comment line", two + "\"c\"\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", 2, 23},
      {"a breakpoint that is no number", two + "\"c\"\r\n0.1\r\nabc\r\n1\r\n1\r\n1\r\n1\r\n\"\"\r\n", 2, 19},
      {"a breakpoint beyond a double", two + "\"c\"\r\n1E999\r\n1\r\n1\r\n1\r\n1\r\n1\r\n\"\"\r\n", 2, 18},
      // A list of numbers after the records (the wire list under the
      // file's name) would give curves of its numbers.
      {"a name without quotes", two + "0.1\r\n0.12\r\n0.14\r\n0.16\r\n0.18\r\n0.2\r\n0.22\r\n0.25\r\n", 2, 17},
      {"a comment without quotes", two + "\"c\"\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\nc\r\n", 2, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserCurves u;
    int line = 0;
    EXPECT_EQ(ParseUserCurves(c.content, u, &line), UserCurveRead::Broken);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(u.UserCurveCount, c.kept);
    EXPECT_EQ(u.UserCurveLabel[1], "U01" + std::string(c.kept == 20 ? "c1" : "a"));
    // In the program folder the good records serve and the file is named;
    // in the work folder the start-up ends naming it.
    TempFolder app, work;
    Write(app.path(), c.content);
    Write(work.path(), c.content);
    UserCurves s;
    const auto warned = LoadStartUpCurves(app.path(), app.path(), 0, s);
    ASSERT_TRUE(warned);
    EXPECT_FALSE(warned->ends);
    EXPECT_EQ(warned->title, "データファイル読込");
    EXPECT_EQ(warned->text,
              "任意カム曲線のデータファイル（CamCurve1.dat）の" + std::to_string(c.line) + "行目が読み込めません．");
    EXPECT_EQ(s.UserCurveCount, c.kept);
    const auto message = LoadStartUpCurves(app.path(), work.path(), -1, s);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->ends);
    EXPECT_EQ(message->text, warned->text);
    // A good file in the work folder takes the place of the broken one.
    Write(work.path(), EditorFile({{1, {"作業", kTrapezoid, ""}}}));
    EXPECT_FALSE(LoadStartUpCurves(app.path(), work.path(), -1, s));
    EXPECT_EQ(s.UserCurveCount, 1);
  }
  // Twenty kept records and dropped ones after them are not too many.
  std::map<int, Row> twenty;
  for (int row = 1; row <= 20; ++row) twenty[row] = {"", kTrapezoid, ""};
  UserCurves u;
  EXPECT_EQ(ParseUserCurves(EditorFile(twenty, 20), u), UserCurveRead::Read);
  EXPECT_EQ(u.UserCurveCount, 20);
  EXPECT_EQ(u.UserCurveLabel[20], "U20");
}

// Blank lines after the records (an editor that ends the file with one) and
// between them are passed over, as every table passes over them: the
// curves and the editor's rows are those of the file without them.
TEST(UserCurves, BlankLinesBetweenAndAfterTheRecordsArePassedOver) {
  const std::string file = EditorFile({{2, {"台形", kTrapezoid, "c"}}, {20, {"末尾", kTrapezoid, ""}}});
  std::string between = file;
  between.insert(LineStart(file, 9), "\r\n  \r\n");
  for (const std::string& content : {file + "\r\n", file + "\r\n\r\n \r\n", between, file + "\n"}) {
    UserCurves u;
    EXPECT_EQ(ParseUserCurves(content, u), UserCurveRead::Read) << content.substr(content.size() - 8);
    ASSERT_EQ(u.UserCurveCount, 2);
    EXPECT_EQ(u.UserCurveLabel[1], "U02台形");
    EXPECT_EQ(u.UserCurveLabel[2], "U20末尾");
    CamCurveRows rows;
    EXPECT_EQ(ReadCamCurveRows(content, rows), kCamCurveRows);
    EXPECT_EQ(rows[1].Name, "台形");
    EXPECT_EQ(rows[19].Name, "末尾");
  }
  // The shipped file with a blank line after it: no curve, no message.
  const auto bytes = ReadFileBytes(testing_paths::ShippedData(kUserCurveFile));
  ASSERT_TRUE(bytes);
  TempFolder app;
  ASSERT_TRUE(WriteFileAtomic(app.path() + kUserCurveFile, *bytes + "\r\n"));
  UserCurves u;
  EXPECT_FALSE(LoadStartUpCurves(app.path(), app.path(), 0, u));
  EXPECT_EQ(u.UserCurveCount, 0);
}

// What the editor wrote is read as it wrote it, though half-width katakana
// in pairs are well-formed UTF-8 ("ﾃｽ1" as "ý1"); a UTF-8 file with a stray
// byte is read as UTF-8 and the line of the byte named, as a message that
// lets the start go on.
TEST(UserCurves, EncodingsOfTheFile) {
  TempFolder app;
  Write(app.path(), EditorFile({{1, {"ﾃｽ1", kTrapezoid, "ﾎｿ"}}}));
  UserCurves u;
  EXPECT_FALSE(LoadStartUpCurves(app.path(), app.path(), 0, u));
  EXPECT_EQ(u.UserCurveLabel[1], "U01ﾃｽ1");
  EXPECT_EQ(u.UserCurveComment[1], "ﾎｿ");

  const std::string utf8 = EditorFile({{1, {"台形", kTrapezoid, "やわらかい"}}});
  const size_t comment = utf8.find("やわらかい");
  ASSERT_TRUE(WriteFileAtomic(app.path() + kUserCurveFile, utf8.substr(0, comment) + "\xFF" + utf8.substr(comment)));
  const auto message = LoadStartUpCurves(app.path(), app.path(), 0, u);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, "任意カム曲線のデータファイル（CamCurve1.dat）の8行目に読めない文字があります．");
  EXPECT_EQ(message->title, "データファイル読込");
  EXPECT_FALSE(message->ends);
  EXPECT_EQ(u.UserCurveLabel[1], "U01台形");
  EXPECT_EQ(u.UserCurveComment[1], "?やわらかい");
  // The work folder's file is the one named.
  TempFolder work;
  Write(work.path(), EditorFile({{1, {"作業", kTrapezoid, ""}}}));
  EXPECT_FALSE(LoadStartUpCurves(app.path(), work.path(), -1, u));
  EXPECT_EQ(u.UserCurveLabel[1], "U01作業");
}

TEST(UserCurves, StartUpConstants) {
  const CalculatorConstants c = CamConstants();
  EXPECT_EQ(c.TemplateExt, "ZSC");
  EXPECT_EQ(c.ProgramId, "ZEL8CAM");
  EXPECT_EQ(c.ProgramTitle, "板カムの計算");
}

}  // namespace
}  // namespace zel::cam
