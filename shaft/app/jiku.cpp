// The shaft window: construction of its controls, menus, the layout of
// Form_Resize and the tab handling.
#include "shaft/app/jiku.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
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
#include "common/ui/picture_box.h"
#include "platform/key_press_hook.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/focus_hook.h"
#include "shaft/files/shaft_undo.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

namespace {

// Sizes of the window's design, in twips.
constexpr int kMinWidth = 15585;
constexpr int kDesignHeight = 10215;  // client height the layout is designed for
constexpr double kPictureAspect = 4.1638;
constexpr int kPictureHeightAtDesign = 3657;
constexpr int kPictureLeft = 180;
constexpr int kPictureTop = 1245;
constexpr int kNodeTabWidth = 12375;
constexpr int kTabLeft = 180;

void Tw(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

QPushButton* Button(QWidget* parent, const char* caption, const char* tip = nullptr) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setAutoDefault(false);
  if (tip) b->setToolTip(Q(tip));
  return b;
}

QLabel* Caption(QWidget* parent, const char* text) {
  auto* l = new QLabel(Q(text), parent);
  return l;
}

// A white result label with a single border.
QLabel* ResultLabel(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setFrameShape(QFrame::Box);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// The pictures of the safety evaluation.
QPixmap EvaluationPicture(int kind) {
  QPixmap pm(TwipsToPixels(720), TwipsToPixels(720));
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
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

QLineEdit* Editor(QWidget* parent) {
  auto* e = new QLineEdit(Q("0"), parent);
  e->setFont(JapaneseFont("ＭＳ ゴシック", 9));
  e->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; border: 1px solid #808080; }"));
  e->hide();
  return e;
}

}  // namespace

Jiku::Jiku(ProgramState& st, QWidget* parent)
    : QMainWindow(parent),
      DataFile(Model, st.Report.ReportSettings),
      Undo(ShaftUndoConfig(), MakeUndoHooks()),
      Memory(st.StartUp, &Undo, MakeMemoryHooks()),
      st_(st) {
  setWindowTitle(Q("軸の応力計算"));
  Central = new QWidget(this);
  Central->setMouseTracking(true);  // Form_MouseMove sees moves without a button
  setCentralWidget(Central);
  BuildMenus();
  BuildTopBand();

  BuildPicture();
  LblYTan[0] = new QLabel(Q("(mm)"), Pic1);
  LblYaTan = new QLabel(Q("(deg)"), Pic1);
  LblFTan = new QLabel(Q("(kgf)"), Pic1);
  LblMMTan = new QLabel(Q("(kgf･mm)"), Pic1);
  LblMOTan = new QLabel(Q("(kgf/mm2)"), Pic1);
  for (QLabel* l : {LblYTan[0], LblYaTan, LblFTan, LblMMTan, LblMOTan}) l->hide();

  TabMain = new QTabWidget(Central);
  const char* tabCaptions[] = {"   節点・支持条件/荷重条件(&S)   ", "   材質・軸径/断面性能表示(&Z)   ",
                               "   計算結果/変位・応力関係(&R)   ", "ねじり関係/安全率評価(&T)"};
  for (int i = 0; i < 4; ++i) {
    TabPage[static_cast<size_t>(i)] = new QWidget;
    TabMain->addTab(TabPage[static_cast<size_t>(i)], Q(tabCaptions[i]));
  }
  BuildNodeTab();
  BuildElemTab();
  BuildResultTab();
  BuildTorsionTab();
  TabMain->setTabEnabled(2, false);
  TabMain->setTabEnabled(3, false);

  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));

  SetupGridColumns();
  DesignHeight = kDesignHeight;
  Central->setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight));
  resize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight) + menuBar()->sizeHint().height());
  ConnectHandlers();
  WireFiles();
  qApp->installEventFilter(this);
}

Jiku::~Jiku() { qApp->removeEventFilter(this); }

