// The cam window: construction of the controls from the program's profile,
// the layout and its resize rule, the tabs and pictures, the output
// buttons' state and the zoom host.
#include "cam/app/cam_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "cam/files/cam_undo.h"
#include "cam/picture/follower_figure.h"
#include "cam/text_outputs/cam_text_outputs.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/top_band.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel::cam {

namespace {

// The window's design in twips: its smallest width, the height of its
// central area, and the place of the pictures. The pictures fill the window
// right of the tabs: width = window width − 6210, height = window height −
// the load height + 8895.
constexpr int kMinWidth = 15585;
constexpr int kDesignHeight = 10515;
constexpr int kPictureLeft = 6090;
constexpr int kPictureTop = 1560;
constexpr int kPictureWidthMargin = 6210;
constexpr int kPictureHeightAtLoad = 8895;
constexpr int kChartHeight = 8460;  // PicKoutei keeps its height

constexpr std::array<const char*, 7> kCurveNames{"等速度", "等加速度", "単弦", "サイクロイド",
                                                 "変形台形", "変形正弦", "変形等速度"};
constexpr std::array<const char*, kStepChoices> kStepTexts{"0.1", "0.2", "0.5", " 1 ", " 2 ", " 5 ", " 10 "};
constexpr std::array<const char*, 16> kRowNumbers{"１", "２", "３", "４", "５", "６", "７", "８",
                                                  "９", "１０", "１１", "１２", "１３", "１４", "１５", "１６"};

QLineEdit* NewBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return box;
}

}  // namespace

std::string SegmentRowName(size_t i) { return std::string("工程") + kRowNumbers[i] + " "; }

std::string PrintDocNameOf(const CamProgramProfile& profile) {
  return profile.PrintDocPrefix + profile.Caption;
}

CamWindow::CamWindow(ProgramState& st, CamProgram program, QWidget* parent)
    : QMainWindow(parent),
      ViewButtons(View),
      PictureViewHost(*this, PicCam),
      Undo(CamUndoConfig(), MakeUndoHooks()),
      // A slot read back is calculated at once. The read ran untracked, so
      // the outputs follow its data first: a calculation that refuses them
      // leaves no earlier results offered beside them.
      Memory(st.StartUp, &Undo,
             MemoryHooks{FileAccess(),
                         [this] {
                           UpdateOutputButtons();
                           BtnClc_Click();
                         },
                         kUndoMemoryRead}),
      Document(MakeDocument(st, program)),
      View(*this),
      st_(st),
      profile_(CamProfile(program)) {
  setWindowTitle(Q(profile_.Caption));
  setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  Data.ItemCount = profile_.ItemCount();
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildTopBand();
  Tab1 = new QTabWidget(Central);
  const char* tabs[] = {"カムデータ", "行程データ", "評価データ/出力条件"};
  for (size_t i = 0; i < TabPage.size(); ++i) {
    TabPage[i] = new QWidget;
    Tab1->addTab(TabPage[i], Q(tabs[i]));
  }
  PlaceTwips(Tab1, 120, 1290, 5880, 9120);
  BuildCamDataPage();
  BuildSegmentPage();
  BuildEvaluationPage();
  BuildPictures();
  BuildMenus();
  ConnectHandlers();
  ConnectPictureOutputs();
  ConnectTextOutputs();
  ConnectReportButtons();
  ConnectEditing();
  ShowTextFromStart(Central);
  ReadDataFile = [this](const std::string& folder, std::string& name, std::string& comment) {
    return ReadCamFile(folder, name, comment);
  };
  WriteDataFile = [this](const std::string& folder, std::string& name, const std::string& comment) {
    return WriteCamFile(folder, name, comment);
  };
  DrawSample = [this] {
    DrawFollowerFigure(PicSamp->canvas(), profile_.Follower, PicSamp->width(), PicSamp->height());
    PicSamp->update();
  };
  Central->setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight));
  resize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight) + menuBar()->sizeHint().height());
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
  OnResize(this, [this] { Form_Resize(); });
  OnSurfaceMouseMove(Central, [this] { View.MouseOverPic = 0; });
}

CamWindow::~CamWindow() = default;

UndoHooks CamWindow::MakeUndoHooks() {
  UndoHooks h;
  FillUndoHooks(h, Memory);
  h.AfterUndoRedo = [this] { EditEffects(); };
  h.PutBack =
      PutBackInPlace(this, [this](int item, int index, const std::string& value, char) { PutBackUndo(item, index, value); });
  h.Text = [this](int item, int index) { return UndoText(item, index); };
  h.Data = FileAccess();
  return h;
}

