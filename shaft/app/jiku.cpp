// The shaft window: construction of its controls, menus, the layout of
// Form_Resize and the tab handling.
#include "shaft/app/jiku.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "common/format.h"
#include "common/ui/fitted_text.h"
#include "common/ui/picture_box.h"
#include "platform/key_press_hook.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/row_editor_value.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/window_glue.h"
#include "shaft/files/shaft_undo.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

namespace {

// Sizes of the window's design, in twips.
constexpr int kMinWidth = 15585;
constexpr int kDesignHeight = 10215;  // client height the layout is designed for
// Width over height of the picture, which Form_Resize keeps at every window size.
constexpr double kPictureAspect = 4.1638;
// The room for the picture's height when the client area has its design height; Form_Resize adds
// any further height to it.
constexpr int kPictureHeightAtDesign = 3657;
constexpr int kPictureLeft = 180;
constexpr int kPictureTop = 1245;
constexpr int kNodeTabWidth = 12375;
constexpr int kTabLeft = 180;

// The pictures of the safety evaluation.
QPixmap EvaluationPicture(int kind) {
  // Kind 0 is a green circle, 1 a yellow triangle and any other value a red cross. BuildTorsionTab
  // counts the kinds up in the order of its three labels, so the two orders belong together.
  QPixmap pm(TwipsToPixels(720), TwipsToPixels(720));
  // A new QPixmap has undefined contents, so it must be filled before anything is painted on it.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The margin of 4 pixels holds the outer half of the 5 pixel pen, which would otherwise be cut
  // off at the edge.
  const QRectF r(4, 4, pm.width() - 8, pm.height() - 8);
  QPen pen;
  pen.setWidth(5);
  if (kind == 0) {
    pen.setColor(QColor(0, 160, 0));
    p.setPen(pen);
    p.drawEllipse(r);
  } else if (kind == 1) {
    pen.setColor(QColor(220, 170, 0));
    p.setPen(pen);
    const QPointF tri[] = {{r.center().x(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
    p.drawPolygon(tri, 3);
  } else {
    pen.setColor(QColor(220, 0, 0));
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
  }
  return pm;
}

}  // namespace

// The order of the steps matters. The top band comes before the menus, which refer to its buttons,
// and the picture before the unit labels that are its children. The handlers are connected after
// all controls have their first state, because adding tabs or checking a radio button already
// emits signals, and the slots would then run on a half-built window.
Jiku::Jiku(ProgramState& st, QWidget* parent)
    : QMainWindow(parent),
      DataFile(Model, st.Report.ReportSettings),
      Undo(ShaftUndoConfig(), MakeUndoHooks()),
      Memory(st.StartUp, &Undo, MakeMemoryHooks()),
      Document(MakeDocument(st)),
      st_(st) {
  setWindowTitle(Q("軸の応力計算"));
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildTopBand();
  BuildMenus();

  BuildPicture();
  LblYTan[0] = new QLabel(Q("(mm)"), Pic1);
  LblYaTan = new QLabel(Q("(deg)"), Pic1);
  LblFTan = new QLabel(Q("(kgf)"), Pic1);
  LblMMTan = new QLabel(Q("(kgf･mm)"), Pic1);
  LblMOTan = new QLabel(Q("(kgf/mm2)"), Pic1);
  // The labels lie on the picture and stay hidden until a drawing needs them.
  for (QLabel* l : {LblYTan[0], LblYaTan, LblFTan, LblMMTan, LblMOTan}) l->hide();

  TabMain = new QTabWidget(Central);
  const char* tabCaptions[] = {"   節点・支持条件/荷重条件(&S)   ", "   材質・軸径/断面性能表示(&Z)   ",
                               "   計算結果/変位・応力関係(&R)   ", "ねじり関係/安全率評価(&T)"};
  // The index of a page is the tab number used throughout: 0 nodes and loads, 1 material and
  // diameters, 2 results, 3 torsion and safety.
  for (int i = 0; i < 4; ++i) {
    TabPage[static_cast<size_t>(i)] = new QWidget;
    TabMain->addTab(TabPage[static_cast<size_t>(i)], Q(tabCaptions[i]));
  }
  BuildNodeTab();
  BuildElemTab();
  BuildResultTab();
  BuildTorsionTab();
  // Both result tabs start disabled, since there is no calculation to show yet.
  TabMain->setTabEnabled(2, false);
  TabMain->setTabEnabled(3, false);

  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));

  SetupGridColumns();
  DesignHeight = kDesignHeight;
  Central->setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight));
  // The design size is that of the central widget, so the height of the menu bar is added for the
  // whole window.
  resize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight) + menuBar()->sizeHint().height());
  ConnectHandlers();
  WireFiles();
  ShowTextFromStart(Central);
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
  OnResize(this, [this] { Form_Resize(); });
  OnSurfaceMouseMove(Central, [this] { Form_MouseMove(); });
}

Jiku::~Jiku() = default;

