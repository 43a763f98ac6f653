// Start, data and end of the shaft power window: the load handler with the settings file, the report template, the command line
// and the start-up choice; reading and writing data, new data, the settings
// file and closing with the question to save.
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_text.h"
#include "power/app/power1.h"
#include "power/files/power_undo.h"
#include "report/template_file.h"

namespace zel::power {

namespace {

constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_pw.pdf";
constexpr const char* kNewTitle = "現データ消去";
constexpr const char* kNewQuestion = "現設定データを消去してもよろしいですか？";

}  // namespace

// False always goes with Ended set: the common start failed, the report template could not be
// read, or the start-up choice ended the program. The undo flags are 0 while the boxes are filled
// and become -1 only on the successful way out.
bool Power1::Form_Load(const std::string& commandLine) {
  st_.StartUp.MemoPrefix = kPowerMemoPrefix;
  if (!StartUpCommon(st_.StartUp, st_.Report, this, PowerConstants(), StartEnv)) {
    Ended = true;
    return false;
  }
  // From here a step that fails is passed over.
  BaseCaption = S(windowTitle());
  Settings.SetStartFolders(st_);
  NameUndoEngine(Undo, st_.StartUp);
  Undo.InitUndo();
  UndoReady() = 0;
  UndoNotReplaying() = 0;
  st_.Assist.SunRoundIndex = 2;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};

  const bool hasSettings = ReadPowerSettings(Settings, st_);
  // Without a settings file the window starts in engineering units with torques given; both
  // switches need a value because they are read below either way.
  if (!hasSettings) Settings.Data.UnitSI = Settings.Data.ControlByTime = 0;
  if (!ReadReportTemplate()) {
    Ended = true;
    return false;
  }
  // Placed before show(), so the window does not first appear somewhere else.
  MoveWindowTwips(this, Settings.Left, Settings.Top);
  Model.GD2Const = GD2Constant();

  // Switches first, then the texts as typed: the restored numbers are not converted.
  Model.UnitSI = Settings.Data.UnitSI == 1 ? 1 : 0;
  OptGD2[Model.UnitSI == 1 ? 1 : 0]->setChecked(true);
  ApplyUnitSystem();
  Model.ControlByTime = Settings.Data.ControlByTime == 1 ? 1 : 0;
  OptSeigyo[Model.ControlByTime == 1 ? 1 : 0]->setChecked(true);
  ApplyControlMethod();
  // The lock stays on after the texts are in. ResetData and the second start-up choice set it back
  // to 0 before they calculate.
  CalcLock = 1;
  if (hasSettings) {
    TxtTitle->setText(Q(Settings.Data.Inputs.Title));
    PutInputs(Settings.Data.Inputs);
  }
  ForgetSwitchedTexts();
  OutputsEnabled = false;
  UpdateOutputButtons();

  Memory.Start();
  FrmMemory->ShowMemoryView();
  show();
  DataChanged = 0;

  if (const auto memo = Document.OpenCommandLine(commandLine, DataFileFolder)) st_.StartUp.LineBuf = *memo;
  // MakeDocument hands this name to the document commands. If it is filled after the command line
  // was handled, there is already a data file and the start-up choice is skipped.
  if (rs.OutFileName.empty()) {
    StartUpChoice(hasSettings);
    if (Ended) return false;
  }
  // Cleared a second time, since the command line or the start-up choice may have rewritten the
  // boxes after the first time.
  DataChanged = 0;
  UndoReady() = -1;
  UndoNotReplaying() = -1;
  return true;
}

bool Power1::ReadReportTemplate() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // The checked name is stored back, so the read below and later users of the settings work with
  // the same name.
  rs.TemplateName = SafeTemplateName(rs.TemplateName, st_.Report.TemplateExt);
  const report::TemplateShape shape = PowerTemplateLayout().Shape;
  if (!report::ReadStartTemplate({report::TemplateFolder(st_.StartUp.WorkPath)}, st_.Report.TemplateExt,
                                 rs.TemplateName, shape, st_.Report.ReportSections, st_.Report.TemplateGrid)) {
    return false;
  }
  // Reached only after a successful read; the grid and sections it works on are the ones
  // ReadStartTemplate was given to fill.
  report::ApplyTemplateGrid(st_.Report.TemplateGrid, shape, rs, st_.Report.ReportSections);
  return true;
}

