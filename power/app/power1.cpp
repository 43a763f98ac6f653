// The shaft power window: construction of its controls in the places of its
// design (in twips), the menus and the wiring of the handlers.
#include "power/app/power1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/window_glue.h"
#include "platform/key_press_hook.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "power/files/power_undo.h"

namespace zel::power {

namespace {

// The right margin comes out equal to kLeft: the results frame starts at 120 + 6720 + 60 = 6900
// and is 5565 wide, so it ends at 12465, 120 short of this width. A change here widens only the
// results, as the input frames keep kInputWidth.
constexpr int kWidth = 12585;
constexpr int kHeight = 10350;  // the client area below the menu bar
constexpr int kRowHeight = 285;
constexpr int kLeft = 120;
constexpr int kInputWidth = 6720;
// Columns of the input frames: number, name, then three boxes with their ">".
constexpr int kNumLeft = 90, kNumWidth = 300;
constexpr int kNameLeft = 420, kNameWidth = 1560;
// Each box and its ">" button take 1170 + 300 = 1470, so a column ends 90 before the next one
// starts (2040 + 1470 = 3510, then 3600). The last ends at 6630, 90 inside kInputWidth.
constexpr int kBoxLeft[3] = {2040, 3600, 5160};
constexpr int kBoxWidth = 1170;
constexpr int kAssistWidth = 300;
// Columns of the result frames: number, then five values.
constexpr int kResNumWidth = 330;
// Five columns at a pitch of 960 + 30 end at 420 + 4 * 990 + 960 = 5340, just inside the 5385 that
// BuildResults leaves for a table.
constexpr int kResLeft = 420, kResWidth = 960;

// For indexing arrays with int loop counters; a negative value would wrap to a huge index, so it
// must be zero or more.
size_t U(int i) { return static_cast<size_t>(i); }

// Word wrap lets a long heading use a second line when the caller passes two row heights; with the
// default height there is room for one.
QLabel* Caption(QWidget* parent, const char* text, int left, int top, int width, int height = kRowHeight) {
  QLabel* l = NewCaption(parent, text);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  PlaceTwips(l, left, top, width, height);
  return l;
}

// Makes the box without any handler; ConnectHandlers adds those once all the boxes exist.
QLineEdit* NumberBox(QWidget* parent, int left, int top, int width) {
  auto* e = new QLineEdit(parent);
  e->setAlignment(Qt::AlignRight);
  // Text reaches the box only through its key handler.
  e->setContextMenuPolicy(Qt::NoContextMenu);
  // A drop changes the text without a key press, so it would get past the key filter and leave
  // UndoOldText, the undo step's old value, out of date.
  e->setAcceptDrops(false);
  PlaceTwips(e, left, top, width, kRowHeight);
  return e;
}

// Built on NumberBox, so the context menu and drops are shut off here too: the names and the title
// also record their undo steps from UndoOldText.
QLineEdit* TextBox(QWidget* parent, int left, int top, int width) {
  QLineEdit* e = NumberBox(parent, left, top, width);
  e->setAlignment(Qt::AlignLeft);
  return e;
}

QPushButton* AssistButton(QWidget* parent, int left, int top) {
  QPushButton* b = NewButton(parent, ">", "Ｘ座標の入力アシスタントを開きます");
  // A click leaves the keyboard focus where it was instead of moving it to the button.
  b->setFocusPolicy(Qt::NoFocus);
  PlaceTwips(b, left, top, kAssistWidth, kRowHeight);
  return b;
}

// The height of 255 leaves a gap of 15 between lines in the result tables, whose rows are 270
// apart.
QLabel* Result(QWidget* parent, int left, int top, int width = kResWidth) {
  QLabel* l = NewResultLabel(parent);
  PlaceTwips(l, left, top, width, kRowHeight - 30);
  return l;
}

// Being checkable does not make two buttons exclude each other; the button groups in BuildSwitches
// do that.
QPushButton* OptionButton(QWidget* parent, const char* caption, int left, int top, int width) {
  QPushButton* b = NewButton(parent, caption);
  b->setCheckable(true);
  PlaceTwips(b, left, top, width, kRowHeight + 30);
  return b;
}

}  // namespace

// Members are initialised in the order the class declares them: File and Undo come before Memory,
// which is given both, and st_ comes last. That is why MakeDocument takes `st` as an argument: st_
// is not yet bound when it runs.
Power1::Power1(ProgramState& st, QWidget* parent)
    : QMainWindow(parent),
      File(st.Report.ReportSettings),
      Undo(PowerUndoConfig(), MakeUndoHooks()),
      Memory(st.StartUp, &Undo, MemoryHooks{File.Access(), {}, kItemMemoryRead}),
      Document(MakeDocument(st)),
      st_(st) {
  setWindowTitle(Q(kPowerCaption));
  setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  // These two callbacks read and fill the controls, so they may run only after the Build methods
  // below have made them.
  File.Current = [this] { return CurrentData(); };
  File.Apply = [this](const PowerData& d) { ApplyData(d); };
  Central = new QWidget(this);
  setCentralWidget(Central);
  // The Build methods come before ConnectHandlers and ShowCaptions, which use the control pointers
  // without a null test. The captions are spread over three of them: the load captions 0 to 3 are
  // made in BuildInputs and number 4 in BuildResults, the control data captions in BuildSwitches.
  BuildTopBand();
  BuildInputs();
  BuildSwitches();
  BuildResults();
  BuildMenus();
  ConnectHandlers();
  ShowTextFromStart(Central);
  ShowCaptions();
  Central->setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  // The menu bar's height is added to the client height, so the menus must be built by now: the
  // bar's size hint depends on what it holds.
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight) + menuBar()->sizeHint().height());
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
}