void Jiku::BuildMenus() {
  QMenu* file = menuBar()->addMenu(Q("ファイル(&F)"));
  MnuNew = file->addAction(Q("新規（現データの削除）(&N)"));
  MnuRead = file->addAction(Q("既存データを開く(&O)"));
  MnuSave = file->addAction(Q("現データを保存(&S)"));
  file->addSeparator();
  MnuPrintOut = file->addAction(Q("印刷(&P)"));
  MnuFileOut = file->addMenu(Q("ファイル出力(&F)"));
  MnuPdfOut = MnuFileOut->addAction(Q("PDF形式(&P)"));
  MnuDxfOut = MnuFileOut->addAction(Q("DXF形式(&D)"));
  MnuBmpOut = MnuFileOut->addAction(Q("BMP形式(&B)"));
  MnuCsvOut = MnuFileOut->addAction(Q("CSV形式(&V)"));
  MnuHtmlOut = MnuFileOut->addAction(Q("HTML形式(&H)"));
  MnuCadOut = file->addAction(Q("CAD作図(&C)"));
  MnuExcelOut = file->addAction(Q("エクセル貼り付け(&X)"));
  file->addSeparator();
  MnuEnd = file->addAction(Q("終了(&X)"));
  QMenu* config = menuBar()->addMenu(Q("環境設定(&C)"));
  MnuClcConfig = config->addAction(Q("計算条件・単位設定(&T)"));
  MnuImgConfig = config->addAction(Q("イメージ表示条件設定(&M)"));
  MnuDrawConfig = config->addAction(Q("作業補助設定(&D)"));
  MnuPrintConfig = config->addAction(Q("印刷設定(&P)"));
  MnuTmpConfig = config->addAction(Q("出力テンプレート設定(&S)"));
  MnuLayerConfig = config->addAction(Q("CAD・DXF出力設定(&L)"));
  MnuTutorial = menuBar()->addAction(Q("個別チュートリアル(&T)"));
  MnuTutorialKyotu = menuBar()->addAction(Q("共通操作(&K)"));
  MnuPrintOut->setEnabled(false);
  MnuFileOut->menuAction()->setEnabled(false);
  MnuCadOut->setEnabled(false);
  MnuExcelOut->setEnabled(false);
}

void Jiku::BuildTopBand() {
  QWidget* c = Central;
  BtnNew = Button(c, "新規", "現データを消去して新規に設定していきます");
  BtnRead = Button(c, "開く", "既存データを開きます");
  BtnSave = Button(c, "保存", "現データを保存します");
  BtnClc = Button(c, "計算実行(&G)", "計算を実行します");
  QFont bold = BtnClc->font();
  bold.setBold(true);
  BtnClc->setFont(bold);
  Tw(BtnNew, 180, 60, 720, 480);
  Tw(BtnRead, 915, 60, 720, 480);
  Tw(BtnSave, 1650, 60, 720, 480);
  Tw(BtnClc, 2520, 60, 1800, 480);

  BtnPreView = Button(c, "プレビュー");
  BtnPrintConfig = Button(c, "設定&C");
  BtnPdfOut = Button(c, "PD&F");
  BtnPrintOut = Button(c, "印刷&P");
  BtnCsvOut = Button(c, "CS&V");
  BtnHtmlOut = Button(c, "&HTML");
  BtnBmpOut = Button(c, "&BMP");
  BtnDxfOut = Button(c, "&DXF");
  BtnCadOut = Button(c, "C&AD");
  BtnClipCopy = Button(c, "COP&Y");
  BtnExcelOut = Button(c, "E&XL");
  int x = 4470;
  for (QPushButton* b : {BtnPreView, BtnPrintConfig, BtnPdfOut, BtnPrintOut, BtnCsvOut, BtnHtmlOut,
                         BtnBmpOut, BtnDxfOut, BtnCadOut, BtnClipCopy, BtnExcelOut}) {
    const int w = b == BtnPreView ? 1080 : 780;
    Tw(b, x, 60, w, 480);
    x += w + 15;
    if (b != BtnPrintConfig) b->setEnabled(false);
  }

  FrmMemory = new QGroupBox(c);
  Tw(FrmMemory, 180, 600, 9000, 570);
  auto* memoLabel = Caption(FrmMemory, "計算ﾒﾓﾘ");
  Tw(memoLabel, 90, 150, 780, 300);
  BtnClcMemoAC = Button(FrmMemory, "AC", "計算メモリを全てクリアします");
  BtnClcMemoMC = Button(FrmMemory, "MC", "選択中の計算メモリをクリアします");
  OptClcMemoMode[0] = Button(FrmMemory, "MR", "計算メモリ読込モード");
  OptClcMemoMode[1] = Button(FrmMemory, "M+", "計算メモリ保存モード");
  x = 870;
  for (QPushButton* b : {BtnClcMemoAC, BtnClcMemoMC, OptClcMemoMode[0], OptClcMemoMode[1]}) {
    Tw(b, x, 105, 540, 375);
    x += 555;
  }
  OptClcMemoMode[0]->setCheckable(true);
  OptClcMemoMode[1]->setCheckable(true);
  TxtClcMemoCom = new QLineEdit(FrmMemory);
  TxtClcMemoCom->setToolTip(Q("計算メモリのメモ"));
  Tw(TxtClcMemoCom, x + 30, 105, 1500, 375);
  x += 1590;
  for (int i = 1; i <= kMemorySlots; ++i) {
    BtnClcMemoNo[static_cast<size_t>(i)] = Button(FrmMemory, std::to_string(i).c_str());
    Tw(BtnClcMemoNo[static_cast<size_t>(i)], x, 105, 390, 375);
    x += 405;
  }

  FrmImgMode = new QGroupBox(c);
  Tw(FrmImgMode, 9300, 600, 4800, 570);
  BtnZMMode = Button(FrmImgMode, "ﾘｱﾙﾀｲﾑ", "移動・拡縮モードを変更します");
  OptImgMode[0] = Button(FrmImgMode, "移動", "イメージを移動します");
  OptImgMode[1] = Button(FrmImgMode, "拡縮", "イメージを拡縮します");
  BtnZMBak = Button(FrmImgMode, "前画面", "イメージを前の画面に戻します");
  BtnZMClr = Button(FrmImgMode, "全表示", "イメージをデフォルトの表示に戻します");
  OptImgMode[0]->setCheckable(true);
  OptImgMode[1]->setCheckable(true);
  BtnZMBak->setEnabled(false);
  x = 90;
  for (QPushButton* b : {BtnZMMode, OptImgMode[0], OptImgMode[1], BtnZMBak, BtnZMClr}) {
    Tw(b, x, 105, 900, 375);
    x += 930;
  }
}

