// Start and end of the cam window: the load handler with the user cam
// curves, the settings file, the report template, the command line and the
// start-up choice; the defaults of new data, the data model into the
// controls, New, End and the close question.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

#include "cam/report/cam_report.h"
#include "cam/app/cam_window.h"
#include "common/files.h"
#include "common/textio.h"
#include "common/ui/key_preview.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/template_file.h"

namespace zel::cam {

namespace {

constexpr const char* kDefaultTemplate = "Default.ZSC";
}  // namespace

bool CamWindow::Form_Load(const std::string& commandLine) {
  StartUpState& su = st_.StartUp;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  su.SnapshotPrefix = profile_.SnapshotPrefix;
  su.MemoPrefix = profile_.MemoryPrefix;
  if (!StartUpCommon(su, st_.Report, this, CamConstants(), StartEnv)) {
    Ended = true;
    return false;
  }
  curveStamp_ = UserCurveFilesStamp(su.AppPath, su.WorkPath, su.RestrictedUser);
  if (const auto message = LoadStartUpCurves(su.AppPath, su.WorkPath, su.RestrictedUser, Curves)) {
    platform().MsgBox(message->text, vbExclamation, message->title);
    if (message->ends) {
      Ended = true;
      return false;
    }
  }

  // From here a step that fails is passed over.
  LoadHeight = static_cast<int>(PixelsToTwips(Central->height()));
  BaseCaption = profile_.Caption;
  MoveWindowTwips(this, std::nullopt, std::nullopt);

  Settings.SetStartFolders(st_);
  NameUndoEngine(Undo, su);
  Undo.InitUndo();
  TrackInput(0) = 0;
  TrackInput(1) = 0;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  // What the settings file does not give starts as new data.
  Data = NewCamData(profile_.ItemCount());

  FillLists();
  SetCamLayerDefaults(su);

  HasLastRun = ReadCamSettings(profile_, Settings, Data, st_);
  st_.Assist.SunCadIndex = Settings.SunCadIndex;
  st_.Assist.SunRoundIndex = Settings.SunRoundIndex;
  // The window keeps its own items whatever count the file gave.
  Data.ItemCount = profile_.ItemCount();

  SetCamReportSections(st_.Report.ReportSections);
  if (rs.TemplateName.empty()) rs.TemplateName = kDefaultTemplate;
  if (!ReadReportTemplate()) {
    Ended = true;
    return false;
  }
  rs.ImgScale = 100;
  rs.PrintDocName = PrintDocNameOf(profile_);

  ChkCutter->setChecked(true);
  for (size_t i = 0; i < ChkOut.size(); ++i) {
    ChkOutChoice[i] = Settings.ChkOut[i] != 0;
    ChkOut[i]->setChecked(ChkOutChoice[i]);
  }
  for (size_t i = 0; i < ChkTxtOut.size(); ++i) {
    if (i == 4 && !profile_.RestoreCommentOption) continue;
    ChkTxtOut[i]->setChecked(Settings.ChkTxtOut[i] != 0);
  }
  ComboStep->setCurrentIndex(Settings.StepChoice);

  if (Settings.HasWindowRect) {
    const ReportRect& r = Settings.WindowRect;
    resize(std::max(TwipsToPixels(r.Width), width()), std::max(TwipsToPixels(r.Height), height()));
    MoveWindowTwips(this, r.Left, r.Top);
  }
  View.ViewPanX = View.ViewPanY = 0;
  View.ViewScale = 1;

  Memory.Start();
  FrmMemory->ShowMemoryView();

  Tab1->setTabEnabled(2, false);
  Tab1->setCurrentIndex(0);
  SwitchCamView();
  BtnZMBak->setEnabled(false);

  show();
  DataChanged = 0;

  const bool opened = Document.OpenCommandLine(commandLine, DataFilePath).has_value();
  if (!opened) {
    StartUpChoice();
    if (Ended) return false;
  }
  DataChanged = 0;
  TrackInput(0) = -1;
  TrackInput(1) = -1;
  UpdateOutputButtons();
  return true;
}

bool CamWindow::ReadReportTemplate() {
  StartUpState& su = st_.StartUp;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // The plain swinging follower checks its program folder first; a template
  // the launcher left only in the work folder is taken from there rather
  // than ending the program.
  std::vector<std::string> folders;
  if (profile_.TemplateInProgramFolder) folders.push_back(su.AppPath + "Template/");
  folders.push_back(report::TemplateFolder(su.WorkPath));
  const report::TemplateShape shape = CamTemplateShape();
  if (!report::ReadStartTemplate(folders, st_.Report.TemplateExt, rs.TemplateName, shape, st_.Report.ReportSections,
                                 st_.Report.TemplateGrid)) {
    return false;
  }
  report::ApplyTemplateGrid(st_.Report.TemplateGrid, shape, rs, st_.Report.ReportSections);
  return true;
}

void CamWindow::StartUpChoice() {
  RunStartUpChoice(st_.StartUp, HasLastRun, this,
                   {[this] {
                      ResetData();
                      DataChanged = 0;
                    },
                    [this] {
                      ShowData();
                      curveNotice_.Tell(UnlistedCurvesText(Data), ReadPath::Opened);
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

void CamWindow::ResetData() {
  ResultValid = 0;
  Data = NewCamData(profile_.ItemCount());
  {
    // The choices follow the data at once (segment count, rotation, one
    // curve for all), so that a start from zero, whose text boxes stay
    // empty, never shows a choice the data do not hold; the text boxes
    // show the defaults after ShowData.
    const int old = FillingControls;
    FillingControls = 1;
    ComboKcnt->setCurrentIndex(0);
    OptRot[static_cast<size_t>(Data.Rotation)]->setChecked(true);
    ShowSameCurve();
    FillingControls = old;
  }
  Tab1->setCurrentIndex(0);
  SwitchCamView();
  UpdateOutputButtons();
  setWindowTitle(Q(BaseCaption));
}

void CamWindow::ShowData() {
  const int n = std::min(profile_.ItemCount(), Data.ItemCount);
  const size_t cutter = static_cast<size_t>(profile_.CutterIndex());
  // The data keep their own cutter radius: the tie to the roller holds
  // where they say so, or, where they do not, where the two texts are equal,
  // so that the roller box's change does not overwrite the cutter.
  if (static_cast<int>(cutter) < n) ChkCutter->setChecked(TiesCutter(Data));
  for (int i = 0; i < n; ++i) TxtData[static_cast<size_t>(i)]->setText(Q(Data.ItemText[static_cast<size_t>(i)]));
  if (ChkCutter->isChecked()) {
    TxtData[cutter]->setEnabled(false);
    TxtData[cutter]->setText(TxtData[1]->text());
  } else {
    TxtData[cutter]->setEnabled(true);
  }
  cutterTie_.Forget();
  FillingControls = 1;
  if (Data.Rotation >= 0 && Data.Rotation <= 1) OptRot[static_cast<size_t>(Data.Rotation)]->setChecked(true);
  ComboKcnt->setCurrentIndex(Data.SegmentCount >= 2 && Data.SegmentCount <= kMaxSegments ? Data.SegmentCount - 2 : -1);
  ShowSameCurve();
  TxtInit->setText(Q(Data.InitialDisp));
  for (size_t i = 0; i < kMaxSegments; ++i) {
    TxtSang[i]->setText(Q(Data.SegStart[i + 1]));
    TxtEang[i]->setText(Q(Data.SegEnd[i + 1]));
    TxtDist[i]->setText(Q(Data.SegDisp[i + 1]));
    // A user curve whose row was emptied since shows as no choice and stays
    // in the data (UnlistedCurves).
    ShowCurve(i, Data.SegCurve[i + 1]);
  }
  FillingControls = 0;
  if (DrawTimingChart) DrawTimingChart();
}

void CamWindow::BtnNew_Click() { Document.New(); }
void CamWindow::BtnRead_Click() { Document.Open(); }

void CamWindow::BtnSave_Click() {
  // The cam programs' caption after a save has no blank before "- [".
  if (Document.Save()) setWindowTitle(Q(BaseCaption + "- [" + st_.Report.ReportSettings.OutFileName + "]"));
}
void CamWindow::MnuEnd_Click() { Document.End(profile_.SettingsFile); }

bool CamWindow::Form_Unload() {
  if (Document.CloseQuestion()) return true;
  Ended = true;
  return false;
}

CamShownData CamWindow::ShownData() const {
  CamShownData d;
  d.ItemTexts = ItemTexts();
  d.Rotation = Data.Rotation;
  d.SegmentCount = Data.SegmentCount;
  d.InitialDisp = S(TxtInit->text());
  d.SameCurve = ChkType->isChecked() ? 1 : 0;
  for (size_t i = 0; i < kMaxSegments; ++i) {
    d.Sang[i] = S(TxtSang[i]->text());
    d.Eang[i] = S(TxtEang[i]->text());
    d.Dist[i] = S(TxtDist[i]->text());
    d.Curve[i] = HeldCurve(i);
  }
  d.CutterTied = ChkCutter->isChecked();
  return d;
}

int CamWindow::HeldCurve(size_t i) const {
  const int chosen = ChosenCurve(i);
  const int held = Data.SegCurve[i + 1];
  return chosen < 0 && CurveUnlisted(held, Curves) ? held : chosen;
}

int CamWindow::ChosenCurve(size_t i) const { return CurveAtListPosition(ComboType[i]->currentIndex(), Curves); }

void CamWindow::ShowCurve(size_t i, int curve) { ComboType[i]->setCurrentIndex(CurveListPosition(curve, Curves)); }

std::string CamWindow::CurveText(int curve) const {
  const int position = CurveListPosition(curve, Curves);
  return position >= 0 && position < ComboType[0]->count() ? S(ComboType[0]->itemText(position)) : "";
}

void CamWindow::RefreshUserCurves() {
  // Before the start-up read there is nothing to compare with.
  if (curveStamp_.empty()) return;
  const StartUpState& su = st_.StartUp;
  std::string stamp = UserCurveFilesStamp(su.AppPath, su.WorkPath, su.RestrictedUser);
  if (stamp == curveStamp_) return;
  curveStamp_ = std::move(stamp);
  UserCurves fresh;
  // A file broken since keeps its good records, as the program folder's
  // does at the start: the program goes on.
  if (const auto message = LoadStartUpCurves(su.AppPath, su.WorkPath, su.RestrictedUser, fresh)) {
    platform().MsgBox(message->text, vbExclamation, message->title);
  }
  if (fresh == Curves) return;
  std::array<int, kMaxSegments> held{};
  for (size_t i = 0; i < kMaxSegments; ++i) held[i] = HeldCurve(i);
  Curves = std::move(fresh);
  // The lists change under the data, which stay as they are: no edit, no
  // undo step.
  std::array<bool, kMaxSegments> blocked{};
  for (size_t i = 0; i < kMaxSegments; ++i) blocked[i] = ComboType[i]->blockSignals(true);
  FillCurveLists();
  for (size_t i = 0; i < kMaxSegments; ++i) {
    ShowCurve(i, held[i]);
    ShowCurveTip(i);
    ComboType[i]->blockSignals(blocked[i]);
  }
  bool usedUserCurve = false;
  for (int k = 1; k <= LastInput.SegmentCount && k <= kMaxSegments; ++k) {
    usedUserCurve = usedUserCurve || LastInput.SegCurve[static_cast<size_t>(k)] >= kStandardCamCurves;
  }
  if (ResultValid == 1 && usedUserCurve) {
    ResultValid = 0;
    UpdateOutputButtons();
  }
  if (FillingControls == 0 && DrawTimingChart) DrawTimingChart();
}

bool CamWindow::SaveSettings() {
  Settings.HasWindowRect = true;
  Settings.WindowRect = WindowPlaceTwips(this);
  for (size_t i = 0; i < ChkOut.size(); ++i) Settings.ChkOut[i] = ChkOutChoice[i] ? 1 : 0;
  for (size_t i = 0; i < ChkTxtOut.size(); ++i) Settings.ChkTxtOut[i] = ChkTxtOut[i]->isChecked() ? 1 : 0;
  Settings.StepChoice = ComboStep->currentIndex();
  Settings.SunCadIndex = st_.Assist.SunCadIndex;
  Settings.SunRoundIndex = st_.Assist.SunRoundIndex;
  return SaveCamSettings(profile_, Settings, ShownData(), st_);
}

void CamWindow::MnuLayerConfig_Click() {
  ShowLaySet(st_.StartUp, CamLayerFrames(Settings), this);
  UpdateOutputButtons();
}

void CamWindow::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }
void CamWindow::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, "tut_html/pdf/zel8_tut_cam.pdf"); }

void CamWindow::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { Undo.UndoRedo(direction); });
}

void CamWindow::BtnUndoRedo_Click(int index) { Undo.UndoRedo(index == 0 ? 'U' : 'R'); }

}  // namespace zel::cam
