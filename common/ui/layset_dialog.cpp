/*
 * Builds and runs the modal dialog that edits the output CAD and, per kind of line, a layer name
 * and a colour number held in the caller's StartUpState. The public constructors pass to a private
 * one, which picks one of three layouts and ends in Form_Load to fill the boxes. In each layout
 * entry i of TxtLayer and TxtCol stands for LayerNames[i] and LayerColors[i], and loading,
 * checking and storing rely on that. OK checks the boxes before it stores them, while Cancel and
 * Escape only set DlgResult, which ShowLaySet returns.
 */
#include "common/ui/layset_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "common/drawfile.h"
#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {
// Caps the rows of the whole dialog. Form_Load and BtnOK_Click index LayerNames and LayerColors by
// row without a check, so neither may be shorter than this.
constexpr size_t kMaxLineKinds = 11;
constexpr const char* kTitle = "CAD・DXF出力設定";
constexpr const char* kMsgBadLayer = "レイヤ名に制御文字は使えません．";
constexpr const char* kMsgBadColor = "色番号は0～256の整数で入力してください．";
}  // namespace

LaySet::LaySet(StartUpState& st, const std::vector<std::string>& lineKinds, QWidget* owner)
    : LaySet(st, &lineKinds, nullptr, owner) {}

LaySet::LaySet(StartUpState& st, OneRow, QWidget* owner) : LaySet(st, nullptr, nullptr, owner) {}

// The frames are read only during construction, but the pointers in Sizes stay in sizes_ and OK
// writes through them, so the numbers they point to must outlive the dialog.
LaySet::LaySet(StartUpState& st, const LaySetFrames& frames, QWidget* owner)
    : LaySet(st, nullptr, &frames, owner) {}

// The cap counts the rows of both frames together through TxtLayer: after 8 kinds in the first
// frame, a second with 5 shows only 3, as entries 8 to 10. The grid goes back to the caller, which
// adds the size boxes below the kinds.
QGroupBox* LaySet::KindFrame(const std::string& title, const std::vector<LaySetKind>& kinds, QGridLayout*& grid) {
  auto* frame = new QGroupBox(Q(title), this);
  grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(Q("レイヤ名"), frame), 0, 1);
  grid->addWidget(new QLabel(Q("色番号"), frame), 0, 2);
  for (size_t i = 0; i < kinds.size() && TxtLayer.size() < kMaxLineKinds; ++i) {
    auto* label = new QLabel(Q(kinds[i].Caption), frame);
    const Color c = kinds[i].CaptionColor;
    label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)));
    auto* layer = new QLineEdit(frame);
    auto* color = new QLineEdit(frame);
    layer->setMinimumWidth(TwipsToPixels(2400));
    color->setMaximumWidth(TwipsToPixels(900));
    TxtLayer.push_back(layer);
    TxtCol.push_back(color);
    LblLay.push_back(label);
    // Grid row 0 holds the column heads, and the rows restart in each frame, unlike the entries of
    // TxtLayer.
    const int row = static_cast<int>(i) + 1;
    grid->addWidget(label, row, 0);
    grid->addWidget(layer, row, 1);
    grid->addWidget(color, row, 2);
  }
  return frame;
}

