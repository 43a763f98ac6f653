// The chain window's inputs: the list and box handlers with their undo
// steps, the selection run and how its results are shown, the tensioning
// buttons and the state of the output buttons.
#include <QCheckBox>
#include <QComboBox>
#include <cmath>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <utility>

#include "chain/app/chain1.h"
#include "chain/core/chain_lists.h"
#include "chain/core/chain_tension.h"
#include "chain/core/chain_text.h"
#include "chain/files/chain_undo.h"
#include "common/arc_primitive.h"
#include "common/format.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

const QColor kLightRed(255, 128, 128);

// A result label's back colour: light red, or the button face.
void SetBackColour(QLabel* label, bool red) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, red ? kLightRed : label->style()->standardPalette().color(QPalette::Button));
  label->setPalette(p);
}

}  // namespace

std::string ChosenText(const QComboBox* box) {
  return box->currentIndex() < 0 ? std::string() : S(box->currentText());
}

// ---- list handlers ---------------------------------------------------------------------

void Chain1::RecordComboUndo(ChainCombo combo, int item, QComboBox* box) {
  const std::string old = SignedText(PrevComboIndex[static_cast<size_t>(combo)]);
  PrevComboIndex[static_cast<size_t>(combo)] = box->currentIndex();
  RecordUndo(item, old, SignedText(box->currentIndex()));
}

void Chain1::ComboKikai_Click() {
  DataChanged = 1;
  CalcChainSelection();
  RecordComboUndo(kComboKikai, kChainItemKikai, ComboKikai);
}

void Chain1::ComboJoken_Click() {
  DataChanged = 1;
  CalcChainSelection();
  RecordComboUndo(kComboJoken, kChainItemJoken, ComboJoken);
}

void Chain1::ComboT1_Click() {
  DataChanged = 1;
  TensionState = 0;
  UpdateOutputButtons();
  // The driven list follows T1; the same number of teeth stays chosen, and
  // none when the new list lacks it. The step then keeps the driven choice,
  // so that its undo brings it back.
  const int drivenBefore = ComboT2->currentIndex();
  const QString kept = drivenBefore < 0 ? QString() : ComboT2->currentText();
  {
    const QSignalBlocker block(ComboT2);
    ComboT2->clear();
    for (const std::string& e : DrivenTeethEntries(ChosenText(ComboT1))) ComboT2->addItem(Q(e));
    ComboT2->setCurrentIndex(-1);
  }
  PrevComboIndex[kComboT2] = -1;
  const int match = kept.isEmpty() ? -1 : ComboT2->findText(kept);
  const int tracking = std::exchange(ChangeTracking(), 0);
  if (match >= 0) ComboT2->setCurrentIndex(match);
  ChangeTracking() = tracking;
  CalcChainSelection();
  const std::string old = SignedText(PrevComboIndex[kComboT1]);
  PrevComboIndex[kComboT1] = ComboT1->currentIndex();
  PrevDrivenTeeth = ChosenText(ComboT2);
  std::vector<InputChange> cleared;
  if (drivenBefore >= 0 && match < 0) cleared.push_back({kChainItemT2, 0, S(kept), PrevDrivenTeeth});
  Undo.RecordUndo({kChainItemT1, 0, old, SignedText(ComboT1->currentIndex())}, cleared);
}

void Chain1::ComboRetu_Click() {
  DataChanged = 1;
  CalcChainSelection();
  RecordComboUndo(kComboRetu, kChainItemRetu, ComboRetu);
}

void Chain1::ComboYobi_Click() {
  DataChanged = 1;
  TensionState = 0;
  UpdateOutputButtons();
  CalcChainSelection();
  RecordComboUndo(kComboYobi, kChainItemYobi, ComboYobi);
}

void Chain1::ComboT2_Click() {
  DataChanged = 1;
  TensionState = 0;
  UpdateOutputButtons();
  CalcChainSelection();
  PrevComboIndex[kComboT2] = ComboT2->currentIndex();
  const std::string old = std::exchange(PrevDrivenTeeth, ChosenText(ComboT2));
  RecordUndo(kChainItemT2, old, PrevDrivenTeeth);
}

