// The cam calculator's two reference windows: "カム曲線解説" (CamCurv), the
// seven standard cam curves compared by their largest velocity,
// acceleration and jerk with a short characterisation each, and
// "評価項目解説" (CamHyoka), what the evaluation items after a calculation
// mean. Both are shown modally and closed with "戻る" (Enter or Esc).
#pragma once

#include <QDialog>

class QPushButton;

namespace zel::cam {

class CamCurv : public QDialog {
  Q_OBJECT
 public:
  explicit CamCurv(QWidget* parent = nullptr);
  QPushButton* BtnCancel = nullptr;
  void BtnCancel_Click() { reject(); }
};

class CamHyoka : public QDialog {
  Q_OBJECT
 public:
  explicit CamHyoka(QWidget* parent = nullptr);
  QPushButton* BtnCancel = nullptr;
  void BtnCancel_Click() { reject(); }
};

}  // namespace zel::cam
