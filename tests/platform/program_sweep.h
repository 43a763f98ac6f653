// What the tests that sweep every program share: the shipped sample a
// program's window opens on, the window opened on it, a number box found
// by its caption, the rows of a sweep's data, and the program names picked
// on the command line (as ctest runs one program a test).
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "common/ui/numeric_key_filter.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "tests/support/click_and_type.h"
#include "window_rig/shipped_data.h"

namespace zel::testing_window {

// The first shipped sample of the program, or "" where none ships.
inline std::string SampleOf(const tutorials::ProgramEntry& entry) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(testing_paths::ShippedData("Sample"))) {
    const std::string name = e.path().filename().string();
    if (!entry.kind.empty() && EndsWithIgnoringCase(name, "." + entry.kind)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names.empty() ? std::string() : names.front();
}

// The number box of `window` (its dialogs apart) that its messages name
// `caption`, or null.
inline QLineEdit* BoxNamed(QWidget& window, const std::string& caption) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->window() == window.window() && NumberBoxCaption(box) == caption) return box;
  }
  return nullptr;
}

// The window of `program`, opened in `folder` on the shipped sample
// `sample` ("" for none) and active for clicks and keys; null when it did
// not open.
inline std::unique_ptr<QWidget> OpenActiveWindow(const std::string& program, tutorials::ProgramFolder& folder,
                                                 const std::string& sample) {
  const tutorials::ProgramEntry* entry = tutorials::FindProgram(program);
  if (!entry) return nullptr;
  std::unique_ptr<QWidget> window = tutorials::OpenWindow(*entry, folder, sample.empty() ? "" : folder.Sample(sample));
  if (window && !ActivateWindowOf(window.get())) window.reset();
  return window;
}

// The window of `entry` opened in `folder` on its first shipped sample, or
// on its fresh data where none ships; null where it did not open.
inline std::unique_ptr<QWidget> OpenOnSample(const tutorials::ProgramEntry& entry, tutorials::ProgramFolder& folder) {
  const std::string sample = SampleOf(entry);
  return tutorials::OpenWindow(entry, folder, sample.empty() ? "" : folder.Sample(sample));
}

// The rows of a sweep's data function: the column "program", one row for
// each program, or for those of `picked` where it names any.
inline void AddProgramRows(const QStringList& picked) {
  QTest::addColumn<QString>("program");
  for (const tutorials::ProgramEntry& entry : tutorials::Programs()) {
    const QString program = QString::fromStdString(entry.program);
    if (!picked.isEmpty() && !picked.contains(program)) continue;
    QTest::newRow(entry.program.c_str()) << program;
  }
}

// Splits the command line: program names go to `programs`, the rest (the
// test's own name first) is returned for QtTest.
inline QStringList SplitProgramArguments(int argc, char** argv, QStringList& programs) {
  QStringList args;
  for (int i = 0; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (i > 0 && arg.startsWith(QLatin1String("Zel8_"))) {
      programs << arg;
    } else {
      args << arg;
    }
  }
  return args;
}

}  // namespace zel::testing_window
