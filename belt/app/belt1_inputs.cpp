// The belt window's inputs and its recalculation chain: the kind list and
// the turning directions, the commits of the row and move boxes with their
// key handling, the move buttons, the results and the picture.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <utility>

#include "belt/app/belt1.h"
#include "belt/core/belt_format.h"
#include "belt/core/belt_move.h"
#include "belt/core/belt_results.h"
#include "belt/files/belt_undo.h"
#include "common/format.h"
#include "common/input_assist.h"
#include "common/message_style.h"
#include "common/program_state.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

double BoxValue(const QLineEdit* box) {
  const double v = Val(S(box->text()));
  return std::isfinite(v) ? v : 0.0;
}

// A guard that holds Refreshing at 1 while code fills the boxes.
class RefreshGuard {
 public:
  explicit RefreshGuard(int& flag) : flag_(flag), old_(flag) { flag_ = 1; }
  ~RefreshGuard() { flag_ = old_; }
  RefreshGuard(const RefreshGuard&) = delete;
  RefreshGuard& operator=(const RefreshGuard&) = delete;

 private:
  int& flag_;
  int old_;
};

}  // namespace

// ---- the chain ------------------------------------------------------------------------------

void Belt1::RunChain(LeftBoxes left) {
  if (Refreshing == 1) return;
  RefreshPulleyRows(left);
  CalcPitchDiameters();
  ShowMoveLengthLimit();
  ShowBeltResults();
}

void Belt1::RefreshPulleyRows(LeftBoxes left) {
  RefreshGuard guard(Refreshing);
  // A box left with a text not taken (no number, a number refused) keeps it.
  const auto show = [this, left](QLineEdit* box, const std::string& text) {
    const auto kept = leftTexts_.find(box);
    const bool leftSo = kept != leftTexts_.end() && kept->second == S(box->text());
    if (left == LeftBoxes::Keep && (HoldsNoNumber(box) || leftSo)) return;
    box->setText(Q(text));
  };
  const BeltBoxes boxes = PulleyRowBoxes(Model);
  WTxt->setEnabled(boxes.ThicknessEnabled);
  show(WTxt, boxes.Thickness);
  for (int r = 0; r < kBeltRows; ++r) {
    const BeltRowBoxes& b = boxes.Rows[r];
    show(XTxt[r], b.X);
    show(YTxt[r], b.Y);
    HTxt[r]->setVisible(b.TeethVisible);
    show(HTxt[r], b.Teeth);
    PTxt[r]->setEnabled(b.DiameterEnabled);
    show(PTxt[r], b.Diameter);
  }
  for (int i = 0; i < 6; ++i) show(Otxt[i], boxes.Move[i]);
  // A box that shows another text than it was left with is left so no more.
  std::erase_if(leftTexts_, [](const auto& kept) { return S(kept.first->text()) != kept.second; });
}

void Belt1::CalcPitchDiameters() {
  Model.KindIndex = Belt1Cmb->currentIndex();
  zel::CalcPitchDiameters(Model);
  for (int r = 0; r < kBeltRows; ++r) PLbl[r]->setText(PulleyBoxesHoldNumbers(r) ? Q(Model.PitchText[r]) : QString());
}

bool Belt1::PulleyBoxesHoldNumbers(int row) const {
  return HoldNumbers({XTxt[row], YTxt[row], PTxt[row], Model.FlatKind() ? WTxt : HTxt[row]});
}

bool Belt1::PulleyBoxesHoldNumbers() const {
  for (int r = 0; r < kBeltRows; ++r) {
    if (!PulleyBoxesHoldNumbers(r)) return false;
  }
  return true;
}

void Belt1::ShowMoveLengthLimit() {
  if (!PulleyBoxesHoldNumbers()) {
    BLenLbl[1]->clear();
    return;
  }
  zel::ShowMoveLengthLimit(Model);
  BLenLbl[1]->setText(Q(Model.LimitText));
}

// The row boxes are taken when their entry ends; from the key that leaves
// one without a number, the results and the picture show nothing of the
// number it no longer holds.
void Belt1::PulleyBox_Change() {
  if (Refreshing == 1 || PulleyBoxesHoldNumbers()) return;
  CalcPitchDiameters();
  ShowMoveLengthLimit();
  ShowBeltResults();
}

void Belt1::ShowStatus() {
  StsLbl->setText(Q(Model.StatusText));
  StsLbl->setVisible(Model.StatusVisible);
}