LaySet::LaySet(StartUpState& st, const std::vector<std::string>* lineKinds, const LaySetFrames* frames,
               QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      st_(st),
      oneRow_(lineKinds == nullptr && frames == nullptr) {
  setWindowTitle(Q(kTitle));
  auto* layout = new QVBoxLayout(this);

  auto* cadRow = new QHBoxLayout;
  Label1 = new QLabel(Q("CAD通信設定"), this);
  ComboCAD = new QComboBox(this);
  ComboCAD->setMinimumWidth(TwipsToPixels(3600));
  cadRow->addWidget(Label1);
  cadRow->addWidget(ComboCAD, 1);
  layout->addLayout(cadRow);

  // Form_Load overwrites the 0. Labels are left to the caller, and the one-row layout adds none to
  // LblLay.
  const auto boxes = [this](QWidget* parent) {
    auto* layer = new QLineEdit(QStringLiteral("0"), parent);
    auto* color = new QLineEdit(parent);
    layer->setMinimumWidth(TwipsToPixels(2400));
    color->setMaximumWidth(TwipsToPixels(900));
    TxtLayer.push_back(layer);
    TxtCol.push_back(color);
  };
  if (oneRow_) {
    // One kind of line: the two boxes beside their captions, no frame.
    auto* row = new QHBoxLayout;
    Label3[0] = new QLabel(Q("レイヤ名"), this);
    Label4[0] = new QLabel(Q("色番号"), this);
    boxes(this);
    row->addWidget(Label3[0]);
    row->addWidget(TxtLayer[0], 1);
    row->addWidget(Label4[0]);
    row->addWidget(TxtCol[0]);
    layout->addLayout(row);
  } else if (frames) {
    // The picture's kinds, then the chart's sizes and kinds.
    QGridLayout* grid = nullptr;
    // Built first so that its kinds take the lower entries; the second call then points grid at
    // Frame5's layout, where the sizes go.
    Frame4 = KindFrame(frames->FirstTitle, frames->FirstKinds, grid);
    layout->addWidget(Frame4);
    Frame5 = KindFrame(frames->SecondTitle, frames->SecondKinds, grid);
    auto* sizeRow = new QHBoxLayout;
    for (size_t i = 0; i < frames->Sizes.size(); ++i) {
      const std::string caption = i < frames->SizeCaptions.size() ? frames->SizeCaptions[i] : std::string();
      auto* box = new QLineEdit(Frame5);
      box->setMaximumWidth(TwipsToPixels(900));
      InstallNumericKeyFilter(box, 2, &st_.KeyLimit);
      NameNumberBox(box, caption);
      if (frames->SizesAbove) HoldNumberAbove(box, *frames->SizesAbove);
      sizeRow->addWidget(new QLabel(Q(caption), Frame5));
      sizeRow->addWidget(box);
      TxtTmChart.push_back(box);
      // Pushed in step with TxtTmChart, so that box i edits *sizes_[i].
      sizes_.push_back(frames->Sizes[i]);
    }
    sizeRow->addStretch(1);
    // rowCount() gives the first free row: the heads and 3 kinds fill rows 0 to 3, so the sizes go
    // into row 4.
    grid->addLayout(sizeRow, grid->rowCount(), 0, 1, 3);
    layout->addWidget(Frame5);
  } else {
    Frame4 = new QGroupBox(Q("出力レイヤ・色設定"), this);
    auto* grid = new QGridLayout(Frame4);
    grid->addWidget(new QLabel(Q("レイヤ名"), Frame4), 0, 1);
    grid->addWidget(new QLabel(Q("色番号"), Frame4), 0, 2);
    const size_t rows = std::min(lineKinds->size(), kMaxLineKinds);
    for (size_t i = 0; i < rows; ++i) {
      auto* label = new QLabel(Q((*lineKinds)[i]), Frame4);
      boxes(Frame4);
      const int row = static_cast<int>(i) + 1;
      grid->addWidget(label, row, 0);
      grid->addWidget(TxtLayer[i], row, 1);
      grid->addWidget(TxtCol[i], row, 2);
      LblLay.push_back(label);
    }
    layout->addWidget(Frame4);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BtnOK = new QPushButton(Q("確定"), this);
  BtnCancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
  // Push buttons in a QDialog are auto-default, so without this Return in a box would press one of
  // them.
  BtnOK->setAutoDefault(false);
  BtnCancel->setAutoDefault(false);
  buttons->addWidget(BtnOK);
  buttons->addWidget(BtnCancel);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(BtnOK, &QPushButton::clicked, this, &LaySet::BtnOK_Click);
  connect(BtnCancel, &QPushButton::clicked, this, &LaySet::BtnCancel_Click);

  // A layer name is a text; a colour is a number, and none when blank (the
  // line takes its layer's); a chart size is a number.
  for (size_t i = 0; i < TxtLayer.size(); ++i) {
    DeclareTextBox(TxtLayer[i]);
    InstallNumericKeyFilter(TxtCol[i], 0, &st_.KeyLimit);
    // A row labelled "外形" names its colour box "外形 色番号". The name also makes
    // NumberBoxesTaken(this) find the box, as it skips unnamed ones.
    const std::string kind = i < LblLay.size() ? TrimBlanks(S(LblLay[i]->text())) + " " : std::string();
    NameNumberBox(TxtCol[i], kind + "色番号");
    TakeBlankAsNoEntry(TxtCol[i]);
  }
  for (QLineEdit* box : TxtTmChart) RequireNumber(box);

  Form_Load();
}

void LaySet::Form_Load() {
  Cad = CadList{};
  SavedCadIndex = 0;
  if (auto file = FindFile(st_.WorkPath, kCadListFile)) {
    TableNotes notes;
    ReadCadList(*file, Cad, {}, &notes);
    SayCadListRead(Cad, notes);
    SavedCadIndex = Cad.CadIndex;
  }
  ComboCAD->addItem(Q("使用しない"));
  for (int n = 1; n <= Cad.CadCount(); ++n) ComboCAD->addItem(Q(Cad.CadNames[static_cast<size_t>(n)]));
  // Item 0 is "no CAD" and the names count from 1, so the item number equals CadIndex. An index
  // outside the list, such as 5 among 3 CADs, selects nothing, and OK then stores 0.
  ComboCAD->setCurrentIndex(SavedCadIndex >= 0 && Cad.CadCount() >= SavedCadIndex ? SavedCadIndex : -1);
  // A list that could not be read offers no choice: the CAD chosen stays.
  ComboCAD->setEnabled(!Cad.Refused);
  for (size_t i = 0; i < TxtLayer.size(); ++i) {
    TxtLayer[i]->setText(Q(st_.LayerNames[i]));
    TxtCol[i]->setText(Q(st_.LayerColors[i]));
  }
  for (size_t i = 0; i < TxtTmChart.size(); ++i) TxtTmChart[i]->setText(Q(TrimBlanks(NumberText(*sizes_[i]))));
  // Preset so that a dialog ended without either button's handler counts as cancelled.
  if (!oneRow_) st_.DlgResult = -1;
}

bool LaySet::RefuseBox(QLineEdit* box, const char* text) {
  platform().MsgBox(text, vbExclamation, kTitle);
  box->setFocus();
  box->selectAll();
  return false;
}

// A DXF reader refuses a file whose colour group is no colour number or whose
// layer name breaks its line, while the output would report success: such a
// box is refused here, before anything changes.
bool LaySet::BoxesHoldDxfValues() {
  for (size_t i = 0; i < TxtLayer.size(); ++i) {
    if (!IsDxfLayerName(S(TxtLayer[i]->text()))) return RefuseBox(TxtLayer[i], kMsgBadLayer);
    const std::string color = S(TxtCol[i]->text());
    if (!TrimBlanks(color).empty() && !DxfColorNumber(color)) return RefuseBox(TxtCol[i], kMsgBadColor);
  }
  return true;
}

void LaySet::BtnOK_Click() {
  // A colour that is no colour number is named as such before the boxes'
  // common rule of a number (a chart size the chart cannot be drawn at
  // among them).
  if (!BoxesHoldDxfValues() || !NumberBoxesTaken(this)) return;
  for (size_t i = 0; i < TxtLayer.size(); ++i) {
    st_.LayerNames[i] = S(TxtLayer[i]->text());
    // After the check above only a blank box can lack a number here, and it is stored as an empty
    // string. Other colours are stored as the digits of the parsed number, not as typed.
    const auto color = DxfColorNumber(S(TxtCol[i]->text()));
    st_.LayerColors[i] = color ? std::to_string(*color) : std::string();
  }
  if (!Cad.Refused) {
    // With nothing chosen (the file named no record) the choice is "no CAD".
    Cad.CadIndex = std::max(ComboCAD->currentIndex(), 0);
    // Set before the save, so that a file that cannot be written still leaves the choice in force
    // for this run; the dialog closes either way.
    st_.Cad = Cad;
    st_.CadName = SelectedCadName(Cad);
    st_.CadProgram = SelectedCadProgram(Cad);
    const CadListSave saved = SaveCadList(ResolveFile(st_.WorkPath, kCadListFile), Cad, kTitle);
    if (saved == CadListSave::Failed || saved == CadListSave::Refused) {
      platform().MsgBox("CAD設定ファイル（" + std::string(kCadListFile) + "）に書き込めませんでした．\r\n"
                        "選択したCADはこのプログラムを終了するまで有効です．",
                        vbExclamation, kTitle);
    }
  }
  for (size_t i = 0; i < TxtTmChart.size(); ++i) *sizes_[i] = Val(S(TxtTmChart[i]->text()));
  st_.DlgResult = 1;
  accept();
}

void LaySet::BtnCancel_Click() {
  st_.DlgResult = -1;
  // Qualified, because a plain reject() is the override below and would call back here without
  // end.
  QDialog::reject();
}

void LaySet::reject() { BtnCancel_Click(); }

int ShowLaySet(StartUpState& st, const std::vector<std::string>& lineKinds, QWidget* owner) {
  LaySet dialog(st, lineKinds, owner);
  RunModal(dialog);
  return st.DlgResult;
}

int ShowLaySet(StartUpState& st, const LaySetFrames& frames, QWidget* owner) {
  LaySet dialog(st, frames, owner);
  RunModal(dialog);
  return st.DlgResult;
}

// This variant does not preset DlgResult, so if a runner ends it without either button's handler,
// the caller gets back the value it had before.
int ShowLaySet(StartUpState& st, LaySet::OneRow oneRow, QWidget* owner) {
  LaySet dialog(st, oneRow, owner);
  RunModal(dialog);
  return st.DlgResult;
}

}  // namespace zel
