/*
 * Builds the gear window's dialogs in code and handles their input. In the candidate dialog an
 * edit of module, centre distance or ratio drops the choice and the remembered shift shares, then
 * fills Candidates anew; a click on a row sets SelectedCandidate, and the confirmation copies that
 * row into Result. SelectedCandidate counts from 1: 0 is no choice, 1 to 5 are standard pairs, 6
 * to 10 shifted ones, while the arrays and buttons count from 0. The material dialog hands back a
 * table row and the column widths. The two reference windows show fixed text and a button to close
 * them.
 */
#include "gear/app/gear_dialogs.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "common/format.h"
#include "common/textio.h"
#include "common/message_style.h"
#include "common/ui/fitted_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/focus_hook.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/twips_layout.h"
#include "gear/core/gear_math.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// Height in twips shared by the boxes, captions and result labels; at 15 twips to the pixel (96
// dpi) it is 19 pixels.
constexpr int kRow = 285;

// The Qt parent owns the box, and the position counts from that parent, so boxes inside FrmTenni
// are placed from the frame's corner. Without a context menu, text cannot be pasted from there
// past the key handlers.
QLineEdit* Box(QWidget* parent, double left, double top, double width) {
  auto* e = new QLineEdit(parent);
  e->setAlignment(Qt::AlignRight);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  PlaceTwips(e, left, top, width, kRow);
  return e;
}

QLabel* Caption(QWidget* parent, const char* text, double left, double top, double width) {
  QLabel* l = NewCaption(parent, text);
  PlaceTwips(l, left, top, width, kRow);
  return l;
}

