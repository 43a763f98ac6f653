// The linkage window: construction of its controls in the places of its
// design (in twips), the menus, the wiring of the handlers, and the resize
// rule.
#include "linkage/app/link.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/window_glue.h"
#include "linkage/files/linkage_data_file.h"
#include "linkage/files/linkage_undo.h"
#include "platform/key_press_hook.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel::linkage {

namespace {

// The window's design in twips. The tab panel is at least kTabWidth wide,
// wider when its five tabs need it to stand whole side by side; the picture
// stands beside it and takes the rest of the window's width.
constexpr int kDesignClientHeight = 10545;
constexpr int kTabLeft = 120;
constexpr int kTabWidth = 5460;
constexpr int kPicGap = 120;              // between the tab panel and Pic1
constexpr int kPicRightMargin = 30;       // Pic1 width = window width − its left − this
constexpr int kPicTop = 1290;
constexpr int kPicHeightAtDesign = 9135;  // Pic1 height = window height − DesignHeight + this
constexpr int kRow = 300;    // row step of the tables
constexpr int kRowH = 285;   // row height

// Top in twips of a zero-based row: RowTop(540, 2) is 1140. With rows 285 high and 300 apart, 15
// twips stay free between neighbours.
int RowTop(int first, int row) { return first + row * kRow; }

// Makes a one-row entry box, right-aligned for numbers; callers pass false for names and titles.
// The context menu and drag-and-drop are off, so neither can put text into the box.
QLineEdit* NewBox(QWidget* parent, double left, double top, double width, bool right = true) {
  auto* e = new QLineEdit(parent);
  if (right) e->setAlignment(Qt::AlignRight);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setAcceptDrops(false);
  PlaceTwips(e, left, top, width, kRowH);
  return e;
}

// The label is returned so that a caller can align, wrap or later rewrite it; fixed headings
// ignore the result because the parent widget owns the label.
QLabel* NewText(QWidget* parent, const char* text, double left, double top, double width,
                double height = kRowH) {
  QLabel* l = NewCaption(parent, text);
  PlaceTwips(l, left, top, width, height);
  return l;
}

QCheckBox* NewCheck(QWidget* parent, const char* text, double left, double top, double width) {
  auto* c = new QCheckBox(Q(text), parent);
  PlaceTwips(c, left, top, width, kRowH);
  return c;
}

}  // namespace

// Order matters here. BuildTabs sets the panel width that PicLeftTwips reads, so Pic1 is placed
// after it, and ConnectHandlers follows once the buttons, tabs, menus and picture it uses exist.
// Values set while the tabs are built therefore run none of the handlers.
Link::Link(ProgramState& st, QWidget* parent)
    : QMainWindow(parent),
      Undo(LinkageUndoConfig(), MakeUndoHooks()),
      Document(MakeDocument(st)),
      View(*this),
      st_(st) {
  setWindowTitle(Q(kLinkCaption));
  // Set before any child exists: the children inherit this font, and BuildTabs measures the tab
  // bar with it.
  setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildTopBand();
  BuildTabs();
  BuildMenus();
  Pic1 = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 9), Central);
  // With the panel at its least width the picture starts at 120 + 5460 + 120 = 5700 twips; a wider
  // panel pushes it right and narrows it by the same amount. Form_Resize repeats this rule with
  // the real window size.
  PlaceTwips(Pic1, PicLeftTwips(), kPicTop, kMinWidthTwips - PicLeftTwips() - kPicRightMargin, kPicHeightAtDesign);
  Pic1->setFocusPolicy(Qt::ClickFocus);
  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));
  ConnectHandlers();
  ShowTextFromStart(Central);
  Central->setMinimumSize(TwipsToPixels(kMinWidthTwips), TwipsToPixels(kDesignClientHeight));
  resize(TwipsToPixels(kMinWidthTwips),
         TwipsToPixels(kDesignClientHeight) + menuBar()->sizeHint().height());
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
  OnResize(this, [this] { Form_Resize(); });
}

Link::~Link() = default;