void Jiku::BuildNodeTab() {
  QWidget* p = TabPage[0];
  GridNode = new FlexGrid(7, false, p);
  // Column headings stand above the grid, each over its column.
  struct Heading {
    const char* caption;
    int left, width;
  };
  const Heading headings[] = {{"節点  No", 120, 450},   {"Ｘ座標", 570, 1560},
                              {"支持の種類", 2130, 1080}, {"集中荷重", 3210, 1440},
                              {"分布荷重", 4650, 1440},   {"曲げﾓｰﾒﾝﾄ荷重", 6090, 1440},
                              {"ねじりﾓｰﾒﾝﾄ荷重", 7530, 1440}};
  for (const Heading& h : headings) {
    QLabel* l = Caption(p, h.caption);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(h.width < 600);
    Tw(l, h.left, 45, h.width, h.width < 600 ? 480 : 240);
  }
  auto* unitMm = Caption(p, "(mm)");
  unitMm->setAlignment(Qt::AlignCenter);
  Tw(unitMm, 570, 270, 1560, 240);
  LblLoadTan = Caption(p, "(kgf)");
  LblDistTan[0] = Caption(p, "(kgf/mm)");
  LblMomentTan[0] = Caption(p, "(kgf･mm)");
  LblMomentTan[1] = Caption(p, "(kgf･mm)");
  int left = 3210;
  for (QLabel* l : {LblLoadTan, LblDistTan[0], LblMomentTan[0], LblMomentTan[1]}) {
    l->setAlignment(Qt::AlignCenter);
    Tw(l, left, 270, 1440, 240);
    left += 1440;
  }
  Tw(GridNode, 120, 540, 9200, 3400);

  TxtPos = Editor(p);
  ComboSup = new QComboBox(p);
  ComboSup->setFont(JapaneseFont("ＭＳ ゴシック", 9));
  ComboSup->setStyleSheet(QStringLiteral("QComboBox { background: #FFFFC0; }"));
  ComboSup->hide();
  TxtLoadF = Editor(p);
  TxtLoadD = Editor(p);
  TxtLoadM = Editor(p);
  TxtLoadT = Editor(p);
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    BtnGetSunpou[i] = Button(i == 0 ? p : TabPage[1], ">");
    BtnGetSunpou[i]->hide();
  }
  for (size_t i = 0; i < BtnGetSunpou2.size(); ++i) {
    BtnGetSunpou2[i] = Button(i < 3 ? p : TabPage[1], ">");
    BtnGetSunpou2[i]->hide();
  }
  BtnGetSunpou3 = Button(p, ">");
  BtnGetSunpou3->hide();

  const char* cmdCaptions[] = {"追加", "挿入", "削除", "非表示", "更新"};
  const char* cmdTips[] = {"末尾にデータを追加します", "カレントの行の上にデータを挿入します",
                           "カレントの行のデータを削除します", "削除した行を元に戻します",
                           "重複したデータを削除して入力欄を非表示にします"};
  for (int i = 0; i < 5; ++i) BtnNodeCmd[static_cast<size_t>(i)] = Button(p, cmdCaptions[i], cmdTips[i]);
  Tw(BtnNodeCmd[0], 9480, 60, 1200, 390);
  Tw(BtnNodeCmd[1], 10740, 60, 1200, 390);
  Tw(BtnNodeCmd[2], 9480, 480, 1200, 390);
  Tw(BtnNodeCmd[4], 10740, 480, 1200, 390);
  BtnNodeCmd[3]->hide();
  BtnNodeCmd[3]->setEnabled(false);

  Tw(Caption(p, "節点数＝"), 9480, 960, 900, 270);
  LblNodeCnt = Caption(p, "0");
  Tw(LblNodeCnt, 10380, 960, 600, 270);
  Tw(Caption(p, "   全長＝"), 9480, 1230, 900, 270);
  LblZentyo = Caption(p, "");
  Tw(LblZentyo, 10380, 1230, 1500, 270);

  FrmNodeImg = new QGroupBox(Q("イメージで処理"), p);
  Tw(FrmNodeImg, 9480, 1530, 2460, 900);
  const char* imgCaptions[] = {"解除", "移動", "追加", "削除"};
  for (int i = 0; i < 4; ++i) {
    auto* opt = new QRadioButton(Q(imgCaptions[i]), FrmNodeImg);
    OptNodeImg[static_cast<size_t>(i)] = opt;
    Tw(opt, 120 + (i % 2) * 1170, 270 + (i / 2) * 300, 1100, 270);
  }
  OptNodeImg[0]->setChecked(true);
  BtnLoadClr = Button(p, " 荷重条件 全消去", "荷重データを全て消去します");
  Tw(BtnLoadClr, 9480, 2490, 2460, 360);
  BtnDspNodeNo = Button(p, "節点番号ON/OFF");
  Tw(BtnDspNodeNo, 9480, 2880, 2460, 360);
  BtnUndoRedo[0] = Button(p, "元に戻す", "元に戻す 入力");
  BtnUndoRedo[1] = Button(p, "やり直し", "やり直し 入力");
  Tw(BtnUndoRedo[0], 9480, 3270, 1200, 360);
  Tw(BtnUndoRedo[1], 10740, 3270, 1200, 360);
}

