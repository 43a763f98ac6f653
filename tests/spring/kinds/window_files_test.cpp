// Each spring window's data files, memory slots and undo, driven through
// its handlers: the command line, an engineering file opened under SI, a
// file not read whole or of another calculator, the next start from the
// settings file, undo and redo of a box, a rate option and a wire size, a
// memory slot read and undone, and slots or snapshots not read whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/files.h"
#include "common/ui/flex_grid.h"
#include "frame/ui/memory_frame.h"
#include "common/switched_texts.h"
#include "common/textio.h"
#include "tests/spring/common/switch_clicks.h"
#include "tests/spring/kinds/window_kinds.h"
#include "tests/support/click_and_type.h"
#include "tests/support/file_bytes.h"

namespace zel::testing_kinds {
namespace {

namespace fs = std::filesystem;

template <typename Kind>
class SpringWindowFiles : public ::testing::Test {
 protected:
  using Rig = typename Kind::Rig;
  using Window = typename Kind::Window;

  static std::string Tag(const std::string& stem) { return stem + "." + Kind::Facts.KindTag; }

  // The completion texts of the save and open commands, which name the file.
  static std::string Saved(const std::string& path) { return path + "にデータを保存しました．"; }
  static std::string Opened(const std::string& path) { return path + "の読込が完了しました．"; }

  // The worked spring in engineering units (with the kind's other options
  // when asked), calculated and saved as `name` in the rig's program folder.
  static void SaveEngineeringSpring(Rig& rig, const std::string& name, bool otherOptions = false) {
    rig.w->OptTanni[1]->setChecked(true);
    Kind::TypeWorkedSpring(rig);
    if (otherOptions) Kind::ChooseOtherOptions(*rig.w);
    rig.w->BtnClc_Click();
    ASSERT_EQ(rig.w->Data.*Kind::Fields.Calculated, 1);
    rig.fake->fileAnswers.push_back(rig.app + name);
    rig.w->BtnSave_Click();
    ASSERT_TRUE(rig.MessageShown(Saved(rig.app + name)));
  }

  // A first window that saved the worked spring in engineering units as
  // `name` in its program folder (SaveEngineeringSpring).
  void SaveFirst(const std::string& name, bool otherOptions = false) {
    first = std::make_unique<Rig>();
    ASSERT_TRUE(first->Start());
    SaveEngineeringSpring(*first, name, otherOptions);
  }
  std::unique_ptr<Rig> first;

  // A window showing the worked spring under SI with another coil
  // diameter, calculated.
  static void OtherSpringUnderSi(Rig& rig) {
    Kind::TypeWorkedSpring(rig);
    rig.w->TxtDia->setText("25");
    rig.w->BtnClc_Click();
  }

  // The open command on `path`, answering a question over changed data
  // with OK.
  static void Open(Rig& rig, const std::string& path) {
    rig.fake->messages.clear();
    rig.fake->msgAnswers = {vbOK};
    rig.fake->fileAnswers.push_back(path);
    rig.w->BtnRead_Click();
  }

  // Starts `rig` with the worked spring typed under SI; the coil diameter
  // typed.
  static std::string StartTyped(Rig& rig) {
    EXPECT_TRUE(rig.Start());
    Kind::TypeWorkedSpring(rig);
    return S(rig.w->TxtDia->text());
  }

  // The next run from the rig's program folder, a fresh program state and
  // the start-up dialog answered "前回終了時の続きからスタート"; null when it
  // ended.
  static std::unique_ptr<Window> NextRun(Rig& rig) {
    ProgramState next;
    rig.st = next;
    rig.modal = {testing_window::Choose(1)};
    auto again = std::make_unique<Window>(rig.st);
    again->StartEnv.appPath = rig.app;
    if (!again->Form_Load("")) return nullptr;
    return again;
  }

  // 終了 answered いいえ (the data not saved), then the next run (NextRun)
  // shown in `again`; null when it ended.
  static Window* EndAndGoOn(Rig& rig, Window& shown, std::unique_ptr<Window>& again) {
    rig.fake->msgAnswers = {vbNo};
    shown.MnuEnd_Click();
    again = NextRun(rig);
    EXPECT_TRUE(again);
    if (again) again->show();
    return again.get();
  }

  // The wire diameter given (a click on the design page), from the list
  // or typed, on the input page shown.
  static void GiveWire(Window& w, bool fromList) {
    w.Tab1->setCurrentIndex(1);
    if (!w.OptStress[2]->isChecked()) testing_window::Click(w.OptStress[2]);
    w.Tab1->setCurrentIndex(2);
    if (w.ChkSenkei->isChecked() != fromList) testing_window::Click(w.ChkSenkei);
  }

