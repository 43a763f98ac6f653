/*
 * Runs the report window: a frame of settings beside a live preview, with a print part and a PDF
 * part that take turns in the same place. DlgMode in the shared report state chooses what shows,
 * and Form_Resize and the buttons read it again later. Load fills the controls from
 * ReportSettings; an edit then sets SettingsChanged, which locks printing, PDF output and full
 * preview until BtnArvRefresh_Click has taken the settings and made the report anew. The buttons
 * that take settings or put the report out first pass SideMarginsLeaveRoom. Closing goes through
 * Form_Unload, which keeps the window's size and place for the next time.
 */
#include "report/preview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QToolButton>
#include <cmath>

#include "common/files.h"
#include "common/textio.h"
#include "common/format.h"
#include "common/report_look.h"
#include "common/ui/fitted_text.h"
#include "common/ui/focus_hook.h"
#include "common/ui/hourglass.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/twips_layout.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "report/direct_print.h"
#include "report/pdf_output.h"
#include "report/print_layout.h"
#include "report/report_steps.h"
#include "report/report_parts.h"
#include "report/report_path.h"
#include "report/template_dialogs.h"
#include "report/template_file.h"

namespace zel::report {

namespace {

// Sizes in twips. The client sizes serve the first resize in the constructor; kDesignHeight,
// kSettingsOnlyWidth and kMinWidth are outer sizes, to be compared with WindowWidthTwips and
// WindowHeightTwips, which include the frame.
constexpr int kDesignClientWidth = 11415;
constexpr int kDesignClientHeight = 7725;
constexpr int kDesignHeight = 8235;       // outer height of the design
constexpr int kSettingsOnlyWidth = 6960;  // mode 0
constexpr int kMinWidth = 11565;

const char kTitlePrint[] = "印刷設定";
const char kTitlePdf[] = "ＰＤＦ出力設定";
const char kTitlePreview[] = "プレビュー";
const char kToolPrintSettings[] = "印刷設定";
const char kToolPdfOut[] = "PDF出力";
const char kToolPdfSettings[] = "PDF設定";

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Returns the widget it was given with its own type, so that BuildControls can create, place and
// store a control in one expression. The position is relative to the widget's parent.
template <typename W>
W* Place(W* w, int left, int top, int width, int height) {
  w->setGeometry(TwipsRect(left, top, width, height));
  return w;
}

QLabel* Caption(const char* text, QWidget* parent, int left, int top, int width) {
  return Place(new QLabel(Q(text), parent), left, top, width, 255);
}

// Pictures of the picture option buttons.
enum class Icon { ImgBitmap, ImgDrawing, PosLeft, PosCentre, Shade0, Shade1, Shade2, Up1, Up2, Up4Col, Up4Row };

QIcon MakeIcon(Icon kind) {
  const bool wide = kind == Icon::Up2;
  QPixmap pix(wide ? 40 : 32, wide ? 28 : 36);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont f = JapaneseFont("ＭＳ ゴシック", 6);
  f.setPixelSize(8);
  p.setFont(f);
  const auto sheet = [&](QRectF r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
  };
  const auto number = [&](QRectF r, int n) { p.drawText(r, Qt::AlignCenter, QString::number(n)); };
  switch (kind) {
    case Icon::ImgBitmap:
    case Icon::ImgDrawing: {
      sheet(QRectF(2, 6, 28, 24));
      const bool colour = kind == Icon::ImgBitmap;
      p.setPen(QPen(colour ? QColor(0, 0, 200) : Qt::black, 1.5));
      p.setBrush(colour ? QColor(120, 180, 255) : Qt::NoBrush);
      p.drawRect(QRectF(6, 14, 8, 8));
      p.drawRect(QRectF(14, 12, 12, 12));
      if (colour) {
        p.setPen(QPen(Qt::red, 1.5));
        p.drawLine(QPointF(4, 18), QPointF(28, 18));
      }
      break;
    }
    case Icon::PosLeft:
    case Icon::PosCentre: {
      sheet(QRectF(4, 2, 24, 32));
      p.setBrush(QColor(120, 180, 255));
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(kind == Icon::PosLeft ? 7 : 11, 6, 10, 8));
      p.setPen(QPen(Qt::gray, 1));
      for (int y = 18; y < 32; y += 4) p.drawLine(QPointF(7, y), QPointF(25, y));
      break;
    }
    case Icon::Shade0:
    case Icon::Shade1:
    case Icon::Shade2: {
      // 255 is plain white, so the first picture shows no stripes; the other two get darker ones.
      const int grey = kind == Icon::Shade0 ? 255 : kind == Icon::Shade1 ? 240 : 220;
      sheet(QRectF(4, 4, 24, 28));
      for (int row = 0; row < 6; ++row) {
        // Rows 1, 3 and 5 are tinted. Six rows of 4.5 make 27, which from y = 5 ends at 32, the
        // lower edge of the sheet.
        if (row % 2 == 1) p.fillRect(QRectF(5, 5 + row * 4.5, 22, 4.5), QColor(grey, grey, grey));
      }
      break;
    }
    case Icon::Up1:
      sheet(QRectF(6, 2, 20, 30));
      number(QRectF(6, 2, 20, 30), 1);
      break;
    case Icon::Up2:
      sheet(QRectF(2, 4, 36, 22));
      p.drawLine(QPointF(20, 4), QPointF(20, 26));
      number(QRectF(2, 4, 18, 22), 1);
      number(QRectF(20, 4, 18, 22), 2);
      break;
    case Icon::Up4Col:
    case Icon::Up4Row: {
      sheet(QRectF(6, 2, 20, 30));
      p.drawLine(QPointF(16, 2), QPointF(16, 32));
      p.drawLine(QPointF(6, 17), QPointF(26, 17));
      const bool columns = kind == Icon::Up4Col;
      for (int place = 0; place < 4; ++place) {
        // The places come from PlaceRect on a 20 by 30 sheet, so the numbers in the picture follow
        // the order that function gives for the layout and need no second copy of it here.
        const SheetRect r = PlaceRect(columns ? kLayoutFourUpColumns : kLayoutFourUpRows, place, 20, 30);
        number(QRectF(6 + r.Left, 2 + r.Top, r.Width, r.Height), place + 1);
      }
      break;
    }
  }
  return QIcon(pix);
}

// The button group is exclusive, as Qt makes it by default: checking one option unchecks the one
// before, and both send toggled. That is why the handlers connected in BuildControls act on the
// checked side alone.
QToolButton* PictureOption(QWidget* parent, Icon icon, QButtonGroup* group, int id) {
  auto* b = new QToolButton(parent);
  b->setCheckable(true);
  b->setIcon(MakeIcon(icon));
  b->setIconSize(icon == Icon::Up2 ? QSize(40, 28) : QSize(32, 36));
  group->addButton(b, id);
  return b;
}

// Seven significant digits without trailing zeros: 12.5 shows as "12.5" and 10.0 as "10".
QString MarginText(double mm) { return QString::number(mm, 'g', 7); }

}  // namespace

// ---- construction -------------------------------------------------------------

