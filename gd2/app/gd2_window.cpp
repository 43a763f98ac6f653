#include "gd2/app/gd2_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <stdexcept>

#include "common/files.h"
#include "common/format.h"
#include "common/html_output.h"
#include "common/output_files.h"
#include "common/textio.h"
#include "common/ui/fitted_text.h"
#include "common/ui/hourglass.h"
#include "common/ui/key_preview.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "common/workbook.h"
#include "frame/settings_lines.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/report_buttons.h"
#include "frame/ui/window_glue.h"
#include "gd2/app/gd2_sele.h"
#include "gd2/app/gd2_shape_pictures.h"
#include "gd2/files/gd2_data_file.h"
#include "gd2/outputs/gd2_report_profile.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "report/picture_file.h"
#include "report/template_dialogs.h"
#include "report/template_file.h"

namespace zel::gd2 {

namespace {

constexpr const char* kHtmlPage = "GD2_HTML_SET.TXT";
constexpr const char* kHtmlTable = "GD2_HTML_TABLE.TXT";
constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_gd2.pdf";

// Layout of the table, in twips.
constexpr double kRowTop = 390, kRowStep = 300, kRowHeight = 285;

QLabel* CellLabel(QWidget* parent) {
  auto* l = new ResultLabel(parent);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  return l;
}

}  // namespace

GD2::GD2(ProgramState& st, QWidget* parent) : QMainWindow(parent), st_(st) {
  Build();
  ShowTextFromStart(this);
  report_ = std::make_unique<FixedListReportButtons>(st_, Gd2ReportProfile([this] { SavePreViewData(); }), this);

  DocumentVariables vars;
  vars.DataChanged = &DataChanged;
  vars.DataFolder = &Module.LastDataFolder;
  vars.CurrentFolder = &DataFolder;
  vars.OutFileName = &st_.Report.ReportSettings.OutFileName;
  vars.Report = &st_.Report.ReportSettings;
  DocumentHooks hooks = WindowDocumentHooks({.Window = this});
  // The open command does not write the settings file; the save and the end do.
  hooks.SaveSettings = [this] { return SaveSettings(); };
  hooks.OpenWritesSettings = false;
  hooks.Read = [this](const std::string& folder, std::string& name, std::string&) {
    return ReadDataFile(folder, name);
  };
  hooks.Write = [this](const std::string& folder, std::string& name, const std::string&) {
    if (folder.empty() || name.empty()) return false;
    Gd2Data data{S(TxtTitle->text()), Table()};
    const ReportSettingsRecord& rs = st_.Report.ReportSettings;
    return WriteFileAtomic(folder + name, Utf8ToCp932(ComposeGd2DataFile(data, rs.Title, rs.Comment)));
  };
  hooks.TableTexts = [this] {
    std::vector<KeptText> texts{{TextKind::Title, S(TxtTitle->text())}};
    for (const PartRow& row : Table()) {
      texts.push_back({TextKind::Name, row[kCellName]});
      texts.push_back({TextKind::Name, row[kCellMaterial]});
    }
    return texts;
  };
  hooks.AfterOpen = [this] {
    Module.UndoReady = -1;
    InitUndo();
  };
  hooks.Reset = [this] {
    ResetData();
    InitUndo();
    UpdateOutputButtons();
  };
  NewDataTexts texts{"データ消去", "現設定データを消去してもよろしいですか？", ""};
  Document = std::make_unique<DocumentCommands>(Gd2DataKind(), vars, hooks, texts);

  OnClose(this, [this] { return Form_Unload(); });
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
}

GD2::~GD2() = default;

FixedListReportButtons& GD2::ReportButtons() { return *report_; }

// ---- construction ------------------------------------------------------------------------

void GD2::Build() {
  setObjectName("GD2");
  setWindowTitle(Q(kBaseCaption));
  Central = new QWidget(this);
  setCentralWidget(Central);
  QWidget* c = Central;
  BuildFileButtons(c, {FrameFile, BtnNew, BtnRead, BtnSave});
  BuildReportButtons(c, BtnPrintConfig, "計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。",
                     BtnPreView, "印刷イメージを表示します");
  BuildUndoButtons(c, 4560, BtnUndoRedo);
  FrameOut = new QGroupBox(c);
  PlaceTwips(FrameOut, 7740, 0, 3960, 615);
  BuildOutputButtons(FrameOut, {60, 640, 600}, kOutputButtonTips,
                     {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy,
                      BtnExcelOut});
  // This calculator has no drawing: no CAD, DXF or bitmap output.
  for (QPushButton* b : {BtnCadOut, BtnDxfOut, BtnBmpOut}) b->hide();
  double left = 60;
  for (QPushButton* b : {BtnPrintOut, BtnPdfOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut}) {
    PlaceTwips(b, left, 135, 600, 420);
    left += 640;
  }

  auto* titleLabel = NewCaption(c, "計算タイトル");
  PlaceTwips(titleLabel, 120, 760, 1200, 300);
  TxtTitle = new QLineEdit(c);
  DeclareTextBox(TxtTitle);
  PlaceTwips(TxtTitle, 1320, 740, 10380, 330);

  auto* parts = new QGroupBox(Q("部品データ"), c);
  PlaceTwips(parts, 120, 1140, 11580, 6900);
  auto head = [&](QWidget* parent, const char* text, double x, double w) {
    auto* l = new QLabel(Q(text), parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    PlaceTwips(l, x, 60, w, 420);
    return l;
  };
  head(parts, "No", 60, 360);
  head(parts, "部品名称", 1020, 2040);
  head(parts, "個数", 3080, 600);
  SSTab1 = new QTabWidget(parts);
  PlaceTwips(SSTab1, 3720, 60, 7800, 6780);
  auto* page0 = new QWidget(SSTab1);
  auto* page1 = new QWidget(SSTab1);
  SSTab1->addTab(page0, Q("形状タイプ・寸法・材質・密度"));
  SSTab1->addTab(page1, Q("ＧＤ＾２・ Ｉ ・容積・質量（合算データ）"));
  struct Column {
    int cell;
    QWidget* parent;
    const char* heading;
    double left, width;
  };
  const Column columns[] = {
      {kCellType, page0, "形状タイプ", 60, 900},      {kCellL1, page0, "Ｌ１", 980, 780},
      {kCellL1 + 1, page0, "Ｌ２", 1780, 780},         {kCellL1 + 2, page0, "Ｌ３", 2580, 780},
      {kCellL1 + 3, page0, "Ｌ４", 3380, 780},         {kCellL1 + 4, page0, "Ｌ５", 4180, 780},
      {kCellMaterial, page0, "材質", 4980, 1560},      {kCellDensity, page0, "密度", 6560, 1080},
      {kCellGD2, page1, "GD^2(kgf・m^2)", 60, 1880}, {kCellI, page1, "I (kg・m^2)", 1960, 1880},
      {kCellVolume, page1, "容積(cm^3)", 3860, 1840}, {kCellMass, page1, "質量(kg)", 5720, 1840},
      {kCellName, parts, "", 1020, 2040},             {kCellCount, parts, "", 3080, 600},
  };
  for (const Column& col : columns) {
    const bool onTab = col.parent != parts;
    if (onTab) head(col.parent, col.heading, col.left, col.width);
    for (int r = 0; r < kRows; ++r) {
      QLabel* l = CellLabel(col.parent);
      const double top = (onTab ? kRowTop - 60 : kRowTop + 420) + r * kRowStep;
      PlaceTwips(l, col.left, top, col.width, kRowHeight);
      if (col.cell != kCellName && col.cell != kCellType && col.cell != kCellMaterial) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      Cells[static_cast<size_t>(col.cell)][static_cast<size_t>(r)] = l;
    }
  }
  for (int r = 0; r < kRows; ++r) {
    const size_t k = static_cast<size_t>(r);
    LblNo[k] = new QLabel(QString::number(r + 1), parts);
    LblNo[k]->setAlignment(Qt::AlignCenter);
    PlaceTwips(LblNo[k], 60, kRowTop + 420 + r * kRowStep, 360, kRowHeight);
    BtnSelect[k] = NewButton(parts, "選定");
    PlaceTwips(BtnSelect[k], 450, kRowTop + 420 + r * kRowStep, 540, kRowHeight);
    connect(BtnSelect[k], &QPushButton::clicked, this, [this, r] { BtnSelect_Click(r); });
  }

  auto* totals = new QGroupBox(Q("積算結果"), c);
  PlaceTwips(totals, 120, 8100, 11580, 900);
  const char* totalHeadings[] = {"総GD^2(kgf･m^2)", "総慣性ﾓｰﾒﾝﾄ I (kg・m^2)", "総容積(cm^3)", "総質量(kg)"};
  for (int k = 0; k < 4; ++k) {
    auto* h = new QLabel(Q(totalHeadings[k]), totals);
    h->setAlignment(Qt::AlignCenter);
    PlaceTwips(h, 120 + k * 2860, 240, 2760, 270);
    LblSouResult[static_cast<size_t>(k)] = NewResultLabel(totals);
    PlaceTwips(LblSouResult[static_cast<size_t>(k)], 120 + k * 2860, 510, 2760, 300);
  }
  setFixedSize(TwipsToPixels(11880), TwipsToPixels(9120) + 24);

  BuildMenus();

  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnUndoRedo[0], &QPushButton::clicked, this, [this] { UndoRedo('U'); });
  connect(BtnUndoRedo[1], &QPushButton::clicked, this, [this] { UndoRedo('R'); });
  ConnectOutputButtons(this, {{BtnCsvOut, [this] { BtnCsvOut_Click(); }},
                              {BtnHtmlOut, [this] { BtnHtmlOut_Click(); }},
                              {BtnClipCopy, [this] { BuildClipboardText(); }},
                              {BtnExcelOut, [this] { BtnExcelOut_Click(); }},
                              {BtnPreView, [this] { report_->BtnPreView_Click(); }},
                              {BtnPrintConfig, [this] { report_->BtnPrintConfig_Click(BtnPdfOut->isEnabled()); }},
                              {BtnPdfOut, [this] { report_->BtnPdfOut_Click(); }},
                              {BtnPrintOut, [this] { report_->BtnPrintOut_Click(); }}});
  connect(TxtTitle, &QLineEdit::textChanged, this, [this] { TxtTitle_Change(); });
  OnKeyPress(TxtTitle, [this](int& key) { TxtTitle_KeyPress(key); });
}

void GD2::BuildMenus() {
  StandardMenuTargets targets;
  targets.BtnNew = BtnNew;
  targets.BtnRead = BtnRead;
  targets.BtnSave = BtnSave;
  targets.BtnPrintOut = BtnPrintOut;
  targets.BtnPdfOut = BtnPdfOut;
  targets.BtnCsvOut = BtnCsvOut;
  targets.BtnHtmlOut = BtnHtmlOut;
  targets.BtnExcelOut = BtnExcelOut;
  targets.BtnPrintConfig = BtnPrintConfig;
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuTmpConfig_Click = [this] { MnuTmpConfig_Click(); };
  targets.MnuTutorial_Click = [this] { OpenTutorial(st_.StartUp.AppPath, kTutorial); };
  targets.MnuTutorialKyotu_Click = [this] { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); };
  BuildStandardMenus(menuBar(), *this, targets);
}

