/*
 * Builds the launcher's main window, starts the calculators from it and carries the program from
 * start-up to its end. Form_Load checks for a running launcher, shows the splash, applies the
 * saved settings and prepares the files in the program folder, turning to PerUserPath when that
 * fails. The information panel works through the hidden label LblStatus: the fetch leaves the page
 * body or an error text there, and Timer2_Timer polls it to choose the page to show. Ending goes
 * through EndProgram, and st_.Ended tells the other methods that it has happened.
 */
#include "launcher/zelva_menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QIconEngine>
#include <QLabel>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <utility>

#include "common/files.h"
#include "common/open_written.h"
#include "common/shipped_files.h"
#include "common/startup.h"
#include "common/textio.h"
#include "common/ui/after_first_paint.h"
#include "common/ui/modal.h"
#include "common/ui/frame_place.h"
#include "frame/data_file_commands.h"
#include "launcher/dialogs.h"
#include "launcher/launcher_core.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

// The position in this table is the button's number: the constructor, BtnCmd_Click, GroupColour
// and kManagerIndex use it, so a moved entry changes its colour and perhaps its error message.
// Entry 0 is a blank that lets the numbers start at 1. The four numbers are left, top, width and
// height in twips.
const std::array<StartButton, 22> kStartButtons{{
    {"", "", 0, 0, 0, 0},
    {"ZEL8_BANE1.EXE", "圧縮コイルばね", 1800, 960, 2400, 360},
    {"ZEL8_ZEVO2.EXE", "引張コイルばね", 1800, 1380, 2400, 360},
    {"ZEL8_CAM01.EXE", "直動カム", 1800, 4020, 2400, 360},
    {"ZEL8_CAM02.EXE", "揺動カム", 1800, 4380, 2400, 360},
    {"ZEL8_CAM03.EXE", "揺動カム（ラジアン型）", 1800, 4740, 2400, 360},
    {"ZEL8_CAM04.EXE", "揺動カム（タンジェント型）", 4200, 4020, 2400, 360},
    {"ZEL8_CAM05.EXE", "揺動カム（サイン型）", 4200, 4380, 2400, 360},
    {"ZEL8_CAM06.EXE", "揺動カム（リンク型）", 4200, 4740, 2400, 360},
    {"ZEL8_JIKU.EXE", "軸の応力", 120, 2370, 1425, 1425},
    {"ZEL8_LINK.EXE", "リンク機構", 7320, 830, 1425, 1425},
    {"ZEL8_BANE3.EXE", "ねじりコイルばね", 1800, 1800, 2400, 360},
    {"ZEL8_GEAR.EXE", "平歯車", 7320, 2370, 1425, 1425},
    {"ZEL8_BELT.EXE", "ベルト長さ", 5880, 830, 1425, 1425},
    {"ZEL8_BEARING.EXE", "軸受寿命", 5880, 2370, 1425, 1425},
    {"ZEL8_BOLT.EXE", "ねじの締付け", 8760, 830, 1425, 1425},
    {"ZEL8_CAMCURVE.EXE", "自由カム曲線", 4200, 5100, 2400, 360},
    {"ZEL8_POWER.EXE", "軸動力", 1560, 2370, 1425, 1425},
    {"ZEL8_GD2.EXE", "ＧＤ²", 3000, 2370, 1425, 1425},
    {"ZEL8_CHAIN.EXE", "ローラチェーン", 4440, 830, 1425, 1425},
    {"ZEL8_HAMEAI.EXE", "はめあい公差", 4440, 2370, 1425, 1425},
    {"ZEL8_KANRI.EXE", "データファイル管理", 7320, 120, 2865, 585},
}};

