#include "spring/common/ui/bane_com.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "common/ui/twips_layout.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace zel {

BaneCom::BaneCom(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(Q("計算結果解説"));
  setFixedSize(TwipsToPixels(4545), TwipsToPixels(7065));
  Label1 = NewCaption(this, "ここでは一般論として計算結果を解説します。");
  PlaceTwips(Label1, 240, 120, 4095, 255);
  for (size_t i = 0; i < LblComment.size(); ++i) {
    auto* l = new QLabel(this);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(TwipsToPixels(45));
    l->setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
    PlaceTwips(l, 240, 360 + 1200 * static_cast<double>(i), 4095, 1095);
    LblComment[i] = l;
  }
  btRet = NewButton(this, "戻る");
  PlaceTwips(btRet, 240, 6480, 3975, 375);
  connect(btRet, &QPushButton::clicked, this, [this] { btRet_Click(); });
}

void BaneCom::ShowComments(const std::vector<std::pair<std::string, Color>>& comments) {
  for (size_t i = 0; i < LblComment.size(); ++i) {
    QLabel* l = LblComment[i];
    if (i >= comments.size()) {
      l->hide();
      continue;
    }
    l->setText(Q(comments[i].first));
    QPalette p = l->palette();
    const Color c = comments[i].second;
    p.setColor(QPalette::Window, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    l->setPalette(p);
    l->show();
  }
}

void BaneCom::btRet_Click() { accept(); }

}  // namespace zel