// ---- the table as data ---------------------------------------------------------------------

PartRow GD2::Row(int r) const {
  PartRow row;
  for (size_t f = 0; f < row.size(); ++f) row[f] = S(Cells[f][static_cast<size_t>(r)]->text());
  return row;
}

void GD2::SetRow(int r, const PartRow& row) {
  for (size_t f = 0; f < row.size(); ++f) Cells[f][static_cast<size_t>(r)]->setText(Q(row[f]));
}

PartsTable GD2::Table() const {
  PartsTable t;
  for (int r = 0; r < kRows; ++r) t[static_cast<size_t>(r)] = Row(r);
  return t;
}

void GD2::SetTable(const PartsTable& table) {
  for (int r = 0; r < kRows; ++r) SetRow(r, table[static_cast<size_t>(r)]);
}

void GD2::ShowTotals(TotalsForm form) {
  const auto texts = TotalTexts(zel::gd2::SumTotals(Table()), form);
  for (size_t k = 0; k < texts.size(); ++k) LblSouResult[k]->setText(Q(texts[k]));
}

void GD2::SumTotals() { ShowTotals(TotalsForm::NineDecimals); }

void GD2::UpdateOutputButtons() {
  const bool on = HasTotalResult(S(LblSouResult[0]->text()));
  for (QPushButton* b : {BtnPrintOut, BtnPdfOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut, BtnPreView}) {
    b->setEnabled(on);
  }
  for (QAction* a : {MnuPrintOut, MnuPdfOut, MnuCsvOut, MnuHtmlOut, MnuExcelOut}) {
    if (a) a->setEnabled(on);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(on);
  BtnPrintConfig->setEnabled(true);
}

// ---- start and end ---------------------------------------------------------------------------

bool GD2::Form_Load(const std::string& commandLine) {
  CalculatorConstants constants;
  constants.TemplateExt = kTemplateExt;
  constants.ProgramId = kProgramId;
  constants.ProgramTitle = kProgramTitle;
  constants.memoryColours = false;
  constants.evaluationColours = false;
  constants.startUpKind = StartUpKind::Standard;
  if (!StartUpCommon(st_.StartUp, st_.Report, this, constants, StartEnv)) {
    Ended = true;
    return false;
  }
  ReportState& r = st_.Report;
  ReportSettingsRecord& rs = r.ReportSettings;
  SetGd2ReportSections(r.ReportSections);
  rs.ImgScale = 100;
  rs.ImgPos = 0;
  rs.ImgColor = 0;
  rs.PrintDocName = "Korvanaゼルヴァ";
  BaseCaption = S(windowTitle());
  const std::string sample = st_.StartUp.WorkPath + "Sample";
  Module.LastDataFolder = rs.PdfFolder = Module.LastCsvFolder = Module.LastHtmlFolder = sample;
  Module.UndoGrow = 100;
  InitUndo();
  Module.UndoReady = 0;

  // Defaults, then the settings file over them.
  Settings = CurrentSettings();
  Settings.SunCadIndex = Settings.SunRoundIndex = 2;
  Settings.FileFlag = Settings.DateFlag = 1;
  Settings.Delims = {"[", "]", "-"};
  Settings.SpareNumber = 2;
  Settings.HasWindowPlace = false;
  const bool hasSettings = ReadGd2SettingsFile(st_.StartUp.WorkPath, Settings);
  const Gd2Settings& s = Settings;
  rs.PreViewRect = s.PreViewRect;
  Module.LastDataFolder = s.LastDataFolder;
  rs.PdfFolder = s.PdfFolder;
  Module.LastCsvFolder = s.LastCsvFolder;
  Module.LastHtmlFolder = s.LastHtmlFolder;
  PutReportLook(s, rs);
  rs.RowShading = s.RowShading;
  rs.TemplateName = s.TemplateName;
  rs.ImgPos = s.ImgPos;
  st_.Assist.SunCadIndex = s.SunCadIndex;
  st_.Assist.SunRoundIndex = s.SunRoundIndex;
  rs.HeadingFileName = s.HeadingFileName;
  rs.FileFlag = s.FileFlag;
  rs.DateFlag = s.DateFlag;
  rs.Delims = s.Delims;
  rs.Title = s.ReportTitle;
  rs.Comment = s.Comment;

  // The report template: its widths; a named one that is missing gives way to
  // the default, and without that the program ends.
  const report::TemplateShape shape = Gd2TemplateLayout().Shape;
  if (!report::ReadStartTemplate({report::TemplateFolder(st_.StartUp.WorkPath)}, kTemplateExt, rs.TemplateName, shape,
                                 r.ReportSections, r.TemplateGrid)) {
    Ended = true;
    return false;
  }
  report::ApplyTemplateGrid(r.TemplateGrid, shape, rs, r.ReportSections);

  if (s.HasWindowPlace) {
    MoveWindowTwips(this, s.WindowLeft, s.WindowTop);
  } else {
    MoveWindowTwips(this, std::nullopt, std::nullopt);
  }

  const auto materialFile = FindFile(st_.StartUp.WorkPath, kMaterialFile);
  TableNotes notes;
  const auto materials = materialFile ? ReadMaterialTable(*materialFile, &notes) : std::nullopt;
  SayTableBadLines(kMaterialTableNaming, kMaterialFile, notes.BadLines);
  if (!materials || materials->Count() == 0) {
    // A file that is there but holds no material (another table under its
    // name, a title line alone) is named, so the user knows which to mend.
    const std::string text =
        materials ? TableProblemText(kMaterialTableNaming, kMaterialFile, notes)
                  : "材質ファイルが見つかりません．";
    platform().MsgBox(text, vbCritical, kMaterialTableNaming.Title);
    Ended = true;
    return false;
  }
  Module.Materials = *materials;

  {
    const QSignalBlocker block(TxtTitle);
    TxtTitle->setText(Q(s.Title));
  }
  SetTable(s.Table);
  ShowTotals(TotalsForm::Significant);
  show();
  DataChanged = 0;

  Document->OpenCommandLine(commandLine, DataFolder);
  if (rs.OutFileName.empty()) {
    StartUpChoice(hasSettings);
    if (Ended) return false;
  }
  UpdateOutputButtons();
  DataChanged = 0;
  Module.UndoReady = -1;
  Module.UndoNotReplaying = -1;
  return true;
}

void GD2::StartUpChoice(bool hasSettings) {
  RunStartUpChoice(st_.StartUp, hasSettings, this,
                   {[this] { ResetData(); },
                    [this] { DataChanged = 0; },
                    [this] {
                      BtnRead_Click();
                      return !st_.Report.ReportSettings.OutFileName.empty();
                    },
                    [this] {
                      DataChanged = 0;
                      Ended = true;
                      hide();
                    }});
}

Gd2Settings GD2::CurrentSettings() const {
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  Gd2Settings s = Settings;
  const ReportRect place = WindowPlaceTwips(this);
  s.WindowLeft = place.Left;
  s.WindowTop = place.Top;
  s.PreViewRect = rs.PreViewRect;
  s.LastDataFolder = Module.LastDataFolder;
  s.PdfFolder = rs.PdfFolder;
  s.LastCsvFolder = Module.LastCsvFolder;
  s.LastHtmlFolder = Module.LastHtmlFolder;
  s.Title = S(TxtTitle->text());
  s.Table = Table();
  TakeReportLook(s, rs);
  s.RowShading = rs.RowShading;
  s.TemplateName = rs.TemplateName;
  s.ImgPos = rs.ImgPos;
  s.SunCadIndex = st_.Assist.SunCadIndex;
  s.SunRoundIndex = st_.Assist.SunRoundIndex;
  s.HeadingFileName = rs.HeadingFileName;
  s.FileFlag = rs.FileFlag;
  s.DateFlag = rs.DateFlag;
  s.Delims = rs.Delims;
  s.ReportTitle = rs.Title;
  s.Comment = rs.Comment;
  return s;
}

bool GD2::SaveSettings() {
  const std::string content = ComposeGd2Settings(CurrentSettings());
  return WriteSettingsFile(st_.StartUp.WorkPath, kSettingsFileName, content);
}

bool GD2::Form_Unload() { return Document->CloseQuestion(); }

void GD2::MnuEnd_Click() { Document->End(kSettingsFileName); }

void GD2::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

// ---- data ------------------------------------------------------------------------------------

void GD2::BtnNew_Click() {
  if (Document->New()) DataChanged = 0;
}

void GD2::BtnRead_Click() { Document->Open(); }

void GD2::BtnSave_Click() { Document->Save(); }

bool GD2::ReadDataFile(const std::string& folder, std::string& name) {
  LoadedGd2File loaded = LoadGd2DataFile(folder, name);
  if (loaded.Status != DataFileStatus::Read) {
    ShowDataFileFailure(Gd2DataKind(), loaded.Status, name, loaded.Fault);
    return false;
  }
  TxtTitle->setText(Q(loaded.Data.Title));
  if (loaded.Frame->HasReport) {
    st_.Report.ReportSettings.Title = loaded.Frame->Title;
    st_.Report.ReportSettings.Comment = loaded.Frame->Comment;
  }
  SetTable(loaded.Data.Table);
  ShowTotals(TotalsForm::Significant);
  UpdateOutputButtons();
  return true;
}

void GD2::ResetData() {
  SetTable(PartsTable());
  for (QLabel* l : LblSouResult) l->clear();
  TxtTitle->clear();
  setWindowTitle(Q(kBaseCaption));
}

// ---- rows and title ----------------------------------------------------------------------------

void GD2::BtnSelect_Click(int index) {
  Module.SelRow = index;
  const PartRow row = Row(index);
  Module.PartRecord = row[kCellType].empty() ? PartRow() : row;
  Module.PartBefore = Module.PartRecord;
  GD2_Sele dialog(st_, Module, [this] { Set_OutPut_FileDate(); }, this);
  dialog.Form_Load();
  if (ShowPartDialog) {
    ShowPartDialog(dialog);
  } else {
    RunModal(dialog);
  }
  // A part confirmed as it stood (or an empty row deleted) is no change:
  // no step, no changed data, and the totals keep the form they are shown in.
  if (Module.PartOK == 0 || Module.PartRecord == Module.PartBefore) return;
  SetRow(index, Module.PartRecord);
  RecordUndo(index, Module.PartBefore, Module.PartRecord);
  SumTotals();
  UpdateOutputButtons();
  DataChanged = 1;
}

void GD2::TxtTitle_KeyPress(int& KeyAscii) {
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(S(TxtTitle->text()));
    KeyAscii = 0;
    return;
  }
  Module.PartBefore[0] = S(TxtTitle->text());
  if (KeyAscii == kKeyCtrlV) {
    TxtTitle->setText(Q(PastedText()));
    KeyAscii = 0;
  }
}

