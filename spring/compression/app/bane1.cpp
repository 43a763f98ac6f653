// The compression spring window: its setup for the spring frame, its pages,
// its picture options and its load handler.
#include "spring/compression/app/bane1.h"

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
#include "common/ui/twips_layout.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// The material row chosen when there is no settings file.
constexpr int kFirstStartMaterialRow = 4;

}  // namespace

// The tab and memory item numbers go in twice, once for the undo setup and once as the window's
// own items; both places must name the same constants.
SpringWindowSetup CompressionWindowSetup() {
  SpringWindowSetup s;
  s.Caption = kCompressionCaption;
  s.SnapshotPrefix = kCompressionSnapshotPrefix;
  s.MemoPrefix = kCompressionMemoPrefix;
  s.Kind = CompressionDataKind();
  s.Undo = SpringUndoConfig(kCompItemTab, kCompItemMemoryRead);
  s.TabItem = kCompItemTab;
  s.GridItem = kCompItemMaterial;
  s.ListItem = kCompItemComboSenkei;
  s.MemoryItem = kCompItemMemoryRead;
  s.TutorialPdf = "tut_html/pdf/zel8_tut_bane.pdf";
  s.SettingsFile = kCompressionSettingsFile;
  return s;
}

// The pages come before the handlers, which connect widgets the pages create. The input page also
// comes before the result page: both append to the unit label lists, and the shared window takes
// LblTanStress[0] for the unit beside the input box.
Bane1::Bane1(ProgramState& st, QWidget* parent) : SpringWindow(st, CompressionWindowSetup(), parent) {
  BuildDesignTab();
  BuildInputTab();
  BuildResultTab();
  BuildPictureOptions();
  ConnectOwnHandlers();
  WireFiles();
  ShowTextFromStart(Central);
}

Bane1::~Bane1() = default;

// Filled by position, so the order here must follow the members of SpringFrameValues. BasisOption
// clears ResultsValid through the returned value, which works only while that member refers back
// into Data.
SpringFrameValues Bane1::FrameValues() {
  return {Data.Calculated, Data.UnitMode, Data.UnitFactor, Data.MatIndex, Data.WireDia, Data.ArcReverse, Data.Results};
}

// ---- pages ----------------------------------------------------------------------------

void Bane1::BuildDesignTab() {
  // A row of options, `perRow` to a line.
  auto options = [](QGroupBox* f, auto& set, const char* const* captions, int perRow, double width) {
    for (size_t i = 0; i < set.size(); ++i) {
      set[i] = new QRadioButton(Q(captions[i]), f);
      // With three to a line and a width of 1680 the options stand at 240, 1920 and 3600; with one
      // to a line they stand at heights 270, 570 and 870. The 120 taken off the width keeps
      // neighbours apart.
      PlaceTwips(set[i], 240 + width * static_cast<double>(static_cast<int>(i) % perRow),
                 270 + 300 * static_cast<double>(static_cast<int>(i) / perRow), width - 120, 285);
    }
  };
  // The frames are stacked by hand with 60 twips between them: this one ends at 90 + 1170 = 1260
  // and the next starts at 1320. A change of one height means moving all the frames below it.
  QGroupBox* f = DesignFrame("荷重の設計基準を選択", 90, 1170);
  const char* load[] = {"静荷重", "動荷重"};
  options(f, OptLoad, load, 3, 1680);
  LblLoad = NewCaption(f, "動荷重が選択されているので応力計算にはワールの修正応力が使われます");
  LblLoad->setWordWrap(true);
  LblLoad->setStyleSheet(QStringLiteral("color: #B00000;"));
  PlaceTwips(LblLoad, 240, 600, 6180, 480);
  // The warning speaks of the dynamic load, the second option, so it starts hidden.
  LblLoad->hide();

  f = DesignFrame("コイル径の設計基準を選択", 1320, 660);
  const char* dia[] = {"内径", "外径", "平均径"};
  options(f, OptDia, dia, 3, 1680);

  f = DesignFrame("線径を決める設計基準を選択", 2040, 1200);
  // The position of a caption is the basis number: ShowWireBasis and RunStressAssistant take 0 as
  // the percentage, 1 as the stress and anything else as the wire diameter. Reordering the
  // captions would change what a stored basis means.
  const char* stress[] = {"許容応力に対する最大荷重時のねじり応力の％を指定", "最大荷重時のねじり応力値を指定",
                          "線径を指定"};
  options(f, OptStress, stress, 1, 6300);

  f = DesignFrame("ばね定数を決める設計基準を選択", 3300, 1200);
  const char* rate[] = {"取付荷重を指定", "ばね定数を指定", "有効巻数を指定"};
  options(f, OptBaneK, rate, 1, 6300);

  f = DesignFrame("座研の設計基準を選択", 4560, 1200);
  const char* grind[] = {"座研時先端厚さを線径の２５％とする", "座研時先端厚さを指定", "座研なし"};
  options(f, OptZaken, grind, 1, 6300);

  GroupOptions(this, OptLoad);
  GroupOptions(this, OptDia);
  GroupOptions(this, OptStress);
  GroupOptions(this, OptBaneK);
  GroupOptions(this, OptZaken);
}

