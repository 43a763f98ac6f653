/*
 * Builds three settings dialogs in code and moves their values between the controls and the
 * program's data. Each constructor creates and connects its controls and calls Form_Load last, so
 * the stored values arrive through handlers that are already connected. OK first has the number
 * boxes checked, then writes the values back, sets a result flag and accepts; cancelling sets the
 * flag the other way and writes no setting. ClcSet and ImgSet share the numbered slots of
 * DialogExchange, where one slot means different things to each, so the slots must be filled for
 * the right dialog before it is constructed. SizeSet reads and writes ShaftSettings directly.
 */
#include "shaft/app/settings_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/format.h"
#include "common/textio.h"
#include "platform/key_press_hook.h"
#include "platform/qt_text.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/numeric_key_filter.h"
#include "shaft/core/shaft_calc.h"
#include "shaft/files/shaft_settings.h"

namespace zel {

namespace {

// CustomizeWindowHint drops the default title bar buttons and only the title is asked for again,
// so the window offers no close button; Esc still arrives through reject().
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// The OK and Cancel buttons at the foot of a dialog.
QHBoxLayout* ButtonRow(QPushButton*& ok, QPushButton*& cancel, QWidget* owner) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  // The buttons go into the caller's own pointers, passed by reference, so a dialog can connect
  // BtnOK and BtnCancel only after this call.
  ok = new QPushButton(Q("確定"), owner);
  cancel = new QPushButton(Q("ｷｬﾝｾﾙ"), owner);
  // Push buttons in a QDialog are auto-default, and Enter in a line edit would press one of them;
  // with this off on both, Enter does not close the dialog by itself.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  // Sizes are given in twips, 1440 to the inch: 1200 twips are 80 pixels at 96 dpi.
  ok->setMinimumWidth(TwipsToPixels(1200));
  cancel->setMinimumWidth(TwipsToPixels(1200));
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

void SelectAll(QLineEdit* box) { box->setSelection(0, static_cast<int>(box->text().size())); }

}  // namespace

// ---- ClcSet ------------------------------------------------------------------

ClcSet::ClcSet(ProgramState& st, DialogExchange& dx, SwitchedTexts& switched, QWidget* owner)
    : QDialog(owner, kFixedDialog), st_(st), dx_(dx), switched_(switched) {
  setWindowTitle(Q("計算条件・単位設定"));
  auto* top = new QVBoxLayout(this);

  auto* unitFrame = new QGroupBox(Q("単位系選択(&T)"), this);
  auto* unitRow = new QHBoxLayout(unitFrame);
  const char* unitCaptions[] = {"ＳＩ単位", "工学単位"};
  auto* unitGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    OptTanni[static_cast<size_t>(i)] = new QRadioButton(Q(unitCaptions[i]), unitFrame);
    unitGroup->addButton(OptTanni[static_cast<size_t>(i)], i);
    unitRow->addWidget(OptTanni[static_cast<size_t>(i)]);
    // toggled fires for the button switched off as well as for the one switched on; only the
    // latter may set the choice.
    connect(OptTanni[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptTanni_Click(i);
    });
  }
  top->addWidget(unitFrame);

  auto* accFrame = new QGroupBox(Q("計算精度(&S)"), this);
  auto* accGrid = new QGridLayout(accFrame);
  ComboSeido = new QComboBox(accFrame);
  TxtBunkatu = new QLineEdit(accFrame);
  TxtBunkatu->setMaximumWidth(TwipsToPixels(900));
  accGrid->addWidget(ComboSeido, 0, 0);
  accGrid->addWidget(new QLabel(Q("精度係数"), accFrame), 0, 1);
  accGrid->addWidget(TxtBunkatu, 0, 2);
  top->addWidget(accFrame);
  // Connected before Form_Load fills the list, so the handler also runs while the entries are
  // added. TxtBunkatu must exist by then, because the handler enables it and sets its text.
  connect(ComboSeido, &QComboBox::currentIndexChanged, this, [this] { ComboSeido_Click(); });
  OnKeyPress(TxtBunkatu, [this](int& k) { TxtBunkatu_KeyPress(k); });
  // The subdivision the user gives for the accuracy 任意.
  NameNumberBox(TxtBunkatu, "精度係数");
  RequireNumber(TxtBunkatu, [this] { return TxtBunkatu->isEnabled(); });
  // The calculation divides each element into two parts at least, and the
  // subdivision is kept as a 16-bit count: 0, 1 or a larger count is
  // refused by name, not taken and replaced by another. (A file may hold
  // less, as an earlier version let it: kDivSettingRange, raised where used.)
  HoldNumberRange(TxtBunkatu, NumberRange{kLeastSubdivision, kDivSettingRange.Most, true});