// ---- construction ------------------------------------------------------------------------

void Link::BuildTopBand() {
  QWidget* c = Central;
  BuildFileButtons(c, {Frame6, BtnNew, BtnRead, BtnSave});
  BuildReportButtons(c, BtnPrintConfig, "印刷の設定をします", BtnPreView, "印刷イメージを表示します");
  // The frame is kept in a member because ReleaseImgModeButtons clears its mode buttons later.
  FrmImgMode = BuildZoomFrame(*this, c, 4530, {BtnZMMode, OptImgMode, BtnZMBak, BtnZMClr});
  BuildUndoButtons(c, 9420, BtnUndoRedo);
  FrameOut = new QGroupBox(c);
  PlaceTwips(FrameOut, 120, 630, 5640, 600);
  BuildOutputButtons(FrameOut, {60, 615, 600}, kOutputButtonTips,
                     {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut,
                      BtnHtmlOut, BtnClipCopy, BtnExcelOut});
}

void Link::BuildTabs() {
  Tab1 = new QTabWidget(Central);
  const char* captions[] = {"図形取込", "節点・軌跡条件", "リンク構成条件", "駆動・実行条件",
                            "表示条件"};
  for (size_t i = 0; i < TabPage.size(); ++i) {
    // Created without a parent on purpose: addTab hands the page to the tab widget, which then
    // owns it. All five pages must be added before the tab bar is measured below.
    TabPage[i] = new QWidget;
    Tab1->addTab(TabPage[i], Q(captions[i]));
  }
  // The tabs' captions are not cut and no scroll arrows hide a tab.
  const double needed = std::ceil(PixelsToTwips(Tab1->tabBar()->sizeHint().width()) / 15) * 15;
  // The need is rounded up to a multiple of 15 twips and then held to the minimum: a hint of 5470
  // becomes 5475 and wins over 5460, while 5000 becomes 5010 and the panel stays 5460 wide.
  tabWidthTwips_ = std::max<double>(kTabWidth, needed);
  PlaceTwips(Tab1, kTabLeft, kPicTop, tabWidthTwips_, kPicHeightAtDesign);
  BuildShapeTab();
  BuildNodeTab();
  BuildElementTab();
  BuildDriveTab();
  BuildDisplayTab();
}

// Builds one row per layer slot. Each row gets a name, three colour boxes and a colour sample, but
// only the first kElementSlots rows get a display check box, so code that walks chkDsp must stop
// there and not at kLayerSlots.
void Link::BuildShapeTab() {
  QWidget* p = TabPage[0];
  const int top = 540;
  NewText(p, "ﾚｲﾔ", 60, 180, 480, 285);
  NewText(p, "レイヤ名", 600, 180, 1440, 285);
  NewText(p, "Ｒ", 2100, 180, 400, 285);
  NewText(p, "Ｇ", 2520, 180, 400, 285);
  NewText(p, "Ｂ", 2940, 180, 400, 285);
  NewText(p, "表示有無  表示色", 3360, 0, 960, 500)->setWordWrap(true);
  NewText(p, "移動基準　節点", 4380, 0, 960, 500)->setWordWrap(true);
  for (int k = 0; k < kLayerSlots; ++k) {
    const size_t i = static_cast<size_t>(k);
    const int y = RowTop(top, k);
    lblLayno[i] = NewText(p, SlotLabel(k).c_str(), 30, y, 560);
    txtLayName[i] = NewBox(p, 600, y, 1440, false);
    txtLayR[i] = NewBox(p, 2100, y, 400);
    txtLayG[i] = NewBox(p, 2520, y, 400);
    txtLayB[i] = NewBox(p, 2940, y, 400);
    const std::pair<QLineEdit*, const char*> components[] = {{txtLayR[i], " Ｒ"}, {txtLayG[i], " Ｇ"}, {txtLayB[i], " Ｂ"}};
    for (const auto& [box, component] : components) NameNumberBox(box, "レイヤ " + SlotLabel(k) + component);
    shpLayColor[i] = new QLabel(p);
    shpLayColor[i]->setFrameShape(QFrame::Box);
    // Lets a colour set in the label's palette show as its background; without this the parent
    // would show through.
    shpLayColor[i]->setAutoFillBackground(true);
    PlaceTwips(shpLayColor[i], 3840, y + 30, 360, kRowH - 60);
    if (k < kElementSlots) {
      chkDsp[i] = NewCheck(p, "", 3450, y, 300);
      // Element layers start out shown. No handler is connected yet, so this does not run
      // chkDsp_Click.
      chkDsp[i]->setChecked(true);
    }
    // Slot 0 gets no list, so a loop over cmbLayK has to start at 1 and end before kElementSlots.
    if (k >= 1 && k < kElementSlots) {
      cmbLayK[i] = new QComboBox(p);
      PlaceTwips(cmbLayK[i], 4380, y, 960, kRowH);
    }
  }
  // Placed from the slot count, so the controls under the table move down when kLayerSlots grows.
  const int below = RowTop(top, kLayerSlots) + 60;
  ChkLaySet = NewCheck(p, "取込レイヤ設定ダイアログを表示", 60, below, 3300);
  BtnDXFIN = NewButton(p, "取込", "ＤＸＦファイルから形状を取り込みます");
  PlaceTwips(BtnDXFIN, 4140, below, 1200, 360);
}

