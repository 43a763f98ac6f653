// The chain window's data: its inputs as the data file and the settings
// file hold them, reading and writing data files, the settings file, new
// data, and undo and redo of every input.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chain/app/chain1.h"
#include "chain/core/chain_text.h"
#include "chain/files/chain_undo.h"
#include "common/text_helpers.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// Title and question handed to the document commands through NewDataTexts in MakeDocument.
constexpr const char* kNewTitle = "データ消去";
constexpr const char* kNewQuestion = "現設定データを消去してもよろしいですか？";

// Selects `index` when the list has it (−1: no selection); an index the list
// does not have is passed over and the list keeps its selection.
void SelectIndex(QComboBox* box, int index) {
  // The lower bound is −1 and not 0 because Qt takes −1 as "no entry". With 5 entries, −1 to 4 are
  // applied and 5 leaves the choice as it was.
  if (index >= -1 && index < box->count()) box->setCurrentIndex(index);
}

// Selects the entry whose text is `text`, blanks at the ends aside (""
// selects none); a text the list does not have is passed over.
void SelectText(QComboBox* box, const std::string& text) {
  // A value of blanks only counts as "" too, so it clears the choice and is not searched for.
  if (TrimBlanks(text).empty()) {
    box->setCurrentIndex(-1);
    return;
  }
  for (int i = 0; i < box->count(); ++i) {
    // Both sides are trimmed, so padding in an entry or in the stored value does not prevent a
    // match. The first matching entry wins.
    if (TrimBlanks(S(box->itemText(i))) == TrimBlanks(text)) {
      box->setCurrentIndex(i);
      return;
    }
  }
}

}  // namespace

// The hooks capture this window and hold no copy of its data, so they read and write the live
// controls and must not be called once the window is gone.
UndoHooks Chain1::MakeUndoHooks() {
  UndoHooks h;
  // The index and the direction are ignored: this window records its steps with index 0, and a
  // value is put back the same way for undo and redo.
  h.PutBack = PutBackInPlace(this, [this](int item, int, const std::string& value, char) { PutBack(item, value); });
  h.Text = [this](int item, int) { return UndoText(item); };
  h.Data = File.UndoAccess(RestoringData);
  FillUndoHooks(h, Memory);
  return h;
}

// The variables are passed as pointers, so the document commands and the window work on the same
// DataChanged flag, folders and report settings.
DocumentCommands Chain1::MakeDocument(ProgramState& st) {
  DocumentVariables vars{&DataChanged, &Settings.DataFolder, &DataFileFolder,
                         &st.Report.ReportSettings.OutFileName, &st.Report.ReportSettings};
  DocumentHooks hooks = WindowDocumentHooks({.Window = this,
                                              .Undo = &Undo,
                                              .ResetData = [this] { ResetData(); },
                                              .FirstTab = &Tab1,
                                              .Memory = &Memory,
                                              .MemoryView = &FrmMemory,
                                              .DisableMc = true});
  hooks.SaveSettings = [this] { return SaveSettings(); };
  ReadWriteThrough(hooks, File);
  return DocumentCommands(ChainDataKind(), vars, hooks, NewDataTexts{kNewTitle, kNewQuestion, {}});
}

// ---- inputs ---------------------------------------------------------------------------------

ChainInputs Chain1::CurrentInputs() const {
  // Lists are kept as indexes, −1 for no choice, and boxes as their raw text, so a half-typed
  // number is kept as it stands.
  ChainInputs in;
  in.Kikai = ComboKikai->currentIndex();
  in.Joken = ComboJoken->currentIndex();
  in.Power = S(TxtPower->text());
  in.Nrpm = S(txtNrpm->text());
  in.T1 = ComboT1->currentIndex();
  in.Retu = ComboRetu->currentIndex();
  in.SRMin = S(TxtSRMin->text());
  in.Yobi = ComboYobi->currentIndex();
  in.T2 = ComboT2->currentIndex();
  in.X2 = S(TxtX2->text());
  in.Y2 = S(TxtY2->text());
  in.KomaA = ComboKomaA->currentIndex();
  in.Tension = ComboTension->currentIndex();
  // Tells a type that is merely chosen from one that was carried out: type 2 with TensionState 0
  // gives true, type 2 with a standing tension gives false, and so does no type at all.
  in.Untensioned = TensionState == 0 && in.Tension >= 0;
  return in;
}

ChainListSizes Chain1::ListSizes() const {
  // Chains come first, then tensioners. The sizes come from the tables, not from what the lists
  // show.
  return {static_cast<int>(Chains.size()), static_cast<int>(Tensioners.size())};
}

void Chain1::ApplyInputs(const ChainInputs& in) {
  // While this is 1, CalcChainSelection and LayoutChainPath return at once, so no half-filled set
  // of inputs is calculated or drawn. The results stay the old ones until the next calculation.
  LoadingData = 1;
  SelectIndex(ComboKikai, in.Kikai);
  SelectIndex(ComboJoken, in.Joken);
  TxtPower->setText(Q(in.Power));
  txtNrpm->setText(Q(in.Nrpm));
  // T1 before T2: choosing T1 rebuilds the T2 list.
  SelectIndex(ComboT1, in.T1);
  SelectIndex(ComboRetu, in.Retu);
  TxtSRMin->setText(Q(in.SRMin));
  SelectIndex(ComboYobi, in.Yobi);
  SelectIndex(ComboT2, in.T2);
  TxtX2->setText(Q(in.X2));
  TxtY2->setText(Q(in.Y2));
  SelectIndex(ComboKomaA, in.KomaA);
  // This only chooses the type. The tensioning itself has to be run separately, through
  // TensionChain.
  SelectIndex(ComboTension, in.Tension);
  // The next undo step of a list takes its old value from here, so it must match what the lists
  // show, including those whose index was passed over.
  RememberListChoices();
  // Runs while LoadingData is still 1, so handlers called by waiting events do not calculate
  // either.
  QCoreApplication::processEvents();
  ComboT2->repaint();
  // A read always ends here, so that the window never stops recalculating.
  LoadingData = 0;
}

