// The launcher's small windows: the splash, the version and update-schedule
// dialog and the update prompt.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <array>

#include "launcher/launcher_state.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QGroupBox;

namespace zel {

// A label that reports clicks (link labels).
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class ZelvaSplash : public QDialog {
  Q_OBJECT
 public:
  explicit ZelvaSplash(QWidget* parent = nullptr);
  QTimer Timer1;
  void Timer1_Timer();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// The update prompt. OK starts the updater and ends the launcher.
class update : public QDialog {
  Q_OBJECT
 public:
  explicit update(LauncherState& st, QWidget* parent = nullptr);
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnUpDate = nullptr;
  void BtnCancel_Click();
  void BtnUpDate_Click();

 private:
  LauncherState& st_;
};

class Version : public QDialog {
  Q_OBJECT
 public:
  explicit Version(LauncherState& st, QWidget* parent = nullptr);
  QTabWidget* SSTab1 = nullptr;
  QPushButton* BtnOK = nullptr;
  QLabel* LblVersion = nullptr;
  QCheckBox* ChkAutoUpdate = nullptr;
  QComboBox* ComboDate = nullptr;
  QPushButton* BtnUpDate = nullptr;
  std::array<ClickLabel*, 2> LblURL{};
  ClickLabel* LblMailto = nullptr;
  QGroupBox* FrmMail = nullptr;

  void Form_Load();
  void BtnOK_Click();
  void BtnUpDate_Click();
  void LblMailto_Click();
  void LblURL_Click(int index);

 private:
  void TakeChoices();
  LauncherState& st_;
};

}  // namespace zel