void Link::BuildNodeTab() {
  QWidget* p = TabPage[1];
  const int top = 360;
  NewText(p, "節点No", 60, 60, 720, 285);
  NewText(p, "Ｘ座標", 840, 60, 1500, 285);
  NewText(p, "Ｙ座標", 2400, 60, 1500, 285);
  NewText(p, "軌跡", 3960, 60, 600, 285);
  for (int r = 0; r < kNodeRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    const int y = RowTop(top, r);
    lblNodeNo[i] = NewText(p, "", 60, y, 720);
    lblNodeNo[i]->setAlignment(Qt::AlignCenter);
    txtNodeX[i] = NewBox(p, 840, y, 1260);
    // The name is a function and not a fixed text, because paging changes which node a row shows:
    // with NodePageStart at 21, row 2 is node 23. The row is captured by value since the loop
    // variable is gone by the time the function runs.
    NameNumberBox(txtNodeX[i], [this, r] { return "節点" + std::to_string(NodePageStart + r) + " Ｘ座標"; });
    BtnGetSunpouX[i] = NewButton(p, ">");
    // The box ends at 840 + 1260 = 2100 and the button fills 2110 to 2350, just short of the Y box
    // at 2400. Widening either one needs the columns to its right moved.
    PlaceTwips(BtnGetSunpouX[i], 2110, y, 240, kRowH);
    txtNodeY[i] = NewBox(p, 2400, y, 1260);
    NameNumberBox(txtNodeY[i], [this, r] { return "節点" + std::to_string(NodePageStart + r) + " Ｙ座標"; });
    BtnGetSunpouY[i] = NewButton(p, ">");
    PlaceTwips(BtnGetSunpouY[i], 3670, y, 240, kRowH);
    chkTrace[i] = NewCheck(p, "", 4080, y, 300);
  }
  const int below = RowTop(top, kNodeRows) + 60;
  // The index is what btnNodePage_Click receives: 0 for ＜, 1 for ＞. The drive table's page buttons
  // follow the same order.
  btnNodePage[0] = NewButton(p, "＜");
  btnNodePage[1] = NewButton(p, "＞");
  PlaceTwips(btnNodePage[0], 840, below, 600, 360);
  PlaceTwips(btnNodePage[1], 1500, below, 600, 360);
}

