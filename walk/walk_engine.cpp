/*
 * Drives a program's window with random or recorded user events and stops at the first broken
 * promise. Run opens the window, then feeds it one event line after another through Step, which
 * performs the event, compares the window and the files before and after, and at intervals runs a
 * longer check of saving, undo or restart. Dialogs, messages and file dialogs raised on the way
 * come back to the same Walker through its platform and modal runner, and are answered by draw,
 * from the record or by rule. PrepareScratch must have filled the folders before RunWalk, since
 * the Walker lists them once when it is made.
 */
#include "walk/walk_engine.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "common/ui/startup_dialog.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "platform/fake_platform.h"
#include "walk/walk_state.h"
#include "window_rig/user_keys.h"

namespace zel::walk {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kWalkUser = 65534;  // nobody
constexpr const char* kContinueCaption = "前回終了時の続きからスタート";
// A check answers the question of this title with No when it offers Yes, No and Cancel, so that
// ending the program writes no data file.
constexpr const char* kCloseQuestionTitle = "終了確認";

// Each path ends in '/', so a file name can be put straight behind it, and Encode can cut it off
// as a prefix.
struct Dirs {
  std::string app, home, dataHome, files;
};

// "/tmp/w" and "/tmp/w/" both give "/tmp/w/app/", "/tmp/w/home/", "/tmp/w/home/share/" and
// "/tmp/w/files/".
Dirs DirsOf(const std::string& scratch) {
  std::string root = scratch;
  if (root.empty() || root.back() != '/') root += "/";
  return {root + "app/", root + "home/", root + "home/share/", root + "files/"};
}

// What a file holds, as a short digest, read again only when its size or
// time of change moved.
std::string Digest(const std::string& path, const struct stat& st) {
  // Kept for the whole process, because the program folder is listed again after ordinary steps
  // and reading all of it each time would be slow.
  static std::map<std::string, std::pair<std::string, std::string>> known;
  const std::string stamp = std::to_string(st.st_size) + "/" + std::to_string(st.st_mtim.tv_sec) + "." +
                            std::to_string(st.st_mtim.tv_nsec);
  auto it = known.find(path);
  if (it != known.end() && it->second.first == stamp) return it->second.second;
  const std::string bytes = ReadFileBytes(path).value_or("");
  // The length stands beside the hash so that a report says something a person can use. std::hash
  // promises equal values just within one run, so digests are compared here and not stored for a
  // later run.
  const std::string digest = std::to_string(bytes.size()) + " bytes, digest " +
                             std::to_string(std::hash<std::string>{}(bytes));
  known[path] = {stamp, digest};
  return digest;
}

// Every file below `folder` with what it holds.
std::map<std::string, std::string> Listing(const std::string& folder) {
  // A folder that cannot be opened gives an empty map, because the error goes to `ec` and ends the
  // loop.
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    struct stat st {};
    // lstat looks at a link itself, so a link to a folder is listed as a file. An entry that
    // vanished since the iterator saw it is passed over.
    if (::lstat(it->path().c_str(), &st) != 0) continue;
    const std::string relative = fs::relative(it->path(), folder).generic_string();
    if (S_ISDIR(st.st_mode)) {
      // The slash keeps a folder apart from a file of that name. The fixed word means that a
      // folder is noticed when it is made or removed, but not when its time of change moves.
      files[relative + "/"] = "folder";
      continue;
    }
    files[relative] = Digest(it->path().string(), st);
  }
  return files;
}

// The files handed to another part of the suite or another program as it
// is asked (the report's hand-off files, written whenever a preview opens;
// the values asked of the drawing's value program), which no promise is
// about.
bool HandOffFile(const std::string& name) {
  const std::string file = UpperAscii(fs::path(name).filename().string());
  return file == "ZEL8DATA.TMP" || file == "ZEL8IMG.TMP" || file == "ZEL8IMG.BMP" || file == "KORVANA_PARA.DAT";
}

// The first line where two texts differ, each as it stands there.
std::string FirstDifferentLine(const std::string& a, const std::string& b) {
  const std::vector<std::string> la = SplitLines(a), lb = SplitLines(b);
  for (size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const std::string x = i < la.size() ? la[i] : "(none)";
    const std::string y = i < lb.size() ? lb[i] : "(none)";
    if (x != y) return "line " + std::to_string(i + 1) + ":\n      「" + x + "」\n      「" + y + "」\n";
  }
  return "the same lines\n";
}

bool SettingsFile(const std::string& name) { return UpperAscii(fs::path(name).extension().string()) == ".MNU"; }

// An empty result means no difference among the names not ignored, which is what the callers test
// for. Left empty, `ignored` leaves nothing out.
std::string ListingDifference(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after,
                              const std::function<bool(const std::string&)>& ignored = {}) {
  std::string out;
  for (const auto& [name, what] : before) {
    if (ignored && ignored(name)) continue;
    auto it = after.find(name);
    if (it == after.end()) {
      out += "  " + name + ": removed\n";
    } else if (it->second != what) {
      out += "  " + name + ": written (" + it->second + ")\n";
    }
  }
  for (const auto& [name, what] : after) {
    if (ignored && ignored(name)) continue;
    if (!before.count(name)) out += "  " + name + ": made (" + what + ")\n";
  }
  return out;
}

// The kind tag a file name ends in ("Z8GR"), upper case.
std::string KindOf(const std::string& name) {
  // "a.b.z8gr" gives "Z8GR", as the last dot counts. A name without a dot gives an empty kind.
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : UpperAscii(name.substr(dot + 1));
}

// Damaged copies of a sample, each a way a file gets damaged or changed
// outside the suite: cut short, a line written twice, a line lost, saved by
// an editor in UTF-8 without its mark, a byte that is no character.
void WriteDamagedCopies(const std::string& sample, const std::string& files) {
  const std::optional<std::string> bytes = ReadFileBytes(sample);
  if (!bytes || bytes->empty()) return;
  const std::string name = fs::path(sample).filename().string();
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes->size()) {
    const size_t lf = bytes->find('\n', start);
    // A line keeps its line feed, and the last one may lack it, so joining the lines again gives
    // the sample's exact bytes apart from the line doubled or lost.
    const size_t end = lf == std::string::npos ? bytes->size() : lf + 1;
    lines.push_back(bytes->substr(start, end - start));
    start = end;
  }
  const auto join = [](const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += l;
    return s;
  };
  WriteFileAtomic(files + "cut_" + name, bytes->substr(0, bytes->size() / 2));
  // More than six lines ensure that the sixth exists and that another follows it, so the damage
  // falls inside the file and not at its end.
  if (lines.size() > 6) {
    std::vector<std::string> twice = lines;
    twice.insert(twice.begin() + 5, lines[5]);
    WriteFileAtomic(files + "twice_" + name, join(twice));
    std::vector<std::string> lost = lines;
    lost.erase(lost.begin() + 5);
    WriteFileAtomic(files + "lost_" + name, join(lost));
  }
  WriteFileAtomic(files + "utf8_" + name, Cp932ToUtf8(*bytes));
  std::string bad = *bytes;
  // In CP932 0x81 begins a character of two bytes and 0x7F cannot be its second. In a file of 300
  // bytes they stand at 100 and 101, the first over an old byte and the second put in, which makes
  // 301.
  bad[bad.size() / 3] = '\x81';
  bad.insert(bad.size() / 3 + 1, "\x7F");
  WriteFileAtomic(files + "byte_" + name, bad);
}

// ---- events --------------------------------------------------------------

std::vector<std::string> Fields(const std::string& line) {
  // Splits at blanks of any kind, so a field that may hold a blank has to pass through EscapeField
  // first. An empty line gives no fields.
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string f;
  while (in >> f) out.push_back(f);
  return out;
}

// ---- the widgets a user can reach ------------------------------------------

bool Reachable(const QWidget* w, const QWidget& top) {
  // A null widget counts as not reachable, so the result of a search can be passed on unchecked.
  // Widgets of another window, such as a dialog above this one, are left out by the window test.
  return w && w->window() == &top && w->isVisible() && w->isEnabled();
}

// Looks at the parents up to the window, not at the widget itself: a combo box is not inside a
// combo box, but its edit line is.
bool InsideOf(const QWidget* w, const char* className) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (p->inherits(className)) return true;
  }
  return false;
}

// Goes by the class name, so picture widgets are found without their type being known here.
bool IsPicture(const QWidget* w) { return std::string(w->metaObject()->className()).find("PictureBox") != std::string::npos; }

std::string QtText(const QString& s) { return s.toStdString(); }

QString Plain(QString text) { return text.remove('&'); }

QPushButton* ButtonCaptioned(QWidget& window, const QString& caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->window() == &window && Plain(b->text()) == caption) return b;
  }
  return nullptr;
}

// The window's undo (0) or redo (1) button; of several (one a page), an
// enabled one.
QPushButton* UndoButton(QWidget& window, int which) {
  // A window that also derives from TopBandControls names its buttons itself. An empty entry there
  // falls through to the search by caption.
  if (auto* band = dynamic_cast<TopBandControls*>(&window)) {
    if (band->BtnUndoRedo[static_cast<size_t>(which)]) return band->BtnUndoRedo[static_cast<size_t>(which)];
  }
  const QString caption = which == 0 ? QStringLiteral("元に戻す") : QStringLiteral("やり直し");
  // The first disabled match is kept as a fallback. So null means that the window has no such
  // button, and a disabled button means that there is nothing to undo or redo now;
  // CheckUndoAndRedo relies on the difference.
  QPushButton* any = nullptr;
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->window() != &window || Plain(b->text()) != caption) continue;
    if (b->isEnabled()) return b;
    if (!any) any = b;
  }
  return any;
}

QPushButton* CopyButton(QWidget& window) {
  if (auto* band = dynamic_cast<TopBandControls*>(&window)) {
    if (band->BtnClipCopy) return band->BtnClipCopy;
  }
  return ButtonCaptioned(window, QStringLiteral("COPY"));
}