  std::string Text(QLineEdit* box) { return S(box->text()); }
};
TYPED_TEST_SUITE(SpringWindowFiles, SpringWindowKinds, KindName);

// A file of the kind or of the previous version (saved so by the window, in
// its layout), as a file manager names it; no other.
TYPED_TEST(SpringWindowFiles, CommandLineTakesACurrentOrPreviousFileQuotedOrNotInAnyCase) {
  using Kind = TypeParam;
  using Rig = typename Kind::Rig;
  const std::string saved = "spring." + Lower(Kind::Facts.KindTag);
  const std::string previous = std::string("old.") + Kind::Facts.PreviousExt;
  this->SaveFirst(saved, true);
  auto& first = *this->first;
  first.fake->fileAnswers.push_back(first.app + previous);
  first.w->BtnSave_Click();
  ASSERT_TRUE(first.MessageShown(this->Saved(first.app + previous)));
  const auto boxes = first.w->BoxTexts();
  const std::string folder = first.app + "data dir/";
  fs::create_directories(folder);
  struct Case {
    std::string name;
    bool quoted;
    bool taken;
  };
  const Case cases[] = {{saved, false, true},
                        {this->Tag("with blanks in it"), true, true},
                        {previous, false, true},
                        {"other.txt", false, false}};
  for (const Case& c : cases) {
    fs::copy_file(first.app + (c.name == previous ? previous : saved), folder + c.name);
    const std::string path = folder + c.name;
    Rig rig;
    ASSERT_TRUE(rig.Start({}, c.quoted ? "\"" + path + "\"" : path));
    EXPECT_EQ(rig.startUpShown, c.taken ? 0 : 1) << c.name;
    if (c.taken) {
      EXPECT_EQ(S(rig.w->windowTitle()), std::string(Kind::Facts.Caption) + " - [" + c.name + "]");
      EXPECT_TRUE(rig.MessageShown(path + "の読込が完了しました．")) << c.name;
      EXPECT_TRUE(rig.w->OptTanni[1]->isChecked());
      EXPECT_TRUE(Kind::OtherOptionsChosen(*rig.w)) << c.name;
      EXPECT_EQ(rig.w->BoxTexts(), boxes);
      EXPECT_EQ(rig.w->DataChanged, 0);
    } else {
      EXPECT_TRUE(rig.fake->messages.empty()) << c.name;
      EXPECT_EQ(rig.st.Report.ReportSettings.OutFileName, "") << c.name;
    }
  }
}

TYPED_TEST(SpringWindowFiles, ACommandLineFileOfAnotherCalculatorIsWarnedThenTheStartUpDialog) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  rig.WriteText(rig.app + this->Tag("cam"), "Korvanaゼルヴァ・板カム\r\n" + std::string(Kind::Facts.KindTag) + "\r\n");
  ASSERT_TRUE(rig.Start({}, rig.app + this->Tag("cam")));
  EXPECT_TRUE(rig.MessageShown(std::string("選択したファイルは") + Kind::Facts.Caption + "のデータではありません。"));
  EXPECT_EQ(rig.startUpShown, 1);
  EXPECT_EQ(S(rig.w->windowTitle()), Kind::Facts.Caption);
  EXPECT_EQ(rig.fake->messages.size(), 1u);
}

// A file of engineering units opened into a window under SI that shows
// results and holds undo steps: the file's unit system and texts, nothing
// to undo, the results of other data gone, the same spring calculated.
TYPED_TEST(SpringWindowFiles, AnEngineeringFileOpenedUnderSiGivesTheFilesSpring) {
  using Kind = TypeParam;
  this->SaveFirst(this->Tag("kgf"));
  const auto& first = *this->first;
  const double wire = first.w->Data.WireDia, result = Kind::Result(*first.w);
  const auto boxes = first.w->BoxTexts();

  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  this->OtherSpringUnderSi(rig);
  EXPECT_EQ(w.Tab1->currentIndex(), 3);
  EXPECT_TRUE(w.BtnPdfOut->isEnabled());
  EXPECT_GT(w.Undo.UndoCount(), 0);
  fs::copy_file(first.app + this->Tag("kgf"), rig.app + this->Tag("kgf"));
  this->Open(rig, rig.app + this->Tag("kgf"));
  // The question over changed data, then the completion; no unit question.
  ASSERT_EQ(rig.fake->messages.size(), 2u);
  EXPECT_EQ(rig.fake->messages[1].prompt, this->Opened(rig.app + this->Tag("kgf")));
  EXPECT_EQ(rig.fake->messages[1].title, "既存データ読込");
  EXPECT_TRUE(w.OptTanni[1]->isChecked());
  EXPECT_EQ(w.Data.UnitFactor, 1.0);
  EXPECT_EQ(S(Kind::LoadUnit(w)->text()), Kind::Shown.LoadUnitEngineering);
  EXPECT_EQ(w.BoxTexts(), boxes);
  EXPECT_EQ(w.DataChanged, 0);
  EXPECT_EQ(w.Undo.UndoCount(), 0);
  EXPECT_FALSE(w.BtnUndoRedo[0]->isEnabled());
  EXPECT_EQ(S(w.windowTitle()), std::string(Kind::Facts.Caption) + " - [" + this->Tag("kgf") + "]");
  // The results shown before belong to other data: tab 0, outputs off.
  EXPECT_EQ(w.Tab1->currentIndex(), 0);
  EXPECT_FALSE(w.BtnPdfOut->isEnabled());
  EXPECT_FALSE(w.Tab1->isTabEnabled(3));
  w.BtnClc_Click();
  EXPECT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  EXPECT_EQ(w.Data.WireDia, wire);
  EXPECT_EQ(Kind::Result(w), result);
}

TYPED_TEST(SpringWindowFiles, AFileNotReadWholeChangesNothing) {
  using Kind = TypeParam;
  this->SaveFirst(this->Tag("cut"), true);
  const auto& first = *this->first;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  Kind::TypeWorkedSpring(rig);
  w.TxtDia->setText("25");
  const bool otherOptions = Kind::OtherOptionsChosen(w);
  const std::string whole = ReadBytes(first.app + this->Tag("cut"));
  WriteBytes(rig.app + this->Tag("cut"), whole.substr(0, whole.size() / 2));
  const int undoSteps = w.Undo.UndoCount();
  rig.st.Report.ReportSettings.OutFileName = this->Tag("before");
  w.OutFolder = rig.app;
  this->Open(rig, rig.app + this->Tag("cut"));
  // The message names the line the file could not give.
    EXPECT_EQ(rig.fake->LastMessage().prompt.rfind("データ読込に失敗しました．\r\nデータファイル（", 0), 0u)
        << rig.fake->LastMessage().prompt;
  EXPECT_EQ(rig.fake->LastMessage().title, "既存データ読込");
  EXPECT_EQ(rig.fake->LastMessage().style, vbCritical);
  EXPECT_EQ(this->Text(w.TxtDia), "25");
  EXPECT_TRUE(w.OptTanni[0]->isChecked());
  EXPECT_EQ(w.Data.*Kind::Fields.UnitSystem, kUnitSI);
  EXPECT_EQ(Kind::OtherOptionsChosen(w), otherOptions);
  EXPECT_EQ(w.Undo.UndoCount(), undoSteps);
  EXPECT_EQ(S(w.windowTitle()), Kind::Facts.Caption);
  EXPECT_EQ(w.DataChanged, 1);
  EXPECT_EQ(rig.st.Report.ReportSettings.OutFileName, this->Tag("before"));
}

// A file made with a longer material table, opened where the table holds
// one row: the file is taken with row 1 chosen, the read says so once, and
// a save writes row 1.
TYPED_TEST(SpringWindowFiles, AMaterialRowTheTableLacksOpensOnTheFirstRow) {
  using Kind = TypeParam;
  this->SaveFirst(this->Tag("row3"));
  auto lines = *ReadTextLines(this->first->app + this->Tag("row3"));
  lines[3] = " 3 ";  // the material row, a row the table below lacks
  typename Kind::Rig rig;
  rig.ShipFirstLines({std::string("Default/") + Kind::Shown.MaterialFile, Kind::Shown.MaterialFile}, 2);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  rig.WriteText(rig.app + this->Tag("row3"), text);
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  ASSERT_EQ(w.GridZai->Rows(), 2);  // the title row and one material
  this->Open(rig, rig.app + this->Tag("row3"));
  const std::string said = std::string("データの材料（番号 3）が材料ファイル（") + Kind::Shown.MaterialFile +
                           "）にありません．代わりに番号 1 の材料を選びました．";
  EXPECT_EQ(rig.TimesShown(said), 1u);
  EXPECT_EQ(rig.fake->messages[0].title, "既存データ読込");
  EXPECT_EQ(rig.fake->messages[0].style, vbExclamation);
  EXPECT_TRUE(rig.MessageShown(this->Opened(rig.app + this->Tag("row3"))));
  EXPECT_FALSE(rig.MessageStarting("データ読込に失敗しました．"));
  EXPECT_EQ(w.Data.*Kind::Fields.MaterialRow, 1);
  EXPECT_EQ(w.GridZai->Row(), 1);
  EXPECT_EQ(w.BoxTexts(), this->first->w->BoxTexts());
  EXPECT_EQ(S(w.windowTitle()), std::string(Kind::Facts.Caption) + " - [" + this->Tag("row3") + "]");
  rig.fake->fileAnswers.push_back(rig.app + this->Tag("again"));
  testing_window::Click(w.BtnSave);
  EXPECT_EQ((*ReadTextLines(rig.app + this->Tag("again")))[3], " 1 ");
}

TYPED_TEST(SpringWindowFiles, AnotherCalculatorsFileIsRefusedAndChangesNothing) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  // Line 1 names another spring; the kind tag and the name are this one's.
  rig.WriteText(rig.app + this->Tag("other"),
                std::string(Kind::Facts.OtherHead) + "\r\n" + Kind::Facts.KindTag + "\r\nVer8\r\n 1 \r\n 1 \r\n");
  Kind::LoadBox(w)->setText("33");
  const int steps = w.Undo.UndoCount();
  this->Open(rig, rig.app + this->Tag("other"));
  EXPECT_EQ(rig.fake->LastMessage().prompt,
            std::string("選択したファイルは") + Kind::Facts.Caption + "のデータではありません。");
  EXPECT_EQ(rig.fake->LastMessage().title, "既存データを開く");
  EXPECT_FALSE(rig.MessageStarting("データ読込に失敗しました．"));
  EXPECT_EQ(this->Text(Kind::LoadBox(w)), "33");
  EXPECT_TRUE(w.OptTanni[0]->isChecked());
  EXPECT_EQ(w.Undo.UndoCount(), steps);
  EXPECT_EQ(w.DataChanged, 1);
  EXPECT_EQ(S(w.windowTitle()), Kind::Facts.Caption);
}

