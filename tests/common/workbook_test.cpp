#include "common/workbook.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/open_written.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"
#include "tests/support/xlsx_reading.h"

namespace zel {
namespace {

// The names in a folder: what a write left behind.
std::set<std::string> FolderNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The texts of the cells as a paste places them.
std::vector<std::vector<std::string>> Placed(const PasteRows& rows) {
  std::vector<std::vector<std::string>> texts;
  for (const auto& row : PlacedCells(rows)) texts.push_back(CellTexts(row));
  return texts;
}

TEST(Workbook, PastedTextSplitsAtTabsAndLineEnds) {
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Placed({{"a", "b"}, {"", "", "c"}}), (Rows{{"a", "b"}, {"", "", "c"}}));
  EXPECT_EQ(Placed({{"x\r\ny\nz"}}), (Rows{{"x"}, {"y"}, {"z"}}));
  EXPECT_EQ(Placed({{"c", ""}, {""}}), (Rows{{"c", ""}, {""}}));
  // A comment's breaks and tabs start rows and cells, and what follows goes
  // on from its last piece, as where the clipboard's text is pasted.
  const PasteRows comment{{"出力コメント", "一行目\r\n二\t行目\r"}, {"次", PasteCell::Number("2")}};
  EXPECT_EQ(Placed(comment), (Rows{{"出力コメント", "一行目"}, {"二", "行目"}, {""}, {"次", "2"}}));
  EXPECT_EQ(PasteText(comment), "出力コメント\t一行目\r\n二\t行目\r\r\n次\t2\r\n");
}

TEST(Workbook, NumbersAreRecognisedWhole) {
  struct Case {
    std::string cell;
    bool number;
    double value;
  };
  const Case cases[] = {{" 706.8583", true, 706.8583}, {".03724282", true, 0.03724282}, {"-.0001931492", true, -0.0001931492},
                        {"1E-05", true, 1e-5},         {"12", true, 12},                {"", false, 0},
                        {" ", false, 0},               {"節点数= 5", false, 0},         {"1-2", false, 0},
                        {"inf", false, 0},             {"0x10", false, 0},              {"(mm)", false, 0},
                        {"+7", true, 7},               {"3D2", false, 0},               {"1e3", true, 1000}};
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(CellNumber(c.cell, v), c.number) << c.cell;
    if (c.number) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.cell;
    }
  }
}

// A text stays the text it is whatever it looks like (a title, a part
// number, a comment); a number the program shows is a number that shows
// the decimals it was shown with. Read back as an outside reader reads it.
TEST(Workbook, TextsStayTextsAndNumbersKeepTheirDecimals) {
  struct Case {
    PasteCell cell;
    std::string read;  // kind, value and number format
  };
  const Case cases[] = {
      {"0012", "str\t0012\tGeneral"},
      {"12345678901234567890", "str\t12345678901234567890\tGeneral"},
      {"1.50", "str\t1.50\tGeneral"},
      {"1E3", "str\t1E3\tGeneral"},
      {PasteCell::Number("-0.020"), "num\t-0.02\t0.000"},
      {PasteCell::Number("30.000"), "num\t30\t0.000"},
      {PasteCell::Number(" 16384"), "num\t16384\t0"},
      {PasteCell::Number(" 3.2"), "num\t3.2\t0.0"},
      {PasteCell::Number(".5"), "num\t0.5\t0.0"},
      {PasteCell::Number("2.5E-07"), "num\t2.5e-07\t0.0E+00"},
      {PasteCell::Number("1E+15"), "num\t1000000000000000\t0E+00"},
      // A result the program cannot give is shown as its text.
      {PasteCell::Number("*****"), "str\t*****\tGeneral"},
  };
  PasteRows rows;
  for (const Case& c : cases) rows.push_back({c.cell});
  TempFolder folder;
  const std::string path = folder.path() + kWorkbookFileName;
  ASSERT_TRUE(WriteWorkbook(path, rows));
  const SheetReading sheet = ReadSheetCells(path);
  ASSERT_TRUE(sheet.read) << sheet.output;
  ASSERT_EQ(sheet.cells.size(), std::size(cases)) << sheet.output;
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(sheet.At("A" + std::to_string(i + 1)), cases[i].read) << cases[i].cell.Text;
  }
}