PreView::PreView(const ReportContext& ctx, ReportProfile profile, ReportSeams seams, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      st_(ctx.Report),
      profile_(std::move(profile)),
      seams_(std::move(seams)) {
  setWindowTitle(Q(kTitlePreview));
  BuildControls();
  ShowTextFromStart(this);
  // Form_Resize returns at once until Load has run, so this size does not yet arrange the viewer.
  resize(TwipsToPixels(kDesignClientWidth), TwipsToPixels(kDesignClientHeight));
}

PreView::~PreView() = default;

void PreView::BuildControls() {
  // Without a seam the viewer is handed a null printer. The viewer takes ownership either way, and
  // the window reaches the printer later through arv1->Printer().
  std::unique_ptr<PrinterObject> printer = seams_.NewPrinter ? seams_.NewPrinter() : nullptr;
  arv1 = Place(new ReportViewer(this, std::move(printer)), 6840, 120, 4455, 7455);
  connect(arv1, &ReportViewer::ToolClick, this, &PreView::arv1_ToolClick);
  // Gives the viewer the same margin check that the window's own buttons make, so that its print
  // tool does not go round it. The callback holds this window, whose child the viewer is.
  arv1->MayPrint = [this] { return SideMarginsLeaveRoom(); };

  FrmSetMain = Place(new QWidget(this), 0, 0, 6855, 7575);

  // Heading, title and comment.
  Frame1 = Place(new QGroupBox(Q("出力設定"), FrmSetMain), 120, 120, 6615, 2535);
  QLabel* headingCaption = Caption("ファイル名＋日付の出力設定", Frame1, 120, 270, 2535);
  TxtDeli[0] = Place(new QLineEdit(Frame1), 2700, 240, 375, 300);
  ChkFile = Place(new QCheckBox(Q("ファイル名"), Frame1), 3120, 240, 1095, 300);
  TxtDeli[1] = Place(new QLineEdit(Frame1), 4260, 240, 375, 300);
  TxtDeli[2] = Place(new QLineEdit(Frame1), 4680, 240, 375, 300);
  Chkdate = Place(new QCheckBox(Q("作成日付"), Frame1), 5100, 240, 1095, 300);
  // The hidden boxes still exist, because Form_Load fills them without testing for null.
  // TakeSettings looks at the FileHeading flag again and leaves the stored delimiters and file
  // flag alone.
  if (!profile_.ListWindow().FileHeading) {
    // The heading is the date alone: no file name and no delimiters.
    for (QWidget* w : {static_cast<QWidget*>(headingCaption), static_cast<QWidget*>(ChkFile),
                       static_cast<QWidget*>(TxtDeli[0]), static_cast<QWidget*>(TxtDeli[1]),
                       static_cast<QWidget*>(TxtDeli[2])}) {
      w->hide();
    }
    Chkdate->move(headingCaption->pos());
  }
  const QFont boxFont = JapaneseFont("ＭＳ ゴシック", 9);
  // The captions underline their letter; Alt and the letter go to the box.
  QLabel* titleCaption = Caption("タイトル(&T)", Frame1, 120, 600, 1500);
  TxtTitle = Place(new QLineEdit(Frame1), 120, 840, 5955, 315);
  TxtTitle->setFont(boxFont);
  titleCaption->setBuddy(TxtTitle);
  BtnClr[0] = Place(new QPushButton(QStringLiteral("C"), Frame1), 6120, 840, 375, 315);
  QLabel* commentCaption = Caption("コメント(&C)", Frame1, 120, 1200, 1500);
  TxtComment = Place(new QPlainTextEdit(Frame1), 120, 1440, 5955, 975);
  TxtComment->setFont(boxFont);
  commentCaption->setBuddy(TxtComment);
  BtnClr[1] = Place(new QPushButton(QStringLiteral("C"), Frame1), 6120, 1440, 375, 315);

  // Picture kind and scale; the frame is wide enough for the scale's caption
  // and an editable box that shows "100" whole.
  Frame3 = Place(new QGroupBox(Q("イメージ設定"), FrmSetMain), 120, 2760, 1755, 1215);
  auto* colorGroup = new QButtonGroup(this);
  OptImgColor[0] = Place(PictureOption(Frame3, Icon::ImgBitmap, colorGroup, 0), 210, 240, 615, 540);
  OptImgColor[1] = Place(PictureOption(Frame3, Icon::ImgDrawing, colorGroup, 1), 870, 240, 615, 540);
  // Hidden but still created and checked by Form_Load; TakeSettings stores ImgColor just where the
  // profile offers the choice.
  if (!profile_.ListWindow().PictureKind) {
    OptImgColor[0]->hide();
    OptImgColor[1]->hide();
  }
  Caption("縮尺    (%)", Frame3, 90, 855, 825);
  ComboImgScale = Place(new QComboBox(Frame3), 915, 810, 780, 315);
  ComboImgScale->setEditable(true);
  for (const char* s : {"30", "50", "75", "100"}) ComboImgScale->addItem(Q(s));
  ComboImgScale->setEditText(QStringLiteral("100"));
  // The focus can leave through the combo box or through the line edit inside it, so eventFilter
  // has to watch both.
  ComboImgScale->installEventFilter(this);
  if (ComboImgScale->lineEdit()) ComboImgScale->lineEdit()->installEventFilter(this);

  // Font, spacing and margins.
  FrmPageSet = Place(new QGroupBox(Q("ページ設定"), FrmSetMain), 1980, 2760, 4755, 1215);
  Caption("ﾌｫﾝﾄｻｲｽﾞ", FrmPageSet, 120, 330, 780);
  ComboFontSize = Place(new QComboBox(FrmPageSet), 900, 270, 975, 315);
  Caption("行間", FrmPageSet, 120, 750, 780);
  ComboGyoukan = Place(new QComboBox(FrmPageSet), 900, 690, 975, 315);
  const char* marginLabels[4] = {"上余白", "下余白", "左余白", "右余白"};
  for (int i = 0; i < 4; ++i) {
    const int left = i < 2 ? 1950 : 3345;
    const int top = i % 2 == 0 ? 270 : 690;
    Caption(marginLabels[i], FrmPageSet, left, top + 30, 570);
    TxtSheetSet[static_cast<size_t>(i + 2)] = Place(new QLineEdit(FrmPageSet), left + 555, top, 585, 315);
    auto* bar = Place(new QScrollBar(Qt::Vertical, FrmPageSet), left + 1140, top, 195, 315);
    bar->setRange(static_cast<int>(report_look::kMarginMin), static_cast<int>(report_look::kMarginMax));
    bar->setInvertedAppearance(true);  // the up arrow increases
    bar->setInvertedControls(true);
    VScrollMargin[static_cast<size_t>(i)] = bar;
  }

  // Picture position, row shading, template.
  Frame6 = Place(new QGroupBox(Q("イメージ位置"), FrmSetMain), 120, 4080, 1755, 735);
  auto* posGroup = new QButtonGroup(this);
  // The index is the value kept in ImgPos and not the place in the row: 1 is the left position, 0
  // the centred one.
  OptImgPos[1] = Place(PictureOption(Frame6, Icon::PosLeft, posGroup, 1), 210, 240, 615, 435);
  OptImgPos[0] = Place(PictureOption(Frame6, Icon::PosCentre, posGroup, 0), 870, 240, 615, 435);
  // A report without result picture has no picture settings.
  if (!FixedList() && !profile_.Template().Design.Picture) {
    Frame3->hide();
    Frame6->hide();
  }
  Frame4 = Place(new QGroupBox(Q("行色分け"), FrmSetMain), 1980, 4080, 1575, 735);
  // TakeSettings tests the same Picture flag, so that a report without these frames keeps its
  // stored picture position and scale.
  if (!profile_.FixedListSettings().Picture) {
    Frame3->hide();
    Frame6->hide();
  }
  auto* shadeGroup = new QButtonGroup(this);
  const Icon shades[3] = {Icon::Shade0, Icon::Shade1, Icon::Shade2};
  for (int i = 0; i < 3; ++i) {
    OptGyoCol[static_cast<size_t>(i)] =
        Place(PictureOption(Frame4, shades[i], shadeGroup, i), 120 + i * 480, 240, 435, 435);
  }
  // A window has either the width boxes or the template list. The pointers of the other kind are
  // tested before use further down, so a new handler for one of them needs the same test.
  if (FixedList()) {
    // The fixed list's item and value column widths in place of the templates.
    FrmMojiPos = Place(new QGroupBox(Q("計算結果カラム幅"), FrmSetMain), 3660, 4080, 3075, 735);
    const std::vector<std::string>& captions = profile_.ListWindow().WidthCaptions;
    if (captions.size() == 2) {
      Caption(captions[0].c_str(), FrmMojiPos, 120, 330, 615);
      TxtMojiPos[0] = Place(new QLineEdit(QStringLiteral("40"), FrmMojiPos), 735, 270, 690, 315);
      Caption(captions[1].c_str(), FrmMojiPos, 1665, 330, 495);
      TxtMojiPos[1] = Place(new QLineEdit(QStringLiteral("40"), FrmMojiPos), 2160, 270, 690, 315);
    } else {
      // One box under each caption.
      for (size_t i = 0; i < captions.size(); ++i) {
        // The boxes stand 960 twips apart: 120, 1080 and 2040 for the first three.
        const int left = 120 + static_cast<int>(i) * 960;
        Caption(captions[i].c_str(), FrmMojiPos, left, 165, 840);
        TxtMojiPos[i] = Place(new QLineEdit(QStringLiteral("40"), FrmMojiPos), left, 420, 690, 270);
      }
    }
  } else {
    Frame5 = Place(new QGroupBox(Q("出力テンプレート"), FrmSetMain), 3660, 4080, 3075, 735);
    ComboTemplate = Place(new QComboBox(Frame5), 120, 300, 2115, 315);
    BtnARSet = Place(new QPushButton(Q("設定"), Frame5), 2340, 270, 615, 375);
  }

  // Print part.
  FrmPrintOut = Place(new QWidget(FrmSetMain), 120, 4800, 6615, 3015);
  FrmPrintSet = Place(new QGroupBox(Q("プリンタ情報"), FrmPrintOut), 0, 120, 4335, 1935);
  const char* infoLabels[4] = {"プリンタ名", "用紙サイズ", "給紙方法", "印刷の向き"};
  for (int i = 0; i < 4; ++i) {
    Caption(infoLabels[i], FrmPrintSet, 120, 330 + i * 390, 1095);
    auto* info = Place(new QLabel(FrmPrintSet), 1260, 300 + i * 390, i == 3 ? 1095 : 2955, 300);
    info->setFrameShape(QFrame::StyledPanel);
    info->setFrameShadow(QFrame::Sunken);
    LblPrtInfo[static_cast<size_t>(i)] = info;
  }
  BtnPrtSetup = Place(new QPushButton(Q("プリンタ設定"), FrmPrintSet), 2640, 1440, 1575, 375);
  FrmPrintLayout = Place(new QGroupBox(Q("印刷レイアウト"), FrmPrintOut), 4440, 120, 2175, 1935);
  auto* modeGroup = new QButtonGroup(this);
  const Icon modes[4] = {Icon::Up1, Icon::Up2, Icon::Up4Col, Icon::Up4Row};
  const char* modeTips[4] = {"標準(１ページ／枚)", "２アップ(２ページ／枚)", "４アップ(４ページ／枚)",
                             "４アップ(４ページ／枚)"};
  for (int i = 0; i < 4; ++i) {
    // The button's index is the PrintLayout value. The remainder picks the column and the quotient
    // the row, so layout 2 stands at left 120, top 1080.
    auto* b = Place(PictureOption(FrmPrintLayout, modes[i], modeGroup, i), 120 + (i % 2) * 1020,
                    300 + (i / 2) * 780, 915, 735);
    b->setToolTip(Q(modeTips[i]));
    OptPrintMode[static_cast<size_t>(i)] = b;
  }
  BtnPrintOut = Place(new QPushButton(Q("印刷実行(&G)"), FrmPrintOut), 2535, 2400, 1335, 375);
  BtnSetOK = Place(new QPushButton(Q("設定完了(&S)"), FrmPrintOut), 3960, 2400, 1215, 375);
  BtnCancel[1] = Place(new QPushButton(Q("ｷｬﾝｾﾙ"), FrmPrintOut), 5280, 2400, 1215, 375);

  // PDF part, over the print part.
  FrmPdfOut = Place(new QWidget(FrmSetMain), 120, 4800, 6735, 3135);
  Frame2 = Place(new QGroupBox(Q("PDFセキュリティ設定"), FrmPdfOut), 0, 120, 6495, 735);
  ChkPassWord = Place(new QCheckBox(Q("文書を開くときにパスワードが必要"), Frame2), 120, 300, 3615, 300);
  Caption("パスワード", Frame2, 3840, 330, 855);
  TxtPass = Place(new QLineEdit(Frame2), 4740, 270, 1635, 315);
  TxtPass->setEchoMode(QLineEdit::Password);
  FrmPermissions = Place(new QGroupBox(Q("権限設定"), FrmPdfOut), 0, 960, 6495, 1395);
  const char* permissionTexts[3] = {"「印刷」を許可", "「文書の変更」、「文書アセンブリ」を許可",
                                    "「内容のコピーまたは抽出」、「アクセシビリティを有効にする」を許可"};
  for (int i = 0; i < 3; ++i) {
    ChkPermissions[static_cast<size_t>(i)] =
        Place(new QCheckBox(Q(permissionTexts[i]), FrmPermissions), 120, 240 + i * 270, 6255, 270);
  }
  Caption("注）「注釈」、「フォームフィールドの入力と署名」は常に許可", FrmPermissions, 120, 1080, 6255);
  BtnPdfOut = Place(new QPushButton(Q("出力実行(&G)"), FrmPdfOut), 3960, 2400, 1215, 375);
  BtnCancel[0] = Place(new QPushButton(Q("ｷｬﾝｾﾙ"), FrmPdfOut), 5280, 2400, 1215, 375);

  BtnArvRefresh = Place(new QPushButton(Q("ﾌﾟﾚﾋﾞｭｰ更新"), FrmSetMain), 120, 7200, 1215, 375);
  BtnArvRefresh->raise();
  // This button is a child of the window and not of FrmSetMain, so hiding the settings frame does
  // not hide it; ShowFullPreview and ShowModeSettings switch it themselves. It lies over the
  // frame, hence the raise.
  BtnFullPreView = Place(new QPushButton(Q("ﾌﾙﾌﾟﾚﾋﾞｭｰ"), this), 1440, 7200, 1095, 375);
  BtnFullPreView->raise();
  ImgCorner = new QSizeGrip(this);
  ImgCorner->resize(TwipsToPixels(165), TwipsToPixels(165));

  // In a dialog, Enter presses an auto-default push button. Without this loop, Enter in the title
  // box could print or cancel.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  // Handlers.
  for (QLineEdit* box : {TxtDeli[0], TxtDeli[1], TxtDeli[2], TxtTitle, TxtSheetSet[2], TxtSheetSet[3],
                         TxtSheetSet[4], TxtSheetSet[5]}) {
    // The signal comes for a text set by code too, so filling the boxes in Form_Load also marks a
    // change; Form_Load clears the mark at its end.
    connect(box, &QLineEdit::textChanged, this, &PreView::Setting_Change);
  }
  connect(TxtComment, &QPlainTextEdit::textChanged, this, &PreView::Setting_Change);
  for (QCheckBox* box : {ChkFile, Chkdate}) connect(box, &QCheckBox::toggled, this, &PreView::Setting_Change);
  for (QComboBox* box : {ComboFontSize, ComboGyoukan, ComboImgScale}) {
    connect(box, &QComboBox::currentIndexChanged, this, &PreView::Setting_Change);
  }
  // The index signal covers a choice from the list; this one covers a scale typed by hand, such as
  // 45, which has no entry.
  connect(ComboImgScale, &QComboBox::editTextChanged, this, &PreView::Setting_Change);
  for (int i = 0; i < 3; ++i) {
    // Changing the option sends toggled from the old button and from the new one. Acting on the
    // checked one alone gives one refresh for one click.
    connect(OptGyoCol[static_cast<size_t>(i)], &QToolButton::toggled, this, [this, i](bool on) {
      if (on) OptGyoCol_Click(i);
    });
  }
  for (int i = 0; i < 2; ++i) {
    connect(OptImgColor[static_cast<size_t>(i)], &QToolButton::toggled, this, [this, i](bool on) {
      if (on) OptImgColor_Click(i);
    });
    connect(OptImgPos[static_cast<size_t>(i)], &QToolButton::toggled, this, [this, i](bool on) {
      if (on) OptImgPos_Click(i);
    });
    // The two arrays share the loop but not a meaning: BtnClr 0 clears the title and 1 the
    // comment, while BtnCancel 0 belongs to the PDF part and 1 to the print part.
    connect(BtnClr[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnClr_Click(i); });
    connect(BtnCancel[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnCancel_Click(i); });
  }
  for (int i = 0; i < 4; ++i) {
    connect(VScrollMargin[static_cast<size_t>(i)], &QScrollBar::valueChanged, this,
            [this, i] { VScrollMargin_Change(i); });
  }
  if (ComboTemplate) {
    connect(ComboTemplate, &QComboBox::currentIndexChanged, this, &PreView::ComboTemplate_Click);
    connect(BtnARSet, &QPushButton::clicked, this, &PreView::BtnARSet_Click);
  }
  for (int i = 0; i < 3; ++i) {
    QLineEdit* box = TxtMojiPos[static_cast<size_t>(i)];
    if (!box) continue;
    connect(box, &QLineEdit::textChanged, this, &PreView::Setting_Change);
    OnGotFocus(box, [this, i] { TxtMojiPos_GotFocus(i); });
    // The key goes in by reference, so what the handler leaves in KeyAscii is what the hook gets
    // back.
    OnKeyPress(box, [this, i](int& KeyAscii) { TxtMojiPos_KeyPress(i, KeyAscii); });
  }
  // The heading's delimiters, the title and the password are texts. The
  // margins (a blank one is none), the picture's scale (a blank one is its
  // least) and the fixed list's column widths are numbers.
  for (QLineEdit* box : {TxtDeli[0], TxtDeli[1], TxtDeli[2], TxtTitle, TxtPass}) DeclareTextBox(box);
  // Boxes 2 to 5 are the top, bottom, left and right margin, in the order of marginLabels and of
  // the spin bars 0 to 3. The rest of the window relies on this offset of 2.
  for (int i = 0; i < 4; ++i) {
    QLineEdit* box = TxtSheetSet[static_cast<size_t>(i + 2)];
    InstallNumericKeyFilter(box, 2, &ctx_.KeyLimit);
    NameNumberBox(box, marginLabels[i]);
    ShowBlankAsZero(box);
    HoldNumberRange(box, report_look::kMarginRange);
  }
  InstallNumericKeyFilter(ComboImgScale, 0, &ctx_.KeyLimit);
  NameNumberBox(ComboImgScale->lineEdit(), "縮尺(%)");
  ShowBlankAs(ComboImgScale->lineEdit(), "10");
  if (FixedList()) {
    const std::vector<std::string>& captions = profile_.ListWindow().WidthCaptions;
    for (size_t i = 0; i < captions.size() && i < TxtMojiPos.size(); ++i) {
      if (!TxtMojiPos[i]) continue;
      NameNumberBox(TxtMojiPos[i], captions[i]);
      ShowBlankAsZero(TxtMojiPos[i]);
      HoldNumberRange(TxtMojiPos[i], report_look::kColumnWidthRange);
    }
  }
  connect(BtnPrtSetup, &QPushButton::clicked, this, &PreView::BtnPrtSetup_Click);
  connect(BtnFullPreView, &QPushButton::clicked, this, &PreView::BtnFullPreView_Click);
  connect(BtnArvRefresh, &QPushButton::clicked, this, &PreView::BtnArvRefresh_Click);
  connect(BtnSetOK, &QPushButton::clicked, this, &PreView::BtnSetOK_Click);
  connect(BtnPrintOut, &QPushButton::clicked, this, &PreView::BtnPrintOut_Click);
  connect(BtnPdfOut, &QPushButton::clicked, this, &PreView::BtnPdfOut_Click);
  connect(ChkPassWord, &QCheckBox::toggled, this, &PreView::ChkPassWord_Click);
}

// ---- size ---------------------------------------------------------------------

int PreView::WindowWidthTwips() const { return static_cast<int>(PixelsToTwips(width())) + kFrameWidthTwips; }
int PreView::WindowHeightTwips() const { return static_cast<int>(PixelsToTwips(height())) + kFrameHeightTwips; }

void PreView::SetWindowSizeTwips(int width, int height) {
  resize(TwipsToPixels(width - kFrameWidthTwips), TwipsToPixels(height - kFrameHeightTwips));
}

// ---- load -----------------------------------------------------------------------

void PreView::Load() {
  if (loaded_) return;
  // Set before Form_Load runs, because Form_Load calls Form_Resize, which does nothing while
  // loaded_ is false. It also makes a later call harmless, such as the one at the head of
  // Set_Prt_Init.
  loaded_ = true;
  Form_Load();
}

void PreView::Form_Load() {
  ReportSettingsRecord& rs = st_.ReportSettings;
  // 1.
  LoadHeight = WindowHeightTwips();
  // Kept for BtnCancel_Click, since BtnPrtSetup_Click writes a new printer choice into the
  // settings at once.
  SavedPrinter = {rs.PrinterName, rs.PaperSize, rs.PaperBin, rs.Orientation, rs.PrintLayout};
  // Checking the options and selecting the template below run their click handlers, which ask for
  // a refresh. While Loading is 1, BtnArvRefresh_Click returns before it does anything.
  Loading = 1;

  // 2.
  ChkFile->setChecked(rs.FileFlag == 1);
  Chkdate->setChecked(rs.DateFlag == 1);
  for (size_t i = 0; i < 3; ++i) TxtDeli[i]->setText(Q(rs.Delims[i]));
  TxtTitle->setText(Q(rs.Title));
  // The settings keep CR LF and the edit box works with LF; TakeSettings turns the breaks back.
  TxtComment->setPlainText(Q(rs.Comment).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  OptImgColor[rs.ImgColor == 1 ? 1 : 0]->setChecked(true);
  // Checking the button runs OptGyoCol_Click, which stores its index. A stored shading of 5
  // therefore selects option 2 and is itself corrected to 2.
  OptGyoCol[static_cast<size_t>(std::clamp(rs.RowShading, 0, 2))]->setChecked(true);
  OptImgPos[rs.ImgPos == 1 ? 1 : 0]->setChecked(true);

  // 3. The look is held to what the window shows (a font size off the list
  // takes the nearest entry, a spacing off it "0.5pt", a margin outside the
  // spin range its end), as every report door holds it, so that the
  // settings are what the window shows.
  report_look::HoldToWindow(rs);
  ComboFontSize->clear();
  for (const char* s : report_look::kFontSizeTexts) ComboFontSize->addItem(Q(s));
  // The index comes from the value already held to the list by HoldToWindow, so box and setting
  // agree from the start.
  ComboFontSize->setCurrentIndex(report_look::FontSizeEntry(rs.FontSize));
  ComboGyoukan->clear();
  for (const char* s : report_look::kLineSpacingTexts) ComboGyoukan->addItem(Q(s));
  ComboGyoukan->setCurrentIndex(report_look::LineSpacingEntry(rs.LineSpacing));

  // 4. The margins.
  double* margins[4] = {&rs.MarginTop, &rs.MarginBottom, &rs.MarginLeft, &rs.MarginRight};
  for (size_t i = 0; i < 4; ++i) {
    TxtSheetSet[i + 2]->setText(MarginText(*margins[i]));
    VScrollMargin[i]->setValue(static_cast<int>(std::nearbyint(*margins[i])));
  }

  // The design's picture options: a bitmap-only design offers no colour
  // choice; a design with a picture flag shows the scale and position
  // frames only for a hand-off that carries a picture.
  if (profile_.Family() == ReportFamily::Template) {
    const TemplateDesign& design = profile_.Template().Design;
    if (design.BitmapOnly) {
      rs.ImgColor = 0;
      for (QToolButton* b : OptImgColor) b->hide();
    }
    const int flag = design.PictureFlag;
    // An index outside the table leaves the frames as BuildControls made them. Inside it, a Hidden
    // entry of 1 counts here as a picture being present, so it shows the frames and does not hide
    // them.
    if (flag >= 0 && flag < ReportSectionTable::kSections) {
      const bool picture = ctx_.Report.ReportSections.Hidden[static_cast<size_t>(flag)] == 1;
      Frame3->setVisible(picture);
      Frame6->setVisible(picture);
    }
  }

  // 5.
  ComboImgScale->setEditText(QString::number(rs.ImgScale));
  // A stored layout outside 0 to 3 takes the nearest end, for 7 the last button. Set_Prt_Init may
  // still move the choice to one that fits the paper's orientation.
  OptPrintMode[static_cast<size_t>(std::clamp(rs.PrintLayout, 0, 3))]->setChecked(true);

  // 6. The window's tools after the viewer's own.
  while (arv1->ToolCount() < kViewerOwnTools + 7) arv1->AddTool("");
  // The captions of tools 22, 24 and 26 are also their identity: arv1_ToolClick compares the
  // clicked caption with the same constants. Text put here directly instead of the constant would
  // leave the tool without effect.
  const struct {
    int index;
    const char* caption;
    const char* tip;
    int kind;
  } added[] = {{21, "", "", kToolSeparator},
               {22, kToolPrintSettings, "印刷設定を表示", kToolButton},
               {23, "", "", kToolSeparator},
               {24, kToolPdfOut, "PDF形式で出力(パスワード無し)", kToolButton},
               {25, "", "", kToolSeparator},
               {26, kToolPdfSettings, "PDF出力設定を表示", kToolButton},
               {27, "", "", kToolSeparator}};
  for (const auto& t : added) {
    ViewerTool& tool = arv1->Tool(t.index);
    tool.SetCaption(t.caption);
    tool.SetToolTip(t.tip);
    tool.SetKind(t.kind);
  }
  arv1->Tool(2).SetCaption("印刷&P");
  arv1->Tool(2).SetToolTip("印刷(" + rs.PrinterName + ")");
  arv1->PrintDocName = rs.PrintDocName;
  const std::pair<int, const char*> tips[] = {{8, "ｼﾝｸﾞﾙﾍﾟｰｼﾞ表示"}, {9, "ﾏﾙﾁﾍﾟｰｼﾞ表示"}, {11, "縮小"},
                                              {12, "拡大"},          {15, "前ﾍﾟｰｼﾞ"},       {16, "次ﾍﾟｰｼﾞ"}};
  for (const auto& [index, tip] : tips) arv1->Tool(index).SetToolTip(tip);
  arv1->SetZoomCaption(1, "ページの幅");
  arv1->SetZoomCaption(2, "ページ全体");
  for (int i = 0; i < arv1->ToolCount(); ++i) {
    // Leaves tools 8 to 17 visible, the ones the settings modes need for paging and zooming. This
    // has to come before the mode is applied, as ShowFullPreview turns some of the hidden ones on
    // again.
    if (i <= 7 || i >= 18) arv1->Tool(i).SetVisible(false);
  }

  // 7.
  const int mode = st_.DlgMode;
  if (mode == kDlgFullPreview) {
    FrmSetMain->hide();
    ShowFullPreview();
  } else {
    arv1->SetZoom(kZoomWholePage);
    ShowModeSettings(mode);
  }

  // 8. The fixed list's column widths, or the templates. An empty template
  // list leaves the choice empty; the window stays usable.
  if (FixedList()) {
    for (size_t i = 0; i < 3; ++i) {
      // Box i belongs to column i + 1 of section 1, the same place TakeSettings writes it back to.
      if (TxtMojiPos[i]) TxtMojiPos[i]->setText(QString::number(st_.ReportSections.ColWidth[1][i + 1]));
    }
  }
  // Without a template list, ListTemplates returns at once.
  ListTemplates();
  // The template in force, found as the start found it (its name in another
  // case too), so that the list does not put the first one in its place.
  const int entry = static_cast<int>(FindName(TemplateFiles, rs.TemplateName).value_or(0));
  if (!TemplateFiles.empty()) SelectTemplateEntry(entry);

  // 9.
  Loading = 0;
  // Filling the controls above has marked a change. The mark is cleared after the last of them, or
  // the window would open with printing locked.
  SettingsChanged = 0;
  UpdateRefreshButtons();
  const ReportRect& r = rs.PreViewRect;
  // A width or height of 0 counts as nothing saved and keeps the design size from the constructor.
  if (r.Width > 0 && r.Height > 0) SetWindowSizeTwips(static_cast<int>(r.Width), static_cast<int>(r.Height));
  // Qt holds back the resize event of a window that is not shown yet, so the layout is worked out
  // here directly. In mode 0 this also replaces the saved size by the fixed one.
  Form_Resize();
  // Placed at its final size, so that it comes back whole on its screen.
  MoveWindowTwips(this, r.Left, r.Top);
}

// The settings modes 0 to 2: the settings frame with the print or the PDF part.
void PreView::ShowModeSettings(int mode) {
  FrmSetMain->show();
  if (mode == kDlgPdfSettings) {
    FrmPrintOut->hide();
    FrmPdfOut->show();
    // Runs at each change into the PDF part, so what was typed there but not written out is
    // replaced by the stored settings.
    LoadPdfControls();
    setWindowTitle(Q(kTitlePdf));
  } else {
    FrmPdfOut->hide();
    FrmPrintOut->show();
    setWindowTitle(Q(kTitlePrint));
  }
  // Mode 0 has no report to show. With BtnArvRefresh hidden, the option handlers that test its
  // visibility skip the refresh, and the OK and cancel buttons remain.
  const bool withReport = mode != kDlgPrintSettings;
  BtnPrintOut->setVisible(withReport);
  BtnArvRefresh->setVisible(withReport);
  arv1->setVisible(withReport);
  BtnFullPreView->setVisible(withReport);
  ImgCorner->setVisible(withReport);
}

void PreView::ShowFullPreview() {
  arv1->SetZoom(kZoomPageWidth);
  // Brings back the viewer's tools 2 and 3 and the window's own 21 to 27, hidden in the settings
  // modes. DlgMode is left to the caller: Form_Load has read it already, BtnFullPreView_Click sets
  // it afterwards.
  for (int i : {2, 3, 21, 22, 23, 24, 25, 26, 27}) arv1->Tool(i).SetVisible(true);
  BtnFullPreView->hide();
  arv1->show();
  ImgCorner->show();
  setWindowTitle(Q(kTitlePreview));
}

void PreView::LoadPdfControls() {
  const ReportSettingsRecord& rs = st_.ReportSettings;
  ChkPassWord->setChecked(rs.PdfPassFlag == 1);
  TxtPass->setText(Q(rs.PdfPassword));
  for (size_t i = 0; i < 3; ++i) ChkPermissions[i]->setChecked(rs.PdfPerms[i] == 1);
  // Called directly because setChecked sends no signal when the box already has that state, and
  // the password box would then keep its earlier look.
  ChkPassWord_Click();
}

void PreView::ChkPassWord_Click() {
  const bool on = ChkPassWord->isChecked();
  TxtPass->setEnabled(on);
  QPalette pal = TxtPass->palette();
  // The disabled colour is taken from the window's palette, since the box's own Base colour is the
  // one being changed. The typed password stays in the box and shows again as dots or stars when
  // the tick comes back.
  pal.setColor(QPalette::Base, on ? QColor(Qt::white) : palette().color(QPalette::Button));
  TxtPass->setPalette(pal);
  FrmPermissions->setEnabled(on);
}

// Load is not called from here. Until it has run, Form_Resize and Form_Activate return without
// doing anything.
void PreView::Show() { RunModal(*this); }

void PreView::Unload() {
  // The size and place are recorded before done hides the window. The dialog result is 0 for OK
  // and cancel alike; the two are told apart by DlgMode.
  Form_Unload();
  done(0);
}

void PreView::Form_Unload() {
  // Unload and closeEvent both come here, and the first of them records the rectangle. A later
  // call would otherwise overwrite it.
  if (unloaded_) return;
  unloaded_ = true;
  ReportRect& r = st_.ReportSettings.PreViewRect;
  r.Width = WindowWidthTwips();
  r.Height = WindowHeightTwips();
  r.Left = PixelsToTwips(x());
  r.Top = PixelsToTwips(y());
}

void PreView::closeEvent(QCloseEvent* e) {
  // The close box runs no button: DlgMode stays.
  Form_Unload();
  e->accept();
  done(QDialog::Rejected);
}

void PreView::reject() {
  // Escape answers the print part's cancel button while it shows; otherwise
  // it closes the window as the close box does.
  if (BtnCancel[1]->isVisibleTo(this)) {
    BtnCancel_Click(1);
  } else {
    close();
  }
}

void PreView::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Qt sends this event on losing the activation too, so the second test keeps the printer from
  // being set up when the user leaves the window.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void PreView::Form_Activate() {
  // Mode 0 and values outside 1 to 3 leave the printer untouched when the window is activated.
  if (!loaded_ || st_.DlgMode < 1 || st_.DlgMode > 3) return;
  // Nobody above the window takes a printer failure here: the printer keeps
  // what it refused and the panel shows what it holds.
  try {
    Set_Prt_Init();
  } catch (const std::exception&) {
  }
}

// ---- resize ---------------------------------------------------------------------

void PreView::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Form_Resize();
}