void GD2::TxtTitle_Change() {
  Module.PartRecord[0] = S(TxtTitle->text());
  // The title belongs to the data: closing after typing one asks to save.
  // Undo and redo leave the flag as it is.
  if (Module.UndoNotReplaying != 0) DataChanged = 1;
  RecordUndo(20, Module.PartBefore, Module.PartRecord);
}

// ---- undo ----------------------------------------------------------------------------------------

void GD2::RecordUndo(int item, const PartRow& before, const PartRow& after) {
  if (Module.UndoReady == 0 || Module.UndoNotReplaying == 0) return;
  Undo.Record(item, {before.begin(), before.end()}, {after.begin(), after.end()});
  UpdateUndoButtons();
}

void GD2::UndoRedo(char direction) {
  int item = 0;
  std::vector<std::string> values;
  // What the row or the title holds now moves with the step.
  const auto current = [this](int it) -> std::vector<std::string> {
    if (it == 20) return {S(TxtTitle->text())};
    if (it < 0 || it >= kRows) return {};
    const PartRow row = Row(it);
    return {row.begin(), row.end()};
  };
  if (!Undo.Step(direction, item, values, current)) {
    UpdateUndoButtons();
    return;
  }
  Module.UndoReady = 0;
  Module.UndoNotReplaying = 0;
  values.resize(kCells);
  if (item == 20) {
    TxtTitle->setText(Q(values[0]));
  } else if (item >= 0 && item < kRows) {
    PartRow row;
    for (size_t f = 0; f < row.size(); ++f) row[f] = values[f];
    SetRow(item, row);
    SumTotals();
    UpdateOutputButtons();
  }
  Module.UndoReady = -1;
  Module.UndoNotReplaying = -1;
  UpdateUndoButtons();
}