TYPED_TEST(SpringWindowFiles, TheNextStartContinuesFromTheSettingsFile) {
  using Kind = TypeParam;
  using Window = typename Kind::Window;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  Window& w = *rig.w;
  w.Tab1->setCurrentIndex(1);
  w.OptTanni[1]->setChecked(true);
  Kind::TypeWorkedSpring(rig);
  Kind::ChooseOtherOptions(w);
  w.GridZai->SetRow(2);
  rig.st.Report.ReportSettings.Title = "続きの題";
  w.setGeometry(120, 90, w.width() + 40, w.height() + 30);
  const QRect place = w.geometry();
  const auto boxes = w.BoxTexts();
  rig.fake->msgAnswers = {vbNo};  // ended without saving the data
  w.MnuEnd_Click();
  EXPECT_TRUE(FindFile(rig.app, Kind::Facts.SettingsFile));

  // The next run, from the same program folder, continues.
  const std::unique_ptr<Window> again = this->NextRun(rig);
  ASSERT_TRUE(again);
  EXPECT_TRUE(rig.startUpEnabled[1]);
  EXPECT_EQ(again->geometry(), place);
  EXPECT_TRUE(again->OptTanni[1]->isChecked());
  EXPECT_EQ(again->Data.UnitFactor, 1.0);
  EXPECT_TRUE(Kind::OtherOptionsChosen(*again));
  EXPECT_EQ(again->BoxTexts(), boxes);
  EXPECT_EQ(again->GridZai->Row(), 2);
  EXPECT_EQ(again->Data.*Kind::Fields.MaterialRow, 2);
  EXPECT_EQ(rig.st.Report.ReportSettings.Title, "続きの題");
  EXPECT_EQ(again->Data.*Kind::Fields.Calculated, 0);
  EXPECT_EQ(again->DataChanged, 0);
  EXPECT_EQ(again->Undo.UndoCount(), 0);
}

// Every box left blank or holding a point alone, one box or all of them,
// comes back as it was left when the next start continues the last run,
// and the settings file it was written to is read without a word.
TYPED_TEST(SpringWindowFiles, ABoxLeftBlankOrAPointComesBackAtTheNextStart) {
  using Kind = TypeParam;
  using Window = typename Kind::Window;
  // The worked spring calculated, one box (or all, `box` past the last)
  // left in `state`, ended and started again; false when there is no such
  // box.
  auto leaveAndContinue = [](const std::string& state, size_t box) {
    typename Kind::Rig rig;
    TestFixture::StartTyped(rig);
    Window& w = *rig.w;
    Kind::ChooseOtherOptions(w);
    EXPECT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
    testing_window::Click(w.BtnClc);
    w.Tab1->setCurrentIndex(2);
    const std::vector<QLineEdit*> boxes = Kind::Boxes(w);
    if (box > boxes.size()) return false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A box that shows a blank as its number (ShowBlankAs) is left so.
      if (box == boxes.size() || i == box) testing_window::ClickAndRetype(boxes[i], Q(state));
    }
    const auto left = w.BoxTexts();
    rig.fake->msgAnswers = {vbNo};  // ended without saving the data
    w.MnuEnd_Click();
    rig.fake->messages.clear();
    const std::unique_ptr<Window> again = TestFixture::NextRun(rig);
    if (!again) {
      ADD_FAILURE() << "the next run ended";
      return true;
    }
    EXPECT_TRUE(rig.startUpEnabled[1]);
    for (const auto& m : rig.fake->messages) ADD_FAILURE() << m.prompt;
    EXPECT_EQ(again->BoxTexts(), left);
    return true;
  };
  for (const char* state : {"", "."}) {
    for (size_t box = 0;; ++box) {
      SCOPED_TRACE(std::string("「") + state + "」 in box " + std::to_string(box));
      if (!leaveAndContinue(state, box)) break;
    }
  }
}

// The material table spoilt after a run ended (its line 3 written twice, as
// a spreadsheet's copied row): the start says only what is wrong with the
// table and ends, without blaming the settings file, which stays as it was
// written. Once the table reads again, the run continues on its material.
TYPED_TEST(SpringWindowFiles, ARefusedMaterialTableIsNotBlamedOnTheSettingsFile) {
  using Kind = TypeParam;
  using Window = typename Kind::Window;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  Kind::TypeWorkedSpring(rig);
  rig.w->GridZai->SetRow(2);
  ASSERT_EQ(rig.w->GridZai->Row(), 2);
  rig.fake->msgAnswers = {vbNo};  // ended without saving the data
  rig.w->MnuEnd_Click();
  const std::string settings = rig.app + Kind::Facts.SettingsFile;
  ASSERT_EQ((*ReadTableLines(settings))[14], " 2 ");
  const std::string written = *ReadFileBytes(settings);
  const std::string table = rig.app + Kind::Shown.MaterialFile;
  const std::string rows = *ReadFileBytes(table);
  size_t third = 0;
  for (int line = 1; line < 3; ++line) third = rows.find("\r\n", third) + 2;
  std::string spoilt = rows;
  spoilt.insert(third, rows.substr(third, rows.find("\r\n", third) + 2 - third));
  WriteBytes(table, spoilt);
  const ProgramState fresh;

  rig.st = fresh;
  rig.fake->messages.clear();
  auto refused = std::make_unique<Window>(rig.st);
  refused->StartEnv.appPath = rig.app;
  EXPECT_FALSE(refused->Form_Load(""));
  EXPECT_TRUE(refused->Ended);
  ASSERT_EQ(rig.fake->messages.size(), 1u);
  EXPECT_EQ(rig.fake->LastMessage().title, "材料ファイルチェック");
  const std::string named = std::string("材料ファイル（") + Kind::Shown.MaterialFile + "）の";
  EXPECT_EQ(rig.fake->LastMessage().prompt.rfind(named, 0), 0u) << rig.fake->LastMessage().prompt;
  EXPECT_EQ(*ReadFileBytes(settings), written);

  WriteBytes(table, rows);
  rig.st = fresh;
  rig.fake->messages.clear();
  rig.modal = {testing_window::Choose(1)};
  auto again = std::make_unique<Window>(rig.st);
  again->StartEnv.appPath = rig.app;
  ASSERT_TRUE(again->Form_Load(""));
  EXPECT_TRUE(rig.fake->messages.empty()) << rig.fake->LastMessage().prompt;
  EXPECT_TRUE(rig.startUpEnabled[1]);
  EXPECT_EQ(again->GridZai->Row(), 2);
  EXPECT_EQ(again->Data.*Kind::Fields.MaterialRow, 2);
}

// A box change undone, then another change, then the undone one redone on
// top of it; Ctrl+Z and Ctrl+Y reach the same steps.
TYPED_TEST(SpringWindowFiles, UndoThenANewChangeThenRedo) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  QLineEdit* load = Kind::LoadBox(w);
  w.Tab1->setCurrentIndex(2);
  const std::string before = this->Text(load);
  w.PrevText = before;
  load->setText("30");
  w.BtnUndoRedo_Click(0);
  EXPECT_EQ(this->Text(load), before);
  EXPECT_EQ(w.Tab1->currentIndex(), 2);
  EXPECT_EQ(w.DataChanged, 1);
  w.PrevText = this->Text(w.TxtDia);
  w.TxtDia->setText("33");
  w.BtnUndoRedo_Click(1);
  EXPECT_EQ(this->Text(load), "30");
  EXPECT_EQ(this->Text(w.TxtDia), "33");
  int key = 26;
  w.Form_KeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(this->Text(load), before);
  key = 25;
  w.Form_KeyPress(key);
  EXPECT_EQ(this->Text(load), "30");
}

// A memory slot read in read mode is calculated at once, so that a tab
// change after it is no step; its undo puts back the data and the memo
// from snapshot U1 and writes R1, whose redo brings the slot back.
TYPED_TEST(SpringWindowFiles, UndoOfASlotReadRestoresDataAndMemoAndRedoBringsTheSlotBack) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  const std::string typed = this->StartTyped(rig);
  auto& w = *rig.w;
  MemoryFrame& m = *w.FrmMemory;
  m.TxtClcMemoCom->setText(Q("保存した"));
  m.BtnClcMemoNo_Click(1);
  w.PrevText = typed;
  w.TxtDia->setText("24");
  m.OptClcMemoMode_Click(0);
  m.TxtClcMemoCom->setText(Q("前のメモ"));
  w.Memory.View.MemoText = "前のメモ";
  m.BtnClcMemoNo_Click(1);
  EXPECT_EQ(this->Text(w.TxtDia), typed);
  // The fake platform's process is 4660.
  EXPECT_TRUE(FindFile(rig.app, std::string(Kind::Shown.SnapshotPrefix) + "1234U1.qv$"));
  EXPECT_EQ(w.Undo.SnapshotUndoCount(), 1);

  const int steps = w.Undo.UndoCount();
  w.Tab1->setCurrentIndex(0);
  EXPECT_EQ(w.Undo.UndoCount(), steps);
  w.BtnUndoRedo_Click(0);
  EXPECT_EQ(w.Tab1->currentIndex(), Kind::Shown.SlotUndoTab);
  EXPECT_EQ(this->Text(w.TxtDia), "24");
  EXPECT_EQ(S(m.TxtClcMemoCom->text()), "前のメモ");
  EXPECT_EQ(w.Data.*Kind::Fields.Calculated, 0);
  EXPECT_TRUE(FindFile(rig.app, std::string(Kind::Shown.SnapshotPrefix) + "1234R1.qv$"));
  EXPECT_TRUE(w.BtnUndoRedo[1]->isEnabled());
  w.BtnUndoRedo_Click(1);
  EXPECT_EQ(this->Text(w.TxtDia), typed);
  EXPECT_EQ(S(m.TxtClcMemoCom->text()), "保存した");
}

