// Start and end of the gear window: the load handler with the settings
// file, the material table, the report template, the command line and the
// start-up choice; closing with the question to save.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cmath>

#include "common/files.h"
#include "common/message_style.h"
#include "common/ui/flex_grid.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "gear/app/gear1.h"
#include "gear/outputs/gear_report.h"
#include "gear/files/gear_undo.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/template_file.h"

namespace zel {

namespace {

// Form_Load writes these into column 0 of GridKeisuuF, entry r in row r, by a loop with a literal
// bound of 16. A name added here needs that bound changed with it; the surface names below are
// tied to a bound of 22 in the same way.
const char* const kBendFactorNames[16] = {
    "周速度Ｖ(m/s)", "小歯車有効歯幅ｂ0(mm)", "大歯車有効歯幅ｂ1(mm)", "小歯車歯形修正係数ＹF0",
    "大歯車歯形修正係数ＹF1", "荷重分配係数Ｙe", "小歯車寿命係数ＫL0", "大歯車寿命係数ＫL1", "寸法係数ＫFX",
    "動荷重係数Ｋv", "過負荷係数Ｋo", "小歯車許容曲げ応力σF0(MPa)", "大歯車許容曲げ応力σF1(MPa)",
    "荷重方向修正係数Ｋs", "小歯車許容円周力Ｆt0(N)", "大歯車許容円周力Ｆt1(N)"};
const char* const kSurfaceFactorNames[22] = {
    "周速度Ｖ(m/s)", "有効歯幅ｂ(mm)", "歯数比ｉ", "領域係数Ｚh", "材料定数係数Ｚm", "かみあい率係数Ｚe",
    "寿命係数ＫHL", "小歯車潤滑油係数ＺL0", "大歯車潤滑油係数ＺL1", "小歯車粗さ係数ＺR0", "大歯車粗さ係数ＺR1",
    "小歯車潤滑油速度比係数Ｚv0", "大歯車潤滑油速度比係数Ｚv1", "硬さ比係数Ｚw", "寸法係数ＫHX",
    "荷重分布係数ＨHB", "動荷重係数Ｋv", "過負荷係数Ｋo", "小歯車許容ヘルツ応力σH0(MPa)",
    "大歯車許容ヘルツ応力σH1(MPa)", "小歯車許容円周力Ｆt0(N)", "大歯車許容円周力Ｆt1(N)"};

}  // namespace

// Returns true once the window is shown and ready. False comes from the common start, a missing
// material table, the report template or the start-up choice, and Ended is set on each of these
// paths. The settings are read before the boxes are filled from them, and the window is shown
// before a document is opened or the start-up choice is asked.
bool Gear1::Form_Load(const std::string& commandLine) {
  st_.StartUp.SnapshotPrefix = kGearSnapshotPrefix;
  st_.StartUp.MemoPrefix = kGearMemoPrefix;
  CalculatorConstants constants;
  constants.TemplateExt = "ZSG";
  constants.ProgramId = "ZEL8GEAR";
  constants.ProgramTitle = kGearCaption;
  constants.sectionKeys = {"BASE_DATA", "KYODO_DATA", "RES_DATA"};
  constants.startUpKind = StartUpKind::Standard;
  if (!StartUpCommon(st_.StartUp, st_.Report, this, constants, StartEnv)) {
    Ended = true;
    return false;
  }

  // From here a step that fails is passed over.
  DesignHeight = static_cast<int>(std::lround(PixelsToTwips(height())));
  BaseCaption = S(windowTitle());
  Settings.SetStartFolders(st_);
  NameUndoEngine(Undo, st_.StartUp);
  Undo.InitUndo();
  // This function holds both guards at 0 while it fills the window and sets them to -1 just before
  // it returns true.
  ChangeGuard0() = 0;
  ChangeGuard1() = 0;
  st_.Assist.SunCadIndex = 2;
  st_.Assist.SunRoundIndex = 2;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.DateFlag = 1;
  for (size_t i = 0; i <= 2; ++i) {
    st_.StartUp.LayerNames[i].clear();
    st_.StartUp.LayerColors[i].clear();
  }
  // Both are up while the boxes are filled from the settings. SkipStrength is dropped once the
  // combos hold their entries, SkipGeometry after show().
  SkipGeometry = 1;
  SkipStrength = 1;

  // The material table is read once, before the settings whose rows it
  // checks; what is wrong with it is said after them (ReadMaterialTable).
  TableNotes materialNotes;
  std::optional<gear::MaterialTable> materials = gear::ReadMaterialTable(st_.StartUp.WorkPath, &materialNotes);
  // The table may be absent here, as a missing file is reported further down, so GearMaterialRows
  // has to take an empty optional. hasSettings is kept for the start-up choice at the end.
  const bool hasSettings = ReadGearSettings(Settings, st_, GearMaterialRows(materials));
  const GearInputs& in = Settings.Inputs;
  // GearView and DrawMode index the option buttons just below, so a stored number out of range is
  // brought in first: 7 becomes 2 and -1 becomes 0.
  GearView = std::clamp(Settings.GearView, 0, 2);
  DrawMode = std::clamp(Settings.DrawMode, 0, 2);
  OptGear[static_cast<size_t>(GearView)]->setChecked(true);
  OptDraw[static_cast<size_t>(DrawMode)]->setChecked(true);
  ChkHasaki->setChecked(Settings.Hasaki != 0);
  ChkPitch->setChecked(Settings.Pitch != 0);
  ComboZurasi->setCurrentIndex(0);
  for (size_t i = 0; i < 2; ++i) {
    TxtB[i]->setText(Q(in.Width[i]));
    TxtC[i]->setText(Q(in.Relief[i]));
  }
  TxtN->setText(Q(in.Speed));
  TxtSF->setText(Q(in.SF));
  TxtSH->setText(Q(in.SH));
  TxtDistHosei->setText(Q(in.DistHosei));
  MatIndex = in.Mat;

  // The table is moved from here into Materials, so the local one must not be read after this
  // line.
  if (!TakeMaterialTable(std::move(materials), materialNotes)) {
    DataChanged = 0;
    Ended = true;
    hide();
    return false;
  }
  // A stored row the table does not have (the first start's row 100)
  // selects row 1.
  for (int& row : MatIndex) row = gear::UsableMaterialRow(row, Materials);
  GridMat->SetColWidthTwips(0, 700);
  for (int c = 1; c < kGearMatColumns; ++c) {
    GridMat->SetColWidthTwips(c, MatColWidths[static_cast<size_t>(c)]);
    GridMat->SetTextMatrix(0, c, Materials.titles[static_cast<size_t>(c)]);
  }
  ShowMaterialRow(0);
  ShowMaterialRow(1);
  for (int r = 0; r < 16; ++r) GridKeisuuF->SetTextMatrix(r, 0, kBendFactorNames[r]);
  for (int r = 0; r < 22; ++r) GridKeisuuH->SetTextMatrix(r, 0, kSurfaceFactorNames[r]);

  // Entry k goes to Combo[k], so the order here is that of the combos. Siji may be absent from the
  // settings and then counts as entry 0.
  const int indexes[kGearComboCount] = {in.Kamiai, in.KajuHoko, in.Kafuka1, in.Kafuka2, in.Seido,
                                        in.Dounendo, in.Arasa, in.Siji.value_or(0), in.JunkatuN, in.OndoN};
  for (size_t k = 0; k < kGearComboCount; ++k) {
    // With the signals blocked no change handler runs, which is why ComboIndex is set by hand
    // below. A stored index past the end selects nothing: 5 in a combo of 4 entries gives -1.
    const QSignalBlocker block(Combo[k]);
    const int index = indexes[k] < Combo[k]->count() ? indexes[k] : -1;
    Combo[k]->setCurrentIndex(index);
    ComboIndex[k] = index;
  }
  SkipStrength = 0;

  ReportSectionTable& sections = st_.Report.ReportSections;
  // In place before ReadReportTemplate, which passes this table to the template reader and then to
  // ApplyTemplateGrid.
  sections.ColCount[1] = 5;
  sections.ColCount[2] = 3;
  sections.ColCount[3] = 2;
  if (!ReadReportTemplate()) {
    DataChanged = 0;
    Ended = true;
    hide();
    return false;
  }
  // Set after the template is applied, so these two stand whatever ApplyTemplateGrid put into rs.
  rs.ImgScale = 100;
  rs.PrintDocName = "Korvanaゼルヴァ・" + BaseCaption;

  // Without a settings file the window opens at its design size, centred.
  resize(TwipsToPixels(Settings.Width.value_or(0)), TwipsToPixels(Settings.Height.value_or(0)));
  // Called directly, since Qt holds back the resize event of a hidden window until it is shown.
  Form_Resize();
  MoveWindowTwips(this, Settings.Left, Settings.Top);

  for (QLabel* l : RLbl0) l->clear();
  for (size_t i = 0; i < 5; ++i) DatTxt[i]->setText(Q(in.Pair[i]));
  View.ViewScale = 1.0;
  View.ViewPanX = View.ViewPanY = 0;

  Memory.Start();
  FrmMemory->ShowMemoryView();
  BtnZMBak->setEnabled(false);
  UpdateOutputButtons();

  show();
  DataChanged = 0;
  SkipGeometry = 0;

  // A name in OutFileName afterwards is taken to mean that a document was opened, and the start-up
  // choice is then passed over.
  Document.OpenCommandLine(commandLine, DataFolder);
  if (rs.OutFileName.empty()) {
    StartUpChoice(hasSettings);
    if (Ended) return false;
  }
  // Cleared a second time, because the document or the start-up choice may have filled boxes since
  // show().
  DataChanged = 0;
  ChangeGuard0() = -1;
  ChangeGuard1() = -1;
  return true;
}

// False is for a missing table alone. Bad lines or a table without a material give a message and
// still true, so callers must be ready for a Count() of 0.
bool Gear1::TakeMaterialTable(std::optional<gear::MaterialTable> table, const TableNotes& notes) {
  if (!table) {
    const TableNaming& naming = gear::kMaterialTableNaming;
    platform().MsgBox(TableProblemText(naming, gear::kMaterialFileName, TableProblem::Missing), vbCritical,
                      naming.Title);
    return false;
  }
  Materials = std::move(*table);
  SayTableBadLines(gear::kMaterialTableNaming, gear::kMaterialFileName, notes.BadLines);
  // A table without a material (another table under this name, a title line
  // alone, a line that reads as no material) is said by name; the geometry
  // and the nylon gear need none.
  if (Materials.Count() == 0) {
    const TableNaming& naming = gear::kMaterialTableNaming;
    platform().MsgBox(TableProblemText(naming, gear::kMaterialFileName, notes),
                      vbExclamation, naming.Title);
  }
  return true;
}

// One shape, built from the gear report's own layout, serves both the reading and the applying, so
// the two cannot disagree. When the reading fails nothing is applied, and Form_Load returns false.
bool Gear1::ReadReportTemplate() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  const report::TemplateShape shape = report::TwoSectionLayout(gear::GearReportShape()).Shape;
  if (!report::ReadStartTemplate({report::TemplateFolder(st_.StartUp.WorkPath)}, st_.Report.TemplateExt,
                                 rs.TemplateName, shape, st_.Report.ReportSections, st_.Report.TemplateGrid)) {
    return false;
  }
  report::ApplyTemplateGrid(st_.Report.TemplateGrid, shape, rs, st_.Report.ReportSections);
  return true;
}

void Gear1::StartUpChoice(bool hasSettings) {
  // The callbacks are told apart by position. The second calculates before it puts the typed pins,
  // so the calculation cannot write over them. The third gets no result from MnuRead_Click, so a
  // non-empty OutFileName stands for a file opened. The last sets Ended, which Form_Load tests on
  // return.
  RunStartUpChoice(st_.StartUp, hasSettings, this,
                   {[this] { ResetData(); },
                    [this] {
                      CalcGearGeometry();
                      PutTypedPins(Settings.Inputs);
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

// The sense is the reverse of Form_Load: a true from CloseQuestion is passed on with Ended left
// alone, while false comes with Ended set.
bool Gear1::Form_Unload() {
  if (Document.CloseQuestion()) return true;
  Ended = true;
  return false;
}

void Gear1::MnuEnd_Click() { Document.End(kGearSettingsFile); }
void Gear1::BtnNew_Click() { Document.New(); }
void Gear1::BtnRead_Click() { Document.Open(); }
void Gear1::BtnSave_Click() { Document.Save(); }

void Gear1::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

}  // namespace zel
