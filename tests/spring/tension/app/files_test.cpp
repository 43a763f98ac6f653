// The tension spring window's data files, calculation memory and undo,
// driven through its handlers: a start from a file not read whole, a
// cancelled open, the close question, undo of a box and the hundred and
// first change, the memory slots and their modes, and the snapshots of
// other instances. What it does as every spring window does:
// tests/spring/kinds/window_files_test.cpp.
#include <QApplication>
#include <QTest>
#include <filesystem>

#include "common/files.h"
#include "common/ui/picture_box.h"
#include "frame/ui/memory_frame.h"
#include "spring/tension/files/tension_data_file.h"
#include "tests/spring/tension/app/zevo2_rig.h"
#include "tests/spring/tension/files/tension_files_fixture.h"

using namespace zel;
using namespace zel::testing_spring;

namespace {

namespace fs = std::filesystem;

// A data file of the test spring (engineering units, U hook) written into
// `folder` under `name`, with the report title "題".
void WriteSpringFile(const std::string& folder, const std::string& name, const std::string& memo = "Ver8") {
  TensionSpringData d = testing_files::SampleSpring();
  ReportSettingsRecord rs;
  rs.Title = "題";
  std::string n = name;
  TensionDataFile(d, rs).WriteDataFile(folder, n, memo);
}

}  // namespace

