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

namespace zel {
namespace {

// The names in a folder: what a write left behind.
std::set<std::string> FolderNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST(Workbook, PastedTextSplitsAtTabsAndLineEnds) {
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(PasteCells("a\tb\r\n\t\tc\r\n"), (Rows{{"a", "b"}, {"", "", "c"}}));
  EXPECT_EQ(PasteCells("x\r\ny\nz"), (Rows{{"x"}, {"y"}, {"z"}}));
  EXPECT_EQ(PasteCells("c\t\r\n\r\n"), (Rows{{"c", ""}, {""}}));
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

TEST(Workbook, WrittenToTheWorkFolderAndOpened) {
  TempFolder folder;
  ScopedFakePlatform fake;
  EXPECT_TRUE(SpreadsheetOutput(folder.path(), "軸\t1.5\r\n"));
  const auto bytes = ReadFileBytes(folder.path() + kWorkbookFileName);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 2), "PK");  // an .xlsx is a zip package
  EXPECT_EQ(fake->opened, std::vector<std::string>{folder.path() + kWorkbookFileName});
  EXPECT_TRUE(fake->messages.empty());
}

TEST(Workbook, AWorkbookThatCannotBeWrittenGivesTheFailure) {
  TempFolder folder;
  ScopedFakePlatform fake;
  EXPECT_FALSE(SpreadsheetOutput(folder.path() + "missing/", "a"));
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
  EXPECT_TRUE(UnprivilegedCheck(path, [&] { return !WriteWorkbook(path, "a\t1\r\n"); }));
  EXPECT_EQ(ReadFileBytes(path).value_or(""), "old");
  EXPECT_EQ(FolderNames(folder.path()), std::set<std::string>{kWorkbookFileName});

  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteWorkbook(path, "a\t1\r\n"));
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
    ASSERT_TRUE(WriteWorkbook(path, "a\t1\r\n")) << link;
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
    EXPECT_EQ(SpreadsheetOutput(folder.path(), "a"), late);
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
