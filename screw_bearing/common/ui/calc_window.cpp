// The shared window of the screw and bearing calculators: its controls, its
// load sequence, the input boxes' handlers, the unit switch and End.
#include "screw_bearing/common/ui/calc_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/files.h"
#include "common/format.h"
#include "common/input_assist.h"
#include "common/textio.h"
#include "common/message_style.h"
#include "common/startup.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/twips_layout.h"
#include "frame/data_file_commands.h"
#include "frame/settings_lines.h"
#include "frame/ui/report_buttons.h"
#include "frame/ui/window_glue.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr double kBandTop = 60, kBandHeight = 420;
constexpr double kFrameWidth = 4260;
constexpr double kRowHeight = 300;
constexpr double kResultStep = 330;

// Undo without snapshot files: every item is a field step.
UndoConfig InMemoryConfig() { return InMemoryUndoConfig(); }

}  // namespace

void ConnectOptionSet(QObject* owner, const std::vector<QRadioButton*>& set, std::function<void(int)> handler) {
  for (size_t i = 0; i < set.size(); ++i) {
    QObject::connect(set[i], &QRadioButton::toggled, owner, [handler, i](bool on) {
      if (on) handler(static_cast<int>(i));
    });
  }
}

CalcWindow::CalcWindow(ProgramState& st, CalcWindowSetup setup, QWidget* parent)
    : QMainWindow(parent), St(st), Undo(InMemoryConfig(), {}), Setup(std::move(setup)) {
  setWindowTitle(Q(Setup.Caption));
  Settings = DefaultCalcSettings(*Setup.Settings);
  UndoHooks hooks;
  hooks.PutBack = PutBackInPlace(this, [this](int item, int, const std::string& value, char) {
    if (item >= kItemTxtData0 && item < kItemTxtData0 + 3) {
      const int box = item - kItemTxtData0;
      // A box that already holds the value is left alone, the focus too.
      if (S(TxtData[static_cast<size_t>(box)]->text()) == value) return;
      SetBoxText(box, value);
      if (QWidget* target = FocusTargetOf(box)) target->setFocus();
      return;
    }
    PutBackItem(item, value);
  });
  hooks.Text = [this](int item, int) -> std::optional<std::string> {
    if (item >= kItemTxtData0 && item < kItemTxtData0 + 3) return S(TxtData[static_cast<size_t>(item - kItemTxtData0)]->text());
    return ItemText(item);
  };
  hooks.ButtonsChanged = [this](bool undo, bool redo) {
    BtnUndoRedo[0]->setEnabled(undo);
    BtnUndoRedo[1]->setEnabled(redo);
  };
  Undo = UndoEngine(InMemoryConfig(), std::move(hooks));
  BuildControls();
  BuildMenus();
  ConnectHandlers();
  ConnectOutputs();
  ShowTextFromStart(Surface);
}

CalcWindow::~CalcWindow() = default;