  auto* weightFrame = new QGroupBox(Q("自重条件(&J)"), this);
  auto* weightGrid = new QGridLayout(weightFrame);
  ChkJiju = new QCheckBox(Q("部材の自重を考慮"), weightFrame);
  TxtGV = new QLineEdit(weightFrame);
  TxtGV->setMaximumWidth(TwipsToPixels(900));
  weightGrid->addWidget(ChkJiju, 0, 0, 1, 2);
  weightGrid->addWidget(new QLabel(Q("重力加速度　　　（G)"), weightFrame), 1, 0);
  NameNumberBox(TxtGV, "重力加速度（G)");
  weightGrid->addWidget(TxtGV, 1, 1);
  top->addWidget(weightFrame);
  OnGotFocus(TxtGV, [this] { TxtGV_GotFocus(); });
  OnKeyPress(TxtGV, [this](int& k) { TxtGV_KeyPress(k); });
  // No condition is passed here, unlike for TxtBunkatu: the number is required whether or not
  // ChkJiju is checked.
  RequireNumber(TxtGV);

  top->addLayout(ButtonRow(BtnOK, BtnCancel, this));
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  // The layout holds the dialog at its size hint, so the user cannot resize it and it follows its
  // contents.
  top->setSizeConstraint(QLayout::SetFixedSize);
  ShowTextFromStart(this);
  Form_Load();
}

void ClcSet::Form_Load() {
  // Qt makes the first entry added to an empty combo box current, so ComboSeido_Click already runs
  // for index 0 here. The order of the entries is the stored accuracy value, and index 3 is the
  // one that frees the subdivision box.
  for (const char* entry : {"低", "標準", "高", "任意"}) ComboSeido->addItem(Q(entry));
  // Any stored value other than 1 counts as 0, so one unit button is always checked on opening.
  const int unit = dx_.DlgValues[1] == 1 ? 1 : 0;
  OptTanni[static_cast<size_t>(unit)]->setChecked(true);
  UnitChoice = unit;
  const int acc = dx_.DlgValues[2];
  // An accuracy outside the list is ignored, which leaves the first entry chosen; OK then stores 0
  // unless the user picks another.
  if (acc >= 0 && acc < ComboSeido->count()) {
    // Setting the index that is already current emits no signal. For accuracy 0 the handler is
    // therefore called by hand, while for 1 to 3 the next line triggers it.
    if (ComboSeido->currentIndex() == acc) ComboSeido_Click();
    ComboSeido->setCurrentIndex(acc);
  }
  // Written after the accuracy, because ComboSeido_Click puts its own text into the box. With
  // accuracy 3 and a stored count of 6, the box first shows 2 from entry 0 and ends at 6 only
  // through this line.
  TxtBunkatu->setText(Q(NumberText(dx_.DlgValues[3])));
  ChkJiju->setChecked(dx_.DlgValues[4] == 1);
  TxtGV->setText(Q(dx_.DlgTexts[2]));
}

void ClcSet::ComboSeido_Click() {
  const int k = ComboSeido->currentIndex();
  // Only 任意 opens the box for typing; the condition given to RequireNumber reads this same state.
  TxtBunkatu->setEnabled(k == 3);
  static const char* const kPreset[] = {"2", "4", "8"};
  // Empty for 任意 and for no selection (-1); the box then keeps its text unless the switch below
  // brings back another.
  const std::optional<std::string> preset =
      k >= 0 && k <= 2 ? std::optional<std::string>(kPreset[k]) : std::nullopt;
  const std::string shown = S(TxtBunkatu->text());
  std::string text = preset.value_or(shown);
  // Runs only on a real change between two known accuracies, not on the first display or when the
  // same entry is handled again. The record is handed the text shown under the accuracy being
  // left, so the call is needed on the way to a preset too, although its result is used only for
  // 任意. Leaving 任意 with 6 typed for 標準 passes on "6" and shows "4".
  if (shownAccuracy_ >= 0 && k >= 0 && k != shownAccuracy_) {
    // 任意 gets back the subdivision typed under it; a preset always shows
    // its own, whatever the record holds.
    const std::string back =
        switched_.Switch(kSubdivisionSwitchKey, shown, SwitchState(shownAccuracy_), SwitchState(k), preset, shown);
    if (!preset) text = back;
  }
  // Updated after the switch, which still needs the accuracy being left.
  shownAccuracy_ = k;
  // An equal text is not set again, since setText drops the selection and the undo history and
  // moves the cursor to the end.
  if (text != shown) TxtBunkatu->setText(Q(text));
}