void Settle() {
  // Three rounds, because handling one event can post others that need a further round. Each
  // processEvents call is held to about 5 ms of work, so a window that keeps posting events cannot
  // hold the walk here.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

void ClosePopups() {
  // Closes from the innermost popup outward. The limit of eight ends the loop when a popup refuses
  // to close.
  for (int i = 0; i < 8; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    popup->close();
    Settle();
  }
}

// Qt's messages while a walk runs; a warning breaks promise a.
std::vector<std::string>& QtWarnings() {
  // One list for the process, because Qt's message handler is a plain function that is given no
  // Walker. Step empties it before it performs an event.
  static std::vector<std::string> warnings;
  return warnings;
}

void KeepQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // Warnings, critical and fatal messages go on and count against promise a.
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  // The offscreen platform's word that it has no window manager to tell a
  // window's size hints: about the walk's screen, not the program.
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  QtWarnings().push_back(text.toStdString());
  std::fprintf(stderr, "Qt: %s\n", text.toLocal8Bit().constData());
}

// A check ran into a broken promise.
struct Broken {
  // The promise's letter as PromiseText knows it, 'a' to 'g'.
  char promise;
  std::string text;
};

class Walker;

// The platform the walk answers: messages and file dialogs are the walk's.
class WalkPlatform : public FakePlatform {
 public:
  // Runs while the Walker is still being built, so it may store the reference but not use it.
  explicit WalkPlatform(Walker& walker) : walker_(walker) {}
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  double Timer() override { return sys::SecondsSinceMidnight(); }

 protected:
  std::optional<std::string> ShowOpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveFileDialog(const FileDialogRequest& request) override;

 private:
  Walker& walker_;
};

// Owns all of one walk: the platform, the modal runner, the program's state and its window. While
// it lives it is the process's platform and message handler, so there can be one at a time. Run is
// called once; the answer methods are called back from inside Step while the program waits for a
// message or a dialog.
class Walker {
 public:
  Walker(const WalkTarget& target, const WalkOptions& options);
  ~Walker();
  WalkOutcome Run();

  int AnswerMessage(const std::string& prompt, int style, const std::string& title);
  std::optional<std::string> AnswerFile(const FileDialogRequest& request, bool save);
  int RunDialog(QDialog& dialog);

 private:
  // Random draws events and answers from rng_, Replay takes them from queue_, and Check answers by
  // rule and records nothing.
  enum class Mode { Random, Replay, Check };

  // A check answers by rule for its length: the mode, the file a dialog is
  // answered with and the second instance come back on every way out.
  class CheckScope {
   public:
    // A check's answers are left out of the record. A replay runs the same check again from its "S
    // check" line and gives the same answers by rule.
    explicit CheckScope(Walker& w) : w_(w), mode_(w.mode_) { w.mode_ = Mode::Check; }
    ~CheckScope() {
      w_.mode_ = mode_;
      w_.checkAnswer_.reset();
      w_.platform_.otherInstance = false;
    }
    // A copy would put the mode back a second time, at a moment when another mode may be in force.
    CheckScope(const CheckScope&) = delete;
    CheckScope& operator=(const CheckScope&) = delete;

   private:
    Walker& w_;
    Mode mode_;
  };

  // What the dialogs of one step were answered with.
  struct StepNotes {
    // Messages, file dialogs and other dialogs all count here. CheckAfterStep takes the step as
    // given up when this number equals the cancels.
    int answers = 0;
    int cancels = 0;
    bool lastGivenUp = false;  // the last dialog of the step was cancelled or closed
    // Set for an open dialog, not for a save: a refusal counts as one when a file had been picked
    // to be read.
    bool fileChosen = false;
    bool refused = false;
    bool innerAccepted = false;  // a dialog opened from another dialog was ended by its own button
    std::vector<std::string> messages;
  };

  void Log(const std::string& line);
  std::optional<std::string> Take(const std::string& kind);
  std::string Encode(const std::string& path) const;
  std::string Decode(const std::string& path) const;

  // The walk's windows.
  std::unique_ptr<QWidget> Open(ProgramState& st, const std::string& argument, bool& loaded);
  void Start(const std::string& argument);
  void Step(const std::string& event);
  bool Perform(QWidget& top, const std::string& action);
  std::string RandomAction(QWidget& top, bool inDialog);
  std::string RandomKeys(QWidget* target);
  std::string RandomNumber();
  void SendKeys(QWidget* w, const std::string& spec);
  bool ClickMenu(QWidget& top, const std::string& path);
  void EndDialog(QDialog& dialog, const std::string& how);

  // The promises.
  void CheckAfterStep(const WindowState& before, const std::map<std::string, std::string>& filesBefore,
                      const std::string& documentBefore);
  // The folder and name the save offers now (its dialog cancelled) and the
  // COPY text: what the window shows nowhere else of its document.
  std::string ProbeDocument();
  // Gives the fresh window on the saved file the view of the walked one:
  // what no file keeps (the window's own sameView) and the pages shown.
  void ShowAsWalked(QWidget& fresh, const WindowState& walked);
  void CheckSaveAndOpen();    // b and f
  void CheckUndoAndRedo();    // c
  void CheckEndAndContinue(); // e
  void Restart(const WindowState& before, const std::string& how);
  void Fail(char promise, const std::string& text);
  std::map<std::string, std::string> UserFiles() const;
  void NoteBaseline();
  bool UndoEmpty();
  std::string CopyText(QWidget& window);
  void ArmWatch();
  void DisarmWatch();

  // Held by reference, so the target has to outlive the walker. The options are a copy.
  const WalkTarget& target_;
  WalkOptions options_;
  Dirs dirs_;
  StartUpEnvironment env_;
  // The one source of chance for events and answers. A draw added, dropped or moved anywhere
  // changes all that follows, and a seed noted in an old report then leads elsewhere; the recorded
  // event lines do not depend on it.
  std::mt19937_64 rng_;
  Mode mode_ = Mode::Random;
  // The lines of the record still to be replayed, in the order they were written.
  std::deque<std::string> queue_;
  WalkPlatform platform_;
  std::unique_ptr<ScopedModalRunner> runner_;
  // Declared before window_, so that the window, which was opened on a reference to it, is
  // destroyed first.
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<QWidget> window_;
  // The program folder as it was before the first step. The listing after a step has to equal it.
  std::map<std::string, std::string> programFolder_;
  // The window as it stood when undo was last empty, which is what undoing everything must give
  // back.
  std::optional<WindowState> baseline_;
  StepNotes notes_;
  // RunDialog also hands a result back here: -3 when the continue button is there but disabled, -4
  // when the start-up dialog has none. Restart reads it and sets -1 again.
  int startChoice_ = -1;  // the start-up button the next start takes; -2: the continue button
  int dialogDepth_ = 0;   // dialogs open, one inside another
  std::optional<std::string> checkAnswer_;  // the file a check's dialog is answered with
  int stepNumber_ = 0;
  int checks_ = 0;
  int saved_ = 0;
  // Raised for a further start, which then runs under another process number.
  long pid_ = 4660;
  std::vector<std::string> samples_;     // the shipped samples of this program, relative to app
  std::vector<std::string> otherFiles_;  // other programs' samples and the damaged copies
  // The watch over a step's time.
  std::atomic<bool> stepRunning_{false};
  // Written by the walking thread and read by the watch, hence atomic, as are the two flags beside
  // it.
  std::atomic<int64_t> stepStartMs_{0};
  std::atomic<bool> stopWatch_{false};
  std::thread watch_;
};

int WalkPlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
  // Recorded before the answer, so that a check can note the length of the list and later read
  // just the messages that came after.
  messages.push_back({prompt, style, title});
  return walker_.AnswerMessage(prompt, style, title);
}

std::optional<std::string> WalkPlatform::ShowOpenFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return walker_.AnswerFile(request, false);
}

std::optional<std::string> WalkPlatform::ShowSaveFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return walker_.AnswerFile(request, true);
}

// Taken from the steady clock, so setting the system's time can neither trip the watch nor hold it
// back.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Walker::Walker(const WalkTarget& target, const WalkOptions& options)
    : target_(target), options_(options), dirs_(DirsOf(options.scratch)), rng_(options.seed), platform_(*this) {
  env_.appPath = dirs_.app;
  env_.dataHome = dirs_.dataHome;
  // A record given in the options decides the mode; the seed then no longer chooses the events.
  if (!options_.replay.empty()) {
    mode_ = Mode::Replay;
    queue_.assign(options_.replay.begin(), options_.replay.end());
  }
  platform_.pid = pid_;
  SetPlatform(&platform_);
  runner_ = std::make_unique<ScopedModalRunner>([this](QDialog& d) { return RunDialog(d); });
  qInstallMessageHandler(KeepQtMessage);
  // The files the open dialogs are answered with.
  std::error_code ec;
  // A program folder without samples is no error: `ec` takes it and the lists stay empty.
  for (const auto& e : fs::directory_iterator(dirs_.app + "Sample", ec)) {
    const std::string name = e.path().filename().string();
    // A target without a kind gets no samples of its own, and all the shipped files go to the
    // other list.
    if (!target_.kind.empty() && KindOf(name) == UpperAscii(target_.kind)) {
      samples_.push_back("$app/Sample/" + name);
    } else {
      otherFiles_.push_back("$app/Sample/" + name);
    }
  }
  for (const auto& e : fs::directory_iterator(dirs_.files, ec)) otherFiles_.push_back("$files/" + e.path().filename().string());
  // A folder is read in no fixed order. Without the sorting, the same draw would pick another file
  // on another machine.
  std::sort(samples_.begin(), samples_.end());
  std::sort(otherFiles_.begin(), otherFiles_.end());
  // Taken before the program first starts, so that a file written during its start is noticed too.
  programFolder_ = Listing(dirs_.app);
  // The walking thread cannot report its own hang, so a second thread looks at the clock ten times
  // a second.
  watch_ = std::thread([this] {
    while (!stopWatch_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (stepRunning_ && NowMs() - stepStartMs_ > options_.stepLimitMs) {
        std::fprintf(stdout, "broken promise a (%s) at step %d of %s, seed %llu\n  the step did not answer within %d s\n",
                     PromiseText('a').c_str(), stepNumber_, target_.program.c_str(),
                     static_cast<unsigned long long>(options_.seed), options_.stepLimitMs / 1000);
        std::fflush(stdout);
        // Leaves at once without running destructors, as the thread that would have to run them is
        // the one that hangs. That is why the output is flushed just before.
        std::_Exit(4);
      }
    }
  });
}

