// The torsion spring window: its pages, its picture options and its load
// handler.
#include "spring/torsion/app/bane3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/ui/fitted_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// The material record chosen when there is no settings file.
constexpr int kFirstStartMaterialRow = 4;

}  // namespace

SpringWindowSetup TorsionWindowSetup() {
  SpringWindowSetup s;
  s.Caption = kTorsionCaption;
  s.SnapshotPrefix = "BANE3TMP_";
  s.MemoPrefix = "ClcMemoBane3";
  s.Kind = TorsionDataKind();
  s.Undo = SpringUndoConfig(kTorsionItemTab, kTorsionItemMemoryRead);
  s.TabItem = kTorsionItemTab;
  s.GridItem = kTorsionItemMaterial;
  s.ListItem = kTorsionItemComboSenkei;
  s.MemoryItem = kTorsionItemMemoryRead;
  s.TutorialPdf = "tut_html/pdf/zel8_tut_bane.pdf";
  s.SettingsFile = kTorsionSettingsFile;
  return s;
}

Bane3::Bane3(ProgramState& st, QWidget* parent) : SpringWindow(st, TorsionWindowSetup(), parent) {
  BuildDesignTab();
  BuildInputTab();
  BuildResultTab();
  BuildPictureOptions();
  ConnectOwnHandlers();
  WireFiles();
  ShowTextFromStart(Central);
}

Bane3::~Bane3() = default;

SpringFrameValues Bane3::FrameValues() {
  return {Data.Calculated, Data.UnitIndex, Data.UnitFactor, Data.MaterialIndex, Data.WireDia, Data.ArcReverse, Results_};
}

SpringUnitSystem Bane3::UnitSystemFor(int unitMode) const {
  const TorsionUnitLabels labels = TorsionUnitLabelsFor(unitMode);
  SpringUnitSystem u = SpringUnitSystemFor(unitMode);
  u.StressLabel = labels.Stress;
  u.LoadLabel = labels.Torque;
  u.RateLabel = labels.Rate;
  u.GColumnTitle = labels.EColumnTitle;
  return u;
}

// ---- pages ----------------------------------------------------------------------------

void Bane3::BuildDesignTab() {
  QWidget* p = TabPage[1];
  QGroupBox* f = DesignFrame("コイル径の設計基準を選択", 90, 660);
  const char* dia[] = {"内径", "外径", "平均径"};
  for (size_t i = 0; i < OptDia.size(); ++i) {
    OptDia[i] = new QRadioButton(Q(dia[i]), f);
    PlaceTwips(OptDia[i], 240 + 1680 * static_cast<double>(i), 270, 1500, 285);
  }
  f = DesignFrame("線径を決める設計基準を選択", 870, 1200);
  const char* stress[] = {"許容応力に対する最大トルク時の曲げ応力の％を指定", "最大トルク時の曲げ応力値を指定",
                          "線径を指定"};
  for (size_t i = 0; i < OptStress.size(); ++i) {
    OptStress[i] = new QRadioButton(Q(stress[i]), f);
    PlaceTwips(OptStress[i], 240, 270 + 300 * static_cast<double>(i), 6180, 285);
  }
  f = DesignFrame("ばね定数を決める設計基準を選択", 2190, 1200);
  const char* rate[] = {"最大トルクを指定", "ばね定数を指定", "巻数を指定"};
  for (size_t i = 0; i < OptBaneK.size(); ++i) {
    OptBaneK[i] = new QRadioButton(Q(rate[i]), f);
    PlaceTwips(OptBaneK[i], 240, 270 + 300 * static_cast<double>(i), 6180, 285);
  }
  QLabel* note = NewCaption(p, "巻数を自由角度で調整しているので巻数やばね定数は入力値と異なります。");
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PlaceTwips(note, 240, 3510, 6300, 480);
  GroupOptions(this, OptDia);
  GroupOptions(this, OptStress);
  GroupOptions(this, OptBaneK);
}