void Chain1::RememberListChoices() {
  const auto combos = Combos();
  for (size_t i = 0; i < combos.size(); ++i) PrevComboIndex[i] = combos[i]->currentIndex();
  PrevDrivenTeeth = ChosenText(ComboT2);
}

void Chain1::ComboKomaA_Click() {
  DataChanged = 1;
  CalcChainSelection();
  RecordComboUndo(kComboKomaA, kChainItemKomaA, ComboKomaA);
}

void Chain1::ComboTension_Click() {
  TensionState = 0;
  UpdateOutputButtons();
  DataChanged = 1;
  LayoutChainPath();
  RecordComboUndo(kComboTension, kChainItemTension, ComboTension);
}

// ---- number boxes ----------------------------------------------------------------------

void Chain1::NumberBox_Change(QLineEdit* box, int item) {
  DataChanged = 1;
  CalcChainSelection();
  RecordUndo(item, LastText, S(box->text()));
}

void Chain1::NumberBox_KeyPress(QLineEdit* box, int& KeyAscii) {
  NumberBoxKeyPress(box, KeyAscii, 2, st_.StartUp.KeyLimit, LastText);
}

void Chain1::Tab1_Click(int previousTab) {
  RecordUndo(kChainItemTab, SignedText(previousTab), SignedText(Tab1->currentIndex()));
}

// ---- the selection run -------------------------------------------------------------------

void Chain1::CalcChainSelection() {
  if (LoadingData == 1) return;
  SelectionInputs in;
  in.KikaiIndex = ComboKikai->currentIndex();
  in.JokenIndex = ComboJoken->currentIndex();
  in.YobiIndex = ComboYobi->currentIndex();
  in.KikaiText = ChosenText(ComboKikai);
  in.JokenText = ChosenText(ComboJoken);
  in.YobiText = ChosenText(ComboYobi);
  in.PowerText = S(TxtPower->text());
  in.NrpmText = S(txtNrpm->text());
  in.SRMinText = S(TxtSRMin->text());
  in.T1Text = ChosenText(ComboT1);
  in.RetuText = ChosenText(ComboRetu);
  in.T2Text = ChosenText(ComboT2);
  in.X2Text = S(TxtX2->text());
  in.Y2Text = S(TxtY2->text());
  in.KomaAText = ChosenText(ComboKomaA);
  Result = zel::CalcChainSelection(in, Chains, Selected);
  ShowSelection();
  if (Result.Warn41 && !ContinuingRun) platform().MsgBox(kChain41Message, vbExclamation, kChain41Title);
  if (Result.Links.TooManyLinks && !ContinuingRun) {
    platform().MsgBox(kTooManyLinksMessage, vbCritical, kTooManyLinksTitle);
  }
  TensionState = SettleTensionState(TensionState, Result.Links.Slack, Result.Links.TotalLinks);
  UpdateOutputButtons();
  LayoutChainPath(true);
}