void Jiku::BuildElemTab() {
  QWidget* p = TabPage[1];
  FrmZai = new QGroupBox(Q("材質"), p);
  Tw(FrmZai, 120, 15, 12090, 960);
  ComboZai = new QComboBox(FrmZai);
  Tw(ComboZai, 120, 255, 2760, 315);
  for (size_t i = 0; i < LblYangTan.size(); ++i) LblYangTan[i] = Caption(FrmZai, "kgf/mm2");
  // Two rows of four columns: caption, box and unit.
  struct Box {
    QLineEdit** box;
    const char* caption;
    QLabel* unit;
    int column, row;
  };
  QLabel* unitDensity = Caption(FrmZai, "g/cm^3");
  const Box boxes[] = {{&TxtKigou, "記号", nullptr, 1, 0},
                       {&TxtYang, "縦弾性係数", LblYangTan[0], 2, 0},
                       {&TxtTuyosaM, "曲げ基準強さ", LblYangTan[2], 3, 0},
                       {&TxtMitudo, "密度", unitDensity, 0, 1},
                       {&TxtYoko, "横弾性係数", LblYangTan[1], 1, 1},
                       {&TxtTuyosaS, "せん断基準強さ", LblYangTan[3], 2, 1},
                       {&TxtTuyosaT, "ねじり基準強さ", LblYangTan[4], 3, 1}};
  for (const Box& b : boxes) {
    const int left = 120 + b.column * 2970;
    const int top = 255 + b.row * 345;
    QLabel* l = Caption(FrmZai, b.caption);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Tw(l, left, top, 1320, 315);
    *b.box = new QLineEdit(FrmZai);
    Tw(*b.box, left + 1380, top, b.unit ? 900 : 1500, 315);
    if (b.unit) Tw(b.unit, left + 2310, top, 660, 315);
  }

  GridElem = new FlexGrid(8, false, p);
  struct Heading {
    const char* caption;
    int left, width;
  };
  const Heading headings[] = {{"始点節点", 120, 470},         {"終点節点", 590, 470},
                              {"軸外径     (mm)", 1060, 1320}, {"軸内径   (mm)", 2380, 1320},
                              {"節点間等分布荷重", 3700, 1500}, {"断面積(mm2)", 5200, 1500},
                              {"断面係数(mm3)", 6700, 1600},   {"ねじりの断面係数(mm3)", 8300, 2000}};
  for (const Heading& h : headings) {
    QLabel* l = Caption(p, h.caption);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    Tw(l, h.left, 990, h.width, 420);
  }
  LblDistTan[1] = Caption(p, "(kgf/mm)");
  LblDistTan[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Tw(LblDistTan[1], 3700, 1200, 1500, 210);
  Tw(GridElem, 120, 1425, 10500, 3100);
  TxtDiaOut = Editor(p);
  TxtDiaIn = Editor(p);
  TxtLoadE = Editor(p);
  BtnUndoRedo[2] = Button(p, "元に戻す", "元に戻す 入力");
  BtnUndoRedo[3] = Button(p, "やり直し", "やり直し 入力");
  Tw(BtnUndoRedo[2], 10740, 1425, 1200, 360);
  Tw(BtnUndoRedo[3], 10740, 1815, 1200, 360);
}

void Jiku::BuildResultTab() {
  QWidget* p = TabPage[2];
  GridRes = new FlexGrid(kGridResColumns, true, p);
  Tw(GridRes, 120, 60, 12000, 3300);
  struct Item {
    const char* caption;
    QLabel** value;
    QLabel** pos;
    QLabel** unit;
    const char* unitText;
  };
  LblYMax = ResultLabel(p);
  LblYMaxPos = ResultLabel(p);
  LblMMax = ResultLabel(p);
  LblMMaxPos = ResultLabel(p);
  LblMOMax = ResultLabel(p);
  LblMOMaxPos = ResultLabel(p);
  LblMSafeMin = ResultLabel(p);
  LblMSafeMinPos = ResultLabel(p);
  LblJuryo = ResultLabel(p);
  LblMMtan2 = Caption(p, "(kgf･mm)");
  LblMOTan2 = Caption(p, "(kgf/mm2)");
  auto* unitY = Caption(p, "(mm)");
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
    const int top = 3450 + (i / 2) * 345;
    QLabel* c = Caption(p, r.caption);
    Tw(c, left, top, 1650, 300);
    Tw(r.value, left + 1680, top, 1500, 300);
    if (r.unit) Tw(r.unit, left + 3210, top, 960, 300);
    Tw(Caption(p, "発生Ｘ座標"), left + 4200, top, 900, 300);
    Tw(r.pos, left + 5100, top, 840, 300);
  }
  Tw(Caption(p, "総重量(kg)"), 12240, 60, 1200, 300);
  Tw(LblJuryo, 12240, 375, 1200, 300);
  BtnColWid[0] = Button(p, "カラム幅リセット", "カラム幅をデフォルトの幅に戻します");
  BtnDspMoment = Button(p, "曲げモーメント線図ON/OFF");
  BtnDspForce = Button(p, "せん断力線図ON/OFF");
  Tw(BtnColWid[0], 12240, 1050, 2700, 360);
  Tw(BtnDspMoment, 12240, 1440, 2700, 360);
  Tw(BtnDspForce, 12240, 1830, 2700, 360);
}