void Belt1::ShowBeltResults() {
  Pic1->canvas().SetForeColor(Rgb(0, 0, 255));
  Pic1->canvas().Cls(kWhite);
  BeltShown = false;
  if (!PulleyBoxesHoldNumbers()) {
    for (int r = 0; r < kBeltRows; ++r) {
      ALbl[r]->clear();
      KLbl[r]->clear();
    }
    BLenLbl[0]->clear();
    Model.ResultValid = 0;
    Model.StatusVisible = false;
    ShowStatus();
    Pic1->update();
    UpdateOutputButtons();
    return;
  }
  const BeltShowOutcome outcome = ShowBeltResultTexts(Model);
  for (int r = 0; r < kBeltRows; ++r) {
    ALbl[r]->setText(Q(Model.AngleText[r]));
    KLbl[r]->setText(Q(Model.CrossText[r]));
  }
  BLenLbl[0]->setText(Q(Model.BeltLengthText));
  if (outcome == BeltShowOutcome::Invalid) platform().Beep();
  ShowStatus();
  if (outcome == BeltShowOutcome::Shown) {
    BeltShown = true;
    DrawBelt();
    Model.ResultValid = 1;
  }
  UpdateOutputButtons();
}

void Belt1::DrawBelt() {
  if (!Pic1) return;
  // A new size or view draws no belt of a number a box no longer shows, nor
  // the path of results that were refused.
  if (!BeltShown || !PulleyBoxesHoldNumbers()) {
    Pic1->canvas().Cls(kWhite);
    Pic1->update();
    return;
  }
  BeltViewRequest request;
  request.PanX = View.ViewPanX;
  request.PanY = View.ViewPanY;
  request.Scale = View.ViewScale;
  request.PictureWidth = Pic1->width();
  request.PictureHeight = Pic1->height();
  request.MoveBoxText = S(Otxt[0]->text());
  zel::DrawBelt(Pic1->canvas(), Model, request, Picture);
  View.ViewHalf = Picture.ViewHalf;
  View.ViewUnit = Picture.ViewStep;
  View.ViewXMin = Picture.ViewLeft;
  View.ViewXMax = Picture.ViewRight;
  View.ViewYTop = Picture.ViewTop;
  View.ViewYBottom = Picture.ViewBottom;
  Pic1->update();
}

// ---- lists ---------------------------------------------------------------------------------

void Belt1::Belt1Cmb_Click() {
  // The flat belt's choice writes its thickness into the box, 0 where none
  // is given yet: the step keeps what the box held, changed or not (a box
  // left empty by new data), so that its undo, which chooses the flat belt
  // again, gives it back. Another kind replaces the pulley boxes left
  // without a number: the step keeps their texts too.
  const InputWatch thickness({{kBeltItemThickness, 1, [this] { return S(WTxt->text()); }}});
  std::vector<WatchedInput> left;
  for (int r = 0; r < kBeltRows; ++r) {
    const std::pair<int, QLineEdit*> boxes[] = {
        {kBeltItemX, XTxt[r]}, {kBeltItemY, YTxt[r]}, {kBeltItemTeeth, HTxt[r]}, {kBeltItemDiameter, PTxt[r]}};
    for (const auto& [item, box] : boxes) {
      if (HoldsNoNumber(box)) left.push_back({item, r, [box = box] { return S(box->text()); }});
    }
  }
  const InputWatch leftBoxes(std::move(left));
  UndoReady() = 0;
  const int k = Belt1Cmb->currentIndex();
  Model.KindIndex = k;
  if (Model.FlatKind()) {
    WTxt->setText(Q(FormatFixedWidthTrim(Model.BeltThickness, 3, 3)));
    VarLbl[0]->clear();
    VarLbl[1]->setText(Q("平ﾌﾟｰﾘｰ"));
    WTxt->show();
    Wlbl->show();
  } else {
    if (!WTxt->text().isEmpty() && !IsNoNumberText(S(WTxt->text()))) {
      Model.BeltThickness = BoxValue(WTxt);
      Model.BeltThicknessText = FormatFixedWidth(Model.BeltThickness, 3, 3);
    }
    VarLbl[0]->setText(Q("歯数"));
    VarLbl[1]->setText(Q("背面ﾌﾟｰﾘｰ"));
    WTxt->hide();
    Wlbl->hide();
  }
  UndoReady() = -1;
  RunChain(LeftBoxes::Replace);
  DataChanged = 1;
  const std::string oldText = std::to_string(PrevKindIndex);
  PrevKindIndex = k;
  std::vector<InputChange> writes = thickness.All();
  for (InputChange& change : leftBoxes.Changes()) writes.push_back(std::move(change));
  Undo.RecordUndo({kBeltItemKind, 1, oldText, std::to_string(PrevKindIndex)}, writes);
}

