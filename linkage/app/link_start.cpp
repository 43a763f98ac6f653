// Start and end of the linkage window: the load handler with the settings
// file, the report template, the command line and the start-up choice; the
// document commands; the tab switch and the display options.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cmath>

#include "common/files.h"
#include "common/format.h"
#include "common/text_helpers.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/window_glue.h"
#include "linkage/app/link.h"
#include "linkage/files/linkage_data_file.h"
#include "linkage/outputs/linkage_report_profile.h"
#include "linkage/files/linkage_undo.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/template_file.h"

namespace zel::linkage {

namespace {

constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_link.pdf";
constexpr const char* kNewTitle = "データ消去";
constexpr const char* kNewQuestion = "現設定データを消去してもよろしいですか？";

}  // namespace

bool Link::Form_Load(const std::string& commandLine) {
  CalculatorConstants constants;
  constants.TemplateExt = "ZSL";
  constants.ProgramId = "ZEL8LINK";
  constants.ProgramTitle = kLinkCaption;
  constants.startUpKind = StartUpKind::Linkage;
  if (!StartUpCommon(st_.StartUp, st_.Report, this, constants, StartEnv)) {
    Ended = true;
    return false;
  }

  // From here a step that fails is passed over.
  DesignHeight = static_cast<int>(std::lround(PixelsToTwips(height())));
  BaseCaption = S(windowTitle());
  Settings.SetStartFolders(st_, Model);
  Undo.UndoStep = 100;
  Undo.InitUndo();
  UndoRecording() = 0;
  st_.Assist.SunCadIndex = 2;
  st_.Assist.SunRoundIndex = 2;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  View.ViewScale = 1.0;
  View.ViewPanX = View.ViewPanY = 0;

  const bool hasSettings = ReadLinkageSettings(Settings, Model, st_);
  StartDriveKind = Model.Display.ShowDriveKind;
  ReportSectionTable& sections = st_.Report.ReportSections;
  sections.ColCount[1] = 2;
  sections.Keys[1] = "LINK_DATA";
  sections.ColCount[2] = 6;
  sections.Keys[2] = "KISEKI_DATA";
  for (int k = 1; k <= 2; ++k) sections.EndKeys[static_cast<size_t>(k)] = sections.Keys[static_cast<size_t>(k)] + "_END";
  if (rs.TemplateName.empty()) rs.TemplateName = "Default.ZSL";
  if (!ReadReportTemplate()) {
    Ended = true;
    return false;
  }
  rs.ImgScale = 100;
  rs.PrintDocName = "Korvanaゼルヴァ・" + BaseCaption;
  ShowLinkSettings();
  ChkLaySet->setChecked(Settings.ChkLaySet != 0);

  // Without a settings file the window opens at its least size, centred.
  resize(TwipsToPixels(Settings.Width.value_or(0)), TwipsToPixels(Settings.Height.value_or(0)));
  Form_Resize();
  MoveWindowTwips(this, Settings.Left, Settings.Top);
  for (QComboBox* box : cmbDrvKind) {
    const QSignalBlocker block(box);
    box->clear();
    for (const char* kind : kDriveKindNames) box->addItem(Q(kind));
    box->setCurrentIndex(0);
  }
  BtnZMBak->setEnabled(false);
  show();
  DataChanged = 0;

  Document.OpenCommandLine(commandLine, DataFileDir);
  if (DataFileName.empty()) {
    StartUpChoice(hasSettings);
    if (Ended) return false;
  }
  DataChanged = 0;
  UndoRecording() = -1;
  UndoRecordingSecond() = -1;
  return true;
}

bool Link::ReadReportTemplate() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  const report::TemplateShape shape = LinkTemplateLayout().Shape;
  if (!report::ReadStartTemplate({report::TemplateFolder(st_.StartUp.WorkPath)}, st_.Report.TemplateExt,
                                 rs.TemplateName, shape, st_.Report.ReportSections, st_.Report.TemplateGrid)) {
    return false;
  }
  report::ApplyTemplateGrid(st_.Report.TemplateGrid, shape, rs, st_.Report.ReportSections);
  return true;
}

