// The belt window's data: packing the record from the window and putting a
// record back, data files, the settings file, new data, and undo and redo.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "belt/app/belt1.h"
#include "belt/core/belt_format.h"
#include "belt/core/belt_results.h"
#include "belt/files/belt_undo.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kNewTitle = "現データ消去";
constexpr const char* kNewQuestion = "現データをすべて消去します。よろしいですか？";

}  // namespace

UndoHooks Belt1::MakeUndoHooks() {
  UndoHooks h;
  h.PutBack = PutBackInPlace(this, [this](int item, int index, const std::string& value, char direction) {
    PutBack(item, index, value, direction);
  });
  h.Text = [this](int item, int index) { return UndoText(item, index); };
  h.Data = File.Access();
  FillUndoHooks(h, Memory);
  return h;
}

DocumentCommands Belt1::MakeDocument(ProgramState& st) {
  DocumentVariables vars{&DataChanged, &Settings.DataFolder, &FileFolder, &st.Report.ReportSettings.OutFileName,
                         &st.Report.ReportSettings};
  DocumentHooks hooks = WindowDocumentHooks(
      {.Window = this, .Undo = &Undo, .ResetData = [this] { ResetData(); }, .Memory = &Memory, .MemoryView = &FrmMemory});
  // The belt writes its settings file when it saves a data file and when
  // the user ends the program through the menu, not when it opens one.
  // The save, once its dialog chose a file, and the end write the settings
  // file first: a menu item reaches them with the focus left in the box
  // typed into, which takes its text then, so that both files hold it; the
  // user goes on in the box. A dialog cancelled before leaves it as typed.
  hooks.SaveSettings = [this] {
    if (QLineEdit* box = TakeTypedBox()) box->setFocus();
    return SaveSettings();
  };
  hooks.OpenWritesSettings = false;
  ReadWriteThrough(hooks, File);
  return DocumentCommands(BeltDataKind(), vars, hooks, NewDataTexts{kNewTitle, kNewQuestion, {}});
}

// ---- the record ------------------------------------------------------------------------------

BeltRecord Belt1::PackBeltRecord() {
  Model.KindIndex = Belt1Cmb->currentIndex();
  return zel::PackBeltRecord(Model, TabMove->currentIndex());
}

void Belt1::UnpackBeltRecord(const BeltRecord& record) {
  const int tab = zel::UnpackBeltRecord(record, Model);
  const int kind = Model.KindIndex;
  const bool noThickness = Model.BeltThicknessText.empty();
  if (!Model.BeltThicknessText.empty() && kind == Model.BeltKindCount) {
    WTxt->setEnabled(true);
    Refreshing = 1;
    WTxt->setText(Q(BeltNumberText(Model.BeltThickness)));
    Refreshing = 0;
  } else {
    WTxt->setEnabled(false);
    Refreshing = 1;
    WTxt->clear();
    Refreshing = 0;
  }
  // Selecting runs the list handlers, as a user's choice would.
  const std::array<std::int16_t, kBeltArraySize> rotations = Model.PulleyRot;
  if (Belt1Cmb->currentIndex() == kind) {
    Belt1Cmb_Click();
  } else {
    Belt1Cmb->setCurrentIndex(kind >= -1 && kind < Belt1Cmb->count() ? kind : -1);
  }
  for (int i = 1; i < kBeltRows; ++i) {
    Model.PulleyRot[i] = rotations[i];
    if (CombRot[i - 1]->currentIndex() == rotations[i]) CombRot_Click(i - 1);
    else CombRot[i - 1]->setCurrentIndex(rotations[i]);
    // A direction the list does not hold (a damaged settings file) leaves
    // the list's choice, and the model follows the list.
    Model.PulleyRot[i] = static_cast<std::int16_t>(CombRot[i - 1]->currentIndex());
  }
  // The flat belt's choice puts its thickness, 0 at first, into the box; a
  // record of the flat belt without one (new data) comes back without it.
  if (noThickness && Model.FlatKind() && !Model.BeltThicknessText.empty()) {
    Model.BeltThicknessText.clear();
    RunChain(LeftBoxes::Replace);
  }
  TabMove->setCurrentIndex(tab);
}