void FixedDialog(QDialog* d, const char* caption, double width, double height) {
  d->setWindowTitle(Q(caption));
  // CustomizeWindowHint with the title hint alone leaves out the system's close button, so each
  // dialog has to bring its own button to leave by.
  d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  d->setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  d->setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace

// ---- GearSelZ ----------------------------------------------------------------------

GearSelZ::GearSelZ(ProgramState& st, const gear::GearPairInput& pair, double centreDist, QWidget* owner)
    : QDialog(owner), Result(pair), st_(st) {
  FixedDialog(this, "歯数候補選択", 7800, 6600);
  const char* heads[] = {"モジュール", "中心距離(mm)", "速度伝達比"};
  for (int i = 0; i < 3; ++i) {
    Caption(this, heads[i], 120 + i * 2500, 120, 2300);
    TxtSelDt[static_cast<size_t>(i)] = Box(this, 120 + i * 2500, 420, 1900);
    NameNumberBox(TxtSelDt[static_cast<size_t>(i)], heads[i]);
  }
  BtnGetSunpou0 = NewButton(this, ">", "入力アシスタントを開きます");
  PlaceTwips(BtnGetSunpou0, 120 + 2500 + 1950, 420, 300, kRow);
  const char* cols[] = {"小歯車歯数", "大歯車歯数", "速度伝達比", "中心距離(mm)"};
  // Lays out five rows of a radio button and four labels. `first` is the table's first label in
  // the flat LblSelDt, 0 or 20, and a row has four labels, so first / 4 gives its first button. In
  // the shifted table, row n = 2 and column 3 are label 20 + 8 + 3 = 31 and button 5 + 2 = 7.
  auto table = [&](const char* title, int first, double top, const char* last) {
    Caption(this, title, 120, top, 3000);
    for (int c = 0; c < 4; ++c) Caption(this, c == 3 ? last : cols[c], 840 + c * 1700, top + 300, 1650);
    for (int n = 0; n < 5; ++n) {
      const double y = top + 600 + n * 300;
      auto* opt = new QRadioButton(Q(std::string(FullWidthNumber(std::to_string(n + 1)))), this);
      // All ten buttons share one parent, and Qt's automatic exclusion would not let the last
      // checked one be cleared, as TxtSelDt_Change must do. OptSel_Click keeps the choice single
      // instead.
      opt->setAutoExclusive(false);
      PlaceTwips(opt, 120, y, 700, kRow);
      OptSel[static_cast<size_t>(first / 4 + n)] = opt;
      for (int c = 0; c < 4; ++c) {
        QLabel* l = NewResultLabel(this);
        PlaceTwips(l, 840 + c * 1700, y, 1650, kRow);
        LblSelDt[static_cast<size_t>(first + 4 * n + c)] = l;
      }
    }
  };
  table("標準歯車", 0, 780, "中心距離(mm)");
  table("転位歯車", 20, 3000, "転位係数の和");
  FrmTenni = new QGroupBox(Q("転位歯車条件"), this);
  PlaceTwips(FrmTenni, 120, 5160, 5400, 1300);
  Caption(FrmTenni, "小歯車転位係数", 120, 270, 1700);
  TxtSelX1 = Box(FrmTenni, 1850, 270, 1300);
  NameNumberBox(TxtSelX1, "小歯車転位係数");
  LblUnderX1 = NewResultLabel(FrmTenni);
  PlaceTwips(LblUnderX1, 3300, 270, 1900, kRow);
  Caption(FrmTenni, "大歯車転位係数", 120, 660, 1700);
  TxtSelX2 = Box(FrmTenni, 1850, 660, 1300);
  NameNumberBox(TxtSelX2, "大歯車転位係数");
  LblUnderX2 = NewResultLabel(FrmTenni);
  PlaceTwips(LblUnderX2, 3300, 660, 1900, kRow);
  // Stays hidden until OptSel_Click chooses a shifted pair.
  FrmTenni->hide();
  OkBtn = NewButton(this, "確　定");
  CancelBtn = NewButton(this, "キャンセル");
  PlaceTwips(OkBtn, 5700, 5300, 1900, 450);
  PlaceTwips(CancelBtn, 5700, 5880, 1900, 450);

  for (int i = 0; i < 3; ++i) {
    QLineEdit* box = TxtSelDt[static_cast<size_t>(i)];
    connect(box, &QLineEdit::textChanged, this, [this, i] { TxtSelDt_Change(i); });
    OnKeyPress(box, [this, i](int& k) { TxtSelDt_KeyPress(i, k); });
    OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
    // The candidates need all three: a blank one gives none.
    RequireNumber(box);
  }
  for (int i = 0; i < 10; ++i) {
    connect(OptSel[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptSel_Click(i); });
  }
  OnKeyPress(TxtSelX1, [this](int& k) { TxtSelX1_KeyPress(k); });
  OnKeyPress(TxtSelX2, [this](int& k) { TxtSelX2_KeyPress(k); });
  OnLostFocus(TxtSelX1, [this] { TxtSelX1_LostFocus(); });
  OnLostFocus(TxtSelX2, [this] { TxtSelX2_LostFocus(); });
  // A shift coefficient not entered is asked for by the confirmation.
  TakeBlankAsNoEntry(TxtSelX1);
  TakeBlankAsNoEntry(TxtSelX2);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtn_Click(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Click(); });
  connect(BtnGetSunpou0, &QPushButton::clicked, this, [this] { BtnGetSunpou_Click(); });

  ShowTextFromStart(this);

  // Form_Load: the ratio not above 1, the centre distance cut to three decimals.
  SelModule = pair.module;
  // Cut, not rounded: 100.1239 gives 100.123.
  SelCentreDist = std::floor(centreDist * 1000) / 1000;
  const double z1 = pair.teeth[0], z2 = pair.teeth[1];
  // Teeth 20 and 40 give 0.5, and 40 and 20 give 0.5 too, by the inverse. A z2 of 0 gives 0, and
  // so do two zeros, with no division by zero.
  SelRatio = z2 != 0 && z1 / z2 <= 1 ? z1 / z2 : (z1 != 0 ? z2 / z1 : 0);
  // The boxes are already connected, so each setText runs TxtSelDt_Change. Once the third is
  // filled and the product is above zero, that handler takes the three Sel values back from the
  // texts, so they hold what the boxes show, with the ratio as PatternText wrote it.
  TxtSelDt[0]->setText(Q(NumberText(SelModule)));
  TxtSelDt[1]->setText(Q(NumberText(SelCentreDist)));
  TxtSelDt[2]->setText(Q(gear::PatternText(SelRatio, 1, 7)));
  MakeToothNumberCandidates();
}

