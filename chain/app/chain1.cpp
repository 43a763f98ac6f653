// The chain window: construction of its controls in the places of its
// design (in twips), the menus, the wiring of the handlers, and the resize
// rule.
#include "chain/app/chain1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "chain/core/chain_lists.h"
#include "chain/files/chain_undo.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/top_band.h"
#include "frame/ui/window_glue.h"
#include "platform/key_press_hook.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// The window's design in twips.
constexpr int kMinWidth = 15585;
constexpr int kDesignHeight = 10275;
constexpr int kPicLeft = 5820;
constexpr int kPicTop = 1290;
constexpr int kPicWidthMargin = 5970;    // Pic1 width = window width − this
constexpr int kPicHeightAtDesign = 8895;  // Pic1 height = window height − LoadHeight + this

// Rows of the input frames: caption on the left, control or result on the right.
constexpr int kRowTop = 270;
constexpr int kRowStep = 315;
constexpr int kRowHeight = 300;
constexpr int kCaptionLeft = 120;
constexpr int kCaptionWidth = 2280;
constexpr int kFieldLeft = 2460;
constexpr int kFieldWidth = 2880;
constexpr int kFrameWidth = 5460;

int RowTop(int row) { return kRowTop + row * kRowStep; }
int FrameHeight(int rows) { return kRowTop + rows * kRowStep + 30; }

QGroupBox* NewFrame(QWidget* parent, const char* caption, int top, int rows) {
  auto* f = new QGroupBox(Q(caption), parent);
  PlaceTwips(f, 60, top, kFrameWidth, FrameHeight(rows));
  return f;
}

void Caption(QGroupBox* f, int row, const char* text) {
  PlaceTwips(NewCaption(f, text), kCaptionLeft, RowTop(row), kCaptionWidth, kRowHeight);
}

QLabel* ResultRow(QGroupBox* f, int row, const char* caption, int width = kFieldWidth) {
  Caption(f, row, caption);
  QLabel* l = NewResultLabel(f);
  PlaceTwips(l, kFieldLeft, RowTop(row), width, kRowHeight);
  return l;
}

QComboBox* ComboRow(QGroupBox* f, int row, const char* caption, int width = kFieldWidth) {
  Caption(f, row, caption);
  auto* c = new QComboBox(f);
  c->setMaxVisibleItems(20);
  PlaceTwips(c, kFieldLeft, RowTop(row), width, kRowHeight);
  return c;
}

QLineEdit* TextRow(QGroupBox* f, int row, const char* caption, int width = kFieldWidth) {
  Caption(f, row, caption);
  auto* e = new QLineEdit(f);
  e->setAlignment(Qt::AlignRight);
  // Text reaches the box only through its key filter: no unfiltered paste
  // from a context menu or a drop.
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setAcceptDrops(false);
  PlaceTwips(e, kFieldLeft, RowTop(row), width, kRowHeight);
  NameNumberBox(e, caption);
  return e;
}

void Fill(QComboBox* box, const std::vector<std::string>& entries) {
  for (const std::string& e : entries) box->addItem(Q(e));
}

}  // namespace

