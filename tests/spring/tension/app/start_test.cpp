// The tension spring window's start, layout and end: no settings file, the
// start-up loop, the resize floor and redraw rule, and the close question
// over changed data. What it does as every spring window does:
// tests/spring/kinds/window_test.cpp.
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "tests/spring/tension/app/zevo2_rig.h"

using namespace zel;
using namespace zel::testing_spring;

namespace {

// A start-up answer that notes whether "前回終了時の続きからスタート" was offered.
ModalAnswer ChooseNoting(int index, std::vector<bool>& continueOffered) {
  return [index, &continueOffered](QDialog& d) {
    auto& s = dynamic_cast<StartUp&>(d);
    continueOffered.push_back(s.BtnStart[1]->isEnabled());
    if (index < 0) {
      s.reject();
    } else {
      s.BtnStart_Click(index);
    }
  };
}

int Twips(int pixels) { return static_cast<int>(std::lround(PixelsToTwips(pixels))); }

}  // namespace

class Zevo2StartTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStartWithoutSettingsFile() {
    Rig rig;
    std::vector<bool> offered;
    // Opening a file is cancelled, so the dialog comes back; then from zero.
    QVERIFY(rig.Start({ChooseNoting(2, offered), ChooseNoting(0, offered)}));
    Zevo2& w = *rig.w;
    QCOMPARE(rig.startUpShown, 2);
    QCOMPARE(offered, (std::vector<bool>{false, false}));
    QCOMPARE(rig.fake->fileDialogs.size(), size_t{1});
    // The least size, centred on the screen.
    QCOMPARE(Twips(w.width()), 15585);
    QCOMPARE(Twips(w.height()), w.MinWindowHeight);
    QVERIFY(std::abs(w.x() - (rig.fake->screenWidthTwips / 15 - w.width()) / 2) <= 1);
    QVERIFY(std::abs(w.y() - (rig.fake->screenHeightTwips / 15 - w.height()) / 2) <= 1);
    // Material row 4, shown in the chart.
    QCOMPARE(w.GridZai->Row(), 4);
    QCOMPARE(w.Data.MatIndex, 4);
    QVERIFY(!w.PicZai->isHidden());
    QCOMPARE(w.LblImage->text(), Q("ばね材の線径と最大許容応力"));
    QCOMPARE(w.GridZai->TextMatrix(0, 0), std::string("No"));
    QCOMPARE(w.GridZai->TextMatrix(0, 4), std::string("G(N/mm2)"));
    // New data, nothing recorded, the outputs and the results tab closed.
    QCOMPARE(w.TxtStress->text(), Q("64"));
    QCOMPARE(w.TxtDia->text(), Q("0"));
    QCOMPARE(w.LblStress->text().left(4), Q("許容応力"));
    QVERIFY(w.OptLoad[0]->isChecked());
    QVERIFY(w.OptHook[0]->isChecked());
    QVERIFY(!w.Tab1->isTabEnabled(3));
    QVERIFY(!w.BtnPreView->isEnabled());
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.BtnCadOut->isEnabled());
    QVERIFY(!w.BtnZMBak->isEnabled());
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(rig.UndoCount(), 0);
    QCOMPARE(w.ChangeGuard(0), -1);
    QCOMPARE(w.ChangeGuard(1), -1);
    // The spring's own start values.
    QCOMPARE(rig.st.Report.ReportSections.Keys[1], std::string("RES1_DATA"));
    QCOMPARE(rig.st.Report.ReportSections.EndKeys[2], std::string("RES2_DATA_END"));
    QCOMPARE(rig.st.Report.ReportSections.ColCount[1], 2);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[1][2], 80);
    QCOMPARE(rig.st.Report.ReportSettings.ImgScale, 100);
    QCOMPARE(rig.st.StartUp.SnapshotPidPrefix, "ZEVO2TMP_" + HexText(rig.fake->pid));
    QCOMPARE(rig.st.Report.ReportSettings.PrintDocName, std::string("Korvanaゼルヴァ・引張コイルばね"));
    QCOMPARE(w.DataFolder, rig.app + "Sample");
  }

  void startUpLoopFollowsTheAnswers() {
    {  // closing the dialog ends the program
      Rig rig;
      QVERIFY(!rig.Start({Choose(-1)}));
      QVERIFY(rig.w->Ended);
      QCOMPARE(rig.startUpShown, 1);
    }
    {  // any other answer shows the dialog again; two cancelled opens, then zero
      Rig rig;
      ModalAnswer odd = [](QDialog& d) {
        dynamic_cast<StartUp&>(d).BtnStart_Click(3);
      };
      QVERIFY(rig.Start({odd, Choose(2), Choose(2), Choose(0)}));
      QCOMPARE(rig.startUpShown, 4);
      QCOMPARE(rig.fake->fileDialogs.size(), size_t{2});
      QVERIFY(!rig.w->Ended);
    }
    {  // a command-line file of another kind is ignored: the dialog follows
      Rig rig;
      rig.WriteText(rig.app + "old.SP2", "x\r\n");
      QVERIFY(rig.Start({Choose(0)}, rig.app + "old.SP2"));
      QCOMPARE(rig.startUpShown, 1);
      QVERIFY(rig.st.Report.ReportSettings.OutFileName.empty());
    }
  }

  void resizeFloorAndRedrawRule() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    // Below the least size the window snaps back.
    w.resize(300, 200);
    QCoreApplication::processEvents();
    QVERIFY(Twips(w.width()) >= 15585 - 15);
    QVERIFY(Twips(w.height()) >= w.MinWindowHeight - 15);
    // The spring picture follows the window: width − 7350, height − start + 7115.
    w.resize(w.width() + 60, w.height() + 40);
    QCoreApplication::processEvents();
    QVERIFY(std::abs(Twips(w.Pic1->width()) - (Twips(w.width()) - 7350)) <= 15);
    QVERIFY(std::abs(Twips(w.Pic1->height()) - (Twips(w.height()) - w.MinWindowHeight + 7115)) <= 15);
    QCOMPARE(Twips(w.PicZai->width()), 8295);

    // With the results tab shown a resize redraws the spring...
    rig.Calculate();
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QCOMPARE(w.Data.ResultsValid, 1);
    const double right = w.View.ViewXMax;
    w.resize(w.width() + 150, w.height());
    QCoreApplication::processEvents();
    QVERIFY(w.View.ViewXMax > right);
    QCOMPARE(w.Data.ResultsValid, 1);
    // ...on any other tab the material chart, which leaves the results and
    // the heading of the picture shown as they are.
    w.Tab1->setCurrentIndex(2);
    QCOMPARE(w.Data.ResultsValid, 1);
    w.resize(w.width() - 60, w.height());
    QCoreApplication::processEvents();
    QCOMPARE(w.Data.ResultsValid, 1);
    QCOMPARE(w.LblImage->text(), Q("データ入力参考図"));
  }

  void closingChangedDataAsks() {
    {  // unchanged data: the window goes at once
      Rig rig;
      QVERIFY(rig.Start());
      QVERIFY(rig.w->close());
      QVERIFY(rig.fake->messages.empty());
      QVERIFY(rig.w->Ended);
    }
    {  // changed data, No: ends without saving
      Rig rig;
      QVERIFY(rig.Start());
      rig.w->TxtDia->setText("12");
      QCOMPARE(rig.w->DataChanged, 1);
      rig.fake->msgAnswers = {vbNo};
      QVERIFY(rig.w->close());
      QVERIFY(rig.w->Ended);
      const auto m = rig.fake->LastMessage();
      QCOMPARE(m.prompt, std::string("現データは変更されています。\r\n変更を保存しますか？"));
      QCOMPARE(m.title, std::string("終了確認"));
      QCOMPARE(m.style, static_cast<int>(vbYesNoCancel + vbExclamation));
      QVERIFY(rig.fake->fileDialogs.empty());
    }
    {  // changed data, Cancel: the window stays as it was
      Rig rig;
      QVERIFY(rig.Start());
      rig.w->TxtDia->setText("12");
      rig.fake->msgAnswers = {vbCancel};
      QVERIFY(!rig.w->close());
      QVERIFY(!rig.w->Ended);
      QVERIFY(rig.w->isVisible());
      QCOMPARE(rig.w->TxtDia->text(), Q("12"));
      QCOMPARE(rig.w->DataChanged, 1);
    }
    {  // "新規" asks first; Cancel keeps the data, OK resets it and the undo list
      Rig rig;
      QVERIFY(rig.Start());
      rig.w->TxtDia->setText("12");
      rig.fake->msgAnswers = {vbCancel};
      rig.w->BtnNew_Click();
      QCOMPARE(rig.fake->LastMessage().prompt, std::string("現設定データを消去してもよろしいですか？"));
      QCOMPARE(rig.fake->LastMessage().title, std::string("データ消去"));
      QCOMPARE(rig.w->TxtDia->text(), Q("12"));
      rig.fake->msgAnswers = {vbOK};
      rig.w->BtnNew_Click();
      QCOMPARE(rig.w->TxtDia->text(), Q("0"));
      QCOMPARE(rig.UndoCount(), 0);
      QVERIFY(!rig.w->BtnUndoRedo[0]->isEnabled());
    }
  }
};

QTEST_MAIN(Zevo2StartTest)
#include "start_test.moc"
