// A shaft window stand-in for the tests of the shaft picture: keeps the
// window state the picture reads and writes, logs the window operations the
// picture calls, and behaves like the window where the picture relies on it
// (row editors, the position editor's change handler, undo recording).
#pragma once

#include <string>
#include <vector>

#include "common/textio.h"
#include "shaft/picture/shaft_picture.h"

namespace zel::test {

class FakePictureHost : public ShaftPictureHost {
 public:
  struct UndoRecord {
    int item;
    int index;
    std::string oldText;
    std::string newText;
    bool operator==(const UndoRecord&) const = default;
  };

  ShaftModel model;
  ShaftResults results;
  ShaftImageSettings settings;
  int gridMode = 1;
  double gridPitch = 100;
  int snapOn = 0;
  double snapPitch = 0;
  int busyRebuilding = 0, busyShowing = 0, busyStarting = 0;
  int tab = 0;
  int currentNodeRow = 0;
  int dataChanged = 0;
  std::string editOldText;
  std::string lblZentyo = "(design caption)";
  ShaftResultLabels labels;
  int labelsSet = 0;
  int outputButtonUpdates = 0;
  bool zoomBackEnabled = false;
  std::string zoomModeCaption = "ﾘｱﾙﾀｲﾑ";
  int nodeGridRow = 0;
  int elemGridRow = 0;
  bool txtPosVisible = false;
  std::string txtPosText;
  int undoRecording = -1;
  std::vector<UndoRecord> undo;
  std::vector<UndoRecord> aside;  // the steps of deleted nodes, set aside
  DeletedRowStack deletedRows;
  bool restoreEnabled = false;
  // Window operations called, in order.
  std::vector<std::string> calls;

  // The picture whose DrawShaftImage the window's own handlers call.
  ShaftPicture* picture = nullptr;

  ShaftModel& Model() override { return model; }
  const ShaftResults& Results() override { return results; }
  const ShaftImageSettings& ImageSettings() override { return settings; }
  int GridMode() override { return gridMode; }
  double GridPitch() override { return gridPitch; }
  int SnapOn() override { return snapOn; }
  double SnapPitch() override { return snapPitch; }

  int BusyRebuilding() override { return busyRebuilding; }
  int BusyShowing() override { return busyShowing; }
  int BusyStarting() override { return busyStarting; }
  void SetBusyRebuilding(int v) override { busyRebuilding = v; }
  void SetBusyShowing(int v) override { busyShowing = v; }

  int CurrentTab() override { return tab; }
  int CurrentNodeRow() override { return currentNodeRow; }
  void SetCurrentNodeRow(int node) override { currentNodeRow = node; }
  void SetDataChanged(int v) override { dataChanged = v; }
  void SetEditOldText(const std::string& text) override { editOldText = text; }

  void SetLblZentyo(const std::string& caption) override { lblZentyo = caption; }
  void SetResultLabels(const ShaftResultLabels& l) override {
    labels = l;
    ++labelsSet;
  }
  void UpdateOutputButtons() override { ++outputButtonUpdates; }
  void SetZoomBackButton(bool enabled) override { zoomBackEnabled = enabled; }
  void SetZoomModeCaption(const std::string& caption) override { zoomModeCaption = caption; }
  void ReleaseImgModeButtons() override { calls.push_back("ReleaseImgModeButtons"); }
  // OptNodeImg_Click as the window has it; choosing the option already
  // chosen runs nothing.
  void SelectNodeEditOption(int index) override {
    calls.push_back("SelectNodeEditOption " + std::to_string(index));
    if (index == picture->NodeEditMode) return;
    picture->ImgMode = 0;
    picture->NodeEditMode = index;
    busyRebuilding = 0;
    busyShowing = 0;
    picture->DrawShaftImage();
  }

  void SetNodeGridRow(int row) override { nodeGridRow = row; }
  void SetElemGridRow(int row) override {
    elemGridRow = row;
    calls.push_back("SetElemGridRow " + std::to_string(row));
  }
  // The node row editors: open fills TxtPos from the model.
  void CommitNodeRow(int mode) override {
    calls.push_back("CommitNodeRow " + std::to_string(mode));
    if (picture->NodeDragging == 1) return;
    currentNodeRow = nodeGridRow + 1;
    if (mode == -1) {
      txtPosVisible = true;
      // Filling the editor is no user change.
      const int keep = undoRecording;
      undoRecording = 0;
      txtPosText = NumberText(model.NodeX[currentNodeRow]);
      undoRecording = keep;
    } else {
      txtPosVisible = false;
      currentNodeRow = 0;
    }
    picture->DrawShaftImage();
  }
  void CommitElementRow(int mode) override { calls.push_back("CommitElementRow " + std::to_string(mode)); }
  void FocusComboSup() override { calls.push_back("FocusComboSup"); }
  void FocusComboZai() override { calls.push_back("FocusComboZai"); }
  bool TxtPosVisible() override { return txtPosVisible; }
  std::string TxtPosText() override { return txtPosText; }
  void SetTxtPosText(const std::string& text) override {
    txtPosText = text;
    TxtPos_Change();
  }
  void TxtPos_Change() override {
    calls.push_back("TxtPos_Change");
    model.NodeX[currentNodeRow] = Val(txtPosText);
    model.ResultValid = 0;
    picture->DrawShaftImage();
    dataChanged = 1;
    RecordUndo(1, currentNodeRow, editOldText, txtPosText);
  }
  void ShowData() override { calls.push_back("ShowData"); }
  DeletedRowStack& DeletedRows() override { return deletedRows; }
  void EnableRestore() override { restoreEnabled = true; }

  void SetUndoRecording(int v) override { undoRecording = v; }
  void RecordUndo(int item, int index, const std::string& oldText, const std::string& newText) override {
    if (undoRecording != 0) undo.push_back({item, index, oldText, newText});
  }
  void ShiftUndoIndexes(int from, int delta) override {
    for (UndoRecord& r : undo) {
      if (r.index >= from) r.index += delta;
    }
  }
  void SetUndoIndexAside(int index) override {
    for (const UndoRecord& r : undo) {
      if (r.index == index) aside.push_back(r);
    }
    std::erase_if(undo, [index](const UndoRecord& r) { return r.index == index; });
  }
};

// A shaft with nodes at xs, one solid diameter on every element, no loads.
inline void SetNodes(ShaftModel& m, const std::vector<double>& xs, double diameter = 40) {
  m.NodeCount = static_cast<int>(xs.size());
  for (int i = 1; i <= m.NodeCount; ++i) {
    m.NodeX[i] = xs[i - 1];
    m.DiaOut[i] = i < m.NodeCount ? diameter : 0;
    if (i < m.NodeCount) CalcSectionProperties(m, i);
  }
}

}  // namespace zel::test
