/*
 * Opens the programs' windows inside this process, on a folder filled with the shipped files, and
 * brings them to a painted state. A static table pairs a program name and a file-name ending with
 * functions that build the window and, for some, press its calculate button. A caller looks up an
 * entry by name or by file, opens it on a ProgramFolder and may then calculate. Opening and
 * calculating both end in Settle, which runs the event loop until a paint is seen, so a null
 * window or a false result can also mean that nothing was painted in time.
 */
#include "docs/tutorials/tool/tutorial_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <algorithm>
#include <filesystem>

#include "belt/app/belt1.h"
#include "cam/app/cam_window.h"
#include "cam_curve/app/cam_curve1.h"
#include "chain/app/chain1.h"
#include "common/text_helpers.h"
#include "fits/app/hameai.h"
#include "gd2/app/gd2_window.h"
#include "gear/app/gear1.h"
#include "launcher/zelva_menu.h"
#include "linkage/app/link.h"
#include "platform/qt_text.h"
#include "power/app/power1.h"
#include "screw_bearing/bearing/bearing_window.h"
#include "screw_bearing/bolt/bolt_window.h"
#include "shaft/app/jiku.h"
#include "spring/compression/app/bane1.h"
#include "spring/tension/app/zevo2.h"
#include "spring/torsion/app/bane3.h"

namespace zel::tutorials {

namespace fs = std::filesystem;

// Existing files are overwritten, so a second call puts changed samples back as shipped; files
// that were added to the folder stay.
void CopyShippedFiles(const std::string& app) {
  // The shipped files keep their folders; the tables of Default/ lie beside
  // the programs too, as the build puts them.
  const fs::path data = testing_paths::ShippedData();
  const auto ship = [&](const std::string& from, const std::string& to) {
    const fs::path target = fs::path(app) / to;
    fs::create_directories(target.parent_path());
    fs::copy_file(data / from, target, fs::copy_options::overwrite_existing);
  };
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), data).generic_string();
    // Compared with the whole relative path, so only the two at the top of the data are left out;
    // the same name in a subfolder is still copied.
    if (relative == "CMakeLists.txt" || relative == "README.md") continue;
    ship(relative, relative);
    if (relative.rfind("Default/", 0) == 0 && UpperAscii(fs::path(relative).extension().string()) == ".CSV") {
      // "Default/" is 8 characters long, so "Default/a.csv" is copied a second time as "a.csv".
      ship(relative, relative.substr(8));
    }
  }
}

// The copy runs in the constructor's body, when `app` already holds its path.
ProgramFolder::ProgramFolder() { CopyShippedFiles(app); }