void Jiku::BuildMenus() {
  // The buttons named here are made in BuildTopBand, which therefore has to run first.
  StandardMenuTargets targets{.BtnNew = BtnNew,
                              .BtnRead = BtnRead,
                              .BtnSave = BtnSave,
                              .BtnPrintOut = BtnPrintOut,
                              .BtnPdfOut = BtnPdfOut,
                              .BtnDxfOut = BtnDxfOut,
                              .BtnBmpOut = BtnBmpOut,
                              .BtnCsvOut = BtnCsvOut,
                              .BtnHtmlOut = BtnHtmlOut,
                              .BtnCadOut = BtnCadOut,
                              .BtnExcelOut = BtnExcelOut,
                              .BtnPrintConfig = BtnPrintConfig,
                              .MnuEnd_Click = [this] { MnuEnd_Click(); },
                              .MnuTmpConfig_Click = [this] { MnuTmpConfig_Click(); },
                              .MnuLayerConfig_Click = [this] { MnuLayerConfig_Click(); },
                              .MnuTutorial_Click = [this] { MnuTutorial_Click(); },
                              .MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); }};
  BuildStandardMenus(menuBar(), *this, targets,
                     {{&MnuClcConfig, "計算条件・単位設定(&T)", [this] { MnuClcConfig_Click(); }},
                      {&MnuImgConfig, "イメージ表示条件設定(&M)", [this] { MnuImgConfig_Click(); }},
                      {&MnuDrawConfig, "作業補助設定(&D)", [this] { MnuDrawConfig_Click(); }}});
}

void Jiku::BuildTopBand() {
  QWidget* c = Central;
  BtnNew = NewButton(c, "新規", "現データを消去して新規に設定していきます");
  BtnRead = NewButton(c, "開く", "既存データを開きます");
  BtnSave = NewButton(c, "保存", "現データを保存します");
  BtnClc = NewButton(c, "計算実行(&G)", "計算を実行します");
  QFont bold = BtnClc->font();
  bold.setBold(true);
  BtnClc->setFont(bold);
  PlaceTwips(BtnNew, 180, 60, 720, 480);
  PlaceTwips(BtnRead, 915, 60, 720, 480);
  PlaceTwips(BtnSave, 1650, 60, 720, 480);
  PlaceTwips(BtnClc, 2520, 60, 1800, 480);

  BtnPreView = NewButton(c, "プレビュー");
  BtnPrintConfig = NewButton(c, "設定&C");
  BtnPdfOut = NewButton(c, "PD&F");
  BtnPrintOut = NewButton(c, "印刷&P");
  BtnCsvOut = NewButton(c, "CS&V");
  BtnHtmlOut = NewButton(c, "&HTML");
  BtnBmpOut = NewButton(c, "&BMP");
  BtnDxfOut = NewButton(c, "&DXF");
  BtnCadOut = NewButton(c, "C&AD");
  BtnClipCopy = NewButton(c, "COP&Y");
  BtnExcelOut = NewButton(c, "E&XL");
  // Running left edge of the button row: the first button stands at 4470 and is 1080 wide, so the
  // next starts at 4470 + 1080 + 15 = 5565, and the others follow every 795.
  int x = 4470;
  for (QPushButton* b : {BtnPreView, BtnPrintConfig, BtnPdfOut, BtnPrintOut, BtnCsvOut, BtnHtmlOut,
                         BtnBmpOut, BtnDxfOut, BtnCadOut, BtnClipCopy, BtnExcelOut}) {
    const int w = b == BtnPreView ? 1080 : 780;
    PlaceTwips(b, x, 60, w, 480);
    x += w + 15;
    // Of this row only the settings button can be used from the start.
    if (b != BtnPrintConfig) b->setEnabled(false);
  }

  FrmMemory = new MemoryFrame(Memory, c);
  PlaceTwips(FrmMemory, 180, 600, 9000, 570);
  // Pic1 does not exist yet at this point; the lambda looks it up when it is called, so the frame
  // can be built before the picture.
  FrmMemory->FocusPicture = [this] { Pic1->setFocus(); };
  // These members only point at controls of the frame, so that the window can reach them directly;
  // they must not be deleted or created again here.
  BtnClcMemoAC = FrmMemory->BtnClcMemoAC;
  BtnClcMemoMC = FrmMemory->BtnClcMemoMC;
  OptClcMemoMode = FrmMemory->OptClcMemoMode;
  TxtClcMemoCom = FrmMemory->TxtClcMemoCom;
  BtnClcMemoNo = FrmMemory->BtnClcMemoNo;

  FrmImgMode = new ZoomFrame(*this, c);
  PlaceTwips(FrmImgMode, 9300, 600, 4800, 570);
  BtnZMMode = FrmImgMode->BtnZMMode;
  OptImgMode = FrmImgMode->OptImgMode;
  BtnZMBak = FrmImgMode->BtnZMBak;
  BtnZMClr = FrmImgMode->BtnZMClr;
}

