// The tension spring window: its pages, its picture options and its load
// handler.
#include "spring/tension/app/zevo2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/flex_grid.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// The material row chosen when there is no settings file.
constexpr int kFirstStartMaterialRow = 4;

// Puts radio buttons of one option set into a group of their own, so that
// sets sharing a frame stay apart.
template <size_t N>
void GroupOptions(QObject* owner, const std::array<QRadioButton*, N>& set) {
  auto* g = new QButtonGroup(owner);
  for (QRadioButton* b : set) g->addButton(b);
}

QLabel* NewUnitLabel(QWidget* parent, const char* text) {
  QLabel* l = NewCaption(parent, text);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

}  // namespace

SpringWindowSetup TensionWindowSetup() {
  SpringWindowSetup s;
  s.Caption = kTensionCaption;
  s.SnapshotPrefix = "ZEVO2TMP_";
  s.MemoPrefix = "ClcMemoZevo2";
  s.Kind = DataFileKind{kTensionCaption, kTensionCaption, "Z8S2", "SP2", DataFileTypes("Z8S2", "SP2"),
                        ReservedLinesPlace::InBody};
  s.Undo.FieldItemLimit = kItemMemoryRead;
  s.Undo.WholeDataItemFrom = kItemMemoryRead;
  s.Undo.KeepHighlightItems = {kItemTab};
  s.TabItem = kItemTab;
  s.GridItem = kItemMaterial;
  s.ListItem = kItemComboSenkei;
  s.MemoryItem = kItemMemoryRead;
  s.TutorialPdf = "tut_html/pdf/zel8_tut_bane.pdf";
  return s;
}

Zevo2::Zevo2(ProgramState& st, QWidget* parent) : SpringWindow(st, TensionWindowSetup(), parent) {
  BuildDesignTab();
  BuildInputTab();
  BuildResultTab();
  BuildPictureOptions();
  ConnectOwnHandlers();
}

Zevo2::~Zevo2() = default;

SpringFrameValues Zevo2::FrameValues() {
  return {Data.ResultsValid, Data.UnitMode, Data.UnitFactor, Data.MatIndex, Data.WireDia};
}

// ---- pages ----------------------------------------------------------------------------