Walker::~Walker() {
  // The thread must be joined before its members go, because destroying a running std::thread ends
  // the process. It wakes every 100 ms, so the wait is short.
  stopWatch_ = true;
  if (watch_.joinable()) watch_.join();
  // The window goes while the runner and the platform are still in place, so a question it asks on
  // its way out still finds an answer.
  window_.reset();
  runner_.reset();
  SetPlatform(nullptr);
  qInstallMessageHandler(nullptr);
}

void Walker::ArmWatch() {
  // The time is set before the flag. The other way round, the watch could see a running step with
  // the start time of an old one and stop the walk for nothing.
  stepStartMs_ = NowMs();
  stepRunning_ = true;
}

void Walker::DisarmWatch() { stepRunning_ = false; }

void Walker::Log(const std::string& line) {
  if (mode_ == Mode::Check) return;
  if (options_.record) {
    *options_.record << line << '\n';
    // Flushed at each line, so that after a crash or the watch's exit the record still ends with
    // the event that led there.
    options_.record->flush();
  }
}

std::optional<std::string> Walker::Take(const std::string& kind) {
  // Takes the front line if it is of this kind and else leaves the queue alone. With "M 6" in
  // front, Take("M") gives "6", while Take("F") gives nothing and the line waits for its own
  // reader.
  if (queue_.empty()) return std::nullopt;
  const std::string& front = queue_.front();
  if (front.rfind(kind + " ", 0) != 0 && front != kind) return std::nullopt;
  std::string rest = front.size() > kind.size() ? front.substr(kind.size() + 1) : std::string();
  queue_.pop_front();
  return rest;
}

// Writes scratch paths by a mark, such as "$files/walk_3.TOY", so a record can be replayed in
// another scratch folder. A path outside the three folders is kept as it is.
std::string Walker::Encode(const std::string& path) const {
  if (path.rfind(dirs_.app, 0) == 0) return "$app/" + path.substr(dirs_.app.size());
  if (path.rfind(dirs_.files, 0) == 0) return "$files/" + path.substr(dirs_.files.size());
  if (path.rfind(dirs_.home, 0) == 0) return "$home/" + path.substr(dirs_.home.size());
  return path;
}

// Undoes Encode; the numbers are the lengths of the marks "$app/", "$files/" and "$home/".
std::string Walker::Decode(const std::string& path) const {
  if (path.rfind("$app/", 0) == 0) return dirs_.app + path.substr(5);
  if (path.rfind("$files/", 0) == 0) return dirs_.files + path.substr(7);
  if (path.rfind("$home/", 0) == 0) return dirs_.home + path.substr(6);
  return path;
}

// ---- answers ----------------------------------------------------------------

int Walker::AnswerMessage(const std::string& prompt, int style, const std::string& title) {
  // ZEL_WALK_TRACE set: every message on the error stream, to follow a path.
  if (std::getenv("ZEL_WALK_TRACE")) std::fprintf(stderr, "walk: message %s: %s\n", title.c_str(), prompt.c_str());
  // Returns before anything is noted or logged, so a check leaves no trace in the step's notes.
  if (mode_ == Mode::Check) {
    // The low three bits of the style tell which buttons the message has.
    if (title == kCloseQuestionTitle && (style & 7) == vbYesNoCancel) return vbNo;
    return DefaultMsgAnswer(style);
  }
  notes_.messages.push_back(title + ": " + prompt);
  // An open counts as refused by how its message begins. The two beginnings here hold for all
  // targets, and a profile can add its own.
  if (prompt.rfind("選択したファイルは", 0) == 0 || prompt.rfind("データ読込に失敗", 0) == 0) notes_.refused = true;
  for (const std::string& r : target_.profile.refusals) {
    if (prompt.rfind(r, 0) == 0) notes_.refused = true;
  }
  int answer = DefaultMsgAnswer(style);
  if (mode_ == Mode::Replay) {
    // Without a message line in front, the replay gives the default answer and leaves the queue as
    // it is.
    if (auto a = Take("M")) answer = std::atoi(a->c_str());
  } else {
    std::vector<int> buttons;
    switch (style & 7) {
      case vbOKCancel: buttons = {vbOK, vbCancel}; break;
      case vbAbortRetryIgnore: buttons = {vbAbort, vbRetry, vbIgnore}; break;
      case vbYesNoCancel: buttons = {vbYes, vbNo, vbCancel}; break;
      case vbYesNo: buttons = {vbYes, vbNo}; break;
      case vbRetryCancel: buttons = {vbRetry, vbCancel}; break;
      default: buttons = {vbOK}; break;
    }
    // Even a lone OK draws a number, so messages with one button take part in the order of draws
    // too.
    answer = buttons[rng_() % buttons.size()];
  }
  Log("M " + std::to_string(answer));
  ++notes_.answers;
  if (answer == vbCancel) ++notes_.cancels;
  // A message takes back the "given up" of a dialog before it, whatever its answer. A file saved
  // and then Cancel at a later message gives 2 answers, 1 cancel and no giving up, so promise d is
  // not asked of that step.
  notes_.lastGivenUp = false;
  return answer;
}

std::optional<std::string> Walker::AnswerFile(const FileDialogRequest& request, bool save) {
  std::optional<std::string> answer;
  // No file set means that the dialog is cancelled, which is how ProbeDocument looks at a save
  // without making one.
  if (mode_ == Mode::Check) return checkAnswer_;
  if (mode_ == Mode::Replay) {
    // Both "-" and a missing line cancel the dialog.
    if (auto a = Take("F"); a && *a != "-") answer = Decode(*a);
  } else {
    // Of 100 draws 15 cancel. A save then takes 20 for writing over a file made before and 65 for
    // a new name. An open takes 35 for the program's own samples, 20 for files the walk saved, 25
    // for foreign or damaged ones and 5 for a file that does not exist.
    const int r = static_cast<int>(rng_() % 100);
    std::string ext = request.defaultExt;
    if (ext.empty()) {
      // Without a default extension, the first pattern of the filter gives it: from
      // "(*.TOY)|*.TOY" the letters and digits after "*." are read up to the bracket, "TOY".
      const size_t star = request.filter.find("*.");
      if (star != std::string::npos) {
        size_t end = star + 2;
        while (end < request.filter.size() && std::isalnum(static_cast<unsigned char>(request.filter[end]))) ++end;
        ext = request.filter.substr(star + 2, end - star - 2);
      }
    }
    // Just the files saved by random answers, known by "walk_". The folder also holds sample
    // copies and the files of check b, which a random save must not write over.
    std::vector<std::string> made;
    for (const auto& e : fs::directory_iterator(dirs_.files)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("walk_", 0) == 0) made.push_back("$files/" + name);
    }
    std::sort(made.begin(), made.end());
    // An empty list gives nothing and draws nothing, and the dialog is then cancelled.
    const auto pick = [this](const std::vector<std::string>& from) {
      return from.empty() ? std::optional<std::string>() : std::optional<std::string>(from[rng_() % from.size()]);
    };
    std::optional<std::string> chosen;
    if (r < 15) {
      chosen = std::nullopt;
    } else if (save) {
      if (r < 35 && !made.empty()) {
        chosen = pick(made);
      } else {
        chosen = "$files/walk_" + std::to_string(++saved_) + (ext.empty() ? "" : "." + ext);
      }
    } else if (r < 50) {
      chosen = pick(samples_);
    } else if (r < 70) {
      chosen = pick(made);
    } else if (r < 95) {
      chosen = pick(otherFiles_);
    } else {
      chosen = "$files/missing." + (ext.empty() ? std::string("DAT") : ext);
    }
    if (chosen) answer = Decode(*chosen);
  }
  Log("F " + (answer ? Encode(*answer) : std::string("-")));
  ++notes_.answers;
  notes_.lastGivenUp = !answer;
  if (!answer) {
    ++notes_.cancels;
  } else if (!save) {
    // Marks that the program was given a file to read; together with a refusal this makes
    // CheckAfterStep expect an unchanged window.
    notes_.fileChosen = true;
  }
  return answer;
}

