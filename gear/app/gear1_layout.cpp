// The gear window's layout: its controls built in the places of its design
// (in twips), the menus, and the resize rule that gives the picture the room
// the window's size leaves.
#include "gear/app/gear1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/flex_grid.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// The window's design in twips.
constexpr int kMinWidth = 15585;
// The picture starts 90 twips right of the left column, which begins at 120 and ends at 120 +
// kLeftWidth = 7020.
constexpr int kPicLeft = 7110;
constexpr int kPicTop = 2940;
// At kMinWidth this gives 15585 − 7230 = 8355 twips. With kPicLeft that ends at 15465 and leaves
// 120 twips free at the right edge, so a change to kPicLeft needs the same change here.
constexpr int kPicWidthMargin = 7230;     // Pic1 width = window width − this
// At the design height the subtraction cancels and the picture is 7275 twips high. A window 300
// twips taller gives it 7575.
constexpr int kPicHeightAtDesign = 7275;  // Pic1 height = window height − DesignHeight + this
// This comes to 2940 + 7275 + 120 = 10335 twips, the last 120 being the margin below the picture.
// The tab heights are derived from it too, so a taller picture also lengthens the left column.
constexpr int kDesignClientHeight = kPicTop + kPicHeightAtDesign + 120;
constexpr int kLeftWidth = 6900;
constexpr int kRowHeight = 285;
// The step is 15 twips more than kRowHeight, which keeps neighbouring rows from touching. Raise
// both together.
constexpr int kRowStep = 300;

// The frame's short tips, but the drawing and page outputs name what they
// output: the gear shape of the picture, the results with their picture.
constexpr OutputButtonTips kGearOutputTips = {
    "印刷します",
    "PDF形式で出力します",
    "イメージ形状をＣＡＤに作図します",
    "イメージ形状をＤＸＦファイルに出力します",
    "BMP形式で出力します",
    "CSV形式で出力します",
    "イメージ付き計算結果をＨＴＭＬ形式で出力します。",
    "クリップボードにコピーします",
    "エクセルに貼り付けます"};

// The two columns of the pair's boxes, as their messages name them.
constexpr const char* kGearSides[] = {"小歯車", "大歯車"};

// Without a context menu and with drops refused, a box takes its text from the keyboard or from
// the code. It has no name for messages yet; the callers that want one pass it to NameNumberBox
// afterwards.
QLineEdit* NewBox(QWidget* parent, double left, double top, double width) {
  auto* e = new QLineEdit(parent);
  e->setAlignment(Qt::AlignRight);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setAcceptDrops(false);
  PlaceTwips(e, left, top, width, kRowHeight);
  return e;
}

QLabel* Caption(QWidget* parent, const char* text, double left, double top, double width) {
  QLabel* l = NewCaption(parent, text);
  PlaceTwips(l, left, top, width, kRowHeight);
  return l;
}

// Result places are labels, so the user can't type into them. The outputs later read their text
// back, which makes the label text itself the stored result.
QLabel* Result(QWidget* parent, double left, double top, double width) {
  QLabel* l = NewResultLabel(parent);
  PlaceTwips(l, left, top, width, kRowHeight);
  return l;
}

// The entries keep the order of the vector, so a list index equals the vector index. Qt makes the
// first entry current when it is added to an empty list, so a box built from a non-empty vector
// starts on entry 0.
QComboBox* List(QWidget* parent, const std::vector<std::string>& entries, double left, double top, double width) {
  auto* c = new QComboBox(parent);
  c->setMaxVisibleItems(16);
  for (const std::string& e : entries) c->addItem(Q(e));
  PlaceTwips(c, left, top, width, kRowHeight);
  return c;
}

// The result tables of the first two pages: item, symbol, pinion, gear and
// common columns. A row names its label indexes (−1: none).
struct ResultRow {
  const char* item;
  const char* symbol;
  // These are positions in RLbl0, not columns. A row with a value for the pair as a whole sets
  // only common, as the centre distance does with −1, −1, 4.
  int pinion, gear, common;
};

// The value columns lie 1080 twips apart and are kColWidth = 1050 wide, which leaves 30 between
// them. The last one ends at 5760 + 1050 = 6810, still inside kLeftWidth.
constexpr double kColItem = 60, kColSymbol = 2700, kColPinion = 3600, kColGear = 4680, kColCommon = 5760;
constexpr double kColWidth = 1050;

}  // namespace