void CalcWindow::BuildControls() {
  Surface = new QWidget(this);
  setCentralWidget(Surface);
  Surface->setFixedSize(TwipsToPixels(Setup.WidthTwips), TwipsToPixels(Setup.HeightTwips));

  // The toolbar: report settings and outputs, then undo and redo.
  struct Tool {
    QPushButton** button;
    const char* caption;
    const char* tip;
  };
  const Tool tools[] = {
      {&BtnPrintConfig, "設定&C", "計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。"},
      {&BtnPreView, "プレビュー", "計算結果をフルプレビュー表示します\n"},
      {&BtnPrintOut, "印刷&P", "直ちに計算書を印刷します"},
      {&BtnPdfOut, "PD&F", "プレビューを表示して計算結果をPDF形式で出力します。"},
      {&BtnCsvOut, "CS&V", "計算結果をＣＳＶテキストファイルに出力します"},
      {&BtnClipCopy, "COP&Y", "クリップボードにコピー"},
      {&BtnExcelOut, "E&XL", "計算結果をコピーしてからエクセルを起動して貼り付け"},
      {&BtnUndoRedo[0], "元に戻す", "元に戻す 入力"},
      {&BtnUndoRedo[1], "やり直し", "やり直し 入力"},
  };
  double left = 120;
  for (const Tool& t : tools) {
    *t.button = NewButton(Surface, t.caption, t.tip);
    if (t.button == &BtnUndoRedo[0]) left += 240;
    PlaceTwips(*t.button, left, kBandTop, 780, kBandHeight);
    left += 810;
  }
  for (QPushButton* b : {BtnPreView, BtnPrintOut, BtnPdfOut, BtnCsvOut, BtnClipCopy, BtnExcelOut, BtnUndoRedo[0],
                         BtnUndoRedo[1]}) {
    b->setEnabled(false);
  }

  const double x = Setup.InputLeft;
  auto frame = [this, x](const char* caption, double top, double height) {
    auto* f = new QGroupBox(Q(caption), Surface);
    PlaceTwips(f, x, top, kFrameWidth, height);
    return f;
  };
  auto options = [](QGroupBox* f, const std::vector<const char*>& captions) {
    const double width = (kFrameWidth - 240) / static_cast<double>(captions.size());
    std::vector<QRadioButton*> set;
    for (size_t i = 0; i < captions.size(); ++i) {
      auto* r = new QRadioButton(Q(captions[i]), f);
      PlaceTwips(r, 180 + width * static_cast<double>(i), 270, width - 60, 285);
      set.push_back(r);
    }
    return set;
  };
  FrmUnit = frame("単位系選択", 600, 660);
  const auto units = options(FrmUnit, {"ＳＩ単位", "工学単位"});
  std::copy(units.begin(), units.end(), OptTanni.begin());
  Frame1 = frame(Setup.TypeFrame, 1320, 660);
  const auto types = options(Frame1, {Setup.TypeOptions[0], Setup.TypeOptions[1]});
  std::copy(types.begin(), types.end(), OptType.begin());
  Frame2 = frame("入力条件", 2040, 960);
  OptClc = options(Frame2, Setup.ModeOptions);

  Frame3 = frame("入力データ", 3060, 1380);
  for (size_t i = 0; i < 3; ++i) {
    const double top = 300 + 360 * static_cast<double>(i);
    LblData[i] = NewCaption(Frame3, Setup.DataCaptions[i]);
    PlaceTwips(LblData[i], 120, top, 1800, kRowHeight);
    TxtData[i] = new QLineEdit(Frame3);
    TxtData[i]->setAlignment(Qt::AlignRight);
    NameNumberBox(TxtData[i], LblData[i]);  // its caption follows the kind of calculation
    // Nothing is calculated from a blank box, as from one not above 0.
    TakeBlankAsNoEntry(TxtData[i]);
    PlaceTwips(TxtData[i], 1920, top, kUnitCaptionLeft - 30 - 1920, kRowHeight);
    BtnGetSunpou[i] = NewButton(Frame3, ">", "Ｘ座標の入力アシスタントを開きます");
    PlaceTwips(BtnGetSunpou[i], 3900, top, 270, kRowHeight);
  }
  // Units behind the boxes: LblTan(0) and (1) beside boxes 0 and 1; the
  // window places the others.
  for (int i = 0; i < Setup.UnitLabels; ++i) LblTan.push_back(NewCaption(Frame3, ""));
  PlaceTwips(LblTan[0], kUnitCaptionLeft, 300, kUnitCaptionWidth, kRowHeight);
  PlaceTwips(LblTan[1], kUnitCaptionLeft, 660, kUnitCaptionWidth, kRowHeight);

  const double resultTop = 4500;
  const double resultHeight = 330 + kResultStep * Setup.ResultRows;
  Label2 = NewCaption(Surface, "データを入力するとここに計算結果が表示されます。");
  Label2->setWordWrap(true);
  PlaceTwips(Label2, x + 120, resultTop + 300, kFrameWidth - 240, 600);
  FrmClc = frame("計算結果", resultTop, resultHeight);
  FrmClc->setAutoFillBackground(true);
  for (int i = 0; i < Setup.ResultRows; ++i) {
    const double top = 270 + kResultStep * i;
    LblKm.push_back(NewCaption(FrmClc, ""));
    PlaceTwips(LblKm.back(), 120, top, 2500, kRowHeight);
    LblClc.push_back(NewResultLabel(FrmClc));
    PlaceTwips(LblClc.back(), 2640, top, 1000, kRowHeight);
  }
  FrmClc->hide();
}

void CalcWindow::BuildMenus() {
  StandardMenuTargets targets;
  targets.BtnPrintOut = BtnPrintOut;
  targets.BtnPdfOut = BtnPdfOut;
  targets.BtnCsvOut = BtnCsvOut;
  targets.BtnExcelOut = BtnExcelOut;
  targets.BtnPrintConfig = BtnPrintConfig;
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { OpenTutorial(St.StartUp.AppPath, kCommonTutorial); };
  BuildStandardMenus(menuBar(), *this, targets);
  if (MnuPrintConfig && !Setup.PrintConfigMenu.empty()) MnuPrintConfig->setText(Q(Setup.PrintConfigMenu));
}

