// Where a window restored from its settings file comes back: at the place
// kept while the window there overlaps one of the screens connected,
// wherever they stand, moved whole onto the one it overlaps most, else
// centred on the primary screen (a monitor unplugged, a smaller display).
// Its frame, where the window system drew one, comes back whole with it,
// also when it drew it only after the window was placed.
#include <QPushButton>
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

// The fake's primary screen, that screen.
void OnTheScreen(FakePlatform& fake) {
  fake.screenWidthTwips = kScreenWidth;
  fake.screenHeightTwips = kScreenHeight;
}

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
    QTest::newRow("half on the screen, from the left") << QVariant(-3000) << QVariant(900) << QPointF(0, 900);
    QTest::newRow("on a monitor to the left, unplugged") << QVariant(-6000) << QVariant(900) << centred;
    QTest::newRow("below a smaller screen") << QVariant(1500) << QVariant(16200) << centred;
    QTest::newRow("a pixel above the screen") << QVariant(1500) << QVariant(-15) << QPointF(1500, 0);
    QTest::newRow("above the screen") << QVariant(1500) << QVariant(-4500) << centred;
    QTest::newRow("only the left kept, off") << QVariant(28800) << none << centred;
  }

  void restoredPlace() {
    QFETCH(QVariant, left);
    QFETCH(QVariant, top);
    QFETCH(QPointF, place);
    ScopedFakePlatform fake;
    OnTheScreen(*fake);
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
    QTest::newRow("above the left screen, half on the primary") << QPointF(-3000, 900) << QPointF(0, 900);
    QTest::newRow("right of every screen") << QPointF(48000, 900) << centred;
    QTest::newRow("below the taller right") << QPointF(28800, 16200) << centred;
  }

  void restoredPlaceOnSeveralScreens() {
    QFETCH(QPointF, kept);
    QFETCH(QPointF, place);
    ScopedFakePlatform fake;
    OnTheScreen(*fake);
    fake->otherScreens = {{kScreenWidth, 0, 28800, 16200}, {-28800, 1500, 28800, 16200}};
    const TwipsPlace p = RestoredPlaceTwips(kept.x(), kept.y(), kWidth, kHeight);
    QCOMPARE(QPointF(p.Left, p.Top), place);
  }

  // The frame moved, or the client area placed and sized, in pixels.
  void windowsTakeThePlace() {
    ScopedFakePlatform fake;
    OnTheScreen(*fake);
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

  // A window kept at a size larger than the screen it comes back on (kept
  // on a larger display) is made as small as it takes to lie whole on it,
  // placed by its frame or its client area, framed before it was placed,
  // after, or not yet; never smaller than its least size.
  void aWindowLargerThanItsScreenIsMadeToFit() {
    const QRect screen(0, 0, 1280, 960);
    enum Framed { Before, After, Never };
    for (const bool byClientArea : {false, true}) {
      for (const Framed framed : {Before, After, Never}) {
        for (const QSize least : {QSize(0, 0), QSize(1300, 500)}) {
          ScopedFakePlatform fake;
          OnTheScreen(*fake);
          QWidget w;
          w.setMinimumSize(least);
          w.resize(1600, 1200);
          if (framed == Before) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
          }
          if (byClientArea) {
            SetClientPlaceTwips(&w, 1500, 900, 1600 * 15, 1200 * 15);
          } else {
            MoveWindowTwips(&w, 1500, 900);
          }
          if (framed == After) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
          }
          const QString what = QStringLiteral("%1 %2 %3").arg(byClientArea).arg(int(framed)).arg(least.width());
          if (least.width() > screen.width()) {
            QTRY_VERIFY2(w.frameGeometry().bottom() <= screen.bottom(), qPrintable(what));
            QCOMPARE(w.frameGeometry().topLeft(), QPoint(0, 0));
            QCOMPARE(w.width(), least.width());
          } else {
            QTRY_VERIFY2(screen.contains(w.frameGeometry()), qPrintable(what));
            QCOMPARE(w.frameGeometry().size(), screen.size());
          }
        }
      }
    }
  }

  // A calculator's dialog whose place is on no screen, or not kept, comes
  // back centred on the screen its calculator is on, not on the primary one.
  void aDialogCentresOnItsOwnersScreen() {
    ScopedFakePlatform fake;
    OnTheScreen(*fake);
    fake->otherScreens = {{kScreenWidth, 0, 28800, 16200}};
    QWidget calculator;
    calculator.setGeometry(1300, 100, 600, 400);  // mostly on the right screen
    QWidget dialog(&calculator, Qt::Dialog);
    dialog.resize(400, 300);
    const QPoint centredOnRight(1280 + (1920 - 400) / 2, (1080 - 300) / 2);
    for (const std::optional<double> left : {std::optional<double>(96000), std::optional<double>()}) {
      MoveWindowTwips(&dialog, left, 900);
      QCOMPARE(dialog.pos(), left ? centredOnRight : QPoint(centredOnRight.x(), 60));
    }
  }

  // A window whose native window was made before it was shown (as a dialog
  // shown over it during the start makes it), moved twice: it shows with
  // its frame at the last place, its own widgets as they were.
  void aWindowMadeBeforeItShowsTakesItsLastPlace() {
    ScopedFakePlatform fake;
    OnTheScreen(*fake);
    QWidget w;
    auto* button = new QPushButton(QStringLiteral("OK"), &w);
    button->setGeometry(10, 10, 80, 30);
    w.resize(400, 300);
    w.winId();
    MoveWindowTwips(&w, 1500, 900);
    MoveWindowTwips(&w, 3000, 1500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(200, 100));
    QCOMPARE(button->geometry(), QRect(10, 10, 80, 30));
  }

  // A window the window system framed (the offscreen platform draws a frame
  // round a decorated window): the frame kept by its corner comes back
  // there, whole on the screen; a client area kept by its corner comes back
  // there while its frame fits, else its frame goes whole onto the screen,
  // title bar and all.
  void framedWindowsComeBackWhole_data() {
    QTest::addColumn<bool>("byClientArea");
    QTest::addColumn<QPoint>("kept");         // pixels
    QTest::addColumn<QPoint>("frameCorner");  // pixels; -1 for the kept client corner less the frame
    QTest::newRow("frame, inside") << false << QPoint(100, 60) << QPoint(100, 60);
    QTest::newRow("frame, at the top left") << false << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("frame, over the foot") << false << QPoint(100, 900) << QPoint(100, -1);
    QTest::newRow("frame, over the right edge") << false << QPoint(1200, 60) << QPoint(-1, 60);
    QTest::newRow("client area, inside") << true << QPoint(200, 100) << QPoint(-1, -1);
    QTest::newRow("client area, at the top") << true << QPoint(200, 0) << QPoint(-1, 0);
    QTest::newRow("client area, over the foot") << true << QPoint(200, 900) << QPoint(-1, -1);
    QTest::newRow("client area, over the right edge") << true << QPoint(1100, 100) << QPoint(-1, -1);
  }

  void framedWindowsComeBackWhole() {
    QFETCH(bool, byClientArea);
    QFETCH(QPoint, kept);
    QFETCH(QPoint, frameCorner);
    ScopedFakePlatform fake;
    OnTheScreen(*fake);
    QWidget w;
    w.resize(400, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect frame = w.frameGeometry(), client = w.geometry();
    const QMargins m(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                     frame.bottom() - client.bottom());
    QVERIFY(m.top() > 0 && m.left() > 0);
    const QSize frameSize = frame.size();
    // -1 in the expectation: as kept (less the frame for a client area), or
    // against the far edge of the 1280 by 960 screen.
    const QPoint asKept = byClientArea ? kept - QPoint(m.left(), m.top()) : kept;
    QPoint want = frameCorner;
    if (want.x() == -1) want.setX(asKept.x() + frameSize.width() <= 1280 ? asKept.x() : 1280 - frameSize.width());
    if (want.y() == -1) want.setY(asKept.y() + frameSize.height() <= 960 ? asKept.y() : 960 - frameSize.height());
    if (byClientArea) {
      SetClientPlaceTwips(&w, kept.x() * 15, kept.y() * 15, 6000, 4500);
    } else {
      MoveWindowTwips(&w, kept.x() * 15, kept.y() * 15);
    }
    QTRY_COMPARE(w.frameGeometry().topLeft(), want);
    QCOMPARE(w.geometry().topLeft(), want + QPoint(m.left(), m.top()));
    QCOMPARE(w.size(), QSize(400, 300));
  }

  // A frame placed before the window shows, when no frame is known yet (a
  // window manager draws it only then): a window kept at the screen's
  // bottom or right edge, fitted with its client area alone, comes back
  // whole on the screen once framed, moved by its frame's size and no more;
  // one that fits with its frame stays where it was kept.
  void aFramePlacedBeforeItShowsComesBackWhole() {
    const struct {
      QPoint kept;  // pixels, the window 400 by 300
      bool right, bottom;
    } cases[] = {
        {{880, 660}, true, true},    // in the corner
        {{500, 660}, false, true},   // at the bottom edge
        {{880, 300}, true, false},   // at the right edge
        {{500, 300}, false, false},  // inside
    };
    for (const auto& c : cases) {
      ScopedFakePlatform fake;
      OnTheScreen(*fake);
      QWidget w;
      w.resize(400, 300);
      MoveWindowTwips(&w, c.kept.x() * 15, c.kept.y() * 15);
      QCOMPARE(w.pos(), c.kept);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      const QSize frame = w.frameGeometry().size();
      QVERIFY(frame.width() > 400 && frame.height() > 300);
      const QPoint want(c.right ? 1280 - frame.width() : c.kept.x(), c.bottom ? 960 - frame.height() : c.kept.y());
      QTRY_COMPARE(w.frameGeometry().topLeft(), want);
      QVERIFY(QRect(0, 0, 1280, 960).contains(w.frameGeometry()));
      QCOMPARE(w.size(), QSize(400, 300));
    }
  }

  // A client area placed before the window shows, when no frame is known
  // yet: once framed, a window kept at the screen's top comes down by its
  // title bar, and one that fits stays where it was kept. (The offscreen
  // platform frames a window inside the screen by itself; under X with a
  // window manager, QT_QPA_PLATFORM=xcb, the frame would stay above it
  // without the second placing.)
  void aClientAreaPlacedBeforeItShowsKeepsItsTitleBarOnTheScreen() {
    const struct {
      QPoint kept;  // pixels
      bool movesDown;
    } cases[] = {{{200, 0}, true}, {{200, 100}, false}};
    for (const auto& c : cases) {
      ScopedFakePlatform fake;
      OnTheScreen(*fake);
      QWidget w;
      SetClientPlaceTwips(&w, c.kept.x() * 15, c.kept.y() * 15, 6000, 4500);
      QCOMPARE(w.geometry(), QRect(c.kept, QSize(400, 300)));
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      const int titleBar = w.geometry().top() - w.frameGeometry().top();
      QVERIFY(titleBar > 0);
      if (c.movesDown) {
        QTRY_COMPARE(w.frameGeometry().top(), 0);
      } else {
        QTest::qWait(20);
        QCOMPARE(w.geometry().topLeft(), c.kept);
      }
      QCOMPARE(w.geometry().left(), c.kept.x());
      QCOMPARE(w.size(), QSize(400, 300));
    }
  }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