void Jiku::BuildNodeTab() {
  QWidget* p = TabPage[0];
  GridNode = new FlexGrid(7, false, p);
  // Column headings stand above the grid, each over its column.
  struct Heading {
    const char* caption;
    int left, width;
  };
  // Each heading starts where the one before it ends, beginning at the grid's left edge: 120 + 450
  // = 570, 570 + 1560 = 2130, and so on. The widths are those SetupGridColumns gives the grid, so
  // a column changed there must be changed here too.
  const Heading headings[] = {{"節点  No", 120, 450},   {"Ｘ座標", 570, 1560},
                              {"支持の種類", 2130, 1080}, {"集中荷重", 3210, 1440},
                              {"分布荷重", 4650, 1440},   {"曲げﾓｰﾒﾝﾄ荷重", 6090, 1440},
                              {"ねじりﾓｰﾒﾝﾄ荷重", 7530, 1440}};
  for (const Heading& h : headings) {
    QLabel* l = NewCaption(p, h.caption);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Only the narrow first heading wraps, and it gets the height of two lines; the others leave
    // the second line to the units.
    l->setWordWrap(h.width < 600);
    PlaceTwips(l, h.left, 45, h.width, h.width < 600 ? 480 : 240);
  }
  auto* unitMm = NewCaption(p, "(mm)");
  unitMm->setAlignment(Qt::AlignCenter);
  PlaceTwips(unitMm, 570, 270, 1560, 240);
  LblLoadTan = NewCaption(p, "(kgf)");
  LblDistTan[0] = NewCaption(p, "(kgf/mm)");
  LblMomentTan[0] = NewCaption(p, "(kgf･mm)");
  LblMomentTan[1] = NewCaption(p, "(kgf･mm)");
  // The load units start over the fourth column, 120 + 450 + 1560 + 1080 = 3210, and step by the
  // common column width of 1440.
  int left = 3210;
  for (QLabel* l : {LblLoadTan, LblDistTan[0], LblMomentTan[0], LblMomentTan[1]}) {
    l->setAlignment(Qt::AlignCenter);
    PlaceTwips(l, left, 270, 1440, 240);
    left += 1440;
  }
  PlaceTwips(GridNode, 120, 540, 9200, 3400);

  TxtPos = NewRowEditor(p);
  NameNumberBox(TxtPos, [this] { return NodeCaption("Ｘ座標"); });
  ComboSup = new QComboBox(p);
  SetRowEditorLook(ComboSup);
  ComboSup->hide();
  TxtLoadF = NewRowEditor(p);
  TxtLoadD = NewRowEditor(p);
  TxtLoadM = NewRowEditor(p);
  TxtLoadT = NewRowEditor(p);
  NameNumberBox(TxtLoadF, [this] { return NodeCaption("集中荷重"); });
  NameNumberBox(TxtLoadD, [this] { return NodeCaption("分布荷重"); });
  NameNumberBox(TxtLoadM, [this] { return NodeCaption("曲げﾓｰﾒﾝﾄ荷重"); });
  NameNumberBox(TxtLoadT, [this] { return NodeCaption("ねじりﾓｰﾒﾝﾄ荷重"); });
  // NodeNumberEditors hands out the editors made above, so the loop has to follow their creation.
  for (auto [editor, values] : NodeNumberEditors()) {
    RequireNumber(editor);
    MakeRowEditor(editor);
  }
  // The number of the button decides its page: the first of this group belongs to the node tab,
  // the rest to the element tab.
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    BtnGetSunpou[i] = NewButton(i == 0 ? p : TabPage[1], ">");
    BtnGetSunpou[i]->hide();
  }
  // In this group the first three buttons are on the node tab. The numbers are also what the click
  // handlers receive.
  for (size_t i = 0; i < BtnGetSunpou2.size(); ++i) {
    BtnGetSunpou2[i] = NewButton(i < 3 ? p : TabPage[1], ">");
    BtnGetSunpou2[i]->hide();
  }
  BtnGetSunpou3 = NewButton(p, ">");
  BtnGetSunpou3->hide();

  const char* cmdCaptions[] = {"追加", "挿入", "削除", "非表示", "更新"};
  const char* cmdTips[] = {"末尾にデータを追加します", "カレントの行の上にデータを挿入します",
                           "カレントの行のデータを削除します", "削除した行を元に戻します",
                           "重複したデータを削除して入力欄を非表示にします"};
  // The index is the command number BtnNodeCmd_Click receives, and TabMain_Click calls command 4
  // by number, so the order must stay.
  for (int i = 0; i < 5; ++i) BtnNodeCmd[static_cast<size_t>(i)] = NewButton(p, cmdCaptions[i], cmdTips[i]);
  PlaceTwips(BtnNodeCmd[0], 9480, 60, 1200, 390);
  PlaceTwips(BtnNodeCmd[1], 10740, 60, 1200, 390);
  PlaceTwips(BtnNodeCmd[2], 9480, 480, 1200, 390);
  PlaceTwips(BtnNodeCmd[4], 10740, 480, 1200, 390);
  // Command 3 is never placed on the page, but it keeps its slot so that command 4 keeps its
  // number.
  BtnNodeCmd[3]->hide();
  BtnNodeCmd[3]->setEnabled(false);

  PlaceTwips(NewCaption(p, "節点数＝"), 9480, 960, 900, 270);
  LblNodeCnt = NewCaption(p, "0");
  PlaceTwips(LblNodeCnt, 10380, 960, 600, 270);
  PlaceTwips(NewCaption(p, "   全長＝"), 9480, 1230, 900, 270);
  LblZentyo = NewCaption(p, "");
  PlaceTwips(LblZentyo, 10380, 1230, 1500, 270);

  FrmNodeImg = new QGroupBox(Q("イメージで処理"), p);
  PlaceTwips(FrmNodeImg, 9480, 1530, 2460, 900);
  const char* imgCaptions[] = {"解除", "移動", "追加", "削除"};
  // Two by two: the remainder gives the column and the quotient the row, so button 3 stands at 120
  // + 1170 = 1290 and 270 + 300 = 570.
  for (int i = 0; i < 4; ++i) {
    auto* opt = new QRadioButton(Q(imgCaptions[i]), FrmNodeImg);
    OptNodeImg[static_cast<size_t>(i)] = opt;
    PlaceTwips(opt, 120 + (i % 2) * 1170, 270 + (i / 2) * 300, 1100, 270);
  }
  // Set before ConnectHandlers runs, so this first choice does not call OptNodeImg_Click.
  OptNodeImg[0]->setChecked(true);
  BtnLoadClr = NewButton(p, " 荷重条件 全消去", "荷重データを全て消去します");
  PlaceTwips(BtnLoadClr, 9480, 2490, 2460, 360);
  BtnDspNodeNo = NewButton(p, "節点番号ON/OFF");
  PlaceTwips(BtnDspNodeNo, 9480, 2880, 2460, 360);
  // Even numbers undo and odd numbers redo: 0 and 1 stand on the node tab, 2 and 3 on the element
  // tab.
  BtnUndoRedo[0] = NewButton(p, "元に戻す", "元に戻す 入力");
  BtnUndoRedo[1] = NewButton(p, "やり直し", "やり直し 入力");
  PlaceTwips(BtnUndoRedo[0], 9480, 3270, 1200, 360);
  PlaceTwips(BtnUndoRedo[1], 10740, 3270, 1200, 360);
}

