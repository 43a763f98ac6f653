// The shaft window's picture Pic1: the window's side of the shaft picture
// (its data, flags, labels, buttons and table operations), the redraw, the
// view buttons and the wheel zoom.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/picture_box.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "shaft/app/jiku.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

// Connects the window to the shaft picture in both directions. PictureHost forwards the picture's
// requests to the window's own data, flags, controls and undo steps, so the two share one state
// and keep no copies. BuildPicture sets up the box, the host and the picture in that order.
// Redraws wanted by the window go through DrawShaftImage, which notes them while drawing is held,
// and DrawHeldPicture makes up for them later. The view buttons and the wheel go straight to the
// picture.
class Jiku::PictureHost : public ShaftPictureHost {
 public:
  explicit PictureHost(Jiku& w) : w_(w) {}

  // The model is handed out writable, so what the picture edits is the window's data itself;
  // results and image settings are read-only.
  ShaftModel& Model() override { return w_.Model; }
  const ShaftResults& Results() override { return w_.Results; }
  const ShaftImageSettings& ImageSettings() override { return w_.Settings.ImageSettings; }
  int GridMode() override { return w_.Settings.GridMode; }
  double GridPitch() override { return w_.Settings.GridPitch; }
  int SnapOn() override { return w_.Settings.SnapOn; }
  double SnapPitch() override { return w_.Settings.SnapPitch; }

  // These are the same flags DrawShaftImage tests. The picture can set the first two, but the
  // start-up hold has no setter here.
  int BusyRebuilding() override { return w_.RedrawHold; }
  int BusyShowing() override { return w_.ShowDataBusy; }
  int BusyStarting() override { return w_.LoadingHold; }
  void SetBusyRebuilding(int v) override { w_.RedrawHold = v; }
  void SetBusyShowing(int v) override { w_.ShowDataBusy = v; }

  int CurrentTab() override { return w_.TabMain->currentIndex(); }
  int CurrentNodeRow() override { return w_.CurNodeRow; }
  void SetCurrentNodeRow(int node) override { w_.CurNodeRow = node; }
  void SetDataChanged(int v) override { w_.DataChanged = v; }
  void SetEditOldText(const std::string& text) override { w_.EditOldText = text; }

  void SetLblZentyo(const std::string& caption) override { w_.LblZentyo->setText(Q(caption)); }
  void SetResultLabels(const ShaftResultLabels& r) override {
    // The table points into r and lives only for this call. OutputSource later reads these labels
    // back, all but LblJuryo, so the texts set here are also what the outputs print.
    const std::pair<QLabel*, const std::string*> labels[] = {
        {w_.LblYMax, &r.LblYMax},           {w_.LblYMaxPos, &r.LblYMaxPos},
        {w_.LblMMax, &r.LblMMax},           {w_.LblMMaxPos, &r.LblMMaxPos},
        {w_.LblMOMax, &r.LblMOMax},         {w_.LblMOMaxPos, &r.LblMOMaxPos},
        {w_.LblMSafeMin, &r.LblMSafeMin},   {w_.LblMSafeMinPos, &r.LblMSafeMinPos},
        {w_.LblSTSafeMin, &r.LblSTSafeMin}, {w_.LblSTSafeMinPos, &r.LblSTSafeMinPos},
        {w_.LblSMSafeMin, &r.LblSMSafeMin}, {w_.LblSMSafeMinPos, &r.LblSMSafeMinPos},
        {w_.LblJuryo, &r.LblJuryo}};
    for (const auto& [label, text] : labels) label->setText(Q(*text));
  }
  void UpdateOutputButtons() override { w_.UpdateOutputButtons(); }
  void SetZoomBackButton(bool enabled) override { w_.BtnZMBak->setEnabled(enabled); }
  void SetZoomModeCaption(const std::string& caption) override { w_.BtnZMMode->setText(Q(caption)); }
  void ReleaseImgModeButtons() override { w_.FrmImgMode->ClearImgMode(); }
  // Checking the option runs OptNodeImg_Click; the option already chosen
  // fires nothing.
  void SelectNodeEditOption(int index) override {
    // The index is not checked here, so it must name an existing option, counted from 0.
    w_.OptNodeImg[static_cast<size_t>(index)]->setChecked(true);
  }