// Stands in for the dialog's own event loop: it shows the dialog, works it and returns its result.
// A dialog opened from this one comes back here, one level deeper, while the outer call is still
// inside Perform. The lines of the inner dialog therefore lie in the record between those of the
// outer one, and a replay reads them in that order.
int Walker::RunDialog(QDialog& dialog) {
  const std::string cls = dialog.metaObject()->className();
  ++dialogDepth_;
  // Brings the depth down again on all the ways out below.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{dialogDepth_};
  Log("D " + cls);
  dialog.show();
  testing_window::ActivateWindowOf(&dialog);
  Settle();
  TagWidgets(dialog);
  auto* startUp = dynamic_cast<StartUp*>(&dialog);
  // With a choice set, the start-up dialog is answered by that button and not counted. Without one
  // it is handled like any other dialog.
  if (startUp && startChoice_ != -1) {
    int index = startChoice_;
    if (index == -2) {
      // Turns -2 into the index of the button with the continue caption; a negative index
      // afterwards means that there is no such button.
      index = -1;
      for (size_t i = 0; i < startUp->BtnStart.size(); ++i) {
        if (startUp->BtnStart[i] && Plain(startUp->BtnStart[i]->text()) == QString::fromUtf8(kContinueCaption)) {
          index = static_cast<int>(i);
        }
      }
      if (index < 0) {
        // A program whose start offers no last run in its place (the cam
        // curve editor shows what is registered there): it starts by that
        // button, and a new start has nothing of the last run to give back.
        startChoice_ = -4;
        // The second button is tried first, then the first one that is enabled. With none enabled
        // the index stays negative and button 0 is taken.
        if (startUp->BtnStart[1] && startUp->BtnStart[1]->isEnabled()) index = 1;
        for (size_t i = 0; i < startUp->BtnStart.size() && index < 0; ++i) {
          if (startUp->BtnStart[i] && startUp->BtnStart[i]->isEnabled()) index = static_cast<int>(i);
        }
        startUp->BtnStart_Click(std::max(index, 0));
        dialog.hide();
        return dialog.result();
      }
      if (!startUp->BtnStart[static_cast<size_t>(index)]->isEnabled()) {
        startChoice_ = -3;  // told by the restart
        dialog.reject();
        return dialog.result();
      }
    }
    // Used up by one dialog, so that a start-up dialog opened later in the walk is not answered by
    // it too.
    startChoice_ = -1;
    startUp->BtnStart_Click(index);
    dialog.hide();
    return dialog.result();
  }
  if (mode_ == Mode::Check) {
    dialog.reject();
    dialog.hide();
    return dialog.result();
  }
  // Counted before any dialog opened inside it, while its own cancel is counted after them,
  // further down.
  ++notes_.answers;
  if (mode_ == Mode::Replay) {
    if (!queue_.empty() && queue_.front() == "D " + cls) queue_.pop_front();
    // Runs the recorded actions until the dialog closes or its end line comes. When the record has
    // neither in front, Escape ends it, so a record that no longer fits cannot leave the dialog
    // open.
    while (dialog.isVisible()) {
      if (auto a = Take("A")) {
        Perform(dialog, *a);
        Settle();
        continue;
      }
      if (auto e = Take("E")) {
        EndDialog(dialog, *e);
      } else {
        EndDialog(dialog, "escape");
      }
      break;
    }
  } else {
    // Qt's own dialogs (the printer's) are answered, not walked: a button
    // of theirs may open a dialog of Qt's that no script can answer.
    const bool qtOwn = std::string(dialog.metaObject()->className()).rfind("Q", 0) == 0;
    const int actions = qtOwn ? 0 : static_cast<int>(rng_() % 6);
    for (int i = 0; i < actions && dialog.isVisible(); ++i) {
      const std::string a = RandomAction(dialog, true);
      if (a.empty()) break;
      Log("A " + a);
      Perform(dialog, a);
      Settle();
    }
    if (dialog.isVisible()) {
      // One draw in three each for Escape, the close button and one of the dialog's own buttons.
      const int r = static_cast<int>(rng_() % 3);
      const std::string how = r == 0 || qtOwn ? "escape" : r == 1 ? "close" : "button";
      if (how == "button") {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
          // Checkable buttons are left out, since a tick or a radio button does not end a dialog.
          if (Reachable(b, dialog) && !b->isCheckable()) buttons.push_back(b);
        }
        if (!buttons.empty()) {
          QAbstractButton* b = buttons[rng_() % buttons.size()];
          const std::string a = "click " + WidgetPath(b) + " " + std::to_string(b->width() / 2) + " " +
                                std::to_string(b->height() / 2);
          // Logged as an ordinary action and not as an ending, so a replay needs no rule for it.
          // If the button leaves the dialog open, the Escape below is logged as the end.
          Log("A " + a);
          Perform(dialog, a);
          Settle();
        }
        if (dialog.isVisible()) {
          Log("E escape");
          EndDialog(dialog, "escape");
        }
      } else {
        Log("E " + how);
        EndDialog(dialog, how);
      }
    }
  }
  Settle();
  const auto& choices = target_.profile.choiceDialogs;
  // Some dialogs hand over a choice without being accepted. Those named by the profile count as
  // answered whatever their result.
  const bool answered = dialog.result() == QDialog::Accepted ||
                        std::find(choices.begin(), choices.end(), cls) != choices.end();
  if (!answered) ++notes_.cancels;
  if (answered && dialogDepth_ > 1) notes_.innerAccepted = true;
  // Set after the inner dialogs have ended, so the outermost dialog has the last word: an inner OK
  // followed by an outer cancel leaves the step given up.
  notes_.lastGivenUp = !answered;
  if (dialog.isVisible()) dialog.hide();
  return dialog.result();
}

void Walker::EndDialog(QDialog& dialog, const std::string& how) {
  if (how == "close") {
    dialog.close();
  } else {
    // Any word other than "close" means Escape.
    QTest::keyClick(&dialog, Qt::Key_Escape);
  }
  Settle();
  // A dialog that takes neither Escape nor its close button is left the
  // way a user gets out of it at last.
  if (dialog.isVisible()) dialog.reject();
}

// ---- actions ------------------------------------------------------------------

std::string Walker::RandomNumber() {
  // Nine forms with equal odds: whole numbers, decimals, values below one, negatives from -1 to
  // -50 and a few fixed ones.
  switch (rng_() % 9) {
    case 0: return std::to_string(rng_() % 10);
    case 1: return std::to_string(rng_() % 1000);
    case 2: return std::to_string(rng_() % 100) + "." + std::to_string(rng_() % 100);
    case 3: return "0." + std::to_string(rng_() % 1000);
    case 4: return "-" + std::to_string(1 + rng_() % 50);
    case 5: return "0.000012";
    // Gives 1.50 to 20.50, a writing that loses its last zero where a box shows the number's own
    // form.
    case 6: return std::to_string(1 + rng_() % 20) + ".50";
    case 7: return "1.5";
    default: return std::to_string(10 + rng_() % 90);
  }
}

std::string Walker::RandomKeys(QWidget* target) {
  // One draw is compared with rising limits, so the gap between two limits is the odds in percent:
  // 30 for replacing the text by a number, 14 for adding one. The letter before the colon tells
  // SendKeys what to do with the rest.
  const int r = static_cast<int>(rng_() % 100);
  if (r < 30) return "r:" + RandomNumber();
  if (r < 44) return "t:" + RandomNumber();
  if (r < 47) return "t:-";
  if (r < 50) return "t:.";
  if (r < 52) return "t: ";
  if (r < 54) return "t:1,450";
  if (r < 56) return "u:１２．５";
  if (r < 58) return "t:1e999";
  if (r < 59) return "t:" + std::string(120, '7');
  if (r < 61) return "t:abc";
  // Replaces the text by nothing, which empties the box.
  if (r < 62) return "r:";
  if (r < 68) return "k:Backspace";
  if (r < 71) return "k:Delete";
  if (r < 75) return "k:Tab";
  if (r < 82) return "k:Return";
  if (r < 86) return "c:Z";
  if (r < 89) return "c:Y";
  // Arrow keys go to combo boxes alone. For other widgets the same draws, 89 to 93, fall through
  // to the pastes.
  if (target && qobject_cast<QComboBox*>(target) && r < 94) return r < 92 ? "k:Down" : "k:Up";
  const char* pastes[] = {"1,450", "abc", " 3.5 ", "１２", "0.000012"};
  if (r < 97) return "p:" + std::string(pastes[rng_() % 5]);
  return "p:" + RandomNumber();
}