void CalcWindow::ConnectHandlers() {
  for (size_t i = 0; i < 3; ++i) {
    const int index = static_cast<int>(i);
    connect(TxtData[i], &QLineEdit::textChanged, this, [this, index] { TxtData_Change(index); });
    OnGotFocus(TxtData[i], [this, index] { TxtData_GotFocus(index); });
    OnKeyPress(TxtData[i], [this, index](int& k) { TxtData_KeyPress(index, k); });
  }
  ConnectOptionSet(this, {OptTanni.begin(), OptTanni.end()}, [this](int i) { OptTanni_Click(i); });
  for (size_t i = 0; i < BtnGetSunpou.size(); ++i) {
    connect(BtnGetSunpou[i], &QPushButton::clicked, this, [this, i] { BtnGetSunpou_Click(static_cast<int>(i)); });
  }
  for (size_t i = 0; i < BtnUndoRedo.size(); ++i) {
    connect(BtnUndoRedo[i], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(static_cast<int>(i)); });
  }
  PreviewKeys(this, [this](int& k) { Form_KeyPress(k); });
}

// ---- load and end ------------------------------------------------------------------------

const CalculatorConstants& ScrewBearingProfile() {
  static const CalculatorConstants profile = [] {
    CalculatorConstants c;
    c.memoryColours = false;
    c.evaluationColours = false;
    c.sections = {{"INP_DATA", 2, {kReportItemWidthMm, 40}}, {"RES_DATA", 2, {kReportItemWidthMm, 40}}};
    c.PrintDocName = "Korvanaゼルヴァ";
    return c;
  }();
  return profile;
}

bool CalcWindow::Form_Load() {
  if (!StartUpCommon(St.StartUp, St.Report, this, ScrewBearingProfile(), StartEnv)) return false;

  StartCaption = S(windowTitle());
  const double width = PixelsToTwips(sizeHint().width());
  const double height = PixelsToTwips(sizeHint().height());
  Settings.Left = (platform().ScreenWidthTwips() - width) / 2;
  Settings.Top = (platform().ScreenHeightTwips() - height) / 2;
  SetSampleFolders(Settings, St);
  Undo.UndoStep = 100;
  InitUndo();
  RecordEnabled0() = 0;
  St.Assist.SunRoundIndex = 2;
  ReadCalcSettings(*Setup.Settings, Settings, St);

  SuppressCalc = 1;
  RestoreControls();
  MoveWindowTwips(this, Settings.Left, Settings.Top);
  SuppressCalc = 0;
  Starting = true;
  Calculate();
  Starting = false;
  RecordEnabled0() = -1;
  RecordEnabled1() = -1;
  show();
  Form_Activate();
  return true;
}

void CalcWindow::Form_Activate() { UpdateOutputButtons(); }

void CalcWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

bool CalcWindow::SaveSettings() {
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  CollectSettings();
  return SaveCalcSettings(*Setup.Settings, Settings, St);
}

void CalcWindow::MnuEnd_Click() {
  SayIfSettingsNotWritten(SaveSettings(), Setup.Settings->FileName);
  close();
}

void CalcWindow::MnuTutorial_Click() { OpenTutorial(St.StartUp.AppPath, Setup.TutorialPdf); }

// ---- results and outputs -----------------------------------------------------------------

bool CalcWindow::ResultShown() const { return !FrmClc->isHidden(); }

void CalcWindow::ShowResult(bool shown) {
  FrmClc->setVisible(shown);
  Label2->setVisible(!shown);
}

void CalcWindow::UpdateOutputButtons() {
  const bool on = ResultShown();
  for (QPushButton* b : {BtnPdfOut, BtnPrintOut, BtnCsvOut, BtnClipCopy, BtnExcelOut, BtnPreView}) b->setEnabled(on);
  if (MnuFileOut) MnuFileOut->setEnabled(on);
  if (MnuPrintOut) MnuPrintOut->setEnabled(on);
  if (MnuExcelOut) MnuExcelOut->setEnabled(on);
  BtnPrintConfig->setEnabled(true);
  if (MnuPrintConfig) MnuPrintConfig->setEnabled(true);
}