Chain1::Chain1(ProgramState& st, QWidget* parent)
    : QMainWindow(parent),
      ViewButtons(View),
      PictureViewHost(*this, Pic1),
      File(st.Report.ReportSettings),
      Undo(ChainUndoConfig(), MakeUndoHooks()),
      Memory(st.StartUp, &Undo, MemoryHooks{File.Access(), {}, kChainItemMemoryRead}),
      Document(MakeDocument(st)),
      View(*this),
      st_(st) {
  setWindowTitle(Q(kChainCaption));
  setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  // A file or a slot is read tensioned again: it keeps the drive as it was
  // before a shaft move that still stands; a snapshot, put back as it was,
  // keeps what the window shows.
  File.Inputs = [this] { return InputsToKeep(CurrentInputs(), TensionState == 1 ? ShaftMoved : std::nullopt); };
  File.ShownInputs = [this] { return CurrentInputs(); };
  File.Sizes = [this] { return ListSizes(); };
  // A read puts the inputs back, selects again and tensions the chain again
  // with the type read, unless the drive was kept without its tension; an
  // undo's snapshot comes back as it was, the driven shaft where it stood.
  File.Apply = [this](const ChainInputs& in) {
    ApplyInputs(in);
    if (RestoringData == 0) TensionState = 0;
    CalcChainSelection();
    if (RestoringData == 0 && !in.Untensioned) TensionChain(false);
  };
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildTopBand();
  BuildTabs();
  BuildPictureOptions();
  BuildMenus();
  Pic1 = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 9), Central);
  PlaceTwips(Pic1, kPicLeft, kPicTop, kMinWidth - kPicWidthMargin, kPicHeightAtDesign);
  Pic1->setFocusPolicy(Qt::ClickFocus);
  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));
  ConnectHandlers();
  ShowTextFromStart(Central);
  Central->setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight));
  resize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight) + menuBar()->sizeHint().height());
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
  OnResize(this, [this] { Form_Resize(); });
  OnSurfaceMouseMove(Central, [this] { Form_MouseMove(); });
  OnSurfaceMouseMove(Frame7, [this] { Frame7_MouseMove(); });
}

Chain1::~Chain1() = default;

std::array<QComboBox*, kChainComboCount> Chain1::Combos() const {
  return {ComboKikai, ComboJoken, ComboT1, ComboRetu, ComboYobi, ComboT2, ComboKomaA, ComboTension};
}

// ---- construction ------------------------------------------------------------------------

void Chain1::BuildTopBand() {
  QWidget* c = Central;
  BuildFileButtons(c, {Frame6, BtnNew, BtnRead, BtnSave});
  BuildReportButtons(c, BtnPrintConfig, "印刷の設定をします", BtnPreView, "印刷イメージを表示します");

  FrmImgMode = BuildZoomFrame(*this, c, 4530, {BtnZMMode, OptImgMode, BtnZMBak, BtnZMClr});

  BuildUndoButtons(c, 9420, BtnUndoRedo);

  Frame8 = new QGroupBox(c);
  PlaceTwips(Frame8, 120, 630, 5640, 600);
  // Nothing to output before a chain is tensioned.
  BuildOutputButtons(Frame8, {60, 615, 600}, kOutputButtonTips, {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut});

  FrmMemory = new MemoryFrame(Memory, c);
  PlaceTwips(FrmMemory, kPicLeft, 630, 8820, 600);
  FrmMemory->FocusPicture = [this] { FocusPicture(); };
}