void Jiku::BuildTorsionTab() {
  QWidget* p = TabPage[3];
  GridTrq = new FlexGrid(kGridTrqColumns, true, p);
  Tw(GridTrq, 120, 60, 12000, 3300);
  LblSTSafeMin = ResultLabel(p);
  LblSTSafeMinPos = ResultLabel(p);
  LblSMSafeMin = ResultLabel(p);
  LblSMSafeMinPos = ResultLabel(p);
  const struct {
    const char* caption;
    QLabel* value;
    QLabel* pos;
  } rows[] = {{"相当ねじり応力最小安全率", LblSTSafeMin, LblSTSafeMinPos},
              {"相当曲げ応力最小安全率", LblSMSafeMin, LblSMSafeMinPos}};
  for (int i = 0; i < 2; ++i) {
    const int top = 3450 + i * 345;
    Tw(Caption(p, rows[i].caption), 120, top, 2400, 300);
    Tw(rows[i].value, 2550, top, 1200, 300);
    Tw(Caption(p, "発生Ｘ座標"), 3840, top, 900, 300);
    Tw(rows[i].pos, 4740, top, 900, 300);
  }
  Tw(Caption(p, "安全率評価"), 5850, 3450, 1100, 300);
  Img_GOOD = new QLabel(p);
  Img_CAUTION = new QLabel(p);
  Img_NG = new QLabel(p);
  int kind = 0;
  for (QLabel* img : {Img_GOOD, Img_CAUTION, Img_NG}) {
    img->setPixmap(EvaluationPicture(kind++));
    Tw(img, 6000, 3720, 720, 720);
    img->hide();
  }
  Tw(Caption(p, "一般論によるコメント"), 6900, 3450, 2400, 300);
  LblSafeCom = ResultLabel(p);
  LblSafeCom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblSafeCom->setWordWrap(true);
  Tw(LblSafeCom, 6900, 3720, 7000, 600);
  BtnColWid[1] = Button(p, "カラム幅リセット", "カラム幅をデフォルトの幅に戻します");
  Tw(BtnColWid[1], 12240, 60, 2700, 360);
}