TEST(Workbook, WrittenToTheWorkFolderAndOpened) {
  TempFolder folder;
  ScopedFakePlatform fake;
  EXPECT_TRUE(SpreadsheetOutput(folder.path(), {{"軸", PasteCell::Number("1.5")}}));
  const auto bytes = ReadFileBytes(folder.path() + kWorkbookFileName);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 2), "PK");  // an .xlsx is a zip package
  EXPECT_EQ(fake->opened, std::vector<std::string>{folder.path() + kWorkbookFileName});
  EXPECT_TRUE(fake->messages.empty());
}

TEST(Workbook, AWorkbookThatCannotBeWrittenGivesTheFailure) {
  TempFolder folder;
  ScopedFakePlatform fake;
  EXPECT_FALSE(SpreadsheetOutput(folder.path() + "missing/", {{"a"}}));
  EXPECT_EQ(fake->LastMessage().prompt, "エクセルへの貼り付けに失敗しました.");
  EXPECT_EQ(fake->LastMessage().title, "エクセルへ貼り付け");
  EXPECT_EQ(fake->LastMessage().style, vbExclamation);
  EXPECT_TRUE(fake->opened.empty());
}

TEST(Workbook, AWorkbookTheUserMayNotWriteIsRefusedAndAReplacedOneKeepsItsBits) {
  ReachableTempFolder folder;
  OpenToEveryone(folder.path());
  const std::string path = folder.path() + kWorkbookFileName;
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(UnprivilegedCheck(path, [&] { return !WriteWorkbook(path, {{"a", PasteCell::Number("1")}}); }));
  EXPECT_EQ(ReadFileBytes(path).value_or(""), "old");
  EXPECT_EQ(FolderNames(folder.path()), std::set<std::string>{kWorkbookFileName});

  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteWorkbook(path, {{"a", PasteCell::Number("1")}}));
  EXPECT_EQ(ReadFileBytes(path).value_or("").substr(0, 2), "PK");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Whatever lies in the work folder under a name the writer might pick (a
// file of the user's, a link to a file elsewhere) is neither written through
// nor put in the workbook's place, nor removed.
TEST(Workbook, NamesAlreadyInTheFolderAreLeftAlone) {
  TempFolder folder;
  TempFolder elsewhere;
  const std::string path = folder.path() + kWorkbookFileName;
  const std::string other = elsewhere.path() + "other.txt";
  ASSERT_TRUE(WriteFileAtomic(other, "other"));
  for (const bool link : {false, true}) {
    const std::string part = path + ".part";
    std::filesystem::remove(part);
    if (link) {
      std::filesystem::create_symlink(other, part);
    } else {
      ASSERT_TRUE(WriteFileAtomic(part, "mine"));
    }
    ASSERT_TRUE(WriteWorkbook(path, {{"a", PasteCell::Number("1")}})) << link;
    EXPECT_EQ(ReadFileBytes(path).value_or("").substr(0, 2), "PK") << link;
    EXPECT_EQ(ReadFileBytes(part).value_or(""), link ? "other" : "mine") << link;
    EXPECT_EQ(std::filesystem::is_symlink(part), link);
    EXPECT_EQ(ReadFileBytes(other).value_or(""), "other") << link;
    EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string>{kWorkbookFileName, kWorkbookFileName + std::string(".part")}));
  }
}

// A desktop without a program for .xlsx files, saying so at once or only
// after the output's wait: the workbook is there, and the user is told
// where (when the answer comes) rather than that the output failed.
TEST(Workbook, AWrittenWorkbookThatCannotBeOpenedIsReportedWhereItIs) {
  for (const bool late : {false, true}) {
    TempFolder folder;
    ScopedFakePlatform fake;
    fake->openSucceeds = false;
    fake->openAnswersLate = late;
    const std::string path = folder.path() + kWorkbookFileName;
    EXPECT_EQ(SpreadsheetOutput(folder.path(), {{"a"}}), late);
    EXPECT_EQ(ReadFileBytes(path).value_or("").substr(0, 2), "PK");
    if (late) {
      EXPECT_TRUE(fake->messages.empty());
      ASSERT_EQ(fake->openedLater.size(), 1u);
      fake->openedLater[0]();
    }
    ASSERT_EQ(fake->messages.size(), 1u) << late;
    EXPECT_EQ(fake->LastMessage().prompt, WrittenNotOpenedText(path));
    EXPECT_EQ(fake->LastMessage().title, "エクセルへ貼り付け");
    EXPECT_EQ(fake->LastMessage().style, vbExclamation);
  }
}

}  // namespace
}  // namespace zel