void ClcSet::OptTanni_Click(int index) { UnitChoice = index; }

void ClcSet::TxtBunkatu_KeyPress(int& KeyAscii) {
  // A key taken as a paste is finished here; other keys go on to the filter, whose result replaces
  // the key.
  if (TakeNumberPaste(TxtBunkatu, KeyAscii, 0, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(TxtBunkatu, KeyAscii, 0, st_.StartUp.KeyLimit);
}

void ClcSet::TxtGV_GotFocus() { SelectAll(TxtGV); }

void ClcSet::TxtGV_KeyPress(int& KeyAscii) {
  if (TakeNumberPaste(TxtGV, KeyAscii, 3, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(TxtGV, KeyAscii, 3, st_.StartUp.KeyLimit);
}

void ClcSet::BtnOK_Click() {
  // Nothing is stored before the boxes pass: a refusal leaves the dialog open and the exchange
  // slots as they were.
  if (!NumberBoxesTaken(this)) return;
  dx_.DlgValues[1] = UnitChoice;
  dx_.DlgValues[2] = ComboSeido->currentIndex();
  // The subdivision, a whole 16-bit count (digits only, its range held
  // where it is taken).
  dx_.DlgValues[3] = static_cast<int>(std::round(Val(S(TxtBunkatu->text()))));
  dx_.DlgValues[4] = ChkJiju->isChecked() ? 1 : 0;
  // The accuracy leaves both as an index and as its caption; Form_Load reads back only the index.
  dx_.DlgTexts[1] = S(ComboSeido->currentText());
  dx_.DlgTexts[2] = S(TxtGV->text());
  // Set before accept(), so that the flag is in place when the dialog closes.
  st_.Report.DlgMode = 1;
  accept();
}

void ClcSet::BtnCancel_Click() {
  st_.Report.DlgMode = -1;
  // The base class is named on purpose: the reject() below calls this method, and an unqualified
  // call would recurse without end.
  QDialog::reject();
}

// Qt calls reject() for Esc and for a closed window; passing it on makes those ways out set the
// same flag as the cancel button.
void ClcSet::reject() { BtnCancel_Click(); }

// ---- ImgSet ------------------------------------------------------------------

ImgSet::ImgSet(ProgramState& st, DialogExchange& dx, QWidget* owner)
    : QDialog(owner, kFixedDialog), st_(st), dx_(dx) {
  setWindowTitle(Q("イメージ表示条件設定"));
  auto* top = new QVBoxLayout(this);
  // Adds each box to the layout as it is made, so the order of the calls is the order on the
  // screen.
  auto check = [this, top](const char* caption) {
    auto* box = new QCheckBox(Q(caption), this);
    top->addWidget(box);
    return box;
  };
  ChkNodeNo = check("節点番号表示");
  ChkElemNo = check("要素番号表示");
  auto* fontFrame = new QGroupBox(Q("番号フォントサイズ"), this);
  auto* fontRow = new QHBoxLayout(fontFrame);
  auto* fontGroup = new QButtonGroup(this);
  const char* fontCaptions[] = {"大", "中", "小"};
  for (int i = 0; i < 3; ++i) {
    auto* opt = new QRadioButton(Q(fontCaptions[i]), fontFrame);
    OptFont[static_cast<size_t>(i)] = opt;
    fontGroup->addButton(opt, i);
    fontRow->addWidget(opt);
    connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptFont_Click(i);
    });
  }
  // Sets FontChoice to 0 through the handler, as the starting value where Form_Load finds no valid
  // size in slot 3.
  OptFont[0]->setChecked(true);
  top->addWidget(fontFrame);
  ChkLoad = check("集中荷重・ﾓｰﾈﾝﾄ荷重表示");
  ChkDistLoad = check("分布荷重表示");
  ChkDisp = check("たわみの表示");
  ChkDispMax = check("最大たわみの位置と値を表示");
  ChkMoment = check("曲げモーメント線図の表示");
  ChkMomentMax = check("最大曲げモーメントの位置と値を表示");
  ChkForce = check("せん断力線図の表示");
  ChkImgTan = check("イメージに単位を表示");
  ChkImgPos = check("Ｘ座標を表示");

  auto* refs = new QGridLayout;
  auto ref = [this, refs](int row, const char* caption) {
    auto* box = new QLineEdit(this);
    box->setMaximumWidth(TwipsToPixels(1000));
    refs->addWidget(new QLabel(Q(caption), this), row, 0);
    NameNumberBox(box, caption);
    refs->addWidget(box, row, 1);
    return box;
  };
  TxtDMax = ref(0, "最大たわみの表示基準値");
  TxtMMax = ref(1, "最大曲げモーメントの表示基準値");
  TxtFMax = ref(2, "最大せん断力の表示基準値");
  TxtJMax = ref(3, "軸の太さの表示基準値");
  top->addLayout(refs);
  for (QLineEdit* box : {TxtDMax, TxtMMax, TxtFMax, TxtJMax}) {
    OnGotFocus(box, [box] { SelectAll(box); });
    // The filter receives the address of the key limit, not a copy of its value.
    InstallNumericKeyFilter(box, 2, &st_.StartUp.KeyLimit);
    RequireNumber(box);
  }

  top->addLayout(ButtonRow(BtnOK, BtnCancel, this));
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  top->setSizeConstraint(QLayout::SetFixedSize);
  Form_Load();
}

// Ties each check box to its slot in DlgValues, for loading and storing alike. Slot 3 holds the
// font size and has no box, so callers must expect nullptr there. A new check box needs a case
// here and a loop bound that reaches it in both Form_Load and BtnOK_Click.
QCheckBox* ImgSet::Box(int slot) const {
  switch (slot) {
    case 1: return ChkNodeNo;
    case 2: return ChkElemNo;
    case 4: return ChkLoad;
    case 5: return ChkDistLoad;
    case 6: return ChkDisp;
    case 7: return ChkDispMax;
    case 8: return ChkMoment;
    case 9: return ChkMomentMax;
    case 10: return ChkForce;
    case 11: return ChkImgTan;
    case 12: return ChkImgPos;
    default: return nullptr;
  }
}

void ImgSet::Form_Load() {
  for (int slot = 1; slot <= 12; ++slot) {
    if (QCheckBox* box = Box(slot)) box->setChecked(dx_.DlgValues[static_cast<size_t>(slot)] == 1);
  }
  const int font = dx_.DlgValues[3];
  // A size outside 0 to 2 leaves the first button checked, as the constructor set it.
  if (font >= 0 && font <= 2) OptFont[static_cast<size_t>(font)]->setChecked(true);
  TxtDMax->setText(Q(dx_.DlgTexts[1]));
  TxtMMax->setText(Q(dx_.DlgTexts[2]));
  TxtFMax->setText(Q(dx_.DlgTexts[3]));
  TxtJMax->setText(Q(dx_.DlgTexts[4]));
}

void ImgSet::OptFont_Click(int index) { FontChoice = index; }

void ImgSet::BtnOK_Click() {
  if (!NumberBoxesTaken(this)) return;
  for (int slot = 1; slot <= 12; ++slot) {
    if (QCheckBox* box = Box(slot)) dx_.DlgValues[static_cast<size_t>(slot)] = box->isChecked() ? 1 : 0;
  }
  // Fills the one slot the loop passes over.
  dx_.DlgValues[3] = FontChoice;
  // The reference values travel as typed text; no conversion to a number happens here.
  dx_.DlgTexts[1] = S(TxtDMax->text());
  dx_.DlgTexts[2] = S(TxtMMax->text());
  dx_.DlgTexts[3] = S(TxtFMax->text());
  dx_.DlgTexts[4] = S(TxtJMax->text());
  st_.Report.DlgMode = 1;
  accept();
}

void ImgSet::BtnCancel_Click() {
  st_.Report.DlgMode = -1;
  QDialog::reject();
}

void ImgSet::reject() { BtnCancel_Click(); }

// ---- SizeSet -----------------------------------------------------------------

SizeSet::SizeSet(ProgramState& st, ShaftSettings& settings, QWidget* owner)
    : QDialog(owner, kFixedDialog), st_(st), settings_(settings) {
  setWindowTitle(Q("作業補助設定"));
  auto* top = new QVBoxLayout(this);

  auto* gridFrame = new QGroupBox(Q("グリッド(&G)"), this);
  auto* gridLayout = new QGridLayout(gridFrame);
  auto* gridGroup = new QButtonGroup(this);
  const char* gridCaptions[] = {"常に非表示", "節点・支持条件で表示", "常に表示"};
  for (int i = 0; i < 3; ++i) {
    auto* opt = new QRadioButton(Q(gridCaptions[i]), gridFrame);
    OptGrid[static_cast<size_t>(i)] = opt;
    gridGroup->addButton(opt, i);
    // Spans both columns, so that the pitch label and its box can share the row below the three
    // choices.
    gridLayout->addWidget(opt, i, 0, 1, 2);
    connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptGrid_Click(i);
    });
  }
  TxtGridPitch = new QLineEdit(gridFrame);
  TxtGridPitch->setMaximumWidth(TwipsToPixels(1000));
  gridLayout->addWidget(new QLabel(Q("ｸﾞﾘｯﾄﾞﾋﾟｯﾁ"), gridFrame), 3, 0);
  NameNumberBox(TxtGridPitch, "ｸﾞﾘｯﾄﾞﾋﾟｯﾁ");
  gridLayout->addWidget(TxtGridPitch, 3, 1);
  top->addWidget(gridFrame);

  auto* snapFrame = new QGroupBox(Q("ｽﾅｯﾌﾟ(&S)"), this);
  auto* snapLayout = new QGridLayout(snapFrame);
  auto* snapGroup = new QButtonGroup(this);
  const char* snapCaptions[] = {"OFF", "ON"};
  for (int i = 0; i < 2; ++i) {
    auto* opt = new QRadioButton(Q(snapCaptions[i]), snapFrame);
    OptSnap[static_cast<size_t>(i)] = opt;
    snapGroup->addButton(opt, i);
    snapLayout->addWidget(opt, 0, i);
    connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptSnap_Click(i);
    });
  }
  TxtSnapPitch = new QLineEdit(snapFrame);
  TxtSnapPitch->setMaximumWidth(TwipsToPixels(1000));
  snapLayout->addWidget(new QLabel(Q("ｽﾅｯﾌﾟﾋﾟｯﾁ"), snapFrame), 1, 0);
  NameNumberBox(TxtSnapPitch, "ｽﾅｯﾌﾟﾋﾟｯﾁ");
  snapLayout->addWidget(TxtSnapPitch, 1, 1);
  top->addWidget(snapFrame);
  OnGotFocus(TxtGridPitch, [this] { SelectAll(TxtGridPitch); });
  OnGotFocus(TxtSnapPitch, [this] { SelectAll(TxtSnapPitch); });
  for (QLineEdit* box : {TxtGridPitch, TxtSnapPitch}) {
    InstallNumericKeyFilter(box, 2, &st_.StartUp.KeyLimit);
    RequireNumber(box);
  }

  top->addLayout(ButtonRow(BtnOK, BtnCancel, this));
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  top->setSizeConstraint(QLayout::SetFixedSize);
  Form_Load();
}

