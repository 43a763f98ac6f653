#include "platform/fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zel {
namespace {

TEST(FakePlatform, AnswersFromScriptThenFirstButton) {
  ScopedFakePlatform fake;
  fake->msgAnswers = {vbCancel};
  EXPECT_EQ(platform().MsgBox("a", vbOKCancel + vbQuestion, "t"), vbCancel);
  EXPECT_EQ(platform().MsgBox("b", vbYesNoCancel, "t"), vbYes);
  EXPECT_EQ(platform().MsgBox("c", vbOKOnly, "t"), vbOK);
  ASSERT_EQ(fake->messages.size(), 3u);
  EXPECT_EQ(fake->messages[0].title, "t");
  EXPECT_EQ(fake->messages[0].style, vbOKCancel + vbQuestion);
}

TEST(FakePlatform, RestoresPreviousPlatform) {
  ScopedFakePlatform outer;
  {
    ScopedFakePlatform inner;
    EXPECT_EQ(CurrentPlatform(), &*inner);
  }
  EXPECT_EQ(CurrentPlatform(), &*outer);
}

// Reading or writing in the system's own folders can block for good (a
// kernel log read waits for the next message): a dialog that chose such a
// path says so and comes back, offering the name, and nothing is returned.
TEST(FileDialogs, PathsInTheSystemFoldersAreRefusedAndTheDialogComesBack) {
  TempFolder dir;
  std::filesystem::create_directory_symlink("/proc", dir.path() + "link");
  const struct {
    std::string path;
    std::string folder;  // the system folder named, empty when the path is taken
  } cases[] = {
      {"/proc/x.html", "/proc"},
      {"/sys/x.csv", "/sys"},
      {"/dev/x.dxf", "/dev"},
      {"/dev", "/dev"},
      {dir.path() + "link/x.Z8JK", "/proc"},
      {"/tmp/../proc/self/x.bmp", "/proc"},
      {dir.path() + "x.csv", ""},
      {"/devices/x.csv", ""},
      {"/procedures/x.csv", ""},
      {dir.path() + "dev/x.csv", ""},
  };
  for (const auto& c : cases) {
    for (bool save : {true, false}) {
      ScopedFakePlatform fake;
      fake->fileAnswers = {c.path, std::nullopt};
      FileDialogRequest request;
      request.title = "CSV形式で保存";
      request.initialDir = dir.path();
      const auto chosen = save ? platform().SaveFileDialog(request) : platform().OpenFileDialog(request);
      if (c.folder.empty()) {
        EXPECT_EQ(chosen, c.path);
        EXPECT_TRUE(fake->messages.empty()) << c.path;
        continue;
      }
      EXPECT_EQ(chosen, std::nullopt) << c.path;
      ASSERT_EQ(fake->messages.size(), 1u) << c.path;
      EXPECT_EQ(fake->messages[0].prompt,
                c.path + "\r\nはシステムのフォルダ(" + c.folder + ")の中にあるため使用できません．\r\n別のフォルダを選んで下さい．");
      EXPECT_EQ(fake->messages[0].title, "CSV形式で保存");
      EXPECT_EQ(fake->messages[0].style, vbExclamation);
      ASSERT_EQ(fake->fileDialogs.size(), 2u) << c.path;
      EXPECT_EQ(fake->fileDialogs[1].fileName, std::filesystem::path(c.path).filename().string());
      EXPECT_EQ(fake->fileDialogs[1].initialDir, dir.path());
    }
  }
}

// A folder remembered from an earlier choice is not where a dialog starts
// when it lies in a system folder: listing it would read its files.
TEST(FileDialogs, NoDialogStartsInASystemFolder) {
  for (const char* folder : {"/proc/", "/sys/kernel/", "/dev/"}) {
    ScopedFakePlatform fake;
    FileDialogRequest request;
    request.initialDir = folder;
    EXPECT_EQ(platform().SaveFileDialog(request), std::nullopt);
    EXPECT_EQ(platform().OpenFileDialog(request), std::nullopt);
    ASSERT_EQ(fake->fileDialogs.size(), 2u);
    EXPECT_EQ(fake->fileDialogs[0].initialDir, "");
    EXPECT_EQ(fake->fileDialogs[1].initialDir, "");
  }
}

TEST(SystemFacts, ProcessAndInstance) {
  EXPECT_GT(sys::ProcessId(), 0);
  EXPECT_FALSE(sys::ExecutablePath().empty());
  // Whether another instance runs depends on what else runs: ctest starts
  // the cases of this executable side by side. A two-process test covers it.
  const double t = sys::SecondsSinceMidnight();
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 86400.0);
}

}  // namespace
}  // namespace zel