void PreView::Form_Resize() {
  // SetWindowSizeTwips and the size limits below can send a new resize event, which would enter
  // here again. The flag ends that inner call.
  if (!loaded_ || resizing_) return;
  resizing_ = true;
  const int mode = st_.DlgMode;
  if (mode == kDlgPrintSettings) {
    // The limits are opened first: after an earlier setFixedSize the window could not take the new
    // size. setFixedSize then locks it at what the resize gave.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SetWindowSizeTwips(kSettingsOnlyWidth, kDesignHeight);
    setFixedSize(size());
  } else {
    // LoadHeight is the outer height measured when Load began. It serves as the least height and
    // as the base from which the viewer's growth is counted.
    setMinimumSize(TwipsToPixels(kMinWidth - kFrameWidthTwips), TwipsToPixels(LoadHeight - kFrameHeightTwips));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    int W = WindowWidthTwips(), H = WindowHeightTwips();
    if (W < kMinWidth || H < LoadHeight) {
      W = std::max(W, kMinWidth);
      H = std::max(H, LoadHeight);
      SetWindowSizeTwips(W, H);
    }
    // The viewer is 7455 high at LoadHeight and takes the extra height whole: a window 1000 twips
    // taller gives 8455.
    const int viewerHeight = H - LoadHeight + 7455;
    if (mode == kDlgFullPreview) {
      arv1->setGeometry(TwipsRect(120, 120, W - 360, viewerHeight));
    } else {
      // At the least width of 11565 this leaves 4455, the width BuildControls gave the viewer, and
      // a wider window passes its extra width to the viewer. In full preview the viewer starts at
      // 120 instead and covers the place of the settings.
      arv1->setGeometry(TwipsRect(6840, 120, W - 7110, viewerHeight));
    }
    // The last term takes off the difference between the measured outer height and the design's
    // 8235, so the grip keeps its distance from the client edge where the frame is higher or
    // lower.
    ImgCorner->move(TwipsToPixels(W - 315), TwipsToPixels(H - 700 - (LoadHeight - kDesignHeight)));
  }
  resizing_ = false;
}