void Jiku::BuildElemTab() {
  QWidget* p = TabPage[1];
  FrmZai = new QGroupBox(Q("材質"), p);
  PlaceTwips(FrmZai, 120, 15, 12090, 960);
  ComboZai = new QComboBox(FrmZai);
  PlaceTwips(ComboZai, 120, 255, 2760, 315);
  // Made before the table below, which copies the pointers; a label created later would enter it
  // as a stale value.
  for (size_t i = 0; i < LblYangTan.size(); ++i) LblYangTan[i] = NewCaption(FrmZai, "kgf/mm2");
  // Two rows of four columns: caption, box and unit.
  struct Box {
    QLineEdit** box;
    const char* caption;
    QLabel* unit;
    int column, row;
  };
  QLabel* unitDensity = NewCaption(FrmZai, "g/cm^3");
  // The first row starts at column 1, because the material list takes the place of column 0. The
  // unit labels are numbered by quantity, not by position, so their indexes jump here.
  const Box boxes[] = {{&TxtKigou, "記号", nullptr, 1, 0},
                       {&TxtYang, "縦弾性係数", LblYangTan[0], 2, 0},
                       {&TxtTuyosaM, "曲げ基準強さ", LblYangTan[2], 3, 0},
                       {&TxtMitudo, "密度", unitDensity, 0, 1},
                       {&TxtYoko, "横弾性係数", LblYangTan[1], 1, 1},
                       {&TxtTuyosaS, "せん断基準強さ", LblYangTan[3], 2, 1},
                       {&TxtTuyosaT, "ねじり基準強さ", LblYangTan[4], 3, 1}};
  // Each column holds its longest caption ("せん断基準強さ") and unit
  // ("kgf/mm2") whole.
  for (const Box& b : boxes) {
    // Column 3 starts at 120 + 3 · 2970 = 9030, and its unit ends at 9030 + 2130 + 795 = 11955,
    // just inside the group box of 12090.
    const int left = 120 + b.column * 2970;
    const int top = 255 + b.row * 345;
    QLabel* l = NewCaption(FrmZai, b.caption);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(l, left, top, 1230, 315);
    *b.box = new QLineEdit(FrmZai);
    // The symbol is free text, so it gets neither the number check nor a number box's name. The
    // comparison works because the line above has just stored the new box in its member.
    if (*b.box == TxtKigou) {
      DeclareTextBox(TxtKigou);
    } else {
      NameNumberBox(*b.box, l);
      // A value the user gives for the material 任意; a table's stands.
      QLineEdit* box = *b.box;
      // The lambda takes a copy of the pointer, since `b` is gone once the loop ends. A disabled
      // box is exempt from the check.
      RequireNumber(box, [box] { return box->isEnabled(); });
    }
    // A box without a unit is widened to 1500 and so takes up most of the unit's place.
    PlaceTwips(*b.box, left + 1275, top, b.unit ? 840 : 1500, 315);
    if (b.unit) PlaceTwips(b.unit, left + 2130, top, 795, 315);
  }

  GridElem = new FlexGrid(8, false, p);
  struct Heading {
    const char* caption;
    int left, width;
  };
  // As on the node tab, the left edges add up the column widths that SetupGridColumns sets: 120 +
  // 470 = 590, 590 + 470 = 1060, up to 8300.
  const Heading headings[] = {{"始点節点", 120, 470},         {"終点節点", 590, 470},
                              {"軸外径     (mm)", 1060, 1320}, {"軸内径   (mm)", 2380, 1320},
                              {"節点間等分布荷重", 3700, 1500}, {"断面積(mm2)", 5200, 1500},
                              {"断面係数(mm3)", 6700, 1600},   {"ねじりの断面係数(mm3)", 8300, 2000}};
  for (const Heading& h : headings) {
    QLabel* l = NewCaption(p, h.caption);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    PlaceTwips(l, h.left, 990, h.width, 420);
  }
  LblDistTan[1] = NewCaption(p, "(kgf/mm)");
  LblDistTan[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTwips(LblDistTan[1], 3700, 1200, 1500, 210);
  PlaceTwips(GridElem, 120, 1425, 10500, 3100);
  TxtDiaOut = NewRowEditor(p);
  TxtDiaIn = NewRowEditor(p);
  TxtLoadE = NewRowEditor(p);
  NameNumberBox(TxtDiaOut, [this] { return ElementCaption("軸外径"); });
  NameNumberBox(TxtDiaIn, [this] { return ElementCaption("軸内径"); });
  NameNumberBox(TxtLoadE, [this] { return ElementCaption("節点間等分布荷重"); });
  for (auto [editor, values] : ElemNumberEditors()) {
    RequireNumber(editor);
    MakeRowEditor(editor);
  }
  BtnUndoRedo[2] = NewButton(p, "元に戻す", "元に戻す 入力");
  BtnUndoRedo[3] = NewButton(p, "やり直し", "やり直し 入力");
  PlaceTwips(BtnUndoRedo[2], 10740, 1425, 1200, 360);
  PlaceTwips(BtnUndoRedo[3], 10740, 1815, 1200, 360);
}

void Jiku::BuildResultTab() {
  QWidget* p = TabPage[2];
  GridRes = new FlexGrid(kGridResColumns, true, p);
  PlaceTwips(GridRes, 120, 60, 12000, 3300);
  struct Item {
    const char* caption;
    QLabel** value;
    QLabel** pos;
    QLabel** unit;
    const char* unitText;
  };
  LblYMax = NewResultLabel(p);
  LblYMaxPos = NewResultLabel(p);
  LblMMax = NewResultLabel(p);
  LblMMaxPos = NewResultLabel(p);
  LblMOMax = NewResultLabel(p);
  LblMOMaxPos = NewResultLabel(p);
  LblMSafeMin = NewResultLabel(p);
  LblMSafeMinPos = NewResultLabel(p);
  LblJuryo = NewResultLabel(p);
  LblMMtan2 = NewCaption(p, "(kgf･mm)");
  LblMOTan2 = NewCaption(p, "(kgf/mm2)");
  auto* unitY = NewCaption(p, "(mm)");
  struct Row {
    const char* caption;
    QLabel* value;
    QLabel* unit;
    QLabel* pos;
  };
  const Row rows[] = {{"最大たわみ", LblYMax, unitY, LblYMaxPos},
                      {"最大曲げﾓｰﾒﾝﾄ", LblMMax, LblMMtan2, LblMMaxPos},
                      {"最大曲げ応力", LblMOMax, LblMOTan2, LblMOMaxPos},
                      {"曲げ応力最小安全率", LblMSafeMin, nullptr, LblMSafeMinPos}};
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    const int left = 120 + (i % 2) * 6000;
    // The rows are designed from 3450 down, below the grid. SetTabWidthFor relies on this: it
    // measures their offsets from 3450 and takes whatever stands above 3400 as belonging beside
    // the grid.
    const int top = 3450 + (i / 2) * 345;
    QLabel* c = NewCaption(p, r.caption);
    PlaceTwips(c, left, top, 1650, 300);
    PlaceTwips(r.value, left + 1680, top, 1500, 300);
    if (r.unit) PlaceTwips(r.unit, left + 3210, top, 960, 300);
    PlaceTwips(NewCaption(p, "発生Ｘ座標"), left + 4200, top, 900, 300);
    PlaceTwips(r.pos, left + 5100, top, 840, 300);
  }
  // SetTabWidthFor finds this caption by its text in order to move it, so the text has to be the
  // same in both places.
  PlaceTwips(NewCaption(p, "総重量(kg)"), 12240, 60, 1200, 300);
  PlaceTwips(LblJuryo, 12240, 375, 1200, 300);
  BtnColWid[0] = NewButton(p, "カラム幅リセット", "カラム幅をデフォルトの幅に戻します");
  BtnDspMoment = NewButton(p, "曲げモーメント線図ON/OFF");
  BtnDspForce = NewButton(p, "せん断力線図ON/OFF");
  PlaceTwips(BtnColWid[0], 12240, 1050, 2700, 360);
  PlaceTwips(BtnDspMoment, 12240, 1440, 2700, 360);
  PlaceTwips(BtnDspForce, 12240, 1830, 2700, 360);
}