// ---- construction ------------------------------------------------------------------

void Gear1::BuildTopBand() {
  QWidget* c = Central;
  BuildFileButtons(c, {Frame6, BtnNew, BtnRead, BtnSave});
  BuildReportButtons(c, BtnPrintConfig, "印刷の設定をします", BtnPreView, "印刷イメージを表示します");
  FrmImgMode = BuildZoomFrame(*this, c, 4530, {BtnZMMode, OptImgMode, BtnZMBak, BtnZMClr});
  BuildUndoButtons(c, 9420, BtnUndoRedo);
  Frame8 = new QGroupBox(c);
  PlaceTwips(Frame8, 120, 630, 5640, 600);
  // The buttons are listed in the same order as the texts of kGearOutputTips, from print to
  // spreadsheet. Moving one without the other would put a tip on the wrong button.
  BuildOutputButtons(Frame8, {60, 615, 600}, kGearOutputTips,
                     {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy,
                      BtnExcelOut});
  FrmMemory = new MemoryFrame(Memory, c);
  PlaceTwips(FrmMemory, 5820, 630, 8820, 600);
  // The callback holds this window's pointer, so the frame must not outlive the window.
  FrmMemory->FocusPicture = [this] { FocusPicture(); };
}

// DatTxt holds the module at 0, the tooth numbers at 1 and 2 and the profile shifts at 3 and 4,
// pinion before gear. ShownTexts copies the boxes by the same index, so the order here is also the
// order the outputs receive.
void Gear1::BuildPairFrame() {
  Frame5 = new QGroupBox(Central);
  PlaceTwips(Frame5, 120, 1290, kLeftWidth, 1500);
  Caption(Frame5, "モジュール（mm）ｍ=", 120, 150, 2000);
  DatTxt[0] = NewBox(Frame5, 2160, 150, 900);
  NameNumberBox(DatTxt[0], "モジュール（mm）ｍ");
  Caption(Frame5, "小歯車", 3300, 150, 1300)->setAlignment(Qt::AlignCenter);
  Caption(Frame5, "大歯車", 4800, 150, 1300)->setAlignment(Qt::AlignCenter);
  Caption(Frame5, "歯数 z", 1200, 480, 2000);
  DatTxt[1] = NewBox(Frame5, 3300, 480, 1300);
  DatTxt[2] = NewBox(Frame5, 4800, 480, 1300);
  Caption(Frame5, "転位係数 x", 1200, 810, 2000);
  DatTxt[3] = NewBox(Frame5, 3300, 810, 1300);
  DatTxt[4] = NewBox(Frame5, 4800, 810, 1300);
  // The shifts start at zero, which stands for an unshifted pair. The module and the tooth numbers
  // stay empty until they are filled in.
  DatTxt[3]->setText("0");
  DatTxt[4]->setText("0");
  // One pass names both boxes of a side: i = 0 gives boxes 1 and 3 the pinion's name, i = 1 gives
  // boxes 2 and 4 the gear's.
  for (size_t i = 0; i < 2; ++i) {
    NameNumberBox(DatTxt[1 + i], std::string(kGearSides[i]) + " 歯数 z");
    NameNumberBox(DatTxt[3 + i], std::string(kGearSides[i]) + " 転位係数 x");
  }
  MsgLbl = Caption(Frame5, "", 120, 1140, kLeftWidth - 240);
  // palette() gives no way to change the label in place, so a copy is altered and set back. The
  // label starts empty and shows its later text in red.
  QPalette red = MsgLbl->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  MsgLbl->setPalette(red);
}

