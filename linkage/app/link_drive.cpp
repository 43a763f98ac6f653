// The linkage window's drive page and run: the drive row inputs, the page
// title, delay and pause boxes, clearing and reading the drive table, and
// the run with its animation in Pic1, its stop button and its dialogs.
//
// The run yields to the window system once per step. So that nothing but
// the stop button, the two option groups and the display boxes acts during
// that yield, the run holds the input pages, the menus, the zoom buttons and
// the redisplay buttons disabled, drops wheel zoom and picture drags, and
// lets every redraw wait until it has ended; a close ends the run first.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <string>

#include "common/format.h"
#include "common/paths.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/focus_hook.h"
#include "common/ui/hourglass.h"
#include "common/ui/image_canvas.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/row_editor_value.h"
#include "frame/ui/zoom_frame.h"
#include "linkage/app/link.h"
#include "linkage/app/run_dialogs.h"
#include "linkage/files/drive_part.h"
#include "linkage/files/linkage_undo.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::linkage {

namespace {

constexpr const char* kRunCaption = "計算実行";
constexpr const char* kStopCaption = "計算中止";
constexpr const char* kClearQuestion = "駆動条件の全データを消去してもよろしいですか？";
constexpr const char* kClearTitle = "駆動条件全消去";
constexpr const char* kReadDriveQuestion =
    "現データは修正されている可能性があります．駆動データを読み込んでもよろしいですか？";
constexpr const char* kReadDriveAskTitle = "既存データを開く";
constexpr const char* kReadDriveTitle = "駆動条件読込";
constexpr const char* kReadDriveDone = "駆動条件の読込が完了しました．";

std::string Text(const QLineEdit* box) { return S(box->text()); }

// The text a key would leave in the box: the selection replaced by it.
std::string TextAfterKey(const QLineEdit* box, int key) {
  QString t = box->text();
  const int from = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
  const int length = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
  t.replace(from, length, QChar(key));
  return S(t);
}

}  // namespace

void RangedBoxKeyPress(QLineEdit* box, int& KeyAscii, int mode, double most, double& keyLimit, std::string& oldText) {
  oldText = Text(box);
  if (TakeNumberPaste(box, KeyAscii, mode, keyLimit, &oldText,
                      [most](const std::string& pasted) { return Val(pasted) <= most; })) {
    return;
  }
  KeyAscii = FilterBoxKey(box, KeyAscii, mode, keyLimit);
  if (KeyAscii >= '0' && KeyAscii <= '9' && Val(TextAfterKey(box, KeyAscii)) > most) {
    platform().Beep();
    KeyAscii = 0;
  }
}

double DriveValue(const DriveRow& d, int field) {
  switch (field) {
    case 0: return d.StartStep;
    case 1: return d.EndStep;
    case 2: return d.N1;
    case 3: return d.N2;
    default: return d.Amount;
  }
}

std::string DriveText(const DriveRow& d, int field) {
  return field == 4 ? NumberText(d.Amount) : std::to_string(static_cast<int>(DriveValue(d, field)));
}

int DriveKindEntry(int kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(kDriveKindNames)) ? kind : -1;
}

QLineEdit* Link::DriveBox(int field, int row) const {
  const size_t i = static_cast<size_t>(row);
  switch (field) {
    case 0: return txtDrvSS[i];
    case 1: return txtDrvES[i];
    case 2: return txtDrvN1[i];
    case 3: return txtDrvN2[i];
    default: return txtDrvVL[i];
  }
}