void Bane3::BuildInputTab() {
  QWidget* p = TabPage[2];
  const SpringInputRows rows(p);
  LblDia = rows.Caption("内径(mm)", 0);
  TxtDia = rows.Box(0, LblDia);
  LblStress = rows.Caption("許容応力に対する最大トルク時の曲げ応力値の％", 1);
  TxtStress = rows.Box(1, LblStress);
  ComboSenkei = rows.WireList(1);
  LblBaneK = rows.Caption("最大トルク", 2);
  TxtBaneK = rows.Box(2, LblBaneK);
  TxtFreeAng = rows.Box(3, rows.Caption("自由角度(deg)", 3));
  TxtMaxAng = rows.Box(4, rows.Caption("最大動作角(deg)", 4));
  TxtArmL1 = rows.Box(5, rows.Caption("アーム長さ１(mm)", 5));
  TxtArmL2 = rows.Box(6, rows.Caption("アーム長さ２(mm)", 6));

  LblTanStress.push_back(rows.Unit("(N/mm2)", 1));
  LblTanLoad.push_back(rows.Unit("(Nmm)", 2));
  LblTanBaneK.push_back(rows.Unit("(Nmm/deg)", 2));
  LblTanStress[0]->hide();
  LblTanBaneK[0]->hide();
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    BtnGetSunpou[i] = rows.Assistant("入力アシスタントを開きます", static_cast<int>(i));
  }
  ChkSenkei = new QCheckBox(Q("線径をデータファイルより選択"), p);
  PlaceTwips(ChkSenkei, 240, SpringInputRows::Top(7) + 120, 5000, 285);
}

void Bane3::BuildResultTab() {
  QWidget* p = TabPage[3];
  constexpr double kLeft = 120, kCaptionW = 2400, kValueW = 1500;
  double y = 150;
  constexpr double kStep = 330;
  auto row = [&](const char* text, QLabel** value, const char* unitText) -> QLabel* {
    PlaceTwips(NewCaption(p, text), kLeft, y, kCaptionW, 300);
    *value = NewResultLabel(p);
    PlaceTwips(*value, kLeft + kCaptionW, y, kValueW, 300);
    QLabel* u = nullptr;
    if (unitText) {
      u = NewUnitLabel(p, unitText);
      PlaceTwips(u, kLeft + kCaptionW + kValueW + 45, y, 1500, 300);
    }
    y += kStep;
    return u;
  };
  PlaceTwips(NewCaption(p, "材料"), kLeft, y, 1000, 300);
  LblZai = NewResultLabel(p);
  LblZai->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PlaceTwips(LblZai, kLeft + 1000, y, 5400, 300);
  y += kStep + 60;
  // Stress units: 0 on the input page, 1 E, 2 allowable, 4 bending stress.
  LblTanStress.push_back(row("縦弾性係数E", &LblE, "(N/mm2)"));
  row("線径", &LbldSen, "(mm)");
  LblTanStress.push_back(row("許容応力", &LblLimitStress, "(N/mm2)"));
  row("内径", &LblDNai, "(mm)");
  row("外径", &LblDGai, "(mm)");
  row("平均径", &LblDAve, "(mm)");
  row("巻数", &LblNyuko, "(巻)");
  LblTanBaneK.push_back(row("ばね定数", &LblK, "(Nmm/deg)"));
  row("自由角度", &LblFreeAng, "(deg)");
  row("最大動作角", &LblMaxAng, "(deg)");
  LblTanLoad.push_back(nullptr);
  LblTanLoad.push_back(nullptr);
  LblTanLoad.push_back(row("最大トルク", &LblMaxTorque, "(Nmm)"));
  LblTanStress.push_back(nullptr);
  LblTanStress.push_back(row("最大トルク時曲げ応力", &LblMaxStress, "(N/mm2)"));
  row("許容応力に対する割合", &LblMaxLimit, "(%)");
  row("材料長さ", &LblZaiLen, "(mm)");
  row("重量", &LblW, "(g)");
  row("推定寿命回数", &LblJumyo, nullptr);
  // The frame's unit captions skip the places no label fills.
  auto drop = [](std::vector<QLabel*>& v) { v.erase(std::remove(v.begin(), v.end(), nullptr), v.end()); };
  drop(LblTanStress);
  drop(LblTanLoad);
  drop(LblTanBaneK);
}

