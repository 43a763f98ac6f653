// The comment dialog "計算結果解説" of the spring windows: up to five
// evaluation comments in boxes coloured as their findings, and "戻る".
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/canvas.h"

class QLabel;
class QPushButton;

namespace zel {

class BaneCom : public QDialog {
  Q_OBJECT
 public:
  explicit BaneCom(QWidget* owner = nullptr);

  QLabel* Label1 = nullptr;
  std::array<QLabel*, 5> LblComment{};
  QPushButton* btRet = nullptr;

  // Comments 1 to 5 into the boxes with their back colours; the other boxes
  // hidden.
  void ShowComments(const std::vector<std::pair<std::string, Color>>& comments);
  void btRet_Click();
};

}  // namespace zel
