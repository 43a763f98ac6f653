// The cam window's input editing: the key handlers of the number boxes
// (copy, a paste taken or refused whole, the numeric key filter of each
// box's mode and the minus over a selected leading minus), the change
// handlers of the segment boxes and of the initial displacement (the
// two-segment mirror and the 1e8 cap) and the ">" input assistant of the
// dimension boxes; the buttons of the two reference windows.
//
// The old text of an undo step is the text the box held after its previous
// change, kept per box: a change that comes without a key press (Delete, a
// cut from the context menu) is then recorded with its own box's text, never
// with what a key press in another box left behind.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "cam/app/cam_window.h"
#include "cam/app/cam_reference_windows.h"
#include "cam/files/cam_undo.h"
#include "common/format.h"
#include "common/textio.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::cam {

namespace {

constexpr const char* kCommittedText = "zelCommittedText";

// The key handling every number box of the cam window shares.
void CamNumberKey(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string& undoOldText) {
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(S(box->text()));
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(box, KeyAscii, mode, keyLimit, &undoOldText)) return;
  undoOldText = S(box->text());
  KeyAscii = FilterBoxKey(box, KeyAscii, mode, keyLimit);
}

}  // namespace

std::string CamWindow::TakeOldText(QLineEdit* box) {
  const std::string old = S(box->property(kCommittedText).toString());
  box->setProperty(kCommittedText, box->text());
  return old;
}

void CamWindow::ConnectEditing() {
  for (size_t i = 0; i < TxtData.size(); ++i) {
    const int index = static_cast<int>(i);
    OnKeyPress(TxtData[i], [this, index](int& k) { TxtData_KeyPress(index, k); });
    connect(BtnGetSunpou[i], &QPushButton::clicked, this, [this, index] { BtnGetSunpou_Click(index); });
  }
  for (size_t i = 0; i < kMaxSegments; ++i) {
    const int index = static_cast<int>(i);
    connect(TxtSang[i], &QLineEdit::textChanged, this, [this, index] { TxtSang_Change(index); });
    connect(TxtEang[i], &QLineEdit::textChanged, this, [this, index] { TxtEang_Change(index); });
    connect(TxtDist[i], &QLineEdit::textChanged, this, [this, index] { TxtDist_Change(index); });
    OnKeyPress(TxtSang[i], [this, index](int& k) { TxtSang_KeyPress(index, k); });
    OnKeyPress(TxtEang[i], [this, index](int& k) { TxtEang_KeyPress(index, k); });
    OnKeyPress(TxtDist[i], [this, index](int& k) { TxtDist_KeyPress(index, k); });
  }
  connect(TxtInit, &QLineEdit::textChanged, this, [this] { TxtInit_Change(); });
  OnKeyPress(TxtInit, [this](int& k) { TxtInit_KeyPress(k); });
  connect(BtnCamHelp, &QPushButton::clicked, this, [this] { BtnCamHelp_Click(); });
  connect(BtnHyoka, &QPushButton::clicked, this, [this] { BtnHyoka_Click(); });
}

// ---- key handlers ------------------------------------------------------------------------

void CamWindow::TxtData_KeyPress(int index, int& KeyAscii) {
  const CamItem& item = profile_.Items[static_cast<size_t>(index)];
  CamNumberKey(TxtData[static_cast<size_t>(index)], KeyAscii, item.KeyMode, st_.StartUp.KeyLimit, UndoOldText);
}

void CamWindow::TxtSang_KeyPress(int index, int& KeyAscii) {
  CamNumberKey(TxtSang[static_cast<size_t>(index)], KeyAscii, 2, st_.StartUp.KeyLimit, UndoOldText);
}

void CamWindow::TxtEang_KeyPress(int index, int& KeyAscii) {
  CamNumberKey(TxtEang[static_cast<size_t>(index)], KeyAscii, 2, st_.StartUp.KeyLimit, UndoOldText);
}

void CamWindow::TxtDist_KeyPress(int index, int& KeyAscii) {
  CamNumberKey(TxtDist[static_cast<size_t>(index)], KeyAscii, 3, st_.StartUp.KeyLimit, UndoOldText);
}

void CamWindow::TxtInit_KeyPress(int& KeyAscii) {
  CamNumberKey(TxtInit, KeyAscii, 3, st_.StartUp.KeyLimit, UndoOldText);
}

// ---- change handlers -----------------------------------------------------------------------

void CamWindow::TxtSang_Change(int index) {
  QLineEdit* box = TxtSang[static_cast<size_t>(index)];
  const std::string old = TakeOldText(box);
  SegmentBox_Change();
  RecordUndo(kUndoTxtSang, old, S(box->text()), index);
}

void CamWindow::TxtEang_Change(int index) {
  QLineEdit* box = TxtEang[static_cast<size_t>(index)];
  const std::string old = TakeOldText(box);
  SegmentBox_Change();
  RecordUndo(kUndoTxtEang, old, S(box->text()), index);
}

void CamWindow::TxtDist_Change(int index) {
  QLineEdit* box = TxtDist[static_cast<size_t>(index)];
  const std::string old = TakeOldText(box);
  // With two segments the return stroke mirrors the rise; the step keeps
  // the return's text, which a return typed before the count went down to
  // two may hold. A rise that holds no number gives the return none.
  std::vector<InputChange> writes;
  if (index == 0 && Data.SegmentCount == 2) {
    const std::string returnBefore = S(TxtDist[1]->text());
    const int track = TrackInput(0);
    TrackInput(0) = 0;
    TxtDist[1]->setText(HoldsNoNumber(box) ? QString() : Q(NumberText(-Val(S(box->text())))));
    TrackInput(0) = track;
    if (S(TxtDist[1]->text()) != returnBefore) writes.push_back({kUndoTxtDist, 1, returnBefore, S(TxtDist[1]->text())});
  }
  SegmentBox_Change();
  Undo.RecordUndo({kUndoTxtDist, index, old, S(box->text())}, writes);
}

void CamWindow::TxtInit_Change() {
  if (Val(S(TxtInit->text())) > kInitialDispRange.Most) {
    // The capped text runs this handler once more and is recorded there.
    TxtInit->setText(Q(NumberText(kInitialDispRange.Most)));
    TxtInit->end(false);
  }
  const std::string old = TakeOldText(TxtInit);
  SegmentBox_Change();
  RecordUndo(kUndoTxtInit, old, S(TxtInit->text()), 1);
}

// ---- input assistant -------------------------------------------------------------------------

void CamWindow::BtnGetSunpou_Click(int index) {
  const size_t i = static_cast<size_t>(index);
  AssistHandOver handOver;
  handOver.kind = AssistantKind::Length;
  handOver.label = S(LblData[i]->text());
  handOver.value = Val(S(TxtData[i]->text()));
  handOver.minusOK = 0;
  RunAssistButton(AssistContextOf(st_), handOver, TxtData[i], UndoOldText, this);
}

// ---- reference windows ------------------------------------------------------------------

void CamWindow::BtnCamHelp_Click() {
  CamCurv dialog(this);
  RunModal(dialog);
}

void CamWindow::BtnHyoka_Click() {
  CamHyoka dialog(this);
  RunModal(dialog);
}

}  // namespace zel::cam
