// The cam window's calculate button over the core: worked example A with its
// evaluation shown and the outputs enabled (all but CAD while the CAD list
// is empty), a refused input, an edit that makes the result stale, and New.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "common/message_style.h"
#include "common/textio.h"
#include "cam/files/cam_profile.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_cam;

class CamCalcTest : public QObject {
  Q_OBJECT

  static void VerifyOutputs(CamWindow& w, bool on, bool cad) {
    for (QPushButton* b : {w.BtnPrintOut, w.BtnPdfOut, w.BtnDxfOut, w.BtnBmpOut, w.BtnCsvOut, w.BtnHtmlOut,
                           w.BtnClipCopy, w.BtnExcelOut, w.BtnPreView}) {
      QCOMPARE(b->isEnabled(), on);
    }
    QCOMPARE(w.MnuFileOut->isEnabled(), on);
    QCOMPARE(w.BtnCadOut->isEnabled(), cad);
    QCOMPARE(w.MnuCadOut->isEnabled(), cad);
    QCOMPARE(w.Tab1->isTabEnabled(2), on);
  }

 private slots:
  void workedExampleAShowsItsEvaluation() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    w.BtnClc_Click();
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(w.ResultValid, 1);
    QCOMPARE(w.Tab1->currentIndex(), 2);
    QCOMPARE(w.LblImg->text(), Q("カム形状イメージ"));
    QCOMPARE(w.LblPress[0]->text(), Q("21.203 "));
    QCOMPARE(w.LblPress[1]->text(), Q("48.4 "));
    QCOMPARE(w.LblPress[2]->text(), Q("94.7 "));
    QCOMPARE(w.LblTotu[0]->text(), Q("42.174 "));
    QCOMPARE(w.LblTotu[1]->text(), Q("195.8 "));
    QCOMPARE(w.LblTotu[2]->text(), Q("-53.1 "));
    QCOMPARE(w.LblOu[0]->text(), Q("凹部なし  "));
    QVERIFY(w.LblUC[0]->isHidden());
    QVERIFY(w.LblUC[1]->isHidden());
    QVERIFY(w.ChkOut[1]->isEnabled());
    QVERIFY(w.ChkOut[2]->isEnabled());
    VerifyOutputs(w, true, false);  // the CAD list is empty
    // The calculation wrote the settings file first.
    QVERIFY(ReadTextLines(rig.app + "ZEL8_CAM06.MNU").has_value());

