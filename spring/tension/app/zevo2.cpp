// The tension spring window: its pages, its picture options and its load
// handler.
#include "spring/tension/app/zevo2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/fitted_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// The material row chosen when there is no settings file.
constexpr int kFirstStartMaterialRow = 4;

}  // namespace

SpringWindowSetup TensionWindowSetup() {
  SpringWindowSetup s;
  s.Caption = kTensionCaption;
  s.SnapshotPrefix = kTensionSnapshotPrefix;
  s.MemoPrefix = kTensionMemoPrefix;
  s.Kind = TensionDataKind();
  s.Undo = TensionUndoConfig();
  s.TabItem = kItemTab;
  s.GridItem = kItemMaterial;
  s.ListItem = kItemComboSenkei;
  s.MemoryItem = kItemMemoryRead;
  s.TutorialPdf = "tut_html/pdf/zel8_tut_bane.pdf";
  s.SettingsFile = kTensionSettingsFile;
  return s;
}

Zevo2::Zevo2(ProgramState& st, QWidget* parent) : SpringWindow(st, TensionWindowSetup(), parent) {
  BuildDesignTab();
  BuildInputTab();
  BuildResultTab();
  BuildPictureOptions();
  ConnectOwnHandlers();
  WireFiles();
  ShowTextFromStart(Central);
}

Zevo2::~Zevo2() = default;

SpringFrameValues Zevo2::FrameValues() {
  return {Data.ResultsValid, Data.UnitMode, Data.UnitFactor, Data.MatIndex, Data.WireDia, Data.ArcReverse, Data.Results};
}

// ---- pages ----------------------------------------------------------------------------

void Zevo2::BuildDesignTab() {
  QGroupBox* f = DesignFrame("荷重の設計基準を選択", 90, 1170);
  const char* load[] = {"静荷重", "動荷重"};
  for (size_t i = 0; i < OptLoad.size(); ++i) {
    OptLoad[i] = new QRadioButton(Q(load[i]), f);
    PlaceTwips(OptLoad[i], 240 + 1680 * static_cast<double>(i), 270, 1500, 285);
  }
  LblLoad = NewCaption(f, "動荷重が選択されているので応力計算にはワールの修正応力が使われます");
  LblLoad->setWordWrap(true);
  LblLoad->setStyleSheet(QStringLiteral("color: #B00000;"));
  PlaceTwips(LblLoad, 240, 600, 6180, 480);
  LblLoad->hide();

  f = DesignFrame("コイル径の設計基準を選択", 1320, 660);
  const char* dia[] = {"内径", "外径", "平均径"};
  for (size_t i = 0; i < OptDia.size(); ++i) {
    OptDia[i] = new QRadioButton(Q(dia[i]), f);
    PlaceTwips(OptDia[i], 240 + 1680 * static_cast<double>(i), 270, 1500, 285);
  }

  f = DesignFrame("線径を決める設計基準を選択", 2040, 1200);
  const char* stress[] = {"許容応力に対する使用時のねじり応力の％を指定", "使用時のねじり応力値を指定", "線径を指定"};
  for (size_t i = 0; i < OptStress.size(); ++i) {
    OptStress[i] = new QRadioButton(Q(stress[i]), f);
    PlaceTwips(OptStress[i], 240, 270 + 300 * static_cast<double>(i), 6180, 285);
  }

  f = DesignFrame("ばね定数を決める設計基準を選択", 3300, 1200);
  const char* rate[] = {"取付荷重を指定", "ばね定数を指定", "総巻数を指定", "初張力を指定", "自由長さを指定"};
  for (size_t i = 0; i < OptBaneK.size(); ++i) {
    OptBaneK[i] = new QRadioButton(Q(rate[i]), f);
    PlaceTwips(OptBaneK[i], 240 + 3000 * static_cast<double>(i / 3), 270 + 300 * static_cast<double>(i % 3), 2800,
               285);
  }

  f = DesignFrame("フックの種類を選択", 4560, 900);
  const char* hook[] = {"丸フック", "逆丸フック", "半丸フック", "角フック", "Ｕフック", "Ｖフック"};
  for (size_t i = 0; i < OptHook.size(); ++i) {
    OptHook[i] = new QRadioButton(Q(hook[i]), f);
    PlaceTwips(OptHook[i], 240 + 2040 * static_cast<double>(i % 3), 270 + 300 * static_cast<double>(i / 3), 1900,
               285);
  }
  GroupOptions(this, OptLoad);
  GroupOptions(this, OptDia);
  GroupOptions(this, OptStress);
  GroupOptions(this, OptBaneK);
  GroupOptions(this, OptHook);
}