DocumentCommands CamWindow::MakeDocument(ProgramState& st, CamProgram program) {
  // Runs before profile_ is set: it takes the program given.
  const CamProgramProfile& p = CamProfile(program);
  const DataFileKind kind{p.Caption, "板カム", p.KindTag, p.PreviousExt, DataFileTypes(p.KindTag, p.PreviousExt),
                          ReservedLinesPlace::AfterBody};
  DocumentVariables vars{&DataChanged, &Settings.DataFolder, &DataFilePath,
                         &st.Report.ReportSettings.OutFileName, &st.Report.ReportSettings};
  DocumentHooks hooks = WindowDocumentHooks(
      {.Window = this, .Undo = &Undo, .FirstTab = &Tab1, .Memory = &Memory, .MemoryView = &FrmMemory});
  hooks.SaveSettings = [this] { return SaveSettings(); };
  hooks.OpenWritesSettings = false;
  hooks.Read = [this](const std::string& folder, std::string& name, std::string& comment) {
    if (!ReadDataFile) {
      name.clear();
      return false;
    }
    return ReadDataFile(folder, name, comment);
  };
  hooks.Write = [this](const std::string& folder, std::string& name, const std::string& comment) {
    return WriteDataFile && WriteDataFile(folder, name, comment);
  };
  hooks.Reset = [this] {
    // New data start with an empty undo list: filling the boxes records nothing.
    const int track = TrackInput(0);
    TrackInput(0) = 0;
    ResetData();
    ShowData();
    TrackInput(0) = track;
    Undo.InitUndo();
    UpdateOutputButtons();
  };
  return DocumentCommands(kind, vars, hooks,
                          NewDataTexts{"データ消去", "現設定データを消去してもよろしいですか？", {}});
}

// ---- construction ------------------------------------------------------------------

void CamWindow::BuildTopBand() {
  QWidget* c = Central;
  BuildFileButtons(c, {FrmFile, BtnNew, BtnRead, BtnSave});
  BuildReportButtons(c, BtnPrintConfig,
                     "計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。",
                     BtnPreView, "計算結果をフルプレビュー表示します");
  BtnPreView->setEnabled(false);
  BtnClc = NewButton(c, "計算実行(&G)", "計算を実行します");
  QFont bold = BtnClc->font();
  bold.setBold(true);
  BtnClc->setFont(bold);
  PlaceTwips(BtnClc, 4530, 75, 1950, 540);

  FrmImgMode = BuildZoomFrame(*this, c, 6600, {BtnZMMode, OptImgMode, BtnZMBak, BtnZMClr});

  BuildUndoButtons(c, 11580, BtnUndoRedo);

  FrmMemory = new MemoryFrame(Memory, c);
  PlaceTwips(FrmMemory, 120, 630, 8820, 600);
  FrmMemory->FocusPicture = [this] { FocusPicture(); };

  FrmOutput = new QGroupBox(c);
  PlaceTwips(FrmOutput, 9000, 630, 6345, 600);
  // Right to left, as the design lists them; no result yet.
  static constexpr OutputButtonTips kCamOutputTips = {
      "直ちに計算書を印刷します",
      "プレビューを表示して計算結果をPDF形式で出力します。",
      "イメージ形状をＣＡＤに作図します",
      "イメージ形状をＤＸＦファイルに出力します",
      "イメージをＢＭＰファイルに出力します",
      "計算結果をＣＳＶテキストファイルに出力します",
      "イメージ付き計算結果をＨＴＭＬ形式で出力します。",
      "クリップボードにコピー",
      "計算結果をコピーしてからエクセルを起動して貼り付け"};
  BuildOutputButtons(FrmOutput, {75 + 8 * 695, -695, 690}, kCamOutputTips, {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut});
}