void Link::BuildElementTab() {
  QWidget* p = TabPage[2];
  // The headings are two lines high and end at 60 + 570 = 630, which leaves 30 twips above the
  // first row.
  const int top = 660;
  NewText(p, "要素No", 60, 60, 720, 570);
  NewText(p, "1つのリンク要素に含まれる節点番号", 840, 60, 3120, 570);
  NewText(p, "拘束を解除   する節点", 4020, 60, 960, 570)->setWordWrap(true);
  for (int e = 0; e < kMaxElements; ++e) {
    const size_t i = static_cast<size_t>(e);
    const int y = RowTop(top, e);
    lblElemNo[i] = NewText(p, SlotLabel(e).c_str(), 60, y, 720);
    lblElemNo[i]->setAlignment(Qt::AlignCenter);
    lblElem[i] = NewResultLabel(p);
    lblElem[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(lblElem[i], 840, y, 3120, kRowH);
    txtKaijo[i] = NewBox(p, 4020, y, 900);
    // Rows for all kMaxElements elements are made up front and start hidden. A row consists of
    // these three widgets, so they have to be shown and hidden together.
    lblElemNo[i]->hide();
    lblElem[i]->hide();
    txtKaijo[i]->hide();
  }
}

// Lays out the drive table, its page buttons, the counters, the run mode and the run buttons from
// top to bottom. Below the table the positions come from a running y, so a change of
// kDriveRowsPerPage moves everything under it; the step added after each block must cover that
// block's height.
void Link::BuildDriveTab() {
  QWidget* p = TabPage[3];
  NewText(p, "タイトル", 60, 60, 780);
  txtDrvTitle = NewBox(p, 900, 60, 4440, false);
  const int head = 420, top = 720;
  // The step headings reach over the gaps beside their boxes, a point
  // smaller, to stand whole in the gothic's wider half-width kana.
  NewText(p, "No", 60, head, 270);
  for (auto [text, left] : {std::pair{"開始ｽﾃｯﾌﾟ", 330}, std::pair{"終了ｽﾃｯﾌﾟ", 1095}}) {
    // Each heading is 765 wide, so the first ends at 330 + 765 = 1095, exactly where the second
    // begins.
    QLabel* l = NewText(p, text, left, head, 765);
    QFont small = l->font();
    small.setPointSize(8);
    l->setFont(small);
  }
  NewText(p, "駆動種類", 1860, head, 760);
  NewText(p, "節点1", 2620, head, 560);
  NewText(p, "節点2", 3190, head, 560);
  NewText(p, "駆動量/ｽﾃｯﾌﾟ", 3760, head, 1300);
  for (int r = 0; r < kDriveRowsPerPage; ++r) {
    const size_t i = static_cast<size_t>(r);
    const int y = RowTop(top, r);
    lblDrvNo[i] = NewText(p, "", 60, y, 360);
    txtDrvSS[i] = NewBox(p, 450, y, 620);
    txtDrvES[i] = NewBox(p, 1080, y, 620);
    cmbDrvKind[i] = new QComboBox(p);
    PlaceTwips(cmbDrvKind[i], 1710, y, 900, kRowH);
    txtDrvN1[i] = NewBox(p, 2620, y, 560);
    txtDrvN2[i] = NewBox(p, 3190, y, 560);
    txtDrvVL[i] = NewBox(p, 3760, y, 1060);
    const std::pair<QLineEdit*, const char*> columns[] = {{txtDrvSS[i], " 開始ｽﾃｯﾌﾟ"}, {txtDrvES[i], " 終了ｽﾃｯﾌﾟ"},
                                                          {txtDrvN1[i], " 節点1"},      {txtDrvN2[i], " 節点2"},
                                                          {txtDrvVL[i], " 駆動量/ｽﾃｯﾌﾟ"}};
    for (const auto& [box, column] : columns) {
      // The row number is read from its label when the name is asked for, since the label is still
      // blank here and its text can change later. The copied column pointer stays valid after the
      // loop because it points to a string literal.
      NameNumberBox(box, [this, i, column = column] { return "No" + S(lblDrvNo[i]->text()) + column; });
    }
    BtnGetSunpouVL[i] = NewButton(p, ">");
    PlaceTwips(BtnGetSunpouVL[i], 4830, y, 240, kRowH);
  }
  int y = RowTop(top, kDriveRowsPerPage) + 60;
  btnDrvPage[0] = NewButton(p, "＜");
  btnDrvPage[1] = NewButton(p, "＞");
  PlaceTwips(btnDrvPage[0], 450, y, 600, 360);
  // Stands between the two page buttons, centred and lowered by 30 twips to sit nearer the middle
  // of their 360 height.
  lblDrvPage = NewText(p, "", 1080, y + 30, 620);
  lblDrvPage->setAlignment(Qt::AlignCenter);
  PlaceTwips(btnDrvPage[1], 1710, y, 600, 360);
  btnReadDrv = NewButton(p, "駆動条件のみ読込");
  PlaceTwips(btnReadDrv, 2620, y, 1440, 360);
  btnDrvClr = NewButton(p, "駆動条件全消去");
  PlaceTwips(btnDrvClr, 4080, y, 1260, 360);
  y += 480;
  NewText(p, "駆動条件数", 60, y, 1000);
  lblDrvCnt = NewResultLabel(p);
  PlaceTwips(lblDrvCnt, 1080, y, 620, kRowH);
  NewText(p, "最終ｽﾃｯﾌﾟ", 1800, y, 900);
  lblMaxStep = NewResultLabel(p);
  PlaceTwips(lblMaxStep, 2700, y, 620, kRowH);
  NewText(p, "実行ｽﾃｯﾌﾟ", 3420, y, 900);
  LblStep = NewResultLabel(p);
  PlaceTwips(LblStep, 4320, y, 720, kRowH);
  y += 420;
  // Radio buttons with the same parent exclude each other, so both options must be children of
  // this group box.
  auto* mode = new QGroupBox(Q("実行モード"), p);
  PlaceTwips(mode, 60, y, 5280, 1000);
  optJikko[0] = new QRadioButton(Q("最終ｽﾃｯﾌﾟまで連続実行"), mode);
  optJikko[1] = new QRadioButton(Q("設定ｽﾃｯﾌﾟ単位に実行"), mode);
  PlaceTwips(optJikko[0], 120, 270, 3000, kRowH);
  PlaceTwips(optJikko[1], 120, 600, 2400, kRowH);
  NewText(mode, "設定ｽﾃｯﾌﾟ", 2640, 600, 960);
  txtClcStep = NewBox(mode, 3600, 600, 720);
  y += 1080;
  NewText(p, "遅延時間　   (sec)", 60, y, 1600);
  txtDeley = NewBox(p, 1700, y, 720);
  NameNumberBox(txtDeley, "遅延時間");
  BtnClc = NewButton(p, "計算実行(&G)", "駆動条件に従ってリンクを動かします");
  // Raised by 60 because the button is taller than the delay box beside it: its middle lies at y +
  // 150, the box's at about y + 142.
  PlaceTwips(BtnClc, 3600, y - 60, 1740, 420);
  y += 540;
  btnInitForm = NewButton(p, "初期形状表示");
  PlaceTwips(btnInitForm, 1800, y, 1740, 420);
  btnMoveForm = NewButton(p, "計算結果再表示");
  PlaceTwips(btnMoveForm, 3600, y, 1740, 420);
  // There is no computed result to show again when the window is built.
  btnMoveForm->setEnabled(false);
}

void Link::BuildDisplayTab() {
  QWidget* p = TabPage[4];
  auto* draw = new QGroupBox(Q("表示モード"), p);
  PlaceTwips(draw, 60, 60, 5280, 660);
  optDraw[0] = new QRadioButton(Q("仮表示"), draw);
  optDraw[1] = new QRadioButton(Q("確定"), draw);
  PlaceTwips(optDraw[0], 120, 270, 1500, kRowH);
  PlaceTwips(optDraw[1], 1800, 270, 1500, kRowH);
  int y = 840;
  chkDspTrace = NewCheck(p, "軌跡の表示", 120, y, 3000);
  // y advances inside the argument itself, so the check boxes stand at 840, 1200 and so on to
  // 2640. Taking one out closes the gap and moves the boxes below it up.
  chkNodeNo = NewCheck(p, "節点番号の表示", 120, y += 360, 3000);
  chkSokudo = NewCheck(p, "速度ベクトルの表示", 120, y += 360, 3000);
  chkKasoku = NewCheck(p, "加速度ベクトルの表示", 120, y += 360, 3000);
  ChkDrv = NewCheck(p, "駆動種類の表示", 120, y += 360, 3000);
  ChkPath = NewCheck(p, "ﾊﾟｽ・ﾌｧｲﾙ名の表示", 120, y += 360, 3000);
  y += 480;
  NewText(p, "表示フォントサイズ", 120, y, 2400);
  txtFontSize = NewBox(p, 2580, y, 720);
  y += 420;
  txtStepTime = NewBox(p, 2580, y, 720);
  // The caption label is created, placed and handed over as the box's name in one call, so the
  // name and the visible text cannot drift apart.
  NameNumberBox(txtStepTime, NewText(p, "１ステップに相当する時間", 120, y, 2400));
  NewText(p, "(sec)", 3360, y, 600);
}

void Link::BuildMenus() {
  // The targets come from ButtonMenuTargets first, and the five entries set below are then filled
  // in or replaced. All must be in place before BuildStandardMenus receives them.
  StandardMenuTargets targets = ButtonMenuTargets();
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuTmpConfig_Click = [this] { MnuTmpConfig_Click(); };
  targets.MnuLayerConfig_Click = [this] { MnuLayerConfig_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
  // The shape import has an item of its own after the open command; it
  // presses the import button.
  MnuDxfIn = new QAction(Q("DXF設定データを開く(&D)"), this);
  // Read only after BuildStandardMenus, when the file menu has its items.
  const QList<QAction*> items = MnuFile->actions();
  const qsizetype read = items.indexOf(MnuRead);
  // insertAction puts the item before the given one: with MnuRead at index 1 of 5 it goes before
  // items[2]. If MnuRead is last or not found (indexOf gives -1), the null pointer makes Qt append
  // it at the end.
  MnuFile->insertAction(read >= 0 && read + 1 < items.size() ? items[read + 1] : nullptr, MnuDxfIn);
  connect(MnuDxfIn, &QAction::triggered, this, [this] { MnuDxfIn_Click(); });
}

void Link::ConnectHandlers() {
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnDXFIN, &QPushButton::clicked, this, [this] { BtnDXFIN_Click(); });
  connect(BtnClc, &QPushButton::clicked, this, [this] { BtnClc_Click(); });
  // These pairs share one handler each, told apart by the index; i is captured by value because
  // the slots run long after the loop.
  for (int i = 0; i < 2; ++i) {
    const size_t s = static_cast<size_t>(i);
    connect(BtnUndoRedo[s], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
    connect(btnNodePage[s], &QPushButton::clicked, this, [this, i] { btnNodePage_Click(i); });
    connect(btnDrvPage[s], &QPushButton::clicked, this, [this, i] { btnDrvPage_Click(i); });
    // Both options fire on a programmatic change too; only the one turned
    // on runs its handler.
    connect(optDraw[s], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) optDraw_Click(i);
    });
  }
  // toggled also fires when code changes a box, not only on a click, so setting these check boxes
  // from data runs their handlers too. Setting a box to the state it already has fires nothing.
  for (int k = 0; k < kElementSlots; ++k)
    connect(chkDsp[static_cast<size_t>(k)], &QCheckBox::toggled, this, [this, k] { chkDsp_Click(k); });
  for (int r = 0; r < kNodeRows; ++r)
    connect(chkTrace[static_cast<size_t>(r)], &QCheckBox::toggled, this, [this, r] { chkTrace_Click(r); });
  connect(ChkDrv, &QCheckBox::toggled, this, [this] { ChkDrv_Click(); });
  connect(chkNodeNo, &QCheckBox::toggled, this, [this] { chkNodeNo_Click(); });
  connect(ChkPath, &QCheckBox::toggled, this, [this] { ChkPath_Click(); });
  connect(chkDspTrace, &QCheckBox::toggled, this, [this] { chkDspTrace_Click(); });
  connect(chkSokudo, &QCheckBox::toggled, this, [this] { chkSokudo_Click(); });
  connect(chkKasoku, &QCheckBox::toggled, this, [this] { chkKasoku_Click(); });
  // textChanged fires for setText as well as for typing, so filling the box from code also reaches
  // the handler.
  connect(txtStepTime, &QLineEdit::textChanged, this, [this] { txtStepTime_Change(); });
  OnKeyPress(txtStepTime, [this](int& k) { txtStepTime_KeyPress(k); });
  OnGotFocus(txtStepTime, [this] { txtStepTime->selectAll(); });
  // The run and the outputs take a blank time of a step as 1 second.
  ShowBlankAs(txtStepTime, "1");
  connect(Tab1, &QTabWidget::currentChanged, this, [this](int) {
    // Qt reports only the new tab, so the one being left is remembered in shownTab_. It is updated
    // before the handler runs: going from tab 0 to tab 3 calls Tab1_Click(0) with shownTab_
    // already 3.
    const int previous = shownTab_;
    shownTab_ = Tab1->currentIndex();
    Tab1_Click(previous);
  });
  ConnectViewPicture(this, this, Pic1, View, [this] { DrawStepResult(); });
  ConnectInputs();
  ConnectDriveInputs();
  ConnectOutputs();
}