Power1::~Power1() = default;

// ---- construction ------------------------------------------------------------------------

void Power1::BuildTopBand() {
  QWidget* c = Central;
  BuildFileButtons(c, {Frame6, BtnNew, BtnRead, BtnSave});
  BtnNew->setToolTip(Q("現データを消去して新規に設定していきます"));
  BuildReportButtons(c, BtnPrintConfig, "印刷の設定をします", BtnPreView, "計算結果をフルプレビュー表示します");
  BuildUndoButtons(c, 4530, BtnUndoRedo);

  FrmOutput = new QGroupBox(c);
  PlaceTwips(FrmOutput, kLeft, 630, 5640, 600);
  BuildOutputButtons(FrmOutput, {60, 615, 600}, kOutputButtonTips,
                     {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy,
                      BtnExcelOut});
  BtnCsvOut->setToolTip(Q("計算結果をＣＳＶテキストファイルに出力します"));
  BtnHtmlOut->setToolTip(Q("イメージ付き計算結果をＨＴＭＬ形式で出力します。"));
  // The window has no picture: no CAD, DXF or bitmap output. The remaining
  // buttons close up from the left.
  for (QPushButton* b : {BtnCadOut, BtnDxfOut, BtnBmpOut}) b->hide();
  const std::array<QPushButton*, 6> shown{BtnPrintOut, BtnPdfOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut};
  // A pitch of 585 for buttons 570 wide leaves 15 between them; the sixth starts at 60 + 5 * 585 =
  // 2985 and ends at 3555.
  for (size_t i = 0; i < shown.size(); ++i) PlaceTwips(shown[i], 60 + 585.0 * static_cast<double>(i), 150, 570, 390);
  // Narrows the frame to its six buttons, 60 + 3510 + 30 = 3600, so that it ends at 3720, clear of
  // the memory frame at 3750. The first width of 5640 would have run beneath it.
  PlaceTwips(FrmOutput, kLeft, 630, 60 + 585 * 6 + 30, 600);

  FrmMemory = new MemoryFrame(Memory, c);
  PlaceTwips(FrmMemory, 3750, 630, 8820, 600);
}

