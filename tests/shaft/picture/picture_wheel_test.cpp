// The wheel over the shaft picture in a window, as the shaft window wires
// it: the picture box's mouse events go to the shaft picture, the wheel hook
// of the main window calls its zoom routines.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

#include "common/ui/picture_box.h"
#include "common/ui/wheel_hook.h"
#include "fake_picture_host.h"
#include "platform/qt_app.h"

using namespace zel;

namespace {

// A main window with the picture box and a bare background; its own mouse
// moves are Form_MouseMove.
class Window : public QWidget {
 public:
  test::FakePictureHost host;
  PictureBox* pic;
  std::unique_ptr<ShaftPicture> picture;

  Window() {
    resize(500, 300);
    setMouseTracking(true);
    pic = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 12), this);
    pic->setGeometry(0, 100, 500, 200);
    picture = std::make_unique<ShaftPicture>(host, pic->canvas());
    host.picture = picture.get();
    connect(pic, &PictureBox::MouseDown, this,
            [this](int b, int s, double x, double y) { picture->Pic1_MouseDown(b, s, x, y); });
    connect(pic, &PictureBox::MouseMove, this,
            [this](int b, int s, double x, double y) { picture->Pic1_MouseMove(b, s, x, y); });
    connect(pic, &PictureBox::MouseUp, this,
            [this](int b, int s, double x, double y) { picture->Pic1_MouseUp(b, s, x, y); });
    InstallWheelHook(this, picture.get());
    test::SetNodes(host.model, {0, 500}, 40);
    picture->DrawShaftImage();
  }

 protected:
  void mouseMoveEvent(QMouseEvent*) override { picture->MouseOverPic = 0; }
};

void MoveOver(QWidget* w, QPoint at) {
  QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A wheel notch over `w` at `at`, as the window system delivers it (so that
// what `w` leaves goes on to its parents); positive turns away from the user.
void Wheel(QWidget* w, QPoint at, int notch) {
  QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, notch), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(w, &e);  // sendEvent would take it as sent by the program
}

}  // namespace

class PictureWheelTest : public QObject {
  Q_OBJECT

 private slots:
  void wheelOverThePictureZooms();
  void noZoomBeforeTheMouseCameOverThePicture();
  void noZoomAfterTheMouseLeftForTheBackground();
};

void PictureWheelTest::wheelOverThePictureZooms() {
  Window w;
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const double spanBefore = w.picture->ViewXMax - w.picture->ViewXMin;
  MoveOver(w.pic, QPoint(250, 100));  // the middle of the shaft
  QCOMPARE(w.picture->MouseOverPic, -1);

  Wheel(w.pic, QPoint(250, 100), 120);  // away from the user: zoom in
  QCOMPARE(w.picture->ViewScale, 0.8);
  QVERIFY(w.picture->ViewXMax - w.picture->ViewXMin < spanBefore);

  Wheel(w.pic, QPoint(250, 100), -120);  // towards the user: zoom out
  QCOMPARE(w.picture->ViewScale, 0.8 * 1.2);
}

void PictureWheelTest::noZoomBeforeTheMouseCameOverThePicture() {
  Window w;
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  Wheel(w.pic, QPoint(250, 100), 120);
  Wheel(&w, QPoint(250, 50), 120);
  QCOMPARE(w.picture->ViewScale, 1.0);
}

void PictureWheelTest::noZoomAfterTheMouseLeftForTheBackground() {
  Window w;
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  MoveOver(w.pic, QPoint(250, 100));
  MoveOver(&w, QPoint(250, 50));
  QCOMPARE(w.picture->MouseOverPic, 0);
  Wheel(&w, QPoint(250, 50), 120);
  Wheel(w.pic, QPoint(250, 100), -120);
  QCOMPARE(w.picture->ViewScale, 1.0);
}

QTEST_MAIN(PictureWheelTest)
#include "picture_wheel_test.moc"