// ---- input boxes -------------------------------------------------------------------------

void CalcWindow::SetBoxText(int index, const std::string& text) {
  TxtData[static_cast<size_t>(index)]->setText(Q(text));
}

std::array<std::string, 3> CalcWindow::BoxTexts() const {
  return {S(TxtData[0]->text()), S(TxtData[1]->text()), S(TxtData[2]->text())};
}

void CalcWindow::TxtData_Change(int index) {
  const std::string now = S(TxtData[static_cast<size_t>(index)]->text());
  // The old text of the step is the box's last committed text, whichever way
  // it changed (a key, Delete, the box's own menu, a paste or the assistant).
  const std::string old = committed_[static_cast<size_t>(index)];
  committed_[static_cast<size_t>(index)] = now;
  InputEdited();
  Calculate();
  RecordUndo(kItemTxtData0 + index, old, now);
}

void CalcWindow::TxtData_GotFocus(int index) { TxtData[static_cast<size_t>(index)]->selectAll(); }

QWidget* CalcWindow::FocusTargetOf(int index) { return TxtData[static_cast<size_t>(index)]; }

void CalcWindow::TxtData_KeyPress(int index, int& KeyAscii) {
  QLineEdit* box = TxtData[static_cast<size_t>(index)];
  switch (KeyAscii) {
    case kKeyCtrlC:
      platform().SetClipboardText(S(box->text()));
      KeyAscii = 0;
      return;
    case kKeyCtrlV:
      TakeNumberPaste(box, KeyAscii, KeyModeOf(index), St.StartUp.KeyLimit, &PrevText);
      return;
    case kKeyEnter:
      if (QWidget* next = FocusTargetOf((index + 1) % 3)) next->setFocus();
      KeyAscii = 0;
      return;
    default:
      break;
  }
  const std::string before = S(box->text());
  KeyAscii = FilterBoxKey(box, KeyAscii, KeyModeOf(index), St.StartUp.KeyLimit);
  PrevText = before;
}

void CalcWindow::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

void CalcWindow::BtnGetSunpou_Click(int index) {
  QLineEdit* box = TxtData[static_cast<size_t>(index)];
  AssistHandOver handOver;
  handOver.kind = AssistantKind::Plain;
  handOver.label = S(LblData[static_cast<size_t>(index)]->text()) + S(UnitLabelOf(index)->text());
  handOver.value = Val(S(box->text()));
  handOver.minusOK = 0;
  HandOverToAssistant(St.Assist, handOver);
  PrevText = NumberStr(handOver.value);
  ShowAssistant(AssistContextOf(St), AssistantKind::Plain, {}, this);
  if (QWidget* target = FocusTargetOf(index)) target->setFocus();
  // The number as every assistant writes it, without the blank of the old
  // number-to-text conversion: a blank no step records would make the box
  // differ from what undo, the settings file and the data file give back.
  if (auto text = AssistedBoxText(St.Assist, AssistantKind::Plain)) SetBoxText(index, *text);
}

// ---- unit switch -------------------------------------------------------------------------

void CalcWindow::SelectQuietly(const std::vector<QRadioButton*>& set, int index) {
  if (index < 0 || index >= static_cast<int>(set.size())) return;
  for (QRadioButton* r : set) {
    const QSignalBlocker block(r);
    r->setChecked(r == set[static_cast<size_t>(index)]);
  }
}

void CalcWindow::OptTanni_Click(int index) {
  if (index == UnitSystem) return;
  if (Undo.UndoCount() > 0 || Undo.RedoCount() > 0) {
    const int answer = platform().MsgBox("単位を変更するとUNDO情報がクリアされますがよろしいですか？",
                                         vbOKCancel + vbExclamation, "単位変更");
    if (answer != vbOK) {
      SelectQuietly({OptTanni.begin(), OptTanni.end()}, UnitSystem);
      return;
    }
  }
  RecordEnabled0() = 0;
  UnitSystem = index;
  ShowUnitSet(index);
  SuppressCalc = 1;
  const std::array<std::string, 3> boxes = ConvertedBoxes(index);
  for (int i = 0; i < 3; ++i) {
    if (S(TxtData[static_cast<size_t>(i)]->text()) != boxes[static_cast<size_t>(i)]) {
      SetBoxText(i, boxes[static_cast<size_t>(i)]);
    }
  }
  SuppressCalc = 0;
  Calculate();
  InitUndo();
  RecordEnabled0() = -1;
}

}  // namespace zel
