// Data files, the settings file, undo and the calculation memory of the
// shaft window: what the shared document commands, undo and memory do for
// the shaft.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/textio.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "shaft/app/jiku.h"
#include "shaft/files/shaft_undo.h"
#include "frame/data_file_commands.h"

namespace zel {

ShaftShownTexts Jiku::ShownTexts() const {
  ShaftShownTexts t;
  t.Material = MaterialShown();
  t.Yang = S(TxtYang->text());
  t.Yoko = S(TxtYoko->text());
  t.Mitudo = S(TxtMitudo->text());
  t.Kigou = S(TxtKigou->text());
  t.TuyosaM = S(TxtTuyosaM->text());
  t.TuyosaS = S(TxtTuyosaS->text());
  t.TuyosaT = S(TxtTuyosaT->text());
  return t;
}

DataFileAccess Jiku::ClosingEditors(DataFileAccess access) {
  // Read data replaces the model only after the row editors are closed: an
  // editor left open would otherwise write its row's old values into the
  // data just read when the tables are shown again.
  auto prepare = access.Prepare;
  access.Prepare = [this, prepare](const std::string& folder,
                                   const std::string& name) -> std::optional<PreparedData> {
    auto prepared = prepare(folder, name);
    if (prepared) {
      auto commit = prepared->Commit;
      prepared->Commit = [this, commit] {
        CommitNodeRow(0);
        CommitElementRow(0);
        commit();
      };
    }
    return prepared;
  };
  return access;
}

UndoHooks Jiku::MakeUndoHooks() {
  UndoHooks h = ShaftUndoHooks(DataFile);
  h.Data = ClosingEditors(h.Data);
  h.PutBack = PutBackInPlace(this, [this](int item, int index, const std::string& value, char direction) {
    PutBack(item, index, value, direction);
  });
  h.Text = [this](int item, int index) { return UndoText(item, index); };
  h.MemoText = [this] { return S(TxtClcMemoCom->text()); };
  h.SetMemoText = [this](const std::string& text) {
    TxtClcMemoCom->setText(Q(text));
    Memory.View.MemoText = text;
  };
  h.ClearMemoHighlight = [this] {
    Memory.ClearHighlight(true);
    FrmMemory->ShowMemoryView();
  };
  h.ButtonsChanged = [this](bool undoEnabled, bool redoEnabled) {
    BtnUndoRedo[0]->setEnabled(undoEnabled);
    BtnUndoRedo[2]->setEnabled(undoEnabled);
    BtnUndoRedo[1]->setEnabled(redoEnabled);
    BtnUndoRedo[3]->setEnabled(redoEnabled);
  };
  h.AfterUndoRedo = [this] {
    // Whatever the step put back (a value, a row, the whole data), both
    // tables show the data as they now stand.
    ShowTableRows();
    Model.ResultValid = 0;
    DrawShaftImage();
    DataChanged = 1;
  };
  h.OnInit = [this] {
    DeletedRows.clear();
    RowsOfDeleteSteps.clear();
    StepsAsideOfDelete = 0;
  };
  return h;
}

MemoryHooks Jiku::MakeMemoryHooks() {
  MemoryHooks h = ShaftMemoryHooks(DataFile);
  h.Data = ClosingEditors(h.Data);
  h.Calculate = [this] { BtnClc_Click(); };
  return h;
}

void Jiku::WireFiles() {
  DataFile.ShownTexts = [this] { return ShownTexts(); };
  DataFile.MaterialList = [this] { return MaterialList(); };
  DataFile.AfterRead = [this] {
    RedrawHold = 0;
    ShowDataBusy = 0;
    LoadingHold = 0;
    KeepReadMaterial();
    // The model now holds the file's values in the file's unit system. The
    // boxes follow it; the file's own material values then replace them
    // (ShowData), and are not overwritten with the boxes' earlier texts.
    const bool engineering = Model.UnitSystem != 0;
    if (engineering != ShownInEngineeringUnits()) ConvertShownValues(engineering, false);
    switchTexts_.Forget();
    SetUnitLabels(Model.UnitSystem);
    DataChanged = 1;
    ShowData();
    DrawShaftImage();
  };
  for (QPushButton* b : BtnUndoRedo) b->setEnabled(false);
}

void Jiku::RecordUndo(int item, int index, const std::string& oldText, const std::string& newText) {
  const bool recorded = Undo.RecordUndo(item, index, oldText, newText);
  if (item == kUndoNodeRow && oldText == "DEL") {
    if (recorded && !DeletedRows.empty()) RowsOfDeleteSteps.push_back({DeletedRows.back(), StepsAsideOfDelete});
    StepsAsideOfDelete = 0;
  }
}

void Jiku::SetDeletedRowStepsAside(int node) { StepsAsideOfDelete = Undo.SetAsideIndex(node); }

void Jiku::RowRestored(const DeletedRow& row, int node) {
  if (UndoingDelete) return;
  for (auto step = RowsOfDeleteSteps.rbegin(); step != RowsOfDeleteSteps.rend(); ++step) {
    if (step->Restored || !(step->Row == row)) continue;
    Undo.BringBackIndex(step->StepsAside, node);
    step->StepsAside = 0;
    step->Restored = true;
    return;
  }
}

void Jiku::UndoRedo(char direction) { Undo.UndoRedo(direction); }

void Jiku::BtnUndoRedo_Click(int index) {
  // The release leaves the rows in the order the window shows: a tidy-up
  // here would be a step of its own, the one this press then took back,
  // and the redo would sort rows the user never saw sorted.
  if (!OptNodeImg[0]->isChecked()) {
    releasingForUndo_ = true;
    OptNodeImg[0]->setChecked(true);
    releasingForUndo_ = false;
  }
  UndoRedo(index == 0 || index == 2 ? 'U' : 'R');
}

void Jiku::PutBack(int item, int index, const std::string& value, char direction) {
  const ShaftUndoTarget t = ShaftUndoTargetOf(item, index);
  using K = ShaftUndoTarget::Kind;
  switch (t.kind) {
    case K::NodeEditor: {
      QLineEdit* box = RowEditorOf(item);
      const bool typingThere = box && box->hasFocus() && index == ChosenNodeRow();
      TabMain->setCurrentIndex(0);
      GridNode->SetRow(t.Row);
      GridNode->SetCol(t.Column);
      // The row comes into view as a click brings it; the scroll closes the
      // editors, which open again where the row now stands.
      GridNode->ShowCell(t.Row, t.Column);
      if (index != CurNodeRow || TxtPos->isHidden()) CommitNodeRow(-1);
      if (box) {
        PutBackIntoEditor(box, value, typingThere);
      } else if (item == kUndoSupport) {
        const int entry = ComboSup->findText(Q(value));
        if (entry >= 0) ComboSup->setCurrentIndex(entry);
        ComboSup->setFocus();
      }
      return;
    }
    case K::ElemEditor: {
      QLineEdit* box = RowEditorOf(item);
      const bool typingThere = box->hasFocus() && index == ChosenElemRow();
      TabMain->setCurrentIndex(1);
      GridElem->SetRow(t.Row);
      GridElem->SetCol(t.Column);
      GridElem->ShowCell(t.Row, t.Column);
      if (index != CurElemRow || TxtLoadE->isHidden()) CommitElementRow(-1);
      PutBackIntoEditor(box, value, typingThere);
      return;
    }
    case K::Material: {
      TabMain->setCurrentIndex(1);
      CommitElementRow(0);
      ComboZai->setFocus();
      const std::optional<std::string> own = OwnMaterialOfStep(value);
      int entry = own ? -1 : MaterialEntry(value, MaterialList().Entries);
      // The data's own material, which the list lacks or whose values the
      // read kept, comes back under "任意".
      if (entry < 0 && !value.empty()) {
        UnlistedMaterial = own ? *own : value;
        entry = ComboZai->findText(Q(kShaftFreeMaterial));
      }
      if (entry >= 0) ComboZai->setCurrentIndex(entry);
      return;
    }
    case K::MaterialBox: {
      TabMain->setCurrentIndex(1);
      MaterialBoxControls()[static_cast<size_t>(t.Column)]->setText(Q(value));
      return;
    }
    case K::Tab:
      PutBackPage(TabMain, HeldSmallInt(Val(value)));
      return;
    case K::NodeRow:
      TabMain->setCurrentIndex(0);
      CommitNodeRow(0);
      if (value == "DEL") {
        // The restore takes the row from the top of the stack: the step's
        // own row goes there first unless it is there already. The row's
        // steps come back with it, at the place it takes.
        int stepsAside = 0;
        if (!RowsOfDeleteSteps.empty()) {
          const DeleteStep step = RowsOfDeleteSteps.back();
          RowsOfDeleteSteps.pop_back();
          if (step.Restored) return;
          stepsAside = step.StepsAside;
          if (DeletedRows.empty() || !(DeletedRows.back() == step.Row)) DeletedRows.push_back(step.Row);
        }
        UndoingDelete = true;
        BtnNodeCmd_Click(3);
        UndoingDelete = false;
        Undo.BringBackIndex(stepsAside, CurNodeRow);
        // The row brought back is where the undo leaves the user.
        if (!TxtPos->isHidden()) TxtPos->setFocus();
      } else if (value == "ADD" || value == "INS") {
        OpenNodeEditorsOn(t.Row + 1);
        BtnNodeCmd_Click(2);
      }
      return;
    default:
      (void)direction;
      return;
  }
}

void Jiku::PutBackIntoEditor(QLineEdit* box, const std::string& value, bool typingThere) {
  box->setText(Q(value));
  box->setFocus();
  // Entered anew, as a click on its cell enters it, the box has its whole
  // text selected, so that the next key replaces the value put back; the
  // user who was typing in it goes on from where the undo left off.
  if (!typingThere) box->selectAll();
}

QLineEdit* Jiku::RowEditorOf(int item) const {
  switch (item) {
    case kUndoNodeX: return TxtPos;
    case kUndoLoadF: return TxtLoadF;
    case kUndoLoadD: return TxtLoadD;
    case kUndoLoadM: return TxtLoadM;
    case kUndoLoadT: return TxtLoadT;
    case kUndoDiaOut: return TxtDiaOut;
    case kUndoDiaIn: return TxtDiaIn;
    case kUndoLoadE: return TxtLoadE;
    default: return nullptr;
  }
}

std::optional<std::string> Jiku::UndoText(int item, int index) const {
  using K = ShaftUndoTarget::Kind;
  switch (ShaftUndoTargetOf(item, index).kind) {
    case K::NodeEditor:
    case K::ElemEditor: {
      // A row whose editors are open shows them; any other row shows what
      // its editors would open with.
      const bool node = item <= kUndoLoadT;
      const bool open = node ? index == CurNodeRow && !TxtPos->isHidden()
                             : index == CurElemRow && !TxtLoadE->isHidden();
      if (open) return S(item == kUndoSupport ? ComboSup->currentText() : RowEditorOf(item)->text());
      const int rows = node ? Model.NodeCount : Model.NodeCount - 1;
      if (index < 1 || index > rows) return std::nullopt;
      const size_t i = static_cast<size_t>(index);
      switch (item) {
        case kUndoNodeX: return NumberText(Model.NodeX[i]);
        case kUndoSupport: return Model.NodeSupport[i];
        case kUndoLoadF: return NumberText(Model.LoadF[i]);
        case kUndoLoadD: return NumberText(Model.LoadD[i]);
        case kUndoLoadM: return NumberText(Model.LoadM[i]);
        case kUndoLoadT: return NumberText(Model.LoadT[i]);
        case kUndoDiaOut: return NumberText(Model.DiaOut[i]);
        case kUndoDiaIn: return NumberText(Model.DiaIn[i]);
        default: return NumberText(Model.LoadE[i]);
      }
    }
    case K::Material:
      return MaterialStepText();
    case K::MaterialBox:
      return S(MaterialBoxControls()[static_cast<size_t>(index)]->text());
    case K::Tab:
      return std::to_string(TabMain->currentIndex());
    default:
      return std::nullopt;
  }
}

// ---- data files ----------------------------------------------------------------

void Jiku::MnuRead_Click() { BtnRead_Click(); }

void Jiku::BtnRead_Click() {
  // Before the open takes the rows: its question or dialog cancelled must
  // leave an editor as typed.
  if (!RowEditorsTaken()) return;
  Document.Open();
}

void Jiku::BtnSave_Click() { Document.Save(); }

// `st` stands for st_, which is not yet bound while the window is made.
DocumentCommands Jiku::MakeDocument(ProgramState& st) {
  DocumentHooks h = WindowDocumentHooks({.Window = this, .Memory = &Memory, .MemoryView = &FrmMemory});
  h.CommitEditors = [this] {
    CommitNodeRow(0);
    CommitElementRow(0);
    OptNodeImg[0]->setChecked(true);
  };
  // An editor left without a number is named and not taken: the question
  // answered キャンセル, or a save it refuses or that is cancelled, leaves
  // it as typed; いいえ ends with the number its row holds.
  h.BeforeCloseQuestion = [this] {
    if (!RowEditorsTaken()) return;
    CommitNodeRow(0);
    CommitElementRow(0);
  };
  h.HasData = [this] { return Model.NodeCount != 0; };
  h.SaveSettings = [this] { return SaveSettings(); };
  // The picture is not redrawn while the file is read; reading it releases
  // the hold.
  h.Read = [this](const std::string& folder, std::string& name, std::string& comment) {
    RedrawHold = 1;
    if (DataFile.ReadDataFile(folder, name, comment)) return true;
    RedrawHold = 0;
    return false;
  };
  h.Write = [this](const std::string& folder, std::string& name, const std::string& comment) {
    return DataFile.WriteDataFile(folder, name, comment);
  };
  h.TableTexts = [this] {
    const ShaftShownTexts shown = ShownTexts();
    return std::vector<KeptText>{{TextKind::Name, shown.Material}, {TextKind::Name, shown.Kigou}};
  };
  // The open command's completion is the fixed message.
  h.OpenDoneMessage = nullptr;
  h.AfterOpen = [this] {
    BtnClc->setFocus();
    Undo.UndoRecording = -1;
    Undo.InitUndo();
  };
  const DocumentVariables vars{&DataChanged, &Settings.DataFolder, &CurrentFolder,
                               &st.Report.ReportSettings.OutFileName, &st.Report.ReportSettings};
  const NewDataTexts newTexts{"新規（現データの消去）", "現データをすべて消去してもよろしいですか？",
                              "消去するデータがありません。"};
  return DocumentCommands(ShaftDataKind(), vars, std::move(h), newTexts);
}

bool Jiku::SaveSettings() {
  // The client area's place and size, as the start gives them back: a frame
  // position restored as the client's would move the window at every start.
  Settings.HasWindowRect = true;
  Settings.WindowRect = ClientPlaceTwips(this);
  Settings.MaterialBoxes = ShownTexts();
  for (int c = 0; c < kGridResColumns; ++c) {
    Settings.GridResWidths[static_cast<size_t>(c)] = GridRes->ColWidthTwips(c);
  }
  for (int c = 0; c < kGridTrqColumns; ++c) {
    Settings.GridTrqWidths[static_cast<size_t>(c)] = GridTrq->ColWidthTwips(c);
  }
  const std::string caption = S(windowTitle());
  const size_t open = caption.find(" - [");
  Settings.CaptionFileName =
      open == std::string::npos || caption.size() < open + 5 ? std::string()
                                                             : caption.substr(open + 4, caption.size() - open - 5);
  Settings.SunCadIndex = st_.Assist.SunCadIndex;
  Settings.SunRoundIndex = st_.Assist.SunRoundIndex;
  return zel::SaveSettings(Settings, Model, st_);
}

}  // namespace zel
