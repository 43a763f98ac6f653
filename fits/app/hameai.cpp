// The fit window: its controls laid out in twips, the start with the
// settings file and the two tolerance tables, the calculation on every
// change, the resize rules, the mouse-over behaviour and the End item.
#include "fits/app/hameai.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/text_helpers.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/frame_place.h"
#include "common/ui/twips_layout.h"
#include "fits/core/fit_diagram.h"
#include "frame/data_file_commands.h"
#include "frame/ui/output_runner.h"
#include "frame/ui/window_glue.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kCaption = "はめあい公差";
constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_hameai.pdf";
// Design size and the resize rules, twips.
constexpr int kDesignWidth = 9675;
constexpr int kDesignHeight = 5640;
constexpr int kMinWidth = 9000;
constexpr int kPicLeft = 4800, kPicTop = 60;
// The picture is this much narrower than the window: 9675 - 5010 gives 4665 at the design width,
// so from 4800 it ends at 9465, 210 twips short of the window's right edge.
constexpr int kPicWidthMargin = 5010;
// The picture's height while the window has its smallest height MinHeight; Form_Resize adds to it
// whatever the window has gained above that.
constexpr int kPicHeightAtDesign = 5355;
// The two result columns and the rows, twips.
constexpr int kCaptionLeft = 60, kCaptionWidth = 1800;
constexpr int kShaftLeft = 1920, kHoleLeft = 3240, kColumnWidth = 1335;
constexpr int kRowHeight = 330;

// Changes only the Window role, the background of a label, and starts from the label's own palette
// so that its other colours stay.
void SetBack(QLabel* label, Color c) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
  label->setPalette(p);
}

// Row captions and buttons in a smaller size than the window's 12 points,
// so the longest caption fits its column.
QFont SmallFont(double points) { return JapaneseFont("ＭＳ ゴシック", points); }

QLabel* Caption(QWidget* parent, const char* text, int top) {
  QLabel* l = NewCaption(parent, text);
  l->setFont(SmallFont(10.5));
  PlaceTwips(l, kCaptionLeft, top, kCaptionWidth, kRowHeight);
  return l;
}

QLabel* ResultIn(QWidget* parent, int left, int top, int width) {
  QLabel* l = NewResultLabel(parent);
  PlaceTwips(l, left, top, width, kRowHeight);
  // The columns' cover images see the mouse through the labels.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

}  // namespace

CalculatorConstants HameaiConstants() {
  CalculatorConstants constants;
  constants.memoryColours = false;
  constants.evaluationColours = false;
  constants.sections = {{"RES1_DATA", 3, {30, 30, 30}}, {"RES2_DATA", 0, {}}};
  constants.PrintDocName = "Korvanaゼルヴァ";
  constants.ImgScale = 100;
  constants.ImgPos = 1;
  return constants;
}

Hameai::Hameai(ProgramState& st, QWidget* parent) : QMainWindow(parent), st_(st) {
  setWindowTitle(Q(kCaption));
  setFont(JapaneseFont("ＭＳ ゴシック", 12));
  // The order counts from here on: the controls need Central as their parent, the menus and
  // connections take the pointers BuildControls fills, and connecting last keeps the filling of
  // the controls from running a handler.
  Central = new QWidget(this);
  setCentralWidget(Central);
  BuildControls();
  BuildMenus();
  ConnectHandlers();
  ShowTextFromStart(Central);
  // The design height covers the area below the menu bar, so the bar's height is added. Form_Load
  // later takes MinHeight from this sum.
  resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight) + menuBar()->sizeHint().height());
}

Hameai::~Hameai() = default;

