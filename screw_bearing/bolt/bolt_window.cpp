// The screw tension window: its own controls, the option and list handlers
// and the calculation shown on the shared window.
#include "screw_bearing/bolt/bolt_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/files.h"
#include "common/format.h"
#include "common/message_style.h"
#include "common/textio.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/window_glue.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

CalcWindowSetup BoltSetup() {
  CalcWindowSetup s;
  s.Caption = kBoltCaption;
  s.WidthTwips = 9015;
  s.HeightTwips = 8205;
  s.ModeItem = kBoltItemMode;
  s.Settings = &BoltSettingsLayout();
  s.TutorialPdf = "tut_html/pdf/zel8_tut_neji.pdf";
  s.PrintConfigMenu = "計算書印刷設定(&P)";
  s.TypeFrame = "ねじの種類";
  s.TypeOptions = {"並目", "細目"};
  s.ModeOptions = {"ねじの呼び", "引張り荷重"};
  s.DataCaptions = {"ねじの呼び", "許容引張り応力σ", "ねじの接触面圧力 ｑ"};
  s.UnitLabels = 7;
  s.ResultRows = 6;
  s.InputLeft = 120;
  s.PanelLeft = 4500;
  s.PanelWidth = 4395;
  return s;
}

constexpr const char* kResultCaptions[] = {"引張り荷重　Ｗ",          "ねじの最小ねじ山数 ｎ",
                                           "ねじの最小ねじ込み高さ H (mm)", "ねじの外径　ｄ　(mm)",
                                           "ねじの谷の径　ｄ１ (mm)",     "ねじのピッチ　Ｐ (mm)"};

}  // namespace

Bolt1::Bolt1(ProgramState& st, QWidget* parent) : CalcWindow(st, BoltSetup(), parent) {
  ChkNejiri = new QCheckBox(Q("引張り荷重とねじりモーメントを受ける"), Frame2);
  PlaceTwips(ChkNejiri, 180, 600, 3900, 285);
  ComboNeji = new QComboBox(Frame3);
  ComboNeji->setEditable(false);
  PlaceTwips(ComboNeji, 1920, 300, 1080, 300);
  TxtData[0]->hide();
  BtnGetSunpou[0]->hide();
  // LblTan(2) behind box 2, LblTan(6) behind result row 0.
  PlaceTwips(LblTan[2], kUnitCaptionLeft, 1020, kUnitCaptionWidth, 300);
  LblTan[6]->setParent(FrmClc);
  PlaceTwips(LblTan[6], 3690, 270, 720, 300);
  LblTan[6]->show();
  for (size_t i = 0; i < LblKm.size(); ++i) LblKm[i]->setText(Q(kResultCaptions[i]));
  // "参考データ" heads rows 3 to 5.
  auto* reference = new QLabel(Q("参考データ"), FrmClc);
  PlaceTwips(reference, 120, 270 + 330 * 3, 2000, 300);
  for (size_t i = 3; i < LblKm.size(); ++i) {
    LblKm[i]->move(LblKm[i]->x(), LblKm[i]->y() + TwipsToPixels(300));
    LblClc[i]->move(LblClc[i]->x(), LblClc[i]->y() + TwipsToPixels(300));
  }
  FrmClc->resize(FrmClc->width(), FrmClc->height() + TwipsToPixels(300));
  BuildPanels();
  ShowUnitSet(0);

  ConnectOptionSet(this, {OptType.begin(), OptType.end()}, [this](int i) { OptType_Click(i); });
  ConnectOptionSet(this, OptClc, [this](int i) { OptClc_Click(i); });
  connect(ChkNejiri, &QCheckBox::toggled, this, [this] { ChkNejiri_Click(); });
  connect(ComboNeji, &QComboBox::currentIndexChanged, this, [this] { ComboNeji_Click(); });
}

// ---- handlers ----------------------------------------------------------------------------

void Bolt1::LoadThreadList() {
  const QSignalBlocker block(ComboNeji);
  ComboNeji->clear();
  Table.clear();
  unusableRowShown_ = -1;
  if (const auto path = FindFile(St.StartUp.WorkPath, ThreadFileName(ThreadKind))) {
    TableNotes notes;
    if (auto rows = ReadThreadTable(*path, &notes)) Table = std::move(*rows);
    SayTableBadLines(kThreadTableNaming, ThreadFileName(ThreadKind), notes.BadLines);
    // A missing table leaves the list empty without a word; one that is
    // there without a thread (another table under its name) is said.
    if (Table.empty()) {
      platform().MsgBox(
          TableProblemText(kThreadTableNaming, ThreadFileName(ThreadKind), notes),
          vbExclamation, kThreadTableNaming.Title);
    }
  }
  for (const ThreadRow& row : Table) ComboNeji->addItem(Q(row.Name));
  ComboNeji->setCurrentIndex(-1);
  PrevListIndex = -1;
}