namespace {

constexpr const char* kCaption = "Korvanaゼルヴァ８";
constexpr int kClientWidthTwips = 10380;
// The height with the information panel shown. Without it the client area is 7695 - 1920 = 5775
// twips high.
constexpr int kClientHeightTwips = 7695;
// What the title bar and the borders add to the client height.
constexpr int kFrameTwips = 555;
constexpr int kInfoTwips = 1920;
constexpr int kManagerIndex = 21;
// Text looked for in the body of the online page. A page that arrives without it is not brought to
// the front.
constexpr const char* kSuccessMark = "上のチェックボックスをチェック";
// The same wordings as FetchOnlinePage and OnlinePageFinished write into LblStatus. If one is
// changed there alone, Timer2_Timer no longer recognises the failure and goes on polling.
constexpr const char* kErrorTexts[] = {"取り消されたアクション", "ページを表示できません", "ページが見つかりません"};

QRect Twips(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The picture of a start button: a framed panel with the calculator's name.
QPixmap ButtonPicture(const QSize& size, const QString& title, const QColor& colour) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, colour.lighter(150));
  g.setColorAt(1, colour);
  QPainterPath path;
  // The half-pixel inset puts the one-pixel outline on pixel centres, so antialiasing does not
  // smear it over two rows.
  path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 4, 4);
  p.fillPath(path, g);
  p.setPen(colour.darker(160));
  p.drawPath(path);
  p.setPen(Qt::white);
  // Tells the square buttons from the flat ones by height in pixels. At 15 twips a pixel, 1425
  // twips less the 4 pixels PictureButton takes off make 91, a tile; 360 twips make 20, a bar with
  // the name alone.
  const bool tile = size.height() > 60;
  if (tile) {
    // A simple emblem above the name.
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() * 0.36), size.width() * 0.2, size.width() * 0.2);
    p.setPen(Qt::white);
  }
  QFont f = JapaneseFont("ＭＳ Ｐゴシック", tile ? 9 : 9);
  f.setBold(true);
  p.setFont(f);
  // On a tile the name takes the lower part, below the emblem: for 91 pixels it starts at 56 and
  // is 32 high.
  const QRect text = tile ? QRect(2, size.height() * 62 / 100, size.width() - 4, size.height() * 36 / 100)
                          : QRect(6, 0, size.width() - 8, size.height());
  p.drawText(text, (tile ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap, title);
  return pm;
}

QColor GroupColour(int index) {
  switch (index) {
    case 1: case 2: case 11: return QColor(40, 120, 70);     // springs
    case 3: case 4: case 5: case 6: case 7: case 8: case 16: return QColor(150, 80, 30);  // cams
    case kManagerIndex: return QColor(90, 90, 100);
    default: return QColor(30, 80, 150);
  }
}

// The picture of a start button, painted when the button is first shown
// rather than as the window is built: the start shows its first window
// sooner. Every mode and state is drawn from the one picture as before.
class ButtonPictureEngine : public QIconEngine {
 public:
  ButtonPictureEngine(QSize size, QString title, QColor colour)
      : size_(size), title_(std::move(title)), colour_(colour) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Picture().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Picture().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Picture().actualSize(size, mode, state);
  }
  // The copy takes the description, not the drawn picture, and draws its own when first asked.
  QIconEngine* clone() const override { return new ButtonPictureEngine(size_, title_, colour_); }

 private:
  const QIcon& Picture() {
    // Drawn on the first request and kept. The drawing has the size given to the constructor,
    // whatever size is asked for.
    if (picture_.isNull()) picture_ = QIcon(ButtonPicture(size_, title_, colour_));
    return picture_;
  }

  QSize size_;
  QString title_;
  QColor colour_;
  QIcon picture_;
};

QPushButton* PictureButton(QWidget* parent, const QRect& place, const QString& title, const QColor& colour) {
  auto* b = new QPushButton(parent);
  b->setGeometry(place);
  // The QIcon takes ownership of the engine. The 4 pixels less leave a margin of 2 on each side of
  // the picture.
  b->setIcon(QIcon(new ButtonPictureEngine(place.size() - QSize(4, 4), title, colour)));
  b->setIconSize(place.size() - QSize(4, 4));
  b->setFlat(true);
  // Tab reaches the button, but a click does not move the focus to it.
  b->setFocusPolicy(Qt::TabFocus);
  // The button has no text of its own, as the name is part of the picture, so a screen reader
  // needs it here.
  b->setAccessibleName(title);
  b->setToolTip(title);
  return b;
}

// The body element of a page as received, or the whole text when it has none.
std::string BodyOf(const QString& html) {
  const qsizetype start = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
  const qsizetype end = html.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
  // A missing end tag gives -1, which is below a found start, so this test covers both missing
  // tags and tags in the wrong order.
  if (start < 0 || end < start) return S(html);
  // The 7 is the length of "</body>", which stays in the result.
  return S(html.mid(start, end + 7 - start));
}