std::string Walker::RandomAction(QWidget& top, bool inDialog) {
  std::vector<QLineEdit*> boxes;
  std::vector<QAbstractButton*> buttons;
  std::vector<QComboBox*> lists;
  std::vector<QAbstractItemView*> tables;
  std::vector<QTabBar*> tabs;
  std::vector<QWidget*> pictures;
  // Sorts the reachable widgets by what can be done with them. Lists without entries, tables
  // without rows and bars with a single tab are left out, so the remainders taken of their counts
  // below have no zero divisor.
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (!Reachable(w, top)) continue;
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
      // The edit line inside a combo or spin box belongs to that control and is not offered as a
      // box of its own.
      if (!box->isReadOnly() && !InsideOf(box, "QComboBox") && !InsideOf(box, "QAbstractSpinBox")) boxes.push_back(box);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // A toolbar's extension button opens a menu of its own that blocks.
      if (!InsideOf(b, "QTabBar") && !InsideOf(b, "QComboBox") && !InsideOf(b, "QAbstractItemView") &&
          !b->inherits("QToolBarExtension")) {
        buttons.push_back(b);
      }
    } else if (auto* l = qobject_cast<QComboBox*>(w)) {
      if (l->count() > 0) lists.push_back(l);
    } else if (auto* t = qobject_cast<QAbstractItemView*>(w)) {
      if (t->model() && t->model()->rowCount() > 0) tables.push_back(t);
    } else if (auto* tb = qobject_cast<QTabBar*>(w)) {
      if (tb->count() > 1) tabs.push_back(tb);
    } else if (IsPicture(w)) {
      pictures.push_back(w);
    }
  }
  QMenuBar* bar = inDialog ? nullptr : top.findChild<QMenuBar*>();
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() != &top) focus = nullptr;
  // A draw that lands on a kind the window does not have is made again, up to twenty times. The
  // odds are 30 for typing, 15 for keys to the focus, 22 for buttons, 10 for lists, 8 for tables,
  // 5 for tabs, 6 for menus and 4 for pictures. An empty result means that nothing was found to
  // do.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int r = static_cast<int>(rng_() % 100);
    if (r < 30 && !boxes.empty()) {
      QLineEdit* box = boxes[rng_() % boxes.size()];
      return "type " + WidgetPath(box) + " " + EscapeField(RandomKeys(box));
    }
    if (r < 45 && r >= 30 && focus) return "keys " + WidgetPath(focus) + " " + EscapeField(RandomKeys(focus));
    if (r < 67 && r >= 45 && !buttons.empty()) {
      QAbstractButton* b = buttons[rng_() % buttons.size()];
      // A check box takes clicks on its mark and caption, not on the empty room to their right. So
      // a button 300 wide is clicked at 8 from its left edge, and one 10 wide at 5.
      return "click " + WidgetPath(b) + " " + std::to_string(std::min(8, b->width() / 2)) + " " +
             std::to_string(b->height() / 2);
    }
    if (r < 77 && r >= 67 && !lists.empty()) {
      QComboBox* l = lists[rng_() % lists.size()];
      return "choose " + WidgetPath(l) + " " + std::to_string(rng_() % l->count());
    }
    if (r < 85 && r >= 77 && !tables.empty()) {
      QAbstractItemView* t = tables[rng_() % tables.size()];
      QWidget* port = t->viewport();
      const QAbstractItemModel* m = t->model();
      const int row = static_cast<int>(rng_() % m->rowCount());
      const int col = static_cast<int>(rng_() % std::max(1, m->columnCount()));
      QRect cell = t->visualRect(m->index(row, col));
      // A cell scrolled out of sight cannot be clicked; the middle of the visible part is taken in
      // its place.
      if (!cell.isValid() || !port->rect().intersects(cell)) {
        cell = QRect(0, 0, port->width(), port->height());
      }
      const QPoint at = cell.intersected(port->rect()).center();
      const bool twice = rng_() % 4 == 0;
      // The path names the viewport, because that is the widget which receives a table's mouse
      // events.
      return std::string(twice ? "dclick " : "click ") + WidgetPath(port) + " " + std::to_string(at.x()) + " " +
             std::to_string(at.y());
    }
    if (r < 90 && r >= 85 && !tabs.empty()) {
      QTabBar* t = tabs[rng_() % tabs.size()];
      return "tab " + WidgetPath(t) + " " + std::to_string(rng_() % t->count());
    }
    if (r < 96 && r >= 90 && bar) {
      std::vector<std::string> items;
      // Gathers the items that do something as paths like 「ファイル(&F)>保存(&S)」. A submenu is entered
      // and not listed itself. The texts keep their '&', as ClickMenu compares them unchanged.
      std::function<void(QMenu*, const std::string&)> collect = [&](QMenu* menu, const std::string& prefix) {
        for (QAction* a : menu->actions()) {
          if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
          const std::string path = prefix + ">" + QtText(a->text());
          if (a->menu()) {
            collect(a->menu(), path);
          } else {
            items.push_back(path);
          }
        }
      };
      for (QAction* a : bar->actions()) {
        if (a->menu() && a->isEnabled() && a->isVisible()) collect(a->menu(), QtText(a->text()));
      }
      if (!items.empty()) return "menu " + EscapeField(items[rng_() % items.size()]);
    }
    if (r >= 96 && !pictures.empty()) {
      QWidget* p = pictures[rng_() % pictures.size()];
      return "click " + WidgetPath(p) + " " + std::to_string(rng_() % std::max(1, p->width())) + " " +
             std::to_string(rng_() % std::max(1, p->height()));
    }
  }
  return {};
}

void Walker::SendKeys(QWidget* w, const std::string& spec) {
  // A spec is one letter, a colon and the text: "r:12" has kind 'r' and text "12". Anything else
  // is ignored.
  if (spec.size() < 2 || spec[1] != ':') return;
  const std::string text = spec.substr(2);
  const char kind = spec[0];
  if (kind == 'r') {
    QTest::keyClick(w, Qt::Key_End);
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
      // Empties the box by single key presses, as a user does, so its handlers run for each. The
      // loop stops when the focus leaves the box, since a handler may have moved it.
      for (qsizetype i = box->text().size(); i > 0 && box == QApplication::focusWidget(); --i) {
        QTest::keyClick(w, Qt::Key_Backspace);
      }
    }
    QTest::keyClicks(w, QString::fromStdString(text));
  } else if (kind == 't') {
    QTest::keyClicks(w, QString::fromStdString(text));
  } else if (kind == 'u') {
    testing_window::TypeCharacters(w, QString::fromStdString(text));
  } else if (kind == 'k') {
    static const std::map<std::string, Qt::Key> keys = {
        {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Tab", Qt::Key_Tab},
        {"Return", Qt::Key_Return},       {"Escape", Qt::Key_Escape}, {"Down", Qt::Key_Down},
        {"Up", Qt::Key_Up},               {"Home", Qt::Key_Home},     {"End", Qt::Key_End}};
    auto it = keys.find(text);
    if (it != keys.end()) QTest::keyClick(w, it->second);
  } else if (kind == 'c' && !text.empty()) {
    // Letters follow one another in Qt's key codes, so 'Z' is Key_A plus 25.
    QTest::keyClick(w, static_cast<Qt::Key>(Qt::Key_A + (std::toupper(text[0]) - 'A')), Qt::ControlModifier);
  } else if (kind == 'p') {
    // The text is put on the walk's own clipboard before Ctrl+V is sent.
    platform_.clipboard = text;
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  }
}

bool Walker::ClickMenu(QWidget& top, const std::string& path) {
  QMenuBar* bar = top.findChild<QMenuBar*>();
  if (!bar) return false;
  std::vector<std::string> levels;
  size_t start = 0;
  while (true) {
    const size_t gt = path.find('>', start);
    // 「A>B>C」 gives three levels: the title on the bar, a submenu and the item to click.
    levels.push_back(path.substr(start, gt == std::string::npos ? std::string::npos : gt - start));
    if (gt == std::string::npos) break;
    start = gt + 1;
  }
  QAction* title = nullptr;
  for (QAction* a : bar->actions()) {
    if (QtText(a->text()) == levels[0] && a->menu()) title = a;
  }
  // A title alone names nothing to click, so at least two levels are needed.
  if (!title || !title->isEnabled() || levels.size() < 2) return false;
  QMenu* menu = title->menu();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  // If the click on the bar did not open the menu, it is opened in place.
  if (!menu->isVisible()) menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
  for (size_t i = 1; i < levels.size(); ++i) {
    QAction* item = nullptr;
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator() && QtText(a->text()) == levels[i]) item = a;
    }
    // The item may have gone or been disabled since the line was recorded. The popups are closed
    // first, so the next step does not meet an open menu.
    if (!item || !item->isEnabled() || !item->isVisible()) {
      ClosePopups();
      return false;
    }
    if (item->menu()) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
      QMenu* sub = item->menu();
      if (!sub->isVisible()) sub->popup(menu->mapToGlobal(menu->actionGeometry(item).topRight()));
      menu = sub;
      continue;
    }
    bool triggered = false;
    // Tells whether the click reached the item. The connection is cut right after the click,
    // because the lambda refers to a local variable.
    QMetaObject::Connection c = QObject::connect(item, &QAction::triggered, [&triggered] { triggered = true; });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QObject::disconnect(c);
    if (!triggered) {
      ClosePopups();
      // A click that missed is made good by triggering the item directly, once the menus are
      // closed.
      item->trigger();
    }
    ClosePopups();
    return true;
  }
  // Reached when the path ends at a submenu: nothing was triggered.
  ClosePopups();
  return false;
}

bool Walker::Perform(QWidget& top, const std::string& action) {
  const std::vector<std::string> f = Fields(action);
  if (f.size() < 2) return false;
  const std::string& verb = f[0];
  // Handled before the widget is looked up, because the second field is a menu path here and not a
  // widget's.
  if (verb == "menu") return ClickMenu(top, UnescapeField(f[1]));
  QWidget* w = FindWidget(top, f[1]);
  // In a replay, or after the window changed, the widget may be gone, hidden or disabled; the
  // action is then left out.
  if (!Reachable(w, top)) return false;
  testing_window::ActivateWindowOf(&top);
  if ((verb == "click" || verb == "dclick") && f.size() >= 4) {
    const QPoint at(std::atoi(f[2].c_str()), std::atoi(f[3].c_str()));
    if (verb == "dclick") {
      QTest::mouseClick(w, Qt::LeftButton, {}, at);
      // The first click may have opened a dialog, or hidden or disabled the widget, so it is
      // looked at again before the second.
      if (Reachable(w, top)) QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    return true;
  }
  if (verb == "type" && f.size() >= 3) {
    // The click gives the box the focus as a user would. What it sets off can put the box out of
    // reach, hence the test before typing.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 4, w->height() / 2));
    if (Reachable(w, top)) SendKeys(w, UnescapeField(f[2]));
    return true;
  }
  if (verb == "keys" && f.size() >= 3) {
    if (!w->hasFocus()) w->setFocus();
    SendKeys(w, UnescapeField(f[2]));
    return true;
  }
  if (verb == "choose" && f.size() >= 3) {
    if (auto* box = qobject_cast<QComboBox*>(w)) return testing_window::ChooseRow(box, std::atoi(f[2].c_str()));
    return false;
  }
  if (verb == "tab" && f.size() >= 3) {
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
      const int i = std::atoi(f[2].c_str());
      // A tab number beyond the bar's tabs clicks nothing, though the action still counts as
      // performed.
      if (i >= 0 && i < bar->count()) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
      return true;
    }
  }
  return false;
}

// ---- the walk -------------------------------------------------------------------

// `text` with every decimal number written in one form, to five
// significant digits (a total shown with six decimals, 0.090891, holds
// five), and without the blanks that place a number at the start of a
// field.
std::string NumbersAsNumbers(const std::string& text) {
  // The sign is not part of the number and is copied as text. 「\t  15.50」 first loses its two
  // blanks and then becomes 「\t15.5」; 1234567 becomes 1.2346e+06.
  static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?"));
  static const QRegularExpression placing(QStringLiteral("(^|\\t) +(?=[-0-9])"),
                                          QRegularExpression::MultilineOption);
  const QString in = QString::fromStdString(text).replace(placing, QStringLiteral("\\1"));
  QString out;
  // The end of the last number taken over; the text between it and the next match is copied
  // unchanged.
  qsizetype at = 0;
  for (auto it = number.globalMatch(in); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += in.mid(at, m.capturedStart() - at);
    out += QString::number(m.captured().toDouble(), 'g', 5);
    at = m.capturedEnd();
  }
  out += in.mid(at);
  return out.toStdString();
}