void Jiku::BuildTorsionTab() {
  QWidget* p = TabPage[3];
  GridTrq = new FlexGrid(kGridTrqColumns, true, p);
  PlaceTwips(GridTrq, 120, 60, 12000, 3300);
  LblSTSafeMin = NewResultLabel(p);
  LblSTSafeMinPos = NewResultLabel(p);
  LblSMSafeMin = NewResultLabel(p);
  LblSMSafeMinPos = NewResultLabel(p);
  const struct {
    const char* caption;
    QLabel* value;
    QLabel* pos;
  } rows[] = {{"相当ねじり応力最小安全率", LblSTSafeMin, LblSTSafeMinPos},
              {"相当曲げ応力最小安全率", LblSMSafeMin, LblSMSafeMinPos}};
  for (int i = 0; i < 2; ++i) {
    // Designed from 3450 like the rows of the result tab, so that SetTabWidthFor can move them
    // below the grid in the same way.
    const int top = 3450 + i * 345;
    PlaceTwips(NewCaption(p, rows[i].caption), 120, top, 2400, 300);
    PlaceTwips(rows[i].value, 2550, top, 1200, 300);
    PlaceTwips(NewCaption(p, "発生Ｘ座標"), 3840, top, 900, 300);
    PlaceTwips(rows[i].pos, 4740, top, 900, 300);
  }
  PlaceTwips(NewCaption(p, "安全率評価"), 5850, 3450, 1100, 300);
  Img_GOOD = new QLabel(p);
  Img_CAUTION = new QLabel(p);
  Img_NG = new QLabel(p);
  int kind = 0;
  // The three pictures lie on the same spot and start hidden; showing one means hiding the other
  // two.
  for (QLabel* img : {Img_GOOD, Img_CAUTION, Img_NG}) {
    img->setPixmap(EvaluationPicture(kind++));
    PlaceTwips(img, 6000, 3720, 720, 720);
    img->hide();
  }
  PlaceTwips(NewCaption(p, "一般論によるコメント"), 6900, 3450, 2400, 300);
  LblSafeCom = NewResultLabel(p);
  LblSafeCom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblSafeCom->setWordWrap(true);
  PlaceTwips(LblSafeCom, 6900, 3720, 7000, 600);
  BtnColWid[1] = NewButton(p, "カラム幅リセット", "カラム幅をデフォルトの幅に戻します");
  PlaceTwips(BtnColWid[1], 12240, 60, 2700, 360);
}

