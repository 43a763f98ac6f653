// Start and end of the shaft window: the load handler with the settings
// file, the material table, the report template, the command line and the
// start-up choice; closing with the question to save.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "common/files.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/template_file.h"
#include "common/ui/flex_grid.h"
#include "shaft/app/jiku.h"
#include "shaft/files/shaft_undo.h"
#include "shaft/outputs/shaft_outputs.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "shaft/picture/shaft_picture.h"
#include "frame/data_file_commands.h"

namespace zel {

bool Jiku::Form_Load(const std::string& commandLine) {
  st_.StartUp.SnapshotPrefix = kShaftSnapshotPrefix;
  st_.StartUp.MemoPrefix = kShaftMemoPrefix;
  if (!StartUpCommon(st_.StartUp, st_.Report, this, ShaftConstants(), StartEnv)) {
    Ended = true;
    return false;
  }

  // From here a step that fails is passed over.
  BaseCaption = S(windowTitle());
  MoveWindowTwips(this, std::nullopt, std::nullopt);

  Settings.SetStartFolders(st_);
  NameUndoEngine(Undo, st_.StartUp);
  Undo.InitUndo();
  Undo.UndoRecording = 0;
  Model.UnitSystem = 0;
  st_.Report.ReportSettings.FileFlag = 1;
  st_.Report.ReportSettings.DateFlag = 1;
  st_.Report.ReportSettings.Delims = {"[", "]", "-"};

  LoadingHold = 1;
  HasLastRun = ReadSettings(Settings, Model, st_);
  const bool hasSettings = HasLastRun;
  st_.Assist.SunCadIndex = Settings.SunCadIndex;
  st_.Assist.SunRoundIndex = Settings.SunRoundIndex;
  // The saved values stand in the saved unit system: only the labels follow.
  SetUnitLabels(Model.UnitSystem);
  if (hasSettings) {
    const ShaftShownTexts& b = Settings.MaterialBoxes;
    TxtYang->setText(Q(b.Yang));
    TxtYoko->setText(Q(b.Yoko));
    TxtMitudo->setText(Q(b.Mitudo));
    TxtKigou->setText(Q(b.Kigou));
    TxtTuyosaM->setText(Q(b.TuyosaM));
    TxtTuyosaS->setText(Q(b.TuyosaS));
    TxtTuyosaT->setText(Q(b.TuyosaT));
  }
  if (Settings.HasWindowRect && Settings.WindowRect.Width > 0 && Settings.WindowRect.Height > 0) {
    // The rectangle SaveSettings wrote: the client area's, not the frame's.
    const ReportRect& r = Settings.WindowRect;
    SetClientPlaceTwips(this, r.Left, r.Top, r.Width, r.Height);
  }

  ReadMaterialTable();
  SetupGridColumns();

  for (size_t k = 1; k <= kShaftReportSections.size(); ++k) {
    const ShaftSectionDef& def = kShaftReportSections[k - 1];
    st_.Report.ReportSections.Keys[k] = def.Key;
    st_.Report.ReportSections.EndKeys[k] = std::string(def.Key) + "_END";
    st_.Report.ReportSections.ColCount[k] = def.Columns;
  }
  if (!ReadReportTemplate()) {
    Ended = true;
    return false;
  }
  st_.Report.ReportSettings.ImgScale = 100;
  st_.Report.ReportSettings.PrintDocName = "Korvanaゼルヴァ・" + BaseCaption;

  Model.ResultValid = 0;
  ApplyUnitSystem();
  LoadingHold = 0;

  Memory.Start();
  FrmMemory->ShowMemoryView();
  BtnZMBak->setEnabled(false);
  BtnNodeCmd[3]->setEnabled(false);

  show();
  DataChanged = 0;

  // The data file named on the command line.
  if (const auto comment = Document.OpenCommandLine(commandLine, OpenFolder)) st_.StartUp.LineBuf = *comment;
  if (st_.Report.ReportSettings.OutFileName.empty()) {
    StartUpChoice();
    if (Ended) return false;
  }
  DataChanged = 0;
  Undo.UndoRecording = -1;
  Undo.UndoGuard = -1;
  return true;
}

void Jiku::StartUpChoice() {
  const bool hasSettings = HasLastRun;
  auto startFromZero = [this] {
    ResetData();
    if (ComboZai->count() > 0) {
      if (ComboZai->currentIndex() == 0) {
        ComboZai_Click();
      } else {
        ComboZai->setCurrentIndex(0);
      }
    }
    BtnNodeCmd[0]->setFocus();
  };
  for (;;) {
    StartUp dialog(st_.StartUp, StartUpKind::Shaft, this);
    dialog.BtnStart[3]->setEnabled(hasSettings);
    RunModal(dialog);
    switch (st_.StartUp.DlgResult) {
      case 0:
        startFromZero();
        return;
      case 1: {
        st_.StartUp.DlgResult = 0;
        SizeSet sizeSet(st_, Settings, this);
        RunModal(sizeSet);
        if (st_.StartUp.DlgResult != 1) break;
        startFromZero();
        Picture().ViewPanX = Picture().ViewPanY = 0;
        Picture().ViewScale = 1.0;
        DrawShaftImage();
        return;
      }
      case 2:
        MnuRead_Click();
        if (!st_.Report.ReportSettings.OutFileName.empty()) return;
        break;
      case 3:
        ShowDataBusy = 0;
        LoadingHold = 0;
        // The boxes hold the last run's material values: the table is asked
        // about them as a read asks about a file's.
        if (!Settings.MaterialBoxes.Material.empty()) TakeShownMaterial(Model, Settings.MaterialBoxes);
        DataFile.TakeMaterialAsRead([this] {
          KeepReadMaterial();
          ShowData();
          RedrawHold = 0;
          DrawShaftImage();
        });
        DataChanged = 0;
        return;
      default:
        Ended = true;
        hide();
        return;
    }
  }
}

void Jiku::ReadMaterialTable() {
  TableNotes notes;
  const auto rows = ReadShaftMaterialTable(st_.StartUp.WorkPath, &notes);
  MatTbl = rows ? *rows : std::vector<ShaftMaterialRow>();
  {
    const QSignalBlocker block(ComboZai);
    ComboZai->clear();
    // A table that is there but holds no material (another table under its
    // name, or refused for a line that reads as no material) is named as
    // well; either way the start goes on with "任意".
    SayTableBadLines(kShaftMaterialTableNaming, kShaftMaterialFile, notes.BadLines);
    if (!rows || rows->empty()) {
      const TableNaming& naming = kShaftMaterialTableNaming;
      platform().MsgBox(
          rows ? TableProblemText(naming, kShaftMaterialFile, notes)
               : TableProblemText(naming, kShaftMaterialFile, TableProblem::Missing),
          vbExclamation, naming.Title);
    }
    for (const ShaftMaterialRow& row : MatTbl) ComboZai->addItem(Q(row.Name));
    ComboZai->addItem(Q(kShaftFreeMaterial));
    ComboZai->setCurrentIndex(-1);
  }
  const int match = MaterialEntry(Model.MatName, MaterialList().Entries);
  if (match >= 0) ComboZai->setCurrentIndex(match);
}

bool Jiku::ReadReportTemplate() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  const report::TemplateShape shape = ShaftTemplateShape();
  if (!report::ReadStartTemplate({report::TemplateFolder(st_.StartUp.WorkPath)}, st_.Report.TemplateExt,
                                 rs.TemplateName, shape, st_.Report.ReportSections, st_.Report.TemplateGrid)) {
    return false;
  }
  report::ApplyTemplateGrid(st_.Report.TemplateGrid, shape, rs, st_.Report.ReportSections);
  return true;
}

bool Jiku::Form_Unload() {
  if (Document.CloseQuestion()) return true;
  Ended = true;
  return false;
}

void Jiku::MnuEnd_Click() { Document.End(kShaftSettingsFile); }

}  // namespace zel