// A page in the encoding it declares: Shift_JIS pages through the suite's
// codec, everything else as UTF-8.
QString DecodePage(const QByteArray& bytes) {
  // The declaration is looked for in the first 2048 bytes, in lower case so that "Shift_JIS"
  // matches too. The reply's headers are not consulted.
  const QByteArray head = bytes.left(2048).toLower();
  if (head.contains("shift_jis") || head.contains("x-sjis") || head.contains("cp932") ||
      head.contains("windows-31j")) {
    return Q(Cp932ToUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
  }
  return QString::fromUtf8(bytes);
}

}  // namespace

ZelvaMenu::ZelvaMenu(LauncherState& st, QWidget* parent) : QWidget(parent), st_(st) {
  setObjectName(QStringLiteral("ZelvaMenu"));
  setWindowTitle(Q(kCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The full height, with the information panel, to match ChkInfo being ticked below.
  // ChkInfo_Click resizes the window from then on.
  setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
  {
    QPixmap icon(32, 32);
    icon.fill(QColor(30, 80, 150));
    QPainter p(&icon);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(icon.rect(), Qt::AlignCenter, QStringLiteral("Z8"));
    setWindowIcon(QIcon(icon));
  }

  for (int i = 1; i <= 21; ++i) {
    const StartButton& b = kStartButtons[static_cast<size_t>(i)];
    BtnCmd[static_cast<size_t>(i)] =
        PictureButton(this, Twips(b.left, b.top, b.width, b.height), Q(b.title), GroupColour(i));
    BtnCmd[static_cast<size_t>(i)]->setObjectName(QStringLiteral("BtnCmd_%1").arg(i));
    // The number is captured by value, as i has moved on by the time a button is clicked.
    connect(BtnCmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { BtnCmd_Click(i); });
  }
  BtnTutori = PictureButton(this, Twips(8760, 2370, 1425, 1425), Q("チュートリアル"), QColor(120, 60, 140));
  BtnTutori->setObjectName(QStringLiteral("BtnTutori"));
  BtnVersion = new QPushButton(Q("ﾊﾞｰｼﾞｮﾝ情報\nｱｯﾌﾟﾃﾞｰﾄ設定"), this);
  BtnVersion->setObjectName(QStringLiteral("BtnVersion"));
  BtnVersion->setGeometry(Twips(7320, 3960, 1425, 615));
  BtnCancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
  BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
  BtnCancel->setGeometry(Twips(8760, 3960, 1425, 615));
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &ZelvaMenu::BtnCancel_Click);

  Label1 = new QLabel(Q("CAD通信設定"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(Twips(7200, 4740, 1215, 255));
  ComboCAD = new QComboBox(this);
  ComboCAD->setObjectName(QStringLiteral("ComboCAD"));
  ComboCAD->setEditable(false);
  ComboCAD->setGeometry(Twips(8400, 4680, 1815, 330));
  ChkEnd = new QCheckBox(Q("ｺﾏﾝﾄﾞ起動と同時にﾒﾆｭｰを終了"), this);
  ChkEnd->setObjectName(QStringLiteral("ChkEnd"));
  ChkEnd->setGeometry(Twips(7200, 5040, 3135, 255));
  ChkInfo = new QCheckBox(Q("情報ｳｨﾝﾄﾞｳの表示（要ｲﾝﾀｰﾈｯﾄ接続）"), this);
  ChkInfo->setObjectName(QStringLiteral("ChkInfo"));
  ChkInfo->setGeometry(Twips(7200, 5400, 3855, 255));
  // Ticked before toggled is connected at the end of the constructor. Connected earlier, this
  // would run ChkInfo_Click and add the panel's height a second time.
  ChkInfo->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, ChkEnd, ChkInfo}) {
    w->setStyleSheet(QStringLiteral("color: white;"));
  }

  // The online panel lies under the local one; the local page is what shows
  // while the online page is pending.
  WebBrowser2 = new QTextBrowser(this);
  WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  for (QTextBrowser* b : {WebBrowser1, WebBrowser2}) {
    b->setGeometry(Twips(120, 5880, 10065, 1695));
    // Keeps the browser from following links inside the panel. The handler passes http, https and
    // mailto links to the system, and a link of another scheme, such as file, does nothing.
    b->setOpenLinks(false);
    connect(b, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
      const QString scheme = url.scheme().toLower();
      if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
          scheme == QLatin1String("mailto")) {
        platform().OpenUrl(S(url.toString()));
      }
    });
  }
  LblStatus = new QLabel(this);
  LblStatus->setObjectName(QStringLiteral("LblStatus"));
  // The label holds the body of a page as source text. Plain text keeps Qt from laying it out as
  // rich text.
  LblStatus->setTextFormat(Qt::PlainText);
  // Lies right of the client area, which ends at 10380 twips, and is hidden as well: the label
  // stores the fetch's outcome for Timer2_Timer and ChkInfo_Click and is not meant to be seen.
  LblStatus->setGeometry(Twips(10800, 240, 7095, 6135));
  LblStatus->setVisible(false);

  Timer2.setInterval(500);
  connect(&Timer2, &QTimer::timeout, this, &ZelvaMenu::Timer2_Timer);
  // Ticks arrive once an event loop runs, at the earliest during the splash. Until the fetch has
  // written to LblStatus they do nothing.
  Timer2.start();

  connect(BtnTutori, &QPushButton::clicked, this, &ZelvaMenu::BtnTutori_Click);
  connect(BtnVersion, &QPushButton::clicked, this, &ZelvaMenu::BtnVersion_Click);
  connect(BtnCancel, &QPushButton::clicked, this, &ZelvaMenu::BtnCancel_Click);
  connect(ChkInfo, &QCheckBox::toggled, this, &ZelvaMenu::ChkInfo_Click);
}

