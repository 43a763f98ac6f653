// What the spring windows' own load handlers, calculate buttons and spring
// pictures share: the load's defaults and its close, the tables read at
// start, a refused calculation's message, the results tab after a
// calculation and the view of the last drawing, the wire-size check box, the
// wiring of the options and of the input page, and the input page's rows.
// A window calls these from its own procedures, between the steps that are
// its own.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <optional>
#include <utility>

#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/settings_lines.h"
#include "frame/ui/memory_frame.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "spring/common/ui/spring_window.h"

namespace zel {

void SpringWindow::BeginLoad() {
  MinWindowHeight = static_cast<int>(std::lround(PixelsToTwips(height())));
  BaseCaption = S(windowTitle());
  MoveWindowTwips(this, std::nullopt, std::nullopt);

  SetSampleFolders(*this, st_);
  Undo.UndoStep = 100;
  Undo.InitUndo();
  ChangeGuard(0) = 0;

  ReportSectionTable& sections = st_.Report.ReportSections;
  sections.ColCount[1] = 2;
  sections.ColCount[2] = 1;
  sections.ColWidth[1][1] = 40;
  sections.ColWidth[1][2] = 80;
  st_.Assist.SunCadIndex = 2;
  st_.Assist.SunRoundIndex = 2;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  st_.StartUp.LayerNames[0].clear();
  st_.StartUp.LayerColors[0].clear();
}

bool SpringWindow::LoadTables(MaterialTableReader read, const SpringMessage& missing, const std::string& file,
                              MaterialTable& materials, WireDiameterList& wires) {
  TableNotes notes;
  std::optional<MaterialTable> table = read(st_.StartUp.WorkPath, &notes);
  SayTableBadLines(kMaterialTableNaming, file, notes.BadLines);
  if (!table || table->MatCount == 0) {
    const SpringMessage m = table ? MaterialTableWithoutRowsMessage(file, notes) : missing;
    platform().MsgBox(m.Text, m.Icon, m.Title);
    Ended = true;
    return false;
  }
  materials = std::move(*table);
  FillMaterialGrid();
  TableNotes wireNotes;
  wires = ReadWireList(st_.StartUp.WorkPath, &wireNotes);
  SayTableBadLines(kWireListNaming, kWireListFile, wireNotes.BadLines);
  if (const auto m = WireListProblem(st_.StartUp.WorkPath, wires, wireNotes)) {
    platform().MsgBox(m->Text, m->Icon, m->Title);
  }
  return true;
}

bool SpringWindow::FinishLoad(const std::string& commandLine, bool hasSettings) {
  View.ViewScale = 1;
  View.ViewPanX = View.ViewPanY = 0;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.PrintDocName = "Korvanaゼルヴァ・" + BaseCaption;

  Memory.Start();
  FrmMemory->ShowMemoryView();
  Tab1->setTabEnabled(3, false);
  {
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(0);
    shownTab_ = 0;
  }
  SwitchSpringView();
  DataChanged = 0;
  show();

  // The data file named on the command line, else the start-up choice.
  std::string& outFileName = rs.OutFileName;
  if (!Document.OpenCommandLine(commandLine, OutFolder)) outFileName.clear();
  if (outFileName.empty() && !StartUpLoop(hasSettings)) return false;
  DataChanged = 0;
  ChangeGuard(0) = -1;
  ChangeGuard(1) = -1;
  // The menu's outputs follow their buttons from the start: none is offered
  // before a calculation gives results.
  UpdateOutputButtons();
  return true;
}

void SpringWindow::ShowCalcMessage(const SpringMessage& message) {
  // No result of these inputs: no output offers one of earlier inputs (a
  // memory slot read with the change guards off changed them unseen),
  // before the message, so that the window behind it offers none.
  UpdateOutputButtons();
  platform().MsgBox(message.Text, message.Icon, message.Title);
  if (message.Tab >= 0) Tab1->setCurrentIndex(message.Tab);
  QApplication::restoreOverrideCursor();
}

void SpringWindow::ShowCalculated(int level, const SpringResults& results) {
  // The held results are now those of the inputs: a basis switch's way back
  // leads to them, not to a text typed in another basis before.
  HeldFromInputsNow();
  switchTexts_.StaleAll();
  ShowJudgement(level);
  Comments.clear();
  for (int i = 1; i <= results.CommentCount; ++i) {
    const auto k = static_cast<size_t>(i);
    Comments.emplace_back(results.CommentText[k], results.CommentColor[k]);
  }
  Tab1->setTabEnabled(3, true);
  Tab1->setCurrentIndex(3);
  BtnComment->setFocus();
}

void SpringWindow::TakeDrawnView(const SpringView& view) {
  View.ViewHalf = view.ViewHalf;
  View.ViewUnit = view.ViewUnit;
  View.ViewXMin = view.ViewLeft;
  View.ViewXMax = view.ViewRight;
  View.ViewYTop = view.ViewTop;
  View.ViewYBottom = view.ViewBottom;
}

double SpringWindow::PictureAspect() const {
  return Pic1->height() > 0 ? static_cast<float>(Pic1->width()) / static_cast<float>(Pic1->height()) : 1.0;
}

void SpringWindow::SetLabelBack(QLabel* label, Color color) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  label->setPalette(p);
}

std::vector<std::string> SpringWindow::NumberBoxTexts() const {
  std::vector<std::string> texts;
  for (const auto& [box, item] : numberBoxes_) texts.push_back(S(box->text()));
  return texts;
}

std::vector<int> SpringWindow::NumberBoxStates() const {
  std::vector<int> states;
  for (const auto& [box, item] : numberBoxes_) states.push_back(BoxState(item));
  return states;
}