// Runs at every keystroke in any of the three boxes and reads all three, so the index is not
// needed. The choice is dropped before the new values are looked at; otherwise a half-typed number
// would leave a row selected that belongs to the old inputs.
void GearSelZ::TxtSelDt_Change(int) {
  SelectedCandidate = 0;
  LblUnderX1->clear();
  LblUnderX2->clear();
  TxtSelX1->clear();
  TxtSelX2->clear();
  for (QRadioButton* o : OptSel) o->setChecked(false);
  // The list of other inputs is gone, whether or not these give one.
  Candidates = gear::ToothCandidates{};
  // The remembered shares are filed by candidate number, and after an edit the same number stands
  // for another pair.
  shiftTexts_.Forget();
  splitWritten_ = {};
  ShowCandidates();
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = gear::BoxNumber(S(TxtSelDt[static_cast<size_t>(i)]->text()));
  // A zero in any one box makes the product 0; the list then stays blank and the Sel values keep
  // their last contents.
  if (v[0] * v[1] * v[2] > 0) {
    SelModule = v[0];
    SelCentreDist = v[1];
    SelRatio = v[2];
    MakeToothNumberCandidates();
  }
}

void GearSelZ::TxtSelDt_KeyPress(int index, int& KeyAscii) {
  QLineEdit* box = TxtSelDt[static_cast<size_t>(index)];
  // A paste is offered first, and only a key that was not one goes through FilterBoxKey, whose
  // result replaces the key.
  if (TakeNumberPaste(box, KeyAscii, 2, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, 2, st_.StartUp.KeyLimit);
}

// Fills Candidates from the three Sel values through the function of the same name in gear. The
// constructor calls this directly as well, so it clears the remembered shares itself. Just the two
// outcomes for too many teeth bring a message; after any other the labels have to speak for
// themselves.
void GearSelZ::MakeToothNumberCandidates() {
  const auto outcome = gear::MakeToothNumberCandidates(SelModule, SelCentreDist, SelRatio,
                                                       constants_.pressureAngleRad, constants_.invAlpha, Candidates);
  shiftTexts_.Forget();  // other candidates
  splitWritten_ = {};
  if (outcome == gear::CandidateOutcome::PinionTooLarge || outcome == gear::CandidateOutcome::GearTooLarge) {
    platform().MsgBox(gear::CandidateMessage(outcome), vbCritical, gear::kCandidateTitle);
  }
  ShowCandidates();
}

void GearSelZ::ShowCandidates() {
  // Candidates.labels lies in the same flat order as LblSelDt, four to a row, so k needs no
  // conversion.
  for (size_t k = 0; k < LblSelDt.size(); ++k) LblSelDt[k]->setText(Q(Candidates.labels[k]));
  // A row without a candidate is no choice.
  for (int i = 0; i < 10; ++i) OptSel[static_cast<size_t>(i)]->setEnabled(gear::CandidateHeld(Candidates, i));
}

// Qt has already toggled the button when `clicked` arrives, so a refused row has to be unchecked
// again here.
void GearSelZ::OptSel_Click(int index) {
  if (!gear::CandidateHeld(Candidates, index)) {
    OptSel[static_cast<size_t>(index)]->setChecked(false);
    return;
  }
  // Also checks the clicked button again, since a second click on a chosen row has just switched
  // it off. setChecked does not emit `clicked`, so this does not come back here.
  for (int i = 0; i < 10; ++i) OptSel[static_cast<size_t>(i)]->setChecked(i == index);
  // The row already chosen, clicked again, keeps the shares typed for it.
  if (index + 1 == SelectedCandidate) return;
  // The old number and both texts are taken before SelectedCandidate changes and the boxes are
  // cleared, because Switch needs the texts together with the candidate they were typed for. A
  // `from` of 0 means nothing was chosen before.
  const int from = SelectedCandidate;
  const std::string typed[] = {S(TxtSelX1->text()), S(TxtSelX2->text())};
  SelectedCandidate = index + 1;
  TxtSelX1->clear();
  TxtSelX2->clear();
  // Back on a candidate whose shift shares were typed, with no edit
  // between, they come back.
  TxtSelX1->setText(Q(shiftTexts_.Switch(1, typed[0], from, SelectedCandidate, "")));
  TxtSelX2->setText(Q(shiftTexts_.Switch(2, typed[1], from, SelectedCandidate, "")));
  if (index >= 5) {
    // The shifted pairs have arrays of their own counted from 0: button 7 reads entry 2. The two
    // values shown are for reference, and OkBtn_Click does not compare the typed shares with them.
    const size_t n = static_cast<size_t>(index - 5);
    LblUnderX1->setText(Q(FormatDecimals(Candidates.shiftXu1[n], 9)));
    LblUnderX2->setText(Q(FormatDecimals(Candidates.shiftXu2[n], 9)));
    FrmTenni->show();
  } else {
    FrmTenni->hide();
  }
}

// Gives the other box what is left of the candidate's shift sum. With a sum of 0.5 and 0.2 typed
// in TxtSelX1, TxtSelX2 gets 0.3, put to eight decimals. When the focus then leaves TxtSelX2
// unedited, its text equals the one recorded for it, and TxtSelX1 keeps the 0.2 as typed.
void GearSelZ::SplitShiftSum(QLineEdit* from, QLineEdit* to) {
  // A sign or a point alone gives no share yet: the other box stays.
  if (SelectedCandidate < 6 || IsNoNumberText(S(from->text()))) return;
  // The array has 11 entries so that SelectedCandidate can index it without a subtraction. It is a
  // reference, as the new share is recorded through it below.
  auto& written = splitWritten_[static_cast<size_t>(SelectedCandidate)];
  const size_t source = from == TxtSelX1 ? 0 : 1;
  // A share the split wrote, not edited since, gives nothing back: it would
  // only put the other share, typed, to eight decimals.
  if (written[source] == S(from->text())) return;
  // Candidate 8 takes entry 2 of the sums.
  const double sum = Candidates.shiftSum[static_cast<size_t>(SelectedCandidate - 6)];
  const std::string rest = FormatDecimals(sum - gear::BoxNumber(S(from->text())), 8);
  // The exact text is recorded, not the number, because the check above compares texts.
  written[1 - source] = rest;
  to->setText(Q(rest));
}

void GearSelZ::TxtSelX1_KeyPress(int& KeyAscii) {
  // With a shifted pair chosen, Enter splits the sum while the focus stays in the box, and the key
  // is used up by setting it to 0. Otherwise Enter goes the way of the other keys.
  if (KeyAscii == kKeyEnter && SelectedCandidate >= 6) {
    SplitShiftSum(TxtSelX1, TxtSelX2);
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(TxtSelX1, KeyAscii, 3, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(TxtSelX1, KeyAscii, 3, st_.StartUp.KeyLimit);
}

void GearSelZ::TxtSelX2_KeyPress(int& KeyAscii) {
  if (KeyAscii == kKeyEnter && SelectedCandidate >= 6) {
    SplitShiftSum(TxtSelX2, TxtSelX1);
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(TxtSelX2, KeyAscii, 3, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(TxtSelX2, KeyAscii, 3, st_.StartUp.KeyLimit);
}

// A move of the focus to OkBtn also passes here, so one typed share has already filled the other
// when OkBtn_Click looks at both.
void GearSelZ::TxtSelX1_LostFocus() { SplitShiftSum(TxtSelX1, TxtSelX2); }
void GearSelZ::TxtSelX2_LostFocus() { SplitShiftSum(TxtSelX2, TxtSelX1); }

// Checks in turn the number boxes, the choice and the shares; a failure leaves the dialog open
// with Result untouched.
void GearSelZ::OkBtn_Click() {
  if (!NumberBoxesTaken(this)) return;
  // With nothing chosen this asks for row -1, so CandidateHeld must answer false for an index
  // below 0.
  if (!gear::CandidateHeld(Candidates, SelectedCandidate - 1)) {
    platform().MsgBox("標準歯車か転位歯車の候補番号を押してください", vbExclamation, "歯車候補選定");
    return;
  }
  // Result began as a copy of the pair handed in, so fields not set here keep their values. A
  // standard pair sets both shifts to 0, which removes shifts the pair came with.
  if (SelectedCandidate <= 5) {
    const size_t n = static_cast<size_t>(SelectedCandidate - 1);
    Result.module = SelModule;
    Result.teeth = {Candidates.stdZ1[n], Candidates.stdZ2[n]};
    Result.shift = {0, 0};
  } else {
    // Both boxes must hold a text, although the message asks for one: the split supplies the
    // second.
    if (TxtSelX1->text().isEmpty() || TxtSelX2->text().isEmpty()) {
      platform().MsgBox("どちらかの転位係数を入力してください", vbExclamation, "転位歯車条件");
      return;
    }
    const size_t n = static_cast<size_t>(SelectedCandidate - 6);
    Result.module = SelModule;
    Result.teeth = {Candidates.shiftZ1[n], Candidates.shiftZ2[n]};
    Result.shift = {gear::BoxNumber(S(TxtSelX1->text())), gear::BoxNumber(S(TxtSelX2->text()))};
  }
  Confirmed = true;
  accept();
}

// Leaves Confirmed false and Result as the pair handed in, which is how a caller sees that nothing
// was chosen.
void GearSelZ::CancelBtn_Click() { reject(); }

void GearSelZ::BtnGetSunpou_Click() {
  // Starts empty at each call, so nothing is carried from one use of the assistant to the next. A
  // length the assistant puts into the box passes through TxtSelDt_Change like a typed one.
  std::string old;
  RunAssistButton(AssistContextOf(st_), {AssistantKind::Length, "中心距離(mm)", gear::BoxNumber(S(TxtSelDt[1]->text())), 0},
                  TxtSelDt[1], old, this);
}

// ---- MatSele -----------------------------------------------------------------------

MatSele::MatSele(const gear::MaterialTable& table, int choice, int gear, const std::array<int, 12>& widths,
                 QWidget* owner)
    : QDialog(owner), MatChoice(choice), Widths(widths) {
  FixedDialog(this, gear != 0 ? "大歯車材質選択" : "小歯車材質選択", 10215, 4800);
  GridMat = new FlexGrid(12, true, this);
  GridMat->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridMat->setSelectionBehavior(QAbstractItemView::SelectRows);
  PlaceTwips(GridMat, 120, 120, 9975, 3975);
  // Row 0 holds the titles, so grid row r is table row r and MatChoice needs no conversion.
  GridMat->SetRows(table.Count() + 1);
  for (int c = 0; c < 12; ++c) GridMat->SetColWidthTwips(c, widths[static_cast<size_t>(c)]);
  for (int f = 1; f <= 11; ++f) GridMat->SetTextMatrix(0, f, table.titles[static_cast<size_t>(f)]);
  for (int r = 1; r <= table.Count(); ++r) {
    GridMat->SetTextMatrix(r, 0, std::to_string(r));
    for (int f = 1; f <= 11; ++f) GridMat->SetTextMatrix(r, f, table.Field(r, f));
  }
  // The gear's row is chosen and scrolled to the top; a row the table does
  // not have chooses nothing.
  if (choice >= 1 && choice <= table.Count()) {
    GridMat->SetRow(choice);
    GridMat->SetTopRow(choice);
  } else {
    GridMat->setCurrentCell(-1, -1);
  }
  BtnOK = NewButton(this, "確定");
  BtnCancel = NewButton(this, "ｷｬﾝｾﾙ");
  PlaceTwips(BtnOK, 6900, 4200, 1500, 400);
  PlaceTwips(BtnCancel, 8580, 4200, 1500, 400);
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
}

void MatSele::BtnOK_Click() {
  const int row = GridMat->Row();
  // Refuses the title row as well as no row at all; the dialog stays open.
  if (row <= 0) {
    platform().Beep();
    return;
  }
  MatChoice = row;
  // The widths are read back on confirmation alone, so a cancelled dialog keeps those handed in.
  for (int c = 0; c < 12; ++c) Widths[static_cast<size_t>(c)] = GridMat->ColWidthTwips(c);
  accept();
}

void MatSele::BtnCancel_Click() {
  // MatChoice still holds the row handed in, so it has to be overwritten for a caller to tell a
  // cancel from a confirmed row.
  MatChoice = -1;
  reject();
}

// ---- reference windows ---------------------------------------------------------------

std::string FullWidthNumber(const std::string& ascii) {
  // Other characters, a minus sign among them, pass through unchanged: "-2.5" becomes "-２．５".
  std::string out;
  for (char c : ascii) {
    if (c >= '0' && c <= '9') {
      // U+FF10 .. U+FF19
      out += "\xEF\xBC";
      // The third UTF-8 byte runs from 0x90 to 0x99, so '7' ends in 0x97 and the first two bytes
      // are the same for all ten digits.
      out += static_cast<char>(0x90 + (c - '0'));
    } else if (c == '.') {
      out += "．";
    } else {
      out += c;
    }
  }
  return out;
}

GearModule::GearModule(QWidget* owner) : QDialog(owner) {
  FixedDialog(this, "モジュールの標準値 　　単位 ㎜", 7200, 8400);
  struct Value {
    double v;
    int series;
  };
  const std::vector<std::vector<double>> series = {
      {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 16, 20, 25, 32, 40, 50},
      {0.15, 0.25, 0.35, 0.45, 0.55, 0.7, 0.75, 0.9, 1.75, 2.25, 2.75, 3.5, 4.5, 5.5, 7, 9, 11, 14, 18, 22, 28, 36, 45},
      {0.65, 3.25, 3.75, 6.5}};
  // The three series are merged and sorted so that each value gets a row of its own, in rising
  // order, while its series picks the column.
  std::vector<Value> all;
  for (int s = 0; s < 3; ++s)
    for (double v : series[static_cast<size_t>(s)]) all.push_back({v, s});
  std::sort(all.begin(), all.end(), [](const Value& a, const Value& b) { return a.v < b.v; });
  const char* heads[] = {"第１系列 ", "第２系列 ", "第３系列 "};
  int row[2] = {0, 0};
  for (int block = 0; block < 2; ++block)
    for (int s = 0; s < 3; ++s) Caption(this, heads[s], 120 + block * 3500 + s * 1100, 120, 1080);
  for (const Value& v : all) {
    // Values up to 3.25 go in the left block, the rest in the right, each with its own row
    // counter. That puts 26 on the left and 25 on the right; 3.25 itself is the left block's last,
    // at 420 + 25 * 230 = 6170, clear of the note at 7500. Values added to the lists lengthen a
    // block.
    const int block = v.v <= 3.25 ? 0 : 1;
    const double top = 420 + row[block]++ * 230;
    QLabel* l = Caption(this, FullWidthNumber(DisplayNumberText(v.v)).c_str(),
                        120 + block * 3500 + v.series * 1100, top, 1000);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Caption(this, "（注) 第１系列を優先的に、必要に応じ第２系列、第３系列の順に選ぶ。 ", 120, 7500, 6900);
  QPushButton* back = NewButton(this, "戻る");
  back->setDefault(true);
  PlaceTwips(back, 5700, 7860, 1300, 400);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);
}

GearKaisetu::GearKaisetu(QWidget* owner) : QDialog(owner) {
  // The extra 600 twips below the page's 7125 are the strip that holds the button.
  FixedDialog(this, "解説", 10335, 7125 + 600);
  auto* page = new QLabel(this);
  page->setWordWrap(true);
  page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  page->setStyleSheet("background: white; color: black; padding: 8px;");
  // The figures in this text are literals, not taken from the calculation's constants, so a change
  // there has to be repeated here.
  page->setText(Q(
      "■ この計算について\n"
      "・入力を変えるたびに、歯車対をすぐに計算し直し、その形を描きます。\n"
      "・圧力角は20°です。\n"
      "・転位の計算では頂げき（歯先のすきま）を0.25mに保ちます。転位係数を0にすると標準歯車になります。\n"
      "・歯を創成するラック工具の歯先の丸みは0.375mとしています。\n\n"
      "■ 歯数候補選定の使い方\n"
      "・モジュール、中心距離、速度伝達比を入れると、その速度伝達比に近い歯数の組を候補として示します。"
      "速度伝達比はぴったり一致するとは限りません。\n"
      "・標準歯車の候補では、候補ごとの中心距離を示します。入力した中心距離と違うことがあります。\n"
      "・転位歯車の候補では、入力した中心距離に合わせるための転位係数の和を示します。"
      "どちらか一方の転位係数を入れると、もう一方に残りを振り分けます。切下げ限界転位係数も参考に示します。\n"
      "・候補を確定すると、その歯数で寸法を計算します。\n"
      "・計算の後で開き直すと、現在の値から始まります。"));
  PlaceTwips(page, 0, 0, 10335, 7125);
  QPushButton* back = NewButton(this, "戻る");
  back->setDefault(true);
  PlaceTwips(back, 8800, 7200, 1300, 400);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zel