void Link::ConnectDriveInputs() {
  for (int r = 0; r < kDriveRowsPerPage; ++r) {
    const size_t i = static_cast<size_t>(r);
    for (int f = 0; f < 5; ++f) {
      QLineEdit* box = DriveBox(f, r);
      connect(box, &QLineEdit::textChanged, this, [this, f, r] { txtDrv_Change(f, r); });
      OnKeyPress(box, [this, f, r](int& k) { txtDrv_KeyPress(f, r, k); });
      OnGotFocus(box, [box] { box->selectAll(); });
      RequireNumber(box);
      MakeRowEditor(box);
      OnLostFocus(box, [box] { NumberBoxTaken(box); });
    }
    for (const char* kind : kDriveKindNames) cmbDrvKind[i]->addItem(Q(kind));
    connect(cmbDrvKind[i], &QComboBox::currentIndexChanged, this, [this, r] { cmbDrvKind_Click(r); });
  }
  DeclareTextBox(txtDrvTitle);
  connect(txtDrvTitle, &QLineEdit::textChanged, this, [this] { txtDrvTitle_Change(); });
  OnKeyPress(txtDrvTitle, [this](int&) { UndoOldText = Text(txtDrvTitle); });
  connect(txtDeley, &QLineEdit::textChanged, this, [this] { txtDeley_Change(); });
  OnKeyPress(txtDeley, [this](int& k) { txtDeley_KeyPress(k); });
  OnGotFocus(txtDeley, [this] { txtDeley->selectAll(); });
  // The run takes a blank delay as none, and refuses one longer than it
  // waits.
  ShowBlankAsZero(txtDeley);
  HoldNumberRange(txtDeley, kStepDelayRange);
  connect(txtClcStep, &QLineEdit::textChanged, this, [this] { txtClcStep_Change(); });
  OnKeyPress(txtClcStep, [this](int& k) { txtClcStep_KeyPress(k); });
  OnGotFocus(txtClcStep, [this] { txtClcStep->selectAll(); });
  // The run pauses after one step at least: a blank or 0 shows that 1.
  NameNumberBox(txtClcStep, "設定ｽﾃｯﾌﾟ");
  ShowBlankOrZeroAs(txtClcStep, "1");
  for (int i = 0; i < 2; ++i)
    connect(optJikko[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) optJikko_Click(i);
    });
  connect(btnDrvClr, &QPushButton::clicked, this, [this] { btnDrvClr_Click(); });
  connect(btnReadDrv, &QPushButton::clicked, this, [this] { btnReadDrv_Click(); });
  connect(btnInitForm, &QPushButton::clicked, this, [this] { btnInitForm_Click(); });
  connect(btnMoveForm, &QPushButton::clicked, this, [this] { btnMoveForm_Click(); });
  YieldToWindow = [](int ms) {
    if (ms <= 0) return;
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
  };
}

// ---- the drive table -----------------------------------------------------------------

void Link::CollectDriveConditions() {
  Drive = linkage::CollectDriveConditions(Model);
  lblDrvCnt->setText(QString::number(Drive.DriveCount()));
  lblMaxStep->setText(QString::number(Drive.LastStep));
  LblStep->clear();
  ResultState = 0;
  DrawLinkModel();
}

void Link::txtDrv_Change(int field, int row) {
  QLineEdit* box = DriveBox(field, row);
  const std::string text = Text(box);
  DriveRow& d = Model.Drives[static_cast<size_t>(ShownDriveRow(row))];
  // A blank, a sign or a point alone is no number: the row keeps the value
  // it had before the edit until the box holds one, and leaving the box
  // says so.
  {
    const double value = RowEditorValue(box);
    const int whole = std::clamp(RoundHalfEven(value), -kMaxStepNumber - 1, kMaxStepNumber);
    switch (field) {
      case 0: d.StartStep = whole; break;
      case 1: d.EndStep = whole; break;
      // A node the model lacks stays as typed: the row is left out of the
      // drive conditions (their count shows it) until the node exists.
      case 2: d.N1 = whole; break;
      case 3: d.N2 = whole; break;
      default: d.Amount = value; break;
    }
  }
  CollectDriveConditions();
  DataChanged = 1;
  RecordUndo(kDriveFieldItems[field], UndoOldText, text, ShownDriveRow(row));
}