// A menu opened, or a button clicked for a check, takes the focus from the
// box being typed into, which ends its edit.
void EndTyping(QWidget& top) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() == &top && qobject_cast<QLineEdit*>(focus)) focus->clearFocus();
}

void TakeFocus(QWidget& top, const std::string& action) {
  const std::vector<std::string> f = Fields(action);
  if (!f.empty() && (f[0] == "menu" || f[0] == "check")) {
    EndTyping(top);
    return;
  }
  // Typing and key actions are left out: "type" clicks its box itself, and "keys" goes to the
  // widget that had the focus.
  if (f.size() < 2 || (f[0] != "click" && f[0] != "dclick" && f[0] != "choose" && f[0] != "tab")) return;
  QWidget* w = FindWidget(top, f[1]);
  if (!Reachable(w, top)) return;
  // The table's cells take the focus for the table.
  if (qobject_cast<QAbstractItemView*>(w->parentWidget()) && w == static_cast<QAbstractItemView*>(w->parentWidget())->viewport()) {
    w = w->parentWidget();
  }
  // A widget that takes no focus by a click leaves the edit in progress alone, as it would under a
  // real mouse.
  if (!(w->focusPolicy() & Qt::ClickFocus) || w->hasFocus()) return;
  testing_window::ActivateWindowOf(&top);
  w->setFocus(Qt::MouseFocusReason);
}

std::unique_ptr<QWidget> Walker::Open(ProgramState& st, const std::string& argument, bool& loaded) {
  loaded = false;
  std::unique_ptr<QWidget> w = target_.load(st, env_, argument, loaded);
  // Without a successful load the window is not shown but still returned, so callers test both
  // `loaded` and the pointer.
  if (loaded && w) {
    w->show();
    testing_window::ActivateWindowOf(w.get());
    Settle();
    TagWidgets(*w);
  }
  return w;
}

void Walker::Start(const std::string& argument) {
  state_ = std::make_unique<ProgramState>();
  // Answers a start-up dialog with its first button. It is set back to -1 after Open, because a
  // start without such a dialog would otherwise leave the choice for a later one.
  startChoice_ = 0;
  bool loaded = false;
  window_ = Open(*state_, argument.empty() ? std::string() : Decode(argument), loaded);
  startChoice_ = -1;
  if (!loaded || !window_ || !window_->isVisible()) {
    Fail('a', "the program did not start" + (argument.empty() ? std::string() : " on " + argument));
  }
}

// Does not return. Run catches the exception, and on its way out a CheckScope puts the mode back.
// The callers are the start and the checks, which run outside Qt's event handlers, since Qt does
// not let exceptions pass through those.
void Walker::Fail(char promise, const std::string& text) { throw Broken{promise, text}; }

std::map<std::string, std::string> Walker::UserFiles() const {
  std::map<std::string, std::string> all;
  // The prefixes keep equal names in the two folders apart, and the "files/" one is what
  // CheckAfterStep later filters by.
  for (const auto& [k, v] : Listing(dirs_.home)) all["home/" + k] = v;
  for (const auto& [k, v] : Listing(dirs_.files)) all["files/" + k] = v;
  return all;
}

bool Walker::UndoEmpty() {
  // The program's own count is taken where the profile gives one. Else a missing or disabled undo
  // button means an empty history.
  if (target_.profile.undoCounts) return target_.profile.undoCounts(*window_).first == 0;
  QPushButton* undo = UndoButton(*window_, 0);
  return !undo || !undo->isEnabled();
}

void Walker::NoteBaseline() {
  // While there is nothing to undo, a change that undo does not record belongs to the start, so
  // the picture of the start moves along with it.
  if (UndoEmpty()) baseline_ = Capture(*window_, target_.profile);
}

void Walker::Step(const std::string& event) {
  const std::vector<std::string> f = Fields(event);
  if (f.size() == 2 && f[0] == "check") {
    // The check starts with a menu item or a button, as the user gives it:
    // typing in progress is taken first.
    TakeFocus(*window_, event);
    Settle();
    // Counts the check even when the window lacks what it needs and it returns at once.
    ++checks_;
    if (f[1] == "b") CheckSaveAndOpen();
    if (f[1] == "c") CheckUndoAndRedo();
    if (f[1] == "e") CheckEndAndContinue();
    return;
  }
  // A click first takes the focus, which ends an edit in progress (a box
  // typed into takes its text then): what the step then does is compared
  // with the window after that.
  ArmWatch();
  TakeFocus(*window_, event);
  Settle();
  DisarmWatch();
  // What a click or a menu item may open or refuse: the document before it.
  // The probe's cancelled save runs the save's own number check, which may
  // bring a page forward: that is the probe's doing, not the step's, so the
  // window is taken after it.
  const std::string verb = event.substr(0, event.find(' '));
  // Other events get an empty text, and CheckAfterStep then leaves the comparison of the documents
  // out.
  const std::string documentBefore = verb == "click" || verb == "menu" ? ProbeDocument() : std::string();
  const WindowState before = Capture(*window_, target_.profile);
  const auto filesBefore = UserFiles();
  notes_ = {};
  // Emptied here so that just the messages from this event on are held against it.
  QtWarnings().clear();
  ArmWatch();
  Perform(*window_, event);
  Settle();
  // A menu left open would take the input of the next step.
  ClosePopups();
  DisarmWatch();
  // A window that closed is compared through a new start, as after 終了. There is no old window left
  // for CheckAfterStep to look at.
  if (!window_->isVisible()) {
    ++checks_;
    Restart(before, "the window closed by the step");
    NoteBaseline();
    return;
  }
  CheckAfterStep(before, filesBefore, documentBefore);
}

std::string Walker::ProbeDocument() {
  auto* menus = dynamic_cast<StandardMenuItems*>(window_.get());
  if (!menus || !menus->MnuSave || !menus->MnuSave->isEnabled()) return {};
  const Mode mode = mode_;
  mode_ = Mode::Check;
  checkAnswer_.reset();
  // The count before the save tells afterwards whether it got as far as its file dialog. A save
  // that stopped earlier leaves the folder and the name out.
  const size_t asked = platform_.fileDialogs.size();
  // The save's number check puts the focus into a box it refuses; the
  // step goes on from where the user left the focus.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  menus->MnuSave->trigger();
  Settle();
  if (focus && focus->isVisible() && QApplication::focusWidget() != focus) {
    focus->setFocus(Qt::OtherFocusReason);
    Settle();
  }
  mode_ = mode;
  std::string document;
  if (platform_.fileDialogs.size() > asked) {
    const FileDialogRequest& r = platform_.fileDialogs.back();
    document = Encode(r.initialDir) + " | " + r.fileName;
  }
  // What the outputs write of the data (a name the window shows nowhere
  // else): the COPY text.
  const std::string copy = CopyText(*window_);
  // Empty when neither source gave anything. The COPY text is cut to 2000 bytes, so a difference
  // further on is not seen here.
  return document.empty() && copy.empty() ? std::string() : document + "\n    COPY: " + copy.substr(0, 2000);
}

void Walker::CheckAfterStep(const WindowState& before, const std::map<std::string, std::string>& filesBefore,
                            const std::string& documentBefore) {
  ++checks_;
  if (!QtWarnings().empty()) Fail('a', "Qt warned: " + QtWarnings().front());
  // The whole folder is compared after each ordinary step, so the step that wrote into it is the
  // one reported.
  const auto folder = Listing(dirs_.app);
  if (folder != programFolder_) Fail('a', "written into the program folder:\n" + ListingDifference(programFolder_, folder));
  ++checks_;
  for (const Tie& tie : target_.profile.ties) {
    if (auto broken = tie.broken(*window_)) Fail('g', tie.name + ": " + *broken);
  }
  // A command given up at every question, or at its last dialog, changes
  // nothing (a message after a deed, "open the file written?", gives up
  // no deed).
  const bool cancelled = notes_.answers > 0 && (notes_.answers == notes_.cancels || notes_.lastGivenUp);
  // The message alone is not enough: a file must have been picked in an open dialog of this same
  // step.
  const bool refused = notes_.refused && notes_.fileChosen;
  if (cancelled || refused) {
    ++checks_;
    const WindowState after = Capture(*window_, target_.profile);
    auto diffs = Compare(before, after,
                               {Part::Input, Part::Result, Part::Output, Part::Title, Part::Undo}, 'd',
                               target_.profile);
    // The open command writes the settings file on its way, before it
    // reads; a refused open writes it with what the window still holds.
    // Around a refused open, the folder and name the save offers and the
    // COPY text (an output's file name becomes the document's by design).
    if (!documentBefore.empty() && refused) {
      const std::string documentAfter = ProbeDocument();
      if (!documentAfter.empty() && documentAfter != documentBefore) {
        diffs.push_back({"the folder and name 保存 offers, and the COPY text", "(document)",
                         FirstDifferentLine(documentBefore, documentAfter), "(after)"});
      }
    }
    // An output saved where a dialog was answered (files/) or opened from
    // the work folder (a workbook) was made by a deed no cancel gives up.
    // So is a template saved by the template dialogs' own 保存, within a
    // dialog given up afterwards.
    const bool templateSaved = notes_.innerAccepted;
    std::string files =
        ListingDifference(filesBefore, UserFiles(), [refused, cancelled, templateSaved](const std::string& name) {
          // The settings file is excused for a refused open alone. When the step was cancelled, a
          // settings file written under home/ is reported.
          return HandOffFile(name) || (refused && !cancelled && SettingsFile(name)) || name.rfind("files/", 0) == 0 ||
                 UpperAscii(fs::path(name).extension().string()) == ".XLSX" ||
                 (templateSaved && name.find("/Template/") != std::string::npos);
        });
    if (!diffs.empty() || !files.empty()) {
      std::string text = cancelled ? "every dialog of the step was cancelled, yet the window or its files changed\n"
                                   : "the open was refused, yet the window or its files changed\n";
      for (const std::string& m : notes_.messages) text += "  message: " + m + "\n";
      text += DifferenceLines(diffs, "before", "after");
      if (!files.empty()) text += "  files:\n" + files;
      Fail('d', text);
    }
  }
  // Reached when all promises asked of this step held, so a broken window cannot become the start
  // that undo is measured by.
  NoteBaseline();
}

