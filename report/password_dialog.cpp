/*
 * Asks for a password a second time in a modal box and reports the outcome through a string shared
 * with the caller. The constructor lays out icon, message, field and buttons and keeps a reference
 * to that string, which has to hold the expected password on entry and outlive the dialog. OK
 * closes the box on a match alone, while cancelling empties the string. PdfOutFromPart reads the
 * outcome from the string, not from the dialog's result code.
 */
#include "report/password_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/numeric_key_filter.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel::report {

PdfPassWordCheck::PdfPassWordCheck(std::string& lineBuf, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      lineBuf_(lineBuf) {
  setObjectName("PdfPassWordCheck");
  setWindowTitle(Q("ｐｄｆ出力：文書を開くパスワードの確認"));
  setModal(true);

  ImgKey = new QLabel(this);
  ImgKey->setObjectName("ImgKey");
  ImgKey->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  ImgKey->setAlignment(Qt::AlignTop);

  LblMessage = new QLabel(
      Q("文書を開くパスワードを確認してください。文書を開くときに必要になりますので、   "
        "このパスワードは必ずメモしておいてください。"),
      this);
  LblMessage->setObjectName("LblMessage");
  LblMessage->setWordWrap(true);
  // With its width fixed, the wrapped message has a definite height, from which the fixed-size
  // layout below can size the dialog.
  LblMessage->setFixedWidth(TwipsToPixels(4800));

  LblPass = new QLabel(Q("文書を開くパスワード"), this);
  TxtPass = new QLineEdit(this);
  TxtPass->setObjectName("TxtPass");
  TxtPass->setEchoMode(QLineEdit::Password);
  TxtPass->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
  TxtPass->setContextMenuPolicy(Qt::NoContextMenu);
  DeclareTextBox(TxtPass);

  BtnOK = new QPushButton(Q("OK"), this);
  BtnOK->setObjectName("BtnOK");
  BtnOK->setDefault(true);
  BtnCancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
  BtnCancel->setObjectName("BtnCancel");
  BtnOK->setMinimumWidth(TwipsToPixels(1215));
  BtnCancel->setMinimumWidth(TwipsToPixels(1215));

  auto* passRow = new QHBoxLayout;
  passRow->addWidget(LblPass);
  passRow->addWidget(TxtPass, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtnOK);
  buttons->addWidget(BtnCancel);
  auto* right = new QVBoxLayout;
  right->addWidget(LblMessage);
  right->addSpacing(8);
  right->addLayout(passRow);
  right->addSpacing(8);
  right->addLayout(buttons);
  auto* main = new QHBoxLayout(this);
  main->addWidget(ImgKey, 0, Qt::AlignTop);
  main->addSpacing(8);
  main->addLayout(right, 1);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  TxtPass->setFocus();
}

void PdfPassWordCheck::BtnOK_Click() {
  // A mismatch leaves lineBuf_ as it was and the dialog open, so the user can try again.
  if (S(TxtPass->text()) != lineBuf_) {
    platform().MsgBox("パスワードに間違いがありますので再入力してください。", vbExclamation,
                      "パスワードチェック");
    TxtPass->clear();
    TxtPass->setFocus();
    return;
  }
  TxtPass->clear();
  accept();
}

void PdfPassWordCheck::BtnCancel_Click() {
  // The emptied string is what tells the caller of the cancel, so it has to be cleared before the
  // dialog closes.
  lineBuf_.clear();
  TxtPass->clear();
  // The call names QDialog because the override of reject() leads back here; an unqualified call
  // would recurse without end.
  QDialog::reject();
}

void PdfPassWordCheck::reject() { BtnCancel_Click(); }

}  // namespace zel::report
