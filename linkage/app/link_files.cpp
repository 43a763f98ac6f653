// The linkage window's data: the model into the controls and back, the
// element page, the node and drive pages, reading data files, the settings
// file, new data, the output buttons, and undo and redo.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>

#include "common/canvas.h"
#include "common/format.h"
#include "common/text_helpers.h"
#include "common/ui/hourglass.h"
#include "common/ui/picture_box.h"
#include "common/ui/row_editor_value.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/window_glue.h"
#include "linkage/app/link.h"
#include "linkage/files/linkage_data_file.h"
#include "linkage/files/linkage_undo.h"
#include "linkage/picture/linkage_picture.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::linkage {

namespace {

// Gives an empty text for any value below 1, so a stored 0 leaves its release box blank while 7
// shows as "7".
std::string NumberOrEmpty(int v) { return v >= 1 ? std::to_string(v) : std::string(); }

void SetSwatch(QLabel* swatch, const ImportLayer& l) {
  swatch->setStyleSheet(QString("background-color: rgb(%1,%2,%3);").arg(l.R).arg(l.G).arg(l.B));
}

int CheckValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

// ---- model into the controls ---------------------------------------------------------

void Link::ShowLinkSettings() {
  for (int k = 0; k < kLayerSlots; ++k) {
    const size_t i = static_cast<size_t>(k);
    const ImportLayer& l = Model.Layers[i];
    txtLayName[i]->setText(Q(l.Name));
    // The row editor gets the model's number before the text is set. The setText calls below run
    // txtLayColor_Change, which writes RowEditorValue of the box back into this same layer.
    HoldRowValue(txtLayR[i], l.R);
    HoldRowValue(txtLayG[i], l.G);
    HoldRowValue(txtLayB[i], l.B);
    txtLayR[i]->setText(QString::number(l.R));
    txtLayG[i]->setText(QString::number(l.G));
    txtLayB[i]->setText(QString::number(l.B));
    // Painted here as well as in txtLayColor_Change, because a box that already shows the same
    // number emits no change and its handler does not run.
    SetSwatch(shpLayColor[i], l);
  }
  // Copied first: setting a control raises its handler, which may read the
  // model's other values.
  const DisplaySettings d = Model.Display;
  // A stored mode outside 0 and 1 has no radio button, so the button chosen before stays chosen.
  if (d.DrawMode >= 0 && d.DrawMode <= 1) optDraw[static_cast<size_t>(d.DrawMode)]->setChecked(true);
  if (d.RunMode >= 0 && d.RunMode <= 1) optJikko[static_cast<size_t>(d.RunMode)]->setChecked(true);
  chkDspTrace->setChecked(d.ShowTrace != 0);
  chkNodeNo->setChecked(d.ShowNodeNo != 0);
  chkSokudo->setChecked(d.ShowVelocity != 0);
  chkKasoku->setChecked(d.ShowAcceleration != 0);
  ChkDrv->setChecked(d.ShowDriveKind != 0);
  txtFontSize->setText(Q(d.FontSize));
  txtDeley->setText(Q(d.Delay));
  txtClcStep->setText(Q(d.CalcStep));
  txtStepTime->setText(Q(d.StepTime));
}

// The display values as the controls hold them, for the files.
static void TakeDisplay(Link& w) {
  // Writes straight into the model. If neither button of a pair is checked, that mode keeps the
  // value the model already has.
  DisplaySettings& d = w.Model.Display;
  for (int i = 0; i < 2; ++i) {
    if (w.optDraw[static_cast<size_t>(i)]->isChecked()) d.DrawMode = i;
    if (w.optJikko[static_cast<size_t>(i)]->isChecked()) d.RunMode = i;
  }
  d.ShowTrace = CheckValue(w.chkDspTrace);
  d.ShowNodeNo = CheckValue(w.chkNodeNo);
  d.ShowVelocity = CheckValue(w.chkSokudo);
  d.ShowAcceleration = CheckValue(w.chkKasoku);
  d.ShowDriveKind = CheckValue(w.ChkDrv);
  d.FontSize = S(w.txtFontSize->text());
  d.Delay = S(w.txtDeley->text());
  d.CalcStep = S(w.txtClcStep->text());
  d.StepTime = S(w.txtStepTime->text());
}

// Collects what the model does not follow by itself: txtKaijo_Change marks the data changed but
// stores no release node, so the text has to come from the boxes. Slot 1 has no base node list,
// hence slot 2 goes to BaseNode[0]. Release gets one entry for each current element, and an empty
// box gives an empty text.
ControlTexts Link::CurrentControlTexts() const {
  ControlTexts t;
  for (int slot = 2; slot <= kElementSlots; ++slot)
    t.BaseNode[static_cast<size_t>(slot - 2)] = S(cmbLayK[static_cast<size_t>(slot - 1)]->currentText());
  for (int e = 1; e <= Elements.Count(); ++e) t.Release.push_back(S(txtKaijo[static_cast<size_t>(e - 1)]->text()));
  return t;
}

// Derives the link elements from the model's shapes and nodes, then fills the base node lists and
// the element rows from the result. ShowNodePage comes first: it moves the node rows to the new
// data and ends any hold of the drawing, which also covers the early return below. The base nodes
// stored here are the builder's; ReadDataFile puts the file's own over them afterwards.
void Link::BuildLinkElements() {
  ShowNodePage(1);
  for (int k = 1; k < kElementSlots; ++k) {
    const QSignalBlocker block(cmbLayK[static_cast<size_t>(k)]);
    cmbLayK[static_cast<size_t>(k)]->clear();
  }
  const ElementBuild build = linkage::BuildLinkElements(Model, Elements, *Pairs);
  // Entry 0 of each list is the slot's node, which the builder stored.
  for (int slot = 2; slot <= kElementSlots; ++slot) {
    QComboBox* box = cmbLayK[static_cast<size_t>(slot - 1)];
    // The first item added to an empty combo box becomes current at once. Unblocked, that would
    // run cmbLayK_Click, which writes the model and records an undo step the user never made.
    const QSignalBlocker block(box);
    for (int node : build.BaseNodeLists[static_cast<size_t>(slot - 2)]) box->addItem(QString::number(node));
    if (box->count() > 0) box->setCurrentIndex(0);
  }
  if (build.NoElement) {
    platform().MsgBox(kNoElementMessage, vbExclamation, kNoElementTitle);
    return;
  }
  // Goes over all the rows, not just the used ones, so that rows left from a larger model are
  // hidden and emptied. Captions count from 1 and rows from 0: row 0 shows Caption(1).
  for (int e = 0; e < kMaxElements; ++e) {
    const size_t i = static_cast<size_t>(e);
    const bool shown = e < Elements.Count();
    lblElemNo[i]->setVisible(shown);
    lblElem[i]->setVisible(shown);
    txtKaijo[i]->setVisible(shown);
    lblElem[i]->setText(shown ? Q(Elements.Caption(e + 1)) : QString());
    if (!shown) txtKaijo[i]->clear();
  }
  // Both are set before the draw: DrawLinkModel returns at once while the drawing is held, and it
  // enables the output buttons by ResultState.
  DrawSuspended = 0;
  ResultState = 0;
  DrawLinkModel();
}

// Needs BuildLinkElements to have run, since that sets the element count and fills the lists
// searched here. Returns the layers whose stored node was not in their list, for the caller to
// report in one message.
std::vector<MissingRow> Link::ShowReleaseAndBaseNodes(const std::array<int, kElementSlots - 1>& baseNodes) {
  for (int e = 1; e <= Elements.Count(); ++e)
    txtKaijo[static_cast<size_t>(e - 1)]->setText(Q(NumberOrEmpty(Model.ReleaseNode[static_cast<size_t>(e - 1)])));
  std::vector<MissingRow> unlisted;
  for (int slot = 2; slot <= kElementSlots; ++slot) {
    const int node = baseNodes[static_cast<size_t>(slot - 2)];
    // Replaces the node the builder stored. The signals are blocked below because the model is
    // already right and choosing the entry must not count as an edit.
    Model.Layer(slot).MoveBaseNode = node;
    if (node <= 0) continue;
    QComboBox* box = cmbLayK[static_cast<size_t>(slot - 1)];
    const QSignalBlocker block(box);
    // The search stops at the first match. With a list of 3 and 8 and a stored node 5, nothing
    // matches, so 5 is appended as entry 2, chosen and reported. An empty list gets no entry and
    // no report.
    int entry = -1;
    for (int j = 0; j < box->count() && entry < 0; ++j)
      if (Val(S(box->itemText(j))) == node) entry = j;
    // Showing the list's first entry instead would write it on the next
    // save, and the undo could not choose the stored node again.
    if (entry < 0 && box->count() > 0) {
      unlisted.push_back(UnlistedBaseNode(Model.Layer(slot).Name, node));
      box->addItem(QString::number(node));
      entry = box->count() - 1;
    }
    if (entry >= 0) box->setCurrentIndex(entry);
  }
  return unlisted;
}

void Link::ResetData() {
  for (QCheckBox* box : chkTrace) {
    const QSignalBlocker block(box);
    box->setChecked(false);
  }
  for (int k = 1; k < kElementSlots; ++k) {
    const QSignalBlocker block(cmbLayK[static_cast<size_t>(k)]);
    cmbLayK[static_cast<size_t>(k)]->clear();
  }
  // The model is cleared before the pages are shown again, because ShowNodePage and
  // RefreshDrivePage fill their boxes from it.
  ClearModelData(Model);
  // No drawing, no element: a save writes no release of the model gone.
  Elements = LinkElements{};
  ResultState = 0;
  ShowNodePage(1);
  for (int e = 0; e < kMaxElements; ++e) {
    const size_t i = static_cast<size_t>(e);
    lblElem[i]->clear();
    txtKaijo[i]->clear();
    lblElemNo[i]->hide();
    lblElem[i]->hide();
    txtKaijo[i]->hide();
  }
  RefreshDrivePage();
  Pic1->canvas().SetAutoRedraw(true);
  Pic1->canvas().SetForeColor(kBlack);
  Pic1->canvas().Cls(kWhite);
  Pic1->canvas().Refresh();
  // Has to follow the clearing of the release boxes: emptying one that held text runs
  // txtKaijo_Change, which sets DataChanged to 1.
  DataChanged = 0;
  Tab1->setCurrentIndex(0);
}

// ---- pages -------------------------------------------------------------------------------

void Link::btnDrvPage_Click(int index) {
  // Index 0 steps back, any other index forward. ShowDrivePage limits the page, so the new one is
  // read from DrivePage after the call and not computed here. The record also has to wait for the
  // return, since recording is off inside ShowDrivePage.
  const int old = DrivePage;
  ShowDrivePage(DrivePage + (index == 0 ? -1 : 1));
  RecordUndo(kItemDrivePage, std::to_string(old), std::to_string(DrivePage), 1);
}

void Link::RefreshDrivePage() {
  // Page 1 of a table put in whole: no page step of the user's to undo.
  ShowDrivePage(1);
  // The counts and the marks follow the table even where no box changed.
  CollectDriveConditions();
}

// The boxes store their shown values again through their handlers, which
// neither redraw nor record here.
void Link::ShowDrivePage(int page) {
  DrawSuspended = 1;
  // The earlier recording state comes back on return, whatever it was, so a caller that had
  // already switched recording off keeps it off.
  const QScopedValueRollback<int> quiet(UndoRecording(), 0);
  // A page out of range becomes the nearest one, so page 0 shows page 1. The range matters because
  // DrivePage - 1 indexes the titles below.
  DrivePage = std::clamp(page, 1, kDrivePages);
  btnDrvPage[0]->setEnabled(DrivePage > 1);
  btnDrvPage[1]->setEnabled(DrivePage < kDrivePages);
  lblDrvPage->setText(QString("%1/%2").arg(DrivePage).arg(kDrivePages));
  txtDrvTitle->setText(Q(Model.DriveTitles[static_cast<size_t>(DrivePage - 1)]));
  for (int r = 0; r < kDriveRowsPerPage; ++r) {
    const size_t i = static_cast<size_t>(r);
    // Counts through the whole table from 0, while r counts only the rows on screen. The label
    // shows the number from 1.
    const int row = ShownDriveRow(r);
    const DriveRow& d = Model.Drives[static_cast<size_t>(row)];
    lblDrvNo[i]->setText(QString::number(row + 1));
    for (int f = 0; f < 5; ++f) {
      // The number is held before the text is set, because setting the text can run the handler
      // that stores the box's value again.
      HoldRowValue(DriveBox(f, r), DriveValue(d, f));
      DriveBox(f, r)->setText(Q(DriveText(d, f)));
    }
    cmbDrvKind[i]->setCurrentIndex(DriveKindEntry(d.Kind));
  }
  // A page change ends any hold of the drawing, as the node page's does.
  DrawSuspended = 0;
}

// ---- picture seams -----------------------------------------------------------------------

void Link::DrawLinkModel() {
  // A draw asked for during a hold is dropped, so whoever ends the hold must draw again. One asked
  // for during a run is remembered in redrawAfterRun_ instead. Both returns also skip the output
  // buttons and the refill of the pair tables at the end.
  if (DrawSuspended != 0) return;
  if (Running) {
    redrawAfterRun_ = true;
    return;
  }
  ++DrawModelCount;
  UpdateOutputButtons();
  ModelPictureOptions o;
  o.ShowPath = ChkPath->isChecked();
  o.ShowNodeNo = chkNodeNo->isChecked();
  o.ShowDriveKind = ChkDrv->isChecked();
  for (int k = 0; k < kElementSlots; ++k) o.LayerShown[static_cast<size_t>(k)] = chkDsp[static_cast<size_t>(k)]->isChecked();
  o.FontSize = Val(S(txtFontSize->text()));
  // A picture box without width or height still gives a canvas size of at least one pixel.
  o.WidthPx = std::max(1, Pic1->width());
  o.HeightPx = std::max(1, Pic1->height());
  o.WidthTwips = PixelsToTwips(Pic1->width());
  o.HeightTwips = PixelsToTwips(Pic1->height());
  // The marks come from the collected drive entries, not from Model.Drives, so a changed table
  // shows in the picture only once it has been collected again.
  std::vector<DriveMark> marks;
  for (const CollectedDriveEntry& d : Drive.Entries) marks.push_back({d.N1, d.N2, d.Kind});
  // Pan and zoom go from View into View_ for the drawing, and the resulting scale and edges come
  // back below. If the picture is not drawn, View keeps the measures of the last one that was.
  View_.PanX = View.ViewPanX;
  View_.PanY = View.ViewPanY;
  View_.Zoom = View.ViewScale;
  if (DrawModelPicture(Pic1->canvas(), Model, o, marks, Extents, View_)) {
    Pic1->canvas().Refresh();
    // What the pan, zoom and wheel handlers measure the mouse by.
    View.ViewHalf = View_.HalfSize;
    View.ViewUnit = View_.Unit;
    View.ViewXMin = View_.Left;
    View.ViewXMax = View_.Right;
    View.ViewYTop = View_.Top;
    View.ViewYBottom = View_.Bottom;
  }
  // The pair tables of the initial configuration, which every run starts from.
  Pairs->FillFromNodes(Model.Nodes);
}

// Draws the model at rest first and lays the calculated steps over it, so without a result only
// the model remains. DrawStepCount counts every call, even one put off by a run, whereas
// DrawModelCount counts only the draws that pass the guards.
void Link::DrawStepResult() {
  ++DrawStepCount;
  if (Running) {
    redrawAfterRun_ = true;
    return;
  }
  DrawLinkModel();
  BtnClc->setText("計算実行");
  if (ResultState == 0 || DrawSuspended != 0) return;
  Hourglass wait;
  Canvas& pic = Pic1->canvas();
  const StepPictureOptions o = CurrentStepOptions();
  // Bounded by both counts, so that no step beyond the stored results is read: with LastStep 360
  // and 120 stored steps, the loop ends at 120.
  const int last = std::min(Drive.LastStep, Steps.Steps);
  for (int s = 1; s <= last; ++s) {
    DrawStepLines(pic, Model, Steps, s, o, true);
    // Lines are drawn for each step, the shapes only for steps marked in StepFixed.
    if (Steps.StepFixed[static_cast<size_t>(s)] == 1) DrawStepShapes(pic, Model, Steps, s, o, &Extents);
  }
  pic.Refresh();
}

// Works from three conditions. Print, PDF, CSV, HTML, Excel, clipboard and preview need a result;
// BMP and DXF are content with shapes alone; the CAD output also needs both its name and its
// program set. The menu actions may be null and are tested, but the buttons are not, so they must
// exist before the first draw.
void Link::UpdateOutputButtons() {
  const bool result = ResultState != 0;
  const bool shapes = !Model.Lines.empty() || !Model.Arcs.empty() || !Model.Circles.empty() ||
                      !Model.Points.empty();
  const bool cad = !st_.StartUp.CadName.empty() && !st_.StartUp.CadProgram.empty();
  for (QPushButton* b : {BtnPrintOut, BtnPdfOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut, BtnPreView, btnMoveForm})
    b->setEnabled(result);
  for (QAction* a : {MnuPrintOut, MnuPdfOut, MnuCsvOut, MnuHtmlOut, MnuExcelOut})
    if (a) a->setEnabled(result);
  // A result makes the link-element tab available; nothing here takes it away.
  if (result) Tab1->setTabEnabled(2, true);
  const bool files = result || shapes;
  BtnBmpOut->setEnabled(files);
  BtnDxfOut->setEnabled(files);
  if (MnuFileOut) MnuFileOut->setEnabled(files);
  BtnCadOut->setEnabled(files && cad);
  if (MnuCadOut) MnuCadOut->setEnabled(files && cad);
}

// ---- files ---------------------------------------------------------------------------------

bool Link::ReadDataFile(const std::string& folder, std::string& name) {
  // The file is read into a separate result, and the model is assigned only once the status is
  // Read. A failure is reported here and returns before any control is refilled.
  const LinkageFileLoad load = LoadLinkageDataFile(folder, name, Model);
  if (load.Status != DataFileStatus::Read) {
    ShowDataFileFailure(LinkageDataKind(), load.Status, name, load.Fault);
    return false;
  }
  // The order of the steps below matters. The settings and link elements are rebuilt from the new
  // model, then the file's release and base nodes go into the lists just filled. They come from
  // read.BaseNodes because the build has overwritten the model's base nodes by then. The drive
  // page collects the drive marks before the final draw, and the message about unlisted nodes
  // waits until the window is complete.
  const LinkageFileRead& read = *load.Read;
  Model = read.Model;
  // The drive-kind box is not in the file: it goes back to its value at start.
  Model.Display.ShowDriveKind = StartDriveKind;
  // A file without report texts leaves the current title and comment as they are.
  if (read.Frame.HasReport) {
    st_.Report.ReportSettings.Title = read.Frame.Title;
    st_.Report.ReportSettings.Comment = read.Frame.Comment;
  }
  ResultState = 0;
  ShowLinkSettings();
  BuildLinkElements();
  const std::vector<MissingRow> unlisted = ShowReleaseAndBaseNodes(read.BaseNodes);
  RefreshDrivePage();
  DrawLinkModel();
  if (!unlisted.empty()) platform().MsgBox(MissingRowsText(unlisted), vbExclamation, kMissingRowsTitle);
  return true;
}

// The display controls are taken into the model first, because the settings are written from it.
// Base and release nodes travel separately as control texts.
bool Link::SaveSettings() {
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  Settings.ChkLaySet = CheckValue(ChkLaySet);
  TakeDisplay(*this);
  return SaveLinkageSettings(Settings, Model, CurrentControlTexts(), st_);
}

// ---- undo ------------------------------------------------------------------------------------

void Link::RecordUndo(int item, const std::string& oldText, const std::string& newText, int index) {
  // The undo list takes the index before the texts, the window's own method after them.
  Undo.RecordUndo(item, index, oldText, newText);
}

UndoHooks Link::MakeUndoHooks() {
  UndoHooks h;
  h.PutBack =
      PutBackInPlace(this, [this](int item, int index, const std::string& value, char) { PutBack(item, index, value); });
  h.Text = [this](int item, int index) { return UndoText(item, index); };
  h.ButtonsChanged = [this](bool undoEnabled, bool redoEnabled) {
    // Does nothing until the buttons exist. Only the first is tested, so the two have to be
    // created together.
    if (!BtnUndoRedo[0]) return;
    BtnUndoRedo[0]->setEnabled(undoEnabled);
    BtnUndoRedo[1]->setEnabled(redoEnabled);
  };
  return h;
}

namespace {

// Gives null for an index past the end, which lets UndoBox and UndoCheck answer "no such control"
// instead of reading outside the array.
template <typename Array>
auto At(const Array& controls, size_t i) -> typename Array::value_type {
  return i < controls.size() ? controls[i] : nullptr;
}

}  // namespace

// Turns an undo index into the row on screen, or -1 if another page holds it. Node indexes count
// from 0 but NodePageStart from 1: with a page starting at node 11, index 12 is node 13 and lands
// on row 12 + 1 - 11 = 2. A drive title's index is its page number, so it matches only the page
// shown. Items without pages keep their index.
int Link::PageRow(int item, int index) const {
  if (item == kItemDriveTitle) return index == DrivePage ? 0 : -1;
  int place = index;
  int rows = 0;
  if (IsNodeRowItem(item)) {
    if (index >= Model.NodeCount()) return -1;
    place = index + 1 - NodePageStart;
    rows = kNodeRows;
  } else if (IsDriveRowItem(item)) {
    place = index - ShownDriveRow(0);
    rows = kDriveRowsPerPage;
  } else {
    return index;
  }
  return place >= 0 && place < rows ? place : -1;
}

// False means that the row or page does not exist, for instance a node index beyond the current
// node count. Items without pages give true. The page is turned only if the row is not already on
// screen; with ten rows to a page, index 23 would open page 23 / 10 + 1 = 3.
bool Link::ShowPageOf(int item, int index) {
  if (IsNodeRowItem(item)) {
    if (index < 0 || index >= Model.NodeCount()) return false;
    if (PageRow(item, index) < 0) ShowNodePage(index / kNodeRows + 1);
  } else if (IsDriveRowItem(item)) {
    if (index < 0 || index >= kDriveRows) return false;
    if (PageRow(item, index) < 0) ShowDrivePage(index / kDriveRowsPerPage + 1);
  } else if (item == kItemDriveTitle) {
    if (index < 1 || index > kDrivePages) return false;
    if (index != DrivePage) ShowDrivePage(index);
  }
  return true;
}

// Null means either that the item has no text box or that its row is on another page. PutBack
// turns the page first so that it finds the box; UndoText does not and reads the model instead.
QLineEdit* Link::UndoBox(int item, int index) const {
  const int place = PageRow(item, index);
  if (place < 0) return nullptr;
  const size_t i = static_cast<size_t>(place);
  if (const int field = DriveFieldOf(item); field >= 0) return DriveBox(field, place);
  switch (item) {
    case kItemLayerName: return At(txtLayName, i);
    case kItemLayerR: return At(txtLayR, i);
    case kItemLayerG: return At(txtLayG, i);
    case kItemLayerB: return At(txtLayB, i);
    case kItemNodeX: return At(txtNodeX, i);
    case kItemNodeY: return At(txtNodeY, i);
    case kItemRelease: return At(txtKaijo, i);
    case kItemDriveTitle: return txtDrvTitle;
    case kItemDelay: return txtDeley;
    case kItemCalcStep: return txtClcStep;
    default: return nullptr;
  }
}

QCheckBox* Link::UndoCheck(int item, int index) const {
  const int place = PageRow(item, index);
  if (place < 0) return nullptr;
  const size_t i = static_cast<size_t>(place);
  switch (item) {
    case kItemLayerShown: return At(chkDsp, i);
    case kItemLaySetBox: return ChkLaySet;
    case kItemTrace: return At(chkTrace, i);
    default: return nullptr;
  }
}

void Link::PutBack(int item, int index, const std::string& value) {
  if (item == kItemTab) {
    PutBackPage(Tab1, static_cast<int>(Val(value)));
    return;
  }
  // A row of the node or drive table goes back where it is, its page in front.
  if (!ShowPageOf(item, index)) return;
  // A tab number outside 0 to 4 leaves the current tab in front.
  const int tab = LinkageUndoTab(item);
  if (tab >= 0 && tab < 5) Tab1->setCurrentIndex(tab);
  if (QLineEdit* box = UndoBox(item, index)) {
    // Set with signals on, so the box's change handler carries the value into the model just as
    // typing would.
    box->setText(Q(value));
    box->setFocus();
    return;
  }
  if (QCheckBox* check = UndoCheck(item, index)) {
    check->setChecked(Val(value) != 0);
    return;
  }
  // PageRow can give -1, which would become a huge number as size_t; it is held at 0 here.
  const size_t i = static_cast<size_t>(std::max(PageRow(item, index), 0));
  switch (item) {
    case kItemBaseNode:
      if (i >= 1 && i < kElementSlots) {
        // The node is looked up by its text, and one not in the list leaves the choice unchanged.
        // This is why ShowReleaseAndBaseNodes adds a stored node that the list lacks. Choosing the
        // entry runs cmbLayK_Click, which updates the model.
        const int j = cmbLayK[i]->findText(Q(value));
        if (j >= 0) cmbLayK[i]->setCurrentIndex(j);
        cmbLayK[i]->setFocus();
      }
      break;
    case kItemNodePage: ShowNodePage(static_cast<int>(Val(value))); break;
    case kItemDrivePage: ShowDrivePage(static_cast<int>(Val(value))); break;
    case kItemDriveKind:
      if (i < kDriveRowsPerPage) cmbDrvKind[i]->setCurrentIndex(static_cast<int>(Val(value)));
      break;
    case kItemDrawMode:
    case kItemRunMode: {
      const int v = static_cast<int>(Val(value));
      if (v < 0 || v > 1) break;
      (item == kItemDrawMode ? optDraw : optJikko)[static_cast<size_t>(v)]->setChecked(true);
      break;
    }
    default:
      break;
  }
}

std::optional<std::string> Link::UndoText(int item, int index) const {
  // A visible control answers first, with its text exactly as it stands, even if that is blank or
  // not yet a number. The model is asked only for what no visible box or tick holds.
  if (const QLineEdit* box = UndoBox(item, index)) return S(box->text());
  if (const QCheckBox* check = UndoCheck(item, index)) return std::to_string(CheckValue(check));
  // Taken from the index itself, not from the row on screen, because it addresses the model's
  // tables below.
  const size_t i = static_cast<size_t>(std::max(index, 0));
  // A row another page holds: what its box or tick shows on that page.
  if (IsNodeRowItem(item) && index >= 0 && index < Model.NodeCount()) {
    const LinkNode& n = Model.Nodes[i];
    if (item == kItemTrace) return std::to_string(n.Trace != 0 ? 1 : 0);
    return NumberText(item == kItemNodeX ? n.X : n.Y);
  }
  if (IsDriveRowItem(item) && index >= 0 && index < kDriveRows) {
    const int place = PageRow(item, index);
    // The kind is a combo box, which neither UndoBox nor UndoCheck finds, so the shown entry is
    // read here. On another page the stored kind is converted to the same entry number, the form
    // PutBack expects.
    if (item == kItemDriveKind) {
      if (place >= 0) return std::to_string(cmbDrvKind[static_cast<size_t>(place)]->currentIndex());
      return std::to_string(DriveKindEntry(Model.Drives[i].Kind));
    }
    return DriveText(Model.Drives[i], DriveFieldOf(item));
  }
  // Titles are indexed by page from 1 and stored from 0, so page 1 reads DriveTitles[0].
  if (item == kItemDriveTitle && index >= 1 && index <= kDrivePages) return Model.DriveTitles[i - 1];
  switch (item) {
    case kItemTab:
      return std::to_string(Tab1->currentIndex());
    case kItemBaseNode:
      if (i >= 1 && i < kElementSlots) return std::to_string(Model.Layers[i].MoveBaseNode);
      return std::nullopt;
    case kItemNodePage:
      return std::to_string(NodePage());
    case kItemDrivePage:
      return std::to_string(DrivePage);
    case kItemDrawMode:
    case kItemRunMode:
      // The state of the second button stands for the pair: 1 if it is checked, otherwise 0.
      // PutBack uses that number as the index of the button to check.
      return std::to_string((item == kItemDrawMode ? optDraw : optJikko)[1]->isChecked() ? 1 : 0);
    default:
      // No value means that the item or its index has no current text to give, which differs from
      // an empty box.
      return std::nullopt;
  }
}

}  // namespace zel::linkage
