#include "launcher/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "common/files.h"
#include "common/ui/modal.h"
#include "platform/platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kUpdateCaption = "Telmoraソフトウェアのライブアップデート";
constexpr const char* kUpdateTip = "インターネットで最新ファイルにアップデートします";

QRect Twips(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QLabel* LabelAt(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->move(TwipsToPixels(left), TwipsToPixels(top));
  label->adjustSize();
  return label;
}

void StyleAsLink(ClickLabel* label) {
  QFont f = label->font();
  f.setBold(true);
  f.setUnderline(true);
  label->setFont(f);
  label->setStyleSheet(QStringLiteral("color: blue;"));
  label->setCursor(Qt::PointingHandCursor);
  label->adjustSize();
}

}  // namespace

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(e);
}

// ---- splash -------------------------------------------------------------------

ZelvaSplash::ZelvaSplash(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ZelvaSplash"));
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setFixedSize(TwipsToPixels(6960), TwipsToPixels(3000));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
  Timer1.setInterval(2000);
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, &ZelvaSplash::Timer1_Timer);
  Timer1.start();
}

void ZelvaSplash::Timer1_Timer() { done(0); }

void ZelvaSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, width(), height());
  g.setColorAt(0, QColor(24, 64, 120));
  g.setColorAt(1, QColor(110, 170, 220));
  p.fillRect(rect(), g);
  p.setPen(QColor(255, 255, 255, 70));
  for (int i = 0; i < 6; ++i) {
    p.drawEllipse(QPoint(width() - 90, height() / 2), 30 + i * 22, 30 + i * 22);
  }
  p.setPen(Qt::white);
  p.setFont(JapaneseFont("ＭＳ Ｐゴシック", 26));
  p.drawText(QRect(30, 40, width() - 60, 70), Qt::AlignLeft | Qt::AlignVCenter, Q("Korvanaゼルヴァ８"));
  p.setFont(JapaneseFont("ＭＳ Ｐゴシック", 11));
  p.drawText(QRect(34, 110, width() - 60, 30), Qt::AlignLeft | Qt::AlignVCenter,
             Q("機械設計計算ソフトウェア"));
  p.drawText(QRect(34, height() - 40, width() - 60, 24), Qt::AlignLeft | Qt::AlignVCenter,
             Q("Version " + launcher::VersionText()));
}

void ZelvaSplash::mousePressEvent(QMouseEvent*) { done(0); }

void ZelvaSplash::keyPressEvent(QKeyEvent*) { done(0); }

// ---- update prompt --------------------------------------------------------------

