// The belt window: construction of its controls in the places of its design
// (in twips), the menus, the wiring of the handlers, and the resize rule.
#include "belt/app/belt1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "belt/files/belt_undo.h"
#include "common/format.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/top_band.h"
#include "frame/ui/window_glue.h"
#include "platform/key_press_hook.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// The window's design in twips.
constexpr int kMinWidth = 15585;
constexpr int kDesignHeight = 10275;
// Pic1 starts right of the table frame, which ends at 120 + 8460 = 8580 twips, and shares its top
// edge, since BuildTable places Frame2 at kPicTop as well.
constexpr int kPicLeft = 8700;
constexpr int kPicTop = 1290;
// At the minimum width the picture is 15585 − 8850 = 6735 twips wide and ends at 8700 + 6735 =
// 15435, which leaves 150 twips free at the right.
constexpr int kPicWidthMargin = 8850;      // Pic1 width = window width − this
constexpr int kPicHeightAtDesign = 8175;   // Pic1 height = window height − LoadHeight + this

// Columns of the pulley table: left and width.
struct Column {
  // Both numbers are twips inside Frame2, not in the window.
  int left, width;
};
// Neighbouring columns stand 30 twips apart, but each ">" button touches its box: X ends at 390 +
// 1080 = 1470, where kXBtn begins, and kY follows at 1470 + 240 + 30 = 1740. Widening one column
// means moving all those to its right; the last ends at 7560 + 480 = 8040 of the frame's 8460.
constexpr Column kNo{60, 300}, kX{390, 1080}, kXBtn{1470, 240}, kY{1740, 1080}, kYBtn{2820, 240},
    kTeeth{3090, 480}, kOd{3600, 960}, kRot{4590, 900}, kPitch{5520, 1020}, kAngle{6570, 960}, kCross{7560, 480};
// With twenty rows the last top is 1170 + 19 × 285 = 6585 and its boxes end at 6855, just inside
// the frame height of 6960. A larger step or another row needs a taller frame.
constexpr int kRowTop = 1170;
constexpr int kRowStep = 285;
constexpr int kRowHeight = 270;
constexpr const char* kBoxTip = "入力後はリターンキーでベルト長さを更新";

// Rows count from 0 here and in every control array; the number the user sees is r + 1.
int RowTop(int r) { return kRowTop + r * kRowStep; }

QLineEdit* NewBox(QWidget* parent, int maxLength, const char* tip = nullptr) {
  auto* e = new QLineEdit(parent);
  e->setAlignment(Qt::AlignRight);
  // The user types no more than maxLength characters; a wider number that
  // the program puts in (a stored file's, an undo step's) shows whole.
  LimitEnteredLength(e, maxLength);
  // Text reaches the box only through its key filter.
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setAcceptDrops(false);
  if (tip) e->setToolTip(Q(tip));
  return e;
}

void Place(QWidget* w, const Column& c, int top, int height = kRowHeight) { PlaceTwips(w, c.left, top, c.width, height); }

// The first nine numbers are full-width digits and the later ones plain digits: row 8 gives "９",
// row 9 gives "10". In a fixed-pitch Japanese font both take the same width. r must not be
// negative, as it indexes the table directly.
std::string RowNumber(int r) {
  static const char* kWide[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  return r < 9 ? kWide[r] : std::to_string(r + 1);
}

}  // namespace

