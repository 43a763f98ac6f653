// Test double of the platform layer: answers message boxes and file dialogs
// from a script and records everything the program showed, started or opened.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace zel {

class FakePlatform : public Platform {
 public:
  struct Message {
    std::string prompt;
    int style = 0;
    std::string title;
  };
  struct Started {
    std::string program;
    std::vector<std::string> args;
    std::string workingDir;
  };

  // Scripted answers, taken in order; an empty script accepts the first button.
  std::deque<int> msgAnswers;
  // What the user does while a message box is open, before it is answered
  // (mends a file in another program, say); called with the message.
  std::function<void(const Message&)> whileShown;
  // Scripted file dialog answers (nullopt = cancelled); empty script cancels.
  std::deque<std::optional<std::string>> fileAnswers;
  bool startSucceeds = true;
  bool openSucceeds = true;
  // The desktop answers only after the wait: OpenDocument claims success and
  // keeps the late-failure handler in openedLater (run it for a late "no
  // program for the type").
  bool openAnswersLate = false;
  bool otherInstance = false;        // another instance of this user runs
  bool otherUsersInstance = false;   // another user's instance runs
  bool firstInstanceAnswers = true;  // what a call to the first instance gets
  long pid = 4660;
  double timerSeconds = 0.0;
  // The primary screen, at the desktop's origin unless moved, and further
  // screens beside it.
  int screenLeftTwips = 0;
  int screenTopTwips = 0;
  int screenWidthTwips = 1920 * 15;
  int screenHeightTwips = 1080 * 15;
  std::vector<ScreenRect> otherScreens;
  PrinterInfo printer{true, "TestPrinter", 9, 7, 1};
  // Top-level windows of other programs that are open: handle and title.
  std::vector<std::pair<WindowHandle, std::string>> windows;

  // What happened.
  std::vector<Message> messages;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<Started> started;
  std::vector<std::string> opened;
  std::vector<std::function<void()>> openedLater;
  std::vector<std::string> openedUrls;
  std::vector<WindowHandle> broughtToFront;
  int firstInstanceCalls = 0;
  std::function<void()> laterInstanceCall;  // what this instance runs when a later one calls
  std::string clipboard;
  // The desktop's selection (the middle button's paste); none by default,
  // as on a desktop that keeps none.
  std::optional<std::string> selection;
  int beeps = 0;

  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::optional<std::string> ShowOpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveFileDialog(const FileDialogRequest& request) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingDir) override;
  bool OpenDocument(const std::string& path, std::function<void()> failedLater = {}) override;
  bool OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::string ClipboardText() override { return clipboard; }
  std::optional<std::string> SelectionText() override { return selection; }
  void Beep() override { ++beeps; }
  int ScreenWidthTwips() override { return screenWidthTwips; }
  int ScreenHeightTwips() override { return screenHeightTwips; }
  std::vector<ScreenRect> ScreensTwips() override;
  PrinterInfo DefaultPrinter() override { return printer; }
  long ProcessId() override { return pid; }
  bool OtherInstanceRunning(InstanceOwners owners) override {
    return otherInstance || (owners == InstanceOwners::AnyUser && otherUsersInstance);
  }
  void AnswerLaterInstances(std::function<void()> toFront) override { laterInstanceCall = std::move(toFront); }
  bool CallFirstInstance() override {
    ++firstInstanceCalls;
    return firstInstanceAnswers;
  }
  double Timer() override { return timerSeconds; }
  WindowHandle FindTopLevelWindow(const std::string& titlePrefix) override;
  bool BringWindowToFront(WindowHandle window) override;

  // The last message shown, or an empty one.
  Message LastMessage() const { return messages.empty() ? Message{} : messages.back(); }
};

// Installs a FakePlatform for the lifetime of the object and restores the
// previous platform afterwards.
class ScopedFakePlatform {
 public:
  ScopedFakePlatform();
  ~ScopedFakePlatform();
  FakePlatform* operator->() { return &fake_; }
  FakePlatform& operator*() { return fake_; }

 private:
  FakePlatform fake_;
  Platform* previous_;
};

}  // namespace zel
