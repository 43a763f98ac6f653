#include "common/ui/input_assist.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/format.h"
#include "common/input_assist.h"
#include "common/startup.h"
#include "common/textio.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr char kPickTitle[] = "図面から寸法取得";
constexpr char kReplyTitle[] = "図面情報取得";
constexpr char kSendNote[] = "※［△]ボタンで所定の桁に丸めて基準値に反映";

constexpr std::array<const char*, 6> kStepLabels{"1000", "100", "10", "1", "0.1", "0.01"};
constexpr std::array<const char*, kRoundChoices> kRoundEntries{
    "0.1", "0.01", "0.001", "0.0001", "0.00001", "0.000001", "0.0000001"};

void RealWait(int ms) {
  QThread::msleep(static_cast<unsigned long>(ms));
  QCoreApplication::processEvents();
}

// A label that shows a value, sunken like a read-only box.
QLabel* ValueLabel(QWidget* parent, int widthTwips) {
  auto* label = new ResultLabel(parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(TwipsToPixels(widthTwips));
  return label;
}

QPushButton* Button(const char* caption, QWidget* parent) {
  auto* button = new QPushButton(Q(caption), parent);
  button->setAutoDefault(false);
  return button;
}

std::string CannotStartText(const std::string& program) {
  return "寸法取得プログラム（" + program + "）を起動できませんでした．";
}

std::string CannotWriteText(const std::string& workPath) {
  return "寸法取得用のファイル（" + workPath + kExchangeFile + "）に書き込めませんでした．";
}

}  // namespace

// ---- the core -------------------------------------------------------------------