ZelvaMenu::~ZelvaMenu() = default;

int ZelvaMenu::ClientHeightTwips() const { return clientHeightTwips_; }

// ---- start-up ---------------------------------------------------------------------

bool ZelvaMenu::Form_Load() {
  // Comes before the other steps, since those write files that a running launcher uses too.
  if (platform().OtherInstanceRunning(InstanceOwners::ThisUser)) {
    // The user's running launcher comes to the front; the user is told of
    // it when it does not answer. Other users' launchers do not count.
    if (!platform().CallFirstInstance()) {
      platform().MsgBox("Korvanaゼルヴァ８のメニューはすでに起動しています．", vbInformation, kCaption);
    }
    st_.Ended = true;
    return false;
  }
  // Registered before the splash, so that a second start during the start-up is answered too.
  // BringToFront then raises the dialog that is open.
  platform().AnswerLaterInstances([this] { BringToFront(); });
  // The closing slash matters: file names are appended to AppPath directly, as with version.txt
  // below.
  st_.AppPath = WithSlash(st_.env.appPath.empty() ? FolderOf(sys::ExecutablePath()) : st_.env.appPath);
  if (st_.AppPath == "/") {
    platform().MsgBox("ルートディレクトリにインストールされています．\r\n\r\nサブディレクトリに再インストールしてください．",
                      vbCritical, "インストール先チェック");
    st_.Ended = true;
    return false;
  }

  StartInfoPanel();
  {
    // RunModal returns when the splash closes. The menu itself stays hidden until show() at the
    // end of the start-up.
    ZelvaSplash splash(this);
    RunModal(splash);
  }
  ApplyMenuSettings(st_.AppPath, true);
  launcher::LoadLauncherCadList(ResolveFile(st_.AppPath, kCadListFile), st_.Cad, &cadNotes_);
  FillComboCad();

  // The normal path: the program folder is the work folder. Any file that
  // cannot be written there sends the start-up to the per-user path.
  st_.WorkPath = st_.AppPath;
  st_.ProtectedInstall = 0;
  const bool writable = st_.env.programFolderWritable.value_or(FolderWritable(st_.AppPath));
  // From here the steps form a chain: each runs while `normal` still holds, and the first failure
  // skips the rest and leads to PerUserPath.
  bool normal = writable;
  // Set for a folder that cannot be written at all. When a single file fails later on, PerUserPath
  // is taken with the value still 0.
  if (!writable) st_.ProtectedInstall = -1;
  if (normal) normal = SaveCadList(ResolveFile(st_.WorkPath, kCadListFile), st_.Cad, kCadListNaming.Title,
                                   launcher::kLauncherCadRules) != CadListSave::Failed;
  // An existing version.txt is left as it is.
  if (normal && !FindFile(st_.AppPath, "version.txt")) {
    normal = launcher::WriteVersionTxt(st_.AppPath + "version.txt");
  }
  if (normal) {
    const Schedule s = CheckUpdateSchedule(st_.AppPath);
    // The prompt has ended the program through EndProgram already, so nothing more is set up.
    if (s == Schedule::End) return false;
    normal = s == Schedule::Continue;
  }
  if (normal) normal = RestoreDataTables(st_.AppPath, st_.AppPath);
  if (!normal && !PerUserPath()) return false;
  // Said after both paths, since PerUserPath may have read the list again, and before the menu
  // appears.
  SayCadListRead(st_.Cad, cadNotes_);
  show();
  return true;
}

