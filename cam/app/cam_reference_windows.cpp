#include "cam/app/cam_reference_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "common/ui/twips_layout.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel::cam {

namespace {

struct CurveRow {
  const char* name;
  const char* vm;
  const char* am;
  const char* jm;  // two lines where the positive and the negative value differ
  const char* note;
};

// The coefficients of the normalised standard curves, as the window shows them.
// Neither window carries a citation line: no published table was at hand to
// check these values against, and a line naming one would claim that check.
constexpr std::array<CurveRow, 7> kCurveRows{{
    {"等速度", " 1.00", "∞", "∞",
     "始端から終端までが同一速度を持つ。行程のタイミングはわかりやすいが始終端において加速度、速度が不連続になり大きな衝撃を生じ高速には使用できない。"},
    {"等加速度", " 2.00", "±4.00", "∞",
     "加速度の値が最小であるが、加速度が不連続であり、同じ不連続である単弦曲線より特性が劣るので今日ではほとんど用いられない。"},
    {"単弦", " 1.57", "±4.93", "+∞\n-15.5",
     "始終端において加速度が不連続になるため高速には使用できないが、低速用としてはVmやトルクが小さいので標準的に用いてよいとされる。"},
    {"サイクロイド", " 2.00", "±6.28", "±39.5",
     "ベステホルンの正弦曲線と呼ばれることもある。高速で軽荷重に適し、振動に優れた特性があるがAmが大きい欠点があり、Vmやトルクも大きい。"},
    {"変形台形", " 2.00", "±4.89", "±61.4",
     "サイクロイド曲線の加速度の山を低くするために考案された曲線で、従来のサイクロイド曲線に代わって用いられてきている。Amが小さいので高速軽荷重に適している。"},
    {"変形正弦", " 1.76", "±5.53", " +69.5\n -23.2",
     "重荷重のためにVmの値を低くするように考案された曲線で、バランスが良く負荷の性質が未知の場合にも適している。標準曲線として推奨されている。"},
    {"変形等速度", " 1.28", "±8.01", "+201.4\n-67.1",
     "緩衝曲線付きの等速度曲線であるがAmやJmが大きく同様に高速には適さない。等速部分が必要な場合か極端にVmを小さくしたいときに用いる。計算には緩衝区間を全行程の1/4とする標準的な値を採用している。"},
}};

constexpr const char* kHyokaText =
    "タイミング：各評価項目が発生するタイミングチャート上のタイミングです。\n"
    "発生位置：カム中心から右水平方向を0°とし、反時計まわりを正とするカム上の角度です。\n\n"
    "【のぼり行程最大圧力角】従節の運動方向と、カムが従節を押す方向とのなす角です。小さいほど良く、"
    "大きいと従節がかみ込みます。一般に直動従節で30°、揺動従節で45°が限度とされますが、従節の構造に"
    "よります。計算では最も問題となるのぼり行程の最大値のみを示しますが、くだり行程でも大きな圧力角が"
    "生じることがあります。対策はカムを大きくすること、直動従節ではオフセット（反時計まわりで正）、"
    "揺動従節ではアームの支点をカムの進行方向に対して後ろ側に置くことです。\n\n"
    "【凸側最小曲率半径】ローラ中心軌跡の曲率半径です。ローラ半径より小さいと切下げが生じます。"
    "接触（ヘルツ）応力を考えるとローラ半径の2倍以上が望まれます。\n\n"
    "【凹側最小曲率半径】カム輪郭の曲率半径です。カッタ半径がローラ半径より大きく、その値がカッタ半径より"
    "小さいと輪郭に切下げが生じます。輪郭はローラ中心軌跡から求めるため、ローラの浮き上がりは問題になりません。\n\n"
    "切下げが生じるとカムが与えるべき運動が得られません。行程角を大きくするか、カムを大きくすると曲率半径は大きくなります。";

// The common style of both windows: fixed border, no title-bar buttons,
// "戻る" the default and the cancel button.
QPushButton* StyleReferenceWindow(QDialog* d, const char* caption, int widthTwips, int heightTwips) {
  d->setWindowTitle(Q(caption));
  d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  d->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  auto* back = new QPushButton(Q("戻る"), d);
  back->setDefault(true);
  back->setAutoDefault(true);
  return back;
}

QLabel* Cell(const QString& text, QWidget* parent, bool centred, const QFont& font) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setWordWrap(true);
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setAutoFillBackground(true);
  l->setStyleSheet("background: white;");
  l->setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
  return l;
}

}  // namespace

CamCurv::CamCurv(QWidget* parent) : QDialog(parent) {
  BtnCancel = StyleReferenceWindow(this, "カム曲線解説", 11010, 6300);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  const QFont big = JapaneseFont("ＭＳ Ｐゴシック", 12);
  const QFont small = JapaneseFont("ＭＳ Ｐゴシック", 9);
  const char* heads[] = {"カム曲線名称", "最大速度     Vm", "最大加速度       Am", "最大躍動    Jm", "特徴"};
  for (int c = 0; c < 5; ++c) grid->addWidget(Cell(Q(heads[c]), this, true, small), 0, c);
  for (size_t r = 0; r < kCurveRows.size(); ++r) {
    const CurveRow& row = kCurveRows[r];
    const int gr = static_cast<int>(r) + 1;
    grid->addWidget(Cell(Q(row.name), this, false, big), gr, 0);
    grid->addWidget(Cell(Q(row.vm), this, true, big), gr, 1);
    grid->addWidget(Cell(Q(row.am), this, true, big), gr, 2);
    grid->addWidget(Cell(Q(row.jm), this, true, big), gr, 3);
    grid->addWidget(Cell(Q(row.note), this, false, small), gr, 4);
  }
  grid->setColumnStretch(4, 1);
  layout->addLayout(grid);
  layout->addWidget(BtnCancel, 0, Qt::AlignRight);
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
}

CamHyoka::CamHyoka(QWidget* parent) : QDialog(parent) {
  BtnCancel = StyleReferenceWindow(this, "評価項目解説", 10575, 5580);
  auto* layout = new QVBoxLayout(this);
  auto* image1 = new QLabel(Q(kHyokaText), this);
  image1->setObjectName("Image1");
  image1->setWordWrap(true);
  image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image1->setFrameStyle(QFrame::Box | QFrame::Plain);
  image1->setAutoFillBackground(true);
  image1->setStyleSheet("background: white; padding: 6px;");
  image1->setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
  image1->setFixedSize(672, 320);
  layout->addWidget(image1, 0, Qt::AlignHCenter);
  layout->addWidget(BtnCancel, 0, Qt::AlignRight);
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
}

}  // namespace zel::cam