InputAssistant::InputAssistant(const AssistContext& ctx, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      Wait(RealWait),
      ctx_(ctx),
      st_(ctx.Assist) {
  setWindowTitle(Q(" 入力アシスタント"));
  auto* layout = new QVBoxLayout(this);

  Frame1 = new QGroupBox(Q("基準値"), this);
  auto* frame = new QVBoxLayout(Frame1);
  TxtKijun = new QLineEdit(Frame1);
  QFont big = font();
  big.setPointSizeF(15.75);
  big.setBold(true);
  TxtKijun->setFont(big);
  TxtKijun->setAlignment(Qt::AlignCenter);
  TxtKijun->setMinimumWidth(TwipsToPixels(5700));
  frame->addWidget(TxtKijun);
  Label3 = new QLabel(Q("１つだけ四則演算記号を入力でき、Enterキーで計算を実行します。"), Frame1);
  Label3->setWordWrap(true);
  frame->addWidget(Label3);

  auto* steps = new QGridLayout;
  steps->setHorizontalSpacing(TwipsToPixels(60));
  for (int i = 0; i < 6; ++i) {
    const size_t k = static_cast<size_t>(i);
    auto* label = new QLabel(Q(kStepLabels[k]), Frame1);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BtnUp[k] = new QToolButton(Frame1);
    BtnUp[k]->setArrowType(Qt::UpArrow);
    BtnUp[k]->setToolTip(Q("クリックすると基準寸法に＋されます"));
    BtnDn[k] = new QToolButton(Frame1);
    BtnDn[k]->setArrowType(Qt::DownArrow);
    BtnDn[k]->setToolTip(Q("クリックすると基準寸法が－されます"));
    const int row = i % 3;
    const int col = (i / 3) * 4;
    steps->addWidget(label, row, col);
    steps->addWidget(BtnUp[k], row, col + 1);
    steps->addWidget(BtnDn[k], row, col + 2);
    connect(BtnUp[k], &QToolButton::clicked, this, [this, i] { BtnUp_Click(i); });
    connect(BtnDn[k], &QToolButton::clicked, this, [this, i] { BtnDn_Click(i); });
  }
  steps->setColumnMinimumWidth(3, TwipsToPixels(300));
  steps->setColumnStretch(3, 1);
  frame->addLayout(steps);

  auto* row = new QHBoxLayout;
  BtnOrg = Button("元の値", Frame1);
  BtnClr = Button("クリア", Frame1);
  row->addWidget(BtnOrg);
  row->addWidget(BtnClr);
  row->addStretch(1);
  Label4 = new QLabel(Q("丸め桁数"), Frame1);
  ComboMarume = new QComboBox(Frame1);
  for (const char* entry : kRoundEntries) ComboMarume->addItem(Q(entry));
  ComboMarume->setCurrentIndex(-1);
  row->addWidget(Label4);
  row->addWidget(ComboMarume);
  frame->addLayout(row);
  layout->addWidget(Frame1);

  extras_ = new QVBoxLayout;
  layout->addLayout(extras_);

  auto* buttons = new QHBoxLayout;
  BtnRet[2] = Button("適用して戻る", this);
  BtnCancel = Button("ｷｬﾝｾﾙ", this);
  buttons->addWidget(BtnRet[2], 1);
  buttons->addWidget(BtnCancel);
  layout->addLayout(buttons);
  below_ = new QVBoxLayout;
  layout->addLayout(below_);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  OnKeyPress(TxtKijun, [this](int& key) { TxtKijun_KeyPress(key); });
  // A blank is no value to hand back.
  RequireNumber(TxtKijun);
  ShowTextFromStart(TxtKijun);
  connect(TxtKijun, &QLineEdit::textChanged, this, [this] { TxtKijun_Change(); });
  OnGotFocus(TxtKijun, [this] { TxtKijun_GotFocus(); });
  OnLostFocus(TxtKijun, [this] {
    if (!closed_) TxtKijun_LostFocus();
  });
  connect(ComboMarume, &QComboBox::currentIndexChanged, this, [this] { ComboMarume_Click(); });
  connect(BtnOrg, &QPushButton::clicked, this, [this] { BtnOrg_Click(); });
  connect(BtnClr, &QPushButton::clicked, this, [this] { BtnClr_Click(); });
  connect(BtnRet[2], &QPushButton::clicked, this, [this] { BtnRet_Click(2); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
}

void InputAssistant::LoadValue() {
  if (!std::isfinite(st_.SunValue)) st_.SunValue = 0.0;
  if (st_.SunRoundIndex < 0 || st_.SunRoundIndex >= kRoundChoices) st_.SunRoundIndex = 2;
  setWindowTitle(Q(AssistTitle(st_.SunLabel, st_.SunValue, st_.SunMinusOK)));
  NameNumberBox(TxtKijun, st_.SunLabel);
  SetKijun(RoundedText(st_.SunValue, st_.SunRoundIndex));
  AssistValue = st_.SunValue;
}

void InputAssistant::LoadRounding() {
  {
    const QSignalBlocker block(ComboMarume);
    ComboMarume->setCurrentIndex(st_.SunRoundIndex);
  }
  ComboMarume_Click();
}

void InputAssistant::LoadDone() { st_.SunLabel.clear(); }

void InputAssistant::SetKijun(const std::string& text) { TxtKijun->setText(Q(text)); }

void InputAssistant::TxtKijun_KeyPress(int& KeyAscii) {
  const ArithmeticKey result = ArithmeticEntry(KeyAscii, S(TxtKijun->text()), AssistValue, st_.SunMinusOK,
                                               st_.SunRoundIndex, ctx_.KeyLimit);
  if (result.text) SetKijun(*result.text);
  if (result.caretToEnd) TxtKijun->end(false);
  KeyAscii = result.key;
}

void InputAssistant::TxtKijun_Change() {
  if (st_.SunMinusOK == 0 && Val(S(TxtKijun->text())) < 0) TxtKijun->setText(QStringLiteral("0"));
}

void InputAssistant::TxtKijun_GotFocus() { TxtKijun->selectAll(); }

// Leaving the box acts as Enter.
void InputAssistant::TxtKijun_LostFocus() {
  int key = kKeyEnter;
  TxtKijun_KeyPress(key);
}

void InputAssistant::ComboMarume_Click() {
  const int i = ComboMarume->currentIndex();
  if (i < 0) return;
  st_.SunRoundIndex = i;
  SetKijun(RoundedText(AssistValue, i));
}

void InputAssistant::BtnUp_Click(int index) {
  if (auto text = StepValueText(S(TxtKijun->text()), index, true)) SetKijun(*text);
}

void InputAssistant::BtnDn_Click(int index) {
  if (auto text = StepValueText(S(TxtKijun->text()), index, false)) SetKijun(*text);
}

void InputAssistant::BtnOrg_Click() { SetKijun(GeneralText(st_.SunValue)); }

void InputAssistant::BtnClr_Click() { SetKijun("0"); }

void InputAssistant::BtnRet_Click(int index) {
  // An expression still standing in the box is worked out first, as leaving
  // the box would.
  if (auto text = EvaluatePending(S(TxtKijun->text()), AssistValue, st_.SunMinusOK, st_.SunRoundIndex)) {
    SetKijun(*text);
  }
  // A sign or a point alone is no value to hand back: the box it came from
  // keeps its own.
  if (!NumberBoxTaken(TxtKijun)) return;
  st_.SunValue = Val(S(TxtKijun->text()));
  st_.SunLabel = "OK";
  accept();
}

void InputAssistant::BtnCancel_Click() { QDialog::reject(); }

void InputAssistant::reject() { BtnCancel_Click(); }

void InputAssistant::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  TxtKijun->setFocus(Qt::ActiveWindowFocusReason);
}

void InputAssistant::SelectAllOnFocus(QLineEdit* box) {
  OnGotFocus(box, [box] { box->selectAll(); });
}

bool InputAssistant::PauseWithEvents(int ms) {
  if (busy_) return false;
  QPointer<InputAssistant> self(this);
  busy_ = true;
  if (Wait) Wait(ms);
  if (!self) return false;
  busy_ = false;
  return !closed_;
}

void InputAssistant::done(int result) {
  closed_ = true;
  QDialog::done(result);
}

void InputAssistant::BringToFront() {
  PauseWithEvents(100);
  raise();
  activateWindow();
}

// ---- the core assistant --------------------------------------------------------------

SunpouMod2::SunpouMod2(const AssistContext& ctx, QWidget* owner) : InputAssistant(ctx, owner) {
  LoadValue();
  LoadRounding();
  LoadDone();
}

// ---- the torque assistant ------------------------------------------------------------

SunpouMod3::SunpouMod3(const AssistContext& ctx, const std::string& torqueUnit, QWidget* owner)
    : InputAssistant(ctx, owner) {
  Frame2 = new QGroupBox(Q("動力計算"), this);
  auto* grid = new QGridLayout(Frame2);
  grid->addWidget(new QLabel(Q("伝達動力（kW)"), Frame2), 0, 0);
  TxtP = new QLineEdit(Frame2);
  TxtP->setAlignment(Qt::AlignRight);
  grid->addWidget(TxtP, 0, 1);
  grid->addWidget(new QLabel(Q("回転数（rpm)"), Frame2), 1, 0);
  TxtN = new QLineEdit(Frame2);
  TxtN->setAlignment(Qt::AlignRight);
  grid->addWidget(TxtN, 1, 1);
  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(Q("ねじりﾓｰﾒﾝﾄ荷重"), Frame2));
  LblMomentTan = new QLabel(Q(torqueUnit), Frame2);
  head->addWidget(LblMomentTan);
  head->addStretch(1);
  grid->addLayout(head, 2, 0, 1, 2);
  LblTrq = ValueLabel(Frame2, 2400);
  grid->addWidget(LblTrq, 3, 0, 1, 2);
  BtnSendSun = Button("△", Frame2);
  BtnSendSun->setFixedWidth(TwipsToPixels(450));
  grid->addWidget(BtnSendSun, 3, 2);
  auto* note = new QLabel(Q(kSendNote), Frame2);
  grid->addWidget(note, 4, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  extras_->addWidget(Frame2);

  auto* sousai = new QHBoxLayout;
  Label1[0] = new QLabel(Q("相殺ねじりﾓｰﾒﾝﾄ荷重"), this);
  LblSousaiTrq = ValueLabel(this, 1800);
  sousai->addWidget(Label1[0]);
  sousai->addWidget(LblSousaiTrq, 1);
  below_->addLayout(sousai);
  BtnSousai = Button("相殺ねじりﾓｰﾒﾝﾄ荷重を適用して戻る", this);
  below_->addWidget(BtnSousai);

  InstallNumericKeyFilter(TxtP, 2, &ctx_.KeyLimit);
  InstallNumericKeyFilter(TxtN, 2, &ctx_.KeyLimit);
  // No power is none; no speed gives no torque.
  NameNumberBox(TxtP, "伝達動力（kW)");
  NameNumberBox(TxtN, "回転数（rpm)");
  ShowBlankAsZero(TxtP);
  RequireNumber(TxtN);
  SelectAllOnFocus(TxtP);
  SelectAllOnFocus(TxtN);
  connect(TxtP, &QLineEdit::textChanged, this, [this] { TxtP_Change(); });
  connect(TxtN, &QLineEdit::textChanged, this, [this] { TxtN_Change(); });
  connect(BtnSendSun, &QPushButton::clicked, this, [this] { BtnSendSun_Click(); });
  connect(BtnSousai, &QPushButton::clicked, this, [this] { BtnSousai_Click(); });

  LoadValue();
  LoadRounding();
  LoadDone();
  {
    const QSignalBlocker blockP(TxtP);
    const QSignalBlocker blockN(TxtN);
    TxtP->setText(Q(st_.SunGot[4]));
    TxtN->setText(Q(st_.SunGot[5]));
  }
  TxtP_Change();
  TxtN_Change();
  double cancel = st_.SunCancelTorque;
  LblSousaiTrq->setText(Q(RoundedText(cancel, 7)));
}

void SunpouMod3::TxtP_Change() {
  st_.SunGot[4] = S(TxtP->text());
  ComputeTorque();
}

void SunpouMod3::TxtN_Change() {
  st_.SunGot[5] = S(TxtN->text());
  ComputeTorque();
}

void SunpouMod3::ComputeTorque() {
  // Nothing from a box that holds no number (a point alone).
  auto torque = HoldNumbers({TxtP, TxtN}) ? TorqueFromPower(st_.SunGot[4], st_.SunGot[5], S(LblMomentTan->text()))
                                          : std::nullopt;
  LblTrq->setText(torque ? Q(RoundedText(*torque, 7)) : QString());
}

void SunpouMod3::BtnSendSun_Click() {
  const std::string caption = S(LblTrq->text());
  const double v = Val(caption);
  if (v == 0 || caption.empty()) return;
  AssistValue = v;
  TxtKijun->setText(Q(RoundedText(AssistValue, ComboMarume->currentIndex())));
}

void SunpouMod3::BtnSousai_Click() {
  st_.SunLabel = "SOUSAI";
  accept();
}

// ---- the assistant with value acquisition -------------------------------------------

SunpouMod::SunpouMod(const AssistContext& ctx, QWidget* owner) : InputAssistant(ctx, owner), Poll(ctx.WorkPath) {
  auto* frame = new QGroupBox(Q("図面寸法から基準値取得"), this);
  auto* layout = new QVBoxLayout(frame);
  auto* cadRow = new QHBoxLayout;
  Label1[1] = new QLabel(Q("寸法取得ＣＡＤ"), frame);
  ComboCAD = new QComboBox(frame);
  for (const char* entry : kAcquireCadEntries) ComboCAD->addItem(Q(entry));
  ComboCAD->setCurrentIndex(-1);
  cadRow->addWidget(Label1[1]);
  cadRow->addWidget(ComboCAD, 1);
  layout->addLayout(cadRow);
  auto* pickRow = new QHBoxLayout;
  BtnSunGet[0] = Button("要素指示", frame);
  BtnSunGet[1] = Button("２点指示", frame);
  BtnDxfGetInfo = Button("PELTRANOX起動", frame);
  BtnDxfGetInfo->hide();
  pickRow->addWidget(BtnSunGet[0]);
  pickRow->addWidget(BtnSunGet[1]);
  pickRow->addWidget(BtnDxfGetInfo);
  pickRow->addStretch(1);
  layout->addLayout(pickRow);

  Frame5 = new QGroupBox(Q("取得情報"), frame);
  auto* grid = new QGridLayout(Frame5);
  constexpr std::array<const char*, 4> kValueNames{"実長", "Ｘ寸法", "Ｙ寸法", "角度"};
  for (size_t j = 0; j < 4; ++j) {
    const int r = static_cast<int>(j);
    grid->addWidget(new QLabel(Q(kValueNames[j]), Frame5), r, 0);
    LblGetSun[j] = ValueLabel(Frame5, 2400);
    grid->addWidget(LblGetSun[j], r, 1);
    BtnSendSun[j] = Button("△", Frame5);
    BtnSendSun[j]->setFixedWidth(TwipsToPixels(450));
    grid->addWidget(BtnSendSun[j], r, 2);
    connect(BtnSendSun[j], &QPushButton::clicked, this, [this, r] { BtnSendSun_Click(r); });
  }
  grid->addWidget(new QLabel(Q(kSendNote), Frame5), 4, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  layout->addWidget(Frame5);
  extras_->addWidget(frame);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kPollIntervalMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(BtnSunGet[0], &QPushButton::clicked, this, [this] { BtnSunGet_Click(0); });
  connect(BtnSunGet[1], &QPushButton::clicked, this, [this] { BtnSunGet_Click(1); });
  connect(BtnDxfGetInfo, &QPushButton::clicked, this, [this] { BtnDxfGetInfo_Click(); });

  LoadValue();
  const bool known = st_.SunCadIndex >= 0 && st_.SunCadIndex < ComboCAD->count();
  ComboCAD->setCurrentIndex(known ? st_.SunCadIndex : -1);
  if (known) ComboCAD_Click();
  connect(ComboCAD, &QComboBox::currentIndexChanged, this, [this] { ComboCAD_Click(); });
  LoadRounding();
  for (size_t j = 0; j < 4; ++j) LblGetSun[j]->setText(Q(st_.SunGot[j]));
  LoadDone();
}

QString SunpouMod::ChosenCad() const { return ComboCAD->currentIndex() < 0 ? QString() : ComboCAD->currentText(); }

void SunpouMod::LookForViewer() {
  if (FindViewerWindow(st_)) {
    ViewerFound = -1;
    BtnDxfGetInfo->hide();
  } else {
    ViewerFound = 0;
    BtnDxfGetInfo->show();
  }
}

void SunpouMod::ComboCAD_Click() {
  if (ChosenCad() == Q(kViewerEntry)) {
    LookForViewer();
  } else {
    BtnDxfGetInfo->hide();
  }
  st_.SunCadIndex = ComboCAD->currentIndex();
}

void SunpouMod::BtnSunGet_Click(int index) {
  if (busy_) return;
  const QString cad = ChosenCad();
  const bool viewer = cad == Q(kViewerEntry);
  const std::string program = ValueProgramOf(S(cad));
  if (viewer) {
    LookForViewer();
    if (ViewerFound != 0) platform().BringWindowToFront(st_.ViewerWnd);
  } else {
    BtnDxfGetInfo->hide();
  }
  if (cad.isEmpty()) {
    platform().MsgBox("寸法取得ＣＡＤを選択してください．", vbExclamation, kPickTitle);
    return;
  }
  if (viewer && ViewerFound == 0) {
    platform().MsgBox("PELTRANOXを起動してDXFファイルを読み込んでおいてください．", vbExclamation, kPickTitle);
    return;
  }
  // A new request replaces a wait that is still running.
  Timer1->stop();
  if (!PauseWithEvents(100)) return;
  if (!WriteExchangeFile(ctx_.WorkPath, RequestLine(viewer, index))) {
    platform().MsgBox(CannotWriteText(ctx_.WorkPath), vbExclamation, kPickTitle);
    return;
  }
  Poll.Restart();
  if (!viewer && !StartWorkProgram(ctx_.WorkPath, program, {}, kPickTitle, CannotStartText(program))) return;
  Timer1->start();
}

void SunpouMod::Timer1_Timer() {
  if (busy_) return;
  switch (Poll.Poll()) {
    case ExchangePoll::Outcome::Waiting:
      break;
    case ExchangePoll::Outcome::Complete:
      Timer1->stop();
      for (size_t j = 0; j < 4; ++j) LblGetSun[j]->setText(Q(Poll.Values()[j]));
      BringToFront();
      break;
    case ExchangePoll::Outcome::Error:
      Timer1->stop();
      for (QLabel* label : LblGetSun) label->clear();
      BringToFront();
      platform().MsgBox("情報取得に失敗しました．", vbExclamation, kReplyTitle);
      break;
    case ExchangePoll::Outcome::Cancel:
      Timer1->stop();
      BringToFront();
      break;
    case ExchangePoll::Outcome::TimedOut:
      Timer1->stop();
      BringToFront();
      platform().MsgBox("操作監視時間がタイムアウトしました．", vbInformation, kReplyTitle);
      break;
  }
}

void SunpouMod::BtnSendSun_Click(int index) {
  const std::string caption = S(LblGetSun.at(static_cast<size_t>(index))->text());
  const double v = Val(caption);
  if (v == 0 || caption.empty()) return;
  AssistValue = v;
  TxtKijun->setText(Q(RoundedText(AssistValue, ComboMarume->currentIndex())));
}

void SunpouMod::BtnDxfGetInfo_Click() {
  if (!WriteExchangeFile(ctx_.WorkPath, NumberItem(1))) {
    platform().MsgBox(CannotWriteText(ctx_.WorkPath), vbExclamation, kPickTitle);
    return;
  }
  if (!StartWorkProgram(ctx_.WorkPath, kViewerStarter, {}, kPickTitle, CannotStartText(kViewerStarter))) return;
  BtnDxfGetInfo->hide();
  ViewerFound = -1;
}

void SunpouMod::BtnRet_Click(int index) {
  for (size_t j = 0; j < 4; ++j) st_.SunGot[j] = S(LblGetSun[j]->text());
  InputAssistant::BtnRet_Click(index);
}

void SunpouMod::done(int result) {
  Timer1->stop();
  InputAssistant::done(result);
}

// ---- showing them -------------------------------------------------------------------

void ShowSunpouMod2(const AssistContext& ctx, QWidget* owner) {
  SunpouMod2 dialog(ctx, owner);
  RunModal(dialog);
}

void ShowSunpouMod3(const AssistContext& ctx, const std::string& torqueUnit, QWidget* owner) {
  SunpouMod3 dialog(ctx, torqueUnit, owner);
  RunModal(dialog);
}

void ShowSunpouMod(const AssistContext& ctx, QWidget* owner) {
  SunpouMod dialog(ctx, owner);
  RunModal(dialog);
}

}  // namespace zel
