#include "platform/platform.h"
#include "platform/screen_place.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace zel {

namespace {

Platform* g_platform = nullptr;
const std::string* g_pastedText = nullptr;  // the paste being handed to a handler

// Shows a dialog until it gives nothing or a path outside the system's
// folders; a refused path is named in a message under the dialog's title
// and offered again by its file name.
std::optional<std::string> ChooseOutsideSystemFolders(
    Platform& p, FileDialogRequest request,
    const std::function<std::optional<std::string>(const FileDialogRequest&)>& show) {
  if (!request.initialDir.empty() && !SystemFolderOf(request.initialDir).empty()) request.initialDir.clear();
  for (;;) {
    std::optional<std::string> chosen = show(request);
    if (!chosen || chosen->empty()) return chosen;
    const std::string folder = SystemFolderOf(*chosen);
    if (folder.empty()) return chosen;
    p.MsgBox(*chosen + "\r\nはシステムのフォルダ(" + folder + ")の中にあるため使用できません．\r\n別のフォルダを選んで下さい．",
             vbExclamation, request.title);
    request.fileName = std::filesystem::path(*chosen).filename().string();
  }
}

}  // namespace

std::string SystemFolderOf(const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return {};
  std::error_code ec;
  fs::path p(path);
  if (p.is_relative()) p = fs::current_path(ec) / p;
  fs::path resolved = fs::weakly_canonical(p, ec);
  if (ec) resolved = p.lexically_normal();
  const std::string text = resolved.string();
  for (const char* folder : {"/proc", "/sys", "/dev"}) {
    const std::string f = folder;
    if (text == f || text.rfind(f + "/", 0) == 0) return f;
  }
  return {};
}

std::optional<std::string> Platform::OpenFileDialog(const FileDialogRequest& request) {
  return ChooseOutsideSystemFolders(*this, request, [this](const FileDialogRequest& r) { return ShowOpenFileDialog(r); });
}

std::optional<std::string> Platform::SaveFileDialog(const FileDialogRequest& request) {
  return ChooseOutsideSystemFolders(*this, request, [this](const FileDialogRequest& r) { return ShowSaveFileDialog(r); });
}

Platform& platform() {
  if (!g_platform) throw std::logic_error("no platform installed");
  return *g_platform;
}

Platform* CurrentPlatform() { return g_platform; }

void SetPlatform(Platform* p) { g_platform = p; }

std::string PastedText() {
  if (g_pastedText) return *g_pastedText;
  return g_platform ? g_platform->ClipboardText() : std::string();
}

PastedTextScope::PastedTextScope(std::string text) : text_(std::move(text)), previous_(g_pastedText) {
  g_pastedText = &text_;
}

PastedTextScope::~PastedTextScope() { g_pastedText = previous_; }

int DefaultMsgAnswer(int style) {
  switch (style & 7) {
    case vbOKOnly:
    case vbOKCancel:
      return vbOK;
    case vbAbortRetryIgnore:
      return vbAbort;
    case vbYesNoCancel:
    case vbYesNo:
      return vbYes;
    case vbRetryCancel:
      return vbRetry;
    default:
      return vbOK;
  }
}

namespace {

// A side of a window's place moved so that the window lies within the
// screen's span; a window longer than the span starts where the span does,
// so that its title bar and its top-left controls stay within reach.
double InsideSpan(double at, double size, double spanStart, double spanLength) {
  return std::max(spanStart, std::min(at, spanStart + spanLength - size));
}

// The length two spans share along one axis; nothing when they do not meet.
double SharedSpan(double aStart, double aLength, double bStart, double bLength) {
  return std::max(0.0, std::min(aStart + aLength, bStart + bLength) - std::max(aStart, bStart));
}

}  // namespace

std::optional<size_t> MostOverlappedScreen(const std::vector<ScreenRect>& screens, const ScreenRect& window) {
  std::optional<size_t> home;
  double most = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    const ScreenRect& s = screens[i];
    const double shared = SharedSpan(window.left, window.width, s.left, s.width) *
                          SharedSpan(window.top, window.height, s.top, s.height);
    // On a tie the screen that holds the window's corner keeps it.
    const bool holdsCorner = s.Contains(window.left, window.top);
    if (shared > most ||
        (shared > 0 && shared == most && holdsCorner && !screens[*home].Contains(window.left, window.top))) {
      most = shared;
      home = i;
    }
  }
  return home;
}

FrameFit FitFrameOnScreens(const std::vector<ScreenRect>& screens, std::optional<double> left,
                           std::optional<double> top, double width, double height, double leastWidth,
                           double leastHeight, const FrameMargins& frame) {
  const double sidesWidth = frame.left + frame.right, sidesHeight = frame.top + frame.bottom;
  const ScreenRect primary = screens.empty() ? ScreenRect{} : screens.front();
  const auto centredOn = [&primary](double frameWidth, double frameHeight) {
    return ScreenPlace{primary.left + (primary.width - frameWidth) / 2,
                       primary.top + (primary.height - frameHeight) / 2};
  };
  const ScreenPlace kept = centredOn(width + sidesWidth, height + sidesHeight);
  const ScreenPlace place{left.value_or(kept.left), top.value_or(kept.top)};
  // A title bar's height above the screens' top still leaves most of the
  // window on a screen: that screen takes it, not the primary one.
  const std::optional<size_t> home =
      MostOverlappedScreen(screens, {place.left, place.top, width + sidesWidth, height + sidesHeight});
  const ScreenRect& screen = home ? screens[*home] : primary;
  // Larger than its screen, the window is made smaller where it can be;
  // never larger than it was.
  const auto fitted = [](double size, double least, double room) {
    return std::min(size, std::max(least, room));
  };
  FrameFit fit;
  fit.width = fitted(width, leastWidth, screen.width - sidesWidth);
  fit.height = fitted(height, leastHeight, screen.height - sidesHeight);
  const double frameWidth = fit.width + sidesWidth, frameHeight = fit.height + sidesHeight;
  const ScreenPlace at = home ? place : centredOn(frameWidth, frameHeight);
  fit.place = {InsideSpan(at.left, frameWidth, screen.left, screen.width),
               InsideSpan(at.top, frameHeight, screen.top, screen.height)};
  return fit;
}

