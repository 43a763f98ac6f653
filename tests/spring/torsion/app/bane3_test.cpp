// The torsion spring window: the start without a material table, the unit
// switch (conversion, the E column, Cancel keeping everything), the input
// checks and a calculation with its results, picture and output buttons, and
// the reference figure of the input tabs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "common/recording_canvas.h"
#include "common/textio.h"
#include "common/ui/picture_box.h"
#include "common/ui/flex_grid.h"
#include "platform/qt_text.h"
#include "tests/spring/common/cut_spring_captions.h"
#include "spring/torsion/app/bane3.h"
#include "spring/torsion/app/torsion_reference_figure.h"
#include "tests/spring/common/reference_figure_check.h"
#include "tests/spring/torsion/app/bane3_rig.h"

using namespace zel;

using testing_torsion::Rig;

class Bane3Test : public QObject {
  Q_OBJECT

 private slots:
  // The input tabs show the figure of the dimensions the boxes hold.
  void inputTabsShowTheReferenceFigure() {
    Rig rig;
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    const QStringList shown = testing_window::InputTabsFigureProblems(w);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QStringLiteral(" / "))));
    RecordingCanvas pic;
    DrawTorsionReferenceFigure(pic);
    const QStringList problems = testing_window::ReferenceFigureProblems(
        pic, {"Di", "D", "Do", "d 線径", "L1 アーム長さ１", "L2 アーム長さ２", "θ0 自由角度", "θ 最大動作角",
              "最大トルク"});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" / "))));
  }

  // Every caption of the pages is whole.
  void captionsFitTheirLabels() {
    Rig rig;
    QVERIFY(rig.Start());
    const QStringList cut = testing_window::CutSpringCaptions(*rig.w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" / "))));
  }

  void missingMaterialTableEndsTheProgram() {
    Rig rig(false);
    QVERIFY(!rig.Start());
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("材料ファイル（MAT_BANE3.CSV）が見つかりません．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("材料ファイルチェック"));
  }

  void firstStartSelectsRecordFourAndShowsEInTheUnitShown() {
    Rig rig;
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    QCOMPARE(w.Data.MaterialIndex, 4);
    QCOMPARE(w.GridZai->TextMatrix(0, 4), std::string("E(N/mm2)"));
    QCOMPARE(w.GridZai->TextMatrix(4, 4), std::string("205940"));
    QCOMPARE(w.GridZai->TextMatrix(1, 4), std::string("206000"));
    QCOMPARE(w.LblTanLoad[0]->text(), Q("(Nmm)"));
  }

  void unitSwitchConvertsStressAndTorqueButNotTurns() {
    Rig rig;
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    w.OptStress[1]->setChecked(true);
    w.OptBaneK[2]->setChecked(true);
    w.TxtStress->setText("98.0665");
    w.TxtBaneK->setText("5.5");
    const int steps = w.Undo.UndoCount();
    QVERIFY(steps > 0);
    // Cancel keeps the unit, every box and the undo list.
    rig.fake->msgAnswers = {vbCancel};
    w.OptTanni[1]->setChecked(true);
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("単位を変更するとUNDO情報がクリアされますがよろしいですか？"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("単位変更"));
    QVERIFY(w.OptTanni[0]->isChecked());
    QCOMPARE(w.Data.UnitIndex, 0);
    QCOMPARE(w.TxtStress->text(), Q("98.0665"));
    QCOMPARE(w.TxtBaneK->text(), Q("5.5"));
    QCOMPARE(w.Undo.UndoCount(), steps);
    QCOMPARE(w.GridZai->TextMatrix(4, 4), std::string("205940"));
    // OK converts the stress, keeps the turns and empties the undo list.
    rig.fake->msgAnswers = {vbOK};
    w.OptTanni[1]->setChecked(true);
    QCOMPARE(w.Data.UnitIndex, 1);
    QCOMPARE(w.Data.UnitFactor, 1.0);
    QCOMPARE(w.TxtStress->text(), Q("10"));
    QCOMPARE(w.TxtBaneK->text(), Q("5.5"));
    QCOMPARE(w.Undo.UndoCount(), 0);
    QCOMPARE(w.GridZai->TextMatrix(0, 4), std::string("E(kgf/mm2)"));
    QCOMPARE(w.GridZai->TextMatrix(4, 4), std::string("21000"));
    QCOMPARE(w.LblTanStress[0]->text(), Q("(kgf/mm2)"));
    QCOMPARE(w.LblTanBaneK[0]->text(), Q("(kgfmm/deg)"));
    // A torque is converted too.
    w.OptBaneK[0]->setChecked(true);
    w.TxtBaneK->setText("10");
    rig.fake->msgAnswers = {vbOK};
    w.OptTanni[0]->setChecked(true);
    QCOMPARE(w.TxtBaneK->text(), Q("98.0665"));
  }

  void checksReportTheLastFailure() {
    Rig rig;
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    w.TxtStress->setText("0");
    w.BtnClc_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("コイル径を入力してください．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("データチェック"));
    QCOMPARE(w.Tab1->currentIndex(), 2);
    QVERIFY(!w.Tab1->isTabEnabled(3));
  }

  void calculationShowsResultsPictureAndOutputs() {
    for (int unit : {0, 1}) {
      Rig rig;
      QVERIFY(rig.Start());
      Bane3& w = *rig.w;
      if (unit == 1) w.OptTanni[1]->setChecked(true);
      rig.TypeWorkedSpring();
      w.BtnClc_Click();
      QCOMPARE(w.Data.Calculated, 1);
      QCOMPARE(w.Tab1->currentIndex(), 3);
      QVERIFY(w.BtnDxfOut->isEnabled());
      QCOMPARE(w.LblE->text(), Q(unit == 0 ? "205940" : "21000"));
      QCOMPARE(w.LblMaxStress->text(), Q(unit == 0 ? "1029.7" : "105"));
      QCOMPARE(w.LblMaxTorque->text(), Q(unit == 0 ? "775.789" : "79.108"));
      QCOMPARE(w.LblMaxLimit->text(), Q("70"));
      QCOMPARE(w.LblJumyo->text(), Q("1万回以下"));
      QCOMPARE(w.Results().ResultRows, 19);
      QCOMPARE(w.LastPicture().List.PrimCount, 8);
      // The maximum angle turns arm 2 by 90 degrees: still 8 entities.
      w.OptAng[1]->setChecked(true);
      QCOMPARE(w.LastPicture().List.PrimCount, 8);
      // Any change of an input makes the results stale.
      w.TxtMaxAng->setText("80");
      QCOMPARE(w.Data.Calculated, 0);
      QVERIFY(!w.BtnDxfOut->isEnabled());
    }
  }

  void wireListOffersTheMaterialsSizesAndAPickIsOneStep() {
    Rig rig;
    rig.WriteText(rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n0.4\r\n0.5\r\n1\r\n3\r\n3.2\r\n");
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    w.OptStress[2]->setChecked(true);
    w.ChkSenkei->setChecked(true);
    QVERIFY(!w.ComboSenkei->isHidden());
    QVERIFY(w.TxtStress->isHidden());
    // Record 4 runs from 0.5 to 3 mm: both ends are offered.
    QCOMPARE(w.ComboSenkei->count(), 3);
    QCOMPARE(Val(S(w.ComboSenkei->itemText(0))), 0.5);
    QCOMPARE(Val(S(w.ComboSenkei->itemText(2))), 3.0);
    const int steps = w.Undo.UndoCount();
    w.ComboSenkei->setCurrentIndex(2);
    QCOMPARE(w.Undo.UndoCount(), steps + 1);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("15"));
    QCOMPARE(w.TxtStress->text(), w.ComboSenkei->currentText());
  }

  void materialWithoutRangeStaysInTheGridOutOfTheChart() {
    Rig rig;
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    QCOMPARE(w.GridZai->TextMatrix(3, 1), std::string("BLANK"));
    w.GridZai->SetRow(3);
    QCOMPARE(w.Data.MaterialIndex, 3);
  }
};

QTEST_MAIN(Bane3Test)
#include "bane3_test.moc"