std::string Walker::CopyText(QWidget& window) {
  QPushButton* copy = CopyButton(window);
  // A text and not an empty one, so that two windows that both offer no COPY compare as equal,
  // while one that offers it differs from one that does not.
  if (!copy || !copy->isEnabled()) return "(COPY not offered)";
  // Emptied first; a COPY that writes nothing would otherwise hand back an older text.
  platform_.clipboard.clear();
  copy->click();
  Settle();
  return platform_.clipboard;
}

void Walker::ShowAsWalked(QWidget& fresh, const WindowState& walked) {
  if (target_.profile.sameView) target_.profile.sameView(*window_, fresh);
  Settle();
  ChooseSamePages(fresh, walked);
}

// Saves the walked window, opens the file in a fresh one and compares the inputs, saves that one
// again and compares the bytes, and then, while an output is offered, recalculates the fresh one
// and compares the results. The walked window stays open throughout and the walk goes on with it.
void Walker::CheckSaveAndOpen() {
  auto* menus = dynamic_cast<StandardMenuItems*>(window_.get());
  if (target_.kind.empty() || !menus || !menus->MnuSave) return;
  const CheckScope check(*this);
  const std::string n = std::to_string(stepNumber_);
  const std::string first = dirs_.files + "check_" + n + "." + target_.kind;
  // Saved again under the same name in a folder of its own: the outputs
  // name the file.
  fs::create_directories(dirs_.files + "again");
  const std::string again = dirs_.files + "again/check_" + n + "." + target_.kind;
  std::error_code ec;
  // Removed beforehand, so that the file's presence after the save proves that this save wrote it.
  fs::remove(first, ec);
  fs::remove(again, ec);
  const WindowState before = Capture(*window_, target_.profile);
  checkAnswer_ = first;
  if (menus->MnuSave->isEnabled()) menus->MnuSave->trigger();
  Settle();
  if (!fs::exists(first)) return;  // the save refused an input, by name
  const WindowState walked = Capture(*window_, target_.profile);
  if (auto d = Compare(before, walked, InputParts(), 'b', target_.profile); !d.empty()) {
    Fail('b', "保存 changed the inputs\n" + DifferenceLines(d, "before", "after"));
  }
  // A second instance of the program on the file.
  ProgramState st;
  // Stays set for the second save and the calculation too, until `check` goes out of scope.
  platform_.otherInstance = true;
  platform_.pid = ++pid_;
  const size_t shown = platform_.messages.size();
  bool loaded = false;
  std::unique_ptr<QWidget> fresh = Open(st, first, loaded);
  platform_.pid = pid_ - 1;
  if (!loaded || !fresh) Fail('b', "the program did not start on the file it saved");
  std::string messages;
  for (size_t i = shown; i < platform_.messages.size(); ++i) {
    // The plain word that the open is done is left out. The other messages are added to a report
    // but break no promise by themselves here.
    if (platform_.messages[i].prompt != kOpenDoneMessage) messages += "  message: " + platform_.messages[i].prompt + "\n";
  }
  ShowAsWalked(*fresh, walked);
  const WindowState opened = Capture(*fresh, target_.profile);
  if (auto d = Compare(walked, opened, InputParts(), 'b', target_.profile, true); !d.empty()) {
    Fail('b', "保存, then 開く of that file in a fresh window gives another window\n" + messages +
                  DifferenceLines(d, "saved", "opened"));
  }
  auto* freshMenus = dynamic_cast<StandardMenuItems*>(fresh.get());
  // The walked window's file stays as it is, so the two can be compared byte by byte. They have
  // the same name in two folders.
  checkAnswer_ = again;
  if (freshMenus && freshMenus->MnuSave && freshMenus->MnuSave->isEnabled()) freshMenus->MnuSave->trigger();
  Settle();
  const std::string a = ReadFileBytes(first).value_or("");
  const std::string b = ReadFileBytes(again).value_or("(not written)");
  if (a != b) {
    size_t line = 1, i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) line += a[i++] == '\n' ? 1 : 0;
    Fail('b', "the file opened and saved again differs from the file saved, from its line " + std::to_string(line) + "\n" +
                  messages);
  }
  // f: the results shown are those a calculation of the inputs gives now.
  // Results stand while the print is offered (some pictures are drawn and
  // offered without a calculation); a window without a print item offers
  // any output only on results.
  bool offered = false;
  if (auto print = walked.find("(output 印刷)"); print != walked.end()) {
    offered = print->second.value == "offered";
  } else {
    offered = std::any_of(walked.begin(), walked.end(), [](const auto& kv) {
      return kv.second.part == Part::Output && kv.second.value == "offered";
    });
  }
  if (offered) {
    ++checks_;
    if (target_.calculate) target_.calculate(*fresh);
    Settle();
    // Asked again after the calculation, which may have brought another page forward.
    ShowAsWalked(*fresh, walked);
    const WindowState calculated = Capture(*fresh, target_.profile);
    auto d = Compare(walked, calculated, {Part::Result, Part::Output, Part::Input}, 'f', target_.profile, true);
    // The COPY text lists boxes as typed (「15.50」) where a read shows the
    // number's own form (「15.5」): its numbers are compared as numbers.
    const std::string copyWalked = NumbersAsNumbers(CopyText(*window_));
    const std::string copyFresh = NumbersAsNumbers(CopyText(*fresh));
    if (!d.empty() || copyWalked != copyFresh) {
      std::string text = "the results shown are not what a calculation of the inputs shown gives\n" +
                         DifferenceLines(d, "shown", "calculated");
      if (copyWalked != copyFresh) {
        text += "  COPY text shown and calculated differ from its " + FirstDifferentLine(copyWalked, copyFresh);
      }
      Fail('f', text);
    }
  }
  // Closed while the check's rules still hold, and before the state it was opened on goes.
  fresh.reset();
  Settle();
}

void Walker::CheckUndoAndRedo() {
  if (!UndoButton(*window_, 0) || !UndoButton(*window_, 1) || !baseline_) return;
  const CheckScope check(*this);
  const WindowState current = Capture(*window_, target_.profile);
  // How many redo steps the user had left before this check added its own.
  const int redoBefore = target_.profile.undoCounts ? target_.profile.undoCounts(*window_).second : 0;
  int undone = 0;
  // The button is looked up anew each time, because a window with one a page may have another
  // enabled after a step. The limit of 2000 ends the loop when undo is offered without end.
  for (QPushButton* undo = UndoButton(*window_, 0); undo->isEnabled() && undone < 2000;
       undo = UndoButton(*window_, 0)) {
    undo->click();
    Settle();
    ++undone;
  }
  const WindowState start = Capture(*window_, target_.profile);
  if (auto d = Compare(*baseline_, start, InputParts(), 'c', target_.profile, true); !d.empty()) {
    Fail('c', "undo back to the start (" + std::to_string(undone) + " steps) does not give the start's window\n" +
                  DifferenceLines(d, "start", "undone"));
  }
  // Where some steps are undone but never redone, the redo list may still
  // offer older steps undone before: what comes back is not the window.
  if (!target_.profile.undoOnly.empty() &&
      (!target_.profile.undoCounts || target_.profile.undoCounts(*window_).second != redoBefore + undone)) {
    return;
  }
  // Redoes as many steps as were undone and no more. If the user had undone 2 and the check undid
  // 3, the last 2 of the 5 on offer lie beyond the window being compared.
  for (int i = 0; i < undone; ++i) {
    QPushButton* redo = UndoButton(*window_, 1);
    if (!redo->isEnabled()) {
      if (!target_.profile.undoOnly.empty()) return;
      Fail('c', "redo stopped after " + std::to_string(i) + " of the " + std::to_string(undone) + " steps undone");
    }
    redo->click();
    Settle();
  }
  const WindowState again = Capture(*window_, target_.profile);
  if (auto d = Compare(current, again, InputParts(), 'c', target_.profile, true); !d.empty()) {
    Fail('c', "redo of the " + std::to_string(undone) + " steps undone does not give the window back\n" +
                  DifferenceLines(d, "before the undo", "redone"));
  }
}

void Walker::CheckEndAndContinue() {
  auto* menus = dynamic_cast<StandardMenuItems*>(window_.get());
  if (!menus || !menus->MnuEnd) return;
  // Holds through the restart below as well, so the question at the end is answered by rule.
  const CheckScope check(*this);
  const WindowState before = Capture(*window_, target_.profile);
  menus->MnuEnd->trigger();
  Settle();
  if (window_->isVisible()) Fail('e', "終了 did not end the program");
  Restart(before, "終了");
}

void Walker::Restart(const WindowState& before, const std::string& how) {
  // The old window goes before its state is replaced a few lines below.
  window_.reset();
  Settle();
  const Mode mode = mode_;
  // Needed although check e is in this mode already: Step also calls this when an ordinary step
  // closed the window, and the new start must not draw answers then.
  mode_ = Mode::Check;
  const size_t shown = platform_.messages.size();
  state_ = std::make_unique<ProgramState>();
  platform_.pid = ++pid_;
  startChoice_ = -2;
  bool loaded = false;
  window_ = Open(*state_, "", loaded);
  mode_ = mode;
  // Read before the choice is reset. A program that shows no start-up dialog leaves it at -2,
  // which counts as offered, and its window is compared as usual.
  const bool offered = startChoice_ != -3;
  const bool noLastRun = startChoice_ == -4;
  startChoice_ = -1;
  if (!offered) Fail('e', how + ", then a new start: 前回終了時の続きからスタート is not offered");
  if (!loaded || !window_ || !window_->isVisible()) Fail('e', how + ", then a new start: the program did not start");
  // The undo history starts at the new start, before any page is chosen.
  baseline_ = Capture(*window_, target_.profile);
  // With no last run to continue, the new window has nothing to be equal to, but the walk goes on
  // in it.
  if (noLastRun) return;
  std::string messages;
  for (size_t i = shown; i < platform_.messages.size(); ++i) {
    messages += "  message: " + platform_.messages[i].title + ": " + platform_.messages[i].prompt + "\n";
  }
  // The new start shows the pages the old one did, as a user chooses them.
  ChooseSamePages(*window_, before);
  Settle();
  const WindowState after = Capture(*window_, target_.profile);
  auto d = Compare(before, after, InputParts(), 'e', target_.profile, true);
  // Here a message alone breaks the promise, even when the inputs agree.
  if (!d.empty() || !messages.empty()) {
    Fail('e', how + ", then a new start that continues the last run gives other inputs or a message\n" + messages +
                  DifferenceLines(d, "ended", "continued"));
  }
}