// ---- mode switches ----------------------------------------------------------------

void PreView::arv1_ToolClick(int index) {
  const std::string caption = arv1->Tool(index).Caption();
  if (caption == kToolPrintSettings || caption == kToolPdfSettings) {
    // Leaving full preview hides again what ShowFullPreview had turned on. The test is the same as
    // in Form_Load, and the two have to stay alike.
    for (int i = 0; i < arv1->ToolCount(); ++i) {
      if (i <= 7 || i >= 18) arv1->Tool(i).SetVisible(false);
    }
    const int mode = caption == kToolPrintSettings ? kDlgPrintSettingsPreview : kDlgPdfSettings;
    ShowModeSettings(mode);
    // DlgMode has to be stored before Form_Resize, which reads it to decide whether the viewer
    // fills the window or stands beside the settings.
    st_.DlgMode = mode;
    Form_Resize();
  } else if (caption == kToolPdfOut) {
    if (!SideMarginsLeaveRoom()) return;
    // A seam takes the place of the output. Otherwise the pages the viewer shows are written,
    // without taking the settings from the controls first.
    if (seams_.PdfTool) seams_.PdfTool(*this);
    else PdfOutFromToolbar(ctx_, arv1->Pages(), this);
  }
}

void PreView::BtnFullPreView_Click() {
  // The button is disabled while SettingsChanged is 1, so full preview opens on a report that
  // matches the settings.
  FrmSetMain->hide();
  ShowFullPreview();
  st_.DlgMode = kDlgFullPreview;
  Form_Resize();
}

