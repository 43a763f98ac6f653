// The main window's wheel zoom: direction, the re-entry guard, and that the
// window still handles every wheel event itself.
#include "common/ui/wheel_hook.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

namespace {

// A main window that counts the wheel events its own handling receives.
class CountingWindow : public QWidget {
 public:
  int ownWheelEvents = 0;

 protected:
  void wheelEvent(QWheelEvent* e) override {
    ++ownWheelEvents;
    e->ignore();
  }
};

class RecordingTarget : public zel::WheelZoomTarget {
 public:
  int up = 0;
  int down = 0;
  std::function<void()> duringZoom;

  void vbWheelzoomup() override {
    ++up;
    if (duringZoom) duringZoom();
  }
  void vbWheelzoomdown() override {
    ++down;
    if (duringZoom) duringZoom();
  }
};

void Wheel(QWidget* w, QPoint angleDelta) {
  QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

}  // namespace

class WheelHookTest : public QObject {
  Q_OBJECT

 private slots:
  void direction_data();
  void direction();
  void wheelDuringZoomStartsNoSecondZoom();
};

void WheelHookTest::direction_data() {
  QTest::addColumn<QPoint>("angleDelta");
  QTest::addColumn<int>("up");
  QTest::addColumn<int>("down");

  QTest::newRow("towards the user") << QPoint(0, -120) << 1 << 0;
  QTest::newRow("away from the user") << QPoint(0, 120) << 0 << 1;
  QTest::newRow("fine step towards the user") << QPoint(0, -15) << 1 << 0;
  QTest::newRow("sideways") << QPoint(120, 0) << 0 << 0;
}

void WheelHookTest::direction() {
  QFETCH(QPoint, angleDelta);
  QFETCH(int, up);
  QFETCH(int, down);

  CountingWindow window;
  RecordingTarget target;
  zel::InstallWheelHook(&window, &target);
  Wheel(&window, angleDelta);
  QCOMPARE(target.up, up);
  QCOMPARE(target.down, down);
  QCOMPARE(window.ownWheelEvents, 1);
}

// A zoom that lets a further wheel event through (as a redraw that processes
// events does) gets no second zoom from it; the window still sees it, and the
// next wheel event after the zoom zooms again.
void WheelHookTest::wheelDuringZoomStartsNoSecondZoom() {
  CountingWindow window;
  RecordingTarget target;
  zel::InstallWheelHook(&window, &target);
  target.duringZoom = [&] { Wheel(&window, QPoint(0, 120)); };

  Wheel(&window, QPoint(0, -120));
  QCOMPARE(target.up, 1);
  QCOMPARE(target.down, 0);
  QCOMPARE(window.ownWheelEvents, 2);

  Wheel(&window, QPoint(0, 120));
  QCOMPARE(target.up, 1);
  QCOMPARE(target.down, 1);
  QCOMPARE(window.ownWheelEvents, 4);
}

QTEST_MAIN(WheelHookTest)
#include "wheel_hook_test.moc"