void Zevo2::BuildInputTab() {
  QWidget* p = TabPage[2];
  const SpringInputRows rows(p);
  LblDia = rows.Caption("内径(mm)", 0);
  TxtDia = rows.Box(0, LblDia);
  LblStress = rows.Caption("許容応力に対する使用時のねじり応力値の％", 1);
  TxtStress = rows.Box(1, LblStress);
  ComboSenkei = rows.WireList(1);
  LblBaneK = rows.Caption("取付荷重", 2);
  TxtBaneK = rows.Box(2, LblBaneK);
  TxtSetLen = rows.Box(3, rows.Caption("取付長さ(mm)", 3));
  TxtLoad = rows.Box(4, rows.Caption("使用時荷重", 4));
  TxtLoadLen = rows.Box(5, rows.Caption("使用時長さ(mm)", 5));
  LblHook[0] = rows.Caption("丸フックの長さは内径と同じとする", 6);
  LblHook[1] = rows.Caption("半丸フックの長さは内径の半分とする", 6);
  LblHook[0]->resize(TwipsToPixels(6000), LblHook[0]->height());
  LblHook[1]->resize(TwipsToPixels(6000), LblHook[1]->height());
  LblHook[2] = rows.Caption("角フック長さ(mm)", 6);
  TxtHook = rows.Box(6, LblHook[2]);
  LblHook[1]->hide();
  LblHook[2]->hide();
  TxtHook->hide();

  LblTanStress.push_back(rows.Unit("(N/mm2)", 1));
  LblTanLoad.push_back(rows.Unit("(N)", 2));
  LblTanBaneK.push_back(rows.Unit("(N/mm)", 2));
  LblTanLoad.push_back(rows.Unit("(N)", 4));
  LblTanStress[0]->hide();
  LblTanBaneK[0]->hide();
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    BtnGetSunpou[i] = rows.Assistant("入力アシスタント", static_cast<int>(i));
  }
  BtnGetSunpou[6]->hide();

  OptYuko[0] = new QRadioButton(Q("総巻数を *.0 か *.5 とする"), p);
  OptYuko[1] = new QRadioButton(Q("総巻数を *.25 か *.75 とする"), p);
  PlaceTwips(OptYuko[0], 240, SpringInputRows::Top(7) + 120, 5000, 285);
  PlaceTwips(OptYuko[1], 240, SpringInputRows::Top(7) + 450, 5000, 285);
  GroupOptions(this, OptYuko);
  ChkSenkei = new QCheckBox(Q("線径をデータファイルより選択"), p);
  PlaceTwips(ChkSenkei, 240, SpringInputRows::Top(9), 5000, 285);
}

