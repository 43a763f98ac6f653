// The cam window's inputs and its calculate button: the handlers that keep
// the data model in step with the controls and the rules that tie the
// controls together (the cutter box following the roller box, the visible
// segment rows, one curve for all segments), and the calculation wired to
// the core with its evaluation shown.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <utility>
#include <vector>

#include "cam/app/cam_window.h"
#include "cam/files/cam_undo.h"
#include "common/textio.h"
#include "common/ui/focus_hook.h"
#include "common/ui/hourglass.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "frame/ui/window_glue.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::cam {

void CamWindow::ConnectHandlers() {
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnClc, &QPushButton::clicked, this, [this] { BtnClc_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(BtnUndoRedo[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
    connect(OptRot[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptRot_Click(i);
    });
  }
  const std::vector<CamDim> dims = FollowerDims(profile_.Follower);
  for (size_t i = 0; i < TxtData.size(); ++i) {
    const int index = static_cast<int>(i);
    connect(TxtData[i], &QLineEdit::textChanged, this, [this, index] { TxtData_Change(index); });
    OnGotFocus(TxtData[i], [this, i] {
      UpdateOutputButtons();
      TxtData[i]->selectAll();
    });
    // A dimension the calculation takes blank as 0 shows that 0; one it
    // refuses blank it asks for by name.
    if (i < dims.size() && !BlankRefused(profile_.Follower, dims[i])) {
      ShowBlankAsZero(TxtData[i]);
    } else {
      TakeBlankAsNoEntry(TxtData[i]);
    }
  }
  connect(ChkCutter, &QCheckBox::toggled, this, [this] { ChkCutter_Click(); });
  for (size_t k = 0; k < ChkOut.size(); ++k) {
    connect(ChkOut[k], &QCheckBox::toggled, this, [this, k](bool on) {
      if (!settingOutputAvailability_) ChkOutChoice[k] = on;
    });
  }
  connect(ComboKcnt, &QComboBox::currentIndexChanged, this, [this] { ComboKcnt_Click(); });
  connect(ChkType, &QCheckBox::toggled, this, [this] { ChkType_Click(); });
  for (size_t i = 0; i < kMaxSegments; ++i) {
    const int index = static_cast<int>(i);
    connect(ComboType[i], &QComboBox::currentIndexChanged, this, [this, index] { ComboType_Click(index); });
    // A list opened offers the curves registered now.
    OnGotFocus(ComboType[i], [this] { RefreshUserCurves(); });
    for (QLineEdit* box : {TxtSang[i], TxtEang[i], TxtDist[i]}) OnGotFocus(box, [box] { box->selectAll(); });
  }
  // The change handlers of the segment boxes and TxtInit, with their key
  // handlers, are connected with the other editing rules (ConnectEditing).
  OnGotFocus(TxtInit, [this] { TxtInit->selectAll(); });
  ShowBlankAsZero(TxtInit);
  connect(ComboStep, &QComboBox::currentIndexChanged, this, [this](int index) {
    static const int steps[] = {1, 2, 5, 10, 20, 50, 100};
    if (index >= 0 && index < 7) OutputStep = steps[index];
  });
  connect(Tab1, &QTabWidget::currentChanged, this, [this](int tab) {
    const int previous = ShownTab;
    ShownTab = tab;
    Tab1_Click(previous);
  });
  connect(ChkCamCurve, &QCheckBox::toggled, this, [this] {
    if (DrawTimingChart) DrawTimingChart();
  });
  // A picture gets its size when it is first shown: its drawing follows.
  connect(PicSamp, &PictureBox::Resized, this, [this] {
    if (DrawSample) DrawSample();
  });
  ConnectViewPicture(this, this, PicCam, View, [this] { RedrawView(); });
}

// ---- edit effects ---------------------------------------------------------------------

void CamWindow::EditEffects() {
  ResultValid = 0;
  DataChanged = 1;
  UpdateOutputButtons();
}

void CamWindow::RecordUndo(int item, const std::string& oldText, const std::string& newText, int index) {
  Undo.RecordUndo(item, index, oldText, newText);
}

void CamWindow::TxtData_Change(int index) {
  const size_t cutter = static_cast<size_t>(profile_.CutterIndex());
  const bool coupled = ChkCutter->isChecked();
  QLineEdit* box = TxtData[static_cast<size_t>(index)];
  const std::string old = TakeOldText(box);
  if (index == 1 && coupled) TxtData[cutter]->setText(TxtData[1]->text());
  EditEffects();
  if (index == static_cast<int>(cutter) && coupled) {
    // Tied, the cutter is the roller: a text put into its greyed box (a
    // redo of a step typed before the tie) gives way to the roller's.
    if (box->text() != TxtData[1]->text()) box->setText(TxtData[1]->text());
    return;
  }
  RecordUndo(2, old, S(box->text()), index);
}

void CamWindow::ChkCutter_Click() {
  const size_t cutter = static_cast<size_t>(profile_.CutterIndex());
  const bool on = ChkCutter->isChecked();
  // The tie overwrites the cutter's text: its step keeps that text, so that
  // undoing the tie brings it back.
  const std::string cutterBefore = S(TxtData[cutter]->text());
  std::string shown;
  if (on) {
    shown = S(TxtData[1]->text());
    cutterTie_.Tie(cutterBefore, shown);
  } else {
    shown = cutterTie_.Untie(cutterBefore);
  }
  TxtData[cutter]->setEnabled(!on);
  BtnGetSunpou[cutter]->setVisible(!on);
  if (shown != cutterBefore) {
    // Tied, the cutter's change is no step of its own; untied, the step
    // below holds it.
    const int recording = std::exchange(Undo.UndoRecording, 0);
    TxtData[cutter]->setText(Q(shown));
    Undo.UndoRecording = recording;
  }
  std::vector<InputChange> writes;
  const std::string cutterNow = S(TxtData[cutter]->text());
  if (cutterNow != cutterBefore) writes.push_back({kUndoTxtData, static_cast<int>(cutter), cutterBefore, cutterNow});
  Undo.RecordUndo({kUndoChkCutter, 1, on ? "0" : "1", on ? "1" : "0"}, writes);
  EditEffects();
}

void CamWindow::OptRot_Click(int index) {
  UndoOldText = std::to_string(Data.Rotation);
  Data.Rotation = index;
  EditEffects();
  RecordUndo(4, UndoOldText, std::to_string(index), 1);
}

void CamWindow::ComboKcnt_Click() {
  const int index = ComboKcnt->currentIndex();
  if (index < 0) return;
  UndoOldText = std::to_string(Data.SegmentCount);
  Data.SegmentCount = index + 2;
  RowRule();
  if (FillingControls == 0 && DrawTimingChart) DrawTimingChart();
  EditEffects();
  RecordUndo(5, UndoOldText, std::to_string(Data.SegmentCount), 1);
}

void CamWindow::RowRule() {
  const int n = Data.SegmentCount;
  for (int r = 1; r <= kMaxSegments; ++r) {
    const size_t i = static_cast<size_t>(r - 1);
    const bool shown = r <= n;
    for (QWidget* w : std::initializer_list<QWidget*>{LblKcnt[i], TxtSang[i], TxtEang[i], TxtDist[i]}) {
      w->setVisible(shown);
    }
  }
  TxtDist[1]->setEnabled(n != 2);
  CurveColumnRule();
}

void CamWindow::ChkType_Click() {
  UndoOldText = std::to_string(Data.SameCurve);
  Data.SameCurve = ChkType->isChecked() ? 1 : 0;
  CurveColumnRule();
  if (FillingControls == 0 && DrawTimingChart) DrawTimingChart();
  EditEffects();
  RecordUndo(6, UndoOldText, std::to_string(Data.SameCurve), 1);
}

// The curve lists follow the data, not the box: a read or a reset changes
// the data before the box, and the segment count's rule runs in between.
void CamWindow::CurveColumnRule() {
  for (size_t i = 1; i < kMaxSegments; ++i) {
    ComboType[i]->setVisible(Data.SameCurve != 1 && static_cast<int>(i) < Data.SegmentCount);
  }
  ComboType[0]->setVisible(true);
}

void CamWindow::ShowSameCurve() {
  ChkType->setChecked(Data.SameCurve != 0);
  // A box that already showed the value runs no handler.
  CurveColumnRule();
}

void CamWindow::ComboType_Click(int index) {
  const size_t row = static_cast<size_t>(index + 1);
  UndoOldText = std::to_string(Data.SegCurve[row]);
  const int k = ChosenCurve(static_cast<size_t>(index));
  // A box left blank over a user curve its list lacks keeps that curve in
  // the data, which a save writes back.
  if (k >= 0 || !CurveUnlisted(Data.SegCurve[row], Curves)) Data.SegCurve[row] = k;
  ShowCurveTip(static_cast<size_t>(index));
  if (FillingControls == 0 && DrawTimingChart) DrawTimingChart();
  EditEffects();
  RecordUndo(11, UndoOldText, std::to_string(k), index);
}

void CamWindow::ShowCurveTip(size_t index) {
  const int entry = ComboType[index]->currentIndex() - (kStandardCamCurves - 1);
  const std::string tip = entry >= 1 && entry <= Curves.UserCurveCount
                              ? Curves.UserCurveComment[static_cast<size_t>(entry)]
                              : std::string("標準カム曲線");
  ComboType[index]->setToolTip(Q(tip));
}

void CamWindow::SegmentBox_Change() {
  if (FillingControls == 0 && DrawTimingChart) DrawTimingChart();
  EditEffects();
}

// ---- calculation --------------------------------------------------------------------------

CamInput CamWindow::InputFromControls() const {
  CamInput in;
  in.follower = profile_.Follower;
  const std::vector<std::string> texts = ItemTexts();
  in.dims = DimsFromTexts(profile_.Follower, texts);
  in.BlankDims = BlankDimsOf(profile_.Follower, texts);
  in.InitialDisp = Val(S(TxtInit->text()));
  in.SegmentCount = Data.SegmentCount;
  in.SameCurve = ChkType->isChecked() ? 1 : 0;
  for (size_t i = 0; i < kMaxSegments; ++i) {
    in.SegStart[i + 1] = Val(S(TxtSang[i]->text()));
    in.SegEnd[i + 1] = Val(S(TxtEang[i]->text()));
    in.SegDisp[i + 1] = Val(S(TxtDist[i]->text()));
    // A user curve the list lacks is named by its number.
    in.SegCurve[i + 1] = HeldCurve(i);
  }
  in.Rotation = Data.Rotation;
  return in;
}

std::vector<std::string> CamWindow::ItemTexts() const {
  std::vector<std::string> texts;
  for (QLineEdit* box : TxtData) texts.push_back(S(box->text()));
  const size_t cutter = static_cast<size_t>(profile_.CutterIndex());
  if (ChkCutter->isChecked() && cutter < texts.size()) texts[cutter] = texts[1];
  return texts;
}

void CamWindow::BtnClc_Click() {
  if (!NumberBoxesTaken(this)) return;
  RefreshUserCurves();
  SaveSettings();
  CamInput in = InputFromControls();
  CamResult result;
  {
    const Hourglass wait;
    const CamMessage message = CalculateCam(in, Curves, result);
    if (!message.empty()) {
      platform().MsgBox(message.text, vbExclamation, message.title);
      return;
    }
  }
  Result = std::move(result);
  LastInput = in;
  const CamEvaluation& ev = Result.evaluation;
  for (size_t k = 0; k < 3; ++k) {
    LblPress[k]->setText(Q(ev.LblPress[k]));
    LblTotu[k]->setText(Q(ev.LblTotu[k]));
    LblOu[k]->setText(Q(ev.LblOu[k]));
  }
  for (size_t k = 0; k < 2; ++k) LblUC[k]->setVisible(ev.LblUCVisible[k]);
  // The roller and cutter paths: unavailable ones are cleared, available
  // ones show the user's choice (also when they come back).
  settingOutputAvailability_ = true;
  for (size_t k = 1; k <= 2; ++k) {
    ChkOut[k]->setEnabled(ev.ChkOutEnabled[k]);
    ChkOut[k]->setChecked(ev.ChkOutEnabled[k] && ChkOutChoice[k]);
  }
  settingOutputAvailability_ = false;
  ResultValid = 1;
  Tab1->setTabEnabled(2, true);
  Tab1->setCurrentIndex(2);
  RedrawView();
  UpdateOutputButtons();
}

}  // namespace zel::cam