// Repeats the start-up with a work folder outside the program folder: list, settings, schedule and
// shipped files. False means that the program has ended; main then returns ExitStatus.
bool ZelvaMenu::PerUserPath() {
  WorkFolderOptions options;
  options.appPath = st_.AppPath;
  options.dataHome = st_.env.dataHome;
  options.missingHomeTitle = "作業フォルダ設定";
  bool reread = false;
  // Called by SetUpWorkFolder when it reads a list. `reread` is captured by reference, so the
  // callback must not outlive this method.
  options.readCadList = [this, &reread](const std::string& path, CadList& cad) {
    launcher::LoadLauncherCadList(path, cad, &cadNotes_);
    reread = true;
  };
  options.cadListRules = launcher::kLauncherCadRules;
  const auto workPath = SetUpWorkFolder(options, st_.Cad);
  if (!workPath) {
    // The work folder could not be prepared: nothing can be saved there.
    st_.ExitStatus = kWorkFolderFailure;
    EndProgram();
    return false;
  }
  // Set before the steps below. SaveMenuSettings and BtnCmd_Click write to this folder from now
  // on.
  st_.WorkPath = *workPath;
  if (reread) FillComboCad();
  // False keeps the place and ticks already taken from the program folder when the work folder has
  // no settings file yet.
  ApplyMenuSettings(st_.WorkPath, false);

  const Schedule s = CheckUpdateSchedule(st_.WorkPath);
  if (s == Schedule::End) return false;
  // A failed schedule skips the copying, and both failures end in the same message.
  if (s == Schedule::Failed || !CopyShippedFiles(st_.AppPath, st_.WorkPath)) {
    platform().MsgBox(WorkFolderFailureText(st_.WorkPath), vbExclamation, "制限ユーザー用作業フォルダ設定");
    // Set before Form_Unload, which tries to save the menu settings and then ends the program.
    st_.ExitStatus = kWorkFolderFailure;
    Form_Unload();
    return false;
  }
  return true;
}

void ZelvaMenu::ApplyMenuSettings(const std::string& folder, bool fromProgramFolder) {
  launcher::MenuSettings m;
  // Starts from the ticks on the window, so a file that ends before its option lines leaves them
  // as they are.
  m.ChkEnd = ChkEnd->isChecked() ? 1 : 0;
  m.ChkInfo = ChkInfo->isChecked() ? 1 : 0;
  const auto file = FindFile(folder, launcher::kMenuSettingsFile);
  // Without a file in the work folder the place from the program folder
  // stands; without one in the program folder the window goes to 0, 0.
  if (!file && !fromProgramFolder) return;
  if (file) {
    launcher::ReadMenuSettings(*file, m);
    // The options first: the information panel's tick sets the window's
    // height, which a place centred on the screen goes by.
    ChkEnd->setChecked(m.ChkEnd != 0);
    ChkInfo->setChecked(m.ChkInfo != 0);
  }
  // A place on none of the screens (a saved one on a display unplugged or
  // made smaller, or 0, 0 in a layout with no screen there), or one that
  // shows only an edge of the window, would leave the window out of reach.
  launcher::KeepOnScreen(m, platform().ScreensTwips(), PixelsToTwips(width()), PixelsToTwips(height()),
                         FrameMarginsTwips(this));
  // The file keeps the frame's corner (SaveMenuSettings): the frame goes
  // back there, shown yet or not.
  MoveFrameTwips(this, m.Left, m.Top);
}

void ZelvaMenu::FillComboCad() {
  ComboCAD->clear();
  // Entry 0 is included, which makes the position in the box equal to the index in the list.
  // BtnCmd_Click relies on that when it stores the choice.
  for (int n = 0; n <= st_.Cad.CadCount(); ++n) ComboCAD->addItem(Q(st_.Cad.CadNames[static_cast<size_t>(n)]));
  // An index outside the list gives -1, which shows the box with nothing chosen.
  ComboCAD->setCurrentIndex(launcher::CadSelection(st_.Cad));
}