void Zevo2::BuildDesignTab() {
  QWidget* p = TabPage[1];
  auto frame = [p](const char* caption, double top, double height) {
    auto* f = new QGroupBox(Q(caption), p);
    PlaceTwips(f, 120, top, 6540, height);
    return f;
  };
  QGroupBox* f = frame("荷重の設計基準を選択", 90, 1170);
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

  f = frame("コイル径の設計基準を選択", 1320, 660);
  const char* dia[] = {"内径", "外径", "平均径"};
  for (size_t i = 0; i < OptDia.size(); ++i) {
    OptDia[i] = new QRadioButton(Q(dia[i]), f);
    PlaceTwips(OptDia[i], 240 + 1680 * static_cast<double>(i), 270, 1500, 285);
  }

  f = frame("線径を決める設計基準を選択", 2040, 1200);
  const char* stress[] = {"許容応力に対する使用時のねじり応力の％を指定", "使用時のねじり応力値を指定", "線径を指定"};
  for (size_t i = 0; i < OptStress.size(); ++i) {
    OptStress[i] = new QRadioButton(Q(stress[i]), f);
    PlaceTwips(OptStress[i], 240, 270 + 300 * static_cast<double>(i), 6180, 285);
  }

  f = frame("ばね定数を決める設計基準を選択", 3300, 1200);
  const char* rate[] = {"取付荷重を指定", "ばね定数を指定", "総巻数を指定", "初張力を指定", "自由長さを指定"};
  for (size_t i = 0; i < OptBaneK.size(); ++i) {
    OptBaneK[i] = new QRadioButton(Q(rate[i]), f);
    PlaceTwips(OptBaneK[i], 240 + 3000 * static_cast<double>(i / 3), 270 + 300 * static_cast<double>(i % 3), 2800,
               285);
  }

  f = frame("フックの種類を選択", 4560, 900);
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
  // One row a box: caption, box, unit, ">".
  constexpr double kCaptionLeft = 120, kBoxLeft = 3690, kUnitLeft = 5040, kButtonLeft = 6090;
  auto rowTop = [](int row) { return 240.0 + 480.0 * row; };
  auto caption = [&](const char* text, int row) {
    QLabel* l = NewCaption(p, text);
    PlaceTwips(l, kCaptionLeft, rowTop(row), kBoxLeft - kCaptionLeft - 60, 315);
    return l;
  };
  auto box = [&](int row) {
    auto* b = new QLineEdit(Q("0"), p);
    b->setAlignment(Qt::AlignRight);
    PlaceTwips(b, kBoxLeft, rowTop(row), kUnitLeft - kBoxLeft - 60, 315);
    return b;
  };
  auto unit = [&](const char* text, int row) {
    QLabel* l = NewUnitLabel(p, text);
    PlaceTwips(l, kUnitLeft, rowTop(row), kButtonLeft - kUnitLeft - 30, 315);
    return l;
  };
  LblDia = caption("内径(mm)", 0);
  TxtDia = box(0);
  LblStress = caption("許容応力に対する使用時のねじり応力値の％", 1);
  TxtStress = box(1);
  ComboSenkei = new QComboBox(p);
  PlaceTwips(ComboSenkei, kBoxLeft, rowTop(1), kUnitLeft - kBoxLeft - 60, 315);
  ComboSenkei->hide();
  LblBaneK = caption("取付荷重", 2);
  TxtBaneK = box(2);
  caption("取付長さ(mm)", 3);
  TxtSetLen = box(3);
  caption("使用時荷重", 4);
  TxtLoad = box(4);
  caption("使用時長さ(mm)", 5);
  TxtLoadLen = box(5);
  LblHook[0] = caption("丸フックの長さは内径と同じとする", 6);
  LblHook[1] = caption("半丸フックの長さは内径の半分とする", 6);
  LblHook[0]->resize(TwipsToPixels(6000), LblHook[0]->height());
  LblHook[1]->resize(TwipsToPixels(6000), LblHook[1]->height());
  LblHook[2] = caption("角フック長さ(mm)", 6);
  TxtHook = box(6);
  LblHook[1]->hide();
  LblHook[2]->hide();
  TxtHook->hide();

  LblTanStress.push_back(unit("(N/mm2)", 1));
  LblTanLoad.push_back(unit("(N)", 2));
  LblTanBaneK.push_back(unit("(N/mm)", 2));
  LblTanLoad.push_back(unit("(N)", 4));
  LblTanStress[0]->hide();
  LblTanBaneK[0]->hide();
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    BtnGetSunpou[i] = NewButton(p, ">", "入力アシスタント");
    PlaceTwips(BtnGetSunpou[i], kButtonLeft, rowTop(static_cast<int>(i)), 390, 315);
  }
  BtnGetSunpou[6]->hide();

  OptYuko[0] = new QRadioButton(Q("総巻数を *.0 か *.5 とする"), p);
  OptYuko[1] = new QRadioButton(Q("総巻数を *.25 か *.75 とする"), p);
  PlaceTwips(OptYuko[0], 240, rowTop(7) + 120, 5000, 285);
  PlaceTwips(OptYuko[1], 240, rowTop(7) + 450, 5000, 285);
  GroupOptions(this, OptYuko);
  ChkSenkei = new QCheckBox(Q("線径をデータファイルより選択"), p);
  PlaceTwips(ChkSenkei, 240, rowTop(9), 5000, 285);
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
  auto options = [this](auto& set, auto handler) {
    for (size_t i = 0; i < set.size(); ++i) {
      connect(set[i], &QRadioButton::toggled, this, [this, handler, i](bool on) {
        if (on) (this->*handler)(static_cast<int>(i));
      });
    }
  };
  options(OptLoad, &Zevo2::OptLoad_Click);
  options(OptDia, &Zevo2::OptDia_Click);
  options(OptStress, &Zevo2::OptStress_Click);
  options(OptBaneK, &Zevo2::OptBaneK_Click);
  options(OptHook, &Zevo2::OptHook_Click);
  options(OptYuko, &Zevo2::OptYuko_Click);
  connect(ChkSenkei, &QCheckBox::toggled, this, [this] { ChkSenkei_Click(); });
  connect(ChkHook, &QCheckBox::toggled, this, [this] { ChkHook_Click(); });
  connect(ComboSenkei, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) ComboSenkei_Click();
  });
  connect(BtnClc, &QPushButton::clicked, this, [this] { BtnClc_Click(); });
  const std::pair<QLineEdit*, int> boxes[] = {{TxtDia, kItemTxtDia},       {TxtStress, kItemTxtStress},
                                              {TxtBaneK, kItemTxtBaneK},   {TxtSetLen, kItemTxtSetLen},
                                              {TxtLoad, kItemTxtLoad},     {TxtLoadLen, kItemTxtLoadLen},
                                              {TxtHook, kItemTxtHook}};
  for (const auto& [box, item] : boxes) WireNumberBox(box, item, box != TxtHook);
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    connect(BtnGetSunpou[i], &QPushButton::clicked, this, [this, i] { BtnGetSunpou_Click(static_cast<int>(i)); });
  }
}