update::update(LauncherState& st, QWidget* parent) : QDialog(parent), st_(st) {
  setObjectName(QStringLiteral("update"));
  setWindowTitle(Q(kUpdateCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(TwipsToPixels(5310), TwipsToPixels(1980));
  const char* lines[] = {"ソフトウェアの最新ファイルをインターネット経由で取得します。",
                         "インターネットに接続していることを確認してから実行して下さい。",
                         "なお、このコマンド選択メニューは一旦終了しますので",
                         "アップデートが完了してから再度メニューを起動して下さい。"};
  int top = 120;
  for (const char* line : lines) {
    LabelAt(this, Q(line), 240, top);
    top += 270;
  }
  BtnCancel = new QPushButton(Q("キャンセル"), this);
  BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
  BtnCancel->setGeometry(Twips(840, 1440, 1335, 375));
  BtnCancel->setDefault(true);
  BtnUpDate = new QPushButton(QStringLiteral("OK"), this);
  BtnUpDate->setObjectName(QStringLiteral("BtnUpDate"));
  BtnUpDate->setGeometry(Twips(3240, 1440, 1335, 375));
  BtnUpDate->setToolTip(Q(kUpdateTip));
  BtnUpDate->setAutoDefault(false);
  connect(BtnCancel, &QPushButton::clicked, this, &update::BtnCancel_Click);
  connect(BtnUpDate, &QPushButton::clicked, this, &update::BtnUpDate_Click);
}

void update::BtnCancel_Click() { done(0); }

void update::BtnUpDate_Click() {
  // The updater runs on its own; the launcher ends so that it can replace
  // the programs. Only a started updater ends the launcher and counts as an
  // update in the schedule.
  const auto program = FindProgram(st_.AppPath, launcher::kUpdaterName);
  if (!program || !platform().StartProgram(*program, {}, st_.AppPath)) {
    platform().MsgBox("アップデートプログラム(brisken_ud)が見つからないか起動できません。", vbExclamation,
                      kUpdateCaption);
    return;
  }
  launcher::UpdateSchedule schedule{st_.AutoUpdate, st_.UpdateInterval, DateTimeText(st_.Now())};
  launcher::WriteUpdateIni(ResolveFile(st_.WorkPath, launcher::kUpdateFile), schedule);
  st_.LastUpdate = schedule.LastUpdate;
  st_.Ended = true;
  done(1);
}

// ---- version and update schedule ---------------------------------------------------

Version::Version(LauncherState& st, QWidget* parent) : QDialog(parent), st_(st) {
  setObjectName(QStringLiteral("Version"));
  setWindowTitle(Q("ﾊﾞｰｼﾞｮﾝ情報／ｱｯﾌﾟﾃﾞｰﾄ設定"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(TwipsToPixels(6390), TwipsToPixels(4830));

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->setGeometry(Twips(120, 120, 6135, 4095));
  auto* tab0 = new QWidget;
  auto* tab1 = new QWidget;
  SSTab1->addTab(tab0, Q("バージョンアップ・アップデート設定"));
  SSTab1->addTab(tab1, Q("サポート情報"));

  QLabel* heading = LabelAt(tab0, Q("Korvanaシリーズ　機械設計計算ソフトウェア"), 480, 360);
  QFont big = heading->font();
  big.setBold(true);
  heading->setFont(big);
  heading->adjustSize();
  LblVersion = LabelAt(tab0, QString(), 600, 840);
  LblVersion->setObjectName(QStringLiteral("LblVersion"));
  ChkAutoUpdate = new QCheckBox(Q("自動ｱｯﾌﾟﾃﾞｰﾄを有効にする"), tab0);
  ChkAutoUpdate->setObjectName(QStringLiteral("ChkAutoUpdate"));
  ChkAutoUpdate->move(TwipsToPixels(480), TwipsToPixels(2400));
  ChkAutoUpdate->adjustSize();
  ComboDate = new QComboBox(tab0);
  ComboDate->setObjectName(QStringLiteral("ComboDate"));
  ComboDate->setEditable(false);
  for (const char* entry : {"  1", "  5", " 10", " 15", " 20", " 30"}) ComboDate->addItem(Q(entry));
  ComboDate->setGeometry(Twips(3600, 2370, 780, 315));
  ComboDate->setFont(JapaneseFont("ＭＳ ゴシック", 9));
  LabelAt(tab0, Q("日ごと"), 4440, 2400);
  BtnUpDate = new QPushButton(Q("手動ｱｯﾌﾟﾃﾞｰﾄ"), tab0);
  BtnUpDate->setObjectName(QStringLiteral("BtnUpDate"));
  BtnUpDate->setGeometry(Twips(840, 3000, 1800, 375));
  BtnUpDate->setToolTip(Q(kUpdateTip));
  BtnUpDate->setAutoDefault(false);

  LabelAt(tab1, Q("機械設計計算ソフトウェアの開発元"), 240, 240);
  LabelAt(tab1, QStringLiteral("URL: "), 1440, 600);
  LblURL[1] = new ClickLabel(Q(launcher::kMakerUrl), tab1);
  LblURL[1]->move(TwipsToPixels(2040), TwipsToPixels(600));
  LabelAt(tab1, Q("Korvanaシリーズ"), 360, 1080);
  LabelAt(tab1, Q("ソフトウェア　製品紹介／製品サポートページ"), 960, 1440);
  LabelAt(tab1, QStringLiteral("URL: "), 1440, 1800);
  LblURL[0] = new ClickLabel(Q(launcher::kProductUrl), tab1);
  LblURL[0]->move(TwipsToPixels(2040), TwipsToPixels(1800));
  FrmMail = new QGroupBox(tab1);
  FrmMail->setObjectName(QStringLiteral("FrmMail"));
  FrmMail->setGeometry(Twips(360, 2040, 5400, 1200));
  LabelAt(FrmMail, Q("技術的なご質問はこちらのメールアドレスへ"), 240, 240);
  LabelAt(FrmMail, QStringLiteral("E-MAIL: "), 600, 660);
  LblMailto = new ClickLabel(Q(launcher::kSupportMail), FrmMail);
  LblMailto->setObjectName(QStringLiteral("LblMailto"));
  LblMailto->move(TwipsToPixels(1560), TwipsToPixels(660));
  for (int i = 0; i < 2; ++i) {
    LblURL[static_cast<size_t>(i)]->setObjectName(QStringLiteral("LblURL_%1").arg(i));
    StyleAsLink(LblURL[static_cast<size_t>(i)]);
    connect(LblURL[static_cast<size_t>(i)], &ClickLabel::clicked, this, [this, i] { LblURL_Click(i); });
  }
  StyleAsLink(LblMailto);
  connect(LblMailto, &ClickLabel::clicked, this, &Version::LblMailto_Click);

  BtnOK = new QPushButton(QStringLiteral("OK"), this);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  BtnOK->setGeometry(Twips(5040, 4320, 1215, 375));
  BtnOK->setDefault(true);
  connect(BtnOK, &QPushButton::clicked, this, &Version::BtnOK_Click);
  connect(BtnUpDate, &QPushButton::clicked, this, &Version::BtnUpDate_Click);
  Form_Load();
}

void Version::Form_Load() {
  LblVersion->setText(Q("Korvanaゼルヴァ ﾊﾞｰｼﾞｮﾝ " + launcher::VersionText()));
  LblVersion->adjustSize();
  ChkAutoUpdate->setChecked(st_.AutoUpdate == 1);
  BtnUpDate->setEnabled(launcher::UpdaterPresent(st_.AppPath));
  // An index the list does not hold shows its nearest entry.
  ComboDate->setCurrentIndex(std::clamp(st_.UpdateInterval, 0, ComboDate->count() - 1));
}

void Version::TakeChoices() {
  st_.AutoUpdate = ChkAutoUpdate->isChecked() ? 1 : 0;
  st_.UpdateInterval = ComboDate->currentIndex();
}

void Version::BtnOK_Click() {
  TakeChoices();
  launcher::UpdateSchedule schedule{st_.AutoUpdate, st_.UpdateInterval, st_.LastUpdate};
  launcher::WriteUpdateIni(ResolveFile(st_.WorkPath, launcher::kUpdateFile), schedule);
  done(1);
}

void Version::BtnUpDate_Click() {
  if (!launcher::UpdaterPresent(st_.AppPath)) return;  // the button is off
  TakeChoices();
  zel::update prompt(st_, this);
  RunModal(prompt);
  if (st_.Ended) done(1);
}

void Version::LblMailto_Click() {
  platform().OpenUrl(std::string("mailto:") + launcher::kSupportMail + "?subject=ZELVA" +
                     launcher::VersionText() + "<件名を入れてください>");
}

void Version::LblURL_Click(int index) {
  platform().OpenUrl(S(LblURL[static_cast<size_t>(index)]->text()));
}

}  // namespace zel