void Jiku::SetupGridColumns() {
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  // The node grid's widths in twips; the headings and units of BuildNodeTab are placed by the same
  // figures.
  const int nodeWidths[] = {450, 1560, 1080, 1440, 1440, 1440, 1440};
  for (int c = 0; c < 7; ++c) {
    GridNode->SetColWidthTwips(c, nodeWidths[c]);
    GridNode->SetColAlignment(c, c == 0 ? centred : left);
  }
  // The element grid's widths, which the headings of BuildElemTab repeat.
  const int elemWidths[] = {470, 470, 1320, 1320, 1500, 1500, 1600, 2000};
  for (int c = 0; c < 8; ++c) {
    GridElem->SetColWidthTwips(c, elemWidths[c]);
    GridElem->SetColAlignment(c, c <= 1 ? centred : left);
  }
  const Qt::Alignment centreBottom = Qt::AlignHCenter | Qt::AlignBottom;
  const Qt::Alignment leftBottom = Qt::AlignLeft | Qt::AlignBottom;
  for (int c = 0; c < kGridResColumns; ++c) {
    // The result grids take their widths from the settings, unlike the two input grids, whose
    // widths are fixed above.
    GridRes->SetColWidthTwips(c, static_cast<int>(Settings.GridResWidths[static_cast<size_t>(c)]));
    GridRes->SetColAlignment(c, c == 0 ? centreBottom : leftBottom);
  }
  for (int c = 0; c < kGridTrqColumns; ++c) {
    GridTrq->SetColWidthTwips(c, static_cast<int>(Settings.GridTrqWidths[static_cast<size_t>(c)]));
    GridTrq->SetColAlignment(c, c <= 1 ? centreBottom : leftBottom);
  }
  GridRes->SetRows(1);
  GridTrq->SetRows(1);
}

