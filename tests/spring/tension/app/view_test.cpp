// The spring picture's views: the press history, the click-mode zoom
// rectangle, tab changes as undo steps, the material chart that leaves a
// result alive, and where the wheel acts.
#include <QCheckBox>
#include <QGroupBox>
#include <QTabBar>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "common/ui/picture_box.h"
#include "tests/spring/tension/app/zevo2_rig.h"

using namespace zel;
using namespace zel::testing_spring;

namespace {

// The centre of the current view.
double MidX(const Zevo2& w) { return (w.View.ViewXMin + w.View.ViewXMax) / 2; }
double MidY(const Zevo2& w) { return (w.View.ViewYTop + w.View.ViewYBottom) / 2; }
double ViewW(const Zevo2& w) { return std::abs(w.View.ViewXMax - w.View.ViewXMin); }
double ViewH(const Zevo2& w) { return std::abs(w.View.ViewYTop - w.View.ViewYBottom); }

void MoveMouseOver(QWidget* target) {
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
}

// A wheel turn as it reaches the window from the control under the pointer
// (a control leaves the wheel to its window; a turn sent by a program
// reaches only its receiver, so it is sent to the window here).
void TurnWheel(QWidget* target, int delta) {
  QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

}  // namespace

class Zevo2ViewTest : public QObject {
  Q_OBJECT

 private slots:
  void pressesKeepElevenViewsAndAMiddlePressTwo() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.Calculate();
    QVERIFY(w.View.ViewHalf > 0);
    QVERIFY(!w.BtnZMBak->isEnabled());  // no earlier view yet

    // A middle press in move mode pushes the same view twice.
    w.OptImgMode[0]->click();
    QCOMPARE(w.View.ImgMode, static_cast<int>(kImgPan));
    w.View.ViewScale = 0.5;
    w.Pic1_MouseDown(kMiddleButton, 0, MidX(w), MidY(w));
    QCOMPARE(w.View.ViewHistory[0].Scale, 0.5);
    QCOMPARE(w.View.ViewHistory[1].Scale, 0.5);
    w.Pic1_MouseUp(kMiddleButton, 0, MidX(w), MidY(w));
    w.View.ViewScale = 0.9;
    w.BtnZMBak_Click();
    QCOMPARE(w.View.ViewScale, 0.5);
    w.View.ViewScale = 0.9;
    w.BtnZMBak_Click();
    QCOMPARE(w.View.ViewScale, 0.5);
    QVERIFY(!w.BtnZMBak->isEnabled());
    // With nothing left, "前画面" changes nothing.
    w.BtnZMBak_Click();
    QCOMPARE(w.View.ViewScale, 0.5);

    // Twelve presses without going back: eleven views come back.
    for (int i = 1; i <= 12; ++i) {
      w.View.ViewScale = i;
      w.Pic1_MouseDown(kLeftButton, 0, MidX(w), MidY(w));
      w.Pic1_MouseUp(kLeftButton, 0, MidX(w), MidY(w));
    }
    int back = 0;
    while (w.BtnZMBak->isEnabled()) {
      w.BtnZMBak_Click();
      ++back;
      QCOMPARE(w.View.ViewScale, static_cast<double>(13 - back));
    }
    QCOMPARE(back, 11);

    // A right press leaves the mode with both options off.
    w.Pic1_MouseDown(kRightButton, 0, MidX(w), MidY(w));
    QCOMPARE(w.View.ImgMode, static_cast<int>(kImgNone));
    QVERIFY(!w.OptImgMode[0]->isChecked());
    QVERIFY(!w.OptImgMode[1]->isChecked());
  }

