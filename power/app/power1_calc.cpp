// The shaft power window's calculation and inputs: CalcPower over the boxes,
// the unit and control-method switches, the box handlers with their undo
// steps and the input assistant buttons.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <utility>
#include <vector>

#include "common/format.h"
#include "common/textio.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/numeric_key_filter.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "power/app/power1.h"
#include "power/files/power_undo.h"

namespace zel::power {

namespace {

size_t U(int i) { return static_cast<size_t>(i); }

constexpr const char* kUnitQuestion = "単位を変更するとUNDO情報がクリアされますがよろしいですか？";
constexpr const char* kUnitTitle = "単位変更";

}  // namespace

PowerInputs Power1::CurrentInputs() const {
  PowerInputs in;
  in.Title = S(TxtTitle->text());
  for (size_t r = 0; r < U(kRows); ++r) {
    in.Name[r] = S(TxtName[r]->text());
    in.Nrpm[r] = S(TxtNrpm[r]->text());
    in.GD2[r] = S(TxtGD2[r]->text());
    in.Fuka[r] = S(TxtFuka[r]->text());
  }
  for (size_t k = 0; k < 4; ++k) in.Seigyo[k] = S(TxtSeigyo[k]->text());
  return in;
}

NoNumberInputs Power1::InputsWithoutNumber() const {
  NoNumberInputs none;
  for (size_t r = 0; r < U(kRows); ++r) {
    none.Nrpm[r] = HoldsNoNumber(TxtNrpm[r]);
    none.GD2[r] = HoldsNoNumber(TxtGD2[r]);
    none.Fuka[r] = HoldsNoNumber(TxtFuka[r]);
  }
  for (size_t k = 0; k < 4; ++k) none.Seigyo[k] = HoldsNoNumber(TxtSeigyo[k]);
  return none;
}

PowerData Power1::CurrentData() const { return {Model.UnitSI, Model.ControlByTime, CurrentInputs()}; }

void Power1::PutInputs(const PowerInputs& in) {
  for (size_t r = 0; r < U(kRows); ++r) {
    TxtName[r]->setText(Q(in.Name[r]));
    TxtNrpm[r]->setText(Q(in.Nrpm[r]));
    TxtGD2[r]->setText(Q(in.GD2[r]));
    TxtFuka[r]->setText(Q(in.Fuka[r]));
  }
  for (size_t k = 0; k < 4; ++k) TxtSeigyo[k]->setText(Q(in.Seigyo[k]));
}

// ---- calculation --------------------------------------------------------------------------

void Power1::CalcPower() {
  if (CalcLock == 1) return;
  OutputsEnabled = power::CalcPower(Model, CurrentInputs(), Labels, InputsWithoutNumber());
  ShowLabels();
  UpdateOutputButtons();
}

void Power1::UpdateOutputButtons() {
  const bool on = OutputsEnabled && Model.RowSpeed[0] > 0;
  for (QPushButton* b : {BtnPrintOut, BtnPdfOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut, BtnPreView}) {
    b->setEnabled(on);
  }
  for (QAction* a : {MnuPrintOut, MnuPdfOut, MnuCsvOut, MnuHtmlOut, MnuExcelOut}) {
    if (a) a->setEnabled(on);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(on);
}

// ---- units and control method ----------------------------------------------------------------

void Power1::ApplyUnitSystem() {
  const int before = Model.UnitSI;
  StaleControlBoxes(inputsAtSwitch_, CurrentInputs(), switchTexts_);
  if (!OptGD2[U(Model.UnitSI == 1 ? 1 : 0)]->isChecked()) Model.UnitSI = Model.UnitSI == 0 ? 1 : 0;
  CalcLock = 1;
  captions_ = UnitCaptionsOf(Model.UnitSI);
  ShowCaptions();
  // The entered numbers follow a switch, so that the drive train stays the same.
  if (Model.UnitSI != before) {
    PowerInputs in = CurrentInputs();
    ConvertUnits(in, Model.UnitSI, Model.ControlByTime, switchTexts_);
    PutInputs(in);
  }
  inputsAtSwitch_ = CurrentInputs();
  CalcLock = 0;
  CalcPower();
}

void Power1::ApplyControlMethod() {
  const int before = Model.ControlByTime;
  if (!OptSeigyo[U(Model.ControlByTime == 1 ? 1 : 0)]->isChecked()) {
    Model.ControlByTime = Model.ControlByTime == 0 ? 1 : 0;
  }
  CalcLock = 1;
  controlCaptions_ = ControlCaptionsOf(Model.ControlByTime);
  ShowCaptions();
  PowerInputs in = CurrentInputs();
  StaleControlBoxes(inputsAtSwitch_, in, switchTexts_);
  FillControlBoxes(Model, in, before, switchTexts_);
  for (size_t k = 0; k < 3; ++k) TxtSeigyo[k]->setText(Q(in.Seigyo[k]));
  inputsAtSwitch_ = CurrentInputs();
  CalcLock = 0;
  CalcPower();
}

void Power1::OptGD2_Click(int index) {
  if (index == Model.UnitSI) return;
  if (Undo.UndoCount() > 0 || Undo.RedoCount() > 0) {
    if (platform().MsgBox(kUnitQuestion, vbOKCancel | vbExclamation, kUnitTitle) != vbOK) {
      OptGD2[U(Model.UnitSI == 1 ? 1 : 0)]->setChecked(true);
      return;
    }
  }
  UndoReady() = 0;
  ApplyUnitSystem();
  Undo.InitUndo();
  UndoReady() = -1;
}

void Power1::OptSeigyo_Click(int index) {
  if (index == Model.ControlByTime) return;
  // The switch puts the values computed last into the control boxes: the
  // step keeps what they held, so that its undo brings back the values typed.
  std::vector<WatchedInput> boxes;
  for (int k = 0; k < 3; ++k) boxes.push_back({kItemSeigyo, k, [this, k] { return S(TxtSeigyo[U(k)]->text()); }});
  const InputWatch watch(std::move(boxes));
  const int recording = std::exchange(UndoReady(), 0);
  ApplyControlMethod();
  UndoReady() = recording;
  Undo.RecordUndo({kItemMethod, 1, index == 1 ? "0" : "1", index == 1 ? "1" : "0"}, watch.Changes());
}

// ---- boxes ---------------------------------------------------------------------------------------

void Power1::NumberBox_Change(int item, int index) {
  // An edit of an input is told to the switches when one comes
  // (StaleControlBoxes): an input retyped key by key to the number it held
  // passes through other numbers, and is no edit.
  DataChanged = 1;
  CalcPower();
  QLineEdit* box = BoxOf(item, index);
  if (box) Undo.RecordUndo(item, index, UndoOldText, S(box->text()));
}

void Power1::TextBox_Change(int item, int index) {
  DataChanged = 1;
  QLineEdit* box = BoxOf(item, index);
  if (!box) return;
  if (item != kItemName || index < 0 || index >= kRows) {
    Undo.RecordUndo(item, index, UndoOldText, S(box->text()));
    return;
  }
  // A row named now takes its blank load as 0, which its box shows: one
  // step with the name, so that its undo leaves the load blank again.
  QLineEdit* load = TxtFuka[U(index)];
  const InputWatch watch({{kItemFuka, index, [load] { return S(load->text()); }}});
  const int replaying = std::exchange(UndoNotReplaying(), 0);
  ShowBlankNumber(load);
  UndoNotReplaying() = replaying;
  Undo.RecordUndo({item, index, UndoOldText, S(box->text())}, watch.Changes());
}

void Power1::Box_KeyPress(QLineEdit* box, bool numeric, int& KeyAscii) {
  const std::string text = S(box->text());
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(text);
    KeyAscii = 0;
    return;
  }
  // A number box takes a pasted text whole or not at all; the title takes
  // it as it stands.
  if (numeric && TakeNumberPaste(box, KeyAscii, 2, st_.StartUp.KeyLimit, &UndoOldText)) return;
  if (KeyAscii == kKeyCtrlV) {
    UndoOldText = text;
    box->setText(Q(PastedText()));
    KeyAscii = 0;
    return;
  }
  if (numeric) KeyAscii = FilterBoxKey(box, KeyAscii, 2, st_.StartUp.KeyLimit);
  UndoOldText = text;
}

QLineEdit* Power1::BoxOf(int item, int index) const {
  const bool row = index >= 0 && index < kRows;
  switch (item) {
    case kItemTitle: return TxtTitle;
    case kItemName: return row ? TxtName[U(index)] : nullptr;
    case kItemNrpm: return row ? TxtNrpm[U(index)] : nullptr;
    case kItemGD2: return row ? TxtGD2[U(index)] : nullptr;
    case kItemFuka: return row ? TxtFuka[U(index)] : nullptr;
    case kItemSeigyo: return index >= 0 && index < 4 ? TxtSeigyo[U(index)] : nullptr;
    default: return nullptr;
  }
}

void Power1::BtnGetSunpou_Click(AssistBox kind, int index) {
  QLineEdit* box = nullptr;
  switch (kind) {
    case AssistBox::Nrpm: box = TxtNrpm[U(index)]; break;
    case AssistBox::GD2: box = TxtGD2[U(index)]; break;
    case AssistBox::Fuka: box = TxtFuka[U(index)]; break;
    case AssistBox::Seigyo: box = TxtSeigyo[U(index)]; break;
  }
  AssistHandOver handOver;
  handOver.kind = AssistantKind::Plain;
  handOver.label = AssistLabel(kind, index, captions_, controlCaptions_);
  handOver.value = Val(S(box->text()));
  handOver.minusOK = 0;
  RunAssistButton(AssistContextOf(st_), handOver, box, UndoOldText, this);
}

// ---- undo -------------------------------------------------------------------------------------------

UndoHooks Power1::MakeUndoHooks() {
  UndoHooks h;
  h.PutBack =
      PutBackInPlace(this, [this](int item, int index, const std::string& value, char) { PutBack(item, index, value); });
  h.Text = [this](int item, int index) -> std::optional<std::string> {
    if (item == kItemMethod) return OptSeigyo[1]->isChecked() ? "1" : "0";
    if (const QLineEdit* box = BoxOf(item, index)) return S(box->text());
    return std::nullopt;
  };
  h.Data = File.Access();
  FillUndoHooks(h, Memory);
  return h;
}

void Power1::PutBack(int item, int index, const std::string& value) {
  if (item == kItemMethod) {
    // Selecting the option runs its click handler, whose record is not taken.
    OptSeigyo[Val(value) != 0 ? 1 : 0]->setChecked(true);
    return;
  }
  if (QLineEdit* box = BoxOf(item, index)) {
    box->setText(Q(value));
    box->setFocus();
  }
}

}  // namespace zel::power
