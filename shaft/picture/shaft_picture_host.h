// What the shaft picture needs from the shaft window: the model and the last
// result, the display settings, the busy flags, and the window's controls and
// operations that picking and editing in the picture use. The shaft window
// implements it; tests use a fake.
#pragma once

#include <string>

#include "shaft/core/shaft_calc.h"
#include "shaft/core/shaft_model.h"
#include "shaft/core/shaft_node_table.h"
#include "shaft/core/shaft_tables.h"
#include "shaft/files/shaft_settings.h"

namespace zel {

class ShaftPictureHost {
 public:
  virtual ~ShaftPictureHost() = default;

  // ---- data ----
  virtual ShaftModel& Model() = 0;
  // The solver state of the last calculation; read only while
  // Model().ResultValid is 1.
  virtual const ShaftResults& Results() = 0;
  virtual const ShaftImageSettings& ImageSettings() = 0;
  // Work-assist settings: grid (0 never, 1 on the node tab, 2 always) and
  // its pitch in mm; snapping (1 = on) and its pitch in mm.
  virtual int GridMode() = 0;
  virtual double GridPitch() = 0;
  virtual int SnapOn() = 0;
  virtual double SnapPitch() = 0;

  // ---- redraw suppression (1 = set) ----
  virtual int BusyRebuilding() = 0;
  virtual int BusyShowing() = 0;
  virtual int BusyStarting() = 0;
  virtual void SetBusyRebuilding(int v) = 0;
  virtual void SetBusyShowing(int v) = 0;

  // ---- window state ----
  virtual int CurrentTab() = 0;  // TabMain's current tab
  virtual int CurrentNodeRow() = 0;
  virtual void SetCurrentNodeRow(int node) = 0;
  virtual void SetDataChanged(int v) = 0;
  virtual void SetEditOldText(const std::string& text) = 0;

  // ---- labels and buttons ----
  virtual void SetLblZentyo(const std::string& caption) = 0;
  // The result labels of a valid result (LblYMax … LblJuryo).
  virtual void SetResultLabels(const ShaftResultLabels& labels) = 0;
  virtual void UpdateOutputButtons() = 0;
  // BtnZMBak: enabled with its enabled picture, or disabled with the other.
  virtual void SetZoomBackButton(bool enabled) = 0;
  // BtnZMMode's caption ("ﾘｱﾙﾀｲﾑ" or "ｸﾘｯｸ").
  virtual void SetZoomModeCaption(const std::string& caption) = 0;
  // Both OptImgMode buttons released.
  virtual void ReleaseImgModeButtons() = 0;
  // Selects OptNodeImg(index), which runs OptNodeImg_Click(index); choosing
  // the option already chosen runs nothing.
  virtual void SelectNodeEditOption(int index) = 0;

  // ---- node and element tables ----
  virtual void SetNodeGridRow(int row) = 0;  // GridNode's current row
  virtual void SetElemGridRow(int row) = 0;  // GridElem's current row
  virtual void CommitNodeRow(int mode) = 0;     // -1 open the editors, 0 close
  virtual void CommitElementRow(int mode) = 0;  // -1 open the editors, 0 close
  virtual void FocusComboSup() = 0;
  virtual void FocusComboZai() = 0;
  virtual bool TxtPosVisible() = 0;
  virtual std::string TxtPosText() = 0;
  // Sets TxtPos's text, which runs its change handler as any change does.
  virtual void SetTxtPosText(const std::string& text) = 0;
  // TxtPos's change handler.
  virtual void TxtPos_Change() = 0;
  virtual void ShowData() = 0;
  // The node table's deleted-row stack, which a delete in the picture feeds.
  virtual DeletedRowStack& DeletedRows() = 0;
  // Enables the restore button BtnNodeCmd(3) with its picture.
  virtual void EnableRestore() = 0;

  // ---- undo ----
  virtual void SetUndoRecording(int v) = 0;
  virtual void RecordUndo(int item, int index, const std::string& oldText, const std::string& newText) = 0;
  // A node added or deleted keeps every recorded step on its node, as the
  // node table's commands do: steps whose index is `from` or more get index
  // + `delta`; the steps of a deleted node are set aside, to come back with
  // it when its delete is undone.
  virtual void ShiftUndoIndexes(int from, int delta) = 0;
  virtual void SetUndoIndexAside(int index) = 0;
};

}  // namespace zel
