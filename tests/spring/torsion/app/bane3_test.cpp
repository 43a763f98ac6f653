// The torsion spring window: the first start's material and E column, the
// unit switch (conversion, the E column, Cancel keeping everything), the
// input checks, a calculation with its results, picture and output buttons,
// the CSV file of its own layout, the wire list and a material without a
// range. What it does as every spring window does: tests/spring/kinds/.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <utility>

#include "common/switched_texts.h"
#include "common/textio.h"
#include "common/ui/picture_box.h"
#include "common/ui/flex_grid.h"
#include "platform/qt_text.h"
#include "spring/torsion/app/bane3.h"
#include "tests/spring/torsion/app/bane3_rig.h"
#include "tests/spring/common/switch_clicks.h"
#include "tests/support/file_bytes.h"

using namespace zel;

using testing_torsion::Rig;

class Bane3Test : public QObject {
  Q_OBJECT

 private slots:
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

  // 設計基準選択 there and back before a new calculation gives back the
  // diameter typed, not the last calculation's; on the other basis the last
  // calculation's diameter shows while it is of the inputs, and nothing once
  // the diameter is retyped (22 is no outer diameter of 18.12345). Clicked as
  // a user clicks.
  void diameterBasisThereAndBackGivesBackTheTypedDiameter() {
    Rig rig;
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    rig.TypeWorkedSpring();  // mean diameter 20, wire 2
    w.BtnClc_Click();
    QCOMPARE(w.Data.Calculated, 1);
    testing_window::ClickOnPage(w.OptDia[1]);
    QCOMPARE(w.TxtDia->text(), Q("22"));  // the last calculation's outer diameter
    testing_window::ClickOnPage(w.OptDia[0]);
    QCOMPARE(w.TxtDia->text(), Q("18"));  // and its inner one
    for (const char* typed : {"18.12345", "0.0000012", "123456.789012345"}) {
      testing_window::RetypeOnPage(w.TxtDia, typed);
      testing_window::ClickOnPage(w.OptDia[1]);
      QCOMPARE(w.TxtDia->text(), Q(""));
      testing_window::ClickOnPage(w.OptDia[2]);
      testing_window::ClickOnPage(w.OptDia[0]);
      QCOMPARE(w.TxtDia->text(), Q(typed));
    }
    // A new calculation makes its own diameters the ones shown.
    testing_window::RetypeOnPage(w.TxtDia, "18");
    w.BtnClc_Click();
    testing_window::ClickOnPage(w.OptDia[2]);
    QCOMPARE(w.TxtDia->text(), Q("20"));
  }

  // The unit switch there and back gives back the stress and the torque
  // typed, small, ordinary and many-digit alike; the other unit shows each
  // converted, never 0; the turns are no force and stay.
  void unitSwitchThereAndBackGivesBackTheTypedNumbers() {
    Rig rig;
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    testing_window::ClickOnPage(w.OptStress[1]);
    testing_window::ClickOnPage(w.OptBaneK[0]);
    for (const char* typed : testing_window::kRoundTripNumbers) {
      testing_window::RetypeOnPage(w.TxtStress, typed);
      testing_window::RetypeOnPage(w.TxtBaneK, typed);
      rig.fake->msgAnswers = {vbOK};
      testing_window::ClickOnPage(w.OptTanni[1]);
      QCOMPARE(w.Data.UnitIndex, 1);
      QCOMPARE(w.TxtStress->text(), Q(SwitchedNumberText(Val(typed) / 9.80665)));
      QVERIFY(Val(S(w.TxtBaneK->text())) != 0);
      rig.fake->msgAnswers = {vbOK};
      testing_window::ClickOnPage(w.OptTanni[0]);
      QCOMPARE(w.Data.UnitIndex, 0);
      QCOMPARE(w.TxtStress->text(), Q(typed));
      QCOMPARE(w.TxtBaneK->text(), Q(typed));
    }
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

  // The wire list on and off again, clicked, gives back the diameter typed;
  // a size chosen from the list in between is the diameter then.
  void wireListOnAndOffGivesBackTheTypedDiameter() {
    Rig rig;
    rig.WriteText(rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n0.4\r\n0.5\r\n1\r\n3\r\n3.2\r\n");
    QVERIFY(rig.Start());
    Bane3& w = *rig.w;
    testing_window::ClickOnPage(w.OptStress[2]);
    testing_window::RetypeOnPage(w.TxtStress, "2.123456789");
    testing_window::ClickOnPage(w.ChkSenkei);
    QVERIFY(w.ChkSenkei->isChecked());
    QVERIFY(w.TxtStress->text() != Q("2.123456789"));
    testing_window::ClickOnPage(w.ChkSenkei);
    QVERIFY(!w.ChkSenkei->isChecked());
    QCOMPARE(w.TxtStress->text(), Q("2.123456789"));
    testing_window::ClickOnPage(w.ChkSenkei);
    // The list offers 3, the size after the one typed; 1 is chosen.
    QCOMPARE(w.ComboSenkei->currentText(), w.ComboSenkei->itemText(2));
    QVERIFY(testing_window::ChooseEntry(w.ComboSenkei, w.ComboSenkei->itemText(1)));
    testing_window::ClickOnPage(w.ChkSenkei);
    QCOMPARE(w.TxtStress->text(), w.ComboSenkei->itemText(1));
  }

  // The CSV button's file of the worked spring: 23 records from the labels
  // as shown, the evaluation comments left out.
  void csvHasItsTwentyThreeRecordsFromTheLabels() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.st.Report.ReportSettings.Title = "試作1";
    rig.st.Report.ReportSettings.Comment = "一行目\r\n二行目";
    rig.TypeWorkedSpring();
    Bane3& w = *rig.w;
    w.BtnClc_Click();
    QCOMPARE(w.Data.Calculated, 1);
    const std::string csv = rig.app + "t.csv";
    rig.fake->fileAnswers.push_back(csv);
    rig.fake->msgAnswers.push_back(vbNo);
    w.BtnCsvOut_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, csv + " に出力が完了しました．ファイルを開きますか？");
    QCOMPARE(rig.fake->LastMessage().title, std::string("CSV出力"));
    const std::string text = ReadCp932Text(csv);
    // 23 records, the last over two lines.
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 24L);
    QVERIFY(text.starts_with("\"ばねの種類\",\"ねじりコイルばね\"\r\n\"出力タイトル\",\"試作1\"\r\n"));
    QVERIFY(text.find("\r\n\"ファイルコメント\",\"\"\r\n\"材料記号\",\"TEST\"\r\n\"材料名称\",\"試験材\"\r\n") !=
            std::string::npos);
    for (const auto& [key, label] : {std::pair{"縦弾性係数E(N/mm2)", w.LblE}, std::pair{"ばね定数(Nmm/deg)", w.LblK},
                                     std::pair{"最大トルク(Nmm)", w.LblMaxTorque}, std::pair{"推定寿命回数", w.LblJumyo}}) {
      QVERIFY(text.find("\r\n\"" + std::string(key) + "\",\"" + S(label->text()) + "\"\r\n") != std::string::npos);
    }
    QVERIFY(text.ends_with("\"出力コメント\",\"一行目\r\n二行目\"\r\n"));
    // The evaluation comments are not in it.
    QVERIFY(text.find(w.Results_.CommentText[1]) == std::string::npos);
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