// ---- start -------------------------------------------------------------------------------

bool Zevo2::Form_Load(const std::string& commandLine) {
  if (!StartUpCommon()) return false;
  // From here a step that fails is passed over.
  MinWindowHeight = static_cast<int>(std::lround(PixelsToTwips(height())));
  BaseCaption = S(windowTitle());
  const int screenW = platform().ScreenWidthTwips(), screenH = platform().ScreenHeightTwips();
  move(TwipsToPixels((screenW - PixelsToTwips(width())) / 2), TwipsToPixels((screenH - PixelsToTwips(height())) / 2));

  const std::string sample = st_.StartUp.WorkPath + "Sample";
  DataFolder = BmpFolder = CsvFolder = HtmlFolder = DxfFolder = sample;
  st_.Report.ReportSettings.PdfFolder = sample;
  Undo.UndoStep = 100;
  Undo.InitUndo();
  ChangeGuard(0) = 0;

  ReportSectionTable& sections = st_.Report.ReportSections;
  sections.ColCount[1] = 2;
  sections.ColCount[2] = 1;
  sections.ColWidth[1][1] = 40;
  sections.ColWidth[1][2] = 80;
  st_.Assist.SunCadIndex = 2;
  st_.Assist.SunRoundIndex = 2;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  st_.StartUp.LayerNames[0].clear();
  st_.StartUp.LayerColors[0].clear();

  // The settings file joins here: until it is read the window starts as
  // without one (material row 4, the least size, no continuing).
  const bool hasSettings = false;
  const int materialRow = kFirstStartMaterialRow;
  std::array<std::string, 7> savedTexts;
  Form_Resize();

  auto table = ReadMaterialTable(st_.StartUp.WorkPath);
  if (!table) {
    MaterialFileMissing();
    return false;
  }
  Data.Materials = std::move(*table);
  FillMaterialGrid();
  Data.Wires = ReadWireList(st_.StartUp.WorkPath);

  SelectOption(OptTanni, Data.UnitMode, [this](int i) { OptTanni_Click(i); });
  SelectOption(OptLoad, Data.LoadKind, [this](int i) { OptLoad_Click(i); });
  SelectOption(OptDia, Data.DiaBasis, [this](int i) { OptDia_Click(i); });
  SelectOption(OptStress, Data.WireBasis, [this](int i) { OptStress_Click(i); });
  SelectOption(OptBaneK, Data.RateBasis, [this](int i) { OptBaneK_Click(i); });
  SelectOption(OptHook, Data.HookKind, [this](int i) { OptHook_Click(i); });
  SelectOption(OptYuko, Data.TurnsRounding, [this](int i) { OptYuko_Click(i); });
  ChkSenkei->setChecked(Data.WireFromList == 1);
  QLineEdit* boxes[] = {TxtDia, TxtStress, TxtBaneK, TxtSetLen, TxtLoad, TxtLoadLen, TxtHook};
  for (size_t i = 0; i < savedTexts.size(); ++i) boxes[i]->setText(Q(savedTexts[i]));
  SelectOption(OptLen, 0, [this](int i) { OptLen_Click(i); });
  SelectOption(OptRot, 0, [this](int i) { OptRot_Click(i); });
  SelectMaterialRow(materialRow);
  View.ViewScale = 1;
  View.ViewPanX = View.ViewPanY = 0;
  rs.PrintDocName = "Korvanaゼルヴァ・" + BaseCaption;

  Memory.Start();
  FrmMemory->ShowMemoryView();
  Tab1->setTabEnabled(3, false);
  {
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(0);
    shownTab_ = 0;
  }
  SwitchSpringView();
  DataChanged = 0;
  show();

  // The data file named on the command line, else the start-up choice.
  std::string& outFileName = rs.OutFileName;
  if (!Document.OpenCommandLine(commandLine, OutFolder)) outFileName.clear();
  if (outFileName.empty() && !StartUpLoop(hasSettings)) return false;
  DataChanged = 0;
  ChangeGuard(0) = -1;
  ChangeGuard(1) = -1;
  return true;
}

}  // namespace zel