std::vector<LeftBoxText> Belt1::BoxesLeftUntaken() const {
  // Every box that shows another text than the recalculation shows of the
  // model (a save and the end take the box typed into first).
  BeltModel model = Model;
  const BeltBoxes shown = PulleyRowBoxes(model);
  std::vector<LeftBoxText> left;
  const auto keep = [&left](char kind, int row, const QLineEdit* box, const std::string& ofModel) {
    if (S(box->text()) != ofModel) left.push_back({kind, row, S(box->text())});
  };
  for (int r = 0; r < kBeltRows; ++r) {
    const BeltRowBoxes& row = shown.Rows[static_cast<size_t>(r)];
    keep('X', r, XTxt[r], row.X);
    keep('Y', r, YTxt[r], row.Y);
    keep('H', r, HTxt[r], row.Teeth);
    keep('P', r, PTxt[r], row.Diameter);
  }
  keep('W', 0, WTxt, shown.Thickness);
  for (size_t i = 0; i < Otxt.size(); ++i) keep('O', static_cast<int>(i), Otxt[i], shown.Move[i]);
  return left;
}

void Belt1::PutBoxesLeft(const std::vector<LeftBoxText>& boxes) {
  if (boxes.empty()) return;
  Refreshing = 1;
  for (const LeftBoxText& b : boxes) {
    QLineEdit* box = b.Box == 'W' ? WTxt
                     : b.Box == 'O' ? (b.Row < static_cast<int>(Otxt.size()) ? Otxt[static_cast<size_t>(b.Row)] : nullptr)
                                    : RowBoxOf(b.Box == 'X'   ? kBeltItemX
                                               : b.Box == 'Y' ? kBeltItemY
                                               : b.Box == 'H' ? kBeltItemTeeth
                                                              : kBeltItemDiameter,
                                               b.Row);
    if (!box) continue;
    box->setText(Q(b.Text));
    leftTexts_[box] = b.Text;
  }
  Refreshing = 0;
  // The texts stay, and the rows of a box without a number show nothing.
  RunChain();
}

bool Belt1::SaveSettings() {
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  StoreLastRun(Settings.Record, PackBeltRecord(), Settings.LastRunWaits);
  if (!Settings.LastRunWaits) Settings.Reserved.Text = LeftBoxesLine(BoxesLeftUntaken());
  return SaveBeltSettings(Settings, st_);
}

void Belt1::ResetData() {
  for (int r = 0; r < kBeltRows; ++r) {
    Model.PulleyXText[r].clear();
    Model.PulleyYText[r].clear();
    Model.PulleyTeethText[r].clear();
    Model.BackPulleyODText[r].clear();
    Model.FlatPulleyODText[r].clear();
    Model.PulleyX[r] = Model.PulleyY[r] = 0;
    Model.PulleyTeeth[r] = 0;
    Model.BackPulleyOD[r] = Model.FlatPulleyOD[r] = 0;
  }
  Model.BeltThicknessText.clear();
  for (std::string* t : {&Model.TargetLengthText, &Model.MovePulleyNoText, &Model.MoveDirectionText,
                         &Model.MoveRadiusText, &Model.MoveCentreXText, &Model.MoveCentreYText})
    t->clear();
  Model.BeltThickness = Model.TargetLength = Model.MovePulleyNo = Model.MoveDirection = 0;
  Model.MoveRadius = Model.MoveCentreX = Model.MoveCentreY = Model.SavedX = Model.SavedY = 0;
  RunChain(LeftBoxes::Replace);
  Model.LimitText.clear();
  BLenLbl[1]->clear();
}

// ---- undo ----------------------------------------------------------------------------------

void Belt1::RecordUndo(int item, const std::string& oldText, const std::string& newText, int index) {
  Undo.RecordUndo(item, index, oldText, newText);
}

QLineEdit* Belt1::TakeTypedBox() {
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!box || !isAncestorOf(box)) return nullptr;
  box->clearFocus();
  return box;
}

