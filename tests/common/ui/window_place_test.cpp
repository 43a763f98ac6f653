// Where a window restored from its settings file comes back: at the place
// kept while that place is on one of the screens connected, wherever they
// stand, moved whole onto that screen, else centred on the primary screen (a
// monitor unplugged, a smaller display).
#include <QTest>
#include <QWidget>
#include <optional>

#include "common/ui/twips_layout.h"
#include "platform/fake_platform.h"

using namespace zel;

namespace {

// A screen of 1280 by 960 pixels and a window of 400 by 300.
constexpr int kScreenWidth = 19200, kScreenHeight = 14400;
constexpr double kWidth = 6000, kHeight = 4500;
constexpr double kCentreLeft = (kScreenWidth - kWidth) / 2, kCentreTop = (kScreenHeight - kHeight) / 2;

std::optional<double> Side(const QVariant& v) {
  return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

}  // namespace

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void restoredPlace_data() {
    QTest::addColumn<QVariant>("left");
    QTest::addColumn<QVariant>("top");
    QTest::addColumn<QPointF>("place");
    const QVariant none;
    const QPointF centred(kCentreLeft, kCentreTop);
    QTest::newRow("on the screen") << QVariant(1500) << QVariant(900) << QPointF(1500, 900);
    QTest::newRow("at the top left corner") << QVariant(0) << QVariant(0) << QPointF(0, 0);
    QTest::newRow("in the last pixel")
        << QVariant(19185) << QVariant(14385) << QPointF(kScreenWidth - kWidth, kScreenHeight - kHeight);
    QTest::newRow("not kept") << none << none << centred;
    QTest::newRow("left not kept") << none << QVariant(900) << QPointF(kCentreLeft, 900);
    QTest::newRow("top not kept") << QVariant(1500) << none << QPointF(1500, kCentreTop);
    QTest::newRow("on a monitor to the right, unplugged") << QVariant(28800) << QVariant(900) << centred;
    QTest::newRow("at the right edge") << QVariant(19200) << QVariant(900) << centred;
    QTest::newRow("on a monitor to the left, unplugged") << QVariant(-3000) << QVariant(900) << centred;
    QTest::newRow("below a smaller screen") << QVariant(1500) << QVariant(16200) << centred;
    QTest::newRow("above the screen") << QVariant(1500) << QVariant(-15) << centred;
    QTest::newRow("only the left kept, off") << QVariant(28800) << none << centred;
  }

  void restoredPlace() {
    QFETCH(QVariant, left);
    QFETCH(QVariant, top);
    QFETCH(QPointF, place);
    ScopedFakePlatform fake;
    fake->screenWidthTwips = kScreenWidth;
    fake->screenHeightTwips = kScreenHeight;
    const TwipsPlace p = RestoredPlaceTwips(Side(left), Side(top), kWidth, kHeight);
    QCOMPARE(QPointF(p.Left, p.Top), place);
  }

  // A second screen to the right of the primary one (1920 by 1080 pixels,
  // taller) and a third to its left, lower by 100 pixels.
  void restoredPlaceOnSeveralScreens_data() {
    QTest::addColumn<QPointF>("kept");
    QTest::addColumn<QPointF>("place");
    const QPointF centred(kCentreLeft, kCentreTop);
    QTest::newRow("on the primary screen") << QPointF(1500, 900) << QPointF(1500, 900);
    QTest::newRow("on the screen to the right") << QPointF(28800, 900) << QPointF(28800, 900);
    QTest::newRow("at the right screen's left edge") << QPointF(19200, 0) << QPointF(19200, 0);
    QTest::newRow("below the primary, on the taller right") << QPointF(28800, 15000) << QPointF(28800, 16200 - kHeight);
    QTest::newRow("on the screen to the left") << QPointF(-3000, 2000) << QPointF(-kWidth, 2000);
    QTest::newRow("above the left screen") << QPointF(-3000, 900) << centred;
    QTest::newRow("right of every screen") << QPointF(48000, 900) << centred;
    QTest::newRow("below the taller right") << QPointF(28800, 16200) << centred;
  }

  void restoredPlaceOnSeveralScreens() {
    QFETCH(QPointF, kept);
    QFETCH(QPointF, place);
    ScopedFakePlatform fake;
    fake->screenWidthTwips = kScreenWidth;
    fake->screenHeightTwips = kScreenHeight;
    fake->otherScreens = {{kScreenWidth, 0, 28800, 16200}, {-28800, 1500, 28800, 16200}};
    const TwipsPlace p = RestoredPlaceTwips(kept.x(), kept.y(), kWidth, kHeight);
    QCOMPARE(QPointF(p.Left, p.Top), place);
  }

  // The frame moved, or the client area placed and sized, in pixels.
  void windowsTakeThePlace() {
    ScopedFakePlatform fake;
    fake->screenWidthTwips = kScreenWidth;
    fake->screenHeightTwips = kScreenHeight;
    QWidget w;
    w.resize(400, 300);
    MoveWindowTwips(&w, 1500, 900);
    QCOMPARE(w.pos(), QPoint(100, 60));
    MoveWindowTwips(&w, 28800, 900);
    QCOMPARE(w.pos(), QPoint(440, 330));
    SetClientPlaceTwips(&w, 3000, 1500, 7500, 6000);
    QCOMPARE(w.geometry(), QRect(200, 100, 500, 400));
    SetClientPlaceTwips(&w, 3000, 15000, 7500, 6000);
    QCOMPARE(w.geometry(), QRect(390, 280, 500, 400));
    // With the screen to the right connected, the window goes there.
    fake->otherScreens = {{kScreenWidth, 0, 28800, 16200}};
    MoveWindowTwips(&w, 28800, 900);
    QCOMPARE(w.pos(), QPoint(1920, 60));
  }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
