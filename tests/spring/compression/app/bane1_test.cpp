// The compression spring window: the first start, new data, the worked
// example calculated with its results, picture and outputs enabled, the
// basis switches filling their boxes from the held results, a refused
// calculation, an extreme zoom and a command-line folder named like its
// file. What it does as every spring window does: tests/spring/kinds/.
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/switched_texts.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "spring/common/outputs/spring_outputs.h"
#include "tests/spring/common/switch_clicks.h"
#include "tests/spring/compression/app/bane1_rig.h"
#include "tests/support/click_and_type.h"

using namespace zel;
using namespace zel::testing_compression;

namespace {

int Twips(int pixels) { return static_cast<int>(std::lround(PixelsToTwips(pixels))); }

std::vector<std::string> BoxTexts(Bane1& w) {
  std::vector<std::string> t;
  for (QLineEdit* b : {w.TxtDia, w.TxtStress, w.TxtBaneK, w.TxtSetLen, w.TxtLoad, w.TxtLoadLen, w.TxtZamaki,
                       w.TxtZaken}) {
    t.push_back(S(b->text()));
  }
  return t;
}

// A start-up answer that notes whether "前回終了時の続きからスタート" was offered.
ModalAnswer ChooseNoting(int index, std::vector<bool>& continueOffered) {
  return [index, &continueOffered](QDialog& d) {
    auto& s = dynamic_cast<StartUp&>(d);
    continueOffered.push_back(s.BtnStart[1]->isEnabled());
    s.BtnStart_Click(index);
  };
}

}  // namespace

class Bane1Test : public QObject {
  Q_OBJECT

 private slots:
  void firstStartAndNewData() {
    Rig rig;
    std::vector<bool> offered;
    QVERIFY(rig.Start({ChooseNoting(0, offered)}));
    Bane1& w = *rig.w;
    QCOMPARE(offered, (std::vector<bool>{false}));
    QCOMPARE(w.windowTitle(), Q("圧縮コイルばね"));
    QCOMPARE(Twips(w.width()), 15585);
    QCOMPARE(Twips(w.height()), w.MinWindowHeight);
    QVERIFY(w.OptTanni[0]->isChecked());
    QCOMPARE(w.Data.UnitFactor, 9.80665);
    QCOMPARE(w.GridZai->Row(), 4);
    QCOMPARE(w.Data.MatIndex, 4);
    QCOMPARE(BoxTexts(w), (std::vector<std::string>{"0", "80", "0", "0", "0", "0", "1", "0"}));
    QVERIFY(w.ChkYuko->isChecked());
    QVERIFY(w.OptLoad[0]->isChecked() && w.OptDia[0]->isChecked() && w.OptStress[0]->isChecked());
    QVERIFY(w.OptBaneK[0]->isChecked() && w.OptZaken[0]->isChecked());
    QVERIFY(w.OptDraw[0]->isChecked() && w.OptLen[0]->isChecked());
    QVERIFY(!w.Tab1->isTabEnabled(3));
    QCOMPARE(w.DataChanged, 0);
  }

  void workedExampleCalculates() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    rig.TypeWorkedExample();
    QVERIFY(!w.BtnPdfOut->isEnabled());
    w.BtnClc_Click();
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(w.Data.Calculated, 1);
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QCOMPARE(w.LbldSen->text(), Q("2"));
    QCOMPARE(w.LblNyuko->text(), Q("4"));
    QCOMPARE(w.LblNSou->text(), Q("6"));
    QCOMPARE(w.LblStickLen->text(), Q("11"));
    QCOMPARE(w.LblFreeLen->text(), Q("50"));
    QCOMPARE(w.LblZakutu->text(), Q("*****"));
    QCOMPARE(w.Data.Results.ResultRows, 31);
    QCOMPARE(w.Data.Results.ResultValue[27], std::string("*****"));
    QVERIFY(w.Picture.Picture.Drawn);
    QVERIFY(w.Picture.Picture.List.PrimCount > 0);
    QVERIFY(w.BtnPdfOut->isEnabled() && w.BtnDxfOut->isEnabled() && w.BtnPreView->isEnabled());
    QVERIFY(!w.Comments.empty());