// Failed means that the file could not be read or written and sends the start-up to the other path
// or to its error message. End means that the prompt has ended the program.
ZelvaMenu::Schedule ZelvaMenu::CheckUpdateSchedule(const std::string& folder) {
  const launcher::DateTime now = st_.Now();
  // Automatic update off, the first interval and the present time: the values for lines the file
  // lacks, and the content of a new file.
  launcher::UpdateSchedule schedule{0, 0, DateTimeText(now)};
  if (auto file = FindFile(folder, launcher::kUpdateFile)) {
    if (!launcher::ReadUpdateIni(*file, schedule)) return Schedule::Failed;
    st_.AutoUpdate = schedule.AutoUpdate;
    st_.UpdateInterval = schedule.UpdateInterval;
    st_.LastUpdate = schedule.LastUpdate;
    // The prompt opens when the interval has passed. Declining it gives Continue, and the date in
    // the file is not changed here.
    if (launcher::UpdateDue(schedule, now) && ShowUpdatePrompt()) return Schedule::End;
    return Schedule::Continue;
  }
  st_.AutoUpdate = schedule.AutoUpdate;
  st_.UpdateInterval = schedule.UpdateInterval;
  st_.LastUpdate = schedule.LastUpdate;
  const std::string path = folder + launcher::kUpdateFile;
  // Without a file the schedule is written before the prompt, so a folder that takes no files is
  // found out before the user is asked anything.
  if (!launcher::WriteUpdateIni(path, schedule)) return Schedule::Failed;
  // Here the prompt does not depend on the tick or the interval.
  if (ShowUpdatePrompt()) return Schedule::End;
  // Writes the schedule again if the file is gone once the prompt has closed.
  if (!FindFile(folder, launcher::kUpdateFile) && !launcher::WriteUpdateIni(path, schedule)) {
    return Schedule::Failed;
  }
  return Schedule::Continue;
}

bool ZelvaMenu::ShowUpdatePrompt() {
  // Nothing is asked about an updater that is not installed.
  if (!launcher::UpdaterPresent(st_.AppPath)) return false;
  // The zel:: is needed: inside a widget the bare name finds QWidget::update(). The menu is made
  // the parent when it is visible, which it is not yet during Form_Load.
  zel::update prompt(st_, isVisible() ? this : nullptr);
  RunModal(prompt);
  // Whether the launcher is to end is read from the shared state, not from the dialog's result.
  if (!st_.Ended) return false;
  EndProgram();
  return true;
}

// ---- information panel -----------------------------------------------------------

void ZelvaMenu::StartInfoPanel() {
  const auto infoFile = FindFile(st_.AppPath, launcher::kNotNetInfoFile);
  // Without the file the value is 0 and the online page is fetched.
  const int suppress = infoFile ? launcher::ReadInfoSuppressValue(*infoFile) : 0;
  // Lets relative names in the local page, such as pictures, be found in the program folder.
  WebBrowser1->setSearchPaths({Q(st_.AppPath)});
  WebBrowser1->document()->setBaseUrl(QUrl::fromLocalFile(Q(st_.AppPath)));
  const auto pageFile = FindFile(st_.AppPath, "infoindex.html");
  if (auto page = pageFile ? ReadTextFile(*pageFile) : std::nullopt) WebBrowser1->setHtml(Q(*page));
  if (suppress == 0) {
    // Asked for once the first window is on the screen: setting up the
    // network and its encryption would hold that window back.
    AfterFirstPaint(this, [this] { FetchOnlinePage(); });
  } else {
    WebBrowser1->setVisible(true);
    WebBrowser2->setVisible(false);
  }
}

void ZelvaMenu::FetchOnlinePage() {
  const QUrl url(Q(st_.env.onlineUrl));
  if (st_.env.onlineUrl.empty() || !url.isValid()) {
    // One of kErrorTexts, so Timer2_Timer stops and the local page stays.
    LblStatus->setText(Q("ページを表示できません"));
    return;
  }
  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(url);
  // In milliseconds. A transfer that stalls for 10 seconds is aborted and reaches
  // OnlinePageFinished as an error.
  request.setTransferTimeout(10000);
  // Follows redirects, but not from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network_->get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply] { OnlinePageFinished(reply); });
}