void Power1::BuildInputs() {
  QWidget* c = Central;
  Caption(c, "計算タイトル", kLeft, 1290, 1200);
  TxtTitle = TextBox(c, kLeft + 1230, 1290, kInputWidth - 1230);

  // A top of 240 doubles as the sign of the control shaft, whose speed heading is two lines high;
  // the other two frames pass 255 and get one line. Moving the control shaft's heading therefore
  // also changes its height.
  auto heads = [&](QGroupBox* f, int top, const char* second) {
    Caption(f, "名称", kNameLeft, top, kNameWidth);
    Caption(f, second, kBoxLeft[0], top, kBoxWidth + kAssistWidth, top == 240 ? 2 * kRowHeight : kRowHeight);
  };
  // `r` is the row's index in the arrays shared by the three input frames: 0 for the control
  // shaft, 1 to 8 for the driven shafts, 9 to 12 for the linear parts. ConnectHandlers and
  // CurrentInputs go through every index below kRows, so none may be left without its boxes.
  auto row = [&](QGroupBox* f, int r, int top) {
    TxtName[U(r)] = TextBox(f, kNameLeft, top, kNameWidth);
    TxtNrpm[U(r)] = NumberBox(f, kBoxLeft[0], top, kBoxWidth);
    TxtGD2[U(r)] = NumberBox(f, kBoxLeft[1], top, kBoxWidth);
    TxtFuka[U(r)] = NumberBox(f, kBoxLeft[2], top, kBoxWidth);
    BtnGetSunpouN[U(r)] = AssistButton(f, kBoxLeft[0] + kBoxWidth, top);
    BtnGetSunpouG[U(r)] = AssistButton(f, kBoxLeft[1] + kBoxWidth, top);
    BtnGetSunpouF[U(r)] = AssistButton(f, kBoxLeft[2] + kBoxWidth, top);
  };

  auto* shaft = new QGroupBox(Q("制御軸"), c);
  PlaceTwips(shaft, kLeft, 1650, kInputWidth, 1170);
  heads(shaft, 240, "定格回転数　　　　　(rpm)");
  // The control shaft's headings are two labels one above the other, here 0 over 6. They stay
  // blank until ShowCaptions fills them, since their texts change with the unit system.
  LblGD2[0] = Caption(shaft, "", kBoxLeft[1], 240, kBoxWidth + kAssistWidth);
  LblGD2[6] = Caption(shaft, "", kBoxLeft[1], 240 + kRowHeight, kBoxWidth + kAssistWidth);
  LblFuka1[0] = Caption(shaft, "", kBoxLeft[2], 240, kBoxWidth + kAssistWidth);
  LblFuka1[3] = Caption(shaft, "", kBoxLeft[2], 240 + kRowHeight, kBoxWidth + kAssistWidth);
  row(shaft, 0, 840);

  auto* driven = new QGroupBox(Q("従動軸"), c);
  PlaceTwips(driven, kLeft, 2880, kInputWidth, 3060);
  heads(driven, 255, "回転数");
  LblGD2[1] = Caption(driven, "", kBoxLeft[1], 255, kBoxWidth + kAssistWidth);
  LblFuka1[1] = Caption(driven, "", kBoxLeft[2], 255, kBoxWidth + kAssistWidth);
  for (int n = 1; n <= 8; ++n) {
    // Row 1 lies at 570, under the heading that ends at 540; row 8 lies at 2670 and ends at 2955,
    // inside the frame's 3060.
    const int top = 270 + 300 * n;
    Caption(driven, std::to_string(n).c_str(), kNumLeft, top, kNumWidth);
    row(driven, n, top);
  }

  auto* linear = new QGroupBox(Q("直動部"), c);
  PlaceTwips(linear, kLeft, 6000, kInputWidth, 1860);
  heads(linear, 255, "速度(m/s)");
  LblGD2[2] = Caption(linear, "", kBoxLeft[1], 255, kBoxWidth + kAssistWidth);
  LblFuka1[2] = Caption(linear, "", kBoxLeft[2], 255, kBoxWidth + kAssistWidth);
  for (int n = 1; n <= 4; ++n) {
    const int top = 270 + 300 * n;
    Caption(linear, std::to_string(n).c_str(), kNumLeft, top, kNumWidth);
    // The linear parts follow the eight driven shafts in the arrays: the part shown as 1 is row 9,
    // the one shown as 4 is row 12.
    row(linear, 8 + n, top);
  }
}