ScreenPlace PlaceFrameOnScreens(const std::vector<ScreenRect>& screens, std::optional<double> left,
                                std::optional<double> top, double width, double height, const FrameMargins& frame) {
  return FitFrameOnScreens(screens, left, top, width, height, width, height, frame).place;
}

ScreenPlace PlaceOnScreens(const std::vector<ScreenRect>& screens, std::optional<double> left,
                           std::optional<double> top, double width, double height) {
  return PlaceFrameOnScreens(screens, left, top, width, height, {});
}

namespace sys {

long ProcessId() { return static_cast<long>(::getpid()); }

static std::string ReadLink(const std::string& path) {
  std::string buf(4096, '\0');
  ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  buf.resize(static_cast<size_t>(n));
  return buf;
}

std::string ExecutablePath() { return ReadLink("/proc/self/exe"); }

// The real user id of a process, from its status; nothing when it has ended.
static std::optional<long> ProcessUser(const std::string& pid) {
  std::ifstream status("/proc/" + pid + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Uid:", 0) == 0) return std::strtol(line.c_str() + 4, nullptr, 10);
  }
  return std::nullopt;
}

bool OtherInstanceRunning(InstanceOwners owners) {
  const std::string self = ExecutablePath();
  if (self.empty()) return false;
  const long me = ProcessId();
  const long user = static_cast<long>(::getuid());
  DIR* dir = ::opendir("/proc");
  if (!dir) return false;
  bool found = false;
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (std::stol(name) == me) continue;
    if (ReadLink("/proc/" + name + "/exe") != self) continue;
    // Another user's program file is seen only with the rights to trace
    // its process (as root); it counts for AnyUser alone.
    if (owners == InstanceOwners::ThisUser && ProcessUser(name) != user) continue;
    found = true;
    break;
  }
  ::closedir(dir);
  return found;
}

namespace {

// The full path of an executable file `name` on the PATH; empty when none.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  const std::string folders = path;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    const std::string full = folder + "/" + name;
    struct stat st {};
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0) return full;
    start = end + 1;
  }
  return {};
}

}  // namespace

OpenOutcome OpenWithDesktopOpener(const std::string& target, int waitMs, OpenerWatch& watch) {
  watch = {};
  const std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) return OpenOutcome::NoOpener;
  std::vector<char*> argv{const_cast<char*>(opener.c_str()), const_cast<char*>(target.c_str()), nullptr};
  int answerPipe[2];
  if (::pipe2(answerPipe, O_CLOEXEC) != 0) return OpenOutcome::Failed;
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  // A go-between starts the opener, waits for it to end however long that
  // takes (some desktops' openers run the program they found until it is
  // closed), reports its verdict on the pipe and ends: the opener is never a
  // child of ours. Between fork and exec only calls that are safe in a copy
  // of a threaded program are made.
  const pid_t between = ::fork();
  if (between == 0) {
    char verdict = 'F';
    const pid_t child = ::fork();
    if (child == 0) {
      ::setsid();
      if (devNull >= 0) {
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
      }
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
    if (child > 0) {
      int status = 0;
      pid_t done;
      do {
        done = ::waitpid(child, &status, 0);
      } while (done < 0 && errno == EINTR);
      verdict = done == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 'O' : 'F';
    }
    [[maybe_unused]] const ssize_t written = ::write(answerPipe[1], &verdict, 1);
    ::_exit(0);
  }
  ::close(answerPipe[1]);
  if (devNull >= 0) ::close(devNull);
  if (between < 0) {
    ::close(answerPipe[0]);
    return OpenOutcome::Failed;
  }
  watch = {answerPipe[0], between};
  pollfd wait{answerPipe[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int ready = ::poll(&wait, 1, static_cast<int>(std::max<long long>(0, left.count())));
    if (ready > 0) return FinishOpenerWatch(watch) ? OpenOutcome::Opened : OpenOutcome::Failed;
    if (ready == 0) return OpenOutcome::Undecided;
    if (errno != EINTR) return OpenOutcome::Undecided;
  }
}

bool FinishOpenerWatch(OpenerWatch& watch) {
  if (watch.answerFd < 0) return false;
  char verdict = 'F';
  ssize_t n;
  do {
    n = ::read(watch.answerFd, &verdict, 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1) verdict = 'F';
  ::close(watch.answerFd);
  int status = 0;
  while (::waitpid(static_cast<pid_t>(watch.gobetween), &status, 0) < 0 && errno == EINTR) {
  }
  watch = {};
  return verdict == 'O';
}

double SecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  ::localtime_r(&t, &local);
  const double frac =
      duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 1e6;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

}  // namespace sys
}  // namespace zel