// Both tables write into the one RLbl0 array, and their indexes complement each other: the first
// page takes 0 to 11, 20 and 33 to 35, the second the rest up to 53. ShownTexts reads the labels
// without testing for null, so an index dropped from a table has to go from the readers as well.
void Gear1::BuildTabs() {
  Tab1 = new QTabWidget(Central);
  Tab1->setElideMode(Qt::ElideNone);
  // The order fixes the page indexes. The outputs recognise the strength page by index 2, and
  // BuildStrengthPage is handed Tab1Page[2]. The list must hold as many captions as Tab1Page has
  // pages.
  const char* captions[] = {"基本諸元", "詳細寸法データ", "強度計算（許容伝達動力）"};
  for (size_t i = 0; i < Tab1Page.size(); ++i) {
    Tab1Page[i] = new QWidget;
    Tab1->addTab(Tab1Page[i], Q(captions[i]));
  }
  // The height is 10335 − 2850 − 60 = 7425 twips, so the tabs end 60 above the bottom of the
  // design area.
  PlaceTwips(Tab1, 120, 2850, kLeftWidth, kDesignClientHeight - 2850 - 60);

  auto heads = [](QWidget* page, bool common) {
    Caption(page, "項目", kColItem, 60, 2600);
    Caption(page, "記号", kColSymbol, 60, 850);
    Caption(page, "小歯車", kColPinion, 60, kColWidth)->setAlignment(Qt::AlignCenter);
    Caption(page, "大歯車", kColGear, 60, kColWidth)->setAlignment(Qt::AlignCenter);
    if (common) Caption(page, "共通", kColCommon, 60, kColWidth)->setAlignment(Qt::AlignCenter);
  };
  // Adds a line for each table row below the heading and returns the top of the first free line,
  // so that controls placed under a table follow when rows are added. The first line lies at 60 +
  // 300 = 360.
  auto rows = [this](QWidget* page, const std::vector<ResultRow>& table) {
    double top = 60 + kRowStep;
    for (const ResultRow& r : table) {
      Caption(page, r.item, kColItem, top, 2600);
      Caption(page, r.symbol, kColSymbol, top, 850);
      const std::pair<int, double> cells[] = {{r.pinion, kColPinion}, {r.gear, kColGear}, {r.common, kColCommon}};
      for (const auto& [index, left] : cells) {
        // A −1 creates no label, so the cell stays blank. Using an index twice would overwrite the
        // earlier pointer and leave that label on the page with nothing updating it.
        if (index >= 0) RLbl0[static_cast<size_t>(index)] = Result(page, left, top, kColWidth);
      }
      top += kRowStep;
    }
    return top;
  };
  heads(Tab1Page[0], true);
  rows(Tab1Page[0], {{"歯車の種類", "", 0, 1, -1},
                     {"速度伝達比", "i,1/i", 2, 3, -1},
                     {"中心距離(mm)", "a", -1, -1, 4},
                     {"中心距離増加係数", "y", -1, -1, 5},
                     {"圧力角(゜)", "α", -1, -1, 6},
                     {"インボリュートα", "invα", -1, -1, 7},
                     {"かみあい圧力角(゜)", "αw", -1, -1, 8},
                     {"インボリュートαｗ", "invαｗ", -1, -1, 9},
                     {"転位係数の和", "x1+x2", -1, -1, 10},
                     {"頂げき(mm)", "c", -1, -1, 11},
                     {"全歯たけ(mm)", "h", -1, -1, 20},
                     {"法線ピッチ(mm)", "pb", -1, -1, 33},
                     {"かみあい長さ(mm)", "ga", -1, -1, 34},
                     {"かみあい率", "ε", -1, -1, 35}});
  // The second page has no common values and therefore no such heading. Its column is used further
  // down for the reset button.
  heads(Tab1Page[1], false);
  // Nineteen rows starting at 360 give pinTop = 360 + 19 × 300 = 6060, so the correction line
  // below is placed at 6120.
  const double pinTop = rows(Tab1Page[1], {{"基準ピッチ円直径(mm)", "d1,d2", 12, 13, -1},
                                           {"基礎円直径（mm）", "db1,db2", 14, 15, -1},
                                           {"かみあいピッチ円直径(mm)", "dw1,dw2", 16, 17, -1},
                                           {"歯末のたけ(mm)", "ha1,ha2", 18, 19, -1},
                                           {"歯先円直径(mm)", "da1,da2", 21, 22, -1},
                                           {"歯底円直径(mm)", "df1,df2", 23, 24, -1},
                                           {"円弧歯厚(mm)", "s1,s2", 25, 26, -1},
                                           {"ピッチ円歯厚角の1/2(゜)", "θ1,θ2", 27, 28, -1},
                                           {"弦歯厚(mm)", "sB1,sB2", 29, 30, -1},
                                           {"キャリパ歯たけ(mm)", "hB1,hB2", 31, 32, -1},
                                           {"歯先円弧歯厚(mm)", "sa1,sa2", 36, 37, -1},
                                           {"またぎ歯数", "zm1,zm2", 38, 39, -1},
                                           {"またぎ歯厚(mm)", "sm1,sm2", 40, 41, -1},
                                           {"オーバーピン径(mm)", "dp1,dp2", 42, 43, -1},
                                           {"オーバーピン寸法(mm)", "dm1,dm2", 44, 45, -1},
                                           {"切下げ限界転位係数", "xu1,xu2", 46, 47, -1},
                                           {"切下げの有無", "", 48, 49, -1},
                                           {"歯先尖りの有無", "", 50, 51, -1},
                                           {"転位量(mm)", "xm1,xm2", 52, 53, -1}});
  QWidget* p1 = Tab1Page[1];
  Caption(p1, "ｵｰﾊﾞｰﾋﾟﾝ修正値", kColItem, pinTop + 60, 2600);
  for (size_t i = 0; i < 2; ++i) {
    const double left = i == 0 ? kColPinion : kColGear;
    // Box and button share one column: for the pinion the box runs from 3600 to 4350 and the
    // button from 4370 to 4640, short of the gear column at 4680.
    TxtOverPin[i] = NewBox(p1, left, pinTop + 60, kColWidth - 300);
    TxtOverPin[i]->setText("0.0000");
    NameNumberBox(TxtOverPin[i], std::string(kGearSides[i]) + " ｵｰﾊﾞｰﾋﾟﾝ修正値");
    BtnGetSunpouOP[i] = NewButton(p1, ">", "入力アシスタントを開きます");
    PlaceTwips(BtnGetSunpouOP[i], left + kColWidth - 280, pinTop + 60, 270, kRowHeight);
  }
  BtnOverPinReset = NewButton(p1, "理想値に戻す");
  PlaceTwips(BtnOverPinReset, kColCommon, pinTop + 60, 1050, kRowHeight);
  // This has to follow both calls of rows, which create the labels. The null test passes over any
  // index that no row has named.
  for (QLabel* l : RLbl0)
    if (l) l->setText("");
  BuildStrengthPage(Tab1Page[2]);
}