void Power1::BuildSwitches() {
  auto* settings = new QGroupBox(Q("設定"), Central);
  PlaceTwips(settings, kLeft, 7920, 2520, 1560);
  Caption(settings, "単位系", 90, 240, 2340);
  OptGD2[0] = OptionButton(settings, "ＧＤ＾２(工学)", 90, 525, 1170);
  OptGD2[1] = OptionButton(settings, "Ｉ (ＳＩ単位)", 1260, 525, 1170);
  Caption(settings, "制御方法", 90, 870, 2340);
  OptSeigyo[0] = OptionButton(settings, "制御トルク", 90, 1155, 1170);
  OptSeigyo[1] = OptionButton(settings, "制御時間", 1260, 1155, 1170);
  // One group for each pair, so that choosing a unit leaves the control method alone. In an
  // exclusive group a click on the checked button does not uncheck it; only choosing the other
  // does. The position in the pair is the value the model holds: 0 or 1 in UnitSI and
  // ControlByTime.
  for (auto* pair : {&OptGD2, &OptSeigyo}) {
    auto* group = new QButtonGroup(settings);
    group->setExclusive(true);
    group->addButton((*pair)[0]);
    group->addButton((*pair)[1]);
  }

  auto* control = new QGroupBox(Q("制御データ（制御軸基準）"), Central);
  PlaceTwips(control, kLeft + 2580, 7920, kInputWidth - 2580, 1560);
  // The first three rows are the torques or times that ApplyControlMethod rewrites on a switch;
  // the fourth, the speed after the change, is left as it is.
  for (int k = 0; k < 4; ++k) {
    const int top = 255 + 315 * k;
    LblSeigyo[U(k)] = NewCaption(control, "");
    PlaceTwips(LblSeigyo[U(k)], 90, top, 1800, kRowHeight);
    TxtSeigyo[U(k)] = NumberBox(control, 1920, top, 1500);
    BtnGetSunpouS[U(k)] = AssistButton(control, 3420, top);
  }
}