void Hameai::BuildControls() {
  QWidget* c = Central;
  // The covers of the two columns come first, so every control lies above them.
  for (int i = 0; i < 2; ++i) {
    Image1[static_cast<size_t>(i)] = new QLabel(c);
    PlaceTwips(Image1[static_cast<size_t>(i)], i == 0 ? kShaftLeft : kHoleLeft, 1680, kColumnWidth, 2655);
    // Without tracking, a label is told of mouse moves only while a button is held down, and
    // merely passing over a column would not reach Image1_MouseMove.
    Image1[static_cast<size_t>(i)]->setMouseTracking(true);
    Image1[static_cast<size_t>(i)]->installEventFilter(this);
  }

  // The output toolbar and its panel.
  const std::pair<QPushButton**, const char*> toolbar[] = {
      {&BtnPrintConfig, "設定&C"}, {&BtnPreView, "プレビュー"}, {&BtnPrintOut, "印刷&P"},
      {&BtnPdfOut, "PD&F"},       {&BtnBmpOut, "&BMP"},         {&BtnOutPutEtc, "…"}};
  // Each button starts 15 twips after the one before it: 60, 810, 1725, 2475, 3225 and 3975. The
  // last ends at 4710, just left of the picture at 4800, so a wider button here needs the room
  // taken from another.
  int x = 60;
  for (const auto& [button, caption] : toolbar) {
    *button = NewButton(c, caption);
    (*button)->setFont(SmallFont(8));
    // "プレビュー" is the longest caption.
    const int w = button == &BtnPreView ? 900 : 735;
    PlaceTwips(*button, x, 60, w, 420);
    x += w + 15;
  }
  BtnOutPutEtc->setToolTip(Q("その他の出力"));
  PicOutPutBtn = new QWidget(c);
  // x() is in pixels and PlaceTwips wants twips, hence the factor 15: the button at 3975 twips is
  // at pixel 265, and 265 * 15 gives 3975 again. The panel opens 15 twips below the toolbar, which
  // ends at 480, and its height of 1590 holds four buttons at a pitch of 390 with a margin.
  PlaceTwips(PicOutPutBtn, BtnOutPutEtc->x() * 15, 495, 735, 4 * 390 + 30);
  PicOutPutBtn->setAutoFillBackground(true);
  const std::pair<QPushButton**, const char*> panel[] = {
      {&BtnCsvOut, "CS&V"}, {&BtnHtmlOut, "&HTML"}, {&BtnClipCopy, "COP&Y"}, {&BtnExcelOut, "E&XL"}};
  int y = 15;
  for (const auto& [button, caption] : panel) {
    *button = NewButton(PicOutPutBtn, caption);
    (*button)->setFont(SmallFont(9));
    PlaceTwips(*button, 0, y, 735, 375);
    y += 390;
  }
  PicOutPutBtn->hide();

  // The nominal size.
  LblKm[0] = Caption(c, "基準寸法(ｍｍ)", 720);
  Label1[1] = NewCaption(c, "＝");
  PlaceTwips(Label1[1], 1860, 720, 240, kRowHeight);
  Label1[1]->setFont(SmallFont(10.5));
  TxtKei = new QLineEdit(c);
  PlaceTwips(TxtKei, 2100, 690, 1140, 360);
  NameNumberBox(TxtKei, LblKm[0]);
  BtnGetSunpou[0] = NewButton(c, ">", "Ｘ座標の入力アシスタントを開きます");
  PlaceTwips(BtnGetSunpou[0], 3270, 690, 300, 360);
  Label3 = NewCaption(c, "≦500");
  PlaceTwips(Label3, 3630, 720, 800, kRowHeight);
  Label3->setMouseTracking(true);
  // Moves over this label arrive at eventFilter, which closes the output panel for them just as
  // for the bare background.
  Label3->installEventFilter(this);

  LblKm[1] = Caption(c, "基準寸法の区分", 1200);
  // Spans both columns: 1920 + 2655 is 4575, where the hole column ends.
  LblKubun = ResultIn(c, kShaftLeft, 1200, 2655);
  LblKubun->setAlignment(Qt::AlignCenter);

  // The class columns.
  LblKm[2] = NewCaption(c, "軸側");
  LblKm[3] = NewCaption(c, "穴側");
  PlaceTwips(LblKm[2], kShaftLeft, 1680, kColumnWidth, 300);
  PlaceTwips(LblKm[3], kHoleLeft, 1680, kColumnWidth, 300);
  LblKm[2]->setStyleSheet("color: rgb(0, 0, 255);");
  LblKm[3]->setStyleSheet("color: rgb(255, 0, 0);");
  for (QLabel* l : {LblKm[2], LblKm[3]}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  LblKm[4] = Caption(c, "公差域クラス", 2010);
  ComboJiku = new QComboBox(c);
  ComboAna = new QComboBox(c);
  // The lists are 1305 wide rather than the full 1335, which leaves 15 twips between the shaft
  // list, ending at 3225, and the hole list at 3240.
  PlaceTwips(ComboJiku, kShaftLeft, 1980, 1305, 360);
  PlaceTwips(ComboAna, kHoleLeft, 1980, 1305, 360);
  const char* rows[] = {"上の寸法許容差", "下の寸法許容差", "上の実寸法", "下の実寸法"};
  for (int i = 0; i < 4; ++i) {
    const int top = 2430 + 420 * i;
    LblKm[static_cast<size_t>(5 + i)] = Caption(c, rows[i], top);
    // Rows 5 and 7 are the upper values, 6 and 8 the lower ones.
    std::array<QLabel*, 4>& set = i % 2 == 0 ? LblUp : LblLo;
    // Within LblUp and LblLo, places 0 and 1 are the shaft's and hole's deviations, 2 and 3 their
    // actual sizes. For i = 2 the row at 3270 gets caption LblKm[7] and fills LblUp[2] and
    // LblUp[3]. ShowResult and ShownTexts rely on this order.
    const size_t k = i < 2 ? 0 : 2;
    set[k] = ResultIn(c, kShaftLeft, top, 1305);
    set[k + 1] = ResultIn(c, kHoleLeft, top, 1305);
  }
  LblKm[9] = Caption(c, "はめあいの種類", 4440);
  LblHame[2] = ResultIn(c, kShaftLeft, 4440, 2625);
  LblHame[2]->setAlignment(Qt::AlignCenter);
  // These two captions start empty because their wording depends on the fit; ShowResult fills them
  // together with LblMax and LblMin beside them.
  LblHame[0] = Caption(c, "", 4830);
  LblHame[1] = Caption(c, "", 5190);
  // Their longest caption, "最大しめしろ(μｍ)", fits the column a size smaller.
  LblHame[0]->setFont(SmallFont(9.5));
  LblHame[1]->setFont(SmallFont(9.5));
  LblMax = ResultIn(c, kShaftLeft, 4830, 2625);
  LblMin = ResultIn(c, kShaftLeft, 5190, 2625);

  Pic1 = new PictureBox(font(), c);
  PlaceTwips(Pic1, kPicLeft, kPicTop, kDesignWidth - kPicWidthMargin, kPicHeightAtDesign);
  Pic1->setMouseTracking(true);
  ImgCorner = new QLabel(c);
  ImgCorner->resize(TwipsToPixels(240), TwipsToPixels(240));
  c->setMouseTracking(true);
  c->installEventFilter(this);
  OnGotFocus(TxtKei, [this] { TxtKei_GotFocus(); });
  // The panel drops down over the controls below the toolbar.
  PicOutPutBtn->raise();
}

void Hameai::BuildMenus() {
  StandardMenuTargets targets;
  // The menus are given the toolbar's and panel's buttons themselves, so these must have been made
  // by now.
  targets.BtnPrintOut = BtnPrintOut;
  targets.BtnPdfOut = BtnPdfOut;
  targets.BtnBmpOut = BtnBmpOut;
  targets.BtnCsvOut = BtnCsvOut;
  targets.BtnHtmlOut = BtnHtmlOut;
  targets.BtnExcelOut = BtnExcelOut;
  targets.BtnPrintConfig = BtnPrintConfig;
  targets.MnuEnd_Click = [this] { MnuEnd_Click(); };
  targets.MnuTutorial_Click = [this] { MnuTutorial_Click(); };
  targets.MnuTutorialKyotu_Click = [this] { MnuTutorialKyotu_Click(); };
  BuildStandardMenus(menuBar(), *this, targets);
}

void Hameai::ConnectHandlers() {
  // textChanged also comes when the program sets the text, so Form_Load and the input assistant
  // recalculate through the same path as typing.
  connect(TxtKei, &QLineEdit::textChanged, this, [this] { TxtKei_Change(); });
  OnKeyPress(TxtKei, [this](int& KeyAscii) { TxtKei_KeyPress(KeyAscii); });
  // This signal too follows changes made by the program; LoadTable counts on it to set the class
  // text and number.
  connect(ComboJiku, &QComboBox::currentIndexChanged, this, [this] { ComboJiku_Click(); });
  connect(ComboAna, &QComboBox::currentIndexChanged, this, [this] { ComboAna_Click(); });
  connect(Pic1, &PictureBox::MouseMove, this, [this] { Form_MouseMove(); });
  // The picture takes its new size only when it is laid out: draw again then.
  connect(Pic1, &PictureBox::Resized, this, [this] {
    // MinHeight is 0 until Form_Load sets it, so laying out the picture while the window is being
    // built draws nothing.
    if (MinHeight != 0) CalcFit();
  });
  connect(BtnGetSunpou[0], &QPushButton::clicked, this, [this] { BtnGetSunpou_Click(0); });
  connect(BtnOutPutEtc, &QPushButton::clicked, this, [this] { BtnOutPutEtc_Click(); });
  ConnectOutputButtons(this, {
      {BtnPreView, &Hameai::BtnPreView_Click},   {BtnPrintConfig, &Hameai::BtnPrintConfig_Click},
      {BtnPdfOut, &Hameai::BtnPdfOut_Click},     {BtnPrintOut, &Hameai::BtnPrintOut_Click},
      {BtnCsvOut, &Hameai::BtnCsvOut_Click},     {BtnHtmlOut, &Hameai::BtnHtmlOut_Click},
      {BtnBmpOut, &Hameai::BtnBmpOut_Click},     {BtnClipCopy, &Hameai::BtnClipCopy_Click},
      {BtnExcelOut, &Hameai::BtnExcelOut_Click}});
}

// ---- start ------------------------------------------------------------------------------------

bool Hameai::Form_Load() {
  // Everything after this reads what the common start-up puts into st_, such as the work path of
  // the tables, so a failure ends the program before any of it.
  if (!StartUpCommon(st_.StartUp, st_.Report, this, HameaiConstants(), StartEnv)) {
    Ended = true;
    return false;
  }

  // Taken before the remembered size is applied, while the window still has its design height with
  // the menu bar: a bar of 20 pixels gives 5640 + 300 = 5940. From here on Form_Resize and the
  // picture's redraw are active.
  MinHeight = static_cast<int>(std::lround(PixelsToTwips(height())));
  BaseCaption = S(windowTitle());
  // A side the settings file does not give centres the window at its design size.
  const double designWidth = PixelsToTwips(width()), designHeight = PixelsToTwips(height());
  // The start values go in first, so that whatever the settings file leaves out keeps them.
  Settings.SetStartValues(st_);
  fits::ReadSettings(Settings, st_);
  ShaftClassText = Settings.ShaftClassText;
  HoleClassText = Settings.HoleClassText;

  // The shaft list is filled and chosen first, so the calculation this starts still sees an empty
  // hole table and hole class number 0. If the shaft table fails, the hole table is not tried.
  if (!LoadTable(fits::kShaftTableFile, ShaftTable, ComboJiku, ShaftClassText) ||
      !LoadTable(fits::kHoleTableFile, HoleTable, ComboAna, HoleClassText)) {
    Ended = true;
    return false;
  }

  // A size the settings lack becomes 0 here, and the call below raises it to 9000 twips by
  // MinHeight. Form_Resize is called directly because Qt holds back the resize event of a window
  // that is still hidden.
  resize(TwipsToPixels(Settings.Width.value_or(0)), TwipsToPixels(Settings.Height.value_or(0)));
  Form_Resize();
  // The kept place is kept on the screen at the size the window has now.
  const TwipsPlace centred = RestoredPlaceTwips(std::nullopt, std::nullopt, designWidth, designHeight,
                                                FrameMarginsTwips(this));
  // Left and top are decided separately: with only the left side remembered, the window keeps it
  // and takes the centred top.
  MoveWindowTwips(this, Settings.Left.value_or(centred.Left), Settings.Top.value_or(centred.Top));
  TxtKei->setText(Q(Settings.SizeText));
  CalcFit();  // the box may already hold the text
  UpdateOutputButtons();
  show();
  return true;
}

bool Hameai::LoadTable(const char* name, fits::ToleranceTable& table, QComboBox* list, const std::string& remembered) {
  fits::TableLoad load = fits::LoadToleranceTable(st_.StartUp.WorkPath, name);
  // Lines that could not be used are only reported; the start fails just when no table came out at
  // all.
  SayTableBadLines(fits::kToleranceTableNaming, name, load.Notes.BadLines);
  if (!load.Table) {
    platform().MsgBox(fits::TableProblemText(name, load), vbCritical, fits::kTableProblemTitle);
    return false;
  }
  // The table has to be in place before an entry is chosen below, since that choice runs CalcFit
  // on it.
  table = std::move(*load.Table);
  {
    // The remembered name is a reference to ShaftClassText or HoleClassText, which the click
    // handlers overwrite. Adding the first item makes it current, so without the blocker the name
    // would be lost before the search below reads it.
    const QSignalBlocker block(list);
    list->clear();
    // Items keep the table's order, because the handlers take the index plus one as the class
    // number. The leading blank is for display; CalcFit and ShownTexts trim it.
    for (const fits::ToleranceClass& c : table.Classes) list->addItem(Q(" " + c.ClassName));
    // With nothing chosen, picking even the first entry below counts as a change and sends the
    // signal.
    list->setCurrentIndex(-1);
  }
  // The last entry that matches wins; none: the first entry.
  int chosen = -1;
  for (int i = 0; i < list->count(); ++i) {
    if (NamesRow(remembered, S(list->itemText(i)))) chosen = i;
  }
  // Signals are live again, so this runs ComboJiku_Click or ComboAna_Click, which sets the class
  // text and number and recalculates.
  list->setCurrentIndex(chosen >= 0 ? chosen : 0);
  return true;
}

// ---- calculation ------------------------------------------------------------------------------

void Hameai::ComboJiku_Click() {
  ShaftClassText = S(ComboJiku->currentText());
  // Class numbers count from 1: index 0 gives class 1, and a list with no choice, index -1, gives
  // 0.
  ShaftClassNo = ComboJiku->currentIndex() + 1;
  CalcFit();
}

void Hameai::ComboAna_Click() {
  HoleClassText = S(ComboAna->currentText());
  HoleClassNo = ComboAna->currentIndex() + 1;
  CalcFit();
}

void Hameai::TxtKei_Change() { CalcFit(); }

void Hameai::TxtKei_GotFocus() { TxtKei->selectAll(); }

void Hameai::TxtKei_KeyPress(int& KeyAscii) {
  // A paste that TakeNumberPaste has dealt with ends here; any other key goes through the filter,
  // whose answer replaces KeyAscii for the key hook.
  if (TakeNumberPaste(TxtKei, KeyAscii, 2, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(TxtKei, KeyAscii, 2, st_.StartUp.KeyLimit);
}

void Hameai::CalcFit() {
  Canvas& pic = Pic1->canvas();
  // The picture is wiped before the outcome is known, so an incomplete input leaves it white
  // instead of showing the diagram of an earlier size.
  pic.Cls(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  Result = fits::CalcFit({S(TxtKei->text()), ShaftClassNo, HoleClassNo, &ShaftTable, &HoleTable});
  NominalSize = Result.NominalSize;
  ShowResult(Result);
  if (Result.Outcome == fits::FitOutcome::Complete) {
    fits::FitDiagramInputs in;
    // The diagram gets these four values times 1000, so 0.021 arrives as 21. The names differ only
    // in case, so take care not to mix them up.
    in.es = Result.es * 1000;
    in.ei = Result.ei * 1000;
    in.ES = Result.ES * 1000;
    in.EI = Result.EI * 1000;
    in.SizeText = TrimBlanks(S(TxtKei->text()));
    in.ShaftClass = TrimBlanks(S(ComboJiku->currentText()));
    in.HoleClass = TrimBlanks(S(ComboAna->currentText()));
    // The diagram is scaled to the picture's present size, which is why every change of that size
    // has to come back through CalcFit.
    in.Width = PixelsToTwips(Pic1->width());
    in.Height = PixelsToTwips(Pic1->height());
    fits::DrawFitDiagram(pic, in);
  }
  Pic1->update();
  // Must be set before the buttons are updated, as they are enabled from it.
  ResultValid = Result.ResultValid();
  UpdateOutputButtons();
}

void Hameai::ShowResult(const fits::FitResult& r) {
  for (size_t i = 0; i < 4; ++i) {
    LblUp[i]->setText(Q(r.LblUp[i]));
    LblLo[i]->setText(Q(r.LblLo[i]));
  }
  for (size_t i = 0; i < 3; ++i) LblHame[i]->setText(Q(r.LblHame[i]));
  LblKubun->setText(Q(r.LblKubun));
  LblMax->setText(Q(r.LblMax));
  LblMin->setText(Q(r.LblMin));
  // A result that brings no colour leaves the label's background as it is.
  if (r.MaxBack) SetBack(LblMax, *r.MaxBack);
  if (r.MinBack) SetBack(LblMin, *r.MinBack);
}

// ---- window -----------------------------------------------------------------------------------

void Hameai::Form_Resize() {
  // The resize call below can bring a resize event straight back into this method; resizing_ stops
  // that second pass. A minimized window has no useful size, and before Form_Load there is no
  // minimum to hold.
  if (isMinimized() || MinHeight == 0 || resizing_) return;
  resizing_ = true;
  const int w = std::max(width(), TwipsToPixels(kMinWidth));
  const int h = std::max(height(), TwipsToPixels(MinHeight));
  if (w != width() || h != height()) resize(w, h);
  const double W = PixelsToTwips(width());
  const double H = PixelsToTwips(height());
  // At the design width the picture is 9675 - 5010 = 4665 wide, at the smallest width 3990. Its
  // height is 5355 at MinHeight, and a window 600 twips taller makes it 5955.
  PlaceTwips(Pic1, kPicLeft, kPicTop, std::round(W - kPicWidthMargin), std::round(H - MinHeight + kPicHeightAtDesign));
  // The corner image is 240 twips square, so these offsets leave 75 twips to its right and 60
  // below it.
  ImgCorner->move(Central->width() - TwipsToPixels(315), Central->height() - TwipsToPixels(300));
  resizing_ = false;
  CalcFit();
}

void Hameai::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  Form_Resize();
}

void Hameai::Form_MouseMove() { PicOutPutBtn->hide(); }

// Passing over a column gives its class list the focus, so the keyboard acts on the column under
// the mouse: 0 is the shaft, 1 the hole.
void Hameai::Image1_MouseMove(int index) {
  // A focus the window cannot give (it is not active) is passed over.
  if (!isActiveWindow()) return;
  (index == 0 ? ComboJiku : ComboAna)->setFocus();
}

bool Hameai::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == Image1[0]) Image1_MouseMove(0);
    else if (watched == Image1[1]) Image1_MouseMove(1);
    else if (watched == Central || watched == Label3) Form_MouseMove();
  }
  // The moves are only observed here; the base class still decides whether an event is consumed.
  return QMainWindow::eventFilter(watched, event);
}

bool Hameai::SaveSettings() {
  // Place, size text and class names are read from the live window, so this has to run while it is
  // still open.
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  Settings.SizeText = S(TxtKei->text());
  Settings.ShaftClassText = S(ComboJiku->currentText());
  Settings.HoleClassText = S(ComboAna->currentText());
  return fits::SaveSettings(Settings, st_);
}

void Hameai::MnuEnd_Click() {
  // The settings are written before the message and the closing. A failed write is reported, but
  // the window closes all the same.
  SayIfSettingsNotWritten(SaveSettings(), fits::kSettingsFile);
  close();
}

void Hameai::closeEvent(QCloseEvent* e) {
  // Closing ends the program; only the End item writes the settings.
  Ended = true;
  e->accept();
}

void Hameai::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, kTutorial); }

void Hameai::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

}  // namespace zel
