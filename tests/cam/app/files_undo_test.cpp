// The cam window's data file, memory and undo over the six programs: save
// and open with their captions and messages, refused and broken files that
// change nothing, the command line, a memory slot stored and recalled as one
// undoable step, typing recorded key by key, the tables growing without
// losing a step, the snapshot files a start deletes, and one table of the
// input editing rules.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "cam/app/cam_reference_windows.h"
#include "cam/files/cam_data_file.h"
#include "common/cam_curve_file.h"
#include "common/files.h"
#include "common/format.h"
#include "common/textio.h"
#include "frame/ui/memory_frame.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/cam/app/cam_samples.h"
#include "tests/support/click_and_type.h"
#include "tests/support/file_bytes.h"

using namespace zel;
using namespace zel::testing_cam;
using zel::cam::AllCamPrograms;
using zel::cam::CamProfile;
using zel::cam::CamProgramProfile;
using zel::testing_window::Click;

namespace {

// The box texts of the dimension items, each program's own ("5", "6", ...).
void EnterItems(CamWindow& w) {
  for (size_t i = 0; i < w.TxtData.size(); ++i) w.TxtData[i]->setText(QString::number(5 + i));
}

// Every shown step of the stroke table given numbers where it is blank, as a
// save takes no blank there.
void FillShownSteps(CamWindow& w) {
  for (int i = 0; i < w.Data.SegmentCount && i < static_cast<int>(w.TxtSang.size()); ++i) {
    const size_t s = static_cast<size_t>(i);
    if (w.TxtSang[s]->text().isEmpty()) w.TxtSang[s]->setText(QString::number(90 * i));
    if (w.TxtEang[s]->text().isEmpty()) w.TxtEang[s]->setText(QString::number(90 * i + 90));
    if (w.TxtDist[s]->text().isEmpty()) w.TxtDist[s]->setText("0");
  }
}

QString Texts(const CamWindow& w) {
  QStringList t;
  for (QLineEdit* b : w.TxtData) t << b->text();
  for (int i = 0; i < 3; ++i) t << w.TxtSang[i]->text() << w.TxtEang[i]->text() << w.TxtDist[i]->text();
  t << w.TxtInit->text() << QString::number(w.ComboKcnt->currentIndex());
  return t.join("|");
}

// The link-type sample (roller 10, cutter 12) opened at the start, the
// first tab shown in an active window; null when that failed.
std::unique_ptr<Rig> StartedWithLinkSample() {
  auto rig = std::make_unique<Rig>();
  rig->fakeRead = false;
  const std::string sample = "Sample/リンク形揺動従節カム_例A.Z8C6";
  rig->Ship({sample, sample});
  rig->fake->fileAnswers.push_back(rig->app + sample);
  if (!rig->Start(CamProgram::Cam06, {Choose(2)})) return nullptr;
  rig->w->Tab1->setCurrentIndex(0);
  if (!testing_window::ActivateWindowOf(rig->w->TxtData[8])) return nullptr;
  return rig;
}

// The window's data saved as `name` with a click on the save button, and
// the file read back.
cam::CamFileContent SavedByClick(Rig& rig, CamProgram program, const std::string& name) {
  rig.fake->fileAnswers.push_back(rig.app + name);
  Click(rig.w->BtnSave);
  return cam::ReadCamDataFile(CamProfile(program), rig.app, name, rig.w->Data);
}

// A list's entry chosen with the arrow keys, the focus in the list.
void ChooseByKeys(QComboBox* box, int entry) {
  box->setFocus();
  while (box->currentIndex() < entry) QTest::keyClick(box, Qt::Key_Down);
  while (box->currentIndex() > entry) QTest::keyClick(box, Qt::Key_Up);
  QCOMPARE(box->currentIndex(), entry);
}

// What differs between the one-curve box, the data and the curve lists
// (row 1's list always shown, the other shown rows' only with a curve per
// segment); empty when they agree on `same`.
QString SameCurveMismatch(const CamWindow& w, bool same) {
  QStringList wrong;
  if (w.ChkType->isChecked() != same) wrong << "box";
  if (w.Data.SameCurve != (same ? 1 : 0)) wrong << "data " + QString::number(w.Data.SameCurve);
  for (int i = 0; i < cam::kMaxSegments; ++i) {
    const bool listed = i == 0 || (!same && i < w.Data.SegmentCount);
    if (w.ComboType[static_cast<size_t>(i)]->isHidden() == listed) wrong << "list " + QString::number(i + 1);
  }
  return wrong.join(", ");
}

// What differs between the cutter tie's box, the cutter box and `tied`
// (the box ticked, the cutter greyed and showing the roller's radius);
// empty when they agree.
QString TieMismatch(const CamWindow& w, bool tied) {
  const size_t cutter = w.TxtData.size() - 1;
  QStringList wrong;
  if (w.ChkCutter->isChecked() != tied) wrong << "tie";
  if (w.TxtData[cutter]->isEnabled() == tied) wrong << "cutter box";
  if (w.TxtData[cutter]->text() != w.TxtData[1]->text()) wrong << "radii " + w.TxtData[1]->text() + " " + w.TxtData[cutter]->text();
  return wrong.join(", ");
}

// A start from zero with the window's own reader, tracking on.
std::unique_ptr<Rig> Started(CamProgram program) {
  auto rig = std::make_unique<Rig>();
  rig->fakeRead = false;
  if (!rig->Start(program)) return nullptr;
  rig->w->ChkCutter->setChecked(false);
  return rig;
}

}  // namespace

class CamFilesUndoTest : public QObject {
  Q_OBJECT

 private slots:
  void saveAndOpenInEachProgram() {
    for (CamProgram program : AllCamPrograms()) {
      const CamProgramProfile& p = CamProfile(program);
      auto rig = Started(program);
      QVERIFY(rig);
      CamWindow& w = *rig->w;
      EnterItems(w);
      w.ComboKcnt->setCurrentIndex(1);
      for (int r = 0; r < 3; ++r) {
        w.TxtSang[r]->setText(QString::number(r * 100));
        w.TxtEang[r]->setText(QString::number(r * 100 + 50));
        w.TxtDist[r]->setText(r == 1 ? "-4" : "4");
      }
      w.TxtInit->setText("1.5");
      w.TxtSang[1]->setText("30.0");
      rig->st.Report.ReportSettings.Comment = "一行目\r\n二行目";
      const std::string name = "データ." + p.KindTag;
      rig->fake->fileAnswers.push_back(rig->app + name);
      w.BtnSave_Click();
      QCOMPARE(w.windowTitle(), Q(p.Caption + "- [" + name + "]"));
      QVERIFY(rig->MessageShown(rig->app + name + "にデータを保存しました．"));
      QCOMPARE(w.DataChanged, 0);
      QVERIFY(w.Undo.UndoCount() > 0);  // saving keeps the undo list
      const QString saved = Texts(w);

      w.TxtData[0]->setText("99");
      w.TxtSang[1]->setText("45");
      rig->st.Report.ReportSettings.Comment.clear();
      rig->fake->msgAnswers.push_back(vbOK);  // the data changed: open anyway
      rig->fake->fileAnswers.push_back(rig->app + name);
      w.BtnRead_Click();
      QCOMPARE(Texts(w), QString(saved).replace("30.0", "30"));  // "30.0" comes back as "30"
      QCOMPARE(w.windowTitle(), Q(p.Caption + " - [" + name + "]"));
      QVERIFY(rig->MessageShown(rig->app + name + "の読込が完了しました．"));
      QCOMPARE(rig->st.Report.ReportSettings.Comment, std::string("一行目\r\n二行目"));
      QCOMPARE(w.DataChanged, 0);
      QCOMPARE(w.Undo.UndoCount(), 0);
      QCOMPARE(w.Tab1->currentIndex(), 0);
      // The old layout under the previous extension, in lower case.
      std::string old = "old.";
      for (char c : p.PreviousExt) old += static_cast<char>(std::tolower(c));
      QVERIFY(w.WriteCamFile(rig->app, old, "Ver8"));
      QCOMPARE(SplitLines(ReadCp932Text(rig->app + old)).size() + 5, SplitLines(ReadCp932Text(rig->app + name)).size());
    }
  }