void Belt1::CombRot_Click(int index) {
  const int r = index + 1;
  const std::string oldText = std::to_string(Model.PulleyRot[r]);
  Model.PulleyRot[r] = static_cast<std::int16_t>(CombRot[index]->currentIndex());
  if (Refreshing != 1) RunChain();
  DataChanged = 1;
  RecordUndo(kBeltItemRotation, oldText, std::to_string(Model.PulleyRot[r]), index);
}

// ---- commits -------------------------------------------------------------------------------

namespace {

// A coordinate or tooth number as its undo step holds it: empty while the
// box is, so that an undo never turns an empty box into a pulley at 0.
std::string StepText(const std::string& boxText, double value) {
  return boxText.empty() ? std::string() : BeltNumberText(value);
}

}  // namespace

void Belt1::EnterPulleyCoord(int axis, int row) {
  if (Refreshing == 1) return;
  QLineEdit* box = CoordBox(axis, row);
  if (NumberBoxTaken(box)) {
    CommitPulleyCoord(axis, row);
  } else {
    RecordLeftBox(axis == 0 ? kBeltItemX : kBeltItemY, row, box);
  }
}

std::optional<std::string> Belt1::ShownOfModel(const QLineEdit* box) const {
  BeltModel model = Model;
  const BeltBoxes shown = PulleyRowBoxes(model);
  for (int r = 0; r < kBeltRows; ++r) {
    const BeltRowBoxes& row = shown.Rows[static_cast<size_t>(r)];
    if (box == XTxt[r]) return row.X;
    if (box == YTxt[r]) return row.Y;
    if (box == HTxt[r]) return row.Teeth;
    if (box == PTxt[r]) return row.Diameter;
  }
  return std::nullopt;
}

void Belt1::RecordLeftBox(int item, int row, QLineEdit* box) {
  const std::string left = S(box->text());
  // The same text left again (the box passed through, a continued run's)
  // is no new step. The step goes from the text left before, else from
  // what the box shows of the model, which an undo puts back and takes.
  const auto kept = leftTexts_.find(box);
  if (kept != leftTexts_.end() && kept->second == left) return;
  const std::string before = kept != leftTexts_.end() ? kept->second : ShownOfModel(box).value_or(std::string());
  leftTexts_[box] = left;
  DataChanged = 1;
  RecordUndo(item, before, left, row);
}

std::string Belt1::LeftTextOr(const QLineEdit* box, const std::string& taken) const {
  const auto kept = leftTexts_.find(box);
  return kept != leftTexts_.end() ? kept->second : taken;
}

bool Belt1::TypingNotTaken() const {
  auto* box = qobject_cast<QLineEdit*>(focusWidget());
  if (!box) return false;
  const std::optional<std::string> shown = ShownOfModel(box);
  if (!shown) return false;
  // What the box showed before the typing: the text it was left with, else
  // what it shows of the model. Anything else is a step to come.
  return S(box->text()) != LeftTextOr(box, *shown);
}

void Belt1::CommitPulleyCoord(int axis, int row) {
  if (Refreshing == 1) return;
  // A sign or a point left (a step put back) takes nothing: the box keeps
  // it and the belt shows nothing of the row. A blank is taken as it stands.
  if (IsNoNumberText(S(CoordBox(axis, row)->text()))) {
    leftTexts_[CoordBox(axis, row)] = S(CoordBox(axis, row)->text());
    RunChain();
    return;
  }
  std::string* texts[2] = {&Model.PulleyXText[row], &Model.PulleyYText[row]};
  double* values[2] = {&Model.PulleyX[row], &Model.PulleyY[row]};
  const std::string oldText = LeftTextOr(CoordBox(axis, row), StepText(*texts[axis], *values[axis]));
  const auto take = [&](int a) {
    QLineEdit* box = CoordBox(a, row);
    if (!box->text().isEmpty()) {
      *values[a] = FixedWidthValue(BoxValue(box), 4, 3);
      *texts[a] = FormatFixedWidth(*values[a], 4, 3);
    } else {
      texts[a]->clear();
      *values[a] = 0;
    }
  };
  take(axis);
  // A row whose two coordinates are emptied is no pulley: the other one's
  // blank, refused while this one held a number, is taken with it.
  const int other = 1 - axis;
  if (CoordBox(axis, row)->text().isEmpty() && CoordBox(other, row)->text().isEmpty()) take(other);
  RunChain();
  RecordUndo(axis == 0 ? kBeltItemX : kBeltItemY, oldText, StepText(*texts[axis], *values[axis]), row);
}

