// The spring window base: construction of the shared controls, the layout
// and its resize rule, the start-up and the close, the tabs and pictures.
#include "spring/common/ui/spring_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <functional>

#include "common/textio.h"
#include "common/ui/flex_grid.h"
#include "common/ui/key_preview.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/modal.h"
#include "common/ui/picture_box.h"
#include "common/ui/startup_dialog.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/top_band.h"
#include "frame/ui/window_glue.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "spring/common/ui/spring_faces.h"

namespace zel {

namespace {

// The window's design in twips: its smallest width, the height of its
// central area, and the place of the pictures.
constexpr int kMinWidth = 15585;
constexpr int kDesignHeight = 10275;
constexpr int kPictureLeft = 7110;
constexpr int kPictureTop = 1620;
constexpr int kPictureWidth = 8295;   // PicSanko and PicZai keep this size
constexpr int kPictureHeight = 7155;
constexpr int kPic1WidthMargin = 7350;   // Pic1 width = window width − this
constexpr int kPic1HeightAtDesign = 7115;

constexpr const char* kNewTitle = "データ消去";
constexpr const char* kNewQuestion = "現設定データを消去してもよろしいですか？";

// Runs a handler when the mouse moves over a widget's own background. A move
// over one of its controls reaches the widget too when the control leaves it
// to its parent; such a move is not over the background, so that the wheel
// keeps zooming the picture while the pointer crosses the controls.
class BackgroundMouseMove : public QObject {
 public:
  BackgroundMouseMove(QWidget* surface, std::function<void()> handler)
      : QObject(surface), surface_(surface), handler_(std::move(handler)) {
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == surface_ && event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (surface_->childAt(at) == nullptr) handler_();
    }
    return false;
  }

 private:
  QWidget* surface_;
  std::function<void()> handler_;
};

}  // namespace

SpringWindow::SpringWindow(ProgramState& st, const SpringWindowSetup& setup, QWidget* parent)
    : QMainWindow(parent),
      ViewButtons(View),
      PictureViewHost(*this, Pic1),
      Undo(setup.Undo, MakeUndoHooks()),
      Memory(st.StartUp, &Undo, MakeMemoryHooks(setup)),
      Document(MakeDocument(st, setup)),
      View(*this),
      st_(st),
      setup_(setup) {
  setWindowTitle(Q(setup.Caption));
  setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildTopBand();
  BuildTabs();
  BuildPictures();
  BuildMenus();
  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));
  ConnectHandlers();
  ConnectOutputs();
  Central->setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight));
  resize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight) + menuBar()->sizeHint().height());
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
  OnResize(this, [this] { Form_Resize(); });
  new BackgroundMouseMove(Central, [this] { Form_MouseMove(); });
  OnSurfaceMouseMove(FrameDraw, [this] { FrameDraw_MouseMove(); });
}

SpringWindow::~SpringWindow() = default;

UndoHooks SpringWindow::MakeUndoHooks() {
  UndoHooks h;
  h.PutBack = PutBackInPlace(this, [this](int item, int, const std::string& value, char direction) {
    // A redo makes the user's change again, a size picked with it.
    const QScopedValueRollback<bool> redo(redoing_, direction == 'R');
    // The winding stands beside the tabs: no page to show for it.
    if (item == setup_.WindingItem) {
      const int index = static_cast<int>(Val(value));
      if (index >= 0 && index < static_cast<int>(OptRot.size())) OptRot[static_cast<size_t>(index)]->setChecked(true);
      return;
    }
    PutBack(item, value, direction);
  });
  h.Text = [this](int item, int) { return UndoText(item); };
  FillUndoHooks(h, Memory);
  // A step put back leaves results to calculate again.
  h.AfterUndoRedo = [this] {
    ResultsOutdated();
  };
  CompleteUndoHooks(h);
  return h;
}

DocumentCommands SpringWindow::MakeDocument(ProgramState& st, const SpringWindowSetup& setup) {
  DocumentVariables vars{&DataChanged, &DataFolder, &OutFolder, &st.Report.ReportSettings.OutFileName,
                         &st.Report.ReportSettings};
  const auto reset = [this] { NewData(); };
  DocumentHooks hooks = WindowDocumentHooks({.Window = this, .Undo = &Undo, .ResetData = reset});
  hooks.SaveSettings = [this] { return SaveSettings(); };
  CompleteDocumentHooks(hooks);
  return DocumentCommands(setup.Kind, vars, hooks, NewDataTexts{kNewTitle, kNewQuestion, {}});
}