void GD2::UpdateUndoButtons() {
  BtnUndoRedo[0]->setEnabled(Undo.UndoCount() != 0);
  BtnUndoRedo[1]->setEnabled(Undo.RedoCount() != 0);
}

void GD2::InitUndo() {
  Undo = UndoList(Module.UndoGrow);
  UpdateUndoButtons();
}

// ---- outputs --------------------------------------------------------------------------------------

MainOutput GD2::Output(const PartsTable& table) const {
  MainOutput out{S(TxtTitle->text()), &table, {}};
  for (size_t k = 0; k < 4; ++k) out.Totals[k] = S(LblSouResult[k]->text());
  return out;
}

void GD2::Set_OutPut_FileDate() { report::Set_OutPut_FileDate(st_.Report.ReportSettings, S(windowTitle())); }

void GD2::SavePreViewData() {
  Set_OutPut_FileDate();
  ReportState& r = st_.Report;
  const std::string& work = st_.StartUp.WorkPath;
  // The main window has no picture: a blank placeholder of 555 twips.
  QImage blank(TwipsToPixels(555), TwipsToPixels(555), QImage::Format_RGB32);
  blank.fill(Qt::white);
  if (!SaveBitmapFile(blank, work + report::kPictureBitmapName)) throw std::runtime_error("the bitmap cannot be written");
  for (size_t k = 0; k < kMainHiddenFlags.size(); ++k) r.ReportSections.Hidden[k] = kMainHiddenFlags[k];
  r.ReportSettings.ImgColor = 0;  // the GD² report always shows the bitmap
  report::CommitHandoffPicture(work, PictureHeaderContent(MainPictureCaption(S(TxtTitle->text())), 100, 100));
  ReportSettingsRecord& rs = r.ReportSettings;
  const auto lines = report::CutCommentLines(rs.Comment, report::CommentWidthMm(rs.MarginLeft, rs.MarginRight),
                                             report::CommentLineMeasure(rs.FontSize));
  r.ReportSections.CommentLines = static_cast<int>(lines.size());
  const PartsTable table = Table();
  const MainOutput out = Output(table);
  TextWriter w;
  report::WriteHandoffData(w, rs.Title, rs.FileDateText, MainReportSections(out), lines);
  report::CommitHandoffData(work, w.Content());
}