void SizeSet::Form_Load() {
  const int grid = settings_.GridMode;
  if (grid >= 0 && grid <= 2) OptGrid[static_cast<size_t>(grid)]->setChecked(true);
  // Taken from the settings even when no button matches: a stored 5 checks none, and OK writes 5
  // back unless the user picks a mode. SnapChoice works the same way.
  GridChoice = grid;
  const int snap = settings_.SnapOn;
  if (snap == 0 || snap == 1) OptSnap[static_cast<size_t>(snap)]->setChecked(true);
  SnapChoice = snap;
  TxtGridPitch->setText(Q(NumberText(settings_.GridPitch)));
  TxtSnapPitch->setText(Q(NumberText(settings_.SnapPitch)));
}

void SizeSet::OptGrid_Click(int index) { GridChoice = index; }
void SizeSet::OptSnap_Click(int index) { SnapChoice = index; }

void SizeSet::BtnOK_Click() {
  if (!NumberBoxesTaken(this)) return;
  // From here the live settings change directly, with no exchange slots between; the pitches
  // become numbers here, where ImgSet hands on text.
  settings_.GridMode = GridChoice;
  settings_.GridPitch = Val(S(TxtGridPitch->text()));
  settings_.SnapOn = SnapChoice;
  settings_.SnapPitch = Val(S(TxtSnapPitch->text()));
  // This dialog reports through StartUp.DlgResult with 1 or 0, not through Report.DlgMode with 1
  // or -1 as the other two do, so a caller must test the matching flag.
  st_.StartUp.DlgResult = 1;
  accept();
}

void SizeSet::BtnCancel_Click() {
  st_.StartUp.DlgResult = 0;
  QDialog::reject();
}

// Routes Esc through the cancel handler, so that DlgResult does not keep a 1 from an earlier OK.
void SizeSet::reject() { BtnCancel_Click(); }

}  // namespace zel