void ZelvaMenu::OnlinePageFinished(QNetworkReply* reply) {
  // Scheduled first so that the early return below frees the reply too. It stays valid until
  // control is back in the event loop.
  reply->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // The status is 0 when the reply carries no HTTP status, and then the error code alone decides.
  if (reply->error() != QNetworkReply::NoError || (status != 0 && status != 200)) {
    // What a browser's own error page would say.
    const char* text = "ページを表示できません";
    if (status == 404 || reply->error() == QNetworkReply::ContentNotFoundError) {
      text = "ページが見つかりません";
    } else if (reply->error() == QNetworkReply::OperationCanceledError ||
               reply->error() == QNetworkReply::TimeoutError) {
      text = "取り消されたアクション";
    }
    LblStatus->setText(Q(text));
    return;
  }
  const QString page = DecodePage(reply->readAll());
  WebBrowser2->setHtml(page);
  // Puts the body into LblStatus. The next tick of Timer2 finds the mark there and swaps the
  // panels.
  WebBrowser2_DocumentComplete(BodyOf(page));
}

void ZelvaMenu::WebBrowser2_DocumentComplete(const std::string& bodyHtml) { LblStatus->setText(Q(bodyHtml)); }

void ZelvaMenu::Timer2_Timer() {
  const QString status = LblStatus->text();
  // Tested before the error texts, so a page that holds the mark and also one of those wordings
  // counts as loaded.
  if (status.contains(Q(kSuccessMark))) {
    // The online page replaces the local one, unless the panel is hidden.
    if (ChkInfo->isChecked()) {
      WebBrowser2->setVisible(true);
      WebBrowser1->setVisible(false);
    }
    // Stops with the panel hidden too: ChkInfo_Click looks for the mark itself when the panel is
    // shown again.
    Timer2.stop();
    return;
  }
  // Nothing has come back yet, and the next tick looks again.
  if (status.isEmpty()) return;
  for (const char* error : kErrorTexts) {
    if (status.contains(Q(error))) {
      Timer2.stop();
      return;
    }
  }
}

// Runs on toggled, that is on real changes, so the height added and the height taken away balance.
// A direct call without a change would shift the height by 1920 twips.
void ZelvaMenu::ChkInfo_Click() {
  if (ChkInfo->isChecked()) {
    clientHeightTwips_ += kInfoTwips;
    const bool online = LblStatus->text().contains(Q(kSuccessMark));
    WebBrowser2->setVisible(online);
    WebBrowser1->setVisible(!online);
  } else {
    clientHeightTwips_ -= kInfoTwips;
    WebBrowser1->setVisible(false);
    WebBrowser2->setVisible(false);
  }
  setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(clientHeightTwips_));
  // Keeps the panel at the same distance from the lower edge. At a client height of 7695 this
  // gives 7695 + 555 - 2370 = 5880, the top set in the constructor.
  const int top = clientHeightTwips_ + kFrameTwips - 2370;
  for (QTextBrowser* b : {WebBrowser1, WebBrowser2}) b->move(b->x(), TwipsToPixels(top));
}

// ---- buttons -------------------------------------------------------------------------

bool ZelvaMenu::SaveMenuSettings() {
  launcher::MenuSettings m;
  // x() and y() of a window give the corner of its frame, which is what ApplyMenuSettings moves
  // back. The client corner would shift the window by its borders at each start.
  m.Left = PixelsToTwips(x());
  m.Top = PixelsToTwips(y());
  m.ChkEnd = ChkEnd->isChecked() ? 1 : 0;
  m.ChkInfo = ChkInfo->isChecked() ? 1 : 0;
  return launcher::WriteMenuSettings(ResolveFile(st_.WorkPath, launcher::kMenuSettingsFile), m);
}

// Saves the menu settings and the CAD choice before starting the program, and starts nothing when
// either cannot be written. With 3 records and a stored index of 9, the box and CadSelection both
// give -1, so the 9 is written back.
void ZelvaMenu::BtnCmd_Click(int index) {
  if (index < 1 || index > 21) return;
  if (!SaveMenuSettings()) {
    platform().Beep();
    return;
  }
  // A number the list shows no entry for stays as the file holds it until
  // the user chooses an entry: a start alone changes no list.
  if (ComboCAD->currentIndex() != launcher::CadSelection(st_.Cad)) st_.Cad.CadIndex = ComboCAD->currentIndex();
  if (SaveCadList(ResolveFile(st_.WorkPath, kCadListFile), st_.Cad, kCaption, launcher::kLauncherCadRules) ==
      CadListSave::Failed) {
    platform().Beep();
    return;
  }
  const std::string name = kStartButtons[static_cast<size_t>(index)].program;
  const auto program = FindProgram(st_.AppPath, name);
  if (!program || !platform().StartProgram(*program, {}, st_.AppPath)) {
    // The data file manager gets a message of its own, the other programs a beep.
    if (index == kManagerIndex) {
      platform().MsgBox("データファイル管理プログラム(ZEL8_KANRI)が見つからないか起動できません。", vbExclamation,
                        kCaption);
    } else {
      platform().Beep();
    }
    return;
  }
  // Reached after a successful start, so a failed one leaves the menu open even with the tick set.
  if (ChkEnd->isChecked()) EndProgram();
}