// Builds the third page from the top down: the inputs common to both materials, then Tab2 with the
// metal and nylon pages. The captions kept in LblKyoudoM and LblKyoudoN are read by StrengthTexts
// as row titles, so their indexes must match the values collected there.
void Gear1::BuildStrengthPage(QWidget* page) {
  Caption(page, "小歯車", 2400, 60, 1300)->setAlignment(Qt::AlignCenter);
  Caption(page, "大歯車", 4200, 60, 1300)->setAlignment(Qt::AlignCenter);
  const char* tips = "入力アシスタントを開きます";
  Caption(page, "歯幅(mm)", 60, 360, 2300);
  Caption(page, "歯面逃がし　（片側mm）", 60, 660, 2300);
  for (size_t i = 0; i < 2; ++i) {
    const double left = i == 0 ? 2400 : 4200;
    TxtB[i] = NewBox(page, left, 360, 1000);
    TxtC[i] = NewBox(page, left, 660, 1000);
    TxtB[i]->setText("20");
    TxtC[i]->setText("0");
    NameNumberBox(TxtB[i], std::string(kGearSides[i]) + " 歯幅(mm)");
    NameNumberBox(TxtC[i], std::string(kGearSides[i]) + " 歯面逃がし（片側mm）");
    BtnGetSunpou[i] = NewButton(page, ">", tips);
    // The four buttons are numbered by quantity first: 0 and 1 belong to the face widths, 2 and 3
    // to the tooth relief, pinion before gear in both.
    BtnGetSunpou[2 + i] = NewButton(page, ">", tips);
    PlaceTwips(BtnGetSunpou[i], left + 1020, 360, 270, kRowHeight);
    PlaceTwips(BtnGetSunpou[2 + i], left + 1020, 660, 270, kRowHeight);
  }
  Caption(page, "回転数(rpm)", 60, 960, 2300);
  TxtN = NewBox(page, 2400, 960, 1000);
  TxtN->setText("1500");
  NameNumberBox(TxtN, "回転数(rpm)");
  // Only the pinion's speed is typed in. The gear's place is a result label, which StrengthTexts
  // reads along with TxtN.
  LblNrpm2 = Result(page, 4200, 960, 1000);

  Tab2 = new QTabWidget(page);
  // The height is what Tab1 has, 7425, less the 1320 above and 420 kept back for Tab1's own tab
  // bar and frame: 5685 twips.
  PlaceTwips(Tab2, 30, 1320, kLeftWidth - 120, kDesignClientHeight - 2850 - 60 - 1320 - 420);
  auto* metal = new QWidget;
  auto* nylon = new QWidget;
  // Metal must stay the first tab, because the outputs take index 0 of Tab2 to mean metal.
  Tab2->addTab(metal, Q("材質：金属"));
  Tab2->addTab(nylon, Q("ナイロン MC 901"));

  GridMat = new FlexGrid(kGearMatColumns, true, metal);
  GridMat->SetRows(3);
  GridMat->setToolTip(Q("材質を変更する場合はここをクリック"));
  // Cells can't be edited in place; the tip tells the user to click the grid to change the
  // material.
  GridMat->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridMat->verticalHeader()->setDefaultSectionSize(TwipsToPixels(255));
  GridMat->horizontalHeader()->setFixedHeight(TwipsToPixels(270));
  PlaceTwips(GridMat, 30, 30, kLeftWidth - 240, 1080);
  // The eight lists in two columns, each caption above its list.
  const double w = (kLeftWidth - 300) / 2.0;
  // The captions go into LblKyoudoM by their position here, the boxes into Combo by their
  // GearCombo value. StrengthTexts reads both by one index from 0 to 7, so this order and the enum
  // values must agree.
  const std::pair<GearCombo, const char*> metalLists[] = {
      {kComboKamiai, "かみ合い回数"},       {kComboKajuHoko, "荷重方向"},
      {kComboKafuka1, "原動機側からの衝撃"}, {kComboKafuka2, "被動機械からの衝撃"},
      {kComboSeido, "歯車精度等級（歯形）"}, {kComboDounendo, "潤滑油動粘度（cSt；50ﾟC）"},
      {kComboArasa, "歯面の平均粗さ(μm)"},   {kComboSiji, "歯車の支持方法"}};
  // Indexed by GearCombo, so the order must follow that enum. The loop below reaches only the
  // eight metal lists; the nylon page names its two lists directly.
  const std::vector<std::string>* lists[kGearComboCount] = {
      &gear::kKamiaiList, &gear::kKajuHokoList, &gear::kKafuka1List, &gear::kKafuka2List, &gear::kSeidoList,
      &gear::kDounendoList, &gear::kArasaList, &gear::kSijiList, &gear::kJunkatuNList, &gear::kOndoNList};
  constexpr double kListTop = 1140, kListStep = 510;
  for (size_t k = 0; k < std::size(metalLists); ++k) {
    // The remainder picks the column and the whole division the row. With w = 3300, k = 5 gives
    // left = 30 + 3300 = 3330 and top = 1140 + 2 × 510 = 2160.
    const double left = 30 + (k % 2) * w, top = kListTop + (k / 2) * kListStep;
    LblKyoudoM[k] = Caption(metal, metalLists[k].second, left, top, w - 60);
    Combo[metalLists[k].first] = List(metal, *lists[metalLists[k].first], left + 120, top + 225, w - 240);
  }
  // Four rows of lists end at 1140 + 4 × 510 = 3180, and 30 more puts the safety factors at 3210.
  const double sfTop = kListTop + 4 * kListStep + 30;
  LblKyoudoM[8] = Caption(metal, "曲げ破損安全率Sf", 30, sfTop, w * 0.6);
  TxtSF = NewBox(metal, 30 + w * 0.6, sfTop, 900);
  TxtSF->setText("1.2");
  // The box takes its name from the caption label, so the label has to be created first.
  NameNumberBox(TxtSF, LblKyoudoM[8]);
  LblKyoudoM[9] = Caption(metal, "歯面損傷安全率Sh", 30 + w, sfTop, w * 0.6);
  TxtSH = NewBox(metal, 30 + w * 1.6, sfTop, 900);
  TxtSH->setText("1.15");
  NameNumberBox(TxtSH, LblKyoudoM[9]);

  Tab3 = new QTabWidget(metal);
  Tab3->setElideMode(Qt::ElideNone);
  // With sfTop at 3210 this tab starts at 3540 and is 1745 twips high. It ends at 5285, which
  // leaves 400 of Tab2's 5685 for that tab's bar and frame.
  PlaceTwips(Tab3, 30, sfTop + 330, kLeftWidth - 240, kDesignClientHeight - 2850 - 60 - 1320 - 420 - 330 - sfTop - 400);
  auto* powers = new QWidget;
  Tab3->addTab(powers, Q("許容伝達動力"));
  LblKyoudoM[10] = Caption(powers, "曲げ強さによる許容伝達動力(kW)", 120, 240, 3600);
  LblKyoudoM[11] = Caption(powers, "歯面強度による許容伝達動力(kW)", 120, 600, 3600);
  LblPower[0] = Result(powers, 3900, 240, 1500);
  LblPower[1] = Result(powers, 3900, 600, 1500);
  // The grid is created without a parent, and addTab then gives it to Tab3, which owns it from
  // there on.
  auto makeFactorGrid = [this](int rows, const char* title) {
    auto* grid = new FlexGrid(2, false);
    grid->SetRows(rows);
    grid->SetColWidthTwips(0, 2700);
    grid->SetColWidthTwips(1, 1000);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(240));
    Tab3->addTab(grid, Q(title));
    return grid;
  };
  // StrengthTexts copies fixed counts of 16 and 22 rows from these two grids, so a changed row
  // count has to be changed there too.
  GridKeisuuF = makeFactorGrid(16, "歯元曲げ強度計算詳細データ");
  GridKeisuuH = makeFactorGrid(22, "歯面強度計算詳細データ");

  LblKyoudoN[0] = Caption(nylon, "潤滑条件", 120, 120, 1800);
  ComboJunkatuN = List(nylon, gear::kJunkatuNList, 1980, 120, 1300);
  LblKyoudoN[1] = Caption(nylon, "周囲温度(ﾟC)", 3480, 120, 1500);
  ComboOndoN = List(nylon, gear::kOndoNList, 5000, 120, 900);
  Caption(nylon, "小歯車", 2400, 540, 1300)->setAlignment(Qt::AlignCenter);
  Caption(nylon, "大歯車", 3900, 540, 1300)->setAlignment(Qt::AlignCenter);
  const char* nylonRows[] = {"許容曲げ応力σｂ(MPa)", "周速度Ｖ(m/s)", "速度係数ｆ", "有効歯幅ｂ(mm)", "歯形係数ｙ",
                             "許容円周力Ft(N)"};
  for (int r = 0; r < 6; ++r) {
    const double top = 840 + r * kRowStep;
    QLabel* caption = Caption(nylon, nylonRows[r], 120, top, 2250);
    // Only the first three row captions are kept, at 2 to 4 after the two list captions; 5 is the
    // power caption below. The other three are plain texts on the page.
    if (r < 3) LblKyoudoN[static_cast<size_t>(r + 2)] = caption;
    if (r < 3) {
      LblKeisuuN[static_cast<size_t>(r)] = Result(nylon, 2400, top, 1300);
    } else {
      // The first three rows hold one value each, at 0 to 2. From r = 3 on a row holds a pinion
      // and a gear value: r = 3 takes 3 and 4, r = 4 takes 5 and 6, r = 5 takes 7 and 8.
      const size_t k = static_cast<size_t>(3 + 2 * (r - 3));
      LblKeisuuN[k] = Result(nylon, 2400, top, 1300);
      LblKeisuuN[k + 1] = Result(nylon, 3900, top, 1300);
    }
  }
  LblKyoudoN[5] = Caption(nylon, "曲げ強さによる許容伝達動力(kW)", 120, 840 + 6 * kRowStep + 120, 3600);
  // Index 2 is the nylon power; 0 and 1 are the metal page's bending and surface values.
  LblPower[2] = Result(nylon, 3900, 840 + 6 * kRowStep + 120, 1300);
}