void Belt1::CommitPulleyX(int row) { CommitPulleyCoord(0, row); }

void Belt1::CommitPulleyY(int row) { CommitPulleyCoord(1, row); }

void Belt1::CommitTeeth(int row) {
  if (Refreshing == 1 || Model.FlatKind()) return;
  if (IsNoNumberText(S(HTxt[row]->text()))) {
    leftTexts_[HTxt[row]] = S(HTxt[row]->text());
    RunChain();
    return;
  }
  const std::string oldText = LeftTextOr(HTxt[row], StepText(Model.PulleyTeethText[row], Model.PulleyTeeth[row]));
  const std::string text = S(HTxt[row]->text());
  const double value = BoxValue(HTxt[row]);
  // A tooth number clears the back pulley's diameter and sets the turning
  // direction, and an emptied box turns the row forward: the step keeps
  // both, changed or not, so that its undo, which runs this again, brings
  // back what they held.
  std::vector<WatchedInput> watched{{kBeltItemDiameter, row, [this, row] { return S(PTxt[row]->text()); }}};
  if (row >= 1) {
    watched.push_back({kBeltItemRotation, row - 1, [this, row] { return std::to_string(CombRot[row - 1]->currentIndex()); }});
  }
  const InputWatch watch(std::move(watched));
  {
    // The direction lists are set here; their handler must not run the
    // chain in between, nor record a step of its own.
    RefreshGuard guard(Refreshing);
    const int recording = std::exchange(UndoReady(), 0);
    if (!text.empty() && value != 0) {
      Model.PulleyTeethText[row] = text;
      if (!Model.BackPulleyODText[row].empty()) {
        Model.BackPulleyODText[row].clear();
        Model.BackPulleyOD[row] = 0;
        if (row >= 1) CombRot[row - 1]->setCurrentIndex(kRotForward);
      }
      PTxt[row]->setEnabled(false);
      PTxt[row]->clear();
    } else if (!text.empty()) {
      if (row >= 1) {
        Model.PulleyTeethText[row] = "0";
        CombRot[row - 1]->setCurrentIndex(kRotReversed);
        PTxt[row]->setEnabled(true);
        PTxt[row]->setText(Q(Model.BackPulleyODText[row]));
      } else {
        Model.PulleyTeethText[0].clear();
      }
    }
    if (!text.empty()) {
      Model.PulleyTeeth[row] = static_cast<std::int16_t>(HeldSmallInt(value));
    } else {
      Model.PulleyTeethText[row].clear();
      Model.BackPulleyODText[row].clear();
      Model.PulleyTeeth[row] = 0;
      Model.BackPulleyOD[row] = 0;
      PTxt[row]->setEnabled(false);
      PTxt[row]->clear();
      if (row >= 1) CombRot[row - 1]->setCurrentIndex(kRotForward);
    }
    UndoReady() = recording;
  }
  RunChain();
  Undo.RecordUndo({kBeltItemTeeth, row, oldText, StepText(Model.PulleyTeethText[row], Model.PulleyTeeth[row])},
                  watch.All());
}

// What the user enters is taken when the box holds a number by its
// declaration; an undo step puts back a text the window held, a blank of a
// half-entered row too, and commits it as it stands.
void Belt1::EnterTeeth(int row) {
  if (Refreshing == 1 || Model.FlatKind()) return;
  if (NumberBoxTaken(HTxt[row])) {
    CommitTeeth(row);
  } else {
    RecordLeftBox(kBeltItemTeeth, row, HTxt[row]);
  }
}

void Belt1::EnterPulleyOD(int row) {
  if (Refreshing == 1) return;
  if (NumberBoxTaken(PTxt[row])) {
    CommitPulleyOD(row);
  } else {
    RecordLeftBox(kBeltItemDiameter, row, PTxt[row]);
  }
}