void Bane1::BuildInputTab() {
  QWidget* p = TabPage[2];
  const SpringInputRows rows(p);
  LblDia = rows.Caption("内径(mm)", 0);
  TxtDia = rows.Box(0, LblDia);
  LblStress = rows.Caption(CompressionStressCaption(kCompWirePercent).c_str(), 1);
  TxtStress = rows.Box(1, LblStress);
  // The list shares row 1 with TxtStress; ShowWireList shows one and hides the other.
  ComboSenkei = rows.WireList(1);
  LblBaneK = rows.Caption("取付荷重", 2);
  TxtBaneK = rows.Box(2, LblBaneK);
  TxtSetLen = rows.Box(3, rows.Caption("取付長さ(mm)", 3));
  TxtLoad = rows.Box(4, rows.Caption("最大荷重", 4));
  TxtLoadLen = rows.Box(5, rows.Caption("最大荷重時長さ(mm)", 5));
  TxtZamaki = rows.Box(6, rows.Caption("座巻き数（片側）", 6));
  LblZaken = rows.Caption("座研時先端厚さ(mm)", 7);
  TxtZaken = rows.Box(7, LblZaken);
  // Row 7 holds three alternatives: the thickness with its box, the 25 % sentence and the sentence
  // for no grinding. The page starts with the 25 % sentence, so the others are hidden below, and
  // the two sentences are widened because no box stands beside them.
  LblZaken2 = rows.Caption("座研時先端厚さは線径の２５％とする", 7);
  LblZaken3 = rows.Caption("座研なし", 7);
  for (QLabel* l : {LblZaken2, LblZaken3}) l->resize(TwipsToPixels(6000), l->height());
  LblZaken->hide();
  TxtZaken->hide();
  LblZaken3->hide();

  // The order of these calls fixes the indexes: LblTanLoad gets row 2 before row 4. Row 2 carries
  // two units in one place, a load and a rate, and the rate's is hidden to suit the starting
  // caption.
  LblTanStress.push_back(rows.Unit("(N/mm2)", 1));
  LblTanLoad.push_back(rows.Unit("(N)", 2));
  LblTanBaneK.push_back(rows.Unit("(N/mm)", 2));
  LblTanLoad.push_back(rows.Unit("(N)", 4));
  LblTanStress[0]->hide();
  LblTanBaneK[0]->hide();
  // The end coils in row 6 have no assistant, so button and row numbers part there: button 6
  // stands in row 7. It is hidden together with that row's box.
  const int buttonRows[] = {0, 1, 2, 3, 4, 5, 7};
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    BtnGetSunpou[i] = rows.Assistant("入力アシスタント", buttonRows[i]);
  }
  BtnGetSunpou[6]->hide();

  ChkYuko = new QCheckBox(Q("有効巻数を０．５単位とする"), p);
  PlaceTwips(ChkYuko, 240, SpringInputRows::Top(8) + 120, 5000, 285);
  ChkSenkei = new QCheckBox(Q("線径をデータファイルより選択"), p);
  PlaceTwips(ChkSenkei, 240, SpringInputRows::Top(9), 5000, 285);
}

