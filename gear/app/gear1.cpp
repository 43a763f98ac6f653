// The gear window's wiring: the window assembled from its parts (data file,
// undo, memory, document commands, view) and its controls' signals tied to
// their handlers.
#include "gear/app/gear1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/format.h"
#include "common/ui/fitted_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "frame/ui/window_glue.h"
#include "gear/files/gear_undo.h"
#include "platform/key_press_hook.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

Gear1::Gear1(ProgramState& st, QWidget* parent)
    : QMainWindow(parent),
      ViewButtons(View),
      PictureViewHost(*this, Pic1),
      File(st.Report.ReportSettings),
      Undo(GearUndoConfig(), MakeUndoHooks()),
      Memory(st.StartUp, &Undo, MemoryHooks{File.Access(), {}, kGearItemMemoryRead}),
      Document(MakeDocument(st)),
      View(*this),
      st_(st) {
  setWindowTitle(Q(kGearCaption));
  setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  MatColWidths = {380, 5200, 3240, 780, 800, 1140, 2500, 2350, 1680, 1340, 1600, 980};
  File.Inputs = [this] { return CurrentInputs(); };
  File.Apply = [this](const GearInputs& in) { ApplyInputs(in); };
  File.MaterialCount = [this] { return Materials.Count(); };
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildTopBand();
  BuildPairFrame();
  BuildTabs();
  BuildRightColumn();
  BuildMenus();
  ConnectHandlers();
  ShowTextFromStart(Central);
  SetDesignSize();
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
  OnResize(this, [this] { Form_Resize(); });
  OnSurfaceMouseMove(Central, [this] { Form_MouseMove(); });
}

Gear1::~Gear1() = default;

void Gear1::ConnectHandlers() {
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  ConnectOutputs();
  for (int i = 0; i < 2; ++i) {
    connect(BtnUndoRedo[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
  }
  auto selectAll = [](QLineEdit* box) { OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); }); };
  for (int i = 0; i < 5; ++i) {
    QLineEdit* box = DatTxt[static_cast<size_t>(i)];
    connect(box, &QLineEdit::textChanged, this, [this, i] { DatTxt_Change(i); });
    OnKeyPress(box, [this, i](int& k) { DatTxt_KeyPress(i, k); });
    // Module and teeth take 5 characters, the shifts 10.
    LimitEnteredLength(box, i <= 2 ? 5 : 10);
    selectAll(box);
  }
  // The geometry takes a blank tooth number or shift as 0, as new data
  // shows it; a blank module gives no pair.
  TakeBlankAsNoEntry(DatTxt[0]);
  for (size_t i = 1; i < DatTxt.size(); ++i) ShowBlankAsZero(DatTxt[i]);
  for (int i = 0; i < 2; ++i) {
    QLineEdit* b = TxtB[static_cast<size_t>(i)];
    QLineEdit* c = TxtC[static_cast<size_t>(i)];
    QLineEdit* pin = TxtOverPin[static_cast<size_t>(i)];
    connect(b, &QLineEdit::textChanged, this, [this, i] { TxtB_Change(i); });
    connect(c, &QLineEdit::textChanged, this, [this, i] { TxtC_Change(i); });
    connect(pin, &QLineEdit::textChanged, this, [this, i] { TxtOverPin_Change(i); });
    OnKeyPress(b, [this, b](int& k) { NumberBox_KeyPress(b, 2, k); });
    OnKeyPress(c, [this, c](int& k) { NumberBox_KeyPress(c, 2, k); });
    OnKeyPress(pin, [this, pin](int& k) { NumberBox_KeyPress(pin, 2, k); });
    for (QLineEdit* box : {b, c, pin}) selectAll(box);
    // The rating takes a blank relief as none, as new data has it; a blank
    // width gives no rating, a blank over-pin size no measurement.
    TakeBlankAsNoEntry(b);
    ShowBlankAsZero(c);
    TakeBlankAsNoEntry(pin);
    connect(BtnGetSunpouOP[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnGetSunpouOP_Click(i); });
  }
  for (int i = 0; i < 4; ++i) {
    connect(BtnGetSunpou[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnGetSunpou_Click(i); });
  }
  connect(TxtN, &QLineEdit::textChanged, this, [this] { TxtN_Change(); });
  OnKeyPress(TxtN, [this](int& k) { NumberBox_KeyPress(TxtN, 2, k); });
  selectAll(TxtN);
  connect(TxtSF, &QLineEdit::textChanged, this, [this] { TxtSF_Change(); });
  connect(TxtSH, &QLineEdit::textChanged, this, [this] { TxtSH_Change(); });
  OnKeyPress(TxtSF, [this](int& k) { NumberBox_KeyPress(TxtSF, 2, k); });
  OnKeyPress(TxtSH, [this](int& k) { NumberBox_KeyPress(TxtSH, 2, k); });
  selectAll(TxtSF);
  selectAll(TxtSH);
  // No speed or safety factor gives no rating.
  for (QLineEdit* box : {TxtN, TxtSF, TxtSH}) TakeBlankAsNoEntry(box);
  for (int k = 0; k < kGearComboCount; ++k) {
    connect(Combo[static_cast<size_t>(k)], &QComboBox::currentIndexChanged, this, [this, k] { Combo_Click(k); });
  }
  connect(BtnOverPinReset, &QPushButton::clicked, this, [this] { BtnOverPinReset_Click(); });
  connect(BtnSeleZ, &QPushButton::clicked, this, [this] { BtnSeleZ_Click(); });
  connect(BtnKaisetu, &QPushButton::clicked, this, [this] { BtnKaisetu_Click(); });
  connect(BtnModule, &QPushButton::clicked, this, [this] { BtnModule_Click(); });
  connect(GridMat, &QTableWidget::cellClicked, this, [this] { GridMat_Click(GridMat->Row()); });
  // A click on the title row chooses for the pinion.
  connect(GridMat->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { GridMat_Click(0); });
  connect(Tab1, &QTabWidget::currentChanged, this, [this](int) {
    const int previous = shownTab1_;
    shownTab1_ = Tab1->currentIndex();
    Tab1_Click(previous);
  });
  connect(Tab2, &QTabWidget::currentChanged, this, [this](int) {
    const int previous = shownTab2_;
    shownTab2_ = Tab2->currentIndex();
    Tab2_Click(previous);
  });
  for (int i = 0; i < 3; ++i) {
    connect(OptGear[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptGear_Click(i);
    });
    connect(OptDraw[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      DrawMode = i;
      DrawGears();
    });
  }
  connect(ChkHasaki, &QCheckBox::toggled, this, [this] { DrawGears(); });
  connect(ChkPitch, &QCheckBox::toggled, this, [this] { DrawGears(); });
  connect(ComboZurasi, &QComboBox::currentIndexChanged, this, [this] { DrawGears(); });
  // The teeth the drawing turns the gear by, none when blank.
  InstallNumericKeyFilter(ComboZurasi, 2, &st_.StartUp.KeyLimit);
  NameNumberBox(ComboZurasi->lineEdit(), "ずらし歯数");
  ShowBlankAsZero(ComboZurasi->lineEdit());
  connect(TxtDistHosei, &QLineEdit::textChanged, this, [this] { TxtDistHosei_Change(); });
  InstallNumericKeyFilter(TxtDistHosei, 2, &st_.StartUp.KeyLimit);
  selectAll(TxtDistHosei);
  ShowBlankAsZero(TxtDistHosei);
  ConnectViewPicture(this, this, Pic1, View, [this] { DrawGears(); });
}

}  // namespace zel