void CamWindow::BuildCamDataPage() {
  QWidget* p = TabPage[0];
  const int n = profile_.ItemCount();
  for (int i = 0; i < n; ++i) {
    const CamItem& item = profile_.Items[static_cast<size_t>(i)];
    const double y = 270 + i * 450.0;
    QLabel* label = NewCaption(p, item.Label.c_str());
    PlaceTwips(label, 120, y + 30, 2700, 300);
    QLineEdit* box = NewBox(p);
    NameNumberBox(box, label);
    PlaceTwips(box, 2880, y, 1500, 330);
    QPushButton* assist = NewButton(p, ">", "入力アシスタントを開きます");
    PlaceTwips(assist, 4440, y, 330, 330);
    QLabel* symbol = NewCaption(p, item.Symbol.c_str());
    PlaceTwips(symbol, 4860, y + 30, 700, 300);
    LblData.push_back(label);
    TxtData.push_back(box);
    BtnGetSunpou.push_back(assist);
  }
  const double below = 270 + n * 450.0 + 60;
  ChkCutter = new QCheckBox(Q("カッタ半径はローラ半径と等しいとする"), p);
  PlaceTwips(ChkCutter, 120, below, 5400, 300);
  FrmRot = new QGroupBox(Q("カム回転方向(&F)"), p);
  PlaceTwips(FrmRot, 120, below + 450, 4650, 720);
  OptRot[0] = new QRadioButton(Q("時計まわり"), FrmRot);
  OptRot[1] = new QRadioButton(Q("反時計まわり"), FrmRot);
  PlaceTwips(OptRot[0], 240, 330, 1800, 285);
  PlaceTwips(OptRot[1], 2280, 330, 1800, 285);
  auto* group = new QButtonGroup(this);
  group->addButton(OptRot[0]);
  group->addButton(OptRot[1]);
}

