// CAD and DXF output settings: the CAD that drawings go to, and the layer
// name and colour number of each kind of line a calculator draws. The
// one-row variant, of the calculators that draw one kind of line, holds a
// single layer box and colour box (element 0) under their own captions.
// OK takes a colour only as a number 0..256 (or none) and a layer name only
// without control characters; anything else is refused with a message and
// the dialog stays open.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/startup.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

// A kind of line: its caption and the colour the caption is drawn in.
struct LaySetKind {
  std::string Caption;
  Color CaptionColor = kBlack;
};

// The variant of a calculator that draws a picture and a chart: its kinds in
// two frames (rows numbered on through both), and in the second frame the
// chart's sizes, which OK takes only above `SizesAbove`, where given, as the
// calculator's settings file does: a size not above it is refused by name
// and the dialog stays open with the focus in its box.
struct LaySetFrames {
  LaySetFrames() = default;  // no aggregate: a list of kind names means the one-frame dialog
  std::string FirstTitle;
  std::vector<LaySetKind> FirstKinds;
  std::string SecondTitle;
  std::vector<LaySetKind> SecondKinds;
  std::vector<std::string> SizeCaptions;  // "幅", "高さ", "文字高さ"
  std::vector<double*> Sizes;             // the values the size boxes edit
  std::optional<double> SizesAbove;       // the sizes the boxes take are above it (any when none)
};

class LaySet : public QDialog {
  Q_OBJECT
 public:
  // `lineKinds` names the calculator's kinds of line (at most eleven).
  LaySet(StartUpState& st, const std::vector<std::string>& lineKinds, QWidget* owner = nullptr);
  // The one-row dialog; it leaves DlgResult alone until a button is pressed.
  struct OneRow {};
  LaySet(StartUpState& st, OneRow, QWidget* owner = nullptr);
  // The two-frame dialog.
  LaySet(StartUpState& st, const LaySetFrames& frames, QWidget* owner = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* ComboCAD = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::vector<QLabel*> LblLay;
  std::vector<QLineEdit*> TxtLayer;
  std::vector<QLineEdit*> TxtCol;
  QGroupBox* Frame5 = nullptr;            // two-frame: the chart's frame
  std::vector<QLineEdit*> TxtTmChart;      // two-frame: the chart's sizes
  std::array<QLabel*, 1> Label3{};  // one-row: "レイヤ名"
  std::array<QLabel*, 1> Label4{};  // one-row: "色番号"
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

  // The CAD list as read when the dialog opened.
  CadList Cad;
  int SavedCadIndex = 0;

  void BtnOK_Click();
  void BtnCancel_Click();

 protected:
  void reject() override;  // Escape

 private:
  LaySet(StartUpState& st, const std::vector<std::string>* lineKinds, const LaySetFrames* frames,
         QWidget* owner);
  // A frame of kinds under its column heads; rows continue TxtLayer.
  QGroupBox* KindFrame(const std::string& title, const std::vector<LaySetKind>& kinds, QGridLayout*& grid);
  void Form_Load();
  // False, after saying why, when a box holds a layer name or colour number
  // that cannot go into a DXF file; the box gets the focus.
  bool BoxesHoldDxfValues();
  bool RefuseBox(QLineEdit* box, const char* text);
  StartUpState& st_;
  bool oneRow_ = false;
  std::vector<double*> sizes_;
};

// Shows the dialog modally; returns DlgResult (1 after OK, -1 after Cancel).
int ShowLaySet(StartUpState& st, const LaySetFrames& frames, QWidget* owner);
int ShowLaySet(StartUpState& st, const std::vector<std::string>& lineKinds, QWidget* owner);
// The same for the one-row dialog.
int ShowLaySet(StartUpState& st, LaySet::OneRow, QWidget* owner);

}  // namespace zel