void Bane3::BuildPictureOptions() {
  // The frame's length options become the angle options: free and maximum.
  OptAng = {OptLen[0], OptLen[1]};
  OptAng[0]->setText(Q("自由時"));
  OptAng[1]->setText(Q("最大動作時"));
  OptLen[2]->hide();
  OptAng[1]->resize(TwipsToPixels(1500), OptAng[1]->height());
  // No upright drawing and no data-sheet CSV for this spring.
  Frame7->hide();
}

void Bane3::ConnectOwnHandlers() {
  ConnectOptions(OptDia, &Bane3::OptDia_Click);
  ConnectOptions(OptStress, &Bane3::OptStress_Click);
  ConnectOptions(OptBaneK, &Bane3::OptBaneK_Click);
  QLineEdit* boxes[] = {TxtDia, TxtStress, TxtBaneK, TxtFreeAng, TxtMaxAng, TxtArmL1, TxtArmL2};
  for (size_t i = 0; i < std::size(boxes); ++i) WireNumberBox(boxes[i], kTorsionItemTxtDia + static_cast<int>(i));
  // The calculation asks for the other boxes; these it takes blank as 0.
  for (QLineEdit* box : {TxtFreeAng, TxtArmL1, TxtArmL2}) ShowBlankAsZero(box);
  for (QLineEdit* box : {TxtDia, TxtStress, TxtBaneK, TxtMaxAng}) TakeBlankAsNoEntry(box);
  ConnectInputPage(
      ChkSenkei, [this] { ChkSenkei_Click(); }, [this] { BtnClc_Click(); },
      {BtnGetSunpou.begin(), BtnGetSunpou.end()}, [this](int i) { BtnGetSunpou_Click(i); });
}

// ---- start -------------------------------------------------------------------------------

void Bane3::ShowDataSet(int materialRow) {
  // The row first: the handlers below redraw the chart, which takes the
  // material from the row the table shows.
  SelectMaterialRow(materialRow);
  SelectOption(OptTanni, Data.UnitIndex, [this](int i) { OptTanni_Click(i); });
  SelectOption(OptDia, Data.DiaBasis, [this](int i) { OptDia_Click(i); });
  SelectOption(OptStress, Data.WireBasis, [this](int i) { OptStress_Click(i); });
  SelectOption(OptBaneK, Data.RateBasis, [this](int i) { OptBaneK_Click(i); });
  ChkSenkei->setChecked(Data.WireFromList == 1);
  QLineEdit* boxes[] = {TxtDia, TxtStress, TxtBaneK, TxtFreeAng, TxtMaxAng, TxtArmL1, TxtArmL2};
  const TorsionBoxTexts texts = BoxTextsOf(Data);
  for (size_t i = 0; i < texts.size(); ++i) boxes[i]->setText(Q(texts[i]));
  SelectOption(OptAng, 0, [this](int i) { OptAng_Click(i); });
  SelectOption(OptRot, Data.ArcReverse, [this](int i) { OptRot_Click(i); });
  Data.MaterialIndex = GridZai->Row();
}

bool Bane3::Form_Load(const std::string& commandLine) {
  if (!StartUpCommon()) return false;
  BeginLoad();
  // The settings file: the place and size, the folders, the data set and
  // the report settings of the last run.
  const bool hasSettings = ReadSettings();
  const int materialRow = hasSettings ? Settings.MaterialRow : kFirstStartMaterialRow;
  const TorsionBoxTexts savedTexts = Settings.BoxTexts;
  Form_Resize();

  if (!LoadTables(ReadTorsionMaterials, MissingTorsionMaterialMessage(), kTorsionMaterialFile,
                  Data.Materials, Data.Wires)) {
    return false;
  }

  if (hasSettings) SetBoxTexts(Data, savedTexts);
  ShowDataSet(materialRow);
  return FinishLoad(commandLine, hasSettings);
}

}  // namespace zel