void CamWindow::BuildSegmentPage() {
  QWidget* p = TabPage[1];
  PlaceTwips(NewCaption(p, "工程数"), 120, 210, 780, 300);
  ComboKcnt = new QComboBox(p);
  PlaceTwips(ComboKcnt, 900, 165, 900, 345);
  ChkType = new QCheckBox(Q("全工程に同じカム曲線を使用(&A)"), p);
  PlaceTwips(ChkType, 2040, 195, 3700, 300);
  LblInit = NewCaption(p, profile_.InitialDispCaption().c_str());
  PlaceTwips(LblInit, 120, 645, 1500, 300);
  TxtInit = NewBox(p);
  NameNumberBox(TxtInit, LblInit);
  PlaceTwips(TxtInit, 1650, 600, 1200, 330);
  BtnCamHelp = NewButton(p, "カム曲線解説");
  PlaceTwips(BtnCamHelp, 3900, 585, 1560, 375);
  PlaceTwips(NewCaption(p, "開始角度"), 540, 1080, 950, 270);
  PlaceTwips(NewCaption(p, "終了角度"), 1540, 1080, 950, 270);
  LblDistHead = NewCaption(p, profile_.SegmentDispCaption().c_str());
  PlaceTwips(LblDistHead, 2540, 1080, 1150, 270);
  PlaceTwips(NewCaption(p, "カム曲線"), 3750, 1080, 1500, 270);
  for (size_t i = 0; i < kMaxSegments; ++i) {
    const double y = 1380 + static_cast<double>(i) * 450;
    LblKcnt[i] = NewCaption(p, kRowNumbers[i]);
    LblKcnt[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(LblKcnt[i], 60, y, 420, 330);
    TxtSang[i] = NewBox(p);
    TxtEang[i] = NewBox(p);
    TxtDist[i] = NewBox(p);
    const std::string row = SegmentRowName(i);
    NameNumberBox(TxtSang[i], row + "開始角度");
    NameNumberBox(TxtEang[i], row + "終了角度");
    NameNumberBox(TxtDist[i], [this, row] { return row + S(LblDistHead->text()); });
    // A step of the stroke table is calculated, printed and saved as its
    // boxes show it: a blank there is no number (the rows past the count
    // are hidden and give nothing).
    for (QLineEdit* box : {TxtSang[i], TxtEang[i], TxtDist[i]}) RequireNumber(box);
    PlaceTwips(TxtSang[i], 540, y, 950, 330);
    PlaceTwips(TxtEang[i], 1540, y, 950, 330);
    PlaceTwips(TxtDist[i], 2540, y, 1150, 330);
    ComboType[i] = new QComboBox(p);
    PlaceTwips(ComboType[i], 3750, y, 1950, 330);
  }
}

void CamWindow::BuildEvaluationPage() {
  QWidget* p = TabPage[2];
  FrmHyoka = new QGroupBox(Q("評価データ"), p);
  PlaceTwips(FrmHyoka, 120, 120, 5640, 3660);
  BtnHyoka = NewButton(FrmHyoka, "解説");
  PlaceTwips(BtnHyoka, 4560, 210, 900, 360);
  // The captions the text outputs write beside the values (LblOut1..3).
  const auto& heads = kEvaluationCaptions;
  std::array<std::array<QLabel*, 3>*, 3> rows{&LblPress, &LblTotu, &LblOu};
  for (size_t k = 0; k < 3; ++k) {
    const double y = 600 + static_cast<double>(k) * 1020;
    QLabel* head = NewCaption(FrmHyoka, heads[k]);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    PlaceTwips(head, 180, y, 3300, 285);
    std::array<QLabel*, 3>& row = *rows[k];
    for (size_t j = 0; j < 3; ++j) row[j] = NewResultLabel(FrmHyoka);
    PlaceTwips(row[0], 300, y + 330, 1260, 330);
    PlaceTwips(NewCaption(FrmHyoka, kTimingCaption), 1680, y + 360, 1020, 285);
    PlaceTwips(row[1], 2640, y + 330, 900, 330);
    PlaceTwips(NewCaption(FrmHyoka, kPositionCaption), 3660, y + 360, 1020, 285);
    PlaceTwips(row[2], 4620, y + 330, 900, 330);
  }
  for (size_t k = 0; k < 2; ++k) {
    LblUC[k] = NewCaption(FrmHyoka, "切下げ発生！");
    LblUC[k]->setStyleSheet("color: red; font-weight: bold;");
    PlaceTwips(LblUC[k], 3540, 600 + static_cast<double>(k + 1) * 1020, 1500, 285);
    LblUC[k]->hide();
  }

  FrmOut = new QGroupBox(Q("出力条件"), p);
  PlaceTwips(FrmOut, 120, 3900, 5640, 3480);
  auto* common = new QGroupBox(Q("共通出力条件"), FrmOut);
  PlaceTwips(common, 120, 300, 5400, 720);
  PlaceTwips(NewCaption(common, "出力間隔(゜）"), 180, 345, 1400, 285);
  ComboStep = new QComboBox(common);
  PlaceTwips(ComboStep, 1620, 300, 1000, 345);
  auto* draw = new QGroupBox(Q("作図条件"), FrmOut);
  PlaceTwips(draw, 120, 1140, 2640, 2220);
  auto* text = new QGroupBox(Q("ﾃｷｽﾄ出力条件"), FrmOut);
  PlaceTwips(text, 2880, 1140, 2640, 2220);
  const char* drawCaptions[] = {"カム輪郭", "ローラ中心軌跡", "カッタ中心軌跡", "ローラ初期位置、他", "指定レイヤに作図"};
  const char* textCaptions[] = {"カムデータ", "行程データ", "評価データ", "座標データ", "コメント"};
  for (size_t i = 0; i < 5; ++i) {
    ChkOut[i] = new QCheckBox(Q(drawCaptions[i]), draw);
    ChkTxtOut[i] = new QCheckBox(Q(textCaptions[i]), text);
    PlaceTwips(ChkOut[i], 180, 330 + static_cast<double>(i) * 360, 2400, 300);
    PlaceTwips(ChkTxtOut[i], 180, 330 + static_cast<double>(i) * 360, 2400, 300);
    ChkTxtOut[i]->setChecked(true);
  }
}

void CamWindow::BuildPictures() {
  LblImg = NewCaption(Central, "");
  QFont big = LblImg->font();
  big.setPointSizeF(big.pointSizeF() * 1.2);
  big.setBold(true);
  LblImg->setFont(big);
  PlaceTwips(LblImg, kPictureLeft, 1290, 6000, 270);
  const double w = kMinWidth - kPictureWidthMargin;
  PicSamp = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 9), Central);
  PicKoutei = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 9), Central);
  PicCam = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 9), Central);
  PlaceTwips(PicSamp, kPictureLeft, kPictureTop, w, kPictureHeightAtLoad);
  PlaceTwips(PicKoutei, kPictureLeft, kPictureTop, w, kChartHeight);
  PlaceTwips(PicCam, kPictureLeft, kPictureTop, w, kPictureHeightAtLoad);
  // The real-curve switch lies on the chart, in the free band above its grid.
  ChkCamCurve = new QCheckBox(Q("カム曲線を表示"), PicKoutei);
  ChkCamCurve->setStyleSheet("QCheckBox { color: blue; background: white; }");
  PlaceTwips(ChkCamCurve, 120, 90, 2400, 300);
  PicKoutei->hide();
  ChkCamCurve->hide();
  PicCam->hide();
  PicCam->setFocusPolicy(Qt::ClickFocus);
  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));
}