// ---- layout ------------------------------------------------------------------------------

double Link::PicLeftTwips() const { return kTabLeft + tabWidthTwips_ + kPicGap; }

// Keeps the window at or above its least size and gives all extra room to the picture; the tab
// panel keeps its place and size.
void Link::Form_Resize() {
  // A minimized window has no useful size, and the height rule below cannot work while
  // DesignHeight is still 0.
  if (isMinimized() || DesignHeight == 0) return;
  const double W = PixelsToTwips(width());
  const double H = PixelsToTwips(height());
  if (W < kMinWidthTwips || H < DesignHeight) {
    // Only the side that is too small grows; the other keeps its size. The layout is left to the
    // resize event that this call causes, hence the return.
    resize(std::max(width(), TwipsToPixels(kMinWidthTwips)),
           std::max(height(), TwipsToPixels(DesignHeight)));
    return;
  }
  // A window 600 twips higher than DesignHeight gives a picture 9135 + 600 = 9735 high, with its
  // top and left unchanged.
  PlaceTwips(Pic1, PicLeftTwips(), kPicTop, std::round(W - PicLeftTwips() - kPicRightMargin),
             std::round(H - DesignHeight + kPicHeightAtDesign));
  // Measured from Central, the label's parent, and not from the window, whose height includes the
  // menu bar. The 240-twip square ends 75 twips from the right edge and 60 from the bottom.
  ImgCorner->move(Central->width() - TwipsToPixels(315), Central->height() - TwipsToPixels(300));
  // The drawing depends on the picture's size, so it is made again once Pic1 has its new one.
  DrawStepResult();
}

// ---- view host ---------------------------------------------------------------------------

void Link::SetZoomBackButton(bool enabled) { BtnZMBak->setEnabled(enabled); }
void Link::SetZoomModeCaption(const std::string& caption) { BtnZMMode->setText(Q(caption)); }
void Link::ReleaseImgModeButtons() { FrmImgMode->ClearImgMode(); }
void Link::FocusPicture() {
  // Before the window is shown the picture is not visible, and the call then leaves the focus
  // alone.
  if (Pic1->isVisible()) Pic1->setFocus();
}
void Link::SetPicturePointer(PicturePointer pointer) { Pic1->canvas().SetPointer(pointer); }
// Drawn on the same canvas that ClearGuide clears, so the two calls belong together.
void Link::DrawGuide(const DragGuide& guide) { ShowDragGuide(Pic1->canvas(), guide); }
void Link::ClearGuide() { HideDragGuide(Pic1->canvas()); }

}  // namespace zel::linkage