// ---- settings edits ------------------------------------------------------------------

void PreView::Setting_Change() {
  // Set by the edit itself, without comparing values: typing a character and deleting it again
  // still asks for a refresh.
  SettingsChanged = 1;
  UpdateRefreshButtons();
}

void PreView::OptGyoCol_Click(int index) {
  // The shading is stored here at once, because TakeSettings does not read these three buttons.
  st_.ReportSettings.RowShading = index;
  Setting_Change();
  // The refresh button is hidden in mode 0, and there the new choice just waits for OK. Elsewhere
  // the preview follows at once.
  if (BtnArvRefresh->isVisibleTo(this)) BtnArvRefresh_Click();
}

void PreView::OptImgColor_Click(int) {
  // The index is not needed: the refresh runs TakeSettings, which reads the checked button itself.
  Setting_Change();
  if (BtnArvRefresh->isVisibleTo(this)) BtnArvRefresh_Click();
}

void PreView::OptImgPos_Click(int) {
  Setting_Change();
  if (BtnArvRefresh->isVisibleTo(this)) BtnArvRefresh_Click();
}

void PreView::UpdateRefreshButtons() {
  BtnArvRefresh->setEnabled(SettingsChanged == 1);
  // Printing and refreshing exclude each other, so that what is put out is the report on the
  // screen. BtnSetOK stays enabled, as it stores the settings without needing a new preview.
  BtnPrintOut->setEnabled(SettingsChanged == 0);
  BtnPdfOut->setEnabled(SettingsChanged == 0);
  BtnFullPreView->setEnabled(SettingsChanged == 0);
}

