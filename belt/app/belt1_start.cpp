// Start and end of the belt window: the load handler with the settings
// file, the report template, the belt kind table, the command line and the
// start-up choice; the explanation window; closing with the question to save.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "belt/app/belt1.h"
#include "belt/core/belt_kinds.h"
#include "belt/files/belt_undo.h"
#include "common/message_style.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/modal.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "report/template_file.h"

namespace zel {

namespace {

constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_belt.pdf";
constexpr const char* kTemplateExt = "ZSB";
constexpr const char* kProgramId = "ZEL8BELT";


}  // namespace

bool Belt1::Form_Load(const std::string& commandLine) {
  st_.StartUp.SnapshotPrefix = kBeltSnapshotPrefix;
  st_.StartUp.MemoPrefix = kBeltMemoPrefix;
  CalculatorConstants constants;
  constants.TemplateExt = kTemplateExt;
  constants.ProgramId = kProgramId;
  constants.ProgramTitle = kBeltCaption;
  constants.sectionKeys = {"BASE_DATA", "RES_DATA"};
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
  UndoReady() = 0;
  UndoNotReplaying() = 0;
  st_.Assist.SunCadIndex = 2;
  st_.Assist.SunRoundIndex = 2;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  Settings.Reserved.Number = 2;
  View.ViewScale = 1;
  View.ViewPanX = View.ViewPanY = 0;

  const bool hasSettings = ReadBeltSettings(Settings, st_);
  ReportSectionTable& sections = st_.Report.ReportSections;
  sections.ColCount[1] = 2;
  sections.ColCount[2] = 9;

  const report::TemplateShape shape = report::PlainTemplateShape(5, 10, 2);
  if (!report::ReadStartTemplate({report::TemplateFolder(st_.StartUp.WorkPath)}, kTemplateExt, rs.TemplateName, shape,
                                 sections, st_.Report.TemplateGrid)) {
    Ended = true;
    return false;
  }
  report::ApplyTemplateGrid(st_.Report.TemplateGrid, shape, rs, sections);
  rs.ImgScale = 100;
  rs.PrintDocName = "Korvanaゼルヴァ・" + BaseCaption;

  resize(TwipsToPixels(Settings.Width.value_or(0)), TwipsToPixels(Settings.Height.value_or(0)));
  Form_Resize();
  MoveWindowTwips(this, Settings.Left, Settings.Top);

  TableNotes notes;
  const bool read = ReadBeltKinds(st_.StartUp.WorkPath, Model, &notes);
  SayTableBadLines(kBeltTableNaming, kBeltTableName, notes.BadLines);
  if (!read) {
    // A table refused at a line names it; a missing file or one without a
    // kind keeps the classic words.
    platform().MsgBox(notes.SpoiltLine > 0 ? TableProblemText(kBeltTableNaming, kBeltTableName, notes)
                                           : "ベルトデータファイル（BELT.CSV）が見つからないかデータが不正です．",
                      vbCritical, kBeltTableNaming.Title);
    DataChanged = 0;
    Ended = true;
    return false;
  }
  {
    const QSignalBlocker block(Belt1Cmb);
    Belt1Cmb->clear();
    for (int k = 0; k <= Model.BeltKindCount; ++k) Belt1Cmb->addItem(Q(Model.BeltKindName[static_cast<size_t>(k)]));
    Belt1Cmb->setCurrentIndex(-1);
  }
  Wlbl->hide();
  WTxt->hide();

  if (hasSettings) UnpackBeltRecord(Settings.Record);
  ClearBeltStatus();
  RunChain(LeftBoxes::Replace);
  // The boxes the last run left holding no number, as they were left.
  if (hasSettings) PutBoxesLeft(LeftBoxesOf(Settings.Reserved.Text));

  Memory.Start();
  FrmMemory->ShowMemoryView();
  BtnZMBak->setEnabled(false);

  show();
  DataChanged = 0;

  if (const auto memo = Document.OpenCommandLine(commandLine, FileFolder)) st_.StartUp.LineBuf = *memo;
  if (rs.OutFileName.empty()) {
    StartUpChoice(hasSettings);
    if (Ended) return false;
  }
  DataChanged = 0;
  UndoReady() = -1;
  UndoNotReplaying() = -1;
  return true;
}

void Belt1::StartUpChoice(bool hasSettings) {
  RunStartUpChoice(st_.StartUp, hasSettings, this,
                   {[this] { ResetData(); },
                    [this] { DataChanged = 0; },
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

void Belt1::ClearBeltStatus() {
  Model.StatusText.clear();
  Model.StatusVisible = false;
  Model.PathInvalid = 0;
  ShowStatus();
}

bool Belt1::Form_Unload() {
  // Yes to the question presses the save button, settings file and all.
  const bool keep = Document.CloseQuestion();
  if (keep) return true;
  Ended = true;
  return false;
}

void Belt1::MnuEnd_Click() { Document.End(kBeltSettingsFile); }
void Belt1::BtnRead_Click() { Document.Open(); }
void Belt1::BtnSave_Click() { Document.Save(); }

void Belt1::BtnNew_Click() {
  if (platform().MsgBox("現データをすべて消去します。よろしいですか？", vbYesNo + vbExclamation, "現データ消去") != vbYes)
    return;
  ResetData();
  setWindowTitle(Q(kBeltCaption));
  Model.ResultValid = 0;
  UpdateOutputButtons();
  Undo.InitUndo();
}

void Belt1::MnuLayerConfig_Click() {
  ShowLaySet(st_.StartUp, LaySet::OneRow{}, this);
  UpdateOutputButtons();
}

void Belt1::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, kTutorial); }
void Belt1::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

void Belt1::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

// ---- explanation -------------------------------------------------------------------------

namespace {

// The usage text of "解説", drawn as the window's picture.
const char* const kExplanation[] = {
    "【ベルトの長さ計算の使い方】",
    "１．ベルト種類を選択します。平ベルトの場合はベルトの厚さも入力します。",
    "２．プーリーの中心座標を、プーリーNo.1から時計回りの順に入力します。",
    "　　プーリーは最大20個まで、No.1は必須です。途中のNo.は空けてもかまいません。",
    "３．回転方向で「無効」を選ぶと、そのプーリーは計算から外れます。",
    "４．歯付ベルトで歯数を0にすると背面テンショナープーリーになります。",
    "　　外径を入力すると、ピッチ径は外径＋補正値になります。",
    "５．プーリーの移動：移動後のベルト長さと移動プーリーNo.を入力し、",
    "　　直線方向（移動方向）または円弧上（回転半径と中心座標）を指定します。",
    "　　「移動実行」で移動し、「移動解除」で元の位置に戻します。",
    "６．移動プーリーNo.を入力すると、移動で得られる最小のベルト長さを表示します。",
    "　　移動後ベルト長さはこれより大きな値を入力してください。",
    "７．ベルトが交差する場合は交差欄に「有」を表示し、そのまま計算します。",
    "８．プーリー同士の接触はチェックしていません。",
};

class Belt1Kaisetu : public QDialog {
 public:
  explicit Belt1Kaisetu(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(Q("解説"));
    setFixedSize(TwipsToPixels(10320), TwipsToPixels(7800));
    QImage image(672, 472, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(JapaneseFont("ＭＳ ゴシック", 10));
    int y = 30;
    for (const char* line : kExplanation) {
      p.drawText(16, y, Q(line));
      y += 30;
    }
    p.end();
    auto* Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap::fromImage(image));
    Image1->setGeometry(8, 8, 672, 472);
    OkBtn = new QPushButton(Q("戻る"), this);
    PlaceTwips(OkBtn, 8640, 7200, 1440, 420);
    connect(OkBtn, &QPushButton::clicked, this, [this] { accept(); });
  }
  QPushButton* OkBtn = nullptr;
};

}  // namespace

void Belt1::HlpBtn_Click() {
  Belt1Kaisetu dialog(this);
  RunModal(dialog);
}

}  // namespace zel