  // Six segment rows typed, saved and opened, then the sample of three
  // opened and the count raised to six again: rows 4 to 6 show what new data hold, not the rows
  // of the data closed, and the save writes that.
  void rowsPastAReadFilesCountHoldNothingOfTheDataClosed() {
    const auto choose = ChooseByKeys;
    auto rig = Started(CamProgram::Cam01);
    QVERIFY(rig);
    CamWindow& w = *rig->w;
    QVERIFY(testing_window::ActivateWindowOf(w.ComboKcnt));
    QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(1).center());
    choose(w.ComboKcnt, 4);  // " 6"
    // A curve per row: the start from zero shows one curve for all.
    QVERIFY(w.ChkType->isChecked());
    Click(w.ChkType);
    QCOMPARE(w.Data.SameCurve, 0);
    for (int i = 0; i < 6; ++i) {
      const size_t r = static_cast<size_t>(i);
      testing_window::ClickAndRetype(w.TxtSang[r], QString::number(60 * i));
      testing_window::ClickAndRetype(w.TxtEang[r], QString::number(60 * i + 60));
      testing_window::ClickAndRetype(w.TxtDist[r], "7");
      choose(w.ComboType[r], 2);
    }
    // Saved and opened: the six rows are the data's.
    QCOMPARE(SavedByClick(*rig, CamProgram::Cam01, "six.Z8C1").Data.SegDisp[6], std::string("7"));
    rig->fake->fileAnswers.push_back(rig->app + "six.Z8C1");
    Click(w.BtnRead);
    QCOMPARE(w.Data.SegmentCount, 6);
    QCOMPARE(w.Data.SegEnd[6], std::string("360"));