void PreView::ComboImgScale_LostFocus() {
  // Holds the scale to 10 to 100: 250 becomes 100 and 5 becomes 10, while 45 stays. TakeSettings
  // calls this too before it reads the scale.
  const double scale = Val(S(ComboImgScale->currentText()));
  if (scale > 100) ComboImgScale->setEditText(QStringLiteral("100"));
  if (Val(S(ComboImgScale->currentText())) < 10) ComboImgScale->setEditText(QStringLiteral("10"));
}

// Waits until the combo box as a whole has lost the focus, so that a number is not corrected while
// it is still being typed. The event is passed on in either case, as the controls need it
// themselves.
bool PreView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut &&
      (watched == ComboImgScale || watched == ComboImgScale->lineEdit()) && !ComboImgScale->hasFocus()) {
    ComboImgScale_LostFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void PreView::VScrollMargin_Change(int index) {
  QLineEdit* box = TxtSheetSet[static_cast<size_t>(index + 2)];
  // Setting the text runs Setting_Change, so a step of the spin bar asks for a refresh just as
  // typing does.
  box->setText(QString::number(VScrollMargin[static_cast<size_t>(index)]->value()));
  box->setFocus();
}

void PreView::TxtMojiPos_GotFocus(int index) { TxtMojiPos[static_cast<size_t>(index)]->selectAll(); }

void PreView::TxtMojiPos_KeyPress(int index, int& KeyAscii) {
  // Digits and backspace.
  if (TakeNumberPaste(TxtMojiPos[static_cast<size_t>(index)], KeyAscii, 0, ctx_.KeyLimit)) return;
  KeyAscii = FilterBoxKey(TxtMojiPos[static_cast<size_t>(index)], KeyAscii, 0, ctx_.KeyLimit);
}

void PreView::BtnClr_Click(int index) {
  // Clearing sends textChanged, so this too marks the settings as changed, unless the box was
  // already empty.
  if (index == 0) TxtTitle->clear();
  else TxtComment->clear();
}

// ---- taking the settings, OK, refresh, cancel ---------------------------------------------

void PreView::TakeSettings(bool refresh) {
  ReportSettingsRecord& rs = st_.ReportSettings;
  // Says which controls this kind of report really offers. A setting without its control is
  // skipped below and keeps its stored value, although the hidden control holds something.
  const FixedListWindow& own = profile_.FixedListSettings();
  // 1.
  std::string heading;
  // With the delimiters "(", ")" and "-" and the file name A1 this gives "(A1)". The third
  // delimiter is added below just when a date follows, giving "(A1)-" and the date; a date alone
  // stands without it.
  if (own.FileHeading && ChkFile->isChecked()) heading = S(TxtDeli[0]->text()) + rs.OutFileName + S(TxtDeli[1]->text());
  if (Chkdate->isChecked()) {
    if (!heading.empty()) heading += S(TxtDeli[2]->text());
    const QDate today = QDate::currentDate();
    // Month and day are written without leading zeros.
    heading += std::to_string(today.year()) + "/" + std::to_string(today.month()) + "/" +
               std::to_string(today.day());
  }
  rs.FileDateText = heading;
  // 2.
  rs.Title = S(TxtTitle->text());
  rs.Comment = S(TxtComment->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n")));
  if (own.FileHeading) {
    for (size_t i = 0; i < 3; ++i) rs.Delims[i] = S(TxtDeli[i]->text());
    rs.FileFlag = ChkFile->isChecked() ? 1 : 0;
  }
  rs.DateFlag = Chkdate->isChecked() ? 1 : 0;
  if (own.Picture && own.PictureKind) rs.ImgColor = OptImgColor[1]->isChecked() ? 1 : 0;
  using OkStores = FixedListWindow::OkStores;
  // A refresh takes the picture position whenever the report has a picture; the OK button takes it
  // just where the profile says that OK stores more than nothing.
  if (own.Picture && (refresh || own.OkButtonStores != OkStores::Nothing)) rs.ImgPos = OptImgPos[1]->isChecked() ? 1 : 0;
  // 3. The margins as the boxes show them: the doors refuse one outside the
  // spin range before they come here (SideMarginsLeaveRoom).
  rs.FontSize = Val(S(ComboFontSize->currentText()));
  rs.LineSpacing = Val(S(ComboGyoukan->currentText()));
  double* margins[4] = {&rs.MarginTop, &rs.MarginBottom, &rs.MarginLeft, &rs.MarginRight};
  for (size_t i = 0; i < 4; ++i) *margins[i] = Val(S(TxtSheetSet[i + 2]->text()));
  // 4. The scale is held to its range in its box, as leaving the box holds
  // it, also where a key pressed the button without leaving the box.
  if (own.Picture) {
    ComboImgScale_LostFocus();
    rs.ImgScale = static_cast<int>(std::nearbyint(Val(S(ComboImgScale->currentText()))));
  }
  // 5. The fixed list's column widths, whole millimetres (digits only),
  // refused outside the 16 bits they are kept in before they come here.
  if (FixedList() && (refresh || own.OkButtonStores == OkStores::PlaceAndWidths)) {
    for (size_t i = 0; i < 3; ++i) {
      if (!TxtMojiPos[i]) continue;
      st_.ReportSections.ColWidth[1][i + 1] = static_cast<int>(std::nearbyint(Val(S(TxtMojiPos[i]->text()))));
      // Section 2 gets a copy of the width just stored for section 1, so both keep the same
      // columns.
      if (own.WidthsInBothSections) st_.ReportSections.ColWidth[2][i + 1] = st_.ReportSections.ColWidth[1][i + 1];
    }
  }
}

int PreView::SelectedPrintMode() const {
  for (size_t i = 0; i < OptPrintMode.size(); ++i) {
    if (OptPrintMode[i]->isChecked()) return static_cast<int>(i);
  }
  // No button is checked. The callers test for a negative value and then leave PrintLayout as it
  // was.
  return -1;
}

bool PreView::SideMarginsLeaveRoom() {
  // A sign or a point alone is no margin, nor a margin outside the spin
  // range or a width beyond what the report keeps: each refused by name.
  if (!NumberBoxesTaken(this)) return false;
  // The boxes are sound one by one at this point; this looks at the left and right margin
  // together. An empty message means that they leave enough width.
  const std::string refusal = WideSideMarginsMessage(Val(S(TxtSheetSet[4]->text())), Val(S(TxtSheetSet[5]->text())));
  if (refusal.empty()) return true;
  platform().MsgBox(refusal, vbExclamation, S(windowTitle()));
  // The left margin gets the focus with its text selected, ready to be typed over, although the
  // right one may be the one to change.
  TxtSheetSet[4]->setFocus();
  TxtSheetSet[4]->selectAll();
  return false;
}

void PreView::BtnSetOK_Click() {
  // Checked before anything is stored, so a refused margin leaves both the settings and the window
  // as they were.
  if (!SideMarginsLeaveRoom()) return;
  TakeSettings(false);
  const int layout = SelectedPrintMode();
  if (layout >= 0) st_.ReportSettings.PrintLayout = layout;
  Unload();
}

void PreView::BtnArvRefresh_Click() {
  // Ends the calls that come from Form_Load filling the controls, before the margin check could
  // show a message.
  if (Loading != 0) return;
  if (!SideMarginsLeaveRoom()) return;
  Hourglass busy;
  try {
    // The settings are stored before the report is made, because RunMasterReport works from them.
    // They stay stored when making it fails.
    TakeSettings(true);
    try {
      // A declined save is the one failure that lets the refresh go on; another exception goes to
      // the outer handler and ends it.
      profile_.SavePreViewData();
    } catch (const SaveDeclined&) {
      // The report is made again from the hand-off files of the last call.
    }
    // The viewer is given the report after RunMasterReport has returned, so an exception from
    // there leaves the old pages in place.
    arv1->SetReport(RunMasterReport(ctx_, profile_, seams_));
    // The new report stands even when the printer refuses a setting; the
    // panel then shows what the printer holds.
    try {
      Set_Prt_Init();
    } catch (const PrinterError&) {
    }
    SettingsChanged = 0;
    UpdateRefreshButtons();
  } catch (const std::exception&) {
    // The preview keeps the report it showed; as it does not show the
    // settings, printing stays disabled until a refresh succeeds.
    busy.Reset();
    SettingsChanged = 1;
    UpdateRefreshButtons();
    platform().MsgBox("プレビューの更新に失敗しました．", vbCritical, kTitlePreview);
  }
}

void PreView::BtnCancel_Click(int) {
  // Tested before DlgMode is overwritten below. From the PDF part or full preview the printer
  // choice is left as it is, and settings that a refresh has already taken are not put back in
  // either case.
  if (st_.DlgMode == kDlgPrintSettings || st_.DlgMode == kDlgPrintSettingsPreview) {
    ReportSettingsRecord& rs = st_.ReportSettings;
    rs.PrinterName = SavedPrinter.PrinterName;
    rs.PaperSize = SavedPrinter.PaperSize;
    rs.PaperBin = SavedPrinter.PaperBin;
    rs.Orientation = SavedPrinter.Orientation;
    rs.PrintLayout = SavedPrinter.PrintLayout;
  }
  // Has to be set before Unload, since the window is finished when that returns.
  st_.DlgMode = kDlgCancelled;
  Unload();
}

void PreView::BtnPdfOut_Click() {
  if (!SideMarginsLeaveRoom()) return;
  // With a seam the handler ends here, so closing the window is left to the seam.
  if (seams_.PdfOut) {
    seams_.PdfOut(*this);
    return;
  }
  PdfPartControls controls;
  controls.PassWord = ChkPassWord->isChecked();
  // The password is passed even when the box is not ticked; controls.PassWord says whether it
  // counts.
  controls.Pass = S(TxtPass->text());
  for (size_t i = 0; i < 3; ++i) controls.Permissions[i] = ChkPermissions[i]->isChecked();
  // A cancelled dialog or a failed write returns false and keeps the window open for another try.
  if (PdfOutFromPart(ctx_, arv1->Pages(), controls, this)) Unload();
}

// ---- printing one, two or four pages a sheet ----------------------------------------------

void PreView::BtnPrintOut_Click() {
  // LetEventsThrough below lets a second click in while the first job is still running; the flag
  // ends it here.
  if (printing_) return;
  if (!SideMarginsLeaveRoom()) return;
  if (!PrinterInstalled(kPrintFailureTitle)) return;
  printing_ = true;
  ReportSettingsRecord& rs = st_.ReportSettings;
  // 1.
  const int layout = SelectedPrintMode();
  // Stored before the run is filled in, as run.layout is read from the settings.
  if (layout >= 0) rs.PrintLayout = layout;

  // The progress window belongs to this window's parent, because this window hides itself during
  // the job.
  PrintProsses progress(parentWidget());
  PrinterObject& printer = arv1->Printer();
  PrintRun run;
  run.report = &arv1->Pages();
  run.layout = rs.PrintLayout;
  run.docName = rs.PrintDocName;
  // The swap of windows waits for this callback, so until then the settings window stays on the
  // screen. Both callbacks capture local variables by reference and must not be kept beyond the
  // PrintSheets call.
  run.sheetSizeRead = [&] {
    hide();
    progress.ShowProgress();
    progress.LblPrinter->setText(Q(rs.PrinterName + "で印刷中です。"));
    LetEventsThrough();
    progress.LblProsses->setText(Q(PreparingText(arv1->PageCount())));
    LetEventsThrough();
    // Gives the progress window the running job. The pointer is taken back right after
    // PrintSheets, before the progress window is closed.
    progress.PrintingJob = &printer;
  };
  run.progress = [&](const std::string& text) {
    progress.LblProsses->setText(Q(text));
    LetEventsThrough();
  };
  // Filled in by PrintSheets through a reference; after a failure PrintFailureText turns it into
  // the message.
  int step = 0;
  const PrintOutcome outcome = PrintSheets(printer, run, step);
  progress.PrintingJob = nullptr;
  progress.close();
  if (outcome == PrintOutcome::Failed) {
    // The window is closed before the message shows. An outcome other than Failed closes it
    // without a message.
    Unload();
    platform().MsgBox(PrintFailureText(step), vbCritical, kPrintFailureTitle);
  } else {
    Unload();
  }
  printing_ = false;
}

// ---- printer panel ------------------------------------------------------------------------

bool PreView::PrinterFailuresPass() const {
  // "Pass" means handed on to the caller. Both conditions are needed: with no default printer a
  // refusal is expected and is kept quiet, whatever the profile says.
  return profile_.PrinterFailuresPass() && platform().DefaultPrinter().present;
}

void PreView::Set_Prt_Init() {
  // Makes sure the controls and LoadHeight are set when this is called before the window shows;
  // after the first time it does nothing.
  Load();
  const ReportSettingsRecord& rs = st_.ReportSettings;
  PrinterObject& printer = arv1->Printer();
  // Each setting by itself: a refused one is skipped, or ends the routine
  // for the caller to report. Without any printer there is nothing to take
  // them: the preview and the PDF stand on their own page all the same.
  const bool pass = PrinterFailuresPass();
  // When failures pass, a false answer is turned into a PrinterError and thrown on, so the first
  // refusal skips the later settings and ShowPrinterInfo. When they do not pass, all four settings
  // are tried and the panel is filled in.
  const auto attempt = [pass](const char* what, auto&& set) {
    try {
      if (!set() && pass) throw PrinterError(std::string("the printer refused the ") + what);
    } catch (const std::exception&) {
      if (pass) throw;
    }
  };
  // The device comes first, so that paper, source and orientation are set on the chosen printer
  // and not on the one before.
  attempt("printer name", [&] { return printer.SetDeviceName(rs.PrinterName); });
  attempt("paper size", [&] { return printer.SetPaperSize(rs.PaperSize); });
  attempt("paper source", [&] { return printer.SetPaperBin(rs.PaperBin); });
  attempt("orientation", [&] { return printer.SetOrientation(rs.Orientation); });
  ShowPrinterInfo();
}

void PreView::ShowPrinterInfo() {
  const ReportSettingsRecord& rs = st_.ReportSettings;
  PrinterObject& printer = arv1->Printer();
  const auto attempt = [](auto&& step) {
    try {
      step();
    } catch (const std::exception&) {
    }
  };
  // The printer's name and paper size: a failure goes to the caller where
  // printer failures pass (the system's printers asked once).
  const bool pass = PrinterFailuresPass();
  // Name and paper size hand their failure on when failures pass. The paper source below uses
  // attempt directly, so its failure just leaves the label as it was.
  const auto first = [&](auto&& step) {
    if (pass) step();
    else attempt(step);
  };
  first([&] { LblPrtInfo[0]->setText(Q(printer.DeviceName())); });
  first([&] {
    for (const PaperEntry& e : printer.PaperSizes()) {
      // The code looked up is the stored one, not the printer's current one. If the printer does
      // not list it, the label keeps its earlier text.
      if (e.code == rs.PaperSize) {
        LblPrtInfo[1]->setText(Q(e.name));
        break;
      }
    }
  });
  attempt([&] {
    if (printer.PaperBin() < 1) {
      LblPrtInfo[2]->clear();
      return;
    }
    for (const PaperEntry& e : printer.PaperBins()) {
      if (e.code == rs.PaperBin) {
        LblPrtInfo[2]->setText(Q(e.name));
        break;
      }
    }
  });
  // Landscape paper leaves two pages a sheet as the one choice, and portrait leaves the other
  // three. The buttons have no click handler, so PrintLayout itself changes later, when OK or
  // print reads them.
  if (rs.Orientation == 2) {
    LblPrtInfo[3]->setText(Q("横"));
    for (int i : {0, 2, 3}) OptPrintMode[static_cast<size_t>(i)]->setEnabled(false);
    OptPrintMode[1]->setEnabled(true);
    OptPrintMode[1]->setChecked(true);
  } else {
    LblPrtInfo[3]->setText(Q("縦"));
    for (int i : {0, 2, 3}) OptPrintMode[static_cast<size_t>(i)]->setEnabled(true);
    OptPrintMode[1]->setEnabled(false);
    // Layout 1 does not fit portrait paper and falls back to 0; 2 and 3 stay as they are.
    const int layout = rs.PrintLayout == 1 ? 0 : std::clamp(rs.PrintLayout, 0, 3);
    OptPrintMode[static_cast<size_t>(layout)]->setChecked(true);
  }
}

void PreView::BtnPrtSetup_Click() {
  PrinterObject& printer = arv1->Printer();
  // Leaving the printer dialog without accepting ends here, with the settings and the panel
  // untouched.
  if (!printer.Setup(this)) return;
  ReportSettingsRecord& rs = st_.ReportSettings;
  const auto attempt = [](auto&& step) {
    try {
      step();
    } catch (const std::exception&) {
    }
  };
  // Each value is fetched by itself, so one that the printer fails to give keeps its old setting
  // and the others are still taken.
  attempt([&] { rs.PrinterName = printer.DeviceName(); });
  attempt([&] { rs.PaperSize = printer.PaperSize(); });
  attempt([&] { rs.PaperBin = printer.PaperBin(); });
  attempt([&] { rs.Orientation = printer.Orientation(); });
  // Also enables the layouts that fit the orientation just chosen.
  attempt([&] { ShowPrinterInfo(); });
  // In mode 0 the print button is hidden, so the focus goes to the OK button.
  if (BtnPrintOut->isVisibleTo(this)) BtnPrintOut->setFocus();
  else BtnSetOK->setFocus();
}

// ---- templates ----------------------------------------------------------------------------

void PreView::ListTemplates() {
  if (!ComboTemplate) return;
  // Adding the first item to an empty combo box makes it current. Unblocked, that would run
  // ComboTemplate_Click and put the first template in force.
  const QSignalBlocker block(ComboTemplate);
  ComboTemplate->clear();
  TemplateFiles.clear();
  for (const TemplateEntry& entry : ListTemplateFiles(ctx_)) {
    ComboTemplate->addItem(Q(entry.Title));
    // The list shows titles while the files are found by position, so TemplateFiles must keep the
    // same order and length as the combo box.
    TemplateFiles.push_back(entry.FileName);
  }
  // Takes back the selection Qt made while filling; the caller then selects the entry it wants.
  ComboTemplate->setCurrentIndex(-1);
}

void PreView::SelectTemplateEntry(int index) {
  {
    const QSignalBlocker block(ComboTemplate);
    // With the signal blocked and the handler called by hand below, the handler runs exactly once,
    // even when the index was already the current one.
    ComboTemplate->setCurrentIndex(index);
  }
  ComboTemplate_Click();
}

void PreView::ComboTemplate_Click() {
  if (!ComboTemplate) return;
  const int n = ComboTemplate->currentIndex();
  // An index of -1 skips ChooseTemplate and goes straight to the refresh, with the template
  // settings as they stand.
  if (n >= 0 && n < static_cast<int>(TemplateFiles.size()) &&
      !ChooseTemplate(ctx_, profile_.Template().Shape, TemplateFiles[static_cast<size_t>(n)])) {
    // A file that cannot be read leaves the template in force, which the
    // list shows again; nothing is laid out from the file.
    const auto inForce = FindName(TemplateFiles, st_.ReportSettings.TemplateName);
    const QSignalBlocker block(ComboTemplate);
    // Blocked so that going back to the old entry does not choose it again. If the template in
    // force is not in the list either, nothing is selected.
    ComboTemplate->setCurrentIndex(inForce ? static_cast<int>(*inForce) : -1);
    return;
  }
  // During Form_Load the refresh asked for here ends at the Loading test.
  if (BtnArvRefresh->isVisibleTo(this)) BtnArvRefresh_Click();
}

void PreView::BtnARSet_Click() {
  if (!ComboTemplate) return;
  // The template dialog is opened with DlgMode 0; the window keeps its own
  // mode, so that it neither shrinks to the settings-only size nor reports a
  // written PDF to its caller.
  const int mode = st_.DlgMode;
  st_.TemplateDlgMode = 0;
  st_.DlgMode = kDlgTemplateSettings;
  // Emptied before the dialog, so that a name found in it afterwards comes from this run.
  st_.TemplateFileSel.clear();
  if (seams_.ShowPreViewSet) seams_.ShowPreViewSet(*this);
  else report::ShowPreViewSet(ctx_, profile_.Template(), this);
  st_.DlgMode = mode;
  // Here -1 means that the dialog changed nothing to act on: list, template and preview stay.
  if (st_.TemplateDlgMode == -1) return;
  if (st_.TemplateFileSel.empty()) {
    // No file was selected, so the list is left without a choice and the preview is made again.
    SelectTemplateEntry(-1);
    return;
  }
  // Read again because the dialog may have added, renamed or removed template files. The entry is
  // then looked up by TemplateName in the new list, since old positions no longer count.
  ListTemplates();
  const int entry = static_cast<int>(FindName(TemplateFiles, st_.ReportSettings.TemplateName).value_or(0));
  SelectTemplateEntry(TemplateFiles.empty() ? -1 : entry);
}

}  // namespace zel::report