void Link::StartUpChoice(bool hasSettings) {
  for (;;) {
    switch (ShowStartUp(st_.StartUp, StartUpKind::Linkage, hasSettings, this)) {
      case 0:
        ResetData();
        return;
      case 1:
        ResetData();
        MnuDxfIn_Click();
        if (Model.NodeCount() > 0) return;
        break;
      case 2:
        MnuRead_Click();
        if (!DataFileName.empty()) return;
        break;
      case 3:
        ContinueLastRun();
        return;
      case -1:
        DataChanged = 0;
        Ended = true;
        hide();
        return;
      default:
        break;
    }
  }
}

void Link::ContinueLastRun() {
  ResultState = 0;
  ShowLinkSettings();
  // Rebuilding chooses entry 0 of every list: the stored nodes are set
  // aside first and chosen again after.
  const auto stored = Settings.BaseNodes;
  BuildLinkElements();
  ShowReleaseAndBaseNodes(stored);
  RefreshDrivePage();
  DrawLinkModel();
  Tab1->setCurrentIndex(3);
  DataChanged = 0;
}

bool Link::Form_Unload() {
  if (Running) {
    // The run ends first; the window closes when it has.
    ResultState = -1;
    closeAfterRun_ = true;
    return true;
  }
  if (Document.CloseQuestion()) return true;
  Ended = true;
  return false;
}

void Link::MnuEnd_Click() { Document.End(kLinkSettingsFile); }

void Link::BtnNew_Click() { Document.New(); }

void Link::BtnRead_Click() { Document.Open(); }

void Link::BtnSave_Click() { Document.Save(); }

void Link::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, kTutorial); }
void Link::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

void Link::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

DocumentCommands Link::MakeDocument(ProgramState& st) {
  DocumentVariables vars{&DataChanged, &Settings.DataFolder, &DataFileDir, &DataFileName, &st.Report.ReportSettings};
  DocumentHooks hooks = WindowDocumentHooks({.Window = this, .Undo = &Undo, .ResetData = [this] { ResetData(); }});
  hooks.SaveSettings = [this] { return SaveSettings(); };
  hooks.OpenWritesSettings = false;
  hooks.Read = [this](const std::string& folder, std::string& name, std::string&) {
    return ReadDataFile(folder, name);
  };
  hooks.Write = [this](const std::string& folder, std::string& name, const std::string&) {
    return WriteLinkageDataFile(folder, name, Model, CurrentControlTexts(),
                                st_.Report.ReportSettings.Title, st_.Report.ReportSettings.Comment);
  };
  hooks.TableTexts = [this] { return LinkageDataFileTexts(Model); };
  hooks.AfterRead = [this] { Tab1->setCurrentIndex(3); };
  return DocumentCommands(LinkageDataKind(), vars, hooks, NewDataTexts{kNewTitle, kNewQuestion, {}});
}

// ---- tabs and display options --------------------------------------------------------

void Link::Tab1_Click(int previousTab) {
  const int tab = Tab1->currentIndex();
  if (tab < 4 && previousTab < 4)
    RecordUndo(kItemTab, std::to_string(previousTab), std::to_string(tab), 1);
  for (QPushButton* b : BtnUndoRedo) b->setVisible(tab != 4);
}

void Link::chkDsp_Click(int index) {
  const bool on = chkDsp[static_cast<size_t>(index)]->isChecked();
  DrawLinkModel();
  RecordUndo(kItemLayerShown, on ? "0" : "1", on ? "1" : "0", index);
}

void Link::chkTrace_Click(int index) {
  const bool on = chkTrace[static_cast<size_t>(index)]->isChecked();
  const int node = NodePageStart + index;
  if (node >= 1 && node <= Model.NodeCount()) Model.Nodes[static_cast<size_t>(node - 1)].Trace = on ? 1 : 0;
  DrawStepResult();
  RecordUndo(kItemTrace, on ? "0" : "1", on ? "1" : "0", node - 1);
}

void Link::optDraw_Click(int index) {
  const int old = Model.Display.DrawMode;
  Model.Display.DrawMode = index;
  RecordUndo(kItemDrawMode, std::to_string(old), std::to_string(index), 1);
}

void Link::txtStepTime_Change() {
  // The text stays as typed, so that "0.05" can be typed through "0" and
  // "0."; the run reads a value not above 0 as one second.
  Model.Display.StepTime = S(txtStepTime->text());
  ResultState = 0;
  DrawLinkModel();
}

void Link::txtStepTime_KeyPress(int& KeyAscii) {
  if (TakeNumberPaste(txtStepTime, KeyAscii, 2, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(txtStepTime, KeyAscii, 2, st_.StartUp.KeyLimit);
}

}  // namespace zel::linkage