void Belt1::UndoRedo(char direction) {
  // The box the user is in takes what was typed into it before any step is
  // put back: the put back moves the focus, and a box left while a step is
  // put back would take the typing with no step to take it back. A click on
  // the undo button leaves the box the same way.
  const QPointer<QWidget> user = QApplication::focusWidget();
  auto* userBox = qobject_cast<QLineEdit*>(user);
  const QString shown = userBox ? userBox->text() : QString();
  TakeTypedBox();
  Undo.UndoRedo(direction);
  // The focus is in the control put back; with none, back in the user's.
  if (user && !QApplication::focusWidget()) user->setFocus();
  // A box entered so, or one whose text the step changed, has the whole of
  // it selected: the next key replaces what it shows. Selected last, after
  // every write of the step, each of which may write the box again.
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (box && isAncestorOf(box) && (box != userBox || box->text() != shown)) box->selectAll();
}

void Belt1::BtnUndoRedo_Click(int index) {
  UndoRedo(index == 0 ? 'U' : 'R');
  // A step put back into a control leaves the user there; with none (the
  // data of a memory read), the picture takes the focus from the button.
  const QWidget* focus = QApplication::focusWidget();
  if (!focus || focus == BtnUndoRedo[index]) FocusPicture();
}

void Belt1::PutBack(int item, int index, const std::string& value, char direction) {
  const QString text = Q(TrimBlanks(value));
  const bool row = index >= 0 && index < kBeltRows;
  switch (item) {
    case kBeltItemKind:
      Belt1Cmb->setCurrentIndex(HeldSmallInt(Val(value)));
      break;
    case kBeltItemThickness:
      WTxt->setText(text);
      break;
    case kBeltItemX:
    case kBeltItemY:
    case kBeltItemTeeth:
    case kBeltItemDiameter:
      if (!row) return;
      PutBackRowBox(item, index, text, direction);
      break;
    case kBeltItemRotation:
      if (index >= 0 && index < kBeltRows - 1) CombRot[index]->setCurrentIndex(HeldSmallInt(Val(value)));
      break;
    default:
      break;
  }
  // The user goes on in the control put back (UndoRedo selects a box's
  // text); a write beside the step leaves the focus with the step's.
  QWidget* control = UndoControlOf(item, index);
  if (direction != 'u' && control && control->isEnabled()) control->setFocus();
}

QLineEdit* Belt1::RowBoxOf(int item, int index) const {
  if (index < 0 || index >= kBeltRows) return nullptr;
  switch (item) {
    case kBeltItemX: return XTxt[index];
    case kBeltItemY: return YTxt[index];
    case kBeltItemTeeth: return HTxt[index];
    case kBeltItemDiameter: return PTxt[index];
    default: return nullptr;
  }
}

QWidget* Belt1::UndoControlOf(int item, int index) const {
  if (QLineEdit* box = RowBoxOf(item, index)) return box;
  switch (item) {
    case kBeltItemKind: return Belt1Cmb;
    case kBeltItemThickness: return WTxt;
    case kBeltItemRotation: return index >= 0 && index < kBeltRows - 1 ? CombRot[index] : nullptr;
    default: return nullptr;
  }
}

void Belt1::PutBackRowBox(int item, int row, const QString& text, char direction) {
  QLineEdit* box = RowBoxOf(item, row);
  box->setText(text);
  // A redo enters the text as the user did: one the box holds no number by
  // (a blank in a row with a centre) was left, not taken, and the belt
  // keeps the pulley it had. An undo commits what it puts back as it
  // stands: the step's old text, a blank of a half-entered row too, was the
  // row's then.
  if (direction == 'R' && HoldsNoNumber(box)) {
    leftTexts_[box] = S(text);
    RunChain();
    return;
  }
  switch (item) {
    case kBeltItemX:
      CommitPulleyX(row);
      break;
    case kBeltItemY:
      CommitPulleyY(row);
      break;
    case kBeltItemTeeth:
      CommitTeeth(row);
      break;
    default:
      CommitPulleyOD(row);
      break;
  }
}

std::optional<std::string> Belt1::UndoText(int item, int index) const {
  const QWidget* control = UndoControlOf(item, index);
  if (const auto* box = qobject_cast<const QLineEdit*>(control)) return S(box->text());
  if (const auto* list = qobject_cast<const QComboBox*>(control)) return std::to_string(list->currentIndex());
  return std::nullopt;
}

}  // namespace zel
