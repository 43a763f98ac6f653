#include "platform/fake_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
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

// The desktop's opener, played by a script of the same name on a PATH of
// its own: its exit status tells an opened file from one the desktop has no
// program for; an opener still running after the wait is left to run and
// its answer taken when it comes, whichever it is; without an opener
// nothing is claimed.
TEST(DesktopOpener, TellsOpenedFromNoProgramForTheTypeAlsoWhenItAnswersLate) {
  TempFolder dir;
  const char* old = std::getenv("PATH");
  const std::string savedPath = old ? old : "";
  const auto opener = [&](const std::string& body) {
    const std::string path = dir.path() + "xdg-open";
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  };
  ::setenv("PATH", dir.path().c_str(), 1);
  sys::OpenerWatch watch;
  EXPECT_EQ(sys::OpenWithDesktopOpener("/x/a.csv", 2000, watch), sys::OpenOutcome::NoOpener);
  opener("exit 0");
  EXPECT_EQ(sys::OpenWithDesktopOpener("/x/a.csv", 2000, watch), sys::OpenOutcome::Opened);
  EXPECT_EQ(watch.answerFd, -1);
  opener("exit 3");  // xdg-open: no method available for opening
  EXPECT_EQ(sys::OpenWithDesktopOpener("/x/a.csv", 2000, watch), sys::OpenOutcome::Failed);

  // Answers that come after the wait: a failure, and a viewer that ran.
  const std::string marker = dir.path() + "viewer-ran";
  const struct {
    std::string body;
    bool opened;
  } late[] = {{"/bin/sleep 1; exit 3", false}, {"/bin/sleep 1; echo \"$1\" > '" + marker + "'", true}};
  for (const auto& c : late) {
    opener(c.body);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sys::OpenWithDesktopOpener("/x/b.pdf", 200, watch), sys::OpenOutcome::Undecided) << c.body;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900)) << c.body;
    EXPECT_GE(watch.answerFd, 0);
    EXPECT_EQ(sys::FinishOpenerWatch(watch), c.opened) << c.body;
    EXPECT_EQ(watch.answerFd, -1);
  }
  ::setenv("PATH", savedPath.c_str(), 1);
  std::string ran;
  std::getline(std::ifstream(marker), ran);
  EXPECT_EQ(ran, "/x/b.pdf");  // the opener went on after the wait
  int status = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);  // no go-between left unreaped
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