// ---- construction ------------------------------------------------------------------

void SpringWindow::BuildTopBand() {
  QWidget* c = Central;
  BuildFileButtons(c, {Frame6, BtnNew, BtnRead, BtnSave});
  BuildReportButtons(c, BtnPrintConfig, "印刷の設定をします", BtnPreView, "印刷イメージを表示します");
  BtnPreView->setEnabled(false);
  BtnClc = NewButton(c, "計算実行(&G)", "計算を実行します");
  BtnComment = NewButton(c, "計算結果解説", "計算結果の解説を表示します");
  QFont bold = BtnClc->font();
  bold.setBold(true);
  BtnClc->setFont(bold);
  BtnComment->setFont(bold);
  PlaceTwips(BtnClc, 4530, 75, 2490, 540);
  PlaceTwips(BtnComment, 4530, 75, 2490, 540);
  BtnComment->hide();

  FrmImgMode = BuildZoomFrame(*this, c, 7110, {BtnZMMode, OptImgMode, BtnZMBak, BtnZMClr});

  BuildUndoButtons(c, 12030, BtnUndoRedo);

  FrmMemory = new MemoryFrame(Memory, c);
  FrmMemory->OptClcMemoMode[1]->setText(Q("MS"));
  PlaceTwips(FrmMemory, 120, 630, 8820, 600);
  FrmMemory->FocusPicture = [this] { FocusShownPicture(); };

  Frame8 = new QGroupBox(c);
  PlaceTwips(Frame8, 9000, 630, 6345, 600);
  // No results yet: every output waits for the first calculation.
  BuildOutputButtons(Frame8, {75, 695, 690}, kOutputButtonTips, {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut});
}

void SpringWindow::BuildTabs() {
  Tab1 = new QTabWidget(Central);
  const char* captions[] = {"単位系／材料選択", "設計基準選択", "設計データ入力", "計算結果"};
  for (size_t i = 0; i < TabPage.size(); ++i) {
    TabPage[i] = new QWidget;
    Tab1->addTab(TabPage[i], Q(captions[i]));
  }
  PlaceTwips(Tab1, 120, 1290, 6870, 8700);

  QWidget* p = TabPage[0];
  FrmUnit = new QGroupBox(Q("単位系選択"), p);
  PlaceTwips(FrmUnit, 120, 120, 3600, 660);
  OptTanni[0] = new QRadioButton(Q("ＳＩ単位"), FrmUnit);
  OptTanni[1] = new QRadioButton(Q("工学単位"), FrmUnit);
  PlaceTwips(OptTanni[0], 240, 300, 1500, 270);
  PlaceTwips(OptTanni[1], 1860, 300, 1500, 270);
  GridZai = new FlexGrid(8, true, p);
  GridZai->setSelectionBehavior(QAbstractItemView::SelectRows);
  PlaceTwips(GridZai, 120, 900, 6570, 7320);
}