void Bane1::BuildResultTab() {
  QWidget* p = TabPage[3];
  // Caption, value label and unit label in a row; the unit label returned.
  auto row = [&](QWidget* parent, const char* text, double left, double top, double captionW, QLabel** value,
                 const char* unitText, double valueW = 1080) -> QLabel* {
    PlaceTwips(NewCaption(parent, text), left, top, captionW, 300);
    *value = NewResultLabel(parent);
    PlaceTwips(*value, left + captionW, top, valueW, 300);
    // Values without a dimension have no unit label, and the null returned for them must not go
    // into the unit lists.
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
  // Fourteen rows of 330 from 570 put the last at 4860, ending at 5160, which leaves 540 free
  // above the note at 5700.
  constexpr double kStep = 330;
  auto left = [&](const char* text, QLabel** value, const char* unitText) {
    QLabel* u = row(p, text, 120, y, 1440, value, unitText);
    y += kStep;
    return u;
  };
  // The shear modulus has the dimension of a stress, so its unit label joins the stress labels.
  LblTanStress.push_back(left("横弾性係数G", &LblG, "(N/mm2)"));
  left("線径", &LbldSen, "(mm)");
  LblTanStress.push_back(left("許容応力", &LblLimitStress, "(N/mm2)"));
  left("内径", &LblDNai, "(mm)");
  left("外径", &LblDGai, "(mm)");
  left("平均径", &LblDAve, "(mm)");
  left("有効巻数", &LblNyuko, "(巻)");
  left("総巻数", &LblNSou, "(巻)");
  left("総座巻数", &LblNSouZamaki, "(巻)");
  LblTanBaneK.push_back(left("ばね定数", &LblK, "(N/mm)"));
  left("重量", &LblW, "(g)");
  left("ばね指数", &LblC, nullptr);
  left("ワール修正係数", &LblCapper, nullptr);
  LblTanLoad.push_back(left("座屈荷重", &LblZakutu, "(N)"));

  // The set, maximum-load and solid states and the free length on the right.
  auto state = [&](const char* caption, double top, QLabel** len, QLabel** load, QLabel** stress, QLabel** limit) {
    auto* f = new QGroupBox(Q(caption), p);
    PlaceTwips(f, 3570, top, 3120, 1560);
    row(f, "長さ", 90, 250, 1080, len, "(mm)", 1020);
    LblTanLoad.push_back(row(f, "荷重", 90, 570, 1080, load, "(N)", 1020));
    LblTanStress.push_back(row(f, "ねじり応力", 90, 890, 1080, stress, "(N/mm2)", 1020));
    row(f, "許容応力比", 90, 1210, 1080, limit, "(%)", 1020);
  };
  // Each call appends one load and one stress label, so the order of the three states is also
  // their order in the unit lists. The boxes are 1560 high and 1600 apart; the last ends at 5240,
  // just above the free length at 5300.
  state("取付時", 480, &LblSetLen, &LblSetLoad, &LblSetStress, &LblSetLimit);
  state("最大荷重時", 2080, &LblMaxLen, &LblMaxLoad, &LblMaxStress, &LblMaxLimit);
  state("密着時", 3680, &LblStickLen, &LblStickLoad, &LblStickStress, &LblStickLimit);
  y = 5300;
  row(p, "自由長さ", 3660, y, 1080, &LblFreeLen, "(mm)", 1020);

  // Both notes take the same place, so only one may show at a time; the one for the static load
  // shows first.
  LblWahle[0] = NewCaption(p, "静荷重が選択されているのでねじり応力の修正はしていません．");
  LblWahle[1] = NewCaption(p, "動荷重が選択されているのでねじり応力はワール修正係数で修正しています．");
  for (QLabel* l : LblWahle) {
    l->setWordWrap(true);
    PlaceTwips(l, 120, 5700, 6570, 480);
  }
  LblWahle[1]->hide();
}

// This class has an OptLen of its own that hides the base's, so the base's buttons are reached
// only by the qualified name. They are hidden, not deleted, and the base's set still points at
// them.
void Bane1::BuildPictureOptions() {
  // Four lengths in place of the frame's three, and outline or section.
  for (QRadioButton* b : SpringWindow::OptLen) b->hide();
  const char* len[] = {"取付時", "最大荷重時", "密着時", "自由時"};
  const double lenLeft[] = {120, 1080, 2460, 3420}, lenWidth[] = {940, 1360, 940, 940};
  for (size_t i = 0; i < OptLen.size(); ++i) {
    OptLen[i] = new QRadioButton(Q(len[i]), FrameDraw);
    PlaceTwips(OptLen[i], lenLeft[i], 300, lenWidth[i], 285);
  }
  const char* draw[] = {"外形図", "断面図"};
  for (size_t i = 0; i < OptDraw.size(); ++i) {
    OptDraw[i] = new QRadioButton(Q(draw[i]), FrameDraw);
    PlaceTwips(OptDraw[i], lenLeft[i], 640, lenWidth[i], 285);
  }
  // The winding sits beside the outline and section choice.
  for (size_t i = 0; i < SpringWindow::OptRot.size(); ++i) {
    // The winding options borrow the last two columns: option 0 goes to lenLeft[2] = 2460 and
    // option 1 to lenLeft[3] = 3420. A third option would run past the arrays.
    PlaceTwips(SpringWindow::OptRot[i], lenLeft[i + 2], 640, lenWidth[i + 2], 285);
  }
  // Both sets have FrameDraw as parent, and Qt by default lets only one radio button of a parent
  // be on. Grouping them apart allows a length and a drawing style to be chosen together.
  GroupOptions(this, OptLen);
  GroupOptions(this, OptDraw);
  ChkRot->setText(Q("ばねを水平に作図"));
}

void Bane1::ConnectOwnHandlers() {
  ConnectOptions(OptLoad, &Bane1::OptLoad_Click);
  ConnectOptions(OptDia, &Bane1::OptDia_Click);
  ConnectOptions(OptStress, &Bane1::OptStress_Click);
  ConnectOptions(OptBaneK, &Bane1::OptBaneK_Click);
  ConnectOptions(OptZaken, &Bane1::OptZaken_Click);
  ConnectOptions(OptDraw, &Bane1::OptDraw_Click);
  for (size_t i = 0; i < OptLen.size(); ++i) {
    // A change of choice toggles two buttons, the one going off and the one coming on; only the
    // latter may act, or the handler would also run for the length just left.
    connect(OptLen[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptLen_Click(static_cast<int>(i));
    });
  }
  connect(ChkYuko, &QCheckBox::toggled, this, [this] { ChkYuko_Click(); });
  // The shared window asks for a box's state and its kept text by item number, so each box must
  // stand beside its own.
  const std::pair<QLineEdit*, int> boxes[] = {
      {TxtDia, kCompItemTxtDia},         {TxtStress, kCompItemTxtStress}, {TxtBaneK, kCompItemTxtBaneK},
      {TxtSetLen, kCompItemTxtSetLen},   {TxtLoad, kCompItemTxtLoad},     {TxtLoadLen, kCompItemTxtLoadLen},
      {TxtZamaki, kCompItemTxtZamaki},   {TxtZaken, kCompItemTxtZaken}};
  for (const auto& [box, item] : boxes) WireNumberBox(box, item);
  // The calculation takes a blank number of end coils or a blank thickness
  // of a ground end as none; it asks for the other boxes blank.
  for (QLineEdit* box : {TxtZamaki, TxtZaken}) ShowBlankAsZero(box);
  for (QLineEdit* box : {TxtDia, TxtStress, TxtBaneK, TxtSetLen, TxtLoad, TxtLoadLen}) TakeBlankAsNoEntry(box);
  // The position in the button range is the number BtnGetSunpou_Click receives. BtnClc_Click runs
  // only after NumberBoxesTaken has accepted the boxes.
  ConnectInputPage(
      ChkSenkei, [this] { ChkSenkei_Click(); }, [this] { BtnClc_Click(); },
      {BtnGetSunpou.begin(), BtnGetSunpou.end()}, [this](int i) { BtnGetSunpou_Click(i); });
}

// ---- start -------------------------------------------------------------------------------

void Bane1::ShowDataSet(int materialRow) {
  // The row first: the handlers below redraw the chart, which takes the
  // material from the row the table shows.
  SelectMaterialRow(materialRow);
  SelectOption(OptTanni, Data.UnitMode, [this](int i) { OptTanni_Click(i); });
  SelectOption(OptLoad, Data.LoadType, [this](int i) { OptLoad_Click(i); });
  SelectOption(OptDia, Data.DiaBasis, [this](int i) { OptDia_Click(i); });
  SelectOption(OptStress, Data.WireBasis, [this](int i) { OptStress_Click(i); });
  SelectOption(OptBaneK, Data.RateBasis, [this](int i) { OptBaneK_Click(i); });
  SelectOption(OptZaken, Data.GrindBasis, [this](int i) { OptZaken_Click(i); });
  // Qt emits toggled only on a change, so the click handlers of these two boxes do not run when
  // the box already stands as the data say.
  ChkYuko->setChecked(Data.HalfTurnFlag == 1);
  ChkSenkei->setChecked(Data.WireFromList == 1);
  const std::pair<QLineEdit*, const std::string*> boxes[] = {
      {TxtDia, &Data.TxtDia},     {TxtStress, &Data.TxtStress},   {TxtBaneK, &Data.TxtBaneK},
      {TxtSetLen, &Data.TxtSetLen}, {TxtLoad, &Data.TxtLoad},     {TxtLoadLen, &Data.TxtLoadLen},
      {TxtZamaki, &Data.TxtZamaki}, {TxtZaken, &Data.TxtZaken}};
  // The texts go in after the options: the shared helpers for a basis switch write held values
  // into boxes such as TxtStress, and run later they would replace the texts of the data set.
  for (const auto& [box, text] : boxes) box->setText(Q(*text));
  // The drawing always starts as the outline at the set length; of the picture options here only
  // the winding comes from Data.
  SelectOption(OptDraw, 0, [this](int i) { OptDraw_Click(i); });
  SelectOption(OptLen, 0, [this](int i) { OptLen_Click(i); });
  SelectOption(SpringWindow::OptRot, Data.ArcReverse, [this](int i) { OptRot_Click(i); });
}

// False means the window is not to be used: the common start failed, the material table gave no
// rows, or the start-up choice was not completed. The boxes are filled between BeginLoad, which
// sets ChangeGuard(0) to 0, and FinishLoad, which sets it to -1, so that filling them does not
// count as the user's input.
bool Bane1::Form_Load(const std::string& commandLine) {
  if (!StartUpCommon()) return false;
  // From here a step that fails is passed over.
  BeginLoad();
  // The settings file: the place and size, the folders, the data set and
  // the report settings of the last run.
  const bool hasSettings = ReadSettings();
  // The row and the texts are copied out before the resize and the table load, so whatever those
  // steps do to the settings, the saved values are the ones put back.
  const int materialRow = hasSettings ? Settings.MaterialRow : kFirstStartMaterialRow;
  const CompressionBoxTexts savedTexts = Settings.BoxTexts;
  Form_Resize();
  // Only the material table can stop the start; a problem with the wire list is reported and the
  // load goes on.
  if (!LoadTables(ReadMaterialTable, MissingMaterialTableMessage(), kMaterialTableFile,
                  Data.Materials, Data.Wires)) {
    return false;
  }
  // Without a settings file the texts already in Data stand.
  if (hasSettings) SetBoxTexts(Data, savedTexts);
  // This needs the grid that LoadTables filled, since it selects a material row first. FinishLoad
  // then sets DataChanged back to 0.
  ShowDataSet(materialRow);
  return FinishLoad(commandLine, hasSettings);
}

}  // namespace zel
