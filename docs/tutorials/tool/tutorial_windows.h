// Every program of the suite opened in a scratch program folder that holds
// the shipped files, as the build lays them out beside the programs: the
// tutorials' picture tool opens them on the shipped samples to grab their
// windows, and the tests open them to check that each sample calculates and
// that each tutorial menu finds its document. The platform double answers
// message boxes and file dialogs; the rig's script the modal dialogs.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/startup.h"
#include "launcher/launcher_state.h"
#include "window_rig/window_rig.h"

class QAction;

namespace zel {
class ZelvaMenu;
}

namespace zel::tutorials {

// Copies every shipped file of data/ into the program folder `app` (ending
// in "/"), keeping their folders, the tables of Default/ also beside the
// programs, as the build lays them out.
void CopyShippedFiles(const std::string& app);

// A program folder holding every shipped file of data/ (the tables of
// Default/ also beside the programs), with the per-user folder inside it.
class ProgramFolder : public testing_window::WindowRig {
 public:
  ProgramFolder();
  std::string Sample(const std::string& name) const { return app + "Sample/" + name; }
  LauncherState launcher;  // the launcher's state, when it is opened here
};

// One program: its name, the kind tag that ends its data files' names
// (empty: it takes none), how its window is made and loaded, and how the
// calculation is pressed (empty: every input change recalculates).
struct ProgramEntry {
  std::string program;
  std::string kind;
  std::function<std::unique_ptr<QWidget>(ProgramFolder&, const std::string& argument, bool& loaded)> open;
  std::function<void(QWidget&)> calculate;
  // The window made from a program state of its own in the program folder
  // and per-user folder `env` names, its load handler run with `argument`
  // (a data file; the linkage's drawings come through its start-up only).
  std::function<std::unique_ptr<QWidget>(ProgramState&, const StartUpEnvironment& env, const std::string& argument,
                                         bool& loaded)>
      load;
};

// The calculators, in the launcher's order of families.
const std::vector<ProgramEntry>& Programs();
const ProgramEntry* FindProgram(const std::string& program);
// The program that opens a file of this name (by the ending of its name).
const ProgramEntry* ProgramForFile(const std::string& fileName);

// Makes the window of `entry` in `folder` and runs its load handler with
// `argument` as its command line, and shows it. Null when the load handler
// ended the program or the window did not show and paint.
std::unique_ptr<QWidget> OpenWindow(const ProgramEntry& entry, ProgramFolder& folder, const std::string& argument = "");

// The launcher of `folder`, started without its online page; its splash and
// first-start update prompt are closed. Null when it ended.
std::unique_ptr<ZelvaMenu> OpenLauncher(ProgramFolder& folder);

// Presses the calculation of `entry` (nothing where inputs recalculate),
// then lets the window paint what it shows now. False when it did not.
bool Calculate(const ProgramEntry& entry, QWidget& window);

// Whether the window's outputs are offered: its "印刷(&P)" menu item is
// enabled once a calculation gave results.
bool OutputsOffered(QWidget& window);

// The menu item of `window` with this caption, or null.
QAction* MenuItem(QWidget& window, const std::string& caption);

// Shows the window (or the part of one) and waits until it has laid itself
// out and painted what it shows now, then lets the events that the paint
// posted run: what a grab of it needs. False when it did not paint within
// a few seconds.
bool Settle(QWidget& window);

}  // namespace zel::tutorials