  void SetNodeGridRow(int row) override { w_.GridNode->SetRow(row); }
  void SetElemGridRow(int row) override { w_.GridElem->SetRow(row); }
  void CommitNodeRow(int mode) override { w_.CommitNodeRow(mode); }
  void CommitElementRow(int mode) override { w_.CommitElementRow(mode); }
  void FocusComboSup() override { w_.ComboSup->setFocus(); }
  void FocusComboZai() override { w_.ComboZai->setFocus(); }
  // In Qt, isHidden asks about the box itself. A box on a tab that is not in front still counts as
  // shown here, whereas isVisible would say no.
  bool TxtPosVisible() override { return !w_.TxtPos->isHidden(); }
  std::string TxtPosText() override { return S(w_.TxtPos->text()); }
  // An unchanged text emits no textChanged, but the picture relies on the
  // handler running for every text it sets.
  void SetTxtPosText(const std::string& text) override {
    // Either way the handler runs for the text: setting "120" over "120" calls it directly, while
    // setting "150" over "120" leaves it to the signal.
    if (w_.TxtPos->text() == Q(text)) {
      w_.TxtPos_Change();
    } else {
      w_.TxtPos->setText(Q(text));
    }
  }
  void TxtPos_Change() override { w_.TxtPos_Change(); }
  void ShowData() override { w_.ShowData(); }
  DeletedRowStack& DeletedRows() override { return w_.DeletedRows; }
  void EnableRestore() override { w_.SetRestoreEnabled(true); }

  void SetUndoRecording(int v) override { w_.Undo.UndoRecording = v; }
  void RecordUndo(int item, int index, const std::string& oldText, const std::string& newText) override {
    // Steps go through the window's RecordUndo, not directly to the engine as the recording flag
    // and the index shift do.
    w_.RecordUndo(item, index, oldText, newText);
  }
  void ShiftUndoIndexes(int from, int delta) override { w_.Undo.ShiftIndexes(from, delta); }
  void SetUndoIndexAside(int index) override { w_.SetDeletedRowStepsAside(index); }

 private:
  Jiku& w_;
};

// The order matters: the picture is built on the host and on the canvas of Pic1, so both must
// exist first, and the host must stay alive as long as the picture uses it. The redraw callback
// goes through DrawShaftImage, so redraws asked for that way respect the hold too.
void Jiku::BuildPicture() {
  Pic1 = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 12), Central);
  pictureHost_ = std::make_unique<PictureHost>(*this);
  picture_ = std::make_unique<ShaftPicture>(*pictureHost_, Pic1->canvas());
  ConnectViewPicture(this, this, Pic1, *picture_, [this] { DrawShaftImage(); });
}

// While drawingHeld_ is not 0 nothing is drawn. Three requests during a hold leave one pending
// redraw, and a request made while one of the busy flags is 1 leaves none.
void Jiku::DrawShaftImage() {
  if (drawingHeld_ == 0) {
    picture_->DrawShaftImage();
    // The picture withdraws the outputs as it draws a shaft; data left with
    // no shaft to draw (one node, no length), as an undo or a read may leave
    // them, have no results to offer either.
    if (Model.ResultValid == 0 && RedrawHold != 1 && ShowDataBusy != 1 && LoadingHold != 1) UpdateOutputButtons();
  } else if (RedrawHold != 1 && ShowDataBusy != 1 && LoadingHold != 1) {
    drawingPending_ = true;  // a redraw the picture would make now
  }
}

// The flag is cleared before drawing, so a request noted during the drawing is not lost. The
// picture is called directly: drawingHeld_ is not tested and the output buttons are not updated
// from here, so call this once the hold is over.
void Jiku::DrawHeldPicture() {
  if (!drawingPending_) return;
  drawingPending_ = false;
  picture_->DrawShaftImage();
}

void Jiku::BtnZMBak_Click() { picture_->BtnZMBak_Click(); }
void Jiku::BtnZMClr_Click() { picture_->BtnZMClr_Click(); }
void Jiku::BtnZMMode_Click() { picture_->BtnZMMode_Click(); }
void Jiku::OptImgMode_Click(int index) { picture_->OptImgMode_Click(index); }

void Jiku::vbWheelzoomup() { picture_->vbWheelzoomup(); }
void Jiku::vbWheelzoomdown() { picture_->vbWheelzoomdown(); }

// A mouse move that reaches the form only clears the picture's flag; nothing is redrawn.
void Jiku::Form_MouseMove() { picture_->MouseOverPic = 0; }

}  // namespace zel