void Chain1::ShowSelection() {
  const SelectionResult& r = Result;
  const std::pair<QLabel*, const std::string*> labels[] = {
      {LblK1, &r.LblK1},           {LblHosei, &r.LblHosei},    {LblK2, &r.LblK2},
      {LblYobi, &r.LblYobi},       {LblPit, &r.LblPit},        {LblFt, &r.LblFt},
      {LblV, &r.LblV},             {LblFb, &r.LblFb},          {LblFc, &r.LblFc},
      {LblSf, &r.LblSf},           {LblNmax, &r.LblNmax},      {LblT1, &r.LblT1},
      {LblGensokuhi, &r.LblGensokuhi},
      {LblKomaBase, &r.Sprockets.LblKomaBase}, {LblPCD1, &r.Sprockets.LblPCD1},
      {LblPCD2, &r.Sprockets.LblPCD2},         {LblOD1, &r.Sprockets.LblOD1},
      {LblOD2, &r.Sprockets.LblOD2},           {LblBD1, &r.Sprockets.LblBD1},
      {LblBD2, &r.Sprockets.LblBD2},           {LblJikukan, &r.Sprockets.LblJikukan},
      {LblYurumi, &r.Links.LblYurumi},         {LblOffset, &r.Links.LblOffset},
      {LblSouKoma, &r.Links.LblSouKoma},       {LblShu, &r.Links.LblShu}};
  for (const auto& [label, text] : labels) label->setText(Q(*text));
  SetBackColour(LblNmax, r.NmaxRed);
  SetBackColour(LblOffset, r.Links.OffsetLink);
  // When ComboKomaA has no selection, its first entry is chosen.
  if (r.Sprockets.BaseLinks > 0 && ComboKomaA->currentIndex() < 0 && ComboKomaA->count() > 0) {
    ComboKomaA->setCurrentIndex(0);
  }
  if (!r.Links.MoveEntries.empty()) {
    // The shift lists' handlers only redraw, which the run does at its end.
    const QSignalBlocker blockMove(ComboMove);
    const QSignalBlocker blockMove2(ComboMove2);
    ComboMove->clear();
    for (const std::string& e : r.Links.MoveEntries) ComboMove->addItem(Q(e));
    ComboMove->setCurrentIndex(0);
    ComboMove2->setCurrentIndex(kFineShiftZeroIndex);
  }
}

// ---- tensioning --------------------------------------------------------------------------

void Chain1::BtnTension_Click() { TensionChain(true); }

void Chain1::TensionChain(bool byClick) {
  // A click names a box that holds no number. A read, a continued start or
  // an undo tensions again without a word, and not along a distance whose
  // box holds none: it would move the shaft from a 0 the box does not show.
  if (byClick ? !NumberBoxesTaken(this) : !HoldNumbers({TxtX2, TxtY2})) return;
  if (Result.Sprockets.BaseLinks > kMaxBaseLinks) {
    if (!ContinuingRun) platform().MsgBox(kTooManyLinksMessage, vbCritical, kTooManyLinksTitle);
    return;
  }
  if (ComboTension->currentIndex() < 0) {
    if (byClick) platform().MsgBox(kNoTensionTypeMessage, vbExclamation, kTensionFailedTitle);
    return;
  }
  if (Result.Links.TotalLinks == 0) {
    if (byClick) platform().MsgBox(kNoChainLengthMessage, vbExclamation, kTensionFailedTitle);
    return;
  }
  // Moving the driven shaft writes its position and the base link: the step
  // keeps what they held, so that its undo brings them back whatever has
  // become of the tensioned state since.
  const InputWatch moved(TensionedInputs());
  const int tracking = std::exchange(ChangeTracking(), 0);
  TensionState = 0;
  UpdateOutputButtons();
  RunTensioning(ComboTension->currentIndex());
  DataChanged = 1;
  ChangeTracking() = tracking;
  Undo.RecordUndo({kChainItemTensioned, 0, "1", "0"}, moved.Changes());
}

std::vector<WatchedInput> Chain1::TensionedInputs() {
  return {{kChainItemX2, 0, [this] { return S(TxtX2->text()); }},
          {kChainItemY2, 0, [this] { return S(TxtY2->text()); }},
          {kChainItemKomaA, 0, [this] { return SignedText(ComboKomaA->currentIndex()); }}};
}

void Chain1::RunTensioning(int k) {
  if (k == 0 || k == 1) {
    TensionByShaftMove(k);
    return;
  }
  if (const auto entry = TensionerEntryOf(ChosenText(ComboTension))) PlaceTensioner(entry->Name, entry->Reverse);
}

namespace {
TensionInputs TensionInputsOf(const SelectionResult& r, const SelectedChain& c) {
  TensionInputs in;
  in.T1 = r.T1;
  in.T2 = r.T2;
  in.Pitch = c.Pitch;
  in.ChainDim11 = c.ChainDim11;
  in.X2 = r.X2;
  in.Y2 = r.Y2;
  in.R1 = r.Sprockets.R1;
  in.R2 = r.Sprockets.R2;
  in.TotalLinks = r.Links.TotalLinks;
  return in;
}
}  // namespace