void Gear1::BuildRightColumn() {
  BtnSeleZ = NewButton(Central, "歯数候補選定(&S)");
  BtnKaisetu = NewButton(Central, "解説(&K)");
  BtnModule = NewButton(Central, "ﾓｼﾞｭｰﾙの標準値(&M)");
  PlaceTwips(BtnSeleZ, kPicLeft, 1320, 2000, 330);
  PlaceTwips(BtnModule, kPicLeft + 2100, 1320, 2000, 330);
  PlaceTwips(BtnKaisetu, kPicLeft + 4200, 1320, 1200, 330);
  // Radio buttons exclude each other among children of one parent. The gear choice therefore gets
  // a widget of its own, as the drawing choice does below; in a shared parent, picking one would
  // clear the other.
  auto* view = new QWidget(Central);
  PlaceTwips(view, kPicLeft + 5500, 1320, 2800, 330);
  const char* gears[] = {"小歯車", "大歯車", "両歯車"};
  for (int i = 0; i < 3; ++i) {
    OptGear[static_cast<size_t>(i)] = new QRadioButton(Q(gears[i]), view);
    PlaceTwips(OptGear[static_cast<size_t>(i)], i * 930, 30, 900, kRowHeight);
  }
  Frame2 = new QGroupBox(Q("作図条件"), Central);
  // The frame is as wide as the picture at design size, 8355, and ends at 1710 + 1170 = 2880, 60
  // above the picture.
  PlaceTwips(Frame2, kPicLeft, 1710, 8355, 1170);
  const char* draws[] = {"全歯形", "一部歯形", "歯形なし"};
  auto* drawGroup = new QWidget(Frame2);
  PlaceTwips(drawGroup, 120, 270, 3600, kRowHeight);
  for (int i = 0; i < 3; ++i) {
    OptDraw[static_cast<size_t>(i)] = new QRadioButton(Q(draws[i]), drawGroup);
    PlaceTwips(OptDraw[static_cast<size_t>(i)], i * 1200, 0, 1180, kRowHeight);
  }
  ChkHasaki = new QCheckBox(Q("歯底・歯先円"), Frame2);
  PlaceTwips(ChkHasaki, 3800, 270, 1800, kRowHeight);
  ChkPitch = new QCheckBox(Q("ピッチ円作図"), Frame2);
  PlaceTwips(ChkPitch, 5200, 270, 1800, kRowHeight);
  Caption(Frame2, "ずらし歯数", 120, 690, 1100);
  ComboZurasi = List(Frame2, gear::kZurasiList, 1260, 690, 900);
  // A typed tooth shift takes effect at the next redraw; a choice from the
  // list redraws at once.
  ComboZurasi->setEditable(true);
  // Without this, pressing Enter would add the typed shift to the list's entries.
  ComboZurasi->setInsertPolicy(QComboBox::NoInsert);
  // Caption and box sit in a widget of their own, so one hide or show call covers both. It starts
  // hidden, with the correction box holding 0.
  FrmDistHosei = new QWidget(Frame2);
  PlaceTwips(FrmDistHosei, 3300, 690, 3000, kRowHeight);
  FrmDistHosei->setToolTip(Q("円周方向ﾊﾞｯｸﾗｯｼ≒補正値*2tanα"));
  Caption(FrmDistHosei, "中心距離補正(mm)", 0, 0, 1800);
  TxtDistHosei = NewBox(FrmDistHosei, 1900, 0, 1000);
  TxtDistHosei->setText("0");
  NameNumberBox(TxtDistHosei, "中心距離補正(mm)");
  FrmDistHosei->hide();

  Pic1 = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 9), Central);
  PlaceTwips(Pic1, kPicLeft, kPicTop, kMinWidth - kPicWidthMargin, kPicHeightAtDesign);
  Pic1->setFocusPolicy(Qt::ClickFocus);
  // The corner label gets only a size here. Form_Resize hands it to FitPictureToWindow together
  // with the picture.
  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));
}