// ---- data files --------------------------------------------------------------------------

bool Chain1::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) {
  return File.WriteDataFile(folder, name, comment);
}

bool Chain1::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  return File.ReadDataFile(folder, name, comment);
}

bool Chain1::SaveSettings() {
  // The window's place, inputs and link display go into Settings first, because the save writes
  // from that structure.
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  StoreLastRun(Settings.Inputs, CurrentInputs(), Settings.LastRunWaits);
  Settings.DspKoma = ChkDspKoma->isChecked() ? 1 : 0;
  return SaveChainSettings(Settings, st_);
}

void Chain1::ResetData() {
  // Holds back the calculation while the thirteen inputs are emptied one by one; a single run
  // follows at the end.
  LoadingData = 1;
  for (QComboBox* box : {ComboKikai, ComboJoken}) box->setCurrentIndex(-1);
  TxtPower->clear();
  txtNrpm->clear();
  ComboT1->setCurrentIndex(-1);
  ComboRetu->setCurrentIndex(-1);
  TxtSRMin->clear();
  ComboYobi->setCurrentIndex(-1);
  ComboT2->setCurrentIndex(-1);
  TxtX2->clear();
  TxtY2->clear();
  ComboKomaA->setCurrentIndex(-1);
  ComboTension->setCurrentIndex(-1);
  // Must come before the calculation, which returns at once while the flag is 1.
  LoadingData = 0;
  CalcChainSelection();
  Tab1->setCurrentIndex(0);
  setWindowTitle(Q(kChainCaption));
}

// ---- undo --------------------------------------------------------------------------------

void Chain1::RecordUndo(int item, const std::string& oldText, const std::string& newText) {
  Undo.RecordUndo(item, 0, oldText, newText);
}

void Chain1::UndoRedo(char direction) { Undo.UndoRedo(direction); }

// PutBack and UndoText both find their control here, so a new undoable input needs its case in
// this switch to be restored and read.
QWidget* Chain1::UndoControl(int item) const {
  switch (item) {
    case kChainItemKikai: return ComboKikai;
    case kChainItemJoken: return ComboJoken;
    case kChainItemT1: return ComboT1;
    case kChainItemRetu: return ComboRetu;
    case kChainItemYobi: return ComboYobi;
    case kChainItemT2: return ComboT2;
    case kChainItemKomaA: return ComboKomaA;
    case kChainItemTension: return ComboTension;
    case kChainItemPower: return TxtPower;
    case kChainItemNrpm: return txtNrpm;
    case kChainItemSRMin: return TxtSRMin;
    case kChainItemX2: return TxtX2;
    case kChainItemY2: return TxtY2;
    default: return nullptr;
  }
}

void Chain1::PutBack(int item, const std::string& value) {
  const int tab = ChainUndoTab(item);
  // The page is brought forward first, so that the control is visible when it gets the focus
  // below. A negative tab leaves the page as it is.
  if (tab >= 0) Tab1->setCurrentIndex(tab);
  const int whole = ChainWhole(value);
  switch (item) {
    case kChainItemTab:
      PutBackPage(Tab1, whole);
      return;
    case kChainItemTensioned:
      // The value is the state to return to, 1 for released and 0 for tensioned. A tensioning is
      // recorded as "1" to "0", so its undo arrives with "1" and releases; its redo arrives with
      // "0" and tensions again.
      if (whole != 0) {
        ReleaseTension();
      } else {
        // Passing false marks this as no click, so a missing type or chain length ends it without
        // a message.
        TensionChain(false);
      }
      return;
    default:
      break;
  }
  QWidget* control = UndoControl(item);
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setText(Q(value));
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // T2's steps hold the teeth, not the index: "30" is found wherever the rebuilt list now has
    // it, and a list without it keeps its choice.
    if (item == kChainItemT2) {
      SelectText(combo, value);
    } else {
      SelectIndex(combo, whole);
    }
  }
  if (control) control->setFocus();
}

// Must give each value in the form PutBack reads, or a step could not be restored: an index as
// text for the tab and the lists, the plain text for the boxes.
std::optional<std::string> Chain1::UndoText(int item) const {
  if (item == kChainItemTab) return SignedText(Tab1->currentIndex());
  const QWidget* control = UndoControl(item);
  if (const auto* box = qobject_cast<const QLineEdit*>(control)) return S(box->text());
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    // With no teeth chosen T2 gives "", which SelectText turns back into no selection; the other
    // lists give their index −1 for that.
    return item == kChainItemT2 ? ChosenText(combo) : SignedText(combo->currentIndex());
  }
  // The tensioning buttons are actions, no inputs.
  return std::nullopt;
}

}  // namespace zel