    rig->Ship({"Sample/直動従節カム_例.Z8C1", "sample.Z8C1"});
    rig->fake->msgAnswers.push_back(vbOK);  // the data changed: open anyway
    rig->fake->fileAnswers.push_back(rig->app + "sample.Z8C1");
    Click(w.BtnRead);
    QCOMPARE(w.Data.SegmentCount, 3);
    QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(1).center());
    choose(w.ComboKcnt, 4);
    for (size_t r = 3; r < 6; ++r) {
      QVERIFY(w.TxtSang[r]->isVisible());
      QCOMPARE(w.TxtSang[r]->text(), QString("0"));
      QCOMPARE(w.TxtEang[r]->text(), QString("0"));
      QCOMPARE(w.TxtDist[r]->text(), QString("0"));
      QCOMPARE(w.ComboType[r]->currentIndex(), 0);
    }
    const cam::CamFileContent saved = SavedByClick(*rig, CamProgram::Cam01, "grown.Z8C1");
    QCOMPARE(saved.Status, cam::CamReadStatus::Read);
    QCOMPARE(saved.Data.SegmentCount, 6);
    QCOMPARE(saved.Data.SegEnd[3], std::string("300"));  // the sample's own
    for (size_t s = 4; s <= 6; ++s) {
      QCOMPARE(saved.Data.SegStart[s], std::string("0"));
      QCOMPARE(saved.Data.SegEnd[s], std::string("0"));
      QCOMPARE(saved.Data.SegDisp[s], std::string("0"));
      QCOMPARE(saved.Data.SegCurve[s], 0);
    }
  }

  // The one-curve box shows what the data hold, and the curve lists follow,
  // after a start from zero (whose data hold one curve for all), its clicks
  // with their undo and redo, New, a file opened either way and a start
  // that continues the last run either way.
  void oneCurveBoxShowsTheDataOnEveryPath() {
    for (CamProgram program : AllCamPrograms()) {
      const CamProgramProfile& p = CamProfile(program);
      auto rig = Started(program);
      QVERIFY(rig);
      CamWindow* w = rig->w.get();
      // The segment page shown in an active window, where a click lands.
      auto showSegments = [&w] {
        QVERIFY(testing_window::ActivateWindowOf(w->ChkType));
        QTest::mouseClick(w->Tab1->tabBar(), Qt::LeftButton, {}, w->Tab1->tabBar()->tabRect(1).center());
        QCOMPARE(w->Tab1->currentIndex(), 1);
      };
      QCOMPARE(SameCurveMismatch(*w, true), QString());

      showSegments();
      ChooseByKeys(w->ComboKcnt, 2);  // " 4"
      QCOMPARE(SameCurveMismatch(*w, true), QString());
      Click(w->ChkType);
      QCOMPARE(SameCurveMismatch(*w, false), QString());
      Click(w->BtnUndoRedo[0]);
      QCOMPARE(SameCurveMismatch(*w, true), QString());
      QCOMPARE(w->Data.SegmentCount, 4);  // the undo takes back the box alone
      Click(w->BtnUndoRedo[1]);
      QCOMPARE(SameCurveMismatch(*w, false), QString());
      FillShownSteps(*w);
      const std::string perRow = "per-row." + p.KindTag;
      QCOMPARE(SavedByClick(*rig, program, perRow).Data.SameCurve, 0);

      Click(w->BtnNew);
      QVERIFY(rig->MessageShown("現設定データを消去してもよろしいですか？"));
      QCOMPARE(w->Data.SegmentCount, 2);
      QCOMPARE(SameCurveMismatch(*w, true), QString());

      // A file of a curve per segment opened over one curve for all, and
      // the other way round.
      rig->fake->fileAnswers.push_back(rig->app + perRow);
      Click(w->BtnRead);
      QCOMPARE(w->Data.SegmentCount, 4);
      QCOMPARE(SameCurveMismatch(*w, false), QString());
      showSegments();
      Click(w->ChkType);
      const std::string oneCurve = "one-curve." + p.KindTag;
      QCOMPARE(SavedByClick(*rig, program, oneCurve).Data.SameCurve, 1);
      Click(w->ChkType);
      QCOMPARE(SameCurveMismatch(*w, false), QString());
      rig->fake->fileAnswers.push_back(rig->app + oneCurve);
      Click(w->BtnRead);
      QCOMPARE(SameCurveMismatch(*w, true), QString());

      // The last run continued, one curve for all and then a curve per
      // segment.
      for (bool same : {true, false}) {
        showSegments();
        if (w->ChkType->isChecked() != same) Click(w->ChkType);
        rig->fake->msgAnswers.push_back(vbNo);  // the close question: end without saving
        w->MnuEnd_Click();
        QVERIFY(w->Ended);
        QVERIFY(rig->Restart(program, {Choose(1)}));
        w = rig->w.get();
        QCOMPARE(w->Data.SegmentCount, 4);
        QCOMPARE(SameCurveMismatch(*w, same), QString());
      }
    }
  }

  void refusedOrBrokenFileChangesNothing() {
    auto rig = Started(CamProgram::Cam06);
    CamWindow& w = *rig->w;
    rig->EnterExampleA();
    w.setWindowTitle("before");
    const QString shown = Texts(w);
    // A translating-follower file (4 items) and a file cut inside the rows.
    cam::CamShownData four;
    four.ItemTexts = {"40", "10", "5", "10"};
    WriteCp932Text(rig->app + "t.Z8C1", cam::ComposeCamDataFile(CamProfile(CamProgram::Cam01), "t.Z8C1", "Ver8", four, "", ""));
    std::string good = "g.Z8C6";
    QVERIFY(w.WriteCamFile(rig->app, good, "Ver8"));
    auto lines = SplitLines(ReadCp932Text(rig->app + good));
    lines.resize(20);
    std::string cut;
    for (const auto& l : lines) cut += l + "\r\n";
    WriteCp932Text(rig->app + "b.Z8C6", cut);

    const struct {
      std::string file, message;
      int style;
    } cases[] = {{"t.Z8C1", "選択したファイルはリンク形揺動従節板カムのデータではありません。", vbExclamation},
                 {"b.Z8C6", "データ読込に失敗しました．\r\nデータファイル（b.Z8C6）の21行目から後がありません．", vbCritical},
                 {"missing.Z8C6", "データ読込に失敗しました．", vbCritical}};
    for (const auto& c : cases) {
      rig->fake->messages.clear();
      rig->fake->msgAnswers.push_back(vbOK);
      rig->fake->fileAnswers.push_back(rig->app + c.file);
      w.BtnRead_Click();
      QCOMPARE(Texts(w), shown);
      QCOMPARE(w.windowTitle(), QString("before"));
      QCOMPARE(rig->fake->messages.back().prompt, c.message);
      QCOMPARE(rig->fake->messages.back().style & 0xF0, c.style);
      QCOMPARE(rig->st.Report.ReportSettings.OutFileName, std::string());
      QCOMPARE(w.DataChanged, 1);
    }
  }

  // A data file that cannot be taken (larger than any data file is read, or
  // cut short) opened, named on the command line or read from a memory
  // slot: each path shows the suite's one message of a file not read
  // ("データ読込に失敗しました．" and why), as the frame gives it for that
  // file, and the data stay as they were.
  void aFileNotTakenIsToldByTheSharedMessageOnEveryPath() {
    const CamProgramProfile& p = CamProfile(CamProgram::Cam06);
    const DataFileKind kind = cam::CamDataFileKind(p);
    const std::string head = "Korvanaゼルヴァ・" + p.Caption + "\r\n" + p.KindTag + "\r\nVer8\r\n";
    const std::string tooLarge = head + std::string(kDataFileLimit, '0') + "\r\n";
    const std::string cutShort = head + " 9 \r\n50\r\n";
    enum class Path { Open, CommandLine, MemorySlot };
    for (const std::string* content : {&tooLarge, &cutShort}) {
      for (Path path : {Path::Open, Path::CommandLine, Path::MemorySlot}) {
        Rig rig;
        rig.fakeRead = false;
        const std::string name = path == Path::MemorySlot ? MemorySlotFileName(p.MemoryPrefix, 4) : "x." + p.KindTag;
        WriteBytes(rig.app + name, Utf8ToCp932(*content));
        // The message the frame gives for what it found in this file.
        const cam::CamFileContent read = cam::ReadCamDataFile(p, rig.app, name, cam::NewCamData(p.ItemCount()));
        QVERIFY(read.Status == cam::CamReadStatus::Broken);
        std::string named = name;
        ShowDataFileFailure(kind, read.Load, named, read.Fault);
        QVERIFY(!rig.fake->messages.empty());
        const auto expected = rig.fake->messages.back();
        QVERIFY(expected.prompt.starts_with("データ読込に失敗しました．"));
        rig.fake->messages.clear();

        QVERIFY(rig.Start(CamProgram::Cam06, {}, path == Path::CommandLine ? rig.app + name : ""));
        CamWindow& w = *rig.w;
        const QString before = Texts(w);
        if (path == Path::Open) {
          rig.fake->fileAnswers.push_back(rig.app + name);
          Click(w.BtnRead);
        } else if (path == Path::MemorySlot) {
          w.FrmMemory->OptClcMemoMode_Click(0);
          w.FrmMemory->BtnClcMemoNo_Click(4);
        }
        const std::string what = name + " " + std::to_string(static_cast<int>(path));
        QVERIFY2(std::any_of(rig.fake->messages.begin(), rig.fake->messages.end(),
                             [&](const auto& m) {
                               return m.prompt == expected.prompt && m.title == expected.title &&
                                      m.style == expected.style;
                             }),
                 what.c_str());
        QCOMPARE(Texts(w), before);
        QCOMPARE(rig.st.Report.ReportSettings.OutFileName, std::string());
      }
    }
  }

  void failedSaveKeepsTheCaption() {
    auto rig = Started(CamProgram::Cam05);
    CamWindow& w = *rig->w;
    FillShownSteps(w);
    rig->fake->fileAnswers.push_back(rig->app + "missing/x.Z8C5");
    w.BtnSave_Click();
    QCOMPARE(rig->fake->messages.back().prompt, std::string("データ保存に失敗しました．"));
    QCOMPARE(w.windowTitle(), Q(CamProfile(CamProgram::Cam05).Caption));
  }

  void referenceWindowsCloseWithEnterOrEsc() {
    auto rig = Started(CamProgram::Cam06);
    CamWindow& w = *rig->w;
    QString seen;
    int rows = 0;
    rig->modal.push_back([&](QDialog& d) {
      seen = d.windowTitle();
      rows = static_cast<int>(d.findChildren<QLabel*>().size());
      QVERIFY(dynamic_cast<cam::CamCurv&>(d).BtnCancel->isDefault());
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    w.BtnCamHelp_Click();
    QCOMPARE(seen, Q("カム曲線解説"));
    QCOMPARE(rows, 5 * 8);  // heads and the seven curves
    rig->modal.push_back([&](QDialog& d) {
      seen = d.windowTitle();
      dynamic_cast<cam::CamHyoka&>(d).BtnCancel->click();
    });
    w.BtnHyoka_Click();
    QCOMPARE(seen, Q("評価項目解説"));
  }

  void commandLineOpensOnlyTheKindTag() {
    Rig rig;
    rig.fakeRead = false;
    cam::CamShownData five;
    five.ItemTexts = {"5", "6", "7", "8", "9"};
    const std::string name = "cmd.Z8C2";
    WriteCp932Text(rig.app + name, cam::ComposeCamDataFile(CamProfile(CamProgram::Cam02), name, "Ver8", five, "", ""));
    QVERIFY(rig.Start(CamProgram::Cam02, {}, rig.app + name));
    QCOMPARE(rig.startUpShown, 0);
    QCOMPARE(rig.w->TxtData[0]->text(), QString("5"));
    QCOMPARE(rig.w->windowTitle(), Q("揺動従節板カム - [cmd.Z8C2]"));
    QCOMPARE(rig.w->Undo.UndoCount(), 0);
  }

  // The tie of the cutter to the roller on and off again, clicked, gives
  // back the cutter radius typed; a roller typed while tied is the cutter's
  // then.
  void cutterTieOnAndOffGivesBackTheTypedRadius() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    rig.EnterExampleA();
    CamWindow& w = *rig.w;
    w.show();
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[8]));
    for (const char* typed : {"12.3456", "0.0000012", "123456.789012"}) {
      testing_window::ClickAndRetype(w.TxtData[8], typed);
      testing_window::Click(w.ChkCutter);
      QVERIFY(w.ChkCutter->isChecked());
      QCOMPARE(w.TxtData[8]->text(), QString("10"));
      testing_window::Click(w.ChkCutter);
      QVERIFY(!w.ChkCutter->isChecked());
      QCOMPARE(w.TxtData[8]->text(), QString(typed));
    }
    testing_window::Click(w.ChkCutter);
    testing_window::ClickAndRetype(w.TxtData[1], "11");
    testing_window::Click(w.ChkCutter);
    QCOMPARE(w.TxtData[8]->text(), QString("11"));
  }

  // Each program's sample, its cutter tied to the roller: the roller typed
  // 12 (the cutter follows), the tie clicked off, the roller typed 10 and
  // the tie clicked on again. The tied cutter is the roller's 10 wherever it
  // is read: the greyed box, the calculation (no cutter path of its own to
  // draw), the clipboard, the saved file and the settings file; undo brings
  // back the untied 12, redo the tie's 10.
  void retiedCutterIsTheRollerEverywhere() {
    for (const CamSample& sample : CamSamples()) {
      const CamProgramProfile& p = CamProfile(sample.program);
      const char* name = p.Caption.c_str();
      Rig rig;
      rig.fakeRead = false;
      rig.Ship({"Sample/" + sample.file, "Sample/" + sample.file});
      rig.fake->fileAnswers.push_back(rig.app + "Sample/" + sample.file);
      QVERIFY2(rig.Start(sample.program, {Choose(2)}), name);
      CamWindow& w = *rig.w;
      const size_t cutter = static_cast<size_t>(p.CutterIndex());
      QLineEdit* roller = w.TxtData[1];
      QLineEdit* Rc = w.TxtData[cutter];
      w.Tab1->setCurrentIndex(0);
      QVERIFY2(testing_window::ActivateWindowOf(roller), name);
      if (!w.ChkCutter->isChecked()) Click(w.ChkCutter);
      QVERIFY2(w.ChkCutter->isChecked(), name);

      testing_window::ClickAndRetype(roller, "12");
      QCOMPARE(Rc->text(), Q("12"));
      Click(w.ChkCutter);
      QVERIFY2(!w.ChkCutter->isChecked(), name);
      testing_window::ClickAndRetype(roller, "10");
      QCOMPARE(Rc->text(), Q("12"));
      Click(w.ChkCutter);
      QVERIFY2(w.ChkCutter->isChecked() && !Rc->isEnabled(), name);
      QVERIFY2(Rc->text() == Q("10"), (p.Caption + ": " + S(Rc->text())).c_str());

      rig.fake->messages.clear();
      Click(w.BtnClc);
      QVERIFY2(w.ResultValid == 1, name);
      QCOMPARE(w.LastInput.dims.Rc, 10.0);
      QVERIFY2(!w.ChkOut[2]->isEnabled(), name);  // the cutter path is the roller's
      Click(w.BtnClipCopy);
      QVERIFY2(rig.fake->clipboard.find("\r\nカッタ半径(mm)\t10\r\n") != std::string::npos, name);
      const cam::CamFileContent saved = SavedByClick(rig, sample.program, "retied." + p.KindTag);
      QVERIFY2(saved.Status == cam::CamReadStatus::Read, name);
      QCOMPARE(saved.Data.ItemText[cutter], std::string("10"));
      cam::CamSettings settings;
      cam::CamData last = cam::NewCamData(p.ItemCount());
      ProgramState st;
      st.StartUp.WorkPath = rig.app;
      QVERIFY2(cam::ReadCamSettings(p, settings, last, st), name);
      QCOMPARE(last.ItemText[cutter], std::string("10"));

      w.Tab1->setCurrentIndex(0);
      Click(w.BtnUndoRedo[0]);
      QVERIFY2(!w.ChkCutter->isChecked(), name);
      QCOMPARE(Rc->text(), Q("12"));
      Click(w.BtnUndoRedo[1]);
      QVERIFY2(w.ChkCutter->isChecked(), name);
      QCOMPARE(Rc->text(), Q("10"));
    }
  }

  // Boxes of the stroke table left without a number (a start angle emptied,
  // a displacement and the initial displacement left as a point), refused
  // by name by 計算実行; the program ends and the next start continues the
  // last run: each box shows what it was left with, and 計算実行 refuses it
  // by name again rather than run with 0. An undo snapshot (a memory slot
  // read over them, then undone) gives them back alike.
  void boxesLeftWithoutANumberComeBackAsTheyWereLeft() {
    for (CamProgram program : {CamProgram::Cam06, CamProgram::Cam02}) {
      const char* name = CamProfile(program).Caption.c_str();
      auto rig = Started(program);
      QVERIFY2(rig, name);
      CamWindow& w = *rig->w;
      EnterItems(w);
      w.Tab1->setCurrentIndex(1);
      QVERIFY2(testing_window::ActivateWindowOf(w.TxtSang[0]), name);
      ChooseByKeys(w.ComboKcnt, 1);  // three segments
      FillShownSteps(w);
      testing_window::ClickAndRetype(w.TxtSang[0], "");
      testing_window::ClickAndRetype(w.TxtDist[1], ".");
      testing_window::ClickAndRetype(w.TxtInit, ".");
      const QStringList left{w.TxtSang[0]->text(), w.TxtDist[1]->text(), w.TxtInit->text()};
      QCOMPARE(left, QStringList({"", ".", "."}));
      const std::string initRefused = "「" + CamProfile(program).InitialDispCaption() + "」の値が数値ではありません．";
      const std::string startRefused = "「工程１ 開始角度」の値が数値ではありません．";
      Click(w.BtnClc);
      QVERIFY2(rig->MessageShown(initRefused), name);

      rig->fake->msgAnswers.push_back(vbNo);  // the data changed: not saved
      w.MnuEnd_Click();
      rig->fake->messages.clear();
      QVERIFY2(rig->Restart(program, {Choose(1)}), name);
      CamWindow& v = *rig->w;
      QVERIFY2(rig->fake->messages.empty(), rig->fake->messages.front().prompt.c_str());
      QCOMPARE(QStringList({v.TxtSang[0]->text(), v.TxtDist[1]->text(), v.TxtInit->text()}), left);
      v.Tab1->setCurrentIndex(1);
      QVERIFY2(testing_window::ActivateWindowOf(v.BtnClc), name);
      Click(v.BtnClc);
      QVERIFY2(rig->MessageShown(initRefused), name);
      testing_window::ClickAndRetype(v.TxtInit, "0");
      Click(v.BtnClc);
      QVERIFY2(rig->MessageShown(startRefused), name);
      QCOMPARE(v.ResultValid, 0);

      // A slot stored from sound boxes, read over these and undone.
      v.TxtSang[0]->setText("0");
      v.TxtDist[1]->setText("0");
      MemoryFrame& m = *v.FrmMemory;
      m.OptClcMemoMode_Click(1);
      m.BtnClcMemoNo_Click(4);
      v.TxtSang[0]->setText("");
      v.TxtDist[1]->setText(".");
      m.OptClcMemoMode_Click(0);
      m.BtnClcMemoNo_Click(4);
      QCOMPARE(v.TxtSang[0]->text(), QString("0"));
      v.BtnUndoRedo_Click(0);
      QCOMPARE(QStringList({v.TxtSang[0]->text(), v.TxtDist[1]->text()}), QStringList({"", "."}));
    }
  }

  // A slot read back over results is calculated at once; where that
  // calculation refuses the slot's data, the earlier results are not
  // offered beside them.
  void slotTheCalculationRefusesOffersNoEarlierResults() {
    Rig rig;
    rig.fakeRead = false;
    const std::string sample = "Sample/サイン形揺動従節カム_例.Z8C5";
    rig.Ship({sample, sample});
    rig.fake->fileAnswers.push_back(rig.app + sample);
    QVERIFY(rig.Start(CamProgram::Cam05, {Choose(2)}));
    CamWindow& w = *rig.w;
    w.Tab1->setCurrentIndex(0);
    QVERIFY(testing_window::ActivateWindowOf(w.BtnClc));
    const QString sound = w.TxtData[5]->text();
    MemoryFrame& m = *w.FrmMemory;
    testing_window::ClickAndRetype(w.TxtData[5], "1.5");
    Click(m.OptClcMemoMode[1]);
    Click(m.BtnClcMemoNo[2]);
    w.Tab1->setCurrentIndex(0);
    testing_window::ClickAndRetype(w.TxtData[5], sound);
    Click(w.BtnClc);
    QCOMPARE(w.ResultValid, 1);
    QVERIFY(w.BtnCsvOut->isEnabled());

    rig.fake->messages.clear();
    Click(m.OptClcMemoMode[0]);
    Click(m.BtnClcMemoNo[2]);
    QVERIFY(rig.MessageShown("変位が過大かピン位置が近すぎます．"));
    QCOMPARE(w.TxtData[5]->text(), Q("1.5"));
    QCOMPARE(w.ResultValid, 0);
    for (QPushButton* b : {w.BtnCsvOut, w.BtnClipCopy, w.BtnPrintOut, w.BtnPdfOut}) QVERIFY(!b->isEnabled());
    QVERIFY(!w.Tab1->isTabEnabled(2));
  }

  // A design keeps its own cutter radius through every way it is read back
  // (open, command line, memory slot, the last run), although each start
  // ties the cutter to the roller; equal radii come back tied.
  void storedCutterRadiusComesBackFromEveryRead() {
    auto cutterOf = [](CamWindow& w) { return w.TxtData[8]->text(); };
    Rig rig;
    rig.fakeRead = false;
    QVERIFY(rig.Start(CamProgram::Cam06));
    rig.EnterExampleA();
    rig.w->TxtData[8]->setText("16");
    const std::string path = rig.app + "cutter16.Z8C6";
    rig.fake->fileAnswers.push_back(path);
    rig.w->BtnSave_Click();
    MemoryFrame& m = *rig.w->FrmMemory;
    m.OptClcMemoMode_Click(1);
    m.BtnClcMemoNo_Click(2);
    rig.fake->msgAnswers.push_back(vbNo);
    rig.w->MnuEnd_Click();

    // Open, after a start that tied the radii.
    QVERIFY(rig.Restart(CamProgram::Cam06, {Choose(0)}));
    QVERIFY(rig.w->ChkCutter->isChecked());
    rig.fake->fileAnswers.push_back(path);
    rig.w->BtnRead_Click();
    QCOMPARE(cutterOf(*rig.w), QString("16"));
    QVERIFY(!rig.w->ChkCutter->isChecked());
    QVERIFY(rig.w->TxtData[8]->isEnabled());
    QCOMPARE(rig.w->DataChanged, 0);
    // Saved again, the file keeps 16.
    rig.fake->fileAnswers.push_back(rig.app + "again.Z8C6");
    rig.w->BtnSave_Click();
    QCOMPARE(SplitLines(ReadCp932Text(rig.app + "again.Z8C6"))[12], std::string("16"));
    // The memory slot over new data, whose radii are tied.
    rig.fake->msgAnswers.push_back(vbOK);
    rig.w->BtnNew_Click();
    QVERIFY(rig.w->ChkCutter->isChecked());
    rig.w->FrmMemory->OptClcMemoMode_Click(0);
    rig.w->FrmMemory->BtnClcMemoNo_Click(2);
    QCOMPARE(cutterOf(*rig.w), QString("16"));
    QVERIFY(!rig.w->ChkCutter->isChecked());

    // The command line and the last run.
    rig.w.reset();
    rig.st = ProgramState{};
    QVERIFY(rig.Start(CamProgram::Cam06, {}, path));
    QCOMPARE(cutterOf(*rig.w), QString("16"));
    QVERIFY(rig.Restart(CamProgram::Cam06, {Choose(1)}));
    QCOMPARE(cutterOf(*rig.w), QString("16"));
    QVERIFY(!rig.w->ChkCutter->isChecked());

    // Equal radii saved untied read back untied; a file that does not say
    // the tie (one written before it was kept, its first reserved line 0)
    // ties them.
    rig.w->TxtData[8]->setText("10");
    const std::string equal = rig.app + "equal.Z8C6";
    rig.fake->fileAnswers.push_back(equal);
    rig.w->BtnSave_Click();
    std::vector<std::string> lines = SplitLines(ReadCp932Text(equal));
    const size_t tieLine = 17 + 4 * static_cast<size_t>(rig.w->Data.SegmentCount);
    QCOMPARE(lines[tieLine], std::string("1"));
    for (const std::string tie : {"1", "0"}) {
      lines[tieLine] = tie;
      std::string text;
      for (const std::string& l : lines) text += l + "\r\n";
      WriteCp932Text(equal, text);
      rig.w.reset();
      rig.st = ProgramState{};
      QVERIFY(rig.Start(CamProgram::Cam06, {}, equal));
      QCOMPARE(rig.w->ChkCutter->isChecked(), tie == "0");
      QCOMPARE(rig.w->TxtData[8]->isEnabled(), tie != "0");
      QCOMPARE(cutterOf(*rig.w), QString("10"));
    }
  }

  // The tie of the cutter to the roller is the designer's: clicked off over
  // equal radii (a cutter of the roller's size for now), it stays off
  // through a save opened in a fresh window and through 終了 with the last
  // run continued, as one left on stays on. Each program.
  void cutterTieComesBackAsLeft() {
    for (CamProgram program : AllCamPrograms()) {
      const CamProgramProfile& p = CamProfile(program);
      for (bool tied : {false, true}) {
        const QString what = Q(p.Caption) + (tied ? " tied" : " untied");
        Rig rig;
        rig.fakeRead = false;
        QVERIFY(rig.Start(program));
        CamWindow* w = rig.w.get();
        EnterItems(*w);
        FillShownSteps(*w);
        QVERIFY(testing_window::ActivateWindowOf(w->ChkCutter));
        testing_window::ClickAndRetype(w->TxtData[1], "6");  // the tied cutter follows
        if (!tied) Click(w->ChkCutter);
        QVERIFY2(TieMismatch(*w, tied).isEmpty(), qPrintable(what + ": " + TieMismatch(*w, tied)));
        const std::string path = rig.app + "tie." + p.KindTag;
        rig.fake->fileAnswers.push_back(path);
        Click(w->BtnSave);
        QCOMPARE(rig.fake->LastMessage().title, std::string("現データ保存"));

        rig.fake->msgAnswers.push_back(vbNo);
        QVERIFY(testing_window::ClickMenuItem(w->menuBar(), w->MnuFile, w->MnuEnd));
        QVERIFY(w->Ended);
        QVERIFY(rig.Restart(program, {Choose(1)}));
        QVERIFY2(TieMismatch(*rig.w, tied).isEmpty(), qPrintable(what + " continued: " + TieMismatch(*rig.w, tied)));

        rig.w.reset();
        rig.st = ProgramState{};
        QVERIFY(rig.Start(program, {}, path));
        QVERIFY2(TieMismatch(*rig.w, tied).isEmpty(), qPrintable(what + " opened: " + TieMismatch(*rig.w, tied)));
      }
    }
  }

  // A design whose cutter radius differs from the roller's (roller 14,
  // cutter 10), opened; a click on the tie overwrites the cutter with 14. The
  // undo button brings 10 back with the box free again, redo ties it again,
  // and a save after the undo writes 10. Each program's cutter box.
  void undoingTheCutterTieBringsTheCutterBack() {
    auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); };
    for (CamProgram program : AllCamPrograms()) {
      const CamProgramProfile& p = CamProfile(program);
      auto rig = Started(program);
      QVERIFY(rig);
      CamWindow& w = *rig->w;
      const size_t cutter = static_cast<size_t>(p.CutterIndex());
      QLineEdit* Rc = w.TxtData[cutter];
      EnterItems(w);
      FillShownSteps(w);
      w.TxtData[1]->setText("14");
      Rc->setText("10");
      const std::string name = "cutter." + p.KindTag;
      rig->fake->fileAnswers.push_back(rig->app + name);
      w.BtnSave_Click();
      rig->fake->fileAnswers.push_back(rig->app + name);
      w.BtnRead_Click();
      QVERIFY(!w.ChkCutter->isChecked());
      QCOMPARE(w.Undo.UndoCount(), 0);
      w.show();
      w.Tab1->setCurrentIndex(0);
      QVERIFY(QTest::qWaitForWindowExposed(&w));

      click(w.ChkCutter);
      QVERIFY(w.ChkCutter->isChecked());
      QCOMPARE(Rc->text(), Q("14"));
      QVERIFY(!Rc->isEnabled());
      QCOMPARE(w.Undo.UndoCount(), 1);  // one step: the tie and what it overwrote

      click(w.BtnUndoRedo[0]);
      QVERIFY(!w.ChkCutter->isChecked());
      QCOMPARE(Rc->text(), Q("10"));
      QVERIFY(Rc->isEnabled());
      QVERIFY(w.BtnGetSunpou[cutter]->isVisibleTo(&w));
      QCOMPARE(w.TxtData[1]->text(), Q("14"));
      QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
      QVERIFY(w.BtnUndoRedo[1]->isEnabled());

      click(w.BtnUndoRedo[1]);
      QVERIFY(w.ChkCutter->isChecked());
      QCOMPARE(Rc->text(), Q("14"));
      click(w.BtnUndoRedo[0]);
      QCOMPARE(Rc->text(), Q("10"));

      const std::string saved = "after-undo." + p.KindTag;
      rig->fake->fileAnswers.push_back(rig->app + saved);
      click(w.BtnSave);
      const cam::CamFileContent content = cam::ReadCamDataFile(p, rig->app, saved, w.Data);
      QVERIFY(content.Status == cam::CamReadStatus::Read);
      QCOMPARE(content.Data.ItemText[cutter], std::string("10"));
      QCOMPARE(content.Data.ItemText[1], std::string("14"));
    }
  }

  // The link-type sample (roller 10, cutter 12): the tie makes the cutter
  // 10, undo brings 12 back, 15 is typed into it, redo ties it again, and
  // the undo after that brings back the 15 the redo replaced, which a save
  // writes; redo and undo once more give the same.
  void undoAfterARedoBringsBackWhatTheRedoReplaced() {
    auto started = StartedWithLinkSample();
    QVERIFY(started);
    Rig& rig = *started;
    CamWindow& w = *rig.w;
    QLineEdit* cutter = w.TxtData[8];
    QCOMPARE(w.TxtData[1]->text(), Q("10"));
    QCOMPARE(cutter->text(), Q("12"));
    QVERIFY(!w.ChkCutter->isChecked());

    Click(w.ChkCutter);
    QCOMPARE(cutter->text(), Q("10"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(cutter->text(), Q("12"));
    testing_window::ClickAndRetype(cutter, "15");
    Click(w.BtnUndoRedo[1]);
    QVERIFY(w.ChkCutter->isChecked());
    QCOMPARE(cutter->text(), Q("10"));
    Click(w.BtnUndoRedo[0]);
    QVERIFY(!w.ChkCutter->isChecked());
    QCOMPARE(cutter->text(), Q("15"));
    QVERIFY(cutter->isEnabled());

    const cam::CamFileContent content = SavedByClick(rig, CamProgram::Cam06, "after-redo.Z8C6");
    QVERIFY(content.Status == cam::CamReadStatus::Read);
    QCOMPARE(content.Data.ItemText[8], std::string("15"));

    Click(w.BtnUndoRedo[1]);
    QCOMPARE(cutter->text(), Q("10"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(cutter->text(), Q("15"));
  }

  // The link-type sample (roller 10, cutter 12): 15 typed into the free
  // cutter and its last key undone, then the cutter tied to the roller,
  // either by a click on the tie or by a memory slot read back that holds
  // tied radii. The redo of the typing that waits on the redo list keeps the
  // greyed cutter showing the roller's 10, as save and calculation take it;
  // undo and redo again keep it so.
  void redoIntoATiedCutterKeepsTheRollerRadius() {
    struct Case {
      const char* name;
      bool bySlot;
    };
    for (const Case& c : {Case{"tie clicked", false}, Case{"tied slot read", true}}) {
      auto started = StartedWithLinkSample();
      QVERIFY(started);
      CamWindow& w = *started->w;
      QLineEdit* cutter = w.TxtData[8];
      MemoryFrame& m = *w.FrmMemory;
      if (c.bySlot) {
        Click(w.ChkCutter);
        Click(m.OptClcMemoMode[1]);
        Click(m.BtnClcMemoNo[2]);
        Click(w.ChkCutter);
        QVERIFY2(cutter->isEnabled(), c.name);
      }
      testing_window::ClickAndRetype(cutter, "15");
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(cutter->text(), Q("1"));
      if (c.bySlot) {
        Click(m.OptClcMemoMode[0]);
        Click(m.BtnClcMemoNo[2]);
        w.Tab1->setCurrentIndex(0);
      } else {
        Click(w.ChkCutter);
      }
      QVERIFY2(TieMismatch(w, true).isEmpty(), qPrintable(QString(c.name) + ": " + TieMismatch(w, true)));

      QVERIFY2(w.BtnUndoRedo[1]->isEnabled(), c.name);
      Click(w.BtnUndoRedo[1]);
      QVERIFY2(TieMismatch(w, true).isEmpty(), qPrintable(QString(c.name) + " redo: " + TieMismatch(w, true)));
      QCOMPARE(cutter->text(), Q("10"));
      Click(w.BtnUndoRedo[0]);
      QVERIFY2(TieMismatch(w, true).isEmpty(), qPrintable(QString(c.name) + " undo: " + TieMismatch(w, true)));
      Click(w.BtnUndoRedo[1]);
      QVERIFY2(TieMismatch(w, true).isEmpty(), qPrintable(QString(c.name) + " redo again: " + TieMismatch(w, true)));
    }
  }

  // The link-type sample: 13 typed into the cutter and its last key undone
  // (1); the tie makes the cutter 10, 14 typed into the roller goes on into
  // the cutter without a step of the cutter's own, and the tie is undone by
  // a click. Redo gives the cutter 13; the undo after it gives back the 14
  // the cutter showed before the redo, which a save writes.
  void undoAfterARedoBringsBackWhatTheTieWroteUnrecorded() {
    auto started = StartedWithLinkSample();
    QVERIFY(started);
    Rig& rig = *started;
    CamWindow& w = *rig.w;
    QLineEdit* roller = w.TxtData[1];
    QLineEdit* cutter = w.TxtData[8];

    testing_window::ClickAndRetype(cutter, "13");
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(cutter->text(), Q("1"));
    Click(w.ChkCutter);
    QCOMPARE(cutter->text(), Q("10"));
    testing_window::ClickAndRetype(roller, "14");
    QCOMPARE(cutter->text(), Q("14"));
    Click(w.ChkCutter);
    QVERIFY(!w.ChkCutter->isChecked());
    QCOMPARE(cutter->text(), Q("14"));

    Click(w.BtnUndoRedo[1]);
    QCOMPARE(cutter->text(), Q("13"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(cutter->text(), Q("14"));
    QCOMPARE(roller->text(), Q("14"));

    const cam::CamFileContent content = SavedByClick(rig, CamProgram::Cam06, "after-tie.Z8C6");
    QVERIFY(content.Status == cam::CamReadStatus::Read);
    QCOMPARE(content.Data.ItemText[8], std::string("14"));
  }

  // Three segments with their own strokes 10, 5, -15; the count goes down to
  // two, and the rise typed anew as 20 overwrites the return with its mirror
  // -20. Undoing the typing brings back the return's 5, and the count's undo
  // shows it in the third segment's row again; redo mirrors once more; a
  // save after the undos writes 5.
  void undoingTheRiseBringsBackTheReturnItMirrored() {
    auto rig = Started(CamProgram::Cam06);
    QVERIFY(rig);
    CamWindow& w = *rig->w;
    w.show();
    QVERIFY(testing_window::ActivateWindowOf(w.TxtDist[0]));
    w.Tab1->setCurrentIndex(1);
    w.ComboKcnt->setFocus();
    QTest::keyClick(w.ComboKcnt, Qt::Key_Down);
    QCOMPARE(w.Data.SegmentCount, 3);
    FillShownSteps(w);
    testing_window::ClickAndRetype(w.TxtDist[0], "10");
    testing_window::ClickAndRetype(w.TxtDist[1], "5");
    testing_window::ClickAndRetype(w.TxtDist[2], "-15");
    w.ComboKcnt->setFocus();
    QTest::keyClick(w.ComboKcnt, Qt::Key_Up);
    QCOMPARE(w.Data.SegmentCount, 2);
    QCOMPARE(w.TxtDist[1]->text(), Q("5"));

    testing_window::ClickAndRetype(w.TxtDist[0], "20");  // two backspaces, two digits: four steps
    QCOMPARE(w.TxtDist[1]->text(), Q("-20"));
    auto press = [&](int button, int times) {
      for (int i = 0; i < times; ++i) testing_window::Click(w.BtnUndoRedo[button]);
    };
    press(0, 4);
    QCOMPARE(w.TxtDist[0]->text(), Q("10"));
    QCOMPARE(w.TxtDist[1]->text(), Q("5"));
    press(0, 1);
    QCOMPARE(w.Data.SegmentCount, 3);
    QCOMPARE(w.TxtDist[1]->text(), Q("5"));
    QCOMPARE(w.TxtDist[2]->text(), Q("-15"));

    press(1, 5);
    QCOMPARE(w.Data.SegmentCount, 2);
    QCOMPARE(w.TxtDist[0]->text(), Q("20"));
    QCOMPARE(w.TxtDist[1]->text(), Q("-20"));
    press(0, 5);
    QCOMPARE(w.TxtDist[1]->text(), Q("5"));
    const std::string saved = "return.Z8C6";
    rig->fake->fileAnswers.push_back(rig->app + saved);
    QTest::mouseClick(w.BtnSave, Qt::LeftButton);
    const cam::CamFileContent content =
        cam::ReadCamDataFile(CamProfile(CamProgram::Cam06), rig->app, saved, cam::NewCamData(9));
    QVERIFY(content.Status == cam::CamReadStatus::Read);
    QCOMPARE(content.Data.SegmentCount, 3);
    QCOMPARE(content.Data.SegDisp[2], std::string("5"));
  }

  void memorySlotStoredRecalledAndUndone() {
    auto rig = Started(CamProgram::Cam06);
    CamWindow& w = *rig->w;
    MemoryFrame& m = *w.FrmMemory;
    rig->EnterExampleA();
    m.OptClcMemoMode_Click(1);
    m.TxtClcMemoCom->setText("test");
    m.BtnClcMemoNo_Click(3);
    const auto slot = SplitLines(ReadOwnText(rig->app + "ClcMemoCam6_03.qv$"));
    QVERIFY(slot.size() > 3);
    QCOMPARE(slot[2], std::string("test"));
    QVERIFY(!m.BtnClcMemoNo[3]->isEnabled());
    const QString stored = Texts(w);

    w.TxtData[0]->setText("60");
    m.TxtClcMemoCom->setText("other");
    const QString changed = Texts(w);
    const int before = w.Undo.UndoCount();
    m.OptClcMemoMode_Click(0);
    m.BtnClcMemoNo_Click(3);
    QCOMPARE(Texts(w), stored);
    QCOMPARE(w.ResultValid, 1);  // recalculated
    QCOMPARE(w.DataChanged, 1);
    QCOMPARE(w.Undo.UndoCount(), before + 1);  // one step
    w.BtnUndoRedo_Click(0);
    QCOMPARE(Texts(w), changed);
    QCOMPARE(m.TxtClcMemoCom->text(), QString("other"));
    const std::string redo1 = rig->st.StartUp.SnapshotPidPrefix + "R1.qv$";
    QCOMPARE(SplitLines(ReadCp932Text(rig->app + redo1))[4], std::string("50"));  // the recalled data
    w.BtnUndoRedo_Click(1);
    QCOMPARE(Texts(w), stored);
    QCOMPARE(m.TxtClcMemoCom->text(), QString("test"));
  }

  // A data file whose first segment takes user curve U02, opened after that
  // curve left CamCurve1.dat (its record emptied, or the file refused from
  // that record on for a stray byte, whose line the start names): the read
  // names the curve in one message, the box shows none, and a save, also
  // after a choice in the box taken back, writes U02 again.
  void userCurveTheListLacksIsNamedAndKept() {
    CamCurveRows two{};
    two[0] = {"A", StandardCamCurve(3), "a"};
    two[1] = {"B", StandardCamCurve(4), "b"};
    CamCurveRows emptied = two;
    emptied[1] = {};
    std::string stray = ComposeCamCurveFile(two);
    size_t t6 = 0;  // line 15: T6 of the second record
    for (int line = 1; line < 15; ++line) t6 = stray.find("\r\n", t6) + 2;
    stray.insert(t6, "\xFF");
    const std::string unreadable = "任意カム曲線のデータファイル（CamCurve1.dat）の15行目が読み込めません．\r\n"
                                   "任意カム曲線のデータファイル（CamCurve1.dat）の15行目に読めない文字があります．";
    const struct {
      const char* name;
      std::string file;
      std::string atStart;
    } cases[] = {{"record emptied", ComposeCamCurveFile(emptied), ""}, {"stray byte", stray, unreadable}};
    const int u02 = kStandardCamCurves - 1 + 2;
    for (const auto& c : cases) {
      auto rig = std::make_unique<Rig>();
      rig->fakeRead = false;
      WriteBytes(rig->app + kCamCurveFileName, ComposeCamCurveFile(two));
      QVERIFY(rig->Start(CamProgram::Cam06));
      rig->EnterExampleA();
      rig->w->ComboType[0]->setCurrentIndex(u02);
      QCOMPARE(SavedByClick(*rig, CamProgram::Cam06, "u.Z8C6").Data.SegCurve[1], u02);

      WriteBytes(rig->app + kCamCurveFileName, c.file);
      rig->fake->messages.clear();
      QVERIFY2(rig->Restart(CamProgram::Cam06), c.name);
      if (!c.atStart.empty()) QVERIFY2(rig->MessageShown(c.atStart), c.name);
      CamWindow& w = *rig->w;
      QCOMPARE(w.ComboType[0]->count(), kStandardCamCurves + 1);
      rig->fake->fileAnswers.push_back(rig->app + "u.Z8C6");
      Click(w.BtnRead);
      QCOMPARE(rig->TimesShown("データの工程1のカム曲線（U02）が任意カム曲線のデータファイル（CamCurve1.dat）にありません．"
                               "カム曲線を空欄にしました（保存ではデータのまま残します）．"),
               size_t{1});
      QCOMPARE(w.ComboType[0]->currentIndex(), -1);
      QCOMPARE(SavedByClick(*rig, CamProgram::Cam06, "again.Z8C6").Data.SegCurve[1], u02);
      w.ComboType[0]->setCurrentIndex(3);
      QCOMPARE(SavedByClick(*rig, CamProgram::Cam06, "chosen.Z8C6").Data.SegCurve[1], 3);
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(w.ComboType[0]->currentIndex(), -1);
      QCOMPARE(SavedByClick(*rig, CamProgram::Cam06, "undone.Z8C6").Data.SegCurve[1], u02);
    }
  }

  void typingIsRecordedKeyByKey() {
    auto rig = Started(CamProgram::Cam01);
    CamWindow& w = *rig->w;
    QLineEdit* box = w.TxtData[2];
    w.TrackInput(0) = 0;
    box->setText("");
    w.TrackInput(0) = -1;
    const int base = w.Undo.UndoCount();
    w.Tab1->setCurrentIndex(0);
    QTest::keyClicks(box, "12");
    QCOMPARE(box->text(), QString("12"));
    QCOMPARE(w.Undo.UndoCount(), base + 2);
    box->setText(" 12 ");  // blanks only: not recorded
    QCOMPARE(w.Undo.UndoCount(), base + 2);
    // Without a result the tab switch is a step of its own, undone first.
    w.Tab1->setCurrentIndex(1);
    QCOMPARE(w.Undo.UndoCount(), base + 3);
    int key = kKeyCtrlZ;
    w.Form_KeyPress(key);
    QCOMPARE(key, 0);
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QCOMPARE(box->text(), QString(" 12 "));
    {
      // Another tab shown without a step: undoing the box turns back to it.
      const QSignalBlocker quiet(w.Tab1);
      w.Tab1->setCurrentIndex(1);
    }
    key = kKeyCtrlZ;
    w.Form_KeyPress(key);
    QCOMPARE(key, 0);
    QCOMPARE(box->text(), QString("1"));
    QCOMPARE(w.Tab1->currentIndex(), 0);  // the box's tab
    w.BtnUndoRedo_Click(0);
    QCOMPARE(box->text(), QString("0"));  // the blank the box held, shown as the 0 it counts as
    key = kKeyCtrlY;
    w.Form_KeyPress(key);
    QCOMPARE(box->text(), QString("1"));
    // A new change keeps the redo list (the box's "12" and the tab switch).
    w.TxtSang[0]->setText("7");
    QCOMPARE(w.Undo.RedoCount(), 2);
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    // Undoing a segment count hides the rows again through its handler.
    w.ComboKcnt->setCurrentIndex(3);
    QVERIFY(!w.TxtSang[4]->isHidden());
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Data.SegmentCount, 2);
    QVERIFY(w.TxtSang[4]->isHidden());
    // New data start with an empty list.
    rig->fake->msgAnswers.push_back(vbOK);
    w.BtnNew_Click();
    QCOMPARE(w.TxtData[0]->text(), QString("0"));
    QCOMPARE(w.Undo.UndoCount(), 0);
    QCOMPARE(w.Undo.RedoCount(), 0);
  }

  void tablesGrowWithoutLosingSteps() {
    auto rig = Started(CamProgram::Cam04);
    CamWindow& w = *rig->w;
    w.Undo.InitUndo();
    for (int i = 1; i <= 100; ++i) w.TxtInit->setText(QString::number(i));
    QCOMPARE(w.Undo.UndoCapacity(), 100);
    w.TxtInit->setText("101");
    QCOMPARE(w.Undo.UndoCapacity(), 200);  // the 101st change
    w.Undo.InitUndo();
    for (int i = 1; i <= 100; ++i) w.TxtInit->setText(QString::number(i));
    for (int i = 0; i < 100; ++i) w.BtnUndoRedo_Click(0);
    QCOMPARE(w.TxtInit->text(), QString("101"));
    w.TxtSang[0]->setText("5");
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Undo.RedoCount(), 101);
    for (int i = 0; i < 101; ++i) w.BtnUndoRedo_Click(1);
    QCOMPARE(w.TxtInit->text(), QString("100"));
    QCOMPARE(w.TxtSang[0]->text(), QString("5"));
    QCOMPARE(w.Undo.UndoRecording, -1);
  }

  void failedSnapshotLeavesTrackingOn() {
    auto rig = Started(CamProgram::Cam03);
    CamWindow& w = *rig->w;
    MemoryFrame& m = *w.FrmMemory;
    m.OptClcMemoMode_Click(1);
    m.BtnClcMemoNo_Click(1);
    m.OptClcMemoMode_Click(0);
    m.BtnClcMemoNo_Click(1);
    // The undo snapshot is gone: the undo changes no data and tracking is on again.
    std::remove((rig->app + rig->st.StartUp.SnapshotPidPrefix + "U1.qv$").c_str());
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.TrackInput(0), -1);
    QCOMPARE(w.TrackInput(1), -1);
    w.TxtData[0]->setText("77");
    QVERIFY(w.BtnUndoRedo[0]->isEnabled());
  }

  void secondInstanceDeletesOnlyItsOwnSnapshots() {
    auto rig = Started(CamProgram::Cam06);
    CamWindow& w = *rig->w;
    const std::string own = rig->st.StartUp.SnapshotPidPrefix + "U1.qv$";
    const std::string others = "CAM6TMP_ABCDEFU1.qv$";
    const std::string unrelated = "CAM1TMP_ABCDEFU1.qv$";
    for (const std::string& f : {own, others, unrelated}) WriteCp932Text(rig->app + f, "x");
    rig->fake->otherInstance = true;
    w.Undo.InitUndo();
    QVERIFY(!FileExists(rig->app + own));
    QVERIFY(FileExists(rig->app + others));
    rig->fake->otherInstance = false;
    w.Undo.InitUndo();
    QVERIFY(!FileExists(rig->app + others));
    QVERIFY(FileExists(rig->app + unrelated));
  }

  // One table of the input editing rules: each case acts on a fresh window
  // and names the box, its text and the undo steps it adds.
  void inputEdgeCases() {
    struct Case {
      const char* what;
      CamProgram program;
      std::function<void(CamWindow&, FakePlatform&)> act;
      std::function<QLineEdit*(CamWindow&)> box;
      QString text;
      int steps;  // undo steps added by act
    };
    auto key = [](CamWindow& w, QLineEdit* box, char c) {
      box->setFocus();
      QTest::keyClick(box, c);
      (void)w;
    };
    auto data = [](int i) { return [i](CamWindow& w) { return w.TxtData[static_cast<size_t>(i)]; }; };
    auto dist = [](int i) { return [i](CamWindow& w) { return w.TxtDist[static_cast<size_t>(i)]; }; };
    const Case cases[] = {
        {"minus refused in mode 2", CamProgram::Cam06,
         [&](CamWindow& w, FakePlatform& f) {
           w.TxtData[0]->setText("0");
           key(w, w.TxtData[0], '-');
           QCOMPARE(f.beeps, 1);
         },
         data(0), "0", 1},
        {"minus taken in the sine type's Lx", CamProgram::Cam05,
         [&](CamWindow& w, FakePlatform&) {
           w.TxtData[4]->setText("");
           key(w, w.TxtData[4], '-');
         },
         data(4), "-", 1},
        {"second minus refused", CamProgram::Cam06,
         [&](CamWindow& w, FakePlatform&) {
           w.TxtDist[0]->setText("-5");
           w.TxtDist[0]->deselect();
           w.TxtDist[0]->end(false);
           key(w, w.TxtDist[0], '-');
         },
         dist(0), "-5", 1},
        {"minus typed over a selected -5", CamProgram::Cam06,
         [&](CamWindow& w, FakePlatform& f) {
           w.TxtDist[0]->setText("-5");
           w.TxtDist[0]->selectAll();
           QTest::keyClick(w.TxtDist[0], '-');
           QCOMPARE(f.beeps, 0);
         },
         dist(0), "-", 2},
        {"paste past the key limit refused whole in TxtInit", CamProgram::Cam06,
         [&](CamWindow& w, FakePlatform& f) {
           w.TxtInit->setText("5");
           f.clipboard = "200000000";
           int k = kKeyCtrlV;
           w.TxtInit_KeyPress(k);
           QCOMPARE(k, 0);
           QCOMPARE(f.beeps, 1);
         },
         [](CamWindow& w) { return w.TxtInit; }, "5", 1},
        {"paste of two lines refused whole", CamProgram::Cam02,
         [&](CamWindow& w, FakePlatform& f) {
           w.TxtData[1]->setText("7");
           f.clipboard = "12\r\n34";
           int k = kKeyCtrlV;
           w.TxtData_KeyPress(1, k);
         },
         data(1), "7", 1},
        {"paste of a spreadsheet cell, recorded as one step", CamProgram::Cam02,
         [&](CamWindow& w, FakePlatform& f) {
           w.TxtData[1]->setText("7");
           f.clipboard = "12.5\r\n";
           int k = kKeyCtrlV;
           w.TxtData_KeyPress(1, k);
           QCOMPARE(w.TxtData[1]->cursorPosition(), 4);
           QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Old, std::string("7"));
         },
         data(1), "12.5", 2},
        {"copy", CamProgram::Cam03,
         [&](CamWindow& w, FakePlatform& f) {
           w.TxtData[2]->setText("42");
           int k = kKeyCtrlC;
           w.TxtData_KeyPress(2, k);
           QCOMPARE(f.clipboard, std::string("42"));
         },
         data(2), "42", 1},
        {"count 3 to 2, then 5 mirrored", CamProgram::Cam06,
         [&](CamWindow& w, FakePlatform&) {
           w.ComboKcnt->setCurrentIndex(1);
           w.TxtDist[1]->setText("8");
           w.ComboKcnt->setCurrentIndex(0);
           QVERIFY(!w.TxtDist[1]->isEnabled());
           QCOMPARE(w.TxtDist[1]->text(), QString("8"));  // kept until the next change
           w.TxtDist[0]->setText("5");
           QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("10"));
           QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Index, std::string("0"));
         },
         dist(1), "-5", 4},
        {"Rr with the cutter tie", CamProgram::Cam01,
         [&](CamWindow& w, FakePlatform&) {
           w.ChkCutter->setChecked(true);
           w.TxtData[1]->setText("7");
           QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("2"));
           QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Index, std::string("1"));
         },
         data(3), "7", 2},
        {"Delete after a key in another box", CamProgram::Cam06,
         [&](CamWindow& w, FakePlatform&) {
           w.TxtData[2]->setText("30");
           key(w, w.TxtData[0], '1');  // leaves "01" behind as the last key's text
           w.TxtData[2]->setText("");  // a change without a key press
           QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Old, std::string("30"));
         },
         data(2), "", 3},
    };
    for (const Case& c : cases) {
      auto rig = Started(c.program);
      QVERIFY2(rig, c.what);
      CamWindow& w = *rig->w;
      w.show();
      const int before = w.Undo.UndoCount();
      c.act(w, *rig->fake);
      QVERIFY2(c.box(w)->text() == c.text, (std::string(c.what) + ": " + S(c.box(w)->text())).c_str());
      QVERIFY2(w.Undo.UndoCount() - before == c.steps,
               (std::string(c.what) + ": steps " + std::to_string(w.Undo.UndoCount() - before)).c_str());
    }
  }
};

QTEST_MAIN(CamFilesUndoTest)
#include "files_undo_test.moc"