// A design-basis switch after a calculation fills the box from the held
// results; its undo chooses the option again and brings back the text the
// box held, the one typed, not the held result the option would show; redo
// fills the box from the held results again.
TYPED_TEST(SpringWindowFiles, UndoOfARateOptionBringsBackTheTextTheBoxHeld) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  Kind::TypeWorkedSpring(rig);
  w.OptBaneK[Kind::Shown.RateFrom]->setChecked(true);
  w.BtnClc_Click();
  ASSERT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  const std::string typed = this->Text(w.TxtBaneK);
  w.OptBaneK[Kind::Shown.RateTo]->setChecked(true);
  EXPECT_EQ(this->Text(w.TxtBaneK), Kind::Shown.RateToText);
  w.BtnUndoRedo_Click(0);
  EXPECT_TRUE(w.OptBaneK[Kind::Shown.RateFrom]->isChecked());
  EXPECT_EQ(w.Tab1->currentIndex(), 1);
  EXPECT_EQ(this->Text(w.TxtBaneK), typed);
  w.BtnUndoRedo_Click(1);
  EXPECT_TRUE(w.OptBaneK[Kind::Shown.RateTo]->isChecked());
  EXPECT_EQ(this->Text(w.TxtBaneK), Kind::Shown.RateToText);
}

// A rate switch shows a held result only while it belongs to the inputs:
// after the calculation the new basis shows it, after the box's number is
// emptied none (neither on the way there nor back: the box typed empty
// stays empty), after a new calculation again; new data show new data's
// value, nothing of the spring before.
TYPED_TEST(SpringWindowFiles, ARateSwitchShowsAHeldResultOnlyOfTheInputsAsTheyStand) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  w.show();
  Kind::TypeWorkedSpring(rig);
  testing_window::ClickOnPage(w.OptBaneK[Kind::Shown.RateFrom]);
  w.BtnClc_Click();
  ASSERT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  const std::string typed = this->Text(w.TxtBaneK);
  testing_window::ClickOnPage(w.OptBaneK[Kind::Shown.RateTo]);
  EXPECT_EQ(this->Text(w.TxtBaneK), Kind::Shown.RateToText);
  testing_window::ClickOnPage(w.OptBaneK[Kind::Shown.RateFrom]);
  EXPECT_EQ(this->Text(w.TxtBaneK), typed);

  testing_window::RetypeOnPage(w.TxtBaneK, "");
  testing_window::ClickOnPage(w.OptBaneK[Kind::Shown.RateTo]);
  EXPECT_EQ(this->Text(w.TxtBaneK), "");
  testing_window::ClickOnPage(w.OptBaneK[Kind::Shown.RateFrom]);
  EXPECT_EQ(this->Text(w.TxtBaneK), "");

  testing_window::RetypeOnPage(w.TxtBaneK, typed.c_str());
  w.BtnClc_Click();
  ASSERT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  testing_window::ClickOnPage(w.OptBaneK[Kind::Shown.RateTo]);
  EXPECT_EQ(this->Text(w.TxtBaneK), Kind::Shown.RateToText);

  rig.fake->msgAnswers = {vbOK};
  w.BtnNew_Click();
  testing_window::ClickOnPage(w.OptBaneK[Kind::Shown.RateTo]);
  EXPECT_EQ(this->Text(w.TxtBaneK), "0");
}

// A memory read calculates: its redo leads back to the inputs the results
// are of, so a wire basis switch redone after it shows the wire it showed.
TYPED_TEST(SpringWindowFiles, ARedoneSlotReadLetsAWireBasisRedoShowItsWire) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start({testing_window::Choose(0)}));
  auto& w = *rig.w;
  MemoryFrame& m = *w.FrmMemory;
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  Kind::TypeWorkedSpring(rig);
  testing_window::ClickOnPage(w.OptStress[0]);
  testing_window::Click(m.BtnClcMemoNo[1]);  // stored
  testing_window::Click(m.OptClcMemoMode[0]);
  testing_window::Click(m.BtnClcMemoNo[1]);  // read back and calculated
  ASSERT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  testing_window::ClickOnPage(w.OptStress[2]);
  const std::string wire = this->Text(w.TxtStress);
  ASSERT_NE(wire, "");
  for (int i = 0; i < 2; ++i) testing_window::Click(w.BtnUndoRedo[0]);
  ASSERT_TRUE(w.OptStress[0]->isChecked());
  for (int i = 0; i < 2; ++i) testing_window::Click(w.BtnUndoRedo[1]);
  ASSERT_TRUE(w.OptStress[2]->isChecked());
  EXPECT_EQ(this->Text(w.TxtStress), wire);
}

// The unit switch there and back gives back the force typed as typed, its
// own digits too (12.50, which a conversion back writes 12.5); through a
// rate switch between, in either order, the same.
TYPED_TEST(SpringWindowFiles, UnitAndRateSwitchesGiveBackTheForceAsTyped) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  w.show();
  testing_window::ClickOnPage(w.OptBaneK[0]);  // a set load or a torque: a force
  QWidget* unitThenRate[] = {w.OptTanni[1], w.OptBaneK[1], w.OptTanni[0], w.OptBaneK[0]};
  QWidget* rateThenUnit[] = {w.OptBaneK[1], w.OptTanni[1], w.OptBaneK[0], w.OptTanni[0]};
  for (const char* typed : {"12.50", "12.3456789012"}) {
    testing_window::RetypeOnPage(w.TxtBaneK, typed);
    rig.fake->msgAnswers = {vbOK};
    testing_window::ClickOnPage(w.OptTanni[1]);
    ASSERT_EQ(w.Data.*Kind::Fields.UnitSystem, 1);
    EXPECT_EQ(this->Text(w.TxtBaneK), SwitchedNumberText(Val(typed) / 9.80665));
    rig.fake->msgAnswers = {vbOK};
    testing_window::ClickOnPage(w.OptTanni[0]);
    EXPECT_EQ(this->Text(w.TxtBaneK), typed);
    for (auto* order : {unitThenRate, rateThenUnit}) {
      for (size_t i = 0; i < 4; ++i) {
        rig.fake->msgAnswers = {vbOK};
        testing_window::ClickOnPage(order[i]);
      }
      ASSERT_TRUE(w.OptBaneK[0]->isChecked());
      ASSERT_EQ(w.Data.*Kind::Fields.UnitSystem, 0);
      EXPECT_EQ(this->Text(w.TxtBaneK), typed);
    }
  }
}