void Chain1::TensionByShaftMove(int entry) {
  const ChainInputs before = CurrentInputs();
  SavedX2Text = S(TxtX2->text());
  SavedY2Text = S(TxtY2->text());
  SavedKomaA = ComboKomaA->currentIndex();
  const TensionInputs in = TensionInputsOf(Result, Selected);
  const std::optional<double> c = SearchShaftCentreDistance(in);
  if (!c) {
    // The tension is already gone: say so, and let the picture show it.
    platform().MsgBox(kTensionFailedMessage, vbExclamation, kTensionFailedTitle);
    LayoutChainPath();
    return;
  }
  if (ComboKomaA->count() > 0) ComboKomaA->setCurrentIndex(0);
  QLineEdit* box = entry == 0 ? TxtX2 : TxtY2;
  LastText = S(box->text());
  box->setText(Q(ShaftMoveFor(in, *c, entry).Text));
  BasePath = ShaftMovePath(Result.X2, Result.Y2, Result.Sprockets.R1, Result.Sprockets.R2);
  TensionState = 1;
  ShaftMoved = ShaftMoveInputs{before, CurrentInputs()};
  LayoutChainPath();
}

void Chain1::PlaceTensioner(const std::string& name, bool reverse) {
  const TensionerResult r = zel::PlaceTensioner(TensionInputsOf(Result, Selected), name, reverse);
  TensionerRadius = r.Rt;
  if (r.Outcome == TensionerOutcome::NoSize) return;
  if (r.Outcome == TensionerOutcome::Failed) {
    platform().MsgBox(kTensionFailedMessage, vbExclamation, kTensionFailedTitle);
  } else {
    BasePath = r.Points;
    TensionState = reverse ? 2 : 3;
  }
  LayoutChainPath();
}

void Chain1::BtnKaijo_Click() {
  // A change of chain or driven teeth drops the tension and keeps the
  // boxes as tensioned, and a start that continues a tensioned session
  // tensions them where they already are: the release then has nothing to
  // give back, which the user would otherwise take for a fault.
  if (!ReleaseTension()) platform().MsgBox(kNothingToRelease, vbInformation, kReleaseTitle);
}

bool Chain1::ReleaseTension() {
  bool released = TensionState >= 2;  // the placed tensioner goes
  if (TensionState == 1) {
    const InputWatch restored(TensionedInputs());
    const int tracking = std::exchange(ChangeTracking(), 0);
    if (SavedKomaA >= 0 && SavedKomaA < ComboKomaA->count()) ComboKomaA->setCurrentIndex(SavedKomaA);
    TxtX2->setText(Q(SavedX2Text));
    TxtY2->setText(Q(SavedY2Text));
    ChangeTracking() = tracking;
    const std::vector<InputChange> changes = restored.Changes();
    released = !changes.empty();
    Undo.RecordUndo({kChainItemTensioned, 0, "0", "1"}, changes);
  }
  TensionState = 0;
  UpdateOutputButtons();
  LayoutChainPath();
  DataChanged = 1;
  return released;
}

