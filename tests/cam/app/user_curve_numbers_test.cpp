// The free cam curve editor and the six cam programs over one CamCurve1.dat:
// a user curve keeps its U number from the editor's row into every cam's
// curve list, and a saved cam names its curve by that number, so emptying a
// row above it and registering again changes nothing for it; the cam whose
// own row was emptied says so at the read, naming the segment and the
// number, and keeps the curve in its data.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "cam/files/cam_data_file.h"
#include "cam_curve/app/cam_curve1.h"
#include "common/cam_curve_file.h"
#include "common/files.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/click_and_type.h"
#include "tests/support/file_bytes.h"

using namespace zel;
using namespace zel::testing_cam;
using zel::cam::AllCamPrograms;
using zel::cam::CamProfile;
using zel::testing_window::Click;

namespace {

// The editor over the rig's program folder, which is its work folder too:
// it reads the CamCurve1.dat there, and `argument` (a data file) when given.
std::unique_ptr<CamCurve1> StartEditor(Rig& rig, ProgramState& st, const std::string& argument = {}) {
  rig.modal.push_back(Choose(1));
  auto editor = std::make_unique<CamCurve1>(st);
  editor->StartEnv.appPath = rig.app;
  if (!editor->Form_Load(argument)) return nullptr;
  return editor;
}

// The editor's row `row` (from 1) chosen and emptied with its clear button,
// and the rows registered with another row chosen (the button registers
// while the chosen row shows a curve). False when nothing was registered.
bool ClearAndRegister(Rig& rig, CamCurve1& editor, int row) {
  Click(editor.OptNo[static_cast<size_t>(row - 1)]);
  Click(editor.BtnClr[static_cast<size_t>(row - 1)]);
  Click(editor.OptNo[row == 1 ? 1 : 0]);
  rig.fake->msgAnswers.push_back(vbOK);
  rig.fake->messages.clear();
  Click(editor.BtnTouroku);
  return rig.MessageShown(rig.app + kCamCurveFileName + "にカム曲線データを登録しました．");
}

// The place of segment list `combo` whose text is `text`; -1 for none.
int EntryOf(const QComboBox* combo, const std::string& text) { return combo->findText(Q(text), Qt::MatchExactly); }

// The texts of a list's user curves, after the seven standard ones.
std::vector<std::string> UserEntries(const QComboBox* combo) {
  std::vector<std::string> texts;
  for (int i = kStandardCamCurves; i < combo->count(); ++i) texts.push_back(S(combo->itemText(i)));
  return texts;
}

// Every row the editor holds a curve on: its U number as the editor's row
// shows it, followed by the name, as a cam's list should show it.
std::vector<std::string> EditorEntries(const CamCurve1& editor) {
  std::vector<std::string> texts;
  for (size_t r = 0; r < editor.OptNo.size(); ++r) {
    if (Val(S(editor.TxtT[5][r]->text())) > 0) texts.push_back(S(editor.OptNo[r]->text() + editor.TxtMeisho[r]->text()));
  }
  return texts;
}

size_t CurveMessages(Rig& rig) {
  size_t n = 0;
  for (const auto& m : rig.fake->messages) n += m.prompt.find("カム曲線") != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace

class UserCurveNumbersTest : public QObject {
  Q_OBJECT

 private slots:
  // The shipped standard curves registered in the editor (U01 等加速度 …
  // U06 変形等速度), the translating cam's sample with segment 1 on
  // U02単弦, calculated and saved; then U01 emptied in the editor and
  // registered: the saved cam opens on U02単弦 again, without a message, and
  // calculates to the same pressure angles.
  void aRowEmptiedAboveLeavesTheSavedCurve() {
    Rig rig;
    rig.fakeRead = false;
    rig.Ship({kCamCurveFileName, kCamCurveFileName});
    const std::string curves = "Sample/標準カム曲線_例.Z8CC", cam = "Sample/直動従節カム_例.Z8C1";
    rig.Ship({curves, curves});
    rig.Ship({cam, cam});
    ProgramState editorState;
    auto editor = StartEditor(rig, editorState, rig.app + curves);
    QVERIFY(editor);
    rig.fake->msgAnswers.push_back(vbOK);
    Click(editor->BtnTouroku);
    QCOMPARE(S(editor->OptNo[1]->text() + editor->TxtMeisho[1]->text()), std::string("U02単弦"));

    rig.fake->fileAnswers.push_back(rig.app + cam);
    QVERIFY(rig.Start(CamProgram::Cam01, {Choose(2)}));
    CamWindow& w = *rig.w;
    QCOMPARE(UserEntries(w.ComboType[0]), EditorEntries(*editor));
    w.ChkType->setChecked(true);
    w.ComboType[0]->setCurrentIndex(EntryOf(w.ComboType[0], "U02単弦"));
    w.BtnClc_Click();
    QCOMPARE(w.ResultValid, 1);
    const QString pressure = w.LblPress[0]->text();
    QCOMPARE(pressure, QString("11.529 "));
    rig.fake->fileAnswers.push_back(rig.app + "u.Z8C1");
    Click(w.BtnSave);
    // With no row empty above it, U02's number is its place in the list: the
    // file is as every earlier version wrote it.
    QCOMPARE(cam::ReadCamDataFile(CamProfile(CamProgram::Cam01), rig.app, "u.Z8C1", w.Data).Data.SegCurve[1],
             kStandardCamCurves - 1 + 2);

    QVERIFY(ClearAndRegister(rig, *editor, 1));
    QVERIFY(rig.Restart(CamProgram::Cam01));
    CamWindow& again = *rig.w;
    // The lists name each curve by the editor's row.
    QCOMPARE(UserEntries(again.ComboType[0]), EditorEntries(*editor));
    QCOMPARE(UserEntries(again.ComboType[0]).front(), std::string("U02単弦"));
    rig.fake->messages.clear();
    rig.fake->fileAnswers.push_back(rig.app + "u.Z8C1");
    Click(again.BtnRead);
    QCOMPARE(CurveMessages(rig), size_t{0});
    QCOMPARE(again.ComboType[0]->currentText(), QString("U02単弦"));
    again.BtnClc_Click();
    QCOMPARE(again.LblPress[0]->text(), pressure);
  }

  // In each cam program a data file saved on every row U01 to U20 of the
  // editor, then U03 emptied and registered: every file opens on its own
  // curve under its own number, but U03's, whose read names segment 1 and
  // U03 once, shows no curve and keeps U03 in a save.
  void everyRowKeepsItsCurveInEveryCam() {
    CamCurveRows rows{};
    for (size_t r = 0; r < rows.size(); ++r) {
      // Twenty curves told apart by their shape: the first piece grows.
      const double a = 0.01 * static_cast<double>(r + 1);
      rows[r] = {"曲線" + std::to_string(r + 1), CamCurveShape{{a, 0.25, 0.5, 0.5, 0.75, 1 - a}}, "c"};
    }
    constexpr int kEmptied = 3;
    Rig rig;
    rig.fakeRead = false;
    rig.WriteText(rig.app + kCamCurveFileName, ComposeCamCurveFile(rows));
    for (CamProgram program : AllCamPrograms()) {
      QVERIFY(rig.Restart(program));
      CamWindow& w = *rig.w;
      const std::string ext = CamProfile(program).KindTag;
      for (size_t i = 0; i < w.TxtData.size(); ++i) w.TxtData[i]->setText(QString::number(20 + 5 * i));
      w.ChkType->setChecked(false);
      w.TxtInit->setText("0");
      for (int k = 0; k < w.Data.SegmentCount; ++k) {
        const auto i = static_cast<size_t>(k);
        w.TxtSang[i]->setText(QString::number(90 * k));
        w.TxtEang[i]->setText(QString::number(90 * k + 90));
        w.TxtDist[i]->setText(k == 0 ? "5" : k == 1 ? "-5" : "0");
      }
      for (int u = 1; u <= kCamCurveRows; ++u) {
        const std::string entry = UserCurveNumber(u) + rows[static_cast<size_t>(u - 1)].Name;
        const int place = EntryOf(w.ComboType[0], entry);
        QVERIFY2(place >= 0, entry.c_str());
        w.ComboType[0]->setCurrentIndex(place);
        const std::string name = "u" + std::to_string(u) + "." + ext;
        rig.fake->fileAnswers.push_back(rig.app + name);
        Click(w.BtnSave);
        QVERIFY2(rig.MessageShown(rig.app + name + "にデータを保存しました．"), name.c_str());
      }
    }

    ProgramState editorState;
    auto editor = StartEditor(rig, editorState);
    QVERIFY(editor);
    QVERIFY(ClearAndRegister(rig, *editor, kEmptied));
    const std::vector<std::string> shown = EditorEntries(*editor);

    QCOMPARE(shown.size(), size_t{kCamCurveRows - 1});

    for (CamProgram program : AllCamPrograms()) {
      QVERIFY(rig.Restart(program));
      CamWindow& w = *rig.w;
      const std::string ext = CamProfile(program).KindTag;
      QCOMPARE(UserEntries(w.ComboType[0]), shown);
      for (int u = 1; u <= kCamCurveRows; ++u) {
        const std::string name = "u" + std::to_string(u) + "." + ext;
        const std::string trace = name + " in " + CamProfile(program).Caption;
        rig.fake->messages.clear();
        rig.fake->msgAnswers.push_back(vbOK);  // open over changed data
        rig.fake->fileAnswers.push_back(rig.app + name);
        Click(w.BtnRead);
        const int index = kStandardCamCurves - 1 + u;
        if (u == kEmptied) {
          QVERIFY2(rig.TimesShown("データの工程1のカム曲線（U03）が任意カム曲線のデータファイル（CamCurve1.dat）に"
                                  "ありません．カム曲線を空欄にしました（保存ではデータのまま残します）．") == 1,
                   trace.c_str());
          QCOMPARE(w.ComboType[0]->currentIndex(), -1);
          rig.fake->fileAnswers.push_back(rig.app + "kept." + ext);
          Click(w.BtnSave);
          QCOMPARE(cam::ReadCamDataFile(CamProfile(program), rig.app, "kept." + ext, w.Data).Data.SegCurve[1], index);
          continue;
        }
        const CamCurveRecord& row = rows[static_cast<size_t>(u - 1)];
        QVERIFY2(CurveMessages(rig) == 0, trace.c_str());
        QVERIFY2(S(w.ComboType[0]->currentText()) == UserCurveNumber(u) + row.Name, trace.c_str());
        const cam::CamInput in = w.InputFromControls();
        QVERIFY2(in.SegCurve[1] == index, trace.c_str());
        QVERIFY2(cam::CurveOfIndex(in.SegCurve[1], w.Curves) == row.Shape, trace.c_str());
        QVERIFY2(w.CurveText(index) == UserCurveNumber(u) + row.Name, trace.c_str());  // reports and tables
      }
      // A choice taken back returns to the curve by its number, though its
      // place in the list is one less.
      w.ComboType[0]->setCurrentIndex(3);
      QCOMPARE(w.HeldCurve(0), 3);
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(S(w.ComboType[0]->currentText()), UserCurveNumber(kCamCurveRows) + rows.back().Name);
      QCOMPARE(w.HeldCurve(0), kStandardCamCurves - 1 + kCamCurveRows);
    }
  }

  // The translating example with its rise and its fall on U03, calculated;
  // then U03 emptied in CamCurve1.dat while the cam runs, as the editor
  // registers it: 計算実行 reads the file again and refuses, naming the
  // segment and U03, instead of computing the cam without its lift, and the
  // outputs stay off. U03 registered again is found by the next calculation,
  // its list showing it. Neither read edits the data or adds an undo step.
  void aCurveChangedWhileTheCamRunsIsReadAgain() {
    CamCurveRows rows{};
    rows[2] = {"山形", StandardCamCurve(3), "サイクロイドと同じ"};
    Rig rig;
    rig.fakeRead = false;
    rig.WriteText(rig.app + kCamCurveFileName, ComposeCamCurveFile(rows));
    QVERIFY(rig.Start(CamProgram::Cam01));
    CamWindow& w = *rig.w;
    rig.EnterTranslatingExample();
    const int u03 = EntryOf(w.ComboType[0], "U03山形");
    QCOMPARE(u03, kStandardCamCurves);
    w.ComboType[0]->setCurrentIndex(u03);
    w.ComboType[2]->setCurrentIndex(u03);
    Click(w.BtnClc);
    QCOMPARE(w.ResultValid, 1);
    const QString pressure = w.LblPress[0]->text();
    const int steps = w.Undo.UndoCount();
    const int changed = w.DataChanged;

    CamCurveRows emptied = rows;
    emptied[2] = {"", CamCurveShape{}, ""};
    rig.WriteText(rig.app + kCamCurveFileName, ComposeCamCurveFile(emptied));
    rig.fake->messages.clear();
    Click(w.BtnClc);
    QVERIFY(rig.MessageShown("工程1のカム曲線（U03）が任意カム曲線のデータファイル（CamCurve1.dat）にありません．"));
    QCOMPARE(rig.fake->messages.back().title, std::string("工程チェック"));
    QCOMPARE(w.ResultValid, 0);
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.BtnClipCopy->isEnabled());
    QCOMPARE(w.ComboType[0]->currentIndex(), -1);
    QCOMPARE(w.HeldCurve(0), kStandardCamCurves - 1 + 3);
    QCOMPARE(w.Undo.UndoCount(), steps);

    rig.WriteText(rig.app + kCamCurveFileName, ComposeCamCurveFile(rows));
    Click(w.BtnClc);
    QCOMPARE(w.ResultValid, 1);
    QCOMPARE(w.ComboType[0]->currentText(), QString("U03山形"));
    QCOMPARE(w.ComboType[2]->currentText(), QString("U03山形"));
    QCOMPARE(w.LblPress[0]->text(), pressure);
    QCOMPARE(w.Undo.UndoCount(), steps);
    QCOMPARE(w.DataChanged, changed);
  }

  // The saved cam of that example opened after U03 was emptied: the read
  // names the curve missing, and 計算実行 refuses the segment by name rather
  // than compute it without its curve.
  void aSavedCamWhoseCurveWasEmptiedIsRefused() {
    CamCurveRows rows{};
    rows[2] = {"山形", StandardCamCurve(3), ""};
    Rig rig;
    rig.fakeRead = false;
    rig.WriteText(rig.app + kCamCurveFileName, ComposeCamCurveFile(rows));
    QVERIFY(rig.Start(CamProgram::Cam01));
    CamWindow& w = *rig.w;
    rig.EnterTranslatingExample();
    w.ComboType[2]->setCurrentIndex(EntryOf(w.ComboType[2], "U03山形"));
    rig.fake->fileAnswers.push_back(rig.app + "u.Z8C1");
    Click(w.BtnSave);

    rows[2] = {"", CamCurveShape{}, ""};
    rig.WriteText(rig.app + kCamCurveFileName, ComposeCamCurveFile(rows));
    QVERIFY(rig.Restart(CamProgram::Cam01));
    CamWindow& again = *rig.w;
    rig.fake->messages.clear();
    rig.fake->fileAnswers.push_back(rig.app + "u.Z8C1");
    Click(again.BtnRead);
    QCOMPARE(CurveMessages(rig), size_t{1});
    rig.fake->messages.clear();
    Click(again.BtnClc);
    QVERIFY(rig.MessageShown("工程3のカム曲線（U03）が任意カム曲線のデータファイル（CamCurve1.dat）にありません．"));
    QCOMPARE(again.ResultValid, 0);
    QVERIFY(!again.Tab1->isTabEnabled(2));
    QVERIFY(!again.BtnClipCopy->isEnabled());
  }
};

QTEST_MAIN(UserCurveNumbersTest)
#include "user_curve_numbers_test.moc"