PasteRows GD2::BuildClipboardText() {
  Hourglass wait;
  Set_OutPut_FileDate();
  const PartsTable table = Table();
  const MainOutput out = Output(table);
  PasteRows rows = MainPasteRows(out, st_.Report.ReportSettings);
  CopyPasteRows(rows);
  return rows;
}

void GD2::BtnExcelOut_Click() { SpreadsheetOutput(st_.StartUp.WorkPath, BuildClipboardText()); }

void GD2::BtnCsvOut_Click() {
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(CsvOutputKind(), Module.LastCsvFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  Set_OutPut_FileDate();
                  const PartsTable table = Table();
                  const MainOutput out = Output(table);
                  return MainCsvContent(out, rs);
                });
}

void GD2::BtnHtmlOut_Click() {
  const auto templates = ReadHtmlTemplates(st_.StartUp.WorkPath, kHtmlPage, kHtmlTable, kMainHtmlKeywords);
  if (!templates) return;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  RunTextOutput(HtmlOutputKind(), Module.LastHtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  Set_OutPut_FileDate();
                  const PartsTable table = Table();
                  const MainOutput out = Output(table);
                  return HtmlPageText(*templates, MainHtmlPage(*templates, out, rs, st_.Report.TemplateTitleSel));
                });
}

void GD2::MnuTmpConfig_Click() {
  st_.Report.TemplateDlgMode = 1;
  report::ShowPreViewSet(ReportContextOf(st_), Gd2TemplateLayout(), this);
}

}  // namespace zel::gd2