  void clickZoomRectangleFollowsTheThreePercentRule() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.Calculate();
    w.BtnZMMode_Click();
    QCOMPARE(w.BtnZMMode->text(), Q("ｸﾘｯｸ"));
    w.OptImgMode[1]->click();
    const double x0 = MidX(w) - ViewW(w) / 4, y0 = MidY(w) - ViewH(w) / 4;
    // 2 % of the view wide and high: nothing changes.
    w.Pic1_MouseDown(kLeftButton, 0, x0, y0);
    w.Pic1_MouseUp(kLeftButton, 0, x0 + ViewW(w) * 0.02, y0 + ViewH(w) * 0.02);
    QCOMPARE(w.View.ViewScale, 1.0);
    QCOMPARE(w.View.ViewPanX, 0.0);
    // Left to right, a fifth of the view: magnified five times.
    const double share = 0.2;
    w.Pic1_MouseDown(kLeftButton, 0, x0, y0);
    w.Pic1_MouseUp(kLeftButton, 0, x0 + ViewW(w) * share, y0 + ViewH(w) * share);
    QVERIFY(std::abs(w.View.ViewScale - share) < 1e-6);
    QVERIFY(w.View.ViewPanX != 0);
    // Right to left: the view shrinks into the rectangle.
    w.BtnZMClr_Click();
    QCOMPARE(w.View.ViewScale, 1.0);
    const double x1 = MidX(w) + ViewW(w) / 4;
    w.Pic1_MouseDown(kLeftButton, 0, x1, y0);
    w.Pic1_MouseUp(kLeftButton, 0, x1 - ViewW(w) * 0.25, y0 + ViewH(w) * 0.25);
    QVERIFY(std::abs(w.View.ViewScale - 4) < 1e-6);
  }

  void tabChangesAreUndoStepsOnlyWithoutValidResults() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    w.Tab1->setCurrentIndex(1);
    QCOMPARE(rig.UndoCount(), 1);
    QCOMPARE(rig.LastStep().Item, std::string("1"));
    QCOMPARE(rig.LastStep().Old, std::string("0"));
    QCOMPARE(rig.LastStep().New, std::string("1"));
    QVERIFY(!w.PicSanko->isHidden());
    QCOMPARE(w.LblImage->text(), Q("データ入力参考図"));
    rig.Calculate();
    const int steps = rig.UndoCount();
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QVERIFY(w.BtnUndoRedo[0]->isHidden());
    w.Tab1->setCurrentIndex(2);  // from the results tab: never recorded
    QVERIFY(!w.BtnUndoRedo[0]->isHidden());
    w.Tab1->setCurrentIndex(1);  // results still valid: not recorded
    QCOMPARE(rig.UndoCount(), steps);
    QCOMPARE(w.Data.ResultsValid, 1);
    w.Tab1->setCurrentIndex(0);  // looking at the chart keeps the results
    QCOMPARE(rig.UndoCount(), steps);
    QCOMPARE(w.Data.ResultsValid, 1);
    w.Tab1->setCurrentIndex(1);
    QCOMPARE(rig.UndoCount(), steps);
    // A changed input makes them stale: tab changes are steps again.
    QTest::keyClick(w.TxtLoad, Qt::Key_5);
    QCOMPARE(w.Data.ResultsValid, 0);
    const int typed = rig.UndoCount();
    w.Tab1->setCurrentIndex(0);
    QCOMPARE(rig.UndoCount(), typed + 1);
    // The zoom tools belong to the results tab.
    QVERIFY(!w.OptImgMode[0]->isEnabled());
    QVERIFY(!w.BtnZMClr->isEnabled());
  }

  // The material chart is only looked at: back on the results tab the
  // picture is alive, its heading is its own and the wheel zooms it.
  void theChartLeavesACalculatedResultAsItIs() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.Calculate();
    QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(0).center());
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QCOMPARE(w.LblImage->text(), Q("ばね材の線径と最大許容応力"));
    QCOMPARE(w.Data.ResultsValid, 1);
    QVERIFY(w.BtnPdfOut->isEnabled());
    QVERIFY(w.Tab1->isTabEnabled(3));
    QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(3).center());
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QCOMPARE(w.LblImage->text(), Q("ばねイメージ"));
    const double width = ViewW(w);
    MoveMouseOver(w.Pic1);
    TurnWheel(&w, -120);
    QVERIFY(std::abs(w.View.ViewScale - 1.2) < 1e-12);
    QVERIFY(std::abs(ViewW(w) - width * 1.2) < 1e-9 * width);  // drawn at once
  }

  // Ticking the wire list on the input tab leaves the reference figure's
  // heading; the results go stale only with the outputs.
  void theWireListKeepsTheInputTabsHeading() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.Calculate();
    for (int basis : {0, 2}) {
      w.OptStress[static_cast<size_t>(basis)]->click();
      w.Tab1->setCurrentIndex(2);
      QCOMPARE(w.LblImage->text(), Q("データ入力参考図"));
      QTest::mouseClick(w.ChkSenkei, Qt::LeftButton, {}, QPoint(6, w.ChkSenkei->height() / 2));
      QCOMPARE(w.LblImage->text(), Q("データ入力参考図"));
      QCOMPARE(w.BtnPdfOut->isEnabled(), w.Data.ResultsValid == 1);
      QCOMPARE(w.Tab1->isTabEnabled(3), w.Data.ResultsValid == 1);
      w.ChkSenkei->setChecked(false);
    }
  }

  void wheelZoomsUntilThePointerReachesTheBackgroundOrThePictureOptions() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.Calculate();
    // Before the pointer came over the picture the wheel does nothing.
    TurnWheel(&w, -120);
    QCOMPARE(w.View.ViewScale, 1.0);
    MoveMouseOver(w.Pic1);
    QCOMPARE(w.View.MouseOverPic, -1);
    // Straight onto another control: the wheel still zooms.
    MoveMouseOver(w.BtnZMClr);
    QCOMPARE(w.View.MouseOverPic, -1);
    TurnWheel(&w, -120);
    QVERIFY(std::abs(w.View.ViewScale - 1.2) < 1e-12);
    TurnWheel(&w, 120);
    QVERIFY(std::abs(w.View.ViewScale - 0.96) < 1e-12);
    // Onto the picture options: no more.
    MoveMouseOver(w.FrameDraw);
    QCOMPARE(w.View.MouseOverPic, 0);
    TurnWheel(&w, -120);
    QVERIFY(std::abs(w.View.ViewScale - 0.96) < 1e-12);
    // Onto the window's background: no more either.
    MoveMouseOver(w.Pic1);
    MoveMouseOver(w.Central);
    QCOMPARE(w.View.MouseOverPic, 0);
  }
};

QTEST_MAIN(Zevo2ViewTest)
#include "view_test.moc"