void Belt1::CommitPulleyOD(int row) {
  if (Refreshing == 1) return;
  if (IsNoNumberText(S(PTxt[row]->text()))) {
    leftTexts_[PTxt[row]] = S(PTxt[row]->text());
    RunChain();
    return;
  }
  const bool flat = Model.FlatKind();
  std::string& text = flat ? Model.FlatPulleyODText[row] : Model.BackPulleyODText[row];
  double& value = flat ? Model.FlatPulleyOD[row] : Model.BackPulleyOD[row];
  const std::string oldText = LeftTextOr(PTxt[row], text);
  if (!PTxt[row]->text().isEmpty()) {
    value = FixedWidthValue(BoxValue(PTxt[row]), 4, 3);
    text = FormatFixedWidth(value, 4, 3);
  } else {
    value = 0;
    text.clear();
  }
  const std::string newText = text;
  RecordUndo(kBeltItemDiameter, oldText, newText, row);
  RunChain();
}

void Belt1::CommitMoveInput(int i) {
  if (Refreshing == 1 || !NumberBoxTaken(Otxt[i])) return;
  const std::string text = S(Otxt[i]->text());
  const double value = BoxValue(Otxt[i]);
  switch (i) {
    case 0:
      if (value > 20) {
        platform().MsgBox("移動プーリーNoが不正です．", vbExclamation, "移動プーリーNoチェック");
        leftTexts_[Otxt[0]] = text;
        return;
      }
      Model.MovePulleyNoText = text;
      Model.MovePulleyNo = value;
      if (value > 1 && Model.MoveRow() >= 0) {
        Model.SavedX = Model.PulleyX[Model.MoveRow()];
        Model.SavedY = Model.PulleyY[Model.MoveRow()];
      }
      break;
    case 1:
      Model.TargetLengthText = text;
      Model.TargetLength = value;
      break;
    case 2:
      Model.MoveDirectionText = text;
      Model.MoveDirection = value;
      break;
    case 3:
      Model.MoveRadiusText = text;
      Model.MoveRadius = value;
      break;
    case 4:
      Model.MoveCentreXText = text;
      Model.MoveCentreX = value;
      break;
    default:
      Model.MoveCentreYText = text;
      Model.MoveCentreY = value;
      break;
  }
  if (Refreshing == 1) return;
  RefreshPulleyRows();
  if (i <= 1) {
    CalcPitchDiameters();
    ShowMoveLengthLimit();
    ShowBeltResults();
  }
}

void Belt1::WTxt_Change() {
  if (Refreshing == 1) return;
  // A sign or a point alone, or the box emptied, is a number on its way:
  // the thickness stays what it was until the box holds one. Each is a step
  // of its own, so that undo goes back through the texts typed.
  if (!WTxt->text().isEmpty() && !IsNoNumberText(S(WTxt->text()))) {
    Model.BeltThicknessText = TrimBlanks(FormatFixedWidth(BoxValue(WTxt), 3, 3));
    Model.BeltThickness = BoxValue(WTxt);
  }
  DataChanged = 1;
  RecordUndo(kBeltItemThickness, UndoOldText, S(WTxt->text()), 1);
}

// ---- keys ----------------------------------------------------------------------------------

void Belt1::CoordTxt_KeyPress(int axis, int row, int& KeyAscii) {
  QLineEdit* box = CoordBox(axis, row);
  switch (KeyAscii) {
    case kKeyEnter:
      EnterPulleyCoord(axis, row);
      KeyAscii = 0;
      DataChanged = 1;
      return;
    case kKeyCtrlC:
      platform().SetClipboardText(S(box->text()));
      KeyAscii = 0;
      return;
    case kKeyCtrlV:
      if (PasteNumber(box, 3, st_.StartUp.KeyLimit)) CommitPulleyCoord(axis, row);
      KeyAscii = 0;
      return;
    default:
      break;
  }
  KeyAscii = FilterBoxKey(box, KeyAscii, 3, st_.StartUp.KeyLimit);
  DataChanged = 1;
}