WalkOutcome Walker::Run() {
  WalkOutcome out;
  const auto started = std::chrono::steady_clock::now();
  const auto timeLeft = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < options_.minutes * 60;
  };
  try {
    std::string start = "-";
    if (mode_ == Mode::Replay) {
      // "-" stands for a start without a file, and is also used when the record has no start line.
      if (auto s = Take("start")) start = *s;
    } else if (!samples_.empty() && rng_() % 3 != 0) {
      start = samples_[rng_() % samples_.size()];
    }
    Log("start " + start);
    ArmWatch();
    Start(start == "-" ? std::string() : start);
    DisarmWatch();

    const auto listWidgets = [&] {
      const WindowState shown = Capture(*window_, target_.profile);
      for (QWidget* w : window_->findChildren<QWidget*>()) {
        // Widgets that are enabled but not visible, such as those on another page, are listed too
        // and marked as not shown.
        if (w->window() != window_.get() || !w->isEnabled()) continue;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QTabBar*>(w) && !IsPicture(w)) {
          continue;
        }
        const std::string path = WidgetPath(w);
        auto it = shown.find(path);
        out.widgets += path + "  " + WidgetName(w) + (w->isVisible() ? "" : " (not shown)") +
                       (it == shown.end() ? std::string() : "  「" + it->second.value + "」") + "\n";
      }
    };
    // A random walk is listed right after its start. A replay first runs its steps and is listed
    // after them, so a record can lead to the state to be listed.
    if (options_.listWidgets && mode_ != Mode::Replay) {
      listWidgets();
      return out;
    }
    NoteBaseline();
    // With checkEvery 8 the first check falls on step 4 to 11, and later ones follow at the same
    // distances. The max keeps the remainder from dividing by zero.
    int nextCheck = options_.checkEvery / 2 + static_cast<int>(rng_() % std::max(1, options_.checkEvery));
    int rotation = static_cast<int>(rng_() % 3);
    const char order[] = {'b', 'c', 'e'};
    while (true) {
      std::string event;
      // Lines that the last step did not use, such as answers to a dialog that no longer came, are
      // dropped up to the next step line. A replay that strays thus finds its place again.
      if (mode_ == Mode::Replay) {
        while (!queue_.empty() && queue_.front().rfind("S ", 0) != 0) queue_.pop_front();
        if (queue_.empty()) break;
        event = queue_.front().substr(2);
        queue_.pop_front();
      } else {
        // A time given in minutes takes the place of the number of steps.
        const bool more = options_.minutes > 0 ? timeLeft() : stepNumber_ < options_.steps;
        if (!more) break;
        if (stepNumber_ + 1 >= nextCheck) {
          // Takes b, c and e in turn from a drawn beginning, so none is left out for long.
          event = std::string("check ") + order[rotation++ % 3];
          nextCheck = stepNumber_ + 1 + options_.checkEvery / 2 + static_cast<int>(rng_() % std::max(1, options_.checkEvery));
        } else {
          event = RandomAction(*window_, false);
          // When nothing could be drawn, a Tab may bring the focus to something that can be used.
          if (event.empty()) event = "keys . k:Tab";
        }
      }
      // Raised before the step runs, as the report and the file names of check b use it.
      ++stepNumber_;
      if (std::getenv("ZEL_WALK_TRACE")) std::fprintf(stderr, "walk: step %d: %s\n", stepNumber_, event.c_str());
      // Written before the event is performed, so a crash leaves it as the last step in the
      // record.
      Log("S " + event);
      // A check runs under this one time limit as a whole. An ordinary step sets the watch itself
      // around its parts, and its comparisons afterwards run unwatched.
      ArmWatch();
      Step(event);
      DisarmWatch();
    }
    if (options_.listWidgets) {
      listWidgets();
      return out;
    }
    if (mode_ == Mode::Random) {
      // Check e replaces the window and its undo history. Run before c, it would leave nothing to
      // undo. These steps are logged too, so a replay takes them from the record.
      for (const char* last : {"check c", "check b", "check e"}) {
        ++stepNumber_;
        Log(std::string("S ") + last);
        ArmWatch();
        Step(last);
        DisarmWatch();
      }
    }
  } catch (const Broken& b) {
    // The throw skipped the disarming after the step, and the watch would otherwise count on while
    // the report is written.
    DisarmWatch();
    out.promise = b.promise;
    out.report = "broken promise " + std::string(1, b.promise) + " (" + PromiseText(b.promise) + ") at step " +
                 std::to_string(stepNumber_) + " of " + target_.program + ", seed " + std::to_string(options_.seed) +
                 "\n" + b.text;
    if (out.report.back() != '\n') out.report += "\n";
  }
  // Filled in after a broken promise as well, but not when the widgets were listed, which returns
  // earlier.
  out.steps = stepNumber_;
  out.checks = checks_;
  return out;
}

void Own(const std::string& path, uid_t uid, gid_t gid) {
  // If the folder itself cannot be given away, its contents are left alone. Below it lchown
  // changes a link itself and not what it points to.
  if (::chown(path.c_str(), uid, gid) != 0) return;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (::lchown(it->path().c_str(), uid, gid) != 0) continue;
  }
}

}  // namespace

std::string PromiseText(char promise) {
  switch (promise) {
    case 'a': return "no crash, no hang, no Qt warning, nothing written into the program folder";
    case 'b': return "保存, then 開く of that file in a fresh window gives the same window and the same bytes";
    case 'c': return "undo back to the start gives the start's window, and redo the current one";
    case 'd': return "a dialog cancelled and an open refused leave the window, the undo history and the files as they were";
    case 'e': return "終了 and a new start that continues the last run give the same inputs, without a message";
    case 'f': return "while an output is offered, the results shown are those a calculation of the inputs gives now";
    case 'g': return "each box another control writes shows what that control gives";
    default: return "?";
  }
}

// 「a b%」 becomes 「a%20b%25」, one field without blanks. An empty text becomes a lone "%", since
// Fields would drop an empty field; no other text gives that, because a real '%' turns into "%25".
std::string EscapeField(const std::string& text) {
  std::string out;
  // Read as unsigned, so the bytes of Japanese text in UTF-8 are not negative and do not pass for
  // control characters.
  for (unsigned char c : text) {
    if (c == ' ' || c == '%' || c == '\n' || c == '\r' || c == '\t' || c < 0x20) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out.empty() ? "%" : out;
}

std::string UnescapeField(const std::string& text) {
  if (text == "%") return {};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' too near the end for two digits is kept as it stands, as in "1%2". Two hexadecimal
    // digits are expected otherwise, since std::stoi throws when it can read none.
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

void PrepareScratch(const std::string& scratch) {
  const Dirs d = DirsOf(scratch);
  fs::create_directories(d.app);
  fs::create_directories(d.dataHome);
  fs::create_directories(d.files);
  // The shipped files must be in place before the loop below, which reads their samples.
  tutorials::CopyShippedFiles(d.app);
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(d.app + "Sample", ec)) {
    if (e.is_regular_file()) {
      // The samples go into files/ unharmed as well, next to the damaged copies made from them.
      fs::copy_file(e.path(), d.files + e.path().filename().string(), fs::copy_options::overwrite_existing, ec);
      WriteDamagedCopies(e.path().string(), d.files);
    }
  }
  ::chmod(scratch.c_str(), 0755);
}

void DropToWalkUser(const std::string& scratch) {
  const Dirs d = DirsOf(scratch);
  // Two ways to keep the program folder from being written. As root, the walk gives home and files
  // to the user nobody and goes on as that user, so app stays root's. As any other user, it takes
  // the write permission off the folders below app.
  if (::geteuid() == 0) {
    Own(d.home, kWalkUser, kWalkUser);
    Own(d.files, kWalkUser, kWalkUser);
    // The order matters: once the user is changed, the process has no right left to change its
    // groups. Any failure ends the program, since a walk as root could write anywhere.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kWalkUser) != 0 || ::setuid(kWalkUser) != 0) {
      std::perror("the walk cannot go on as the user nobody");
      std::_Exit(2);
    }
  } else {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(d.app, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      // A folder without write permission takes no new, renamed or removed files. The files in it
      // keep their own permissions.
      if (it->is_directory()) ::chmod(it->path().c_str(), 0555);
    }
    ::chmod(d.app.c_str(), 0555);
  }
  ::setenv("HOME", d.home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", d.dataHome.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (d.home + "config").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (d.home + "cache").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (d.home + "runtime").c_str(), 1);
  // The XDG rules ask for a runtime folder that its user alone can enter, and Qt warns about other
  // permissions, which would count against promise a.
  fs::create_directories(d.home + "runtime");
  ::chmod((d.home + "runtime").c_str(), 0700);
}

// The walker is destroyed on return, which takes its platform and message handler out again, so
// walks can follow one another in one process.
WalkOutcome RunWalk(const WalkTarget& target, const WalkOptions& options) {
  Walker walker(target, options);
  return walker.Run();
}

}  // namespace zel::walk