void Power1::BuildResults() {
  auto* results = new QGroupBox(Q("計算結果"), Central);
  const int width = kWidth - kLeft - kInputWidth - 180;
  PlaceTwips(results, kLeft + kInputWidth + 60, 1290, width, 8970);
  const int inner = width - 180;

  auto* power = new QGroupBox(Q("動力・制御関係"), results);
  PlaceTwips(power, 90, 240, inner, 2220);
  const int capW = 1500, valW = 1080;
  Caption(power, "定格動力(kW)", 90, 255, capW);
  LblPower[0] = Result(power, 90 + capW, 255, valW);
  Caption(power, "変速後動力(kW)", 90 + capW + valW + 60, 255, capW);
  LblPower[1] = Result(power, 90 + 2 * capW + valW + 60, 255, valW);
  Caption(power, "定格回転数(rpm)", 90, 570, capW);
  LblNrpm[0] = Result(power, 90 + capW, 570, valW);
  Caption(power, "変速後回転数", 90 + capW + valW + 60, 570, capW);
  LblNrpm[1] = Result(power, 90 + 2 * capW + valW + 60, 570, valW);
  // The three phase columns start at 1650, 2790 and 3930, a value's width and 60 apart, each
  // headed by its phase.
  const int colLeft = 90 + capW + 60;
  const char* phases[] = {"起動時", "制動時", "変速時"};
  for (int k = 0; k < 3; ++k) Caption(power, phases[k], colLeft + k * (valW + 60), 930, valW);
  Caption(power, "制御ﾄﾙｸ", 90, 1230, capW / 2 + 60);
  // The torque caption is split in two labels that together are capW wide (810 + 690), because
  // this second part holds a unit text that ShowCaptions replaces.
  LblFuka1[4] = Caption(power, "", 90 + capW / 2 + 60, 1230, capW / 2 - 60);
  Caption(power, "制御時間(sec)", 90, 1545, capW);
  Caption(power, "最大動力(kW)", 90, 1860, capW);
  // One array for each phase, in the order of `phases`: element 0 is the phase's torque and
  // element 1 its time. The phase's greatest power goes to LblPower 2 to 4, after the rated power
  // and the power after the change.
  std::array<std::array<QLabel*, 2>*, 3> pairs{&LblT1, &LblT2, &LblT3};
  for (int k = 0; k < 3; ++k) {
    const int left = colLeft + k * (valW + 60);
    (*pairs[U(k)])[0] = Result(power, left, 1230, valW);
    (*pairs[U(k)])[1] = Result(power, left, 1545, valW);
    LblPower[U(2 + k)] = Result(power, left, 1860, valW);
  }

  // The referred values of a group of rows: two heading lines, then a line a row.
  auto table = [&](const char* caption, int top, int firstRow, int rows, int gd2Label, const char* loadHead,
                   const char* countHead, bool numbered) {
    auto* f = new QGroupBox(Q(caption), results);
    // The frame's title band, two heading lines, the rows and a bottom margin: one row gives 255 +
    // 570 + 270 + 90 = 1185, eight give 3075.
    const int height = 255 + 2 * kRowHeight + 270 * rows + 90;
    PlaceTwips(f, 90, top, inner, height);
    LblGD2[U(gd2Label)] = Caption(f, "", kResLeft, 240, kResWidth, 2 * kRowHeight);
    Caption(f, loadHead, kResLeft + kResWidth + 30, 240, kResWidth, 2 * kRowHeight);
    // Spans the three phase columns and the two gaps of 30 between them.
    Caption(f, countHead, kResLeft + 2 * (kResWidth + 30), 240, 3 * kResWidth + 60);
    for (int k = 0; k < 3; ++k) Caption(f, phases[k], kResLeft + (2 + k) * (kResWidth + 30), 240 + kRowHeight, kResWidth);
    for (int i = 0; i < rows; ++i) {
      // The index is the one BuildInputs uses, so a result stands for the input row of the same
      // index, while the number shown starts at 1 in each table: row 9 is shown as 1.
      const int r = firstRow + i;
      const int y = 255 + 2 * kRowHeight + 270 * i;
      if (numbered) Caption(f, std::to_string(i + 1).c_str(), 60, y, kResNumWidth);
      LblTouGD2[U(r)] = Result(f, kResLeft, y);
      LblTouFuka[U(r)] = Result(f, kResLeft + kResWidth + 30, y);
      LblN1[U(r)] = Result(f, kResLeft + 2 * (kResWidth + 30), y);
      LblN2[U(r)] = Result(f, kResLeft + 3 * (kResWidth + 30), y);
      LblN3[U(r)] = Result(f, kResLeft + 4 * (kResWidth + 30), y);
    }
    // The top for the next table, 30 below this one: the tables start at 2490, 3705 and 6810, and
    // the last ends at 8805, inside the results frame's 8970.
    return top + height + 30;
  };
  int top = 2490;
  top = table("制御軸データ", top, 0, 1, 3, "等価総負荷ﾄﾙｸ", "制御時回転回数(回)", false);
  top = table("従動軸データ", top, 1, 8, 4, "等価負荷ﾄﾙｸ", "制御時回転回数(回)", true);
  table("直動部データ", top, 9, 4, 5, "等価負荷ﾄﾙｸ", "制御時移動距離(m)", true);
}