void ZelvaMenu::BtnCancel_Click() {
  // Saves wherever the window stands, unlike Form_Unload. A failed save is told to the user and
  // does not keep the program open.
  SayIfSettingsNotWritten(SaveMenuSettings(), launcher::kMenuSettingsFile);
  EndProgram();
}

void ZelvaMenu::Form_Unload() {
  // A window more than 100 twips (about 7 pixels) beyond the left or top edge is not saved. At x =
  // -20 pixels, or -300 twips, the settings file keeps its former place and ticks.
  if (PixelsToTwips(x()) >= -100 && PixelsToTwips(y()) >= -100) {
    SayIfSettingsNotWritten(SaveMenuSettings(), launcher::kMenuSettingsFile);
  }
  EndProgram();
}

void ZelvaMenu::BtnTutori_Click() {
  const std::string page = st_.AppPath + "tut_html/tut_top.htm";
  if (!FileExists(page)) return;
  OpenTutorialDocument(page);
}

void ZelvaMenu::BtnVersion_Click() {
  Version dialog(st_, this);
  RunModal(dialog);
  // The dialog shares st_ and may have marked the launcher as ended. The window is closed here,
  // after the dialog has returned.
  if (st_.Ended) EndProgram();
}

void ZelvaMenu::BringToFront() {
  // While the start-up shows a dialog, the dialog is what comes up.
  QWidget* front = QApplication::activeModalWidget();
  if (!front) {
    // Between the dialogs of the start-up the menu is not ready, so it is not brought out early.
    if (!isVisible()) return;
    front = this;
  }
  if (front->isMinimized()) front->showNormal();
  front->raise();
  front->activateWindow();
}

void ZelvaMenu::EndProgram() {
  // Set before the window is hidden and quit() is called, so that a closeEvent that follows does
  // not save and end a second time.
  st_.Ended = true;
  Timer2.stop();
  hide();
  QCoreApplication::quit();
}

void ZelvaMenu::closeEvent(QCloseEvent* e) {
  // Closing from the title bar comes here first. After EndProgram the settings have been dealt
  // with and the event is merely accepted.
  if (!st_.Ended) Form_Unload();
  e->accept();
}

void ZelvaMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(20, 50, 95));
  g.setColorAt(1, QColor(60, 110, 165));
  p.fillRect(rect(), g);
  p.setPen(Qt::white);
  QFont title = JapaneseFont("ＭＳ Ｐゴシック", 18);
  title.setBold(true);
  p.setFont(title);
  p.drawText(Twips(120, 120, 6000, 600), Qt::AlignLeft | Qt::AlignVCenter, Q(kCaption));
  QFont group = JapaneseFont("ＭＳ Ｐゴシック", 10);
  group.setBold(true);
  p.setFont(group);
  // The group names stand left of the buttons: 960 and 4020 are the tops of the first spring and
  // the first cam button in kStartButtons and have to move with them.
  p.drawText(Twips(120, 960, 1600, 360), Qt::AlignLeft | Qt::AlignVCenter, Q("ばねの計算"));
  p.drawText(Twips(120, 4020, 1600, 360), Qt::AlignLeft | Qt::AlignVCenter, Q("カムの計算"));
  p.setPen(QColor(255, 255, 255, 90));
  p.drawLine(TwipsToPixels(120), TwipsToPixels(2250), TwipsToPixels(10185), TwipsToPixels(2250));
  // Runs between the tiles that end at 2370 + 1425 = 3795 and the cam buttons that start at 4020,
  // and stops short of the version button at 7320.
  p.drawLine(TwipsToPixels(120), TwipsToPixels(3900), TwipsToPixels(7100), TwipsToPixels(3900));
}

}  // namespace zel