    // An edit makes the result stale: the outputs and the result tab close.
    w.TxtData[0]->setText("55");
    QCOMPARE(w.ResultValid, 0);
    QCOMPARE(w.Tab1->currentIndex(), 0);
    VerifyOutputs(w, false, false);
  }

  // "カッタ中心軌跡" is unavailable while the cutter equals the roller, and
  // comes back as the user last left it (checked unless they cleared it);
  // the settings file keeps that choice, not the forced state.
  void cutterPathOptionComesBackAsChosen() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    auto calculateWithCutter = [&](const char* rc) {
      w.TxtData[8]->setText(rc);
      w.BtnClc_Click();
      QCOMPARE(w.ResultValid, 1);
    };
    calculateWithCutter("10");
    QVERIFY(!w.ChkOut[2]->isEnabled() && !w.ChkOut[2]->isChecked());
    QVERIFY(!w.OutputChoice().ChkOut[2]);
    calculateWithCutter("12");
    QVERIFY(w.ChkOut[2]->isEnabled() && w.ChkOut[2]->isChecked());
    QVERIFY(w.OutputChoice().ChkOut[2]);

    // Cleared by the user, it stays cleared across the next round.
    QCOMPARE(w.Tab1->currentIndex(), 2);
    QTest::mouseClick(w.ChkOut[2], Qt::LeftButton, {}, QPoint(8, w.ChkOut[2]->height() / 2));
    QVERIFY(!w.ChkOut[2]->isChecked());
    calculateWithCutter("10");
    calculateWithCutter("12");
    QVERIFY(w.ChkOut[2]->isEnabled() && !w.ChkOut[2]->isChecked());
    QTest::mouseClick(w.ChkOut[2], Qt::LeftButton, {}, QPoint(8, w.ChkOut[2]->height() / 2));
    QVERIFY(w.ChkOut[2]->isChecked());

    // Unavailable when the program ends: the next start offers it checked.
    calculateWithCutter("10");
    rig.fake->msgAnswers.push_back(vbNo);
    w.MnuEnd_Click();
    QVERIFY(rig.Restart(CamProgram::Cam06, {Choose(1)}));
    QVERIFY(rig.w->ChkOut[2]->isChecked());
  }

  // 1e308 or a decimal comma pasted into the link-type cam's base radius,
  // any way: the box takes a paste its keys would take whole, and keeps its
  // text otherwise. A base radius past what a box takes (from a data file)
  // is refused with a message, the earlier result kept.
  void aPastedOrReadBaseRadiusKeepsToWhatTheBoxTakes() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    w.Tab1->setCurrentIndex(0);
    const std::string failed =
        testing_window::CheckPasteRule(w.TxtData[0], Q("50"), {"1,5", "1e308", "-50"}, "12.5", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).New, std::string("12.5"));
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Old, std::string("50"));
    w.TxtData[0]->setText("50");
    w.BtnClc_Click();
    QCOMPARE(w.LblPress[0]->text(), Q("21.203 "));
    w.TxtData[0]->setText("1e308");  // as a data file may hold it
    w.BtnClc_Click();
    QVERIFY(rig.MessageShown(cam::kInputRangeText));
    QCOMPARE(w.LblPress[0]->text(), Q("21.203 "));
  }

  void chosenCadEnablesTheCadOutput() {
    Rig rig;
    rig.WriteText(rig.app + "CADDRAW.INI", "1\r\n\"作図CAD\",\"qyDraw\"\r\n");
    QVERIFY(rig.Start(CamProgram::Cam06));
    rig.EnterExampleA();
    rig.w->BtnClc_Click();
    VerifyOutputs(*rig.w, true, true);
  }

  void refusedInputKeepsTheEarlierResult() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    w.BtnClc_Click();
    rig.w->Tab1->setCurrentIndex(0);
    w.TxtData[0]->setText("0");  // no base circle
    w.BtnClc_Click();
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->messages[0].title, std::string("カムデータチェック"));
    QCOMPARE(w.LblPress[0]->text(), Q("21.203 "));
    QCOMPARE(w.ResultValid, 0);
  }

  // A user clicks into a dimension or a segment box and types: the number
  // replaces the one shown.
  void aClickedBoxTakesTheTypedNumber() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam05));
    CamWindow& w = *rig.w;
    w.Tab1->setCurrentIndex(0);
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[2]));
    w.TxtData[2]->setText("80");  // ｶﾑ･ｱｰﾑ中心間距離
    testing_window::ClickAndType(w.TxtData[2], "90");
    QCOMPARE(w.TxtData[2]->text(), Q("90"));
    w.Tab1->setCurrentIndex(1);
    w.TxtDist[0]->setText("10");
    testing_window::ClickAndType(w.TxtDist[0], "12");
    QCOMPARE(w.TxtDist[0]->text(), Q("12"));
  }

  // The displacement and the initial value take a sign: typed in front
  // only, so "10-20" key by key is refused at its minus; pasted only as one
  // number, so "10-20", a sign, a point or a blank cell keep the box.
  void aSignedBoxTakesOneNumber() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam05));
    CamWindow& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtDist[0]));
    for (QLineEdit* box : {w.TxtDist[0], w.TxtInit}) {
      testing_window::ShowTabsOf(box);
      box->setText("10");
      testing_window::ClickAndRetype(box, "10-20");
      QCOMPARE(box->text(), Q("1020"));
      QTest::keyClick(box, Qt::Key_Home);
      QTest::keyClick(box, '-');
      QCOMPARE(box->text(), Q("-1020"));
      const std::string failed = testing_window::CheckPasteRule(
          box, Q("10"), {"10-20", "12-34-56", "5-", "-", ".", " ", "\r\n"}, "-20.5", *rig.fake);
      QVERIFY2(failed.empty(), failed.c_str());
    }
  }

  void translatingFollowerExample() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam01));
    CamWindow& w = *rig.w;
    w.TxtData[0]->setText("40");
    w.TxtData[1]->setText("10");  // the cutter follows: Rc 10
    w.TxtData[2]->setText("5");
    QCOMPARE(w.TxtData[3]->text(), Q("10"));
    w.OptRot[1]->setChecked(true);
    w.ComboKcnt->setCurrentIndex(1);
    w.ChkType->setChecked(false);
    const char* rows[3][3] = {{"0", "120", "20"}, {"120", "180", "0"}, {"180", "300", "-20"}};
    const int curves[] = {3, 0, 3};
    for (size_t r = 0; r < 3; ++r) {
      w.TxtSang[r]->setText(rows[r][0]);
      w.TxtEang[r]->setText(rows[r][1]);
      w.TxtDist[r]->setText(rows[r][2]);
      w.ComboType[r]->setCurrentIndex(curves[r]);
    }
    w.TxtInit->setText("0");
    w.BtnClc_Click();
    QCOMPARE(w.LblPress[0]->text(), Q("16.027 "));
    QCOMPARE(w.LblTotu[0]->text(), Q("38.117 "));
    QCOMPARE(w.ResultValid, 1);
  }

  void newDataAfterAResult() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    w.BtnClc_Click();
    rig.fake->msgAnswers.push_back(vbOK);
    w.BtnNew_Click();
    QVERIFY(rig.MessageShown("現設定データを消去してもよろしいですか？"));
    QCOMPARE(w.Data.SegmentCount, 2);
    QCOMPARE(w.ComboKcnt->currentIndex(), 0);
    QVERIFY(w.TxtSang[2]->isHidden());
    QVERIFY(!w.TxtDist[1]->isEnabled());
    for (size_t i = 0; i < 2; ++i) {
      QCOMPARE(w.TxtSang[i]->text(), Q("0"));
      QCOMPARE(w.TxtEang[i]->text(), Q("0"));
      QCOMPARE(w.TxtDist[i]->text(), Q("0"));
    }
    QCOMPARE(w.ComboType[0]->currentText(), Q("等速度"));
    QVERIFY(w.ComboType[1]->isHidden());  // one curve for all segments
    QVERIFY(w.ChkType->isChecked());
    QVERIFY(w.OptRot[1]->isChecked());
    QCOMPARE(w.TxtData[0]->text(), Q("0"));
    QCOMPARE(w.TxtData[8]->text(), Q("0"));
    QCOMPARE(w.ResultValid, 0);
    QCOMPARE(w.windowTitle(), Q(w.BaseCaption));
    VerifyOutputs(w, false, false);
  }

  void newDataAndTheStartLoopInEachProgram() {
    for (CamProgram program : cam::AllCamPrograms()) {
      {
        Rig rig;
        QVERIFY(!rig.Start(program, {Choose(2), Choose(-1)}));
        QCOMPARE(rig.startUpShown, 2);
        QVERIFY(rig.w->Ended);
      }
      Rig rig;
      QVERIFY(rig.Start(program));
      CamWindow& w = *rig.w;
      w.TxtData[1]->setText("7");
      w.ComboKcnt->setCurrentIndex(4);
      rig.fake->msgAnswers.push_back(vbCancel);
      w.BtnNew_Click();
      QCOMPARE(w.Data.SegmentCount, 6);  // cancelled: nothing erased
      rig.fake->msgAnswers.push_back(vbOK);
      w.BtnNew_Click();
      QCOMPARE(w.Data.SegmentCount, 2);
      for (QLineEdit* box : w.TxtData) QCOMPARE(box->text(), Q("0"));
      QVERIFY(!w.TxtData.back()->isEnabled());  // the cutter follows the roller
      QVERIFY(w.OptRot[1]->isChecked());
      QVERIFY(w.ChkType->isChecked());
      QVERIFY(w.TxtSang[2]->isHidden());
      VerifyOutputs(w, false, false);
    }
  }
};

QTEST_MAIN(CamCalcTest)
#include "calc_test.moc"