void Jiku::SetupGridColumns() {
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  const int nodeWidths[] = {450, 1560, 1080, 1440, 1440, 1440, 1440};
  for (int c = 0; c < 7; ++c) {
    GridNode->SetColWidthTwips(c, nodeWidths[c]);
    GridNode->SetColAlignment(c, c == 0 ? centred : left);
  }
  const int elemWidths[] = {470, 470, 1320, 1320, 1500, 1500, 1600, 2000};
  for (int c = 0; c < 8; ++c) {
    GridElem->SetColWidthTwips(c, elemWidths[c]);
    GridElem->SetColAlignment(c, c <= 1 ? centred : left);
  }
  const Qt::Alignment centreBottom = Qt::AlignHCenter | Qt::AlignBottom;
  const Qt::Alignment leftBottom = Qt::AlignLeft | Qt::AlignBottom;
  for (int c = 0; c < kGridResColumns; ++c) {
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
  // Menus and buttons.
  connect(MnuNew, &QAction::triggered, this, [this] { BtnNew->click(); });
  connect(MnuRead, &QAction::triggered, this, [this] { BtnRead->click(); });
  connect(MnuSave, &QAction::triggered, this, [this] { BtnSave->click(); });
  connect(MnuEnd, &QAction::triggered, this, [this] { MnuEnd_Click(); });
  connect(MnuClcConfig, &QAction::triggered, this, [this] { MnuClcConfig_Click(); });
  connect(MnuImgConfig, &QAction::triggered, this, [this] { MnuImgConfig_Click(); });
  connect(MnuDrawConfig, &QAction::triggered, this, [this] { MnuDrawConfig_Click(); });
  connect(MnuLayerConfig, &QAction::triggered, this, [this] { MnuLayerConfig_Click(); });
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnClc, &QPushButton::clicked, this, [this] { BtnClc_Click(); });
  for (int i = 0; i < 5; ++i) {
    connect(BtnNodeCmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnNodeCmd_Click(i); });
  }
  for (int i = 0; i < 4; ++i) {
    connect(OptNodeImg[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptNodeImg_Click(i);
    });
    connect(BtnUndoRedo[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
  }
  // The view buttons; the two mode buttons act as a pair of options.
  connect(BtnZMBak, &QPushButton::clicked, this, [this] { BtnZMBak_Click(); });
  connect(BtnZMClr, &QPushButton::clicked, this, [this] { BtnZMClr_Click(); });
  connect(BtnZMMode, &QPushButton::clicked, this, [this] { BtnZMMode_Click(); });
  for (size_t i = 0; i < OptImgMode.size(); ++i) {
    connect(OptImgMode[i], &QPushButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      OptImgMode[1 - i]->setChecked(false);
      OptImgMode_Click(static_cast<int>(i));
    });
    // A click on the option already chosen leaves it chosen.
    connect(OptImgMode[i], &QPushButton::clicked, this, [this, i](bool checked) {
      if (!checked) OptImgMode[i]->setChecked(true);
    });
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
    connect(OptClcMemoMode[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { OptClcMemoMode_Click(i); });
  }
  connect(BtnClcMemoMC, &QPushButton::clicked, this, [this] { BtnClcMemoMC_Click(); });
  connect(BtnClcMemoAC, &QPushButton::clicked, this, [this] { BtnClcMemoAC_Click(); });
  for (int i = 1; i <= kMemorySlots; ++i) {
    connect(BtnClcMemoNo[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnClcMemoNo_Click(i); });
  }
  OnGotFocus(TxtClcMemoCom, [this] { TxtClcMemoCom->selectAll(); });
  connect(TabMain, &QTabWidget::currentChanged, this, [this](int) {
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
    if (index >= 0) ComboSup_Click();
  });
  connect(TxtDiaOut, &QLineEdit::textChanged, this, [this] { TxtDiaOut_Change(); });
  connect(TxtDiaIn, &QLineEdit::textChanged, this, [this] { TxtDiaIn_Change(); });
  connect(TxtLoadE, &QLineEdit::textChanged, this, [this] { TxtLoadE_Change(); });
  for (QLineEdit* box : {TxtPos, TxtLoadF, TxtLoadD, TxtLoadM, TxtLoadT, TxtLoadE, TxtDiaOut, TxtDiaIn}) {
    OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
  }
  for (QLineEdit* box : {TxtPos, TxtLoadF, TxtLoadD, TxtLoadM, TxtLoadT, TxtLoadE}) {
    OnKeyPress(box, [this, box](int& k) { SignedEditor_KeyPress(box, k); });
  }
  for (QLineEdit* box : {TxtDiaOut, TxtDiaIn}) {
    OnKeyPress(box, [this, box](int& k) { TxtDia_KeyPress(box, k); });
  }
  OnKeyPress(ComboSup, [this](int& k) { ComboSup_KeyPress(k); });

  // Grids.
  connect(GridNode, &QTableWidget::cellClicked, this, [this] { GridNode_Click(); });
  connect(GridNode, &QTableWidget::currentCellChanged, this, [this] { GridNode_RowColChange(); });
  connect(GridNode->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { GridNode_Scroll(); });
  connect(GridElem, &QTableWidget::cellClicked, this, [this] { GridElem_Click(); });
  connect(GridElem, &QTableWidget::currentCellChanged, this, [this] { GridElem_RowColChange(); });
  connect(GridElem->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { GridElem_Scroll(); });

  // Material.
  connect(ComboZai, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) ComboZai_Click();
  });
  for (QLineEdit* box : {TxtYang, TxtYoko, TxtMitudo, TxtTuyosaM, TxtTuyosaS, TxtTuyosaT}) {
    connect(box, &QLineEdit::textChanged, this, [this] { MaterialBox_Change(); });
    OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
    OnKeyPress(box, [this, box](int& k) { k = FilterNumericKey(k, 2, S(box->text()), st_.StartUp.KeyLimit); });
  }
}

