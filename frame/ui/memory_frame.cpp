#include "frame/ui/memory_frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "common/ui/focus_hook.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/twips_layout.h"
#include "platform/qt_text.h"

namespace zel {

MemoryFrame::MemoryFrame(CalcMemory& memory, QWidget* parent) : QGroupBox(parent), memory_(memory) {
  // A store takes every named number box of the window.
  memory.InputsTaken = [this] { return NumberBoxesTaken(window()); };
  PlaceTwips(NewCaption(this, "計算ﾒﾓﾘ"), 90, 150, 780, 300);
  BtnClcMemoAC = NewButton(this, "AC", "計算メモリを全てクリアします");
  BtnClcMemoMC = NewButton(this, "MC", "選択中の計算メモリをクリアします");
  OptClcMemoMode[0] = NewButton(this, "MR", "計算メモリ読込モード");
  OptClcMemoMode[1] = NewButton(this, "M+", "計算メモリ保存モード");
  int x = 870;
  for (QPushButton* b : {BtnClcMemoAC, BtnClcMemoMC, OptClcMemoMode[0], OptClcMemoMode[1]}) {
    PlaceTwips(b, x, 105, 540, 375);
    x += 555;
  }
  OptClcMemoMode[0]->setCheckable(true);
  OptClcMemoMode[1]->setCheckable(true);
  TxtClcMemoCom = new QLineEdit(this);
  TxtClcMemoCom->setToolTip(Q("計算メモリのメモ"));
  DeclareTextBox(TxtClcMemoCom);
  PlaceTwips(TxtClcMemoCom, x + 30, 105, 1500, 375);
  x += 1590;
  for (int i = 1; i <= kMemorySlots; ++i) {
    QPushButton* b = NewButton(this, std::to_string(i).c_str());
    BtnClcMemoNo[static_cast<size_t>(i)] = b;
    PlaceTwips(b, x, 105, 390, 375);
    x += 405;
    connect(b, &QPushButton::clicked, this, [this, i] { BtnClcMemoNo_Click(i); });
  }
  for (int i = 0; i < 2; ++i) {
    connect(OptClcMemoMode[static_cast<size_t>(i)], &QPushButton::clicked, this,
            [this, i] { OptClcMemoMode_Click(i); });
  }
  connect(BtnClcMemoMC, &QPushButton::clicked, this, [this] { BtnClcMemoMC_Click(); });
  connect(BtnClcMemoAC, &QPushButton::clicked, this, [this] { BtnClcMemoAC_Click(); });
  OnGotFocus(TxtClcMemoCom, [this] { TxtClcMemoCom_GotFocus(); });
}

void MemoryFrame::Run(const std::function<void()>& handler) {
  memory_.View.MemoText = S(TxtClcMemoCom->text());
  handler();
  ShowMemoryView();
}

void MemoryFrame::OptClcMemoMode_Click(int index) { Run([&] { memory_.OptClcMemoMode_Click(index); }); }

void MemoryFrame::BtnClcMemoNo_Click(int slot) { Run([&] { memory_.BtnClcMemoNo_Click(slot); }); }

void MemoryFrame::BtnClcMemoMC_Click() { Run([&] { memory_.BtnClcMemoMC_Click(); }); }

void MemoryFrame::BtnClcMemoAC_Click() { Run([&] { memory_.BtnClcMemoAC_Click(); }); }

void MemoryFrame::TxtClcMemoCom_GotFocus() { TxtClcMemoCom->selectAll(); }

void MemoryFrame::ShowMemoryView() {
  const MemoryFrameView& v = memory_.View;
  for (int i = 1; i <= kMemorySlots; ++i) {
    QPushButton* b = BtnClcMemoNo[static_cast<size_t>(i)];
    const RgbColor& c = v.SlotColor[static_cast<size_t>(i)];
    b->setStyleSheet(QStringLiteral("QPushButton { background: rgb(%1,%2,%3); border: 1px solid #808080; }")
                         .arg(c.r)
                         .arg(c.g)
                         .arg(c.b));
    b->setEnabled(v.SlotEnabled[static_cast<size_t>(i)]);
    b->setToolTip(Q(v.SlotToolTip[static_cast<size_t>(i)]));
  }
  OptClcMemoMode[0]->setEnabled(v.ReadModeEnabled);
  OptClcMemoMode[1]->setEnabled(v.StoreModeEnabled);
  OptClcMemoMode[0]->setChecked(memory_.MemoMode == 0);
  OptClcMemoMode[1]->setChecked(memory_.MemoMode == 1);
  BtnClcMemoMC->setEnabled(v.McEnabled);
  BtnClcMemoAC->setEnabled(v.AcEnabled);
  if (S(TxtClcMemoCom->text()) != v.MemoText) TxtClcMemoCom->setText(Q(v.MemoText));
  TxtClcMemoCom->setEnabled(v.MemoEnabled);
  if (v.FocusRequest == MemoryFrameView::Focus::Picture && FocusPicture) FocusPicture();
  if (v.FocusRequest == MemoryFrameView::Focus::MemoBox) TxtClcMemoCom->setFocus();
  memory_.View.FocusRequest = MemoryFrameView::Focus::None;
}

}  // namespace zel