void Power1::BuildMenus() {
  StandardMenuTargets targets = ButtonMenuTargets();
  // The buttons BuildTopBand hides are taken out of the targets too, so that the menus are not
  // tied to outputs this window does not offer.
  targets.BtnCadOut = targets.BtnDxfOut = targets.BtnBmpOut = nullptr;
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuTmpConfig_Click = [this] { MnuTmpConfig_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
}

void Power1::ConnectHandlers() {
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(BtnUndoRedo[U(i)], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
    // A programmatic selection runs the handler too; the handler's own guard
    // decides.
    connect(OptGD2[U(i)], &QPushButton::toggled, this, [this, i](bool on) {
      // A switch toggles both buttons of the pair, one off and one on; only the one going on names
      // the choice. When the unit question is declined, OptGD2_Click checks the old button again,
      // which comes back here and ends at once because its index equals Model.UnitSI.
      if (on) OptGD2_Click(i);
    });
    connect(OptSeigyo[U(i)], &QPushButton::toggled, this, [this, i](bool on) {
      if (on) OptSeigyo_Click(i);
    });
  }
  // Key presses are handled before the text changes, so UndoOldText already holds the former text
  // when NumberBox_Change records the step. `item` and `index` must be those BoxOf maps back to
  // this same box, or the step would record another box's text.
  auto numberBox = [this](QLineEdit* box, int item, int index, AssistBox kind) {
    // The label is worked out when asked for, not here, so it follows the captions after a switch
    // of units or method.
    NameNumberBox(box, [this, kind, index] { return AssistLabel(kind, index, captions_, controlCaptions_); });
    // textChanged also fires for setText, so code that fills a box lands here too: CalcLock holds
    // back the calculation, but DataChanged is still set and RecordUndo still called. OptGD2_Click
    // and OptSeigyo_Click therefore set UndoReady to 0 around their work.
    connect(box, &QLineEdit::textChanged, this, [this, item, index] { NumberBox_Change(item, index); });
    OnKeyPress(box, [this, box](int& k) { Box_KeyPress(box, true, k); });
    // With the whole text selected, the next character typed replaces the old value.
    OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
  };
  auto textBox = [this](QLineEdit* box, int item, int index) {
    DeclareTextBox(box);
    connect(box, &QLineEdit::textChanged, this, [this, item, index] { TextBox_Change(item, index); });
    OnKeyPress(box, [this, box](int& k) { Box_KeyPress(box, false, k); });
  };
  // BoxOf ignores the index for the title, which has a single box.
  textBox(TxtTitle, kItemTitle, 1);
  for (int r = 0; r < kRows; ++r) {
    textBox(TxtName[U(r)], kItemName, r);
    numberBox(TxtNrpm[U(r)], kItemNrpm, r, AssistBox::Nrpm);
    numberBox(TxtGD2[U(r)], kItemGD2, r, AssistBox::GD2);
    numberBox(TxtFuka[U(r)], kItemFuka, r, AssistBox::Fuka);
    connect(BtnGetSunpouN[U(r)], &QPushButton::clicked, this, [this, r] { BtnGetSunpou_Click(AssistBox::Nrpm, r); });
    connect(BtnGetSunpouG[U(r)], &QPushButton::clicked, this, [this, r] { BtnGetSunpou_Click(AssistBox::GD2, r); });
    connect(BtnGetSunpouF[U(r)], &QPushButton::clicked, this, [this, r] { BtnGetSunpou_Click(AssistBox::Fuka, r); });
  }
  // A member's speed and GD^2 are part of its row: blank only in a row
  // left wholly empty. A row that holds a name, a speed, a GD^2 or a load
  // is a member of the drive train, whatever is missing: the totals and the
  // outputs never take it as absent, nor its blank as 0.
  for (int r = 0; r < kRows; ++r) {
    const auto named = [this, r] { return !TrimBlanks(S(TxtName[U(r)]->text())).empty(); };
    // Takes `named` and `r` by copy, as the test outlives this pass of the loop, and reads the
    // boxes afresh at each call.
    const auto inUse = [this, r, named] {
      const auto holds = [](const QLineEdit* box) { return !TrimBlanks(S(box->text())).empty(); };
      // The 0 a named row shows for its blank load is the program's, not
      // an entry: the row emptied of the rest is empty.
      const QLineEdit* load = TxtFuka[U(r)];
      // With the other boxes blank, a load of "0" leaves the row empty, while a load of "5" puts
      // it in use and so makes its speed and GD^2 required.
      return named() || holds(TxtNrpm[U(r)]) || holds(TxtGD2[U(r)]) || (holds(load) && Val(S(load->text())) != 0);
    };
    RequireNumber(TxtNrpm[U(r)], inUse);
    RequireNumber(TxtGD2[U(r)], inUse);
    // A member's load left blank is none.
    ShowBlankAsZero(TxtFuka[U(r)], named);
  }
  for (int k = 0; k < 4; ++k) {
    numberBox(TxtSeigyo[U(k)], kItemSeigyo, k, AssistBox::Seigyo);
    // A time of 0 leaves the step's torque at its last value: a blank time
    // is no number.
    if (k < 3) RequireNumber(TxtSeigyo[U(k)], [this] { return Model.ControlByTime != 0; });
    // No speed after the change is no third step.
    if (k == 3) TakeBlankAsNoEntry(TxtSeigyo[U(k)]);
    connect(BtnGetSunpouS[U(k)], &QPushButton::clicked, this, [this, k] { BtnGetSunpou_Click(AssistBox::Seigyo, k); });
  }
  ConnectOutputButtons(this, {
      {BtnPreView, &Power1::BtnPreView_Click}, {BtnPrintConfig, &Power1::BtnPrintConfig_Click},
      {BtnPdfOut, &Power1::BtnPdfOut_Click},   {BtnPrintOut, &Power1::BtnPrintOut_Click},
      {BtnCsvOut, &Power1::BtnCsvOut_Click},   {BtnHtmlOut, &Power1::BtnHtmlOut_Click},
      {BtnClipCopy, &Power1::BtnClipCopy_Click}, {BtnExcelOut, &Power1::BtnExcelOut_Click}});
}

// Shows captions_ and controlCaptions_ as they stand, so a switch must replace them before it
// calls this.
void Power1::ShowCaptions() {
  for (size_t i = 0; i < LblGD2.size(); ++i) LblGD2[i]->setText(Q(captions_.LblGD2[i]));
  for (size_t i = 0; i < LblFuka1.size(); ++i) LblFuka1[i]->setText(Q(captions_.LblFuka1[i]));
  for (size_t k = 0; k < LblSeigyo.size(); ++k) LblSeigyo[k]->setText(Q(controlCaptions_[k]));
}

// Copies the texts of the last calculation. While CalcLock is 1, CalcPower returns before it gets
// here and the window keeps showing the earlier results.
void Power1::ShowLabels() {
  const PowerLabels& l = Labels;
  for (size_t i = 0; i < 5; ++i) LblPower[i]->setText(Q(l.LblPower[i]));
  for (size_t i = 0; i < 2; ++i) {
    LblNrpm[i]->setText(Q(l.LblNrpm[i]));
    LblT1[i]->setText(Q(l.LblT1[i]));
    LblT2[i]->setText(Q(l.LblT2[i]));
    LblT3[i]->setText(Q(l.LblT3[i]));
  }
  for (size_t r = 0; r < U(kRows); ++r) {
    LblTouGD2[r]->setText(Q(l.LblTouGD2[r]));
    LblTouFuka[r]->setText(Q(l.LblTouFuka[r]));
    LblN1[r]->setText(Q(l.LblN1[r]));
    LblN2[r]->setText(Q(l.LblN2[r]));
    LblN3[r]->setText(Q(l.LblN3[r]));
  }
}

}  // namespace zel::power