void Belt1::HTxt_KeyPress(int row, int& KeyAscii) {
  DataChanged = 1;
  if (KeyAscii == kKeyEnter) {
    EnterTeeth(row);
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(HTxt[row], KeyAscii, 0, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(HTxt[row], KeyAscii, 0, st_.StartUp.KeyLimit);
}

void Belt1::PTxt_KeyPress(int row, int& KeyAscii) {
  DataChanged = 1;
  if (KeyAscii == kKeyEnter) {
    EnterPulleyOD(row);
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(PTxt[row], KeyAscii, 3, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(PTxt[row], KeyAscii, 3, st_.StartUp.KeyLimit);
}

void Belt1::Otxt_KeyPress(int index, int& KeyAscii) {
  DataChanged = 1;
  if (KeyAscii == kKeyEnter) {
    CommitMoveInput(index);
    KeyAscii = 0;
    return;
  }
  const int mode = index == 0 ? 0 : 3;
  if (TakeNumberPaste(Otxt[index], KeyAscii, mode, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(Otxt[index], KeyAscii, mode, st_.StartUp.KeyLimit);
}

void Belt1::WTxt_KeyPress(int& KeyAscii) {
  if (TakeNumberPaste(WTxt, KeyAscii, 3, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(WTxt, KeyAscii, 3, st_.StartUp.KeyLimit);
  UndoOldText = S(WTxt->text());
}

// ---- move ----------------------------------------------------------------------------------

void Belt1::BtnMove_Click(int index) {
  // The move takes the pulleys' boxes (the belt is moved as they show it),
  // the pulley number, the length and the boxes of the tab shown.
  const bool arc = TabMove->currentIndex() == 1;
  std::vector<QLineEdit*> taken{WTxt};
  for (int r = 0; r < kBeltRows; ++r) taken.insert(taken.end(), {XTxt[r], YTxt[r], HTxt[r], PTxt[r]});
  for (int i : arc ? std::vector<int>{0, 1, 3, 4, 5} : std::vector<int>{0, 1, 2}) taken.push_back(Otxt[i]);
  if (!movePress_.Taken(taken)) return;
  // A move, and its release, write the moved pulley's X and Y: one step.
  std::vector<WatchedInput> coordinates;
  for (int r = 0; r < kBeltRows; ++r) {
    coordinates.push_back({kBeltItemX, r, [this, r] { return S(XTxt[r]->text()); }});
    coordinates.push_back({kBeltItemY, r, [this, r] { return S(YTxt[r]->text()); }});
  }
  const InputWatch moved(std::move(coordinates));
  // The status shows while the search runs: painted at once, without
  // letting other events in.
  const MoveOutcome out = MovePulley(Model, index, TabMove->currentIndex(), S(Otxt[3]->text()), [this] {
    ShowStatus();
    StsLbl->repaint();
  });
  BLenLbl[1]->setText(Q(Model.LimitText));
  if (!out.Message.empty()) {
    if (!out.BeepAfter) platform().Beep();
    platform().MsgBox(out.Message, vbExclamation, kMoveTitle);
    if (out.BeepAfter) platform().Beep();
  }
  if (out.PulleyTexts) {
    const int m = Model.MoveRow();
    RefreshGuard guard(Refreshing);
    XTxt[m]->setText(Q(Model.PulleyXText[m]));
    YTxt[m]->setText(Q(Model.PulleyYText[m]));
  }
  ShowMoveLengthLimit();
  ShowBeltResults();
  DataChanged = 1;
  Undo.RecordUndo(moved.Changes());
}

void Belt1::WTxt_LostFocus() {
  if (NumberBoxTaken(WTxt)) RunChain();
}

// ---- the boxes' captions --------------------------------------------------------------------

std::string Belt1::CoordCaption(int axis, int row) const {
  return "No" + std::to_string(row + 1) + (axis == 0 ? " Ｘ座標" : " Ｙ座標");
}

std::string Belt1::RowCaption(int row, const QLabel* column) const {
  return "No" + std::to_string(row + 1) + " " + S(column->text());
}

// ---- assistants ----------------------------------------------------------------------------

void Belt1::GetSunpou(int axis, int row) {
  QLineEdit* box = CoordBox(axis, row);
  AssistHandOver handOver;
  handOver.kind = AssistantKind::Length;
  handOver.label = CoordCaption(axis, row);
  handOver.value = BoxValue(box);
  handOver.minusOK = -1;
  const QString before = box->text();
  std::string oldText;
  {
    // The box's focus comes and goes with the assistant: no commit then.
    RefreshGuard guard(Refreshing);
    RunAssistButton(AssistContextOf(st_), handOver, box, oldText, this);
    FocusPicture();
  }
  if (box->text() != before) CommitPulleyCoord(axis, row);
}

void Belt1::BtnGetSunpouX_Click(int row) { GetSunpou(0, row); }
void Belt1::BtnGetSunpouY_Click(int row) { GetSunpou(1, row); }

}  // namespace zel
