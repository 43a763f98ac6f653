// The shape import of the linkage window: the file dialog, the layer dialog
// and the replacement of the model's shapes and nodes once the drawing was
// imported whole.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/files.h"
#include "common/paths.h"
#include "common/text_helpers.h"
#include "frame/data_file_commands.h"
#include "linkage/app/dxf_layset.h"
#include "linkage/app/link.h"
#include "linkage/core/dxf_shape_import.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::linkage {

void Link::MnuDxfIn_Click() { BtnDXFIN->click(); }

void Link::BtnDXFIN_Click() {
  if (DataChanged == 1 &&
      platform().MsgBox("現データは修正されている可能性があります．ＤＸＦ形状データを取り込んでもよろしいですか？",
                        vbOKCancel + vbExclamation, "ＤＸＦ形状データを取り込み") != vbOK) {
    return;
  }
  FileDialogRequest request;
  request.title = "DXF形状データを開く";
  request.filter = BaseCaption + "DXF形状ﾃﾞｰﾀﾌｧｲﾙ(*.dxf)|*.dxf";
  request.initialDir = Model.ShapeDxfFolder;
  if (!request.initialDir.empty() && request.initialDir.back() != '/') request.initialDir += '/';
  std::string offered = DataFileName;
  request.fileName = StripExtension(offered);
  request.overwritePrompt = false;
  const auto path = platform().OpenFileDialog(request);
  if (!path || path->empty()) return;
  const ChosenFile chosen = SplitChosenPath(*path);
  if (chosen.Name.empty() || !FileExists(*path)) return;
  const auto text = ReadTextFile(*path, kDrawingFileLimit);
  if (!text) {
    platform().MsgBox(kDxfReadFailedMessage, vbCritical, kDxfReadTitle);
    return;
  }

  // The slots take their names from the boxes, the layers picked in the
  // dialog in the first of them.
  std::array<std::string, kElementSlots> names;
  for (size_t s = 0; s < kElementSlots; ++s) names[s] = S(txtLayName[s]->text());
  std::vector<std::string> picked;
  if (ChkLaySet->isChecked()) {
    auto layers = CollectDxfLayers(*text);
    if (!layers) {
      platform().MsgBox(kDxfReadFailedMessage, vbCritical, kDxfReadTitle);
      return;
    }
    if (layers->empty()) {
      platform().MsgBox(kNoLayersMessage, vbExclamation, kDxfReadTitle);
      return;
    }
    if (!ShowDxfLaySet(*layers, this)) return;
    picked = std::move(*layers);
    picked.resize(std::min(picked.size(), names.size()));
    std::copy(picked.begin(), picked.end(), names.begin());
  }
  ShapeImport imported = ImportDxfShapes(*text, names, Model.Nodes);
  if (imported.Outcome != ShapeImportOutcome::Imported) {
    const bool failed = imported.Outcome == ShapeImportOutcome::ReadFailed;
    platform().MsgBox(ShapeImportMessage(imported), failed ? vbCritical : vbExclamation, kDxfReadTitle);
    return;
  }

  // A drawing imported whole is the data's from here: its file, the layers
  // picked for it and its shapes and nodes. A refused one or a cancelled
  // dialog has changed none of them.
  Model.ShapeDxfFolder = chosen.Folder;
  Model.ShapeDxfName = chosen.Name;
  for (size_t i = 0; i < picked.size(); ++i) txtLayName[i]->setText(Q(picked[i]));
  for (size_t s = 0; s < kElementSlots; ++s) Model.Layers[s].Name = names[s];
  for (int k = 1; k < kElementSlots; ++k) {
    const QSignalBlocker block(cmbLayK[static_cast<size_t>(k)]);
    cmbLayK[static_cast<size_t>(k)]->clear();
  }
  Model.Lines = std::move(imported.Lines);
  Model.Points = std::move(imported.Points);
  Model.Arcs = std::move(imported.Arcs);
  Model.Circles = std::move(imported.Circles);
  Model.Nodes = std::move(imported.Nodes);
  DrawSuspended = 1;
  Model.View = imported.View;
  UndoRecording() = -1;
  Undo.InitUndo();
  ResultState = 0;
  BuildLinkElements();
}

}  // namespace zel::linkage
