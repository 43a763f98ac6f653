// The layer between the suite and the desktop it runs on.
//
// Everything modal or outside the program goes through here: message boxes,
// file dialogs, starting programs, opening files, the clipboard, the beep, the
// screen and printer defaults, the process id, the instance test and the
// timer clock. Windows install the Qt implementation at start; tests install
// FakePlatform, which answers message boxes from a script and records what was
// shown, started and opened. All texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/message_style.h"

namespace zel {

// The answer a message box of this style gives when it is accepted without a
// choice (its first button).
int DefaultMsgAnswer(int style);

struct FileDialogRequest {
  std::string title;
  // Filter in the classic form "description|pattern|description|pattern".
  std::string filter;
  int filterIndex = 1;
  std::string initialDir;  // ends with "/" or is empty
  std::string fileName;    // offered name, without folder
  std::string defaultExt;  // without dot, added when the user typed none
  bool overwritePrompt = true;
};

// A rectangle of the desktop in twips: a screen's place beside the others.
struct ScreenRect {
  double left = 0, top = 0, width = 0, height = 0;
  // True when the point lies on the rectangle (its right and bottom edges
  // belong to the next screen).
  bool Contains(double x, double y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

// Where a window `width` by `height` goes that was kept at `left`, `top`
// (all in twips), its frame not counted: PlaceFrameOnScreens (in
// platform/screen_place.h, the rule for a window and its frame) with no
// frame. Whole on the screen it overlaps most (one of `screens`, the
// primary one first), moved as little as it takes, or centred on the
// primary screen when it overlaps none; a side not given is centred too.
struct ScreenPlace {
  double left = 0, top = 0;
};
ScreenPlace PlaceOnScreens(const std::vector<ScreenRect>& screens, std::optional<double> left,
                           std::optional<double> top, double width, double height);

// Whose processes count as other instances of a program.
enum class InstanceOwners {
  AnyUser,   // every process the system lets this one see
  ThisUser,  // only those the user running this one runs
};

struct PrinterInfo {
  bool present = false;  // false when the system has no printer at all
  std::string name;
  int paperSize = 9;     // 9 = A4
  int paperBin = 7;      // 7 = automatic
  int orientation = 1;   // 1 = portrait, 2 = landscape
};

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; returns one of MsgResult.
  virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;

  // File dialogs: the chosen full path, or nothing when cancelled. Every
  // file the suite opens or saves through a dialog passes here: a path in
  // the system's own folders (/proc, /sys, /dev, also reached through a
  // link) is refused with a message and the dialog comes back, since reading
  // or writing there can block the program for good; a dialog is never
  // started in one of them either.
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request);
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request);

  // Starts a program directly (never through a shell). False when it could
  // not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workingDir) = 0;

  // Opens a file with the desktop's associated program. False when the
  // desktop says within a short wait that it has none for the file. An
  // answer that takes longer is not waited for: when it then says that no
  // program was found, `failedLater` runs (from the event loop).
  virtual bool OpenDocument(const std::string& path, std::function<void()> failedLater = {}) = 0;
  // Waits up to `maxMs` for the answers of files still being opened, running
  // their `failedLater`; for a program about to end.
  virtual void AwaitOpenings(int maxMs) {}

  // Opens a web or mail address (http, https, mailto) with the desktop's
  // program for it. False when it could not be handed over.
  virtual bool OpenUrl(const std::string& url) { return false; }

  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
  // The text of the desktop's selection, which the middle button pastes;
  // nothing where the desktop keeps no selection.
  virtual std::optional<std::string> SelectionText() { return std::nullopt; }

  virtual void Beep() = 0;

  // Screen size in twips (15 twips a logical pixel): the primary screen's.
  virtual int ScreenWidthTwips() = 0;
  virtual int ScreenHeightTwips() = 0;
  // Every connected screen's area for windows (less panels and docks) on
  // the desktop in twips, the primary screen first.
  virtual std::vector<ScreenRect> ScreensTwips() = 0;