// ---- layout ----------------------------------------------------------------------

void Jiku::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void Jiku::Form_Resize() {
  if (isMinimized()) return;
  const double W = PixelsToTwips(Central->width());
  const double H = PixelsToTwips(Central->height());
  // The central widget's minimum size keeps the window at least 15585 wide
  // and DesignHeight high; a smaller size is corrected by the window.
  if (W < kMinWidth - 7 || H < DesignHeight - 7) {
    Central->resize(std::max(Central->width(), TwipsToPixels(kMinWidth)),
                    std::max(Central->height(), TwipsToPixels(DesignHeight)));
    return;
  }
  const double availW = W - 360;
  const double availH = H - DesignHeight + kPictureHeightAtDesign;
  double picW = 0, picH = 0;
  if (static_cast<float>(availW) >= static_cast<float>(kPictureAspect * availH)) {
    picH = availH;
    picW = picH * kPictureAspect;
  } else {
    picW = availW;
    picH = picW / kPictureAspect;
  }
  Tw(Pic1, kPictureLeft, kPictureTop, picW, picH);
  const double tabTop = kPictureTop + picH + 105;
  const double tabH = H - (DesignHeight - 11085) - tabTop - 990;
  Tw(TabMain, kTabLeft, tabTop, TabMain->width() * 15.0, tabH);
  // Grid heights follow the tab height (the tab bar and the rows above the
  // grids take the rest).
  const double barTwips = PixelsToTwips(TabMain->tabBar()->sizeHint().height());
  auto setHeight = [](FlexGrid* g, double twips) {
    g->resize(g->width(), std::max(1, TwipsToPixels(twips)));
  };
  setHeight(GridNode, tabH - 1680 - (barTwips - 375));
  setHeight(GridElem, tabH - 2040 - (barTwips - 375));
  setHeight(GridRes, tabH - 1740 - (barTwips - 375));
  setHeight(GridTrq, tabH - 1740 - (barTwips - 375));
  SetTabWidthFor(TabMain->currentIndex());
  ImgCorner->move(TwipsToPixels(W - 315), TwipsToPixels(H - 300));
  DrawShaftImage();
}