void Chain1::BuildTabs() {
  Tab1 = new QTabWidget(Central);
  const char* captions[] = {"伝動条件/チェーン仕様", "従動側条件/チェーン張り条件"};
  for (size_t i = 0; i < TabPage.size(); ++i) {
    TabPage[i] = new QWidget;
    Tab1->addTab(TabPage[i], Q(captions[i]));
  }
  PlaceTwips(Tab1, 120, kPicTop, 5640, 7700);

  QGroupBox* f = NewFrame(TabPage[0], "伝動条件", 60, 11);
  ComboKikai = ComboRow(f, 0, kKikaiCaption);
  ComboJoken = ComboRow(f, 1, kJokenCaption);
  LblK1 = ResultRow(f, 2, "使用係数ｋ１", 1200);
  TxtPower = TextRow(f, 3, "伝達動力Ｐ(kW)", 1200);
  LblHosei = ResultRow(f, 4, "補正動力(kW)", 1200);
  txtNrpm = TextRow(f, 5, "回転数Ｎ(rpm)", 1200);
  ComboT1 = ComboRow(f, 6, "駆動側歯数Ｔ１", 1200);
  ComboRetu = ComboRow(f, 7, kRetuCaption, 1200);
  LblK2 = ResultRow(f, 8, "多列係数ｋｔ", 1200);
  TxtSRMin = TextRow(f, 9, "最小安全率", 1200);
  LblYobi = ResultRow(f, 10, "推奨呼び番号", 1200);

  f = NewFrame(TabPage[0], "チェーン仕様", 60 + FrameHeight(11) + 60, 8);
  ComboYobi = ComboRow(f, 0, "呼び番号", 1200);
  LblPit = ResultRow(f, 1, "ピッチｐ(mm)", 1200);
  LblFb = ResultRow(f, 2, "破断荷重Fb(kN)", 1200);
  LblFt = ResultRow(f, 3, "疲れ限度Ft(kN)", 1200);
  LblV = ResultRow(f, 4, "ﾁｪｰﾝ速度V(m/min)", 1200);
  LblFc = ResultRow(f, 5, "ﾁｪｰﾝ荷重Fc(kN)", 1200);
  LblSf = ResultRow(f, 6, "安全率Sf", 1200);
  LblNmax = ResultRow(f, 7, "最大動力伝達回転数(rpm)", 1200);

  f = NewFrame(TabPage[1], "従動側条件", 60, 3);
  ComboT2 = ComboRow(f, 0, "歯数Ｔ２", 1200);
  LblT1 = NewCaption(f, "");
  PlaceTwips(LblT1, kFieldLeft + 1290, RowTop(0), 1500, kRowHeight);
  TxtX2 = TextRow(f, 1, "水平軸間寸法(mm)", 2340);
  TxtY2 = TextRow(f, 2, "垂直軸間寸法(mm)", 2340);
  for (int i = 0; i < 2; ++i) {
    BtnGetSunpou[static_cast<size_t>(i)] = NewButton(f, ">", "入力アシスタントを開きます");
    PlaceTwips(BtnGetSunpou[static_cast<size_t>(i)], kFieldLeft + 2400, RowTop(1 + i), 420, kRowHeight);
  }

  const int tensionTop = 60 + FrameHeight(3) + 60;
  f = NewFrame(TabPage[1], "チェーン張り条件", tensionTop, 5);
  LblKomaBase = ResultRow(f, 0, "基本ﾘﾝｸ数", 1200);
  ComboKomaA = ComboRow(f, 1, "追加ﾘﾝｸ数", 1200);
  LblYurumi = ResultRow(f, 2, "緩み長さ", 1200);
  ComboTension = ComboRow(f, 3, "張りタイプ");
  BtnTension = NewButton(f, "張り実行", "選択した張りタイプでチェーンを張ります");
  BtnKaijo = NewButton(f, "張り解除", "チェーンの張りを解除します");
  PlaceTwips(BtnTension, kFieldLeft, RowTop(4), 1380, kRowHeight);
  PlaceTwips(BtnKaijo, kFieldLeft + 1500, RowTop(4), 1380, kRowHeight);

  f = NewFrame(TabPage[1], "基本諸元", tensionTop + FrameHeight(5) + 60, 11);
  LblSouKoma = ResultRow(f, 0, "総リンク数");
  LblShu = ResultRow(f, 1, "チェーン長");
  LblJikukan = ResultRow(f, 2, "軸間距離");
  LblGensokuhi = ResultRow(f, 3, "減速比");
  LblPCD1 = ResultRow(f, 4, "ＰＣＤ１");
  LblOD1 = ResultRow(f, 5, "ＯＤ１");
  LblBD1 = ResultRow(f, 6, "ＢＤ１");
  LblPCD2 = ResultRow(f, 7, "ＰＣＤ２");
  LblOD2 = ResultRow(f, 8, "ＯＤ２");
  LblBD2 = ResultRow(f, 9, "ＢＤ２");
  LblOffset = NewResultLabel(f);
  LblOffset->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LblOffset->setText(Q(" オフセットリンク 必要"));
  PlaceTwips(LblOffset, kCaptionLeft, RowTop(10), kFieldLeft + kFieldWidth - kCaptionLeft, kRowHeight);
}