// The callbacks are told apart by position alone: new data, the data already in the boxes, a data
// file, end.
void Power1::StartUpChoice(bool hasSettings) {
  RunStartUpChoice(st_.StartUp, hasSettings, this,
                   {[this] { ResetData(); },
                    [this] {
                      // Form_Load has already put the restored texts into the boxes, so releasing
                      // the lock and calculating once is enough.
                      CalcLock = 0;
                      CalcPower();
                      DataChanged = 0;
                    },
                    [this] {
                      MnuRead_Click();
                      // A read that leaves no file name is reported as false, so the caller can
                      // tell that no data was chosen.
                      return !st_.Report.ReportSettings.OutFileName.empty();
                    },
                    [this] {
                      DataChanged = 0;
                      // Form_Load tests this right after the choice and then returns false.
                      Ended = true;
                      hide();
                    }});
}

// True leaves Ended untouched, so the window goes on; false comes with Ended set.
bool Power1::Form_Unload() {
  if (Document.CloseQuestion()) return true;
  Ended = true;
  return false;
}

void Power1::BtnRead_Click() { Document.Open(); }

void Power1::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

void Power1::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, kTutorial); }
void Power1::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

// ---- data ---------------------------------------------------------------------------------------

void Power1::ApplyData(const PowerData& d) {
  TxtTitle->setText(Q(d.Inputs.Title));
  // The switches are set before the texts, as on loading, so that numbers from the data are not
  // converted to another unit system.
  Model.UnitSI = d.UnitSI == 1 ? 1 : 0;
  OptGD2[Model.UnitSI == 1 ? 1 : 0]->setChecked(true);
  ApplyUnitSystem();
  Model.ControlByTime = d.ControlByTime == 1 ? 1 : 0;
  OptSeigyo[Model.ControlByTime == 1 ? 1 : 0]->setChecked(true);
  ApplyControlMethod();
  // Holds back the calculation while the boxes are a mix of old and new texts; CalcPower then runs
  // once on the full set.
  CalcLock = 1;
  PutInputs(d.Inputs);
  // Texts kept from an earlier switch belong to the replaced boxes and must not come back on the
  // next switch.
  ForgetSwitchedTexts();
  CalcLock = 0;
  CalcPower();
}

bool Power1::SaveSettings() {
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  // Includes the unit and control-method switches, which Form_Load needs in order to read the
  // stored texts in the right sense.
  Settings.Data = CurrentData();
  return SavePowerSettings(Settings, st_);
}

// Clears the title and the inputs but leaves the unit system and the control method as they are.
// DataChanged is cleared last, after the writes that may set it.
void Power1::ResetData() {
  TxtTitle->clear();
  CalcLock = 1;
  PutInputs(PowerInputs{});
  ForgetSwitchedTexts();
  setWindowTitle(Q(kPowerCaption));
  CalcLock = 0;
  CalcPower();
  DataChanged = 0;
  UpdateOutputButtons();
}

DocumentCommands Power1::MakeDocument(ProgramState& st) {
  // These are pointers into the window and the program state, so both must outlive the returned
  // commands.
  DocumentVariables vars{&DataChanged, &Settings.DataFolder, &DataFileFolder, &st.Report.ReportSettings.OutFileName,
                         &st.Report.ReportSettings};
  DocumentHooks hooks = WindowDocumentHooks({.Window = this,
                                              .Undo = &Undo,
                                              .ResetData = [this] { ResetData(); },
                                              .Memory = &Memory,
                                              .MemoryView = &FrmMemory,
                                              .DisableMc = true});
  hooks.SaveSettings = [this] { return SaveSettings(); };
  hooks.OpenWritesSettings = false;
  ReadWriteThrough(hooks, File);
  // Yields the title and then one entry for each row, blank names included: 1 + 13 = 14 texts.
  hooks.TableTexts = [this] {
    const PowerInputs in = CurrentInputs();
    std::vector<KeptText> texts{{TextKind::Title, in.Title}};
    for (const std::string& name : in.Name) texts.push_back({TextKind::Name, name});
    return texts;
  };
  return DocumentCommands(PowerDataKind(), vars, hooks, NewDataTexts{kNewTitle, kNewQuestion, {}});
}

}  // namespace zel::power