void CamWindow::BuildMenus() {
  StandardMenuTargets targets = ButtonMenuTargets();
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  // The template settings and the program's tutorial join
  // here with the report path and the reference windows.
  targets.MnuTmpConfig_Click = [this] { MnuTmpConfig_Click(); };
  targets.MnuLayerConfig_Click = [this] { MnuLayerConfig_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
}

void CamWindow::FillLists() {
  ComboKcnt->clear();
  for (int n = 2; n <= kMaxSegments; ++n) ComboKcnt->addItem(Q(" " + std::to_string(n)));
  FillCurveLists();
  ComboStep->clear();
  for (const char* step : kStepTexts) ComboStep->addItem(Q(step));
  ComboStep->setCurrentIndex(kDefaultStepChoice);
  ComboKcnt->setCurrentIndex(-1);
}

void CamWindow::FillCurveLists() {
  for (QComboBox* combo : ComboType) {
    combo->clear();
    for (const char* name : kCurveNames) combo->addItem(Q(name));
    for (int n = 1; n <= Curves.UserCurveCount; ++n) {
      combo->addItem(Q(Curves.UserCurveLabel[static_cast<size_t>(n)]));
    }
    combo->setCurrentIndex(-1);
  }
}

// ---- layout ------------------------------------------------------------------------------

void CamWindow::Form_Resize() {
  if (isMinimized() || LoadHeight == 0) return;
  // The central area's minimum size keeps the window at least 15585 twips
  // wide and as high as it started.
  const double W = PixelsToTwips(Central->width());
  const double H = PixelsToTwips(Central->height());
  const double picW = std::round(std::max<double>(W, kMinWidth) - kPictureWidthMargin);
  const double picH = std::round(std::max<double>(H, LoadHeight) - LoadHeight + kPictureHeightAtLoad);
  PlaceTwips(PicCam, kPictureLeft, kPictureTop, picW, picH);
  PlaceTwips(PicKoutei, kPictureLeft, kPictureTop, picW, kChartHeight);
  ImgCorner->move(Central->width() - TwipsToPixels(315), Central->height() - TwipsToPixels(300));
  if (Tab1->currentIndex() == 2) {
    RedrawView();
  } else if (Tab1->currentIndex() == 1 && DrawTimingChart) {
    DrawTimingChart();
  }
}

// ---- tabs and pictures ------------------------------------------------------------------

void CamWindow::SwitchCamView() {
  const int tab = Tab1->currentIndex();
  const char* titles[] = {"データ入力参考図", "タイミングチャート", "カム形状イメージ"};
  LblImg->setText(Q(titles[std::clamp(tab, 0, 2)]));
  PicSamp->setVisible(tab == 0);
  PicKoutei->setVisible(tab == 1);
  ChkCamCurve->setVisible(tab == 1);
  PicCam->setVisible(tab == 2);
  const bool picture = tab == 2;
  OptImgMode[0]->setEnabled(picture);
  OptImgMode[1]->setEnabled(picture);
  BtnZMClr->setEnabled(picture);
  SetZoomBackButton(picture && View.ViewHistory[0].Scale > 0);
  BtnUndoRedo[0]->setVisible(!picture);
  BtnUndoRedo[1]->setVisible(!picture);
  if (tab == 0 && DrawSample) DrawSample();
  if (tab == 1 && DrawTimingChart) DrawTimingChart();
  if (tab == 2) RedrawView();
}

void CamWindow::RedrawView() {
  if (ResultValid == 1 && DrawCamImage) DrawCamImage();
}

void CamWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back from the curve editor, the lists show what it registered.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshUserCurves();
}

// ---- outputs ------------------------------------------------------------------------------

void CamWindow::UpdateOutputButtons() {
  if (TrackInput(0) == 0 || TrackInput(1) == 0) return;
  const bool valid = ResultValid == 1;
  const bool cad = valid && !st_.StartUp.CadName.empty() && !st_.StartUp.CadProgram.empty();
  // Tab 0 first: a tab widget that loses its current tab moves to a
  // neighbour of its own choosing.
  if (!valid && Tab1->currentIndex() == 2) Tab1->setCurrentIndex(0);
  Tab1->setTabEnabled(2, valid);
  for (QPushButton* b : {BtnPdfOut, BtnBmpOut, BtnPrintOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy,
                         BtnExcelOut, BtnDxfOut, BtnPreView}) {
    b->setEnabled(valid);
  }
  for (QAction* a : {MnuCsvOut, MnuHtmlOut, MnuExcelOut, MnuPdfOut, MnuDxfOut, MnuBmpOut, MnuPrintOut}) {
    if (a) a->setEnabled(valid);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(valid);
  BtnCadOut->setEnabled(cad);
  if (MnuCadOut) MnuCadOut->setEnabled(cad);
}

}  // namespace zel::cam