void Chain1::BuildPictureOptions() {
  Frame7 = new QGroupBox(Q("イメージ条件"), Central);
  PlaceTwips(Frame7, 120, kPicTop + 7700 + 60, 5640, 1000);
  ChkDspKoma = new QCheckBox(Q("リンク形状を表示"), Frame7);
  PlaceTwips(ChkDspKoma, 120, 270, 3000, kRowHeight);
  PlaceTwips(NewCaption(Frame7, "リンク位置移動"), 120, 600, 1440, kRowHeight);
  ComboMove = new QComboBox(Frame7);
  ComboMove->setMaxVisibleItems(20);
  PlaceTwips(ComboMove, 1560, 600, 1000, kRowHeight);
  PlaceTwips(NewCaption(Frame7, "微調整（±0.5）"), 2760, 600, 1560, kRowHeight);
  ComboMove2 = new QComboBox(Frame7);
  PlaceTwips(ComboMove2, 4320, 600, 1000, kRowHeight);
  Fill(ComboMove2, FineShiftEntries());
  ComboMove2->setCurrentIndex(kFineShiftZeroIndex);
}

void Chain1::BuildMenus() {
  StandardMenuTargets targets = ButtonMenuTargets();
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuLayerConfig_Click = [this] { MnuLayerConfig_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
}

void Chain1::ConnectHandlers() {
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnTension, &QPushButton::clicked, this, [this] { BtnTension_Click(); });
  connect(BtnKaijo, &QPushButton::clicked, this, [this] { BtnKaijo_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(BtnUndoRedo[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
  }
  const std::array<void (Chain1::*)(), kChainComboCount> comboHandlers{
      &Chain1::ComboKikai_Click, &Chain1::ComboJoken_Click, &Chain1::ComboT1_Click,     &Chain1::ComboRetu_Click,
      &Chain1::ComboYobi_Click,  &Chain1::ComboT2_Click,    &Chain1::ComboKomaA_Click, &Chain1::ComboTension_Click};
  const auto combos = Combos();
  for (size_t i = 0; i < combos.size(); ++i) {
    connect(combos[i], &QComboBox::currentIndexChanged, this, [this, h = comboHandlers[i]] { (this->*h)(); });
  }
  const std::pair<QLineEdit*, int> boxes[] = {{TxtPower, kChainItemPower}, {txtNrpm, kChainItemNrpm},
                                              {TxtSRMin, kChainItemSRMin}, {TxtX2, kChainItemX2},
                                              {TxtY2, kChainItemY2}};
  for (const auto& [box, item] : boxes) {
    connect(box, &QLineEdit::textChanged, this, [this, box = box, item = item] { NumberBox_Change(box, item); });
    OnKeyPress(box, [this, box = box](int& k) { NumberBox_KeyPress(box, k); });
    OnGotFocus(box, [box = box] { box->setSelection(0, static_cast<int>(box->text().size())); });
  }
  // No power, speed or least safety factor gives no chain speed, load or
  // recommendation; the layout takes a blank distance as 0, the driven shaft
  // level with or above the driving one.
  for (QLineEdit* box : {TxtPower, txtNrpm, TxtSRMin}) TakeBlankAsNoEntry(box);
  for (QLineEdit* box : {TxtX2, TxtY2}) ShowBlankAsZero(box);
  connect(ChkDspKoma, &QCheckBox::toggled, this, [this] { ChkDspKoma_Click(); });
  connect(ComboMove, &QComboBox::currentIndexChanged, this, [this] { ComboMove_Click(); });
  connect(ComboMove2, &QComboBox::currentIndexChanged, this, [this] { ComboMove2_Click(); });
  connect(Tab1, &QTabWidget::currentChanged, this, [this](int) {
    const int previous = shownTab_;
    shownTab_ = Tab1->currentIndex();
    Tab1_Click(previous);
  });
  ConnectViewPicture(this, this, Pic1, View, [this] { LayoutChainPath(); });
  ConnectOutputs();
}

// ---- layout ------------------------------------------------------------------------------

void Chain1::Form_Resize() {
  if (isMinimized() || LoadHeight == 0) return;
  const PictureFill fill{kPicLeft, kPicTop, kPicWidthMargin, kPicHeightAtDesign, kMinWidth};
  if (FitPictureToWindow(this, fill, LoadHeight, Pic1, ImgCorner, Central)) LayoutChainPath();
}

}  // namespace zel
