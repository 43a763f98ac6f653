// The tension spring window's data files, settings file, calculation memory
// and undo, driven through its handlers: the command line, open and save,
// the close question, the memory slots, undo and redo with their snapshot
// files, and the next start continuing from the settings file.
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

bool Shown(Rig& rig, const std::string& prompt) { return rig.MessageShown(prompt); }

}  // namespace

class Zevo2FilesTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- command line --------------------------------------------------------------------

  void commandLineTakesOnlyCurrentFiles() {
    struct Case {
      const char* name;
      bool quoted;
      bool taken;
    };
    for (const Case c : {Case{"spring.z8s2", false, true}, Case{"with blanks in it.Z8S2", true, true},
                         Case{"old.SP2", false, false}, Case{"other.txt", false, false}}) {
      Rig rig;
      const std::string folder = rig.app + "data dir/";
      fs::create_directories(folder);
      WriteSpringFile(folder, c.name);
      const std::string path = folder + c.name;
      QVERIFY(rig.Start({}, c.quoted ? "\"" + path + "\"" : path));
      Zevo2& w = *rig.w;
      QVERIFY2(rig.startUpShown == (c.taken ? 0 : 1), c.name);
      if (c.taken) {
        QCOMPARE(S(w.windowTitle()), std::string("引張コイルばね - [") + c.name + "]");
        QVERIFY(Shown(rig, folder + c.name + "の読込が完了しました．"));
        QCOMPARE(w.Data.HookKind, static_cast<int>(kHookU));
        QCOMPARE(S(w.TxtDia->text()), std::string("12.5"));
        QCOMPARE(w.DataChanged, 0);
      } else {
        QVERIFY2(rig.fake->messages.empty(), c.name);
        QCOMPARE(st_name(rig), std::string());
      }
    }
  }

  void commandLineForeignFileIsWarnedThenTheStartUpDialog() {
    Rig rig;
    rig.WriteText(rig.app + "cam.Z8S2", "Korvanaゼルヴァ・板カム\r\nZ8S2\r\n");
    QVERIFY(rig.Start({}, rig.app + "cam.Z8S2"));
    QVERIFY(Shown(rig, "選択したファイルは引張コイルばねのデータではありません。"));
    QCOMPARE(rig.startUpShown, 1);
    QCOMPARE(S(rig.w->windowTitle()), std::string("引張コイルばね"));
    QCOMPARE(rig.fake->messages.size(), size_t{1});
  }

  // ---- open and save ----------------------------------------------------------------------

  void openingAnEngineeringFileIntoAnSiWindowGivesTheFilesSpring() {
    // The spring calculated in engineering units, saved.
    Rig first;
    QVERIFY(first.Start());
    first.w->OptTanni[1]->setChecked(true);
    first.TypeSpring("1", "3");
    first.w->BtnClc_Click();
    QCOMPARE(first.w->Data.ResultsValid, 1);
    const double wire = first.w->Data.WireDia, setLoad = first.w->Data.SetLoad;
    first.fake->fileAnswers.push_back(first.app + "kgf.Z8S2");
    first.w->BtnSave_Click();
    QVERIFY(Shown(first, first.app + "kgf.Z8S2にデータを保存しました．"));

    // Opened into a window in SI units that shows results and holds undo
    // steps.
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.Calculate();
    QVERIFY(w.BtnPdfOut->isEnabled());
    rig.TypeSpring("50", "90");
    w.BtnClc_Click();
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QVERIFY(rig.UndoCount() > 0);
    fs::copy_file(first.app + "kgf.Z8S2", rig.app + "kgf.Z8S2");
    rig.fake->messages.clear();
    rig.fake->msgAnswers = {vbOK};
    rig.fake->fileAnswers.push_back(rig.app + "kgf.Z8S2");
    w.BtnRead_Click();
    // The question over changed data, then the completion; no unit question.
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[1].prompt, rig.app + "kgf.Z8S2の読込が完了しました．");
    QCOMPARE(rig.fake->messages[1].title, std::string("既存データ読込"));
    QVERIFY(w.OptTanni[1]->isChecked());
    QCOMPARE(w.Data.UnitFactor, 1.0);
    QCOMPARE(S(w.LblTanLoad[0]->text()), std::string("(kgf)"));
    QCOMPARE(S(w.TxtBaneK->text()), std::string("1"));
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(rig.UndoCount(), 0);
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
    QCOMPARE(S(w.windowTitle()), std::string("引張コイルばね - [kgf.Z8S2]"));
    // The results shown before belong to other data: tab 0, outputs off.
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QVERIFY(!w.BtnPdfOut->isEnabled());
    QVERIFY(!w.Tab1->isTabEnabled(3));
    w.BtnClc_Click();
    QCOMPARE(w.Data.ResultsValid, 1);
    QCOMPARE(w.Data.WireDia, wire);
    QCOMPARE(w.Data.SetLoad, setLoad);
  }

  void aFileNotReadWholeChangesNothing() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.TypeSpring();
    WriteSpringFile(rig.app, "cut.Z8S2");
    const std::string whole = ReadBytes(rig.app + "cut.Z8S2");
    WriteBytes(rig.app + "cut.Z8S2", whole.substr(0, whole.size() / 2));
    const int undoSteps = rig.UndoCount();
    rig.st.Report.ReportSettings.OutFileName = "before.Z8S2";
    w.OutFolder = rig.app;
    rig.fake->messages.clear();
    rig.fake->msgAnswers = {vbOK};
    rig.fake->fileAnswers.push_back(rig.app + "cut.Z8S2");
    w.BtnRead_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("データ読込に失敗しました．"));
    QCOMPARE(rig.fake->LastMessage().style, vbCritical);
    QCOMPARE(S(w.TxtDia->text()), std::string("10"));
    QCOMPARE(w.Data.HookKind, static_cast<int>(kHookRound));
    QVERIFY(w.OptTanni[0]->isChecked());
    QCOMPARE(S(w.windowTitle()), std::string("引張コイルばね"));
    QCOMPARE(w.DataChanged, 1);
    QCOMPARE(rig.UndoCount(), undoSteps);
    QCOMPARE(rig.st.Report.ReportSettings.OutFileName, std::string("before.Z8S2"));
  }

  void startingFromAFileNotReadWholeShowsTheStartUpDialogAgain() {
    Rig rig;
    WriteSpringFile(rig.app, "cut.Z8S2");
    const std::string whole = ReadBytes(rig.app + "cut.Z8S2");
    WriteBytes(rig.app + "cut.Z8S2", whole.substr(0, whole.size() / 2));
    rig.fake->fileAnswers.push_back(rig.app + "cut.Z8S2");
    QVERIFY(rig.Start({Choose(2), Choose(0)}));
    QCOMPARE(rig.startUpShown, 2);
    QVERIFY(Shown(rig, "データ読込に失敗しました．"));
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

  void theNextStartContinuesFromTheSettingsFile() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    w.Tab1->setCurrentIndex(1);
    w.OptHook[3]->setChecked(true);
    rig.TypeSpring("12", "25");
    w.TxtHook->setText("6");
    w.GridZai->SetRow(2);
    rig.st.Report.ReportSettings.Title = "続きの題";
    w.setGeometry(120, 90, w.width() + 40, w.height() + 30);
    const QRect place = w.geometry();
    w.MnuEnd_Click();
    QVERIFY(FindFile(rig.app, "ZEL8_ZEVO2.MNU"));

    // The next run, from the same program folder, continues.
    ProgramState next;
    rig.st = next;
    rig.modal = {Choose(1)};
    auto again = std::make_unique<Zevo2>(rig.st);
    again->StartEnv.appPath = rig.app;
    QVERIFY(again->Form_Load(""));
    QVERIFY(rig.startUpEnabled[1]);
    QCOMPARE(again->geometry(), place);
    QCOMPARE(again->Data.HookKind, static_cast<int>(kHookSquare));
    QVERIFY(again->OptHook[3]->isChecked());
    QCOMPARE(S(again->TxtBaneK->text()), std::string("12"));
    QCOMPARE(S(again->TxtLoad->text()), std::string("25"));
    QCOMPARE(S(again->TxtHook->text()), std::string("6"));
    QCOMPARE(again->GridZai->Row(), 2);
    QCOMPARE(again->Data.MatIndex, 2);
    QCOMPARE(rig.st.Report.ReportSettings.Title, std::string("続きの題"));
    QCOMPARE(again->Data.ResultsValid, 0);
    QCOMPARE(again->DataChanged, 0);
    QCOMPARE(again->Undo.UndoCount(), 0);
  }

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

  void undoThenANewChangeThenRedo() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    w.PrevText = "0";
    w.TxtLoad->setText("30");
    w.BtnUndoRedo_Click(0);
    QCOMPARE(S(w.TxtLoad->text()), std::string("0"));
    w.PrevText = "0";
    w.TxtLoadLen->setText("70");
    w.BtnUndoRedo_Click(1);  // the undone entry, on top of the new change
    QCOMPARE(S(w.TxtLoad->text()), std::string("30"));
    QCOMPARE(S(w.TxtLoadLen->text()), std::string("70"));
    // Ctrl+Z and Ctrl+Y reach the same steps.
    int key = 26;
    w.Form_KeyPress(key);
    QCOMPARE(key, 0);
    QCOMPARE(S(w.TxtLoad->text()), std::string("0"));
    key = 25;
    w.Form_KeyPress(key);
    QCOMPARE(S(w.TxtLoad->text()), std::string("30"));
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

  void undoOfARecallRestoresDataAndMemoAndRedoBringsTheSlotBack() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    MemoryFrame& m = *w.FrmMemory;
    rig.TypeSpring();
    m.TxtClcMemoCom->setText(Q("保存した"));
    m.BtnClcMemoNo_Click(1);
    w.PrevText = "10";
    w.TxtDia->setText("14");
    m.OptClcMemoMode_Click(0);
    m.TxtClcMemoCom->setText(Q("前のメモ"));
    w.Memory.View.MemoText = "前のメモ";
    m.BtnClcMemoNo_Click(1);
    QCOMPARE(S(w.TxtDia->text()), std::string("10"));
    const std::string snapshot = "ZEVO2TMP_1234U1.qv$";  // the fake's process 4660
    QVERIFY(FindFile(rig.app, snapshot));
    QCOMPARE(w.Undo.SnapshotUndoCount(), 1);

    // The recall calculated: a tab change now is not recorded.
    w.Tab1->setCurrentIndex(0);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Tab1->currentIndex(), 2);
    QCOMPARE(S(w.TxtDia->text()), std::string("14"));
    QCOMPARE(S(m.TxtClcMemoCom->text()), std::string("前のメモ"));
    QCOMPARE(w.Data.ResultsValid, 0);
    QVERIFY(FindFile(rig.app, "ZEVO2TMP_1234R1.qv$"));
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    w.BtnUndoRedo_Click(1);
    QCOMPARE(S(w.TxtDia->text()), std::string("10"));
    QCOMPARE(S(m.TxtClcMemoCom->text()), std::string("保存した"));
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