void SpringWindow::KeepTypedTexts(const std::vector<std::string>& before, const std::vector<int>& statesBefore,
                                  bool given) {
  for (size_t i = 0; i < numberBoxes_.size() && i < before.size() && i < statesBefore.size(); ++i) {
    const auto& [box, item] = numberBoxes_[i];
    const int to = BoxState(item);
    if (to == statesBefore[i]) continue;
    // A box the switch leaves as it was (one it hides keeps its text) goes
    // through too: the way back may write a held value into it.
    const std::string written = S(box->text());
    const std::string shown = switchTexts_.Switch(item, before[i], statesBefore[i], to,
                                                  given ? std::optional<std::string>(written) : std::nullopt);
    if (shown != written) box->setText(Q(shown));
  }
}

void SpringWindow::BasisOption(int item, int& field, int index, const std::function<void()>& relabel) {
  const int old = field;
  // The relabelling puts held results into boxes: the step keeps what they
  // held, so that its undo brings back the texts typed.
  const InputWatch watch = WatchInputs();
  {
    // The boxes the relabelling fills record nothing and leave the buttons.
    const FlagScope quiet(ChangeGuard(0), 0);
    const std::vector<std::string> before = NumberBoxTexts();
    const std::vector<int> statesBefore = NumberBoxStates();
    if (!RestatesSpring(item) && old != index) InputsChanged();
    field = index;
    relabel();
    KeepTypedTexts(before, statesBefore, heldFromInputs_);
    // The list the wire basis showed takes the size its box holds now, the
    // one typed or picked in it before (KeepTypedTexts), not the held wire
    // the relabelling wrote on the way.
    if (std::exchange(pickWireAfterSwitch_, false)) DrawMaterialChart(WireSizes::Pick);
    FrameValues().ResultsValid = 0;
    DataChanged = 1;
  }
  UpdateOutputButtons();
  Undo.RecordUndo({item, 0, std::to_string(old), std::to_string(index)}, watch.Changes());
}

void SpringWindow::ShowWireList(bool fromList, QWidget* stressAssistant) {
  ComboSenkei->setVisible(fromList);
  TxtStress->setVisible(!fromList);
  stressAssistant->setVisible(!fromList);
}

void SpringWindow::WireListCheck(QCheckBox* check, bool wireGiven, int item, int& flag, QWidget* stressAssistant) {
  const bool fromList = wireGiven && check->isChecked();
  const InputWatch watch = WatchInputs();
  const std::vector<std::string> before = NumberBoxTexts();
  const std::vector<int> statesBefore = NumberBoxStates();
  ShowWireList(fromList, stressAssistant);
  const int old = flag;
  flag = check->isChecked() ? 1 : 0;
  // The list offers the sizes of the selected material as soon as it shows;
  // the size it takes, and TxtStress with it, belong to this step. Off
  // again with no other choice between, the diameter typed comes back.
  {
    const FlagScope quiet(ChangeGuard(0), 0);
    if (fromList) DrawMaterialChart(WireSizes::Pick);
    KeepTypedTexts(before, statesBefore, true);
  }
  if (old != flag) InputsChanged();
  // The list may have put another size into TxtStress: the results are no
  // longer those of the inputs shown.
  if (old != flag) ResultsOutdated();
  Undo.RecordUndo({item, 0, std::to_string(old), std::to_string(flag)}, watch.Changes());
}

void SpringWindow::ConnectInputPage(QCheckBox* wireCheck, const std::function<void()>& wireCheckClick,
                                    const std::function<void()>& calculate,
                                    const std::vector<QPushButton*>& assistants,
                                    const std::function<void(int)>& assistantClick) {
  connect(wireCheck, &QCheckBox::toggled, this, [wireCheckClick] { wireCheckClick(); });
  connect(ComboSenkei, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) ComboSenkei_Click();
  });
  // A box whose text is no number is said before anything is calculated.
  connect(BtnClc, &QPushButton::clicked, this, [this, calculate] {
    if (NumberBoxesTaken(this)) calculate();
  });
  for (size_t i = 0; i < assistants.size(); ++i) {
    connect(assistants[i], &QPushButton::clicked, this, [assistantClick, i] { assistantClick(static_cast<int>(i)); });
  }
}

void SpringWindow::ShowDiaBasis(QRadioButton* option, QLabel* caption, QLineEdit* box, double value) {
  caption->setText(option->text() + Q("(mm)"));
  box->setText(Q(RoundedText(double(value), 3)));
}

void SpringWindow::ShowWireBasis(int basis, QLabel* caption, const std::string& captionText, double stress,
                                 double allowStress, QCheckBox* wireCheck, QWidget* stressAssistant) {
  caption->setText(Q(captionText));
  LblTanStress[0]->setVisible(basis == 1);
  const SpringFrameValues v = FrameValues();
  if (basis == 0) {
    if (allowStress > 0) TxtStress->setText(Q(RoundedText(double(stress / allowStress * 100), 1)));
  } else if (basis == 1) {
    TxtStress->setText(Q(RoundedText(double(stress * v.UnitFactor), 1)));
  } else {
    TxtStress->setText(Q(RoundedText(double(v.WireDia), 3)));
  }
  if (basis == 2 && wireCheck->isChecked()) {
    ComboSenkei->show();
    pickWireAfterSwitch_ = true;
    TxtStress->hide();
    stressAssistant->hide();
  } else {
    ShowWireList(false, stressAssistant);
  }
}

void SpringWindow::RunStressAssistant(int basis, const std::string& stressName) {
  if (basis == 0) {
    RunAssistant(TxtStress, stressName + "の％", false);
  } else if (basis == 1) {
    RunAssistant(TxtStress, stressName + S(LblTanStress[0]->text()), false);
  } else {
    RunAssistant(TxtStress, "線径(mm)", true);
  }
}

}  // namespace zel