void Chain1::UpdateOutputButtons() {
  const bool on = TensionState != 0;
  for (QPushButton* b : {BtnPdfOut, BtnBmpOut, BtnPrintOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut,
                         BtnDxfOut, BtnPreView}) {
    b->setEnabled(on);
  }
  for (QAction* a : {MnuCsvOut, MnuHtmlOut, MnuExcelOut, MnuPrintOut}) {
    if (a) a->setEnabled(on);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(on);
  const bool cad = on && !st_.StartUp.CadName.empty() && !st_.StartUp.CadProgram.empty();
  BtnCadOut->setEnabled(cad);
  if (MnuCadOut) MnuCadOut->setEnabled(cad);
  BtnPrintConfig->setEnabled(true);
}

// ---- the chain picture --------------------------------------------------------------------------

void Chain1::LayoutChainPath(bool inputsChanged) {
  if (LoadingData == 1 || !Pic1) return;
  Pic1->canvas().Cls(kWhite);
  LayoutInputs in;
  in.T1 = Result.T1;
  in.T2 = Result.T2;
  in.X2 = Result.X2;
  in.Y2 = Result.Y2;
  in.Pitch = Selected.Pitch;
  in.R1 = Result.Sprockets.R1;
  in.R2 = Result.Sprockets.R2;
  in.TotalLinks = Result.Links.TotalLinks;
  in.TensionState = TensionState;
  in.TensionerRadius = TensionerRadius;
  in.Base = BasePath;
  in.FineShift = ChainNumber(ChosenText(ComboMove2));
  in.LinkShift = ChainWhole(ChosenText(ComboMove));
  in.ShowLinks = ChkDspKoma->isChecked();
  in.PlateDims = Selected.PlateDims;
  ChainLayout laid = LayoutChain(in);
  if (laid.Outcome == LayoutOutcome::Abandoned && inputsChanged && TensionState != 0) {
    // The user is still typing: no message in the way, the chain waits for
    // the next tensioning.
    TensionState = 0;
    in.TensionState = 0;
    laid = LayoutChain(in);
  }
  if (laid.Outcome == LayoutOutcome::Blank) return;
  Layout = std::move(laid);
  View.ViewHalf = Layout.ViewUnit;
  View.ViewUnit = Layout.ViewStep;
  DrawLayout();
  if (Layout.Outcome == LayoutOutcome::Abandoned) {
    platform().MsgBox(kLinkLayoutMessage, vbExclamation, kLinkLayoutTitle);
    return;
  }
  UpdateOutputButtons();
}

void Chain1::DrawLayout() {
  Canvas& pic = Pic1->canvas();
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  const double w = Pic1->width(), h = Pic1->height();
  const double aspect = h > 0 ? w / h : 1;
  const double ax = aspect >= 1 ? aspect : 1, ay = aspect >= 1 ? 1 : 1 / aspect;
  const double cx = Layout.CX + Layout.ViewUnit * View.ViewPanX;
  const double cy = Layout.CY + Layout.ViewUnit * View.ViewPanY;
  const double half = Layout.ViewUnit * View.ViewScale;
  View.ViewXMin = cx - half * ax;
  View.ViewXMax = cx + half * ax;
  View.ViewYBottom = cy - half * ay;
  View.ViewYTop = cy + half * ay;
  for (double edge : {View.ViewXMin, View.ViewXMax, View.ViewYBottom, View.ViewYTop}) {
    if (!(std::fabs(edge) <= 1000000)) return;  // an extreme zoom or pan only blanks the screen
  }
  pic.Scale(View.ViewXMin, View.ViewYTop, View.ViewXMax, View.ViewYBottom);
  const EntityList& list = Layout.List;
  for (int i = 1; i <= list.PrimCount; ++i) {
    const std::string& kind = list.PrimKind[i];
    // The path's pitch circles are magenta and its marks and spans blue; the
    // link plates keep the picture's black.
    const Color colour = i > Layout.PathEntries ? kBlack : kind == "C" ? Rgb(255, 0, 255) : Rgb(0, 0, 255);
    pic.SetForeColor(colour);
    if (kind == "L") {
      pic.Line(list.PrimX1[i], list.PrimY1[i], list.PrimX2[i], list.PrimY2[i]);
    } else if (kind == "A") {
      DrawArcPrimitive(pic, list.PrimX1[i], list.PrimY1[i], list.PrimCX[i], list.PrimCY[i], list.PrimX2[i],
                       list.PrimY2[i], 0);
    } else if (kind == "C") {
      pic.Circle(list.PrimCX[i], list.PrimCY[i], list.PrimR[i]);
    }
  }
  pic.SetForeColor(kBlack);
}

}  // namespace zel