// Members are initialised in the order the header declares them, with the bases first. st_ comes
// late in that order, so the initialisers and MakeDocument use the parameter st. No control exists
// at that time either: MakeDocument passes the address of FrmMemory, and BuildTopBand fills the
// pointer later. The body then makes the controls before it connects anything to them.
Belt1::Belt1(ProgramState& st, QWidget* parent)
    : QMainWindow(parent),
      ViewButtons(View),
      PictureViewHost(*this, Pic1),
      File(st.Report.ReportSettings),
      Undo(BeltUndoConfig(), MakeUndoHooks()),
      Memory(st.StartUp, &Undo, MemoryHooks{File.Access(), {}, kBeltItemMemoryRead}),
      Document(MakeDocument(st)),
      View(*this),
      st_(st) {
  setWindowTitle(Q(kBeltCaption));
  setFont(JapaneseFont("ＭＳ ゴシック", 9.75));
  // The file object reaches the window through these functions. They read the model and the
  // controls at the time of the call, so they may be set before any control is built, but must not
  // be called until then.
  File.Pack = [this] { return PackBeltRecord(); };
  File.KindCount = [this] { return static_cast<int>(Model.BeltKindCount); };
  File.Left = [this] { return BoxesLeftUntaken(); };
  // Unpacking selects list entries, which runs their handlers, so the chain runs once more at the
  // end over the complete record. Replace drops texts left in the boxes from the data before.
  File.Unpack = [this](const BeltRecord& r) {
    UnpackBeltRecord(r);
    ClearBeltStatus();
    RunChain(LeftBoxes::Replace);
  };
  // Belongs after Unpack: PutBoxesLeft writes over the record's texts and recalculates with Keep,
  // while the Replace of an unpack would remove them again.
  File.PutLeft = [this](const std::vector<LeftBoxText>& left) { PutBoxesLeft(left); };
  // The parent of the frames and the picture, so it has to exist before the Build methods run.
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildTopBand();
  BuildTable();
  BuildMoveFrame();
  BuildMenus();
  Pic1 = new PictureBox(JapaneseFont("ＭＳ ゴシック", 9.75), Central);
  PlaceTwips(Pic1, kPicLeft, kPicTop, kMinWidth - kPicWidthMargin, kPicHeightAtDesign);
  // A click on the picture takes the focus out of a box, and so commits what was typed there; the
  // Tab key passes the picture by.
  Pic1->setFocusPolicy(Qt::ClickFocus);
  StsLbl = new QLabel(Pic1);
  StsLbl->setStyleSheet("color: rgb(255, 0, 0);");
  PlaceTwips(StsLbl, 60, 60, 6000, 270);
  StsLbl->hide();
  ImgCorner = new QLabel(Central);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));
  // Connected only after the tables are built: the pointers are set by then, and filling the
  // rotation lists, which changes their index, runs no CombRot_Click on a half-built window.
  ConnectHandlers();
  ShowTextFromStart(Central);
  Central->setMinimumSize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight));
  // The menu bar takes its height from the window, so it is added to leave Central the full design
  // height. The menus must be built before this, or the size hint would not count them.
  resize(TwipsToPixels(kMinWidth), TwipsToPixels(kDesignHeight) + menuBar()->sizeHint().height());
  PreviewKeys(this, [this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
  OnClose(this, [this] { return Form_Unload(); });
  OnResize(this, [this] { Form_Resize(); });
  OnSurfaceMouseMove(Central, [this] { Form_MouseMove(); });
}

Belt1::~Belt1() = default;

// ---- construction ------------------------------------------------------------------------

void Belt1::BuildTopBand() {
  QWidget* c = Central;
  BuildFileButtons(c, {Frame6, BtnNew, BtnRead, BtnSave});
  BuildReportButtons(c, BtnPrintConfig, "印刷の設定をします", BtnPreView, "印刷イメージを表示します");
  FrmImgMode = BuildZoomFrame(*this, c, 4530, {BtnZMMode, OptImgMode, BtnZMBak, BtnZMClr});
  Frame8 = new QGroupBox(c);
  PlaceTwips(Frame8, 120, 630, 5640, 600);
  BuildOutputButtons(Frame8, {60, 615, 600}, kOutputButtonTips,
                     {BtnPrintOut, BtnPdfOut, BtnCadOut, BtnDxfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut});
  FrmMemory = new MemoryFrame(Memory, c);
  PlaceTwips(FrmMemory, 5820, 630, 8820, 600);
  FrmMemory->FocusPicture = [this] { FocusPicture(); };
}

void Belt1::BuildTable() {
  // The left side is a stack with gaps of 30 twips: this frame ends at 1290 + 6960 = 8250, the
  // result frame runs from 8280 to 8730 and the move frame from 8760 to 10260, within
  // kDesignHeight.
  Frame2 = new QGroupBox(Q("ベルト種類/プーリーデータ"), Central);
  PlaceTwips(Frame2, 120, kPicTop, 8460, 6960);
  PlaceTwips(NewCaption(Frame2, "ベルト種類："), 120, 270, 1260, 300);
  Belt1Cmb = new QComboBox(Frame2);
  Belt1Cmb->setMaxVisibleItems(20);
  PlaceTwips(Belt1Cmb, 1380, 240, 2820, 330);
  Wlbl = NewCaption(Frame2, "厚さ");
  PlaceTwips(Wlbl, 4260, 270, 420, 300);
  WTxt = NewBox(Frame2, 7);
  NameNumberBox(WTxt, Wlbl);
  // An emptied thickness keeps the last one (nothing is taken from a blank).
  RequireNumber(WTxt);
  PlaceTwips(WTxt, 4680, 255, 800, 300);
  // Only the flat belt has a thickness. UnpackBeltRecord enables the box when the record holds one
  // and its kind index equals Model.BeltKindCount.
  WTxt->setEnabled(false);
  // Index 0 is undo and 1 is redo; BtnUndoRedo_Click turns the index into 'U' or 'R'.
  BuildUndoButtons(Frame2, 5820, BtnUndoRedo);
  PlaceTwips(BtnUndoRedo[0], 5820, 240, 1140, 330);
  PlaceTwips(BtnUndoRedo[1], 7020, 240, 1140, 330);

  // The captions take two lines, and the lower one ends at 900 + 270 = 1170, exactly where the
  // rows begin. Only the diameter column uses the upper line.
  const int head1 = 660, head2 = 900;
  Place(NewCaption(Frame2, "Ｘ座標"), kX, head2, 270);
  Place(NewCaption(Frame2, "Ｙ座標"), kY, head2, 270);
  VarLbl[0] = NewCaption(Frame2, "歯数");
  Place(VarLbl[0], kTeeth, head2, 270);
  VarLbl[1] = NewCaption(Frame2, "背面ﾌﾟｰﾘ");
  Place(VarLbl[1], kOd, head1, 270);
  Label4 = NewCaption(Frame2, "外径");
  Place(Label4, kOd, head2, 270);
  Place(NewCaption(Frame2, "回転方向"), kRot, head2, 270);
  Place(NewCaption(Frame2, "ﾋﾟｯﾁ径"), kPitch, head2, 270);
  Place(NewCaption(Frame2, "接触角(ﾟ)"), kAngle, head2, 270);
  Place(NewCaption(Frame2, "交差"), kCross, head2, 270);
  // Reaches just the labels made so far. It has to stay ahead of the row loop, whose labels set
  // their alignment themselves.
  for (QLabel* l : Frame2->findChildren<QLabel*>()) l->setAlignment(Qt::AlignCenter);

  for (int r = 0; r < kBeltRows; ++r) {
    const int top = RowTop(r);
    Place(NewCaption(Frame2, RowNumber(r).c_str()), kNo, top);
    XTxt[r] = NewBox(Frame2, 9, kBoxTip);
    NameNumberBox(XTxt[r], CoordCaption(0, r));
    Place(XTxt[r], kX, top);
    BtnGetSunpouX[r] = NewButton(Frame2, ">", "Ｘ座標の入力アシスタントを開きます");
    Place(BtnGetSunpouX[r], kXBtn, top);
    YTxt[r] = NewBox(Frame2, 9, kBoxTip);
    NameNumberBox(YTxt[r], CoordCaption(1, r));
    Place(YTxt[r], kY, top);
    BtnGetSunpouY[r] = NewButton(Frame2, ">", "Ｙ座標の入力アシスタントを開きます");
    Place(BtnGetSunpouY[r], kYBtn, top);
    HTxt[r] = NewBox(Frame2, 3, kBoxTip);
    // The caption is given as a function, so a message names the column by the text VarLbl[0]
    // shows at that moment. The X and Y captions above are fixed texts.
    NameNumberBox(HTxt[r], [this, r] { return RowCaption(r, VarLbl[0]); });
    Place(HTxt[r], kTeeth, top);
    PTxt[r] = NewBox(Frame2, 9, kBoxTip);
    NameNumberBox(PTxt[r], [this, r] { return RowCaption(r, VarLbl[1]) + S(Label4->text()); });
    PTxt[r]->setEnabled(false);
    Place(PTxt[r], kOd, top);
    // A row is a pulley by its centre: its tooth number (a flat or a back
    // pulley's diameter) may be blank only in a row left wholly empty, and a
    // coordinate only while the other one holds no number either (a sign
    // alone is named itself).
    const auto placed = [this, r] { return !XTxt[r]->text().isEmpty() || !YTxt[r]->text().isEmpty(); };
    // With "120" in Y and X blank, X is required; with both blank, neither is.
    RequireNumber(XTxt[r], [this, r] { return !IsNoNumberText(S(YTxt[r]->text()), true); });
    RequireNumber(YTxt[r], [this, r] { return !IsNoNumberText(S(XTxt[r]->text()), true); });
    // This test is looser than the one for the coordinates: any text in X or Y counts, so a lone
    // "-" in X already makes the tooth number required.
    RequireNumber(HTxt[r], placed);
    // The kind of belt and the back pulley rows are looked up when the box is tested, so the rule
    // follows a later change of either. placed is captured by value because it ends with this pass
    // of the loop.
    RequireNumber(PTxt[r], [this, r, placed] { return (Model.FlatKind() || Model.BackPulleyRow(r)) && placed(); });
    // The first pulley has a fixed forward direction and no list. CombRot therefore runs one
    // behind the rows: the list of row 1 is CombRot[0], while the model keeps its value in
    // PulleyRot[1].
    if (r == 0) {
      QLabel* fixed = NewCaption(Frame2, "正転");
      fixed->setAlignment(Qt::AlignCenter);
      Place(fixed, kRot, top);
    } else {
      QComboBox* rot = new QComboBox(Frame2);
      // The position in this list is the value the model and the undo steps hold, 0, 1 or 2, so
      // "逆転" is stored as 2. Changing the order would change the meaning of stored data.
      for (const char* e : {"正転", "無効", "逆転"}) rot->addItem(Q(e));
      rot->setCurrentIndex(0);
      Place(rot, kRot, top);
      CombRot[r - 1] = rot;
    }
    PLbl[r] = NewResultLabel(Frame2);
    Place(PLbl[r], kPitch, top);
    ALbl[r] = NewResultLabel(Frame2);
    Place(ALbl[r], kAngle, top);
    KLbl[r] = NewResultLabel(Frame2);
    KLbl[r]->setAlignment(Qt::AlignCenter);
    Place(KLbl[r], kCross, top);
  }
}

void Belt1::BuildMoveFrame() {
  QGroupBox* result = new QGroupBox(Central);
  PlaceTwips(result, 120, 8280, 8460, 450);
  PlaceTwips(NewCaption(result, "ベルト長さ="), 120, 90, 1200, 300);
  BLenLbl[0] = NewResultLabel(result);
  PlaceTwips(BLenLbl[0], 1320, 90, 1500, 300);
  HlpBtn = NewButton(result, "解説");
  PlaceTwips(HlpBtn, 7260, 60, 1080, 330);

  Frame1 = new QGroupBox(Q("プーリーを移動してベルト長さを調節"), Central);
  PlaceTwips(Frame1, 120, 8760, 8460, 1500);
  PlaceTwips(NewCaption(Frame1, kMoveCaptions[0]), 120, 300, 1740, 300);
  // The index in Otxt is shared by kMoveCaptions, CommitMoveInput and the 'O' entries of
  // BoxesLeftUntaken, so a box cannot change its number in one place alone.
  Otxt[0] = NewBox(Frame1, 2);
  PlaceTwips(Otxt[0], 1860, 285, 480, 300);
  PlaceTwips(NewCaption(Frame1, kMoveCaptions[1]), 2520, 300, 1740, 300);
  Otxt[1] = NewBox(Frame1, 9);
  PlaceTwips(Otxt[1], 4260, 285, 1080, 300);
  BLenLbl[1] = NewCaption(Frame1, "(>00000.000)");
  PlaceTwips(BLenLbl[1], 5400, 300, 1500, 300);

  TabMove = new QTabWidget(Frame1);
  PlaceTwips(TabMove, 120, 630, 6480, 810);
  // Made without a parent, because addTab hands both pages to the tab widget, which then deletes
  // them.
  QWidget* straight = new QWidget;
  QWidget* arc = new QWidget;
  // The tab's index is packed into the record and selected again on unpacking, so the order of the
  // pages is part of the saved data.
  TabMove->addTab(straight, Q("直線方向に移動"));
  TabMove->addTab(arc, Q("円弧上を移動"));
  PlaceTwips(NewCaption(straight, kMoveCaptions[2]), 60, 60, 1200, 300);
  Otxt[2] = NewBox(straight, 7);
  PlaceTwips(Otxt[2], 1260, 45, 900, 300);
  // Captions of five full-width characters need a little more than 900
  // twips in the gothic font; the boxes give up what the captions take.
  PlaceTwips(NewCaption(arc, (std::string(kMoveCaptions[3]) + "　").c_str()), 60, 60, 1050, 300);
  Otxt[3] = NewBox(arc, 7);
  PlaceTwips(Otxt[3], 1110, 45, 840, 300);
  // The row is filled closely: 1110 + 840 = 1950, then 60 free, a caption to 3060, a box to 4020,
  // 60 free, a caption to 5130 and a box to 6090, inside the tab's 6480.
  PlaceTwips(NewCaption(arc, kMoveCaptions[4]), 2010, 60, 1050, 300);
  Otxt[4] = NewBox(arc, 8);
  PlaceTwips(Otxt[4], 3060, 45, 960, 300);
  PlaceTwips(NewCaption(arc, kMoveCaptions[5]), 4080, 60, 1050, 300);
  Otxt[5] = NewBox(arc, 8);
  PlaceTwips(Otxt[5], 5130, 45, 960, 300);

  for (size_t i = 0; i < Otxt.size(); ++i) NameNumberBox(Otxt[i], kMoveCaptions[i]);
  // Takes the box pointers themselves, so all six boxes must exist by now.
  movePress_.RequireNumbers({Otxt.begin(), Otxt.end()});
  // Made before BtnMove[0] because it stands above it, at 660 against 1050: Qt's Tab order follows
  // the order of creation. The index still decides what BtnMove_Click does.
  BtnMove[1] = NewButton(Frame1, "移動解除");
  PlaceTwips(BtnMove[1], 6720, 660, 1560, 360);
  BtnMove[0] = NewButton(Frame1, "移動実行");
  PlaceTwips(BtnMove[0], 6720, 1050, 1560, 360);
}

void Belt1::BuildMenus() {
  // Starts from the targets the base supplies and adds the window's own; all must be set before
  // BuildStandardMenus receives them.
  StandardMenuTargets targets = ButtonMenuTargets();
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuLayerConfig_Click = [this] { MnuLayerConfig_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  targets.MnuTmpConfig_Click = [this] { MnuTmpConfig_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
}

// A typed box is committed on two paths, by a key press handler that sees Enter and by the loss of
// focus. Loop indices are captured by value, since the lambdas run long after the loops end.
void Belt1::ConnectHandlers() {
  connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNew_Click(); });
  connect(BtnRead, &QPushButton::clicked, this, [this] { BtnRead_Click(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSave_Click(); });
  connect(HlpBtn, &QPushButton::clicked, this, [this] { HlpBtn_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(BtnUndoRedo[i], &QPushButton::clicked, this, [this, i] { BtnUndoRedo_Click(i); });
    connect(BtnMove[i], &QPushButton::clicked, this, [this, i] { BtnMove_Click(i); });
  }
  // The signal also comes when the program selects an entry, but not when the entry is already
  // selected. That is why UnpackBeltRecord calls Belt1Cmb_Click itself for an unchanged kind, and
  // does the same for the rotation lists.
  connect(Belt1Cmb, &QComboBox::currentIndexChanged, this, [this] { Belt1Cmb_Click(); });
  for (int i = 0; i < kBeltRows - 1; ++i)
    connect(CombRot[i], &QComboBox::currentIndexChanged, this, [this, i] { CombRot_Click(i); });
  for (int r = 0; r < kBeltRows; ++r) {
    for (int axis = 0; axis < 2; ++axis) {
      QLineEdit* box = CoordBox(axis, r);
      OnKeyPress(box, [this, axis, r](int& k) { CoordTxt_KeyPress(axis, r, k); });
      OnLostFocus(box, [this, axis, r] { EnterPulleyCoord(axis, r); });
    }
    for (QLineEdit* box : {XTxt[r], YTxt[r], HTxt[r], PTxt[r]}) {
      // textChanged reports the program's writes as well as typing, while textEdited below reports
      // typing alone, so putting a step back does not pass through the undo button's rule.
      connect(box, &QLineEdit::textChanged, this, [this] { PulleyBox_Change(); });
      // What is typed is the step an undo takes back first (UndoRedo takes
      // the box): the undo button offers it at once.
      connect(box, &QLineEdit::textEdited, this,
              [this] { BtnUndoRedo[0]->setEnabled(Undo.UndoEnabled() || TypingNotTaken()); });
    }
    OnKeyPress(HTxt[r], [this, r](int& k) { HTxt_KeyPress(r, k); });
    OnLostFocus(HTxt[r], [this, r] { EnterTeeth(r); });
    OnKeyPress(PTxt[r], [this, r](int& k) { PTxt_KeyPress(r, k); });
    OnLostFocus(PTxt[r], [this, r] { EnterPulleyOD(r); });
    connect(BtnGetSunpouX[r], &QPushButton::clicked, this, [this, r] { BtnGetSunpouX_Click(r); });
    connect(BtnGetSunpouY[r], &QPushButton::clicked, this, [this, r] { BtnGetSunpouY_Click(r); });
  }
  for (int i = 0; i < 6; ++i) {
    OnKeyPress(Otxt[i], [this, i](int& k) { Otxt_KeyPress(i, k); });
    OnLostFocus(Otxt[i], [this, i] { CommitMoveInput(i); });
  }
  OnKeyPress(WTxt, [this](int& k) { WTxt_KeyPress(k); });
  // UnpackBeltRecord sets Refreshing while it writes this box, because its setText and clear
  // arrive here just as typing does.
  connect(WTxt, &QLineEdit::textChanged, this, [this] {
    PulleyBox_Change();
    WTxt_Change();
  });
  OnLostFocus(WTxt, [this] { WTxt_LostFocus(); });
  ConnectViewPicture(this, this, Pic1, View, [this] { DrawBelt(); });
  ConnectOutputs();
}

// ---- layout ------------------------------------------------------------------------------

void Belt1::Form_Resize() {
  // LoadHeight stays 0 through construction, and without it the height rule has no base to measure
  // from. A minimised window keeps the picture it had.
  if (isMinimized() || LoadHeight == 0) return;
  // A window 1000 twips wider than the minimum and 600 higher than LoadHeight gets a picture of
  // 7735 by 8775 twips.
  const PictureFill fill{kPicLeft, kPicTop, kPicWidthMargin, kPicHeightAtDesign, kMinWidth};
  if (FitPictureToWindow(this, fill, LoadHeight, Pic1, ImgCorner, Central)) DrawBelt();
}

}  // namespace zel