namespace {

// A window of type W (made from the program state) loaded with a command line.
template <typename W, typename... Extra>
std::unique_ptr<QWidget> LoadIn(ProgramState& st, const StartUpEnvironment& env, const std::string& argument,
                                bool& loaded, Extra... extra) {
  auto w = std::make_unique<W>(st, extra...);
  // Set before Form_Load, so that the folders are in place while the window loads.
  w->StartEnv = env;
  // Chosen at compile time: a window whose Form_Load takes no argument is loaded without one, and
  // `argument` is dropped.
  if constexpr (requires { w->Form_Load(argument); }) {
    loaded = w->Form_Load(argument);
  } else {
    loaded = w->Form_Load();
  }
  return w;
}

template <typename W, typename... Extra>
std::unique_ptr<QWidget> Load(ProgramFolder& folder, const std::string& argument, bool& loaded, Extra... extra) {
  // The home folder is made by plain joining, so `app` must end in a separator.
  return LoadIn<W>(folder.st, {folder.app, folder.app + "home/"}, argument, loaded, extra...);
}

// Both openers capture `extra` by value, so an entry in the static table keeps its own copy, such
// as the CamProgram that tells the six cam entries apart.
template <typename W, typename... Extra>
ProgramEntry Entry(const char* program, const char* kind, std::function<void(QWidget&)> calculate,
                   Extra... extra) {
  return {program, kind,
          [=](ProgramFolder& folder, const std::string& argument, bool& loaded) {
            return Load<W>(folder, argument, loaded, extra...);
          },
          std::move(calculate),
          [=](ProgramState& st, const StartUpEnvironment& env, const std::string& argument, bool& loaded) {
            return LoadIn<W>(st, env, argument, loaded, extra...);
          }};
}

template <typename W>
std::function<void(QWidget&)> Press() {
  // The cast is unchecked: the function may only be given a window of type W, that is, one opened
  // by the same entry.
  return [](QWidget& w) { static_cast<W&>(w).BtnClc_Click(); };
}

// The linkage takes its shape from a DXF drawing through the start-up
// dialog's import choice; its own data files open from the command line.
std::unique_ptr<QWidget> OpenLinkage(ProgramFolder& folder, const std::string& argument, bool& loaded) {
  if (UpperAscii(fs::path(argument).extension().string()) != ".DXF") {
    return Load<linkage::Link>(folder, argument, loaded);
  }
  // The layer dialog confirmed without a pick: the slots keep their names.
  folder.modal.push_front(testing_window::PressButton("確定"));
  // Put in front after the button press, so it comes before it: first the start-up choice, then
  // the layer dialog. Both stand ahead of answers already queued.
  folder.modal.push_front(testing_window::Choose(1));
  folder.fake->fileAnswers.push_back(argument);
  return Load<linkage::Link>(folder, "", loaded);
}

// The order matters to ProgramForFile, which takes the first entry that matches. An entry with {}
// in place of Press has no calculate function.
std::vector<ProgramEntry> MakePrograms() {
  using cam::CamProgram;
  using cam::CamWindow;
  std::vector<ProgramEntry> programs = {
      Entry<Jiku>("Zel8_Jiku", "Z8JK", Press<Jiku>()),
      Entry<Zevo2>("Zel8_Zevo2", "Z8S2", Press<Zevo2>()),
      Entry<Bane1>("Zel8_Bane1", "Z8S1", Press<Bane1>()),
      Entry<Bane3>("Zel8_Bane3", "Z8S3", Press<Bane3>()),
      Entry<CamWindow>("Zel8_Cam06", "Z8C6", Press<CamWindow>(), CamProgram::Cam06),
      Entry<CamWindow>("Zel8_Cam01", "Z8C1", Press<CamWindow>(), CamProgram::Cam01),
      Entry<CamWindow>("Zel8_Cam05", "Z8C5", Press<CamWindow>(), CamProgram::Cam05),
      Entry<CamWindow>("Zel8_Cam03", "Z8C3", Press<CamWindow>(), CamProgram::Cam03),
      Entry<CamWindow>("Zel8_Cam04", "Z8C4", Press<CamWindow>(), CamProgram::Cam04),
      Entry<CamWindow>("Zel8_Cam02", "Z8C2", Press<CamWindow>(), CamProgram::Cam02),
      Entry<CamCurve1>("Zel8_CamCurve", "Z8CC", {}),
      {"Zel8_Link", "Z8LK", OpenLinkage, Press<linkage::Link>(),
       [](ProgramState& st, const StartUpEnvironment& env, const std::string& argument, bool& loaded) {
         // There is no ProgramFolder here to queue dialog answers in, so the argument goes
         // straight to the window.
         return LoadIn<linkage::Link>(st, env, argument, loaded);
       }},
      Entry<Gear1>("Zel8_Gear", "Z8GR", {}),
      Entry<Chain1>("Zel8_Chain", "Z8CH", {}),
      Entry<Belt1>("Zel8_Belt", "Z8BL", {}),
      Entry<gd2::GD2>("Zel8_GD2", "Z8GD", {}),
      Entry<power::Power1>("Zel8_Power", "Z8PW", {}),
      Entry<Hameai>("Zel8_Hameai", "", {}),
      Entry<Bolt1>("Zel8_Bolt", "", {}),
      Entry<Bearing1>("Zel8_Bearing", "", {}),
  };
  return programs;
}

}  // namespace