    // The picture options redraw: section at the solid length.
    const int outline = w.Picture.Picture.List.PrimCount;
    w.OptDraw[1]->setChecked(true);
    w.OptLen[2]->setChecked(true);
    QCOMPARE(w.Picture.DrawLength, 11.0);
    QVERIFY(w.Picture.Picture.List.PrimCount != outline);

    // An extreme zoom blanks the box but keeps the list for the outputs.
    w.View.ViewScale = 1e7;
    w.DrawCompressionSpring();
    QVERIFY(!w.Picture.Picture.Drawn);
    QVERIFY(w.Picture.Picture.List.PrimCount > 0);
  }

  // An ordinary spring typed on a first start: SI, inner diameter 20 mm,
  // loads 300 and 600 N at 40 and 30 mm, 60 % of the allowable stress. The
  // first start's material holds a wire that carries it.
  void firstStartFindsTheWireOfAnOrdinarySpring() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtDia));
    QCOMPARE(w.Data.MatIndex, 4);
    QVERIFY(w.OptTanni[0]->isChecked() && w.OptDia[0]->isChecked() && w.OptStress[0]->isChecked());
    const std::pair<QLineEdit*, const char*> typed[] = {{w.TxtDia, "20"},    {w.TxtStress, "60"},
                                                        {w.TxtBaneK, "300"}, {w.TxtSetLen, "40"},
                                                        {w.TxtLoad, "600"},  {w.TxtLoadLen, "30"}};
    // A click gives a box the focus, which selects its text: the keys replace it.
    for (const auto& [box, text] : typed) {
      testing_window::ClickAndType(box, QString::fromLatin1(text));
      QCOMPARE(box->text(), QString::fromLatin1(text));
    }
    QTest::mouseClick(w.BtnClc, Qt::LeftButton);
    QVERIFY2(rig.fake->messages.empty(), rig.fake->messages.empty() ? "" : rig.fake->messages[0].prompt.c_str());
    QCOMPARE(w.Data.Calculated, 1);
    const double d = w.LbldSen->text().toDouble();
    QVERIFY(d >= w.Data.Material.MinDia && d <= w.Data.Material.MaxDia);
    QVERIFY(d > 2 && d < 7);
  }

  // A point left alone in a box is no number: the calculation and the save
  // say so naming the box, which keeps the point and gets the focus;
  // nothing is calculated or written.
  void pointAloneIsSaidAtCalculationAndSave() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    rig.TypeWorkedExample();
    QVERIFY(testing_window::ActivateWindowOf(w.TxtZamaki));
    testing_window::ClickAndType(w.TxtZamaki, ".");
    QCOMPARE(w.TxtZamaki->text(), QString("."));
    QTest::mouseClick(w.BtnClc, Qt::LeftButton);
    QCOMPARE(rig.fake->messages.size(), size_t(1));
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("「座巻き数（片側）」の値が数値ではありません．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("データチェック"));
    QCOMPARE(w.Data.Calculated, 0);
    QCOMPARE(w.TxtZamaki->text(), QString("."));
    QVERIFY(w.TxtZamaki->hasFocus());

    rig.fake->fileAnswers = {rig.app + "point.Z8S1"};
    testing_window::Click(w.BtnSave);
    QCOMPARE(rig.fake->messages.size(), size_t(2));
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("「座巻き数（片側）」の値が数値ではありません．"));
    QVERIFY(rig.fake->fileDialogs.empty());
    QVERIFY(!std::filesystem::exists(rig.app + "point.Z8S1"));
    QCOMPARE(w.TxtZamaki->text(), QString("."));

    // A number again: calculated, and no more words.
    testing_window::ClickAndRetype(w.TxtZamaki, "1");
    QTest::mouseClick(w.BtnClc, Qt::LeftButton);
    QCOMPARE(rig.fake->messages.size(), size_t(2));
    QCOMPARE(w.Data.Calculated, 1);
  }

  // Before any calculation a basis switch there and back gives back the
  // numbers typed (取付荷重 12.3456 and 内径 8 never become 0), and so does
  // every design switch that writes a box, small, ordinary and many-digit.
  void basisSwitchesThereAndBackGiveBackTheTypedNumbers() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    testing_window::ClickOnPage(w.OptZaken[kGrindGiven]);
    for (const char* typed : testing_window::kRoundTripNumbers) {
      testing_window::RetypeOnPage(w.TxtBaneK, typed);
      testing_window::RetypeOnPage(w.TxtDia, "8");
      testing_window::RetypeOnPage(w.TxtStress, typed);
      testing_window::RetypeOnPage(w.TxtZaken, typed);
      testing_window::ClickOnPage(w.OptBaneK[1]);
      testing_window::ClickOnPage(w.OptBaneK[2]);
      testing_window::ClickOnPage(w.OptBaneK[0]);
      QCOMPARE(w.TxtBaneK->text(), Q(typed));
      testing_window::ClickOnPage(w.OptDia[1]);
      testing_window::ClickOnPage(w.OptDia[0]);
      QCOMPARE(w.TxtDia->text(), Q("8"));
      testing_window::ClickOnPage(w.OptStress[1]);
      testing_window::ClickOnPage(w.OptStress[0]);
      QCOMPARE(w.TxtStress->text(), Q(typed));
      testing_window::ClickOnPage(w.OptZaken[0]);
      testing_window::ClickOnPage(w.OptZaken[kGrindGiven]);
      QCOMPARE(w.TxtZaken->text(), Q(typed));
    }
  }

  // The unit switch there and back gives back the forces typed; the other
  // unit shows them converted, never 0.
  void unitSwitchThereAndBackGivesBackTheTypedForces() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    testing_window::ClickOnPage(w.OptStress[1]);
    for (const char* typed : testing_window::kRoundTripNumbers) {
      for (QLineEdit* box : {w.TxtLoad, w.TxtBaneK, w.TxtStress}) testing_window::RetypeOnPage(box, typed);
      rig.fake->msgAnswers = {vbOK};
      testing_window::ClickOnPage(w.OptTanni[1]);
      QCOMPARE(w.Data.UnitMode, 1);
      for (QLineEdit* box : {w.TxtLoad, w.TxtBaneK, w.TxtStress}) {
        QCOMPARE(box->text(), Q(SwitchedNumberText(Val(typed) / 9.80665)));
      }
      rig.fake->msgAnswers = {vbOK};
      testing_window::ClickOnPage(w.OptTanni[0]);
      for (QLineEdit* box : {w.TxtLoad, w.TxtBaneK, w.TxtStress}) QCOMPARE(box->text(), Q(typed));
    }
  }

  void basisSwitchesFillTheirBoxFromHeldResultsUnderSI() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    rig.TypeWorkedExample();
    w.BtnClc_Click();
    QCOMPARE(w.Data.Calculated, 1);
    const double f = 9.80665;
    const CompressionSpringData d = w.Data;
    w.OptBaneK[1]->setChecked(true);
    QCOMPARE(S(w.TxtBaneK->text()), RoundedText(d.SpringRate * f, 6));
    QCOMPARE(w.LblBaneK->text(), Q("ばね定数"));
    QCOMPARE(w.Data.Calculated, 0);
    w.OptBaneK[2]->setChecked(true);
    QCOMPARE(S(w.TxtBaneK->text()), std::string("4"));
    // Back on the basis typed in, with no calculation since: the text typed.
    w.OptBaneK[0]->setChecked(true);
    QCOMPARE(S(w.TxtBaneK->text()), NumberText(5 * f));
    w.OptStress[1]->setChecked(true);
    QCOMPARE(S(w.TxtStress->text()), RoundedText(d.MaxStress * f, 1));
    w.OptStress[0]->setChecked(true);
    QCOMPARE(S(w.TxtStress->text()), RoundedText(d.MaxStress / d.AllowStress * 100, 1));
    w.OptDia[1]->setChecked(true);
    QCOMPARE(S(w.TxtDia->text()), std::string("22"));
    w.OptZaken[1]->setChecked(true);
    QCOMPARE(S(w.TxtZaken->text()), std::string("0.5"));
    QVERIFY(w.TxtZaken->isVisibleTo(&w) || !w.TxtZaken->isHidden());
    // One undo step each.
    QVERIFY(w.Undo.UndoCount() >= 7);
  }

  // A tip thickness typed larger than the wire is limited to the wire's
  // diameter where the calculation takes it, and the box shows that number
  // at once: the results, the picture and a save are of the box as it
  // stands, and undo gives back the number typed.
  void aTipThicknessBeyondTheWireIsShownLimited() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    rig.TypeWorkedExample();  // a wire of 2 mm
    w.Tab1->setCurrentIndex(1);
    testing_window::Click(w.OptZaken[1]);
    w.Tab1->setCurrentIndex(2);
    QVERIFY(testing_window::ActivateWindowOf(w.TxtZaken));
    for (const auto& [typed, shown] : {std::pair{"9", "2"}, {"2.5", "2"}, {"1.5", "1.5"}, {"2", "2"}}) {
      w.Tab1->setCurrentIndex(2);
      testing_window::ClickAndRetype(w.TxtZaken, QString::fromLatin1(typed));
      const int steps = w.Undo.UndoCount();
      testing_window::Click(w.BtnClc);
      QVERIFY(rig.fake->messages.empty());
      QCOMPARE(w.Data.Calculated, 1);
      QCOMPARE(S(w.TxtZaken->text()), std::string(shown));
      QCOMPARE(w.Data.TipThickness, Val(shown));
      QCOMPARE(w.Data.SolidLength, 10 + 2 * Val(shown));  // (Nt − 1) d + 2 t with Nt = 6
      QVERIFY(w.BtnPdfOut->isEnabled());
      QCOMPARE(w.Undo.UndoCount(), steps + (std::string(typed) == shown ? 0 : 1));
    }
    // Saved as shown: the box's line and the held value alike.
    w.Tab1->setCurrentIndex(2);
    testing_window::ClickAndRetype(w.TxtZaken, QStringLiteral("9"));
    testing_window::Click(w.BtnClc);
    rig.fake->fileAnswers = {rig.app + "tip.Z8S1"};
    testing_window::Click(w.BtnSave);
    std::vector<std::string> lines;
    std::istringstream file(ReadFileBytes(rig.app + "tip.Z8S1").value_or(""));
    for (std::string line; std::getline(file, line);) lines.push_back(TrimBlanks(line.substr(0, line.find('\r'))));
    QVERIFY(lines.size() > 32);
    QCOMPARE(lines[24], std::string("2"));  // TxtZaken
    QCOMPARE(lines[32], std::string("2"));  // TipThickness
    // Undo takes the limit back to the number typed; the results then wait
    // for the next calculation.
    testing_window::Click(w.BtnUndoRedo[0]);
    QCOMPARE(S(w.TxtZaken->text()), std::string("9"));
    QCOMPARE(w.Data.Calculated, 0);
  }

  void refusedCalculationShowsItsMessageOnTheInputTab() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    rig.TypeWorkedExample();
    w.TxtZamaki->setText("11");
    w.TxtSetLen->setText("");
    w.BtnClc_Click();
    const auto m = rig.fake->LastMessage();
    QCOMPARE(m.prompt, std::string("座巻き数が過大です．"));
    QCOMPARE(m.title, std::string("データチェック"));
    QCOMPARE(w.Tab1->currentIndex(), 2);
    QCOMPARE(w.Data.Calculated, 0);

    // A coil no wider than its wire: refused, nothing shown.
    w.TxtZamaki->setText("1");
    w.TxtSetLen->setText("40");
    w.TxtDia->setText("2");
    w.BtnClc_Click();
    QCOMPARE(rig.fake->LastMessage().title, std::string("データチェック"));
    QCOMPARE(w.Data.Calculated, 0);
    QVERIFY(!w.Tab1->isTabEnabled(3));
  }

  // The sample with its wire given from the list, 3.2 chosen, then the first
  // material clicked, whose list holds other sizes: the click is one step.
  // Its undo gives back the material and the size the list showed, and a
  // save then writes what the save before the click wrote; the redo gives
  // back the click's own sizes.
  void undoOfAMaterialClickGivesBackTheWireTheListShowed() {
    Rig rig;
    rig.Ship({"Sample/圧縮ばね_例.Z8S1", "sample.Z8S1"});
    QVERIFY(rig.Start({Choose(0)}));
    Bane1& w = *rig.w;
    rig.fake->fileAnswers = {rig.app + "sample.Z8S1"};
    w.BtnRead_Click();
    w.show();
    QVERIFY(testing_window::ActivateWindowOf(w.TxtDia));
    w.Tab1->setCurrentIndex(1);
    testing_window::Click(w.OptStress[2]);
    w.Tab1->setCurrentIndex(2);
    if (!w.ChkSenkei->isChecked()) testing_window::Click(w.ChkSenkei);
    QVERIFY(testing_window::ChooseEntry(w.ComboSenkei, "3.2"));
    QCOMPARE(w.TxtStress->text(), Q("3.2"));
    const int row = w.GridZai->Row();
    QVERIFY(row != 1);
    rig.fake->fileAnswers = {rig.app + "before.Z8S1"};
    testing_window::Click(w.BtnSave);
    w.Tab1->setCurrentIndex(0);
    const int steps = w.Undo.UndoCount();
    const QRect first = w.GridZai->visualRect(w.GridZai->model()->index(0, 1));
    QTest::mouseClick(w.GridZai->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(w.GridZai->Row(), 1);
    QCOMPARE(w.Undo.UndoCount(), steps + 1);
    const QString clicked = w.ComboSenkei->currentText();
    QVERIFY(clicked != Q("3.2"));
    testing_window::Click(w.BtnUndoRedo[0]);
    QCOMPARE(w.GridZai->Row(), row);
    QCOMPARE(w.ComboSenkei->currentText(), Q("3.2"));
    QCOMPARE(w.TxtStress->text(), Q("3.2"));
    rig.fake->fileAnswers = {rig.app + "undone.Z8S1"};
    testing_window::Click(w.BtnSave);
    QCOMPARE(ReadFileBytes(rig.app + "undone.Z8S1"), ReadFileBytes(rig.app + "before.Z8S1"));
    testing_window::Click(w.BtnUndoRedo[1]);
    QCOMPARE(w.GridZai->Row(), 1);
    QCOMPARE(w.ComboSenkei->currentText(), clicked);
    QCOMPARE(w.TxtStress->text(), clicked);
  }

  void commandLineFolderIsSplitAtTheLastSeparator() {
    // A folder named like the file: the folder is what stands before the
    // last separator, not before the name's first occurrence.
    Rig rig;
    const std::string folder = rig.app + "k.Z8S1/";
    std::filesystem::create_directories(folder);
    {
      CompressionSpringData d;
      ReportSettingsRecord rs;
      std::string name = "k.Z8S1";
      QVERIFY(CompressionDataFile(d, rs).WriteDataFile(folder, name, "Ver8"));
    }
    QVERIFY(rig.Start({}, "\"" + folder + "k.Z8S1\""));
    QCOMPARE(rig.w->OutFolder, folder);
    QCOMPARE(rig.startUpShown, 0);
    QVERIFY(rig.MessageShown(folder + "k.Z8S1の読込が完了しました．"));
  }
};

QTEST_MAIN(Bane1Test)
#include "bane1_test.moc"