// A coil-diameter basis switched before any calculation puts the held
// diameter over the one typed, and a material row picked while the
// wire-size list shows moves the list to a size the new material has, and
// TxtStress with it. One press of undo brings back what each wrote over,
// redo makes the change again, the undo after a redo brings back a diameter
// typed since, and a save after the undo keeps the typed diameter.
TYPED_TEST(SpringWindowFiles, UndoBringsBackWhatAChoiceWroteOver) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  rig.WriteText(rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n0.5\r\n1\r\n2\r\n3\r\n");
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  w.show();
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  w.Tab1->setCurrentIndex(2);
  testing_window::ClickAndRetype(w.TxtDia, "21.5");
  w.Tab1->setCurrentIndex(1);
  size_t basis = 0;
  while (!w.OptDia[basis]->isChecked()) ++basis;
  const size_t other = (basis + 1) % w.OptDia.size();
  testing_window::Click(w.OptDia[other]);
  ASSERT_TRUE(w.OptDia[other]->isChecked());
  EXPECT_NE(this->Text(w.TxtDia), "21.5");
  testing_window::Click(w.BtnUndoRedo[0]);
  EXPECT_TRUE(w.OptDia[basis]->isChecked());
  EXPECT_EQ(this->Text(w.TxtDia), "21.5");
  testing_window::Click(w.BtnUndoRedo[1]);
  EXPECT_TRUE(w.OptDia[other]->isChecked());
  EXPECT_NE(this->Text(w.TxtDia), "21.5");
  testing_window::Click(w.BtnUndoRedo[0]);
  EXPECT_EQ(this->Text(w.TxtDia), "21.5");
  // 23 typed, the switch redone: the undo after the redo brings back the 23.
  w.Tab1->setCurrentIndex(2);
  testing_window::ClickAndRetype(w.TxtDia, "23");
  testing_window::Click(w.BtnUndoRedo[1]);
  EXPECT_TRUE(w.OptDia[other]->isChecked());
  EXPECT_NE(this->Text(w.TxtDia), "23");
  testing_window::Click(w.BtnUndoRedo[0]);
  EXPECT_TRUE(w.OptDia[basis]->isChecked());
  EXPECT_EQ(this->Text(w.TxtDia), "23");
  const std::string path = rig.app + this->Tag("undone");
  rig.fake->fileAnswers.push_back(path);
  testing_window::Click(w.BtnSave);
  w.Tab1->setCurrentIndex(2);
  testing_window::ClickAndRetype(w.TxtDia, "30");
  this->Open(rig, path);
  EXPECT_TRUE(w.OptDia[basis]->isChecked());
  EXPECT_EQ(this->Text(w.TxtDia), "23");

  // Wire 2 from the list of the first material (0.1 to 2 mm); the second
  // goes up to 1.8 mm, so its list takes another size.
  w.Tab1->setCurrentIndex(1);
  testing_window::Click(w.OptStress[2]);
  w.Tab1->setCurrentIndex(2);
  if (!w.ChkSenkei->isChecked()) testing_window::Click(w.ChkSenkei);
  ASSERT_FALSE(w.ComboSenkei->isHidden());
  w.Tab1->setCurrentIndex(0);
  w.GridZai->SetRow(1);
  w.ComboSenkei->setCurrentIndex(w.ComboSenkei->findText("2"));
  ASSERT_EQ(S(w.ComboSenkei->currentText()), "2");
  const int steps = w.Undo.UndoCount();
  w.GridZai->setFocus();
  QTest::keyClick(w.GridZai, Qt::Key_Down);
  ASSERT_EQ(w.GridZai->Row(), 2);
  const std::string picked = S(w.ComboSenkei->currentText());
  EXPECT_NE(picked, "2");
  EXPECT_EQ(this->Text(w.TxtStress), picked);
  testing_window::Click(w.BtnUndoRedo[0]);
  EXPECT_EQ(w.GridZai->Row(), 1);
  EXPECT_EQ(S(w.ComboSenkei->currentText()), "2");
  EXPECT_EQ(this->Text(w.TxtStress), "2");
  EXPECT_EQ(w.Undo.UndoCount(), steps);
  testing_window::Click(w.BtnUndoRedo[1]);
  EXPECT_EQ(w.GridZai->Row(), 2);
  EXPECT_EQ(S(w.ComboSenkei->currentText()), picked);
  EXPECT_EQ(this->Text(w.TxtStress), picked);
}

