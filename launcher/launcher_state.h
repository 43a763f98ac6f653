// Program-wide state of the launcher, shared by its windows.
#pragma once

#include <optional>
#include <string>

#include "common/cadlist.h"
#include "common/startup.h"
#include "launcher/launcher_core.h"

namespace zel {

// Where the launcher looks for things; empty texts take the running
// program's folder and the environment.
struct LauncherEnv {
  std::string appPath;
  std::string dataHome;
  launcher::Clock clock;                         // empty: local time
  std::string onlineUrl = launcher::kOnlineInfoUrl;  // empty: no online page can load
  // Whether the program folder can be written; empty: asked of the system.
  std::optional<bool> programFolderWritable;
};

struct LauncherState {
  LauncherEnv env;
  std::string AppPath;   // program folder, ends in "/"
  std::string WorkPath;  // work folder, ends in "/"
  int ProtectedInstall = 0;  // -1 when the program folder cannot be written
  CadList Cad;
  int AutoUpdate = 0;
  int UpdateInterval = 0;
  std::string LastUpdate;
  // Set when the launcher is to end (update handed over, start with ChkEnd,
  // Cancel, a failed start-up).
  bool Ended = false;
  // The launcher's exit status: kWorkFolderFailure when its work folder
  // could not be set up or filled, else 0.
  int ExitStatus = 0;

  launcher::DateTime Now() const { return env.clock ? env.clock() : launcher::LocalNow(); }
};

}  // namespace zel