void Gear1::BuildMenus() {
  // Starts from the targets that belong to the buttons and adds the window's own menu handlers.
  // They must all be set before BuildStandardMenus receives them.
  StandardMenuTargets targets = ButtonMenuTargets();
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  targets.MnuLayerConfig_Click = [this] { MnuLayerConfig_Click(); };
  targets.MnuTmpConfig_Click = [this] { MnuTmpConfig_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
  // The caption can be replaced only after the menus are built, and the test covers a menu without
  // this item.
  if (MnuTutorial) MnuTutorial->setText(Q("個別チュートリアル(&T)"));
}

// ---- layout ------------------------------------------------------------------------

void Gear1::SetDesignSize() {
  Central->setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignClientHeight));
  // The window's height includes the menu bar, so its height is added to keep the full design
  // height for Central. Call this after BuildMenus, since the size hint depends on the menus
  // present.
  resize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignClientHeight) + menuBar()->sizeHint().height());
}

void Gear1::Form_Resize() {
  // A minimised window has no useful size to fit the picture to, and resize events can arrive
  // before DesignHeight has been set.
  if (isMinimized() || DesignHeight == 0) return;
  const PictureFill fill{kPicLeft, kPicTop, kPicWidthMargin, kPicHeightAtDesign, kMinWidth};
  // The gears are redrawn only when the fit reports true, which saves a drawing pass for the other
  // resize events.
  if (FitPictureToWindow(this, fill, DesignHeight, Pic1, ImgCorner, Central)) DrawGears();
}

}  // namespace zel