const std::vector<ProgramEntry>& Programs() {
  // Built once, on the first call, and never changed, so the pointers handed out by the lookups
  // below stay valid.
  static const std::vector<ProgramEntry> programs = MakePrograms();
  return programs;
}

const ProgramEntry* FindProgram(const std::string& program) {
  for (const ProgramEntry& e : Programs()) {
    if (e.program == program) return &e;
  }
  return nullptr;
}

const ProgramEntry* ProgramForFile(const std::string& fileName) {
  // Drawings are told by their extension, before the endings in the table are tried.
  if (EndsWithIgnoringCase(fileName, ".DXF")) return FindProgram("Zel8_Link");
  for (const ProgramEntry& e : Programs()) {
    if (EndsWithIgnoringCase(fileName, e.kind)) return &e;
  }
  return nullptr;
}

// Returns null when loading fails or no paint is seen; the window is then destroyed here.
std::unique_ptr<QWidget> OpenWindow(const ProgramEntry& entry, ProgramFolder& folder, const std::string& argument) {
  bool loaded = false;
  std::unique_ptr<QWidget> w = entry.open(folder, argument, loaded);
  if (!loaded || !Settle(*w)) return nullptr;
  return w;
}

std::unique_ptr<ZelvaMenu> OpenLauncher(ProgramFolder& folder) {
  LauncherState& st = folder.launcher;
  st.env.appPath = folder.app;
  st.env.dataHome = folder.app + "home/";
  st.env.onlineUrl.clear();
  auto menu = std::make_unique<ZelvaMenu>(st);
  if (!menu->Form_Load() || !Settle(*menu)) return nullptr;
  return menu;
}

// Without a calculate function the window is only settled again, since calling an empty
// std::function would throw.
bool Calculate(const ProgramEntry& entry, QWidget& window) {
  if (entry.calculate) entry.calculate(window);
  return Settle(window);
}

// The caption must match in full, with its "&" mark, as in "印刷(&P)"; of several equal ones the
// first found is returned.
QAction* MenuItem(QWidget& window, const std::string& caption) {
  const QString text = Q(caption);
  for (QAction* a : window.findChildren<QAction*>()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

bool OutputsOffered(QWidget& window) {
  QAction* print = MenuItem(window, "印刷(&P)");
  return print && print->isEnabled();
}

namespace {

// Notes the first paint of a widget or of a widget inside it.
class PaintWatch : public QObject {
 public:
  // Installed on the application, as a filter on the root alone would not see paints of the
  // widgets inside it.
  explicit PaintWatch(QWidget& root) : root_(root) { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool painted = false;

  bool eventFilter(QObject* receiver, QEvent* e) override {
    // The widget check must come before the cast, since the filter sees the events of objects of
    // every kind.
    if (e->type() == QEvent::Paint && !painted && receiver->isWidgetType()) {
      auto* w = static_cast<QWidget*>(receiver);
      // isAncestorOf is false for the widget itself, hence the separate comparison with the root.
      painted = w == &root_ || root_.isAncestorOf(w);
    }
    // False passes the event on; true would swallow it and the widget would not paint.
    return false;
  }

 private:
  QWidget& root_;
};

constexpr int kPaintWaitMs = 5000;

}  // namespace

// The watch is set up before show(), so that a paint during showing is not missed. The result
// tells whether a paint was seen, even if the window has closed since.
bool Settle(QWidget& window) {
  PaintWatch watch(window);
  window.show();
  // Painted anew also when it was shown already: a tab or a value changed
  // since, and the layout that follows is done before the paint.
  window.update();
  const QDeadlineTimer deadline(kPaintWaitMs);
  // A window that closes while its events run ends the wait at once instead of using up the 5000
  // ms.
  while (!watch.painted && window.isVisible() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // Delivers what was posted during the last round, so that it does not linger until the caller's
  // next step.
  QCoreApplication::sendPostedEvents();
  return watch.painted;
}

}  // namespace zel::tutorials