void Zevo2::BuildResultTab() {
  QWidget* p = TabPage[3];
  auto row = [&](QWidget* parent, const char* text, double left, double top, double captionW, QLabel** value,
                 const char* unitText, double valueW = 1080) -> QLabel* {
    PlaceTwips(NewCaption(parent, text), left, top, captionW, 300);
    *value = NewResultLabel(parent);
    PlaceTwips(*value, left + captionW, top, valueW, 300);
    if (!unitText) return nullptr;
    QLabel* u = NewUnitLabel(parent, unitText);
    PlaceTwips(u, left + captionW + valueW + 45, top, 900, 300);
    return u;
  };
  PlaceTwips(NewCaption(p, "材料"), 120, 150, 1440, 300);
  LblZai = NewResultLabel(p);
  LblZai->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PlaceTwips(LblZai, 1560, 150, 5100, 300);

  double y = 570;
  constexpr double kStep = 345;
  LblTanStress.push_back(nullptr);  // (1) allowable stress, set below
  LblTanStress.push_back(row(p, "横弾性係数G", 120, y, 1440, &LblG, "(N/mm2)"));
  y += kStep;
  row(p, "線径", 120, y, 1440, &LbldSen, "(mm)");
  y += kStep;
  LblTanStress[1] = row(p, "許容応力", 120, y, 1440, &LblLimitStress, "(N/mm2)");
  y += kStep;
  row(p, "内径", 120, y, 1440, &LblDNai, "(mm)");
  y += kStep;
  row(p, "外径", 120, y, 1440, &LblDGai, "(mm)");
  y += kStep;
  row(p, "平均径", 120, y, 1440, &LblDAve, "(mm)");
  y += kStep;
  row(p, "総巻数", 120, y, 1440, &LblNSou, "(巻)");
  y += kStep;
  LblTanBaneK.push_back(row(p, "ばね定数", 120, y, 1440, &LblK, "(N/mm)"));
  y += kStep;
  row(p, "重量", 120, y, 1440, &LblW, "(g)");
  y += kStep;
  row(p, "ばね指数", 120, y, 1440, &LblC, nullptr);
  y += kStep;
  row(p, "ワール修正係数", 120, y, 1440, &LblCapper, nullptr);

  // The set, working and free states on the right.
  QLabel* noSet = NewCaption(p, "取付長さが０なので取付時のデータはありません");
  noSet->setWordWrap(true);
  PlaceTwips(noSet, 3630, 900, 3000, 600);
  FrameSet = new QGroupBox(Q("取付時"), p);
  PlaceTwips(FrameSet, 3570, 480, 3120, 1620);
  auto* frameUse = new QGroupBox(Q("使用時"), p);
  PlaceTwips(frameUse, 3570, 2160, 3120, 1620);
  auto* frameFree = new QGroupBox(Q("自由時"), p);
  PlaceTwips(frameFree, 3570, 3840, 3120, 960);
  auto stateRows = [&](QGroupBox* f, QLabel** len, QLabel** load, QLabel** stress, QLabel** limit) {
    const bool free = stress == nullptr;
    row(f, free ? "自由長さ" : "長さ", 90, 270, 1080, len, "(mm)", 1020);
    LblTanLoad.push_back(row(f, free ? "初張力" : "荷重", 90, 600, 1080, load, "(N)", 1020));
    if (!stress) return;
    LblTanStress.push_back(row(f, "ねじり応力", 90, 930, 1080, stress, "(N/mm2)", 1020));
    row(f, "許容応力比", 90, 1260, 1080, limit, "(%)", 1020);
  };
  stateRows(FrameSet, &LblSetLen, &LblSetLoad, &LblSetStress, &LblSetLimit);
  stateRows(frameUse, &LblUseLen, &LblUseLoad, &LblUseStress, &LblUseLimit);
  stateRows(frameFree, &LblInitLen, &LblInitLoad, nullptr, nullptr);
  // The set frame covers the note about a spring without a set state; the
  // other two frames look alike.
  for (QGroupBox* g : {FrameSet, frameUse, frameFree}) g->setAutoFillBackground(true);
  FrameSet->raise();

  LblInitRange = NewResultLabel(p);
  LblInitRange->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PlaceTwips(LblInitRange, 120, 4920, 6570, 300);
  LblWahle[0] = NewCaption(p, "静荷重が選択されているのでねじり応力の修正はしていません．");
  LblWahle[1] = NewCaption(p, "動荷重が選択されているのでねじり応力はワール修正係数で修正しています．");
  for (QLabel* l : LblWahle) {
    l->setWordWrap(true);
    PlaceTwips(l, 120, 5310, 6570, 480);
  }
  LblWahle[1]->hide();
}

void Zevo2::BuildPictureOptions() {
  ChkHook = new QCheckBox(Q("フックの向きを旧ＪＩＳとする"), FrameDraw);
  PlaceTwips(ChkHook, 120, 690, 5000, 285);
}