void SpringWindow::BuildPictures() {
  const QFont chartFont = JapaneseFont("ＭＳ Ｐゴシック", 12);
  LblImage = NewCaption(Central, "");
  QFont big = LblImage->font();
  big.setPointSizeF(big.pointSizeF() * 1.2);
  big.setBold(true);
  LblImage->setFont(big);
  PlaceTwips(LblImage, kPictureLeft, 1320, kPictureWidth, 285);
  Pic1 = new PictureBox(chartFont, Central);
  PicSanko = new PictureBox(JapaneseFont("ＭＳ Ｐゴシック", 9), Central);
  PicZai = new PictureBox(chartFont, Central);
  PlaceTwips(Pic1, kPictureLeft, kPictureTop, kMinWidth - kPic1WidthMargin, kPic1HeightAtDesign);
  PlaceTwips(PicSanko, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
  PlaceTwips(PicZai, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
  Pic1->hide();
  PicSanko->hide();
  Pic1->setFocusPolicy(Qt::ClickFocus);

  FrameDraw = new QGroupBox(Q("ばねイメージ表示条件"), Central);
  const char* len[] = {"自由時", "取付時", "使用時"};
  auto* lenGroup = new QButtonGroup(this);
  for (size_t i = 0; i < OptLen.size(); ++i) {
    OptLen[i] = new QRadioButton(Q(len[i]), FrameDraw);
    PlaceTwips(OptLen[i], 120 + 1020 * static_cast<double>(i), 300, 990, 285);
    lenGroup->addButton(OptLen[i]);
  }
  const char* rot[] = {"右巻", "左巻"};
  auto* rotGroup = new QButtonGroup(this);
  for (size_t i = 0; i < OptRot.size(); ++i) {
    OptRot[i] = new QRadioButton(Q(rot[i]), FrameDraw);
    PlaceTwips(OptRot[i], 3300 + 960 * static_cast<double>(i), 300, 930, 285);
    rotGroup->addButton(OptRot[i]);
  }
  Frame7 = new QGroupBox(Q("出力条件"), Central);
  ChkRot = new QCheckBox(Q("ばねを垂直に作図"), Frame7);
  ChkYomoku = new QCheckBox(Q("CSVを要目表ﾃﾞｰﾀとする"), Frame7);
  PlaceTwips(ChkRot, 120, 300, 2400, 270);
  PlaceTwips(ChkYomoku, 120, 660, 2400, 270);
}

void SpringWindow::BuildMenus() {
  StandardMenuTargets targets = ButtonMenuTargets();
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuLayerConfig_Click = [this] { MnuLayerConfig_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
}

void SpringWindow::ConnectHandlers() {
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(BtnComment, &QPushButton::clicked, this, [this] { BtnComment_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(BtnUndoRedo[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
    connect(OptTanni[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptTanni_Click(i);
    });
  }
  for (int i = 0; i < 3; ++i) {
    connect(OptLen[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptLen_Click(i);
    });
  }
  for (int i = 0; i < 2; ++i) {
    connect(OptRot[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptRot_Click(i);
    });
  }
  connect(ChkRot, &QCheckBox::toggled, this, [this] { ChkRot_Click(); });
  connect(Tab1, &QTabWidget::currentChanged, this, [this](int) {
    const int previous = shownTab_;
    shownTab_ = Tab1->currentIndex();
    Tab1_Click(previous);
  });
  connect(GridZai, &QTableWidget::currentCellChanged, this, [this] { GridZai_RowColChange(); });
  // A picture gets its size when it is first shown: its drawing follows.
  connect(PicZai, &PictureBox::Resized, this, [this] {
    if (Tab1->currentIndex() == 0) DrawMaterialChart(WireSizes::Held);
  });
  connect(PicSanko, &PictureBox::Resized, this, [this] { DrawSanko(); });
  ConnectViewPicture(this, this, Pic1, View, [this] {
    if (Tab1->currentIndex() == 3) DrawSpringPicture();
  });
}

// ---- start ---------------------------------------------------------------------------

bool SpringWindow::StartUpCommon() {
  st_.StartUp.SnapshotPrefix = setup_.SnapshotPrefix;
  st_.StartUp.MemoPrefix = setup_.MemoPrefix;
  CalculatorConstants constants;
  constants.sectionKeys = {"RES1_DATA", "RES2_DATA"};
  constants.startUpKind = StartUpKind::Standard;
  if (!zel::StartUpCommon(st_.StartUp, st_.Report, this, constants, StartEnv)) {
    Ended = true;
    return false;
  }
  // The spring report's own start values; the settings file replaces them.
  st_.Report.ReportSettings.ImgScale = 100;
  st_.Report.ReportSettings.ImgPos = 0;
  NameUndoEngine(Undo, st_.StartUp);
  return true;
}

void SpringWindow::FillMaterialGrid() {
  const MaterialTable& table = Materials();
  const int unitMode = FrameValues().UnitMode;
  const QSignalBlocker block(GridZai);
  ++GridGuard;
  GridZai->SetRows(table.MatCount + 1);
  for (int c = 0; c < kMaterialGridColumns; ++c) {
    GridZai->SetColWidthTwips(c, kMaterialGridWidths[static_cast<size_t>(c)]);
    GridZai->SetTextMatrix(0, c, MaterialGridTitle(table, c, unitMode));
  }
  for (int r = 1; r <= table.MatCount; ++r) {
    for (int c = 0; c < kMaterialGridColumns; ++c) GridZai->SetTextMatrix(r, c, MaterialGridText(table, r, c, unitMode));
  }
  --GridGuard;
}

void SpringWindow::SelectMaterialRow(int row) {
  const int old = GridGuard;
  GridGuard = 1;
  if (row >= 1 && row < GridZai->Rows()) {
    GridZai->SetRow(row);
    GridZai->SetCol(0);
    GridZai->setRangeSelected(QTableWidgetSelectionRange(row - 1, 0, row - 1, 7), true);
  }
  GridGuard = old;
}

void SpringWindow::NewData() {
  // The switches ResetData sets give back nothing typed before either.
  ForgetSwitchedTexts();
  ResetData();
  // New data hold nothing typed before; the values they hold are those a
  // basis switch shows.
  ForgetSwitchedTexts();
  HeldFromInputsNow();
}

bool SpringWindow::StartUpLoop(bool hasSettings) {
  StartUpChoices choices;
  choices.FromZero = [this] { NewData(); };
  choices.FromLastRun = [this] {
    DataChanged = 0;
    // The last run's data keep their wire size as a read keeps it, and say
    // so as a read does when the material's list lacks it.
    if (ComboSenkei != nullptr && !ComboSenkei->isHidden()) {
      const std::string unlisted = UnlistedWireSizeText(Materials(), GridZai->Row(), Wires(), S(TxtStress->text()));
      if (!unlisted.empty()) platform().MsgBox(unlisted, vbExclamation, kMissingRowsTitle);
    }
  };
  choices.OpenDataFile = [this] {
    MnuRead_Click();
    return !st_.Report.ReportSettings.OutFileName.empty();
  };
  choices.End = [this] {
    DataChanged = 0;
    Ended = true;
    hide();
  };
  return RunStartUpChoice(st_.StartUp, hasSettings, this, choices);
}

// ---- end -------------------------------------------------------------------------------

bool SpringWindow::Form_Unload() {
  if (Document.CloseQuestion()) return true;
  Ended = true;
  return false;
}

void SpringWindow::MnuEnd_Click() { Document.End(setup_.SettingsFile); }

void SpringWindow::BtnNew_Click() { Document.New(); }

void SpringWindow::BtnRead_Click() { Document.Open(); }
void SpringWindow::BtnSave_Click() { Document.Save(); }

void SpringWindow::MnuLayerConfig_Click() {
  ShowLaySet(st_.StartUp, LaySet::OneRow{}, this);
  UpdateOutputButtons();
}

void SpringWindow::MnuTutorial_Click() {
  if (!setup_.TutorialPdf.empty()) OpenTutorial(st_.StartUp.AppPath, setup_.TutorialPdf);
}

void SpringWindow::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

void SpringWindow::Form_KeyPress(int& KeyAscii) {
  UndoRedoKeyPress(KeyAscii, [this](char direction) { UndoRedo(direction); });
}

void SpringWindow::Form_MouseMove() { View.MouseOverPic = 0; }

void SpringWindow::UndoRedo(char direction) {
  // The held results stay those of the inputs only through a step that
  // restates the spring (a basis switch, its texts put back with it) or
  // changes no number of it (a tab, the winding); any other step changes an
  // input. A step that leads back to exactly the inputs the results are of
  // makes them theirs again. A whole-data step put back reads its snapshot
  // like a file, but the held results are untouched by it: they stay those
  // of the inputs they were of, and a redo of a memory read that was then
  // calculated leads back to them.
  const bool undo = direction == 'U';
  const int count = undo ? Undo.UndoCount() : Undo.RedoCount();
  const int item = count > 0 ? static_cast<int>(Val((undo ? Undo.UndoList(count) : Undo.RedoList(count)).Item)) : 0;
  const bool held = heldFromInputs_;
  {
    const QScopedValueRollback<std::string> heldInputs(heldInputs_);
    Undo.UndoRedo(direction);
  }
  heldFromInputs_ =
      (held && count > 0 && (item == setup_.TabItem || item == setup_.WindingItem || RestatesSpring(item))) ||
      (!heldInputs_.empty() && InputsShown() == heldInputs_);
}

std::string SpringWindow::InputsShown() {
  std::string shown = std::to_string(FrameValues().UnitMode);
  for (int item = 0; item < setup_.MemoryItem; ++item) {
    if (item == setup_.TabItem || item == setup_.WindingItem) continue;
    if (const std::optional<std::string> value = UndoText(item)) shown += '\n' + std::to_string(item) + '=' + *value;
  }
  return shown;
}

void SpringWindow::BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }

// A window without an undo item table puts nothing back.
void SpringWindow::PutBack(int, const std::string&, char) {}

std::optional<std::string> SpringWindow::UndoText(int item) {
  if (item == setup_.TabItem) return std::to_string(Tab1->currentIndex());
  if (item == setup_.GridItem) return std::to_string(FrameValues().MatIndex);
  if (item == setup_.WindingItem) return std::to_string(FrameValues().ArcReverse);
  if (item == setup_.ListItem) return ComboSenkei ? S(ComboSenkei->currentText()) : std::string();
  for (const auto& [box, boxItem] : numberBoxes_) {
    if (boxItem == item) return S(box->text());
  }
  return std::nullopt;
}

void SpringWindow::PutBackWireSize(const std::string& value) {
  const int index = ComboSenkei->findText(Q(value), Qt::MatchExactly);
  if (index < 0) return;
  ComboSenkei->setCurrentIndex(index);
  ComboSenkei->setFocus();
}

// ---- layout ------------------------------------------------------------------------------

void SpringWindow::Form_Resize() {
  if (isMinimized() || MinWindowHeight == 0) return;
  // The central area's minimum size keeps the window at least 15585 twips
  // wide and as high as it started; the window corrects a smaller size.
  const double W = PixelsToTwips(width());
  const double H = PixelsToTwips(height());
  if (W < kMinWidth || H < MinWindowHeight) {
    resize(std::max(width(), TwipsToPixels(kMinWidth)), std::max(height(), TwipsToPixels(MinWindowHeight)));
    return;
  }
  const double picW = std::round(W - kPic1WidthMargin);
  const double picH = std::round(H - MinWindowHeight + kPic1HeightAtDesign);
  PlaceTwips(Pic1, kPictureLeft, kPictureTop, picW, picH);
  // The option frames stand below the spring picture.
  const double framesTop = kPictureTop + picH + 45;
  PlaceTwips(FrameDraw, kPictureLeft, framesTop, 5400, 1200);
  PlaceTwips(Frame7, kPictureLeft + 5460, framesTop, std::max(2775.0, picW - 5460), 1200);
  PlaceTwips(Tab1, 120, 1290, 6870, std::max(8700.0, framesTop + 1200 - 1290));
  if (Tab1->currentIndex() == 3) {
    DrawSpringPicture();
  } else {
    DrawMaterialChart(WireSizes::Held);
  }
  ImgCorner->move(Central->width() - TwipsToPixels(315), Central->height() - TwipsToPixels(300));
}

// ---- tabs and pictures ------------------------------------------------------------------

void SpringWindow::Tab1_Click(int previousTab) {
  const int tab = Tab1->currentIndex();
  if (tab < 3 && previousTab < 3 && FrameValues().ResultsValid == 0) {
    RecordUndo(setup_.TabItem, std::to_string(previousTab), std::to_string(tab));
  }
  SwitchSpringView();
}

void SpringWindow::SwitchSpringView() {
  const int tab = Tab1->currentIndex();
  if (tab == 0) {
    DrawMaterialChart(WireSizes::Held);
  } else if (tab == 3) {
    DrawSpringPicture();
  } else {
    LblImage->setText(Q("データ入力参考図"));
    DrawSanko();
  }
  // Every page shows the size the data hold, whichever picture it draws.
  if (tab != 0) ShowHeldWireSize();
  PicZai->setVisible(tab == 0);
  PicSanko->setVisible(tab == 1 || tab == 2);
  Pic1->setVisible(tab == 3);
  BtnClc->setVisible(tab != 3);
  BtnComment->setVisible(tab == 3);
  ShowZoomFaces(tab == 3);
  BtnUndoRedo[0]->setVisible(tab != 3);
  BtnUndoRedo[1]->setVisible(tab != 3);
}

void SpringWindow::NameSpringPicture() {
  if (Tab1->currentIndex() == 3) LblImage->setText(Q("ばねイメージ"));
}

void SpringWindow::ShowZoomFaces(bool enabled) {
  OptImgMode[0]->setEnabled(enabled);
  OptImgMode[1]->setEnabled(enabled);
  OptImgMode[1]->setIcon(ZoomFaceIcon(ZoomFace::ZoomMode, enabled));
  // "前画面" stays off while there is no earlier view to go back to.
  SetZoomBackButton(enabled && View.ViewHistory[0].Scale > 0);
  BtnZMClr->setEnabled(enabled);
  BtnZMClr->setIcon(ZoomFaceIcon(ZoomFace::WholePicture, enabled));
}

void SpringWindow::SetZoomBackButton(bool enabled) {
  PictureViewHost::SetZoomBackButton(enabled);
  BtnZMBak->setIcon(ZoomFaceIcon(ZoomFace::PreviousView, enabled));
}

QGroupBox* SpringWindow::DesignFrame(const char* caption, double top, double height) {
  auto* f = new QGroupBox(Q(caption), TabPage[1]);
  PlaceTwips(f, 120, top, 6540, height);
  return f;
}

}  // namespace zel