void Jiku::ConnectHandlers() {
  ConnectOutputs();
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnClc, &QPushButton::clicked, this, [this] { BtnClc_Click(); });
  for (int i = 0; i < 5; ++i) {
    // The index is captured by value, because the click comes long after the loop variable is
    // gone.
    connect(BtnNodeCmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnNodeCmd_Click(i); });
  }
  for (int i = 0; i < 4; ++i) {
    // A change of choice toggles two buttons, the one going off and the one going on; only the
    // latter counts as a click.
    connect(OptNodeImg[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptNodeImg_Click(i);
    });
    connect(BtnUndoRedo[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
  }
  // The input-assistant buttons.
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    connect(BtnGetSunpou[i], &QPushButton::clicked, this, [this, i] { BtnGetSunpou_Click(static_cast<int>(i)); });
  }
  for (size_t i = 0; i < BtnGetSunpou2.size(); ++i) {
    connect(BtnGetSunpou2[i], &QPushButton::clicked, this, [this, i] { BtnGetSunpou2_Click(static_cast<int>(i)); });
  }
  connect(BtnGetSunpou3, &QPushButton::clicked, this, [this] { BtnGetSunpou3_Click(); });
  connect(BtnLoadClr, &QPushButton::clicked, this, [this] { BtnLoadClr_Click(); });
  connect(BtnDspNodeNo, &QPushButton::clicked, this, [this] { BtnDspNodeNo_Click(); });
  connect(BtnDspMoment, &QPushButton::clicked, this, [this] { BtnDspMoment_Click(); });
  connect(BtnDspForce, &QPushButton::clicked, this, [this] { BtnDspForce_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(BtnColWid[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnColWid_Click(i); });
  }
  connect(TabMain, &QTabWidget::currentChanged, this, [this](int) {
    // The signal carries only the new tab, while TabMain_Click needs the one being left, so the
    // window remembers it. The memory is updated before the call, so a further tab change made
    // during it would find the right predecessor.
    const int previous = shownTab_;
    shownTab_ = TabMain->currentIndex();
    TabMain_Click(previous);
  });

  // Node editors.
  connect(TxtPos, &QLineEdit::textChanged, this, [this] { TxtPos_Change(); });
  connect(TxtLoadF, &QLineEdit::textChanged, this, [this] { TxtLoadF_Change(); });
  connect(TxtLoadD, &QLineEdit::textChanged, this, [this] { TxtLoadD_Change(); });
  connect(TxtLoadM, &QLineEdit::textChanged, this, [this] { TxtLoadM_Change(); });
  connect(TxtLoadT, &QLineEdit::textChanged, this, [this] { TxtLoadT_Change(); });
  connect(ComboSup, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Emptying the list reports index -1, which is no choice by the user.
    if (index >= 0) ComboSup_Click();
  });
  connect(TxtDiaOut, &QLineEdit::textChanged, this, [this] { TxtDiaOut_Change(); });
  connect(TxtDiaIn, &QLineEdit::textChanged, this, [this] { TxtDiaIn_Change(); });
  connect(TxtLoadE, &QLineEdit::textChanged, this, [this] { TxtLoadE_Change(); });
  for (QLineEdit* box : {TxtPos, TxtLoadF, TxtLoadD, TxtLoadM, TxtLoadT, TxtLoadE, TxtDiaOut, TxtDiaIn}) {
    // The whole text is selected on entry, so that typing replaces the old value.
    OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
  }
  for (QLineEdit* box : {TxtPos, TxtLoadF, TxtLoadD, TxtLoadM, TxtLoadT, TxtLoadE}) {
    OnKeyPress(box, [this, box](int& k) { SignedEditor_KeyPress(box, k); });
  }
  // The diameters have a key handler of their own; the position and load editors above share the
  // signed one.
  for (QLineEdit* box : {TxtDiaOut, TxtDiaIn}) {
    OnKeyPress(box, [this, box](int& k) { TxtDia_KeyPress(box, k); });
  }
  OnKeyPress(ComboSup, [this](int& k) { ComboSup_KeyPress(k); });

  // Grids.
  connect(GridNode, &QTableWidget::cellClicked, this, [this] { GridNode_Click(); });
  // Moving by the arrow keys changes the current cell without a click, so both signals are needed.
  // A click on another cell raises both.
  connect(GridNode, &QTableWidget::currentCellChanged, this, [this] { GridNode_RowColChange(); });
  // The row editors are children of the page and not of the grid, so they do not move with its
  // rows by themselves.
  connect(GridNode->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { GridNode_Scroll(); });
  connect(GridElem, &QTableWidget::cellClicked, this, [this] { GridElem_Click(); });
  connect(GridElem, &QTableWidget::currentCellChanged, this, [this] { GridElem_RowColChange(); });
  connect(GridElem->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { GridElem_Scroll(); });

  // Material.
  connect(ComboZai, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) ComboZai_Click();
  });
  // The symbol box is left out: it holds text, and neither the number filter nor the change
  // handler applies to it.
  for (QLineEdit* box : {TxtYang, TxtYoko, TxtMitudo, TxtTuyosaM, TxtTuyosaS, TxtTuyosaT}) {
    connect(box, &QLineEdit::textChanged, this, [this] { MaterialBox_Change(); });
    OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
    InstallNumericKeyFilter(box, 2, &st_.StartUp.KeyLimit);
  }
}

// ---- layout ----------------------------------------------------------------------

void Jiku::Form_Resize() {
  if (isMinimized()) return;
  const double W = PixelsToTwips(Central->width());
  const double H = PixelsToTwips(Central->height());
  // The central widget's minimum size keeps the window at least 15585 wide
  // and DesignHeight high; a smaller size is corrected by the window.
  if (W < kMinWidth - 7 || H < DesignHeight - 7) {
    // Grows only the side that is too short and leaves the layout alone. The slack of 7 twips in
    // the test is less than half a pixel at 15 twips a pixel, so rounding does not count as too
    // small.
    Central->resize(std::max(Central->width(), TwipsToPixels(kMinWidth)),
                    std::max(Central->height(), TwipsToPixels(DesignHeight)));
    return;
  }
  // The margin of 180 on the left and the same on the right.
  const double availW = W - 360;
  // All the height beyond the design goes to the picture's room: a client height of 11215 gives
  // 11215 - 10215 + 3657 = 4657.
  const double availH = H - DesignHeight + kPictureHeightAtDesign;
  double picW = 0, picH = 0;
  // The picture takes the largest size of its aspect that fits. At the smallest window, 15225
  // wide, a height of 3657 would need 15227, so the width decides and the height becomes about
  // 3656.5. At a width of 20000 the height decides instead.
  if (static_cast<float>(availW) >= static_cast<float>(kPictureAspect * availH)) {
    picH = availH;
    picW = picH * kPictureAspect;
  } else {
    picW = availW;
    picH = picW / kPictureAspect;
  }
  PlaceTwips(Pic1, kPictureLeft, kPictureTop, picW, picH);
  const double tabTop = kPictureTop + picH + 105;
  // With DesignHeight 10215 this comes to H - tabTop - 120. At the design height the tab starts at
  // about 5006 and is about 5089 high, which leaves 120 below it.
  const double tabH = H - (DesignHeight - 11085) - tabTop - 990;
  // Only place and height are set here; the width is kept as it is and follows in SetTabWidthFor.
  PlaceTwips(TabMain, kTabLeft, tabTop, TabMain->width() * 15.0, tabH);
  // Grid heights follow the tab height (the tab bar and the rows above the
  // grids take the rest).
  const double barTwips = PixelsToTwips(TabMain->tabBar()->sizeHint().height());
  auto setHeight = [](FlexGrid* g, double twips) {
    // At least one pixel, so that a very low tab never gives a grid a height of zero or less.
    g->resize(g->width(), std::max(1, TwipsToPixels(twips)));
  };
  // With a tab bar of 375 the node grid gets about 5089 - 1680 = 3409. A higher bar, as with a
  // larger font, takes its extra height from the grids.
  setHeight(GridNode, tabH - 1680 - (barTwips - 375));
  setHeight(GridElem, tabH - 2040 - (barTwips - 375));
  setHeight(GridRes, tabH - 1740 - (barTwips - 375));
  setHeight(GridTrq, tabH - 1740 - (barTwips - 375));
  // Has to follow the grid heights, since it places the result rows under the bottoms of the
  // grids.
  SetTabWidthFor(TabMain->currentIndex());
  ImgCorner->move(TwipsToPixels(W - 315), TwipsToPixels(H - 300));
  // Drawn last, when the picture has its new size.
  DrawShaftImage();
}