void Zevo2::ConnectOwnHandlers() {
  ConnectOptions(OptLoad, &Zevo2::OptLoad_Click);
  ConnectOptions(OptDia, &Zevo2::OptDia_Click);
  ConnectOptions(OptStress, &Zevo2::OptStress_Click);
  ConnectOptions(OptBaneK, &Zevo2::OptBaneK_Click);
  ConnectOptions(OptHook, &Zevo2::OptHook_Click);
  ConnectOptions(OptYuko, &Zevo2::OptYuko_Click);
  connect(ChkHook, &QCheckBox::toggled, this, [this] { ChkHook_Click(); });
  const std::pair<QLineEdit*, int> boxes[] = {{TxtDia, kItemTxtDia},       {TxtStress, kItemTxtStress},
                                              {TxtBaneK, kItemTxtBaneK},   {TxtSetLen, kItemTxtSetLen},
                                              {TxtLoad, kItemTxtLoad},     {TxtLoadLen, kItemTxtLoadLen},
                                              {TxtHook, kItemTxtHook}};
  for (const auto& [box, item] : boxes) WireNumberBox(box, item, box != TxtHook);
  // The calculation takes a blank installed length as 0, as new data has it;
  // it asks for the other boxes blank (the hook's where its kind takes one).
  ShowBlankAsZero(TxtSetLen);
  for (QLineEdit* box : {TxtDia, TxtStress, TxtBaneK, TxtLoad, TxtLoadLen, TxtHook}) TakeBlankAsNoEntry(box);
  ConnectInputPage(
      ChkSenkei, [this] { ChkSenkei_Click(); }, [this] { BtnClc_Click(); },
      {BtnGetSunpou.begin(), BtnGetSunpou.end()}, [this](int i) { BtnGetSunpou_Click(i); });
}

// ---- start -------------------------------------------------------------------------------

void Zevo2::ShowDataSet(const TensionBoxTexts& texts, int materialRow) {
  // The row first: the handlers below redraw the chart, which takes the
  // material from the row the table shows.
  SelectMaterialRow(materialRow);
  SelectOption(OptTanni, Data.UnitMode, [this](int i) { OptTanni_Click(i); });
  SelectOption(OptLoad, Data.LoadKind, [this](int i) { OptLoad_Click(i); });
  SelectOption(OptDia, Data.DiaBasis, [this](int i) { OptDia_Click(i); });
  SelectOption(OptStress, Data.WireBasis, [this](int i) { OptStress_Click(i); });
  SelectOption(OptBaneK, Data.RateBasis, [this](int i) { OptBaneK_Click(i); });
  SelectOption(OptHook, Data.HookKind, [this](int i) { OptHook_Click(i); });
  SelectOption(OptYuko, Data.TurnsRounding, [this](int i) { OptYuko_Click(i); });
  ChkSenkei->setChecked(Data.WireFromList == 1);
  QLineEdit* boxes[] = {TxtDia, TxtStress, TxtBaneK, TxtSetLen, TxtLoad, TxtLoadLen, TxtHook};
  for (size_t i = 0; i < texts.size(); ++i) boxes[i]->setText(Q(texts[i]));
  SelectOption(OptLen, 0, [this](int i) { OptLen_Click(i); });
  SelectOption(OptRot, Data.ArcReverse, [this](int i) { OptRot_Click(i); });
}

bool Zevo2::Form_Load(const std::string& commandLine) {
  if (!StartUpCommon()) return false;
  // From here a step that fails is passed over.
  BeginLoad();

  // The settings file: the place and size, the folders, the data set and
  // the report settings of the last run.
  const bool hasSettings = ReadSettings();
  const int materialRow = hasSettings ? Settings.MaterialRow : kFirstStartMaterialRow;
  const TensionBoxTexts savedTexts = Settings.BoxTexts;
  Form_Resize();

  if (!LoadTables(ReadMaterialTable, MissingMaterialTableMessage(), kMaterialTableFile,
                  Data.Materials, Data.Wires)) {
    return false;
  }
  ShowDataSet(savedTexts, materialRow);
  return FinishLoad(commandLine, hasSettings);
}

}  // namespace zel