class Zevo2FilesTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- command line --------------------------------------------------------------------

  // ---- open and save ----------------------------------------------------------------------

  void startingFromAFileNotReadWholeShowsTheStartUpDialogAgain() {
    Rig rig;
    WriteSpringFile(rig.app, "cut.Z8S2");
    const std::string whole = ReadBytes(rig.app + "cut.Z8S2");
    WriteBytes(rig.app + "cut.Z8S2", whole.substr(0, whole.size() / 2));
    rig.fake->fileAnswers.push_back(rig.app + "cut.Z8S2");
    QVERIFY(rig.Start({Choose(2), Choose(0)}));
    QCOMPARE(rig.startUpShown, 2);
    QVERIFY(rig.MessageStarting("データ読込に失敗しました．\r\nデータファイル（cut.Z8S2）の"));
    QCOMPARE(rig.st.Report.ReportSettings.OutFileName, std::string());
  }

  void aCancelledOpenChangesNothingNotEvenTheSettingsFile() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.TypeSpring();
    rig.fake->msgAnswers = {vbOK};
    w.BtnRead_Click();  // the dialog is cancelled
    QCOMPARE(rig.fake->fileDialogs.size(), size_t{1});
    QCOMPARE(rig.fake->fileDialogs[0].title, std::string("既存データを開く"));
    QVERIFY(!FindFile(rig.app, "ZEL8_ZEVO2.MNU"));
    QCOMPARE(S(w.TxtDia->text()), std::string("10"));
    QCOMPARE(w.DataChanged, 1);
  }

  void closingChangedDataWithYesSavesAndKeepsTheWindow() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.TypeSpring();
    rig.fake->msgAnswers = {vbYes};
    rig.fake->fileAnswers.push_back(rig.app + "kept.Z8S2");
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(rig.fake->fileDialogs.size(), size_t{1});
    QCOMPARE(rig.fake->fileDialogs[0].title, std::string("現データを保存する"));
    QVERIFY(FindFile(rig.app, "kept.Z8S2"));
    QVERIFY(FindFile(rig.app, "ZEL8_ZEVO2.MNU"));  // saving writes the settings
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(ReadTextLines(rig.app + "kept.Z8S2")->at(2), std::string("Ver8"));
  }

  // ---- settings file -------------------------------------------------------------------------

  // ---- undo and redo ------------------------------------------------------------------------

  void undoOfABoxChangeShowsTabTwoAndRestoresTextAndFocus() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    QApplication::setActiveWindow(&w);
    w.Tab1->setCurrentIndex(2);
    w.PrevText = "0";
    w.TxtSetLen->setText("45");
    w.Tab1->setCurrentIndex(0);
    const int steps = rig.UndoCount();
    w.BtnUndoRedo_Click(0);  // the tab change
    QCOMPARE(w.Tab1->currentIndex(), 2);
    w.Tab1->setCurrentIndex(0);
    // Switching tabs after an undo is recorded again; undo the switch and
    // then the box change.
    w.BtnUndoRedo_Click(0);
    QCOMPARE(rig.UndoCount(), steps - 1);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Tab1->currentIndex(), 2);
    QCOMPARE(S(w.TxtSetLen->text()), std::string("0"));
    QVERIFY(w.TxtSetLen->hasFocus());
    QCOMPARE(w.Data.ResultsValid, 0);
    QCOMPARE(w.DataChanged, 1);
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
  }

  void theHundredAndFirstChangeEnlargesBothLists() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    const int before = rig.UndoCount();
    for (int i = before + 1; i <= 101; ++i) {
      w.PrevText = S(w.TxtSetLen->text());
      w.TxtSetLen->setText(Q(std::to_string(i)));
    }
    QCOMPARE(rig.UndoCount(), 101);
    QCOMPARE(w.Undo.UndoCapacity(), 200);
    for (int i = 0; i < 101 - before; ++i) w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Undo.RedoCount(), 101 - before);
    QCOMPARE(S(w.TxtSetLen->text()), std::string("0"));
    for (int i = 0; i < 101 - before; ++i) w.BtnUndoRedo_Click(1);
    QCOMPARE(S(w.TxtSetLen->text()), std::string("101"));
  }

  // ---- calculation memory -----------------------------------------------------------------

  void slotsStoredRecalledClearedAndTheModes() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    MemoryFrame& m = *w.FrmMemory;
    QCOMPARE(S(m.OptClcMemoMode[1]->text()), std::string("MS"));
    // None used: store mode forced, "MR" and "AC" off.
    QCOMPARE(w.Memory.MemoMode, 1);
    QVERIFY(!m.OptClcMemoMode[0]->isEnabled());
    QVERIFY(!m.BtnClcMemoAC->isEnabled());

    rig.Calculate();
    const double wire = w.Data.WireDia;
    m.TxtClcMemoCom->setText(Q("ばねＡ"));
    m.BtnClcMemoNo_Click(3);
    QVERIFY(FindFile(rig.app, "ClcMemoZevo2_03.qv$"));
    QCOMPARE(ReadTextLines(rig.app + "ClcMemoZevo2_03.qv$")->at(2), std::string("ばねＡ"));
    QVERIFY(!m.BtnClcMemoNo[3]->isEnabled());
    QVERIFY(m.BtnClcMemoMC->isEnabled());
    // "MC" right after the store clears slot 3.
    m.BtnClcMemoMC_Click();
    QVERIFY(!FindFile(rig.app, "ClcMemoZevo2_03.qv$"));
    QCOMPARE(w.Memory.View.SlotColor[3], rig.st.StartUp.MemoEmptyActiveColor);
    m.BtnClcMemoNo_Click(3);

    // A recall in read mode: the data back, calculated at once.
    w.TxtDia->setText("20");
    QCOMPARE(w.Data.ResultsValid, 0);
    QApplication::setActiveWindow(&w);
    m.OptClcMemoMode_Click(0);
    // Read mode gives the picture shown the focus: here the material chart.
    QVERIFY(w.PicZai->hasFocus());
    m.TxtClcMemoCom->setText(Q(""));
    m.BtnClcMemoNo_Click(3);
    QCOMPARE(S(w.TxtDia->text()), std::string("10"));
    QCOMPARE(w.Data.ResultsValid, 1);
    QCOMPARE(w.Data.WireDia, wire);
    QCOMPARE(S(m.TxtClcMemoCom->text()), std::string("ばねＡ"));
    QCOMPARE(w.Memory.View.SlotColor[3], rig.st.StartUp.MemoFilledActiveColor);
    // Recalled again while the results tab hides the calculate button.
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QVERIFY(w.BtnClc->isHidden());
    m.BtnClcMemoNo_Click(3);
    QCOMPARE(w.Data.ResultsValid, 1);

    // Ten used: "MS" off.
    m.OptClcMemoMode_Click(1);
    for (int s = 1; s <= 10; ++s) {
      if (s != 3) m.BtnClcMemoNo_Click(s);
    }
    m.OptClcMemoMode_Click(0);
    QVERIFY(!m.OptClcMemoMode[1]->isEnabled());
    // "AC" after its question clears them all and forces store mode.
    rig.fake->msgAnswers = {vbOK};
    m.BtnClcMemoAC_Click();
    for (int s = 1; s <= 10; ++s) QVERIFY(!FindFile(rig.app, MemorySlotFileName("ClcMemoZevo2", s)));
    QCOMPARE(w.Memory.MemoMode, 1);
    QVERIFY(!m.OptClcMemoMode[0]->isEnabled());
    QVERIFY(!m.BtnClcMemoAC->isEnabled());
  }

  void initUndoDeletesOthersSnapshotsOnlyWhenNoOtherInstanceRuns() {
    Rig rig;
    for (const char* name : {"ZEVO2TMP_1234U1.qv$", "ZEVO2TMP_1234R2.qv$", "ZEVO2TMP_1234AU1.qv$",
                             "ZEVO2TMP_99U1.qv$", "ZEVO2TMP_notes.txt"}) {
      rig.WriteText(rig.app + name, "x\r\n");
    }
    rig.fake->otherInstance = true;
    QVERIFY(rig.Start());
    // Only this process's own, by exact name: 1234A is another process.
    QVERIFY(!FindFile(rig.app, "ZEVO2TMP_1234U1.qv$"));
    QVERIFY(!FindFile(rig.app, "ZEVO2TMP_1234R2.qv$"));
    QVERIFY(FindFile(rig.app, "ZEVO2TMP_1234AU1.qv$"));
    QVERIFY(FindFile(rig.app, "ZEVO2TMP_99U1.qv$"));
    rig.fake->otherInstance = false;
    rig.w->Undo.InitUndo();
    QVERIFY(!FindFile(rig.app, "ZEVO2TMP_1234AU1.qv$"));
    QVERIFY(!FindFile(rig.app, "ZEVO2TMP_99U1.qv$"));
    QVERIFY(FindFile(rig.app, "ZEVO2TMP_notes.txt"));
  }

 private:
  static std::string st_name(Rig& rig) { return rig.st.Report.ReportSettings.OutFileName; }
};

QTEST_MAIN(Zevo2FilesTest)
#include "files_test.moc"