void Bolt1::OptType_Click(int index) {
  if (Undo.UndoCount() > 0 || Undo.RedoCount() > 0) {
    if (index == ThreadKind) return;
    const int answer = platform().MsgBox("ねじの種類を変更するとUNDO情報がクリアされますがよろしいですか？",
                                         vbOKCancel + vbExclamation, "ねじの種類変更");
    if (answer != vbOK) {
      SelectQuietly({OptType.begin(), OptType.end()}, ThreadKind);
      return;
    }
  }
  ThreadKind = index;
  LoadThreadList();
  SwitchTexts.Forget(kBoltModeInputKey);  // another table: a row kept names another thread
  Calculate();
  InitUndo();
  RecordEnabled0() = -1;
}

void Bolt1::OptClc_Click(int index) {
  const int from = CalcMode;
  const std::string old = std::to_string(CalcMode);
  // The switch writes the load box or chooses the thread of the last result.
  std::vector<WatchedInput> inputs = BoxInputs();
  inputs.push_back({kBoltItemThread, 0, [this] { return std::to_string(ComboNeji->currentIndex()); }});
  const InputWatch written(std::move(inputs));
  RecordEnabled0() = 0;
  CalcMode = index;
  const BoltModeCaptions captions = BoltCaptionsOf(index);
  LblData[0]->setText(Q(captions.LblData0));
  LblKm[0]->setText(Q(captions.LblKm0));
  const BoltModeBoxes boxes =
      BoltBoxesForMode({BoxTexts()[0], ComboNeji->currentIndex()}, from, index, UnitSystem, Working, ResultShown(),
                       Table, SwitchTexts);
  if (index == kBoltFromThread) {
    ComboNeji->show();
    TxtData[0]->hide();
    BtnGetSunpou[0]->hide();
    if (boxes.ListIndex != ComboNeji->currentIndex()) ComboNeji->setCurrentIndex(boxes.ListIndex);
  } else {
    ComboNeji->hide();
    TxtData[0]->show();
    SetBoxText(0, boxes.Load);
    BtnGetSunpou[0]->show();
  }
  Calculate();
  RecordEnabled0() = -1;
  RecordModeSwitch(kBoltItemMode, old, std::to_string(CalcMode), written);
}

void Bolt1::ChkNejiri_Click() {
  InputEdited();
  Calculate();
  const bool on = ChkNejiri->isChecked();
  RecordUndo(kBoltItemTorsion, on ? "0" : "1", on ? "1" : "0");
}

void Bolt1::ComboNeji_Click() {
  InputEdited();
  Calculate();
  PrevText = std::to_string(PrevListIndex);
  PrevListIndex = ComboNeji->currentIndex();
  RecordUndo(kBoltItemThread, PrevText, std::to_string(PrevListIndex));
}

void Bolt1::Calculate() {
  if (SuppressCalc == 1) return;
  ShowResult(false);
  BoltInputs in;
  in.UnitSystem = UnitSystem;
  in.CalcMode = CalcMode;
  in.Torsion = ChkNejiri->isChecked();
  in.ListIndex = ComboNeji->currentIndex();
  for (size_t i = 0; i < 3; ++i) in.TxtData[i] = S(TxtData[i]->text());
  const BoltOutcome out = CalcBoltTension(in, Table, Working);
  for (size_t i = 0; i < out.LblTan.size(); ++i) LblTan[i]->setText(Q(out.LblTan[i]));
  if (out.Shown) {
    for (size_t i = 0; i < out.LblClc.size(); ++i) LblClc[i]->setText(Q(out.LblClc[i]));
    ShowResult(true);
  }
  // Every end of the calculation, with or without a result, sets the
  // outputs, so that a hidden result is never output; before a message, so
  // that the window behind it shows none offered.
  UpdateOutputButtons();
  // The last run's search that found no thread was said when it was made:
  // the start shows it as it was left, without a word.
  if (out.NotFound && !Starting) {
    platform().MsgBox("適応するねじが見つかりませんでした。", vbOKOnly + vbExclamation, "ねじ検索");
  }
  const bool tell = out.UnusableRow >= 0 && out.UnusableRow != unusableRowShown_;
  unusableRowShown_ = out.UnusableRow;
  if (tell) {
    platform().MsgBox(UnusableThreadText(ThreadFileName(ThreadKind), Table[static_cast<size_t>(out.UnusableRow)]),
                      vbOKOnly + vbExclamation, kThreadTableNaming.Title);
  }
}

