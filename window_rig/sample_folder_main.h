// The main of a tool that writes sample data files with the programs' own
// windows into the folder named on its command line: the application with
// the suite's fonts, the folder made absolute (ending in "/") and created,
// then `make` for it. Exits 0 when `make` succeeded, 1 when not, 2 on a
// wrong command line.
#pragma once

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "common/files.h"
#include "platform/qt_app.h"

namespace zel::testing_samples {

inline int SampleFolderMain(int argc, char** argv, const std::function<bool(const std::string& folder)>& make) {
  QApplication app(argc, argv);
  InitApplication(app);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = WithSlash(std::filesystem::absolute(argv[1]).string());
  std::filesystem::create_directories(folder);
  return make(folder) ? 0 : 1;
}

}  // namespace zel::testing_samples
