// The confirmation of the PDF open password: the user types the password a
// second time before the PDF is written. The expected password comes in the
// program's shared line buffer (LineBuf of the start-up part) and stays there
// when confirmed; Cancel empties it.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zel::report {

class PdfPassWordCheck : public QDialog {
  Q_OBJECT
 public:
  explicit PdfPassWordCheck(std::string& lineBuf, QWidget* owner = nullptr);

  QLabel* ImgKey = nullptr;
  QLabel* LblMessage = nullptr;
  QLabel* LblPass = nullptr;
  QLineEdit* TxtPass = nullptr;  // shows "*" for each character
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

  void BtnOK_Click();
  void BtnCancel_Click();

 protected:
  // Escape and the close box cancel: closing must not count as a confirmation.
  void reject() override;

 private:
  std::string& lineBuf_;
};

}  // namespace zel::report