void Link::txtDrv_KeyPress(int field, int row, int& KeyAscii) {
  QLineEdit* box = DriveBox(field, row);
  if (field <= 3) {
    // Steps and node numbers are 16-bit: a digit that would go beyond is
    // refused, so that a row never keeps a number other than its box's.
    RangedBoxKeyPress(box, KeyAscii, 0, kMaxStepNumber, st_.StartUp.KeyLimit, UndoOldText);
    return;
  }
  UndoOldText = Text(box);
  if (TakeNumberPaste(box, KeyAscii, 3, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, 3, st_.StartUp.KeyLimit);
}

void Link::cmbDrvKind_Click(int row) {
  const int index = cmbDrvKind[static_cast<size_t>(row)]->currentIndex();
  if (index < 0) return;
  DriveRow& d = Model.Drives[static_cast<size_t>(ShownDriveRow(row))];
  const std::string old = std::to_string(d.Kind);
  d.Kind = index;
  CollectDriveConditions();
  DataChanged = 1;
  RecordUndo(kItemDriveKind, old, std::to_string(index), ShownDriveRow(row));
}

void Link::txtDrvTitle_Change() {
  Model.DriveTitles[static_cast<size_t>(DrivePage - 1)] = Text(txtDrvTitle);
  DataChanged = 1;
  RecordUndo(kItemDriveTitle, UndoOldText, Text(txtDrvTitle), DrivePage);
}

void Link::txtDeley_Change() {
  Model.Display.Delay = Text(txtDeley);
  RecordUndo(kItemDelay, UndoOldText, Text(txtDeley), 1);
}

void Link::txtDeley_KeyPress(int& KeyAscii) {
  UndoOldText = Text(txtDeley);
  if (TakeNumberPaste(txtDeley, KeyAscii, 2, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(txtDeley, KeyAscii, 2, st_.StartUp.KeyLimit);
}

void Link::txtClcStep_Change() {
  Model.Display.CalcStep = Text(txtClcStep);
  ResultState = 0;
  DrawStepResult();
  RecordUndo(kItemCalcStep, UndoOldText, Text(txtClcStep), 1);
}

void Link::txtClcStep_KeyPress(int& KeyAscii) {
  RangedBoxKeyPress(txtClcStep, KeyAscii, 0, kCalcStepRange.Most, st_.StartUp.KeyLimit, UndoOldText);
}

void Link::optJikko_Click(int index) {
  const int old = Model.Display.RunMode;
  Model.Display.RunMode = index;
  RecordUndo(kItemRunMode, std::to_string(old), std::to_string(index), 1);
}

void Link::ClearDriveConditions() {
  for (std::string& t : Model.DriveTitles) t.clear();
  for (DriveRow& d : Model.Drives) d = DriveRow{};
  RefreshDrivePage();
}

// Clearing the table and reading it alone from a file put a whole table in:
// as after an open, the undo list starts anew, since no step could give the
// table it replaced back.
void Link::btnDrvClr_Click() {
  if (platform().MsgBox(kClearQuestion, vbOKCancel + vbExclamation, kClearTitle) != vbOK) return;
  ClearDriveConditions();
  Undo.InitUndo();
}

void Link::btnReadDrv_Click() {
  if (DataChanged == 1 &&
      platform().MsgBox(kReadDriveQuestion, vbOKCancel + vbExclamation, kReadDriveAskTitle) != vbOK)
    return;
  FileDialogRequest r;
  r.title = "駆動条件を読み込む";
  r.filter = "ゼルヴァ８データファイル(*.Z8LK)|*.Z8LK|ゼルヴァ７以前のデータファイル(*.LK1)|*.LK1";
  r.filterIndex = 1;
  r.initialDir = Settings.DataFolder;
  std::string proposed = DataFileName;
  r.fileName = StripExtension(proposed);
  const auto chosen = platform().OpenFileDialog(r);
  if (!chosen || chosen->empty()) return;
  const size_t slash = chosen->find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : chosen->substr(0, slash + 1);
  const std::string title = slash == std::string::npos ? *chosen : chosen->substr(slash + 1);
  if (folder.empty() || title.empty()) return;
  // The titles and rows are taken only when the drive part was read whole;
  // a file that was not leaves the data's name and the dialogs' folder too.
  DataFileFault fault;
  const auto part = ReadDrivePart(*chosen, &fault);
  if (!part) {
    platform().MsgBox(ReadFailedText(title, fault), vbCritical, kReadDriveTitle);
    return;
  }
  Settings.DataFolder = folder;
  DataFileName = title;
  Model.DriveTitles = part->Titles;
  Model.Drives = part->Rows;
  ResultState = 0;
  RefreshDrivePage();
  DrawLinkModel();
  Undo.InitUndo();
  platform().MsgBox(kReadDriveDone, vbInformation, kReadDriveTitle);
}

// ---- the run ---------------------------------------------------------------------------

RunInputs Link::CurrentRunInputs() const {
  RunInputs in;
  in.DelayText = Text(txtDeley);
  in.StepTimeText = Text(txtStepTime);
  in.CalcStepText = Text(txtClcStep);
  for (int e = 0; e < Elements.Count(); ++e) in.ReleaseTexts.push_back(Text(txtKaijo[static_cast<size_t>(e)]));
  for (int slot = 2; slot <= kElementSlots; ++slot) {
    const QComboBox* box = cmbLayK[static_cast<size_t>(slot - 1)];
    LayerRefList& l = in.RefLists[static_cast<size_t>(slot - 2)];
    l.Text = S(box->currentText());
    l.Selected = box->currentIndex();
    for (int j = 0; j < box->count(); ++j) l.Entries.push_back(S(box->itemText(j)));
  }
  return in;
}

StepPictureOptions Link::CurrentStepOptions() const {
  StepPictureOptions o;
  o.Traces = chkDspTrace->isChecked();
  o.Velocity = chkSokudo->isChecked();
  o.Acceleration = chkKasoku->isChecked();
  for (int k = 0; k < kElementSlots; ++k) o.LayerShown[static_cast<size_t>(k)] = chkDsp[static_cast<size_t>(k)]->isChecked();
  return o;
}

void Link::SetRunning(bool running) {
  Running = running;
  BtnClc->setText(Q(running ? kStopCaption : kRunCaption));
  Frame6->setEnabled(!running);
  FrameOut->setEnabled(!running);
  if (running) {
    for (QPushButton* b : BtnUndoRedo) b->setEnabled(false);
  } else {
    Undo.UpdateUndoButtons();
  }
  // Held for the run: everything that changes the model or redraws it.
  for (int t = 0; t < 3; ++t) TabPage[static_cast<size_t>(t)]->setEnabled(!running);
  for (QWidget* w : std::initializer_list<QWidget*>{txtDrvTitle, btnDrvPage[0], btnDrvPage[1], btnReadDrv,
                                                    btnDrvClr, txtClcStep, txtDeley, btnInitForm,
                                                    btnMoveForm, txtFontSize, txtStepTime, FrmImgMode,
                                                    menuBar()})
    w->setEnabled(!running);
  for (int r = 0; r < kDriveRowsPerPage; ++r) {
    cmbDrvKind[static_cast<size_t>(r)]->setEnabled(!running);
    BtnGetSunpouVL[static_cast<size_t>(r)]->setEnabled(!running);
    for (int f = 0; f < 5; ++f) DriveBox(f, r)->setEnabled(!running);
  }
  if (!running) {
    btnDrvPage[0]->setEnabled(DrivePage > 1);
    btnDrvPage[1]->setEnabled(DrivePage < kDrivePages);
    UpdateOutputButtons();
  }
  Pic1->setAttribute(Qt::WA_TransparentForMouseEvents, running);
}

RunHooks Link::MakeRunHooks() {
  RunHooks h;
  Canvas& pic = Pic1->canvas();
  // A refused run leaves no result: the outputs of the last one go off.
  h.Refuse = [this](const std::string& message, const std::string& title, int tab) {
    platform().MsgBox(message, vbExclamation, title);
    Tab1->setCurrentIndex(tab);
    UpdateOutputButtons();
  };
  h.SaveSettings = [this] { SaveSettings(); };
  h.DrawInitial = [this, &pic] {
    Running = false;  // this one redraw belongs to the run
    DrawLinkModel();
    Running = true;
    pic.SetDrawWidth(1);
  };
  h.SetRunning = [this](bool running) { SetRunning(running); };
  // The refresh of a step takes the last step's shapes away as the next
  // ones are drawn, so that the yield shows each step whole, in one paint.
  h.WaitAndYield = [this](int ms) {
    YieldToWindow(ms);
    Pic1->image().RefreshLater();
    QCoreApplication::processEvents();
  };
  h.Finish = [this, &pic](int ms) {
    YieldToWindow(ms);
    BtnClc->setText(Q(kRunCaption));
    pic.Refresh();
  };
  h.DrawStepLines = [this, &pic](int s, bool motion) {
    LblStep->setText(QString::number(s));
    linkage::DrawStepLines(pic, Model, Steps, s, CurrentStepOptions(), motion);
  };
  h.DrawStepShapes = [this, &pic](int s) { linkage::DrawStepShapes(pic, Model, Steps, s, CurrentStepOptions()); };
  h.SetPersistent = [&pic](bool on) { pic.SetAutoRedraw(on); };
  h.Persistent = [&pic] { return pic.AutoRedraw(); };
  h.PauseMode = [this] { return optJikko[1]->isChecked(); };
  h.FixedMode = [this] { return optDraw[1]->isChecked(); };
  h.AskPause = [] { return platform().MsgBox(kPauseQuestion, vbYesNoCancel + vbQuestion, kPauseTitle); };
  h.OverConstrained = [this](const int t[3]) { ShowOverConstrained(this, t); };
  h.UnderConstrained = [this] { ShowUnderConstrained(this); };
  h.LockUp = [this](int s, const int t[3]) { return ShowLockUp(this, s, t); };
  h.Ended = [] {};
  return h;
}

void Link::BtnClc_Click() {
  if (Running) {
    // Arrived through the run's yield: the run ends after this step.
    ResultState = -1;
    Undo.UpdateUndoButtons();
    Frame6->setEnabled(true);
    FrameOut->setEnabled(true);
    return;
  }
  if (!NumberBoxesTaken(this)) return;
  // The run takes a time of a step not above 0 as one second: the box shows
  // the time the run and its outputs use.
  if (const double taken = ReadRunValues(CurrentRunInputs()).StepTime; Val(Text(txtStepTime)) != taken) {
    txtStepTime->setText(Q(NumberText(taken)));
  }
  CollectDriveConditions();
  RunContext ctx{Model, Elements, *Pairs, Drive, Steps, Extents, ResultState};
  RunLinkage(ctx, CurrentRunInputs(), MakeRunHooks());
  Running = false;
  EndRunHold();
}

// What waited for the run: a redraw, a close.
void Link::EndRunHold() {
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    redrawAfterRun_ = false;
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  if (redrawAfterRun_) {
    redrawAfterRun_ = false;
    DrawStepResult();
  }
}

void Link::btnInitForm_Click() {
  if (!Running) DrawLinkModel();
}

void Link::btnMoveForm_Click() {
  if (!Running) DrawStepResult();
}

}  // namespace zel::linkage
