#include "platform/fake_platform.h"

namespace zel {

int FakePlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
  messages.push_back({prompt, style, title});
  if (whileShown) whileShown(messages.back());
  if (msgAnswers.empty()) return DefaultMsgAnswer(style);
  const int answer = msgAnswers.front();
  msgAnswers.pop_front();
  return answer;
}

std::optional<std::string> FakePlatform::ShowOpenFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<std::string> FakePlatform::ShowSaveFileDialog(const FileDialogRequest& request) {
  return ShowOpenFileDialog(request);
}

bool FakePlatform::StartProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workingDir) {
  started.push_back({program, args, workingDir});
  return startSucceeds;
}

bool FakePlatform::OpenDocument(const std::string& path, std::function<void()> failedLater) {
  opened.push_back(path);
  if (openAnswersLate) {
    openedLater.push_back(std::move(failedLater));
    return true;
  }
  return openSucceeds;
}

bool FakePlatform::OpenUrl(const std::string& url) {
  openedUrls.push_back(url);
  return openSucceeds;
}

Platform::WindowHandle FakePlatform::FindTopLevelWindow(const std::string& titlePrefix) {
  WindowHandle found = 0;
  for (const auto& [handle, title] : windows) {
    if (title.compare(0, titlePrefix.size(), titlePrefix) == 0) found = handle;
  }
  return found;
}

std::vector<ScreenRect> FakePlatform::ScreensTwips() {
  std::vector<ScreenRect> screens{
      {static_cast<double>(screenLeftTwips), static_cast<double>(screenTopTwips), static_cast<double>(screenWidthTwips),
       static_cast<double>(screenHeightTwips)}};
  screens.insert(screens.end(), otherScreens.begin(), otherScreens.end());
  return screens;
}

bool FakePlatform::BringWindowToFront(WindowHandle window) {
  broughtToFront.push_back(window);
  for (const auto& w : windows) {
    if (w.first == window) return true;
  }
  return false;
}

ScopedFakePlatform::ScopedFakePlatform() : previous_(CurrentPlatform()) { SetPlatform(&fake_); }
ScopedFakePlatform::~ScopedFakePlatform() { SetPlatform(previous_); }

}  // namespace zel
