// Alt and the letter a menu title underlines opens that menu in every
// program's window, whatever else of the window underlines the same letter
// (a button's caption, a frame's title, a tab's caption), press after
// press: Qt would otherwise take turns between the two.
//
// Run with a program's name to take that program only, as ctest does.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>
#include <QTest>
#include <memory>

#include "docs/tutorials/tool/tutorial_windows.h"
#include "platform/qt_text.h"
#include "tests/platform/program_sweep.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

QStringList g_programs;  // the programs named on the command line

}  // namespace

class MenuKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void menuTitlesOpenTheirMenus_data() { AddProgramRows(g_programs); }

  void menuTitlesOpenTheirMenus() {
    QFETCH(QString, program);
    const tutorials::ProgramEntry* entry = tutorials::FindProgram(S(program));
    QVERIFY(entry);
    tutorials::ProgramFolder folder;
    std::unique_ptr<QWidget> window = OpenOnSample(*entry, folder);
    QVERIFY(window);
    QVERIFY(ActivateWindowOf(window.get()));
    auto* main = qobject_cast<QMainWindow*>(window.get());
    QVERIFY(main);
    int menus = 0;
    for (QAction* title : main->menuBar()->actions()) {
      const QKeySequence key = QKeySequence::mnemonic(title->text());
      QCOMPARE(key.count(), 1);
      QMenu* menu = title->menu();
      int triggered = 0;
      const QMetaObject::Connection counting =
          QObject::connect(title, &QAction::triggered, [&triggered] { ++triggered; });
      for (int round = 0; round < 3; ++round) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(window.get(), key[0].key(), key[0].keyboardModifiers());
        const QString what = title->text() + " round " + QString::number(round);
        if (menu) {
          QTRY_VERIFY2(menu->isVisible(), qPrintable(what));
          menu->close();
          QTRY_VERIFY(!menu->isVisible());
        } else {
          QTRY_VERIFY2(triggered == round + 1, qPrintable(what));
        }
        // Nothing else of the window took the key: the focus stays, or is
        // with the menu bar the menu was closed into.
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now == focus || now == main->menuBar(), qPrintable(what + " moved the focus"));
        if (now != focus) focus->setFocus();
      }
      QObject::disconnect(counting);
      if (menu) ++menus;
    }
    QVERIFY(menus >= 2);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  MenuKeysTest test;
  return QTest::qExec(&test, args);
}

#include "menu_keys_test.moc"
