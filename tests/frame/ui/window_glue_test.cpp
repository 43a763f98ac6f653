// The glue of a calculator's main window: closing asks Form_Unload, mouse
// moves over the window's own surface, and the undo keys of Form_KeyPress.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>

#include "frame/ui/window_glue.h"

using namespace zel;

class WindowGlueTest : public QObject {
  Q_OBJECT

 private slots:
  void closingAsksTheUnloadHandler() {
    for (bool keep : {true, false}) {
      QWidget window;
      int asked = 0;
      OnClose(&window, [&] {
        ++asked;
        return keep;
      });
      window.show();
      QCOMPARE(window.close(), !keep);
      QCOMPARE(asked, 1);
      QCOMPARE(window.isVisible(), keep);
    }
  }

  void mouseMovesOverTheSurfaceAreReported() {
    QWidget surface;
    int moves = 0;
    OnSurfaceMouseMove(&surface, [&] { ++moves; });
    // A move without a button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), surface.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &move);
    QCOMPARE(moves, 1);
  }

  void ctrlZAndCtrlYUndoAndRedo() {
    struct Case {
      int key;
      std::string directions;
      int after;
    };
    const Case cases[] = {{26, "U", 0}, {25, "R", 0}, {3, "", 3}, {'z', "", 'z'}, {13, "", 13}};
    for (const Case& c : cases) {
      std::string directions;
      int KeyAscii = c.key;
      UndoRedoKeyPress(KeyAscii, [&](char d) { directions += d; });
      QCOMPARE(directions, c.directions);
      QCOMPARE(KeyAscii, c.after);
    }
  }
};

QTEST_MAIN(WindowGlueTest)
#include "window_glue_test.moc"