// A wire size the user chose from the list stays chosen on every path that
// puts data back into the window: the open command, a memory slot, its
// undo, the next start, an undone switch of the wire basis and an undone
// untick. The list, the hidden box and the calculation all take that size,
// not the one nearest the last calculated wire.
TYPED_TEST(SpringWindowFiles, EveryPathThatPutsDataBackKeepsTheWireSizeChosen) {
  using Kind = TypeParam;
  using Window = typename Kind::Window;
  struct Chosen {
    typename Kind::Rig rig;
    std::string chosen, other;  // two sizes, neither nearest the calculated wire
    std::unique_ptr<Window> again;
    Window* shown = nullptr;  // the window the path ends in
  };
  // The worked spring calculated, its wire given from the list, and the
  // size after the one the list offers chosen with the mouse.
  auto start = [this](Chosen& c) {
    c.rig.WriteText(c.rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n0.5\r\n1\r\n1.6\r\n2\r\n2.6\r\n3\r\n");
    this->StartTyped(c.rig);
    Window& w = *c.rig.w;
    c.shown = &w;
    ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
    testing_window::Click(w.BtnClc);
    ASSERT_GT(w.Data.WireDia, 0);
    w.Tab1->setCurrentIndex(1);
    if (!w.OptStress[2]->isChecked()) testing_window::Click(w.OptStress[2]);
    w.Tab1->setCurrentIndex(2);
    if (!w.ChkSenkei->isChecked()) testing_window::Click(w.ChkSenkei);
    ASSERT_FALSE(w.ComboSenkei->isHidden());
    ASSERT_GE(w.ComboSenkei->count(), 4);
    const int offered = w.ComboSenkei->currentIndex();
    const int count = w.ComboSenkei->count();
    const int chosen = offered + 1 < count ? offered + 1 : offered - 1;
    const int other = offered >= 1 && offered - 1 != chosen ? offered - 1 : offered + 2 < count ? offered + 2 : offered - 2;
    c.chosen = S(w.ComboSenkei->itemText(chosen));
    c.other = S(w.ComboSenkei->itemText(other));
    ASSERT_TRUE(testing_window::ChooseEntry(w.ComboSenkei, Q(c.chosen)));
    ASSERT_EQ(this->Text(w.TxtStress), c.chosen);
  };
  auto choose = [](Window& w, const std::string& size) {
    w.Tab1->setCurrentIndex(2);
    ASSERT_TRUE(testing_window::ChooseEntry(w.ComboSenkei, Q(size)));
  };
  auto undo = [](Window& w) { testing_window::Click(w.BtnUndoRedo[0]); };
  const struct {
    const char* name;
    // Runs the path and gives the size it must show.
    std::function<std::string(Chosen&)> run;
  } paths[] = {
      {"saved and opened again",
       [&](Chosen& c) {
         const std::string path = c.rig.app + this->Tag("chosen");
         c.rig.fake->fileAnswers.push_back(path);
         testing_window::Click(c.shown->BtnSave);
         choose(*c.shown, c.other);
         this->Open(c.rig, path);
         return c.chosen;
       }},
      {"memory slot read",
       [&](Chosen& c) {
         MemoryFrame* m = c.shown->FrmMemory;
         testing_window::Click(m->BtnClcMemoNo[1]);
         choose(*c.shown, c.other);
         testing_window::Click(m->OptClcMemoMode[0]);
         testing_window::Click(m->BtnClcMemoNo[1]);
         return c.chosen;
       }},
      {"memory slot read undone",
       [&](Chosen& c) {
         MemoryFrame* m = c.shown->FrmMemory;
         choose(*c.shown, c.other);
         testing_window::Click(m->BtnClcMemoNo[1]);
         choose(*c.shown, c.chosen);
         testing_window::Click(m->OptClcMemoMode[0]);
         testing_window::Click(m->BtnClcMemoNo[1]);
         EXPECT_EQ(S(c.shown->ComboSenkei->currentText()), c.other);
         c.shown->Tab1->setCurrentIndex(0);
         undo(*c.shown);
         return c.chosen;
       }},
      {"next start continues",
       [&](Chosen& c) {
         c.shown = this->EndAndGoOn(c.rig, *c.shown, c.again);
         return c.shown ? c.chosen : std::string();
       }},
      {"wire basis switched away and back, both undone",
       [&](Chosen& c) {
         Window& w = *c.shown;
         w.Tab1->setCurrentIndex(1);
         testing_window::Click(w.OptStress[0]);
         testing_window::Click(w.OptStress[2]);
         undo(w);
         undo(w);
         EXPECT_TRUE(w.OptStress[2]->isChecked());
         return c.chosen;
       }},
      {"list unticked, the untick undone",
       [&](Chosen& c) {
         Window& w = *c.shown;
         testing_window::Click(w.ChkSenkei);
         EXPECT_TRUE(w.ComboSenkei->isHidden());
         undo(w);
         EXPECT_TRUE(w.ChkSenkei->isChecked());
         return c.chosen;
       }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    Chosen c;
    start(c);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string expected = path.run(c);
    ASSERT_TRUE(c.shown);
    Window& w = *c.shown;
    EXPECT_FALSE(w.ComboSenkei->isHidden());
    EXPECT_EQ(S(w.ComboSenkei->currentText()), expected);
    EXPECT_EQ(this->Text(w.TxtStress), expected);
    EXPECT_EQ(w.Data.WireFromList, 1);
    w.Tab1->setCurrentIndex(2);
    testing_window::Click(w.BtnClc);
    EXPECT_DOUBLE_EQ(w.Data.WireDia, Val(expected));
  }
}

// The winding is the spring's own: a left-hand spring chosen with the
// mouse after a calculation is one undo step that marks the data changed,
// leaves the results standing and makes the result table say 左, and every
// path that puts data back gives the winding its data hold: the open
// command, a memory slot, the next start, undo and redo; new data are
// right-hand.
TYPED_TEST(SpringWindowFiles, EveryPathThatPutsDataBackKeepsTheWinding) {
  using Kind = TypeParam;
  using Window = typename Kind::Window;
  struct Wound {
    typename Kind::Rig rig;
    std::unique_ptr<Window> again;
    Window* shown = nullptr;  // the window the path ends in
  };
  // The coiling direction of the result table, empty where it has none.
  auto tableSays = [](const Window& w) {
    const SpringResults& r = static_cast<const SpringWindow&>(w).Results();
    for (int row = 1; row <= r.ResultRows; ++row) {
      if (r.ResultItem[row] == "巻方向") return r.ResultValue[row];
    }
    return std::string();
  };
  auto start = [&](Wound& c) {
    this->StartTyped(c.rig);
    Window& w = *c.rig.w;
    c.shown = &w;
    ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
    testing_window::Click(w.BtnClc);
    ASSERT_EQ(w.Data.*Kind::Fields.Calculated, 1);
    const bool tabled = !tableSays(w).empty();
    EXPECT_EQ(tableSays(w), tabled ? "右" : "");
    const int steps = w.Undo.UndoCount();
    w.DataChanged = 0;
    testing_window::Click(w.OptRot[1]);
    ASSERT_TRUE(w.OptRot[1]->isChecked());
    EXPECT_EQ(c.rig.st.StartUp.ArcReverse, 1);
    EXPECT_EQ(w.Undo.UndoCount(), steps + 1);
    EXPECT_EQ(w.DataChanged, 1);
    EXPECT_EQ(w.Data.*Kind::Fields.Calculated, 1);
    EXPECT_TRUE(w.BtnPreView->isEnabled());
    EXPECT_EQ(tableSays(w), tabled ? "左" : "");
  };
  const struct {
    const char* name;
    // Runs the path and gives the winding it must show.
    std::function<int(Wound&)> run;
  } paths[] = {
      {"saved and opened again",
       [&](Wound& c) {
         const std::string path = c.rig.app + this->Tag("wound");
         c.rig.fake->fileAnswers.push_back(path);
         testing_window::Click(c.shown->BtnSave);
         testing_window::Click(c.shown->OptRot[0]);
         this->Open(c.rig, path);
         return 1;
       }},
      {"memory slot read",
       [&](Wound& c) {
         MemoryFrame* m = c.shown->FrmMemory;
         testing_window::Click(m->BtnClcMemoNo[1]);
         testing_window::Click(c.shown->OptRot[0]);
         testing_window::Click(m->OptClcMemoMode[0]);
         testing_window::Click(m->BtnClcMemoNo[1]);
         return 1;
       }},
      {"next start continues",
       [&](Wound& c) {
         c.shown = this->EndAndGoOn(c.rig, *c.shown, c.again);
         return c.shown ? 1 : -1;
       }},
      {"undone",
       [&](Wound& c) {
         testing_window::Click(c.shown->BtnUndoRedo[0]);
         return 0;
       }},
      {"undone and redone",
       [&](Wound& c) {
         testing_window::Click(c.shown->BtnUndoRedo[0]);
         testing_window::Click(c.shown->BtnUndoRedo[1]);
         return 1;
       }},
      {"new data",
       [&](Wound& c) {
         testing_window::Click(c.shown->BtnNew);
         return 0;
       }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    Wound c;
    start(c);
    if (::testing::Test::HasFatalFailure()) return;
    const int expected = path.run(c);
    ASSERT_GE(expected, 0);
    Window& w = *c.shown;
    EXPECT_TRUE(w.OptRot[static_cast<size_t>(expected)]->isChecked());
    EXPECT_EQ(c.rig.st.StartUp.ArcReverse, expected);
  }
}

// The list shown for a given wire takes the size the box holds, typed or
// picked before, not the wire of the last calculation: a size of the list
// is chosen as it stands, one between two sizes gives the next larger one,
// and a size picked, unticked and ticked again comes back. The
// calculation takes the size the list shows.
TYPED_TEST(SpringWindowFiles, TheWireListTakesTheSizeTypedOrPicked) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  rig.WriteText(rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n0.5\r\n1\r\n1.6\r\n2\r\n");
  this->StartTyped(rig);
  auto& w = *rig.w;
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  testing_window::Click(w.BtnClc);
  const double held = w.Data.WireDia;
  ASSERT_GT(held, 0);
  this->GiveWire(w, false);
  auto calculated = [&] {
    testing_window::Click(w.BtnClc);
    return w.Data.WireDia;
  };
  const struct {
    const char* typed;
    const char* listed;
  } cases[] = {{"1", "1"}, {"1.4", "1.6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_NE(held, Val(c.listed));
    testing_window::ClickAndRetype(w.TxtStress, c.typed);
    testing_window::Click(w.ChkSenkei);
    ASSERT_FALSE(w.ComboSenkei->isHidden());
    EXPECT_EQ(S(w.ComboSenkei->currentText()), c.listed);
    EXPECT_EQ(this->Text(w.TxtStress), c.listed);
    EXPECT_DOUBLE_EQ(calculated(), Val(c.listed));
    w.Tab1->setCurrentIndex(2);
    testing_window::Click(w.ChkSenkei);
    ASSERT_TRUE(w.ComboSenkei->isHidden());
  }
  testing_window::Click(w.ChkSenkei);
  ASSERT_TRUE(testing_window::ChooseEntry(w.ComboSenkei, "1"));
  testing_window::Click(w.ChkSenkei);
  testing_window::Click(w.ChkSenkei);
  EXPECT_EQ(S(w.ComboSenkei->currentText()), "1");
  EXPECT_EQ(this->Text(w.TxtStress), "1");
  EXPECT_DOUBLE_EQ(calculated(), 1);
  // Picked, the wire basis switched away and back: the size picked, which
  // the calculation takes before any page is shown again.
  w.Tab1->setCurrentIndex(2);
  ASSERT_TRUE(testing_window::ChooseEntry(w.ComboSenkei, ".5"));
  w.Tab1->setCurrentIndex(1);
  testing_window::Click(w.OptStress[0]);
  testing_window::Click(w.OptStress[2]);
  EXPECT_EQ(S(w.ComboSenkei->currentText()), ".5");
  EXPECT_EQ(this->Text(w.TxtStress), ".5");
  w.BtnClc_Click();
  EXPECT_DOUBLE_EQ(w.Data.WireDia, 0.5);
}

// A material whose range holds no size of the list leaves the list empty:
// the calculation of a wire given from it is refused, naming the list and
// the material, rather than run on the size of the material chosen before.
TYPED_TEST(SpringWindowFiles, AnEmptyWireListIsRefusedByName) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  rig.WriteText(rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n2.6\r\n3\r\n");
  this->StartTyped(rig);
  auto& w = *rig.w;
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  w.Tab1->setCurrentIndex(0);
  w.GridZai->SetRow(4);
  this->GiveWire(w, true);
  ASSERT_TRUE(testing_window::ChooseEntry(w.ComboSenkei, "2.6"));
  testing_window::Click(w.BtnClc);
  ASSERT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  ASSERT_DOUBLE_EQ(w.Data.WireDia, 2.6);
  // Row 1 goes up to 2 mm.
  w.Tab1->setCurrentIndex(0);
  w.GridZai->SetRow(1);
  w.Tab1->setCurrentIndex(2);
  EXPECT_EQ(w.ComboSenkei->count(), 0);
  rig.fake->messages.clear();
  testing_window::Click(w.BtnClc);
  ASSERT_EQ(rig.fake->messages.size(), 1u);
  EXPECT_EQ(rig.fake->LastMessage().prompt, "線径ファイル（Senkei_Bane.CSV）に材料（" + w.GridZai->TextMatrix(1, 1) +
                                                 "  " + w.GridZai->TextMatrix(1, 2) + "）の線径がありません．");
  EXPECT_EQ(rig.fake->LastMessage().title, "データチェック");
  EXPECT_EQ(rig.fake->LastMessage().style, vbCritical);
  EXPECT_EQ(w.Tab1->currentIndex(), 2);
  EXPECT_EQ(w.Data.*Kind::Fields.Calculated, 0);
  EXPECT_FALSE(w.Tab1->isTabEnabled(3));
}

// A click on another cell of the material row already chosen changes
// nothing: the results and the outputs stay, and no step is recorded.
TYPED_TEST(SpringWindowFiles, AnotherCellOfTheChosenMaterialChangesNothing) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  this->StartTyped(rig);
  auto& w = *rig.w;
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  testing_window::Click(w.BtnClc);
  ASSERT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  rig.fake->fileAnswers.push_back(rig.app + this->Tag("saved"));
  testing_window::Click(w.BtnSave);
  ASSERT_EQ(w.DataChanged, 0);
  w.Tab1->setCurrentIndex(0);
  const int row = w.GridZai->Row();
  ASSERT_GE(row, 1);
  const int steps = w.Undo.UndoCount();
  for (int col : {3, 6, 1}) {
    SCOPED_TRACE(col);
    const QRect cell = w.GridZai->visualRect(w.GridZai->model()->index(row - 1, col));
    QTest::mouseClick(w.GridZai->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w.GridZai->Row(), row);
    EXPECT_EQ(w.Data.*Kind::Fields.Calculated, 1);
    EXPECT_TRUE(w.Tab1->isTabEnabled(3));
    EXPECT_TRUE(w.BtnPdfOut->isEnabled());
    EXPECT_EQ(w.DataChanged, 0);
    EXPECT_EQ(w.Undo.UndoCount(), steps);
  }
}

// Data of another material put back while an input page is shown (the
// open command, a memory slot) are calculated and saved with their own
// material, the row the material table shows.
TYPED_TEST(SpringWindowFiles, DataPutBackOnAnInputPageAreCalculatedWithTheirMaterial) {
  using Kind = TypeParam;
  using Window = typename Kind::Window;
  auto clickRow = [](Window& w, int row) {
    w.Tab1->setCurrentIndex(0);
    const QRect cell = w.GridZai->visualRect(w.GridZai->model()->index(row - 1, 1));
    QTest::mouseClick(w.GridZai->viewport(), Qt::LeftButton, {}, cell.center());
  };
  const struct {
    const char* name;
    // Keeps the data of the material shown, chooses `other`, shows an
    // input page and puts the data kept back.
    std::function<void(typename Kind::Rig&, int other)> run;
  } paths[] = {
      {"opened",
       [this, &clickRow](typename Kind::Rig& rig, int other) {
         const std::string path = rig.app + this->Tag("material");
         rig.fake->fileAnswers.push_back(path);
         testing_window::Click(rig.w->BtnSave);
         clickRow(*rig.w, other);
         rig.w->Tab1->setCurrentIndex(2);
         this->Open(rig, path);
       }},
      {"memory slot read",
       [&clickRow](typename Kind::Rig& rig, int other) {
         MemoryFrame* m = rig.w->FrmMemory;
         testing_window::Click(m->BtnClcMemoNo[1]);
         clickRow(*rig.w, other);
         rig.w->Tab1->setCurrentIndex(2);
         testing_window::Click(m->OptClcMemoMode[0]);
         testing_window::Click(m->BtnClcMemoNo[1]);
       }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    typename Kind::Rig rig;
    this->StartTyped(rig);
    Window& w = *rig.w;
    ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
    const int kept = w.GridZai->Row();
    ASSERT_GE(kept, 1);
    const int other = kept == 1 ? 2 : 1;
    path.run(rig, other);
    EXPECT_EQ(w.GridZai->Row(), kept);
    EXPECT_EQ(w.Data.*Kind::Fields.MaterialRow, kept);
    w.Tab1->setCurrentIndex(2);
    testing_window::Click(w.BtnClc);
    EXPECT_EQ(w.Data.*Kind::Fields.MaterialRow, kept);
  }
}

// Data whose wire size the material's list lacks (a list changed since
// the save) keep their size: the list shows it, one message says so, and
// the calculation and the next save take it.
TYPED_TEST(SpringWindowFiles, AWireSizeTheListLacksIsKeptAndSaid) {
  using Kind = TypeParam;
  const std::string sizes = "線径(mm)\r\n0.5\r\n1\r\n1.6\r\n2\r\n3\r\n";
  typename Kind::Rig rig;
  rig.WriteText(rig.app + "Senkei_Bane.CSV", sizes);
  this->StartTyped(rig);
  auto& w = *rig.w;
  ASSERT_TRUE(testing_window::ActivateWindowOf(w.TxtDia));
  w.Tab1->setCurrentIndex(1);
  if (!w.OptStress[2]->isChecked()) testing_window::Click(w.OptStress[2]);
  w.Tab1->setCurrentIndex(2);
  if (!w.ChkSenkei->isChecked()) testing_window::Click(w.ChkSenkei);
  ASSERT_TRUE(testing_window::ChooseEntry(w.ComboSenkei, "1.6"));
  testing_window::Click(w.BtnClc);
  const std::string path = rig.app + this->Tag("lacking");
  rig.fake->fileAnswers.push_back(path);
  testing_window::Click(w.BtnSave);
  // The saved 1.6 becomes 1.7 in the file, which no list holds.
  std::string bytes = ReadBytes(path);
  const size_t at = bytes.find("\r\n1.6\r\n");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 7, "\r\n1.7\r\n");
  WriteBytes(path, bytes);
  testing_window::ChooseEntry(w.ComboSenkei, "2");
  this->Open(rig, path);
  const int row = w.GridZai->Row();
  const std::string said = "データの線径（1.7）が線径ファイル（Senkei_Bane.CSV）の材料（" + w.GridZai->TextMatrix(row, 1) +
                           "  " + w.GridZai->TextMatrix(row, 2) + "）の線径にありません．データの線径をそのまま使います．";
  size_t times = 0;
  for (const auto& message : rig.fake->messages) times += message.prompt == said ? 1 : 0;
  EXPECT_EQ(times, 1u);
  EXPECT_EQ(S(w.ComboSenkei->currentText()), "1.7");
  EXPECT_EQ(this->Text(w.TxtStress), "1.7");
  EXPECT_EQ(w.ComboSenkei->findText("2"), w.ComboSenkei->currentIndex() + 1);
  testing_window::Click(w.BtnClc);
  EXPECT_DOUBLE_EQ(w.Data.WireDia, 1.7);
  rig.fake->fileAnswers.push_back(path);
  testing_window::Click(w.BtnSave);
  EXPECT_NE(ReadBytes(path).find("\r\n1.7\r\n"), std::string::npos);
}

// A page shown or the window resized draws the material chart again and
// leaves the wire size chosen from the list, also when it is not the one
// nearest the last calculated wire: nothing changes an input beside a step.
TYPED_TEST(SpringWindowFiles, DrawingTheChartAgainKeepsTheWireSizeChosen) {
  typename TypeParam::Rig rig;
  rig.WriteText(rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n0.5\r\n1\r\n1.6\r\n2\r\n2.6\r\n3\r\n");
  this->StartTyped(rig);
  auto& w = *rig.w;
  w.BtnClc_Click();
  ASSERT_GT(w.Data.WireDia, 0);
  w.Tab1->setCurrentIndex(1);
  testing_window::Click(w.OptStress[2]);
  w.Tab1->setCurrentIndex(2);
  if (!w.ChkSenkei->isChecked()) testing_window::Click(w.ChkSenkei);
  ASSERT_FALSE(w.ComboSenkei->isHidden());
  ASSERT_GE(w.ComboSenkei->count(), 2);
  const int nearest = w.ComboSenkei->currentIndex();
  w.ComboSenkei->setCurrentIndex(nearest + 1 < w.ComboSenkei->count() ? nearest + 1 : nearest - 1);
  const std::string picked = S(w.ComboSenkei->currentText());
  const int steps = w.Undo.UndoCount();
  const struct {
    const char* name;
    std::function<void()> redraw;
  } redraws[] = {{"material page shown", [&] { w.Tab1->setCurrentIndex(0); }},
                 {"window resized", [&] { w.resize(w.width() + 40, w.height() + 40); }},
                 {"input page shown", [&] { w.Tab1->setCurrentIndex(2); }}};
  for (const auto& r : redraws) {
    r.redraw();
    QApplication::processEvents();
    EXPECT_EQ(S(w.ComboSenkei->currentText()), picked) << r.name;
    EXPECT_EQ(this->Text(w.TxtStress), picked) << r.name;
  }
  // The page switches are steps of their own, no size among them.
  for (int s = steps + 1; s <= w.Undo.UndoCount(); ++s) EXPECT_TRUE(w.Undo.UndoList(s).With.empty());
}

// A wire size picked from the list while the hidden box holds a size the
// list does not have: its undo only moves the step back.
TYPED_TEST(SpringWindowFiles, UndoOfAWireSizeTheListDoesNotHoldOnlyMovesTheStep) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  rig.WriteText(rig.app + "Senkei_Bane.CSV", "線径(mm)\r\n0.5\r\n1\r\n2\r\n3\r\n");
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  w.OptStress[2]->setChecked(true);
  w.ChkSenkei->setChecked(true);
  w.TxtStress->setText("2.05");
  EXPECT_FALSE(w.ComboSenkei->isHidden());
  ASSERT_EQ(w.ComboSenkei->count(), 4);
  EXPECT_EQ(w.ComboSenkei->findText("2.05"), -1);
  const int pick = w.ComboSenkei->currentIndex() == 1 ? 2 : 1;
  w.ComboSenkei->setCurrentIndex(pick);
  const std::string pickedText = S(w.ComboSenkei->currentText());
  const int undo = w.Undo.UndoCount(), redo = w.Undo.RedoCount();
  EXPECT_EQ(w.Undo.UndoList(undo).Item, Kind::Shown.ListItem);
  EXPECT_EQ(w.Undo.UndoList(undo).Old, "2.05");
  w.BtnUndoRedo_Click(0);
  EXPECT_EQ(w.ComboSenkei->currentIndex(), pick);
  EXPECT_EQ(this->Text(w.TxtStress), pickedText);
  EXPECT_EQ(w.Undo.UndoCount(), undo - 1);
  EXPECT_EQ(w.Undo.RedoCount(), redo + 1);
}

TYPED_TEST(SpringWindowFiles, AnEngineeringSlotReadUnderSiAndItsUndoKeepEachUnitWhole) {
  using Kind = TypeParam;
  this->SaveFirst(this->Tag("kgf"));
  const auto& first = *this->first;
  const std::string load = this->Text(Kind::LoadBox(*first.w));
  const double wire = first.w->Data.WireDia, result = Kind::Result(*first.w);

  typename Kind::Rig rig;
  ASSERT_TRUE(rig.Start());
  auto& w = *rig.w;
  this->OtherSpringUnderSi(rig);
  const double siWire = w.Data.WireDia, siResult = Kind::Result(w), siStress = Kind::Stress(w);
  fs::copy_file(first.app + this->Tag("kgf"), rig.app + Kind::Shown.MemoPrefix + "_01.qv$");
  w.FrmMemory->OptClcMemoMode_Click(0);
  w.FrmMemory->BtnClcMemoNo_Click(1);
  // The slot's unit system in full, its texts as they stand, calculated.
  EXPECT_TRUE(w.OptTanni[1]->isChecked());
  EXPECT_EQ(w.Data.UnitFactor, 1.0);
  EXPECT_EQ(S(Kind::LoadUnit(w)->text()), Kind::Shown.LoadUnitEngineering);
  EXPECT_EQ(this->Text(Kind::LoadBox(w)), load);
  EXPECT_EQ(w.Data.*Kind::Fields.Calculated, 1);
  EXPECT_EQ(w.Data.WireDia, wire);
  EXPECT_EQ(Kind::Result(w), result);
  // A box step taken back under the slot's unit gives its results again.
  w.PrevText = load;
  Kind::LoadBox(w)->setText("60");
  w.BtnUndoRedo_Click(0);
  EXPECT_EQ(this->Text(Kind::LoadBox(w)), load);
  w.BtnClc_Click();
  EXPECT_EQ(Kind::Result(w), result);
  // The read taken back: SI again, the texts typed in N, the same spring.
  w.BtnUndoRedo_Click(0);
  EXPECT_TRUE(w.OptTanni[0]->isChecked());
  EXPECT_EQ(w.Data.UnitFactor, 9.80665);
  EXPECT_EQ(S(Kind::LoadUnit(w)->text()), Kind::Shown.LoadUnitSI);
  EXPECT_EQ(this->Text(w.TxtDia), "25");
  w.BtnClc_Click();
  EXPECT_EQ(w.Data.WireDia, siWire);
  EXPECT_EQ(Kind::Result(w), siResult);
  EXPECT_EQ(Kind::Stress(w), siStress);
}

// A memory slot cut short, and an undo snapshot cut short: the failed read
// is said where the kind says it, and the data and the undo list stay.
TYPED_TEST(SpringWindowFiles, ASlotOrSnapshotNotReadWholeChangesNothing) {
  using Kind = TypeParam;
  typename Kind::Rig rig;
  const std::string typed = this->StartTyped(rig);
  MemoryFrame& m = *rig.w->FrmMemory;
  m.BtnClcMemoNo_Click(1);  // stored
  auto& w = *rig.w;
  const std::string slot = rig.app + Kind::Shown.MemoPrefix + "_01.qv$";
  const std::string whole = ReadBytes(slot);
  const size_t said = Kind::Facts.SlotFailureShown ? 1 : 0;
  auto expectSaid = [&] {
    ASSERT_EQ(rig.fake->messages.size(), said);
    if (said) {
      // The message names the line the file could not give.
    EXPECT_EQ(rig.fake->LastMessage().prompt.rfind("データ読込に失敗しました．\r\nデータファイル（", 0), 0u)
        << rig.fake->LastMessage().prompt;
      EXPECT_EQ(rig.fake->LastMessage().title, "既存データ読込");
    }
  };
  WriteBytes(slot, whole.substr(0, whole.size() / 2));
  w.PrevText = typed;
  w.TxtDia->setText("24");
  const int steps = w.Undo.UndoCount();
  rig.fake->messages.clear();
  m.OptClcMemoMode_Click(0);
  m.BtnClcMemoNo_Click(1);
  expectSaid();
  EXPECT_EQ(this->Text(w.TxtDia), "24");
  EXPECT_EQ(w.Undo.UndoCount(), steps);
  // A whole slot read, then its snapshot cut short: the undo keeps the
  // data read.
  WriteBytes(slot, whole);
  m.BtnClcMemoNo_Click(1);
  EXPECT_EQ(this->Text(w.TxtDia), typed);
  const auto snapshot = FindFile(rig.app, std::string(Kind::Shown.SnapshotPrefix) + "1234U1.qv$");
  ASSERT_TRUE(snapshot);
  const std::string snap = ReadBytes(*snapshot);
  WriteBytes(*snapshot, snap.substr(0, snap.size() / 2));
  rig.fake->messages.clear();
  w.BtnUndoRedo_Click(0);
  expectSaid();
  EXPECT_EQ(this->Text(w.TxtDia), typed);
}

}  // namespace
}  // namespace zel::testing_kinds
