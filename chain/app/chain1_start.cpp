// Start and end of the chain window: the load handler with the settings
// file, the two tables, the fixed lists, the command line and the start-up
// choice; closing with the question to save.
#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "chain/app/chain1.h"

#include <QScopedValueRollback>
#include "chain/core/chain_lists.h"
#include "chain/files/chain_undo.h"
#include "common/files.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_chain.pdf";

void FillList(QComboBox* box, const std::vector<std::string>& entries) {
  const QSignalBlocker block(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(Q(e));
  box->setCurrentIndex(-1);
}

}  // namespace

bool Chain1::Form_Load(const std::string& commandLine) {
  st_.StartUp.SnapshotPrefix = kChainSnapshotPrefix;
  st_.StartUp.MemoPrefix = kChainMemoPrefix;
  // The chain's start-up differs from the others only in its data: no report
  // template or program identifier, two report sections.
  CalculatorConstants constants;
  constants.sectionKeys = {"RES1_DATA", "RES2_DATA"};
  constants.startUpKind = StartUpKind::Standard;
  if (!StartUpCommon(st_.StartUp, st_.Report, this, constants, StartEnv)) {
    Ended = true;
    return false;
  }

  // From here a step that fails is passed over.
  LoadHeight = static_cast<int>(std::lround(PixelsToTwips(height())));
  BaseCaption = S(windowTitle());
  Settings.SetStartFolders(st_);
  NameUndoEngine(Undo, st_.StartUp);
  Undo.InitUndo();
  ChangeTracking() = 0;
  WindowReady() = 0;
  st_.Assist.SunCadIndex = 2;
  st_.Assist.SunRoundIndex = 2;
  ReportSectionTable& sections = st_.Report.ReportSections;
  sections.ColCount[1] = 2;
  sections.ColWidth[1][1] = 40;
  sections.ColWidth[1][2] = 40;
  sections.ColCount[2] = 0;
  sections.ColWidth[2][1] = 140;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  for (int i = 0; i <= 1; ++i) {
    st_.StartUp.LayerNames[static_cast<size_t>(i)].clear();
    st_.StartUp.LayerColors[static_cast<size_t>(i)].clear();
  }

  const bool hasSettings = ReadChainSettings(Settings, st_);
  // Without a settings file the window opens at its least size, centred.
  resize(TwipsToPixels(Settings.Width.value_or(0)), TwipsToPixels(Settings.Height.value_or(0)));
  Form_Resize();
  MoveWindowTwips(this, Settings.Left, Settings.Top);
  rs.ImgScale = 100;
  rs.PrintDocName = "Korvanaゼルヴァ・" + BaseCaption;
  ChkDspKoma->setChecked(Settings.DspKoma != 0);

  FillList(ComboKikai, PrimeMoverEntries());
  FillList(ComboJoken, LoadKindEntries());
  FillList(ComboT1, DriverTeethEntries());
  FillList(ComboRetu, StrandEntries());
  FillList(ComboKomaA, AddedLinkEntries());
  {
    const QSignalBlocker block(ComboKomaA);
    ComboKomaA->setCurrentIndex(0);
  }
  // A missing table leaves its list empty; one that is there without a row
  // of its layout (another table under its name) or refused for a line that
  // reads as no row does too, but is said.
  const auto sayTable = [](const TableNaming& naming, const char* file, bool empty, const TableNotes& notes) {
    SayTableBadLines(naming, file, notes.BadLines);
    if (empty) platform().MsgBox(TableProblemText(naming, file, notes), vbExclamation, naming.Title);
  };
  TableNotes notes;
  const std::optional<ChainTable> chains = ReadChainTable(st_.StartUp.WorkPath, &notes);
  sayTable(kChainTableNaming, kChainTableFile, chains && chains->empty(), notes);
  Chains = chains.value_or(ChainTable{});
  std::vector<std::string> names;
  for (const ChainRow& row : Chains) names.push_back(row.Name);
  FillList(ComboYobi, names);
  const std::optional<TensionerTable> tensioners = ReadTensionerTable(st_.StartUp.WorkPath, &notes);
  sayTable(kTensionerTableNaming, kTensionerTableFile, tensioners && tensioners->empty(), notes);
  Tensioners = tensioners.value_or(TensionerTable{});
  FillList(ComboTension, TensionTypeEntries(Tensioners));

  ApplyInputs(Settings.Inputs);
  View.ViewScale = 1.0;
  View.ViewPanX = View.ViewPanY = 0;

  Memory.Start();
  FrmMemory->ShowMemoryView();
  BtnZMBak->setEnabled(false);

  show();
  DataChanged = 0;

  if (const auto comment = Document.OpenCommandLine(commandLine, DataFileFolder)) st_.StartUp.LineBuf = *comment;
  if (st_.Report.ReportSettings.OutFileName.empty()) {
    StartUpChoice(hasSettings);
    if (Ended) return false;
  }
  DataChanged = 0;
  ChangeTracking() = -1;
  WindowReady() = -1;
  return true;
}

void Chain1::StartUpChoice(bool hasSettings) {
  RunStartUpChoice(st_.StartUp, hasSettings, this,
                   {[this] { ResetData(); },
                    [this] {
                      const QScopedValueRollback<bool> quiet(ContinuingRun, true);
                      CalcChainSelection();
                      // A run that ended without its tension continues so.
                      if (!Settings.Inputs.Untensioned) TensionChain(false);
                      DataChanged = 0;
                    },
                    [this] {
                      MnuRead_Click();
                      return !st_.Report.ReportSettings.OutFileName.empty();
                    },
                    [this] {
                      DataChanged = 0;
                      Ended = true;
                      hide();
                    }});
}

bool Chain1::Form_Unload() {
  if (Document.CloseQuestion()) return true;
  Ended = true;
  return false;
}

void Chain1::MnuEnd_Click() { Document.End(kChainSettingsFile); }
void Chain1::BtnNew_Click() { Document.New(); }
void Chain1::BtnRead_Click() { Document.Open(); }
void Chain1::BtnSave_Click() { Document.Save(); }

void Chain1::MnuLayerConfig_Click() {
  ShowLaySet(st_.StartUp, {"ピッチライン", "リンク形状"}, this);
  UpdateOutputButtons();
}

void Chain1::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, kTutorial); }
void Chain1::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

void Chain1::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

}  // namespace zel
