// A file of every type the install registers for a calculator opens when it
// is named on the calculator's command line, as a file manager and the
// desktop entry name it: the previous version's extension too, whose file
// the calculator saves in the previous layout and reads back in it.
//
// Run with a program's name to take that program only, as ctest does.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "common/files.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "platform/qt_text.h"
#include "tests/platform/program_sweep.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

QStringList g_programs;  // the programs named on the command line

// The data file types the install registers for each program (its desktop
// entries' table): the kind tag and the previous version's extension.
struct RegisteredTypes {
  std::string kind, previous;
};
std::map<std::string, RegisteredTypes> Registered() {
  std::map<std::string, RegisteredTypes> types;
  std::ifstream table(testing_paths::SourceRoot() + "cmake/ZelInstall.cmake");
  // A line  "Zel8_Jiku|軸の応力計算|Z8JK|JK1"  of the table.
  for (std::string line; std::getline(table, line);) {
    const size_t open = line.find("\"Zel8_");
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) continue;
    std::vector<std::string> fields;
    std::stringstream entry(line.substr(open + 1, close - open - 1));
    for (std::string field; std::getline(entry, field, '|');) fields.push_back(field);
    fields.resize(4);
    types[fields[0]] = {fields[2], fields[3]};
  }
  return types;
}

}  // namespace

class PreviousFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void aPreviousVersionsFileOpensFromTheCommandLine_data() { AddProgramRows(g_programs); }

  void aPreviousVersionsFileOpensFromTheCommandLine() {
    QFETCH(QString, program);
    const auto types = Registered();
    const auto registered = types.find(S(program));
    QVERIFY(registered != types.end());
    if (registered->second.previous.empty()) QSKIP("no data files");
    const tutorials::ProgramEntry* entry = tutorials::FindProgram(S(program));
    QVERIFY(entry);
    QCOMPARE(entry->kind, registered->second.kind);
    tutorials::ProgramFolder folder;
    const std::string name = "old." + registered->second.previous;
    const std::string path = folder.app + "Sample/" + name;
    {
      // Saved by the calculator under the previous version's extension.
      std::unique_ptr<QWidget> window = OpenOnSample(*entry, folder);
      QVERIFY(window);
      folder.fake->fileAnswers = {path};
      QAction* save = tutorials::MenuItem(*window, "現データを保存(&S)");
      QVERIFY(save);
      save->trigger();
      QVERIFY(FileExists(path));
    }
    folder.fake->messages.clear();
    std::unique_ptr<QWidget> window = tutorials::OpenWindow(*entry, folder, path);
    QVERIFY2(window, "the start-up dialog came and the program ended: the file was passed over");
    QVERIFY(folder.MessageShown(path + "の読込が完了しました．"));
    QVERIFY(S(window->windowTitle()).find(" - [" + name + "]") != std::string::npos);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  PreviousFilesTest test;
  return QTest::qExec(&test, args);
}

#include "previous_files_test.moc"