CalcOutputRows Bolt1::OutputRowsOf() const {
  CalcOutputRows rows;
  rows.Caption = StartCaption;
  rows.Kind = {"ねじの種類", ThreadKind == 1 ? "メートル細目ねじ" : "メートル並目ねじ"};
  // From the thread the first input is its designation and the first result
  // the load; from the load the other way round.
  const bool fromThread = CalcMode == kBoltFromThread;
  rows.Inputs[0] = {RowOf(LblData[0], LblTan[0], nullptr).Item,
                    fromThread ? Working.Designation : S(TxtData[0]->text()), !fromThread};
  rows.Inputs[1] = {RowOf(LblData[1], LblTan[1], nullptr).Item, S(TxtData[1]->text()), true};
  // Box 2's unit shows as the pressure table's column head, the same text.
  rows.Inputs[2] = {RowOf(LblData[2], LblTan[4], nullptr).Item, S(TxtData[2]->text()), true};
  rows.Results = {RowOf(LblKm[0], LblTan[6], LblClc[0]), RowOf(LblKm[1], nullptr, LblClc[1]),
                  RowOf(LblKm[2], nullptr, LblClc[2])};
  rows.Results[0].ValueIsNumber = fromThread;
  rows.Reference = {RowOf(LblKm[3], nullptr, LblClc[3]), RowOf(LblKm[4], nullptr, LblClc[4]),
                    RowOf(LblKm[5], nullptr, LblClc[5])};
  return rows;
}

// ---- undo, units, settings ---------------------------------------------------------------

void Bolt1::PutBackItem(int item, const std::string& value) {
  const int v = StepValue(value);
  switch (item) {
    case kBoltItemMode:
      if (v >= 0 && v < static_cast<int>(OptClc.size()) && !OptClc[static_cast<size_t>(v)]->isChecked()) {
        OptClc[static_cast<size_t>(v)]->setChecked(true);
      }
      break;
    case kBoltItemTorsion:
      if (ChkNejiri->isChecked() != (v == 1)) ChkNejiri->setChecked(v == 1);
      break;
    case kBoltItemThread:
      if (v >= -1 && v < ComboNeji->count() && ComboNeji->currentIndex() != v) ComboNeji->setCurrentIndex(v);
      break;
    default:
      break;
  }
}

std::optional<std::string> Bolt1::ItemText(int item) const {
  switch (item) {
    case kBoltItemMode: return SelectedOptionText(OptClc);
    case kBoltItemTorsion: return ChkNejiri->isChecked() ? "1" : "0";
    // The thread list changes only with the thread kind, which empties the
    // undo lists: its position stands for its thread.
    case kBoltItemThread: return std::to_string(ComboNeji->currentIndex());
    default: return std::nullopt;
  }
}

void Bolt1::ModeSwitchUndone() {
  BoltModeSwitchUndone({BoxTexts()[0], ComboNeji->currentIndex()}, CalcMode, UnitSystem, SwitchTexts);
}

std::array<std::string, 3> Bolt1::ConvertedBoxes(int toUnit) {
  return ConvertBoltBoxes(BoxTexts(), toUnit, CalcMode, SwitchTexts);
}

void Bolt1::ShowUnitSet(int unit) {
  for (size_t i = 0; i < LblStress1.size(); ++i) LblStress1[i]->setVisible((i >= 6) == (unit == 1));
  for (size_t i = 0; i < LblPress.size(); ++i) LblPress[i]->setVisible((i >= 8) == (unit == 1));
}

// σ, q and the load take a decimal point: the window's own reference
// values (q 1.3 kgf/mm^2) and the texts of a unit switch ("6.118") have one.
int Bolt1::KeyModeOf(int) const { return 2; }

QWidget* Bolt1::FocusTargetOf(int index) {
  // In the designation mode the list stands where box 0 would.
  if (index == 0 && TxtData[0]->isHidden()) return ComboNeji;
  return CalcWindow::FocusTargetOf(index);
}

void Bolt1::RestoreControls() {
  const std::vector<int>& o = Settings.Options;
  ThreadKind = -1;  // the table of the restored kind is read in any case
  OptType[static_cast<size_t>(o[1])]->setChecked(true);
  OptClc[static_cast<size_t>(o[2])]->setChecked(true);
  ChkNejiri->setChecked(o[3] == 1);
  UnitSystem = o[0];
  SelectQuietly({OptTanni.begin(), OptTanni.end()}, UnitSystem);
  ShowUnitSet(UnitSystem);
  ComboNeji->setCurrentIndex(ThreadRowNamed(Table, Settings.Texts[0]));
  for (int i = 0; i < 3; ++i) SetBoxText(i, Settings.Texts[static_cast<size_t>(i) + 1]);
  PrevListIndex = ComboNeji->currentIndex();
}

void Bolt1::CollectSettings() {
  Settings.Options = {UnitSystem, ThreadKind, CalcMode, ChkNejiri->isChecked() ? 1 : 0};
  Settings.Texts = {S(ComboNeji->currentText()), S(TxtData[0]->text()), S(TxtData[1]->text()),
                    S(TxtData[2]->text())};
}

}  // namespace zel