// Gives the tab widget the width the tab needs: the result tabs follow the window, the input tabs
// keep a fixed width. It also puts the controls around the result grids back in place, so it must
// run after each change of size as well as after a tab change.
void Jiku::SetTabWidthFor(int tab) {
  const double W = PixelsToTwips(Central->width());
  if (tab == 2 || tab == 3) {
    TabMain->resize(TwipsToPixels(W - 390), TabMain->height());
    const int gridW = TabMain->width() - TwipsToPixels(240);
    // The 2900 kept free hold the gap of 120 and the buttons of 2700 beside the grid. Both grids
    // are sized whichever of the two tabs is shown, so they stay alike.
    GridRes->resize(gridW - TwipsToPixels(2900), GridRes->height());
    GridTrq->resize(gridW - TwipsToPixels(2900), GridTrq->height());
    // The buttons and labels beside the result grids follow their right edge.
    const int right = GridRes->x() + GridRes->width() + TwipsToPixels(120);
    for (QWidget* w : {static_cast<QWidget*>(BtnColWid[0]), static_cast<QWidget*>(BtnDspMoment),
                       static_cast<QWidget*>(BtnDspForce), static_cast<QWidget*>(LblJuryo)}) {
      w->move(right, w->y());
    }
    BtnColWid[1]->move(GridTrq->x() + GridTrq->width() + TwipsToPixels(120), BtnColWid[1]->y());
    // No member points at this caption, so it is looked for by the text BuildResultTab gave it.
    for (QObject* o : TabPage[2]->children()) {
      auto* l = qobject_cast<QLabel*>(o);
      if (l && l->text() == Q("総重量(kg)")) l->move(right, l->y());
    }
  } else {
    TabMain->resize(TwipsToPixels(kNodeTabWidth), TabMain->height());
  }
  // The result rows stand below the grids.
  const int rowsTop = GridRes->y() + GridRes->height() + TwipsToPixels(75);
  // On the first pass each widget's designed place is stored as a property; every pass then
  // computes from the stored offset and the grid's present bottom, so repeated calls do not add
  // up. A row designed at 3795 has the offset 345 and ends up 75 + 345 = 420 twips below the grid.
  for (int page : {2, 3}) {
    const FlexGrid* grid = page == 2 ? GridRes : GridTrq;
    const int gridBottom = grid->y() + grid->height();
    for (QObject* o : TabPage[static_cast<size_t>(page)]->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w == grid || w->property("besideGrid").toBool()) continue;
      if (!w->property("rowOffset").isValid()) {
        // The first pass must see the places given at construction. Widgets above this limit are
        // marked once as beside the grid and never moved down.
        if (w->y() < TwipsToPixels(3400)) {
          w->setProperty("besideGrid", true);
          continue;
        }
        w->setProperty("rowOffset", w->y() - TwipsToPixels(3450));
      }
      w->move(w->x(), gridBottom + TwipsToPixels(75) + w->property("rowOffset").toInt());
    }
  }
  (void)rowsTop;
}

// ---- tabs ------------------------------------------------------------------------

void Jiku::TabMain_Click(int previousTab) {
  // isHidden is used because it tells whether the editor itself was hidden. The page has already
  // been switched when this runs, so isVisible would be false even for an open editor.
  if (previousTab == 0 && !TxtPos->isHidden()) {
    CommitNodeRow(0);
    // A step put back by undo or redo changes its own row only: the rows
    // are tidied and sorted when the user leaves the tab, not under a step
    // whose row they would renumber while it is put back.
    if (Undo.UndoGuard != 0) BtnNodeCmd_Click(4);
  }
  // TxtLoadE stands for all the editors of the element row: if it is open, the row still has to be
  // committed.
  if (previousTab == 1 && !TxtLoadE->isHidden()) CommitElementRow(0);
  // Only leaving an input tab without a valid result becomes an undo step, with the tab left as
  // the old value and the tab shown as the new one. The open row is committed first, so the step
  // is recorded after that change.
  if ((previousTab == 0 || previousTab == 1) && Model.ResultValid == 0) {
    RecordUndo(kUndoTab, 0, std::to_string(previousTab), std::to_string(TabMain->currentIndex()));
  }
  SetTabWidthFor(TabMain->currentIndex());
  // A picture mode begun on one tab ends with the change of tab: the mode, the buttons of the zoom
  // frame and the pointer are reset together, so that they do not contradict each other.
  Picture().ImgMode = kImgNone;
  FrmImgMode->ClearImgMode();
  Pic1->canvas().SetPointer(PicturePointer::Default);
  DrawShaftImage();
}

// ---- window-wide keys ----------------------------------------------------------------

void Jiku::Form_KeyPress(int& KeyAscii) {
  // The key is passed on by reference, so a change UndoRedoKeyPress makes to it reaches the
  // caller.
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

}  // namespace zel