void Jiku::SetTabWidthFor(int tab) {
  const double W = PixelsToTwips(Central->width());
  if (tab == 2 || tab == 3) {
    TabMain->resize(TwipsToPixels(W - 390), TabMain->height());
    const int gridW = TabMain->width() - TwipsToPixels(240);
    GridRes->resize(gridW - TwipsToPixels(2900), GridRes->height());
    GridTrq->resize(gridW - TwipsToPixels(2900), GridTrq->height());
    // The buttons and labels beside the result grids follow their right edge.
    const int right = GridRes->x() + GridRes->width() + TwipsToPixels(120);
    for (QWidget* w : {static_cast<QWidget*>(BtnColWid[0]), static_cast<QWidget*>(BtnDspMoment),
                       static_cast<QWidget*>(BtnDspForce), static_cast<QWidget*>(LblJuryo)}) {
      w->move(right, w->y());
    }
    BtnColWid[1]->move(GridTrq->x() + GridTrq->width() + TwipsToPixels(120), BtnColWid[1]->y());
    for (QObject* o : TabPage[2]->children()) {
      auto* l = qobject_cast<QLabel*>(o);
      if (l && l->text() == Q("総重量(kg)")) l->move(right, l->y());
    }
  } else {
    TabMain->resize(TwipsToPixels(kNodeTabWidth), TabMain->height());
  }
  // The result rows stand below the grids.
  const int rowsTop = GridRes->y() + GridRes->height() + TwipsToPixels(75);
  for (int page : {2, 3}) {
    const FlexGrid* grid = page == 2 ? GridRes : GridTrq;
    const int gridBottom = grid->y() + grid->height();
    for (QObject* o : TabPage[static_cast<size_t>(page)]->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w == grid || w->property("besideGrid").toBool()) continue;
      if (!w->property("rowOffset").isValid()) {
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
  if (previousTab == 0 && !TxtPos->isHidden()) {
    CommitNodeRow(0);
    BtnNodeCmd_Click(4);
  }
  if (previousTab == 1 && !TxtLoadE->isHidden()) CommitElementRow(0);
  if ((previousTab == 0 || previousTab == 1) && Model.ResultValid == 0) {
    RecordUndo(kUndoTab, 0, std::to_string(previousTab), std::to_string(TabMain->currentIndex()));
  }
  SetTabWidthFor(TabMain->currentIndex());
  Picture().ImgMode = kImgNone;
  OptImgMode[0]->setChecked(false);
  OptImgMode[1]->setChecked(false);
  Pic1->canvas().SetPointer(PicturePointer::Default);
  DrawShaftImage();
}

// ---- window-wide keys and closing --------------------------------------------------------

bool Jiku::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && (w == this || isAncestorOf(w))) {
      auto* ke = static_cast<QKeyEvent*>(event);
      const bool ctrl = ke->modifiers() & Qt::ControlModifier;
      int code = 0;
      if (ctrl && ke->key() == Qt::Key_Z) code = 26;
      if (ctrl && ke->key() == Qt::Key_Y) code = 25;
      if (code != 0) {
        Form_KeyPress(code);
        if (code == 0) return true;
      }
    }
  }
  if (event->type() == QEvent::ShortcutOverride) {
    auto* ke = static_cast<QKeyEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && isAncestorOf(w) && (ke->modifiers() & Qt::ControlModifier) &&
        (ke->key() == Qt::Key_Z || ke->key() == Qt::Key_Y)) {
      // The window takes Ctrl+Z and Ctrl+Y before the text boxes' own undo.
      event->accept();
      return false;
    }
  }
  if (event->type() == QEvent::MouseMove && watched == Central) Form_MouseMove();
  return QMainWindow::eventFilter(watched, event);
}

void Jiku::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == 26) {
    UndoRedo('U');
    KeyAscii = 0;
  } else if (KeyAscii == 25) {
    UndoRedo('R');
    KeyAscii = 0;
  }
}

void Jiku::closeEvent(QCloseEvent* event) {
  if (Form_Unload()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace zel