  // The default printer; the first printer when none is marked default.
  virtual PrinterInfo DefaultPrinter() = 0;

  virtual long ProcessId() = 0;

  // True when another process of `owners` runs the same program file as
  // this one.
  virtual bool OtherInstanceRunning(InstanceOwners owners) = 0;
  // The first instance of a program that runs once answers later ones:
  // `toFront` runs in it when a later instance calls. The later instance's
  // call is true when the first one answered.
  virtual void AnswerLaterInstances(std::function<void()> toFront) {}
  virtual bool CallFirstInstance() { return false; }

  // Seconds since midnight, with fractions (the classic Timer clock).
  virtual double Timer() = 0;

  // Top-level windows of other programs. A window is known by a handle;
  // 0 means none.
  using WindowHandle = std::uintptr_t;
  // The window whose title begins with `titlePrefix` (the last such window
  // in the desktop's order), or 0 when no such window is open.
  virtual WindowHandle FindTopLevelWindow(const std::string& titlePrefix) { return 0; }
  // Brings a window of another program to the front; false when it cannot.
  virtual bool BringWindowToFront(WindowHandle window) { return false; }

 protected:
  // The desktop's own dialogs, shown by OpenFileDialog and SaveFileDialog.
  virtual std::optional<std::string> ShowOpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ShowSaveFileDialog(const FileDialogRequest& request) = 0;
};

// The system folder ("/proc", "/sys" or "/dev") that holds `path` once its
// links and "." and ".." are resolved (a relative path counts from the
// current folder); empty for any other path. Nothing of the path is read.
std::string SystemFolderOf(const std::string& path);

// The text a paste brings into a box: the clipboard's, or, while a paste of
// other text is handed to the box's key handler (the selection the middle
// button pastes, a dropped text), that text. A box's handler of the paste
// key reads its text here, whichever way the paste came.
std::string PastedText();

// Makes PastedText give `text` for the lifetime of the scope.
class PastedTextScope {
 public:
  explicit PastedTextScope(std::string text);
  ~PastedTextScope();
  PastedTextScope(const PastedTextScope&) = delete;
  PastedTextScope& operator=(const PastedTextScope&) = delete;

 private:
  std::string text_;
  const std::string* previous_;
};

// The platform the program runs on. Set once at start (or by a test).
Platform& platform();
Platform* CurrentPlatform();  // nullptr when none is installed
void SetPlatform(Platform* p);

// Linux facts shared by the real implementations.
namespace sys {
long ProcessId();
// Another process of `owners` whose executable is ours.
bool OtherInstanceRunning(InstanceOwners owners);
double SecondsSinceMidnight();
std::string ExecutablePath();  // full path of the running program

// What became of a file handed to the desktop's opener.
enum class OpenOutcome {
  Opened,     // the opener ended well: it found a program for the file
  Failed,     // the opener ended with a failure: no program for the file's type
  NoOpener,   // no xdg-open on the PATH
  Undecided,  // the opener still runs after the wait; its answer comes later
};
// An opener whose answer has not come yet: the pipe that brings it (readable
// once the opener ended) and the go-between process to reap then.
struct OpenerWatch {
  int answerFd = -1;
  long gobetween = 0;
};
// Hands `target` to xdg-open, started directly and left to run on its own,
// and waits up to `waitMs` for its answer. An opener without a program for
// the type ends with a failure, on a busy desktop only after seconds; one
// that found a program may also run until that program ends. Undecided
// fills `watch`: FinishOpenerWatch then takes the answer.
OpenOutcome OpenWithDesktopOpener(const std::string& target, int waitMs, OpenerWatch& watch);
// The answer of an undecided opener (waiting for it when it has not come
// yet): true when it opened the file. Closes the pipe and reaps the
// go-between; `watch` is empty afterwards.
bool FinishOpenerWatch(OpenerWatch& watch);
}  // namespace sys

}  // namespace zel
