// The launcher window: start buttons of the calculators and of the data-file
// manager, the CAD choice, two options and the information panel.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "launcher/launcher_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTextBrowser;

namespace zel {

// A start button: the program it starts (named as on Windows, found in the
// program folder without ".exe") and the name its picture shows.
struct StartButton {
  const char* program;
  const char* title;
  int left, top, width, height;  // twips
};
extern const std::array<StartButton, 22> kStartButtons;  // entries 1..21

class ZelvaMenu : public QWidget {
  Q_OBJECT
 public:
  explicit ZelvaMenu(LauncherState& st, QWidget* parent = nullptr);
  ~ZelvaMenu() override;

  // Everything between the start of the program and the window being shown.
  // False when the program is to end (its message, if any, was shown).
  bool Form_Load();

  void BtnCmd_Click(int index);
  void BtnCancel_Click();
  void Form_Unload();
  void BtnTutori_Click();
  void BtnVersion_Click();
  void ChkInfo_Click();
  void Timer2_Timer();
  // The online page has loaded: `bodyHtml` is its body as received.
  void WebBrowser2_DocumentComplete(const std::string& bodyHtml);

  std::array<QPushButton*, 22> BtnCmd{};  // 1..21
  QPushButton* BtnTutori = nullptr;
  QPushButton* BtnVersion = nullptr;
  QPushButton* BtnCancel = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* ComboCAD = nullptr;
  QCheckBox* ChkEnd = nullptr;
  QCheckBox* ChkInfo = nullptr;
  QTextBrowser* WebBrowser1 = nullptr;
  QTextBrowser* WebBrowser2 = nullptr;
  QLabel* LblStatus = nullptr;
  QTimer Timer2;

  // The client height in twips (the window grows and shrinks with ChkInfo).
  int ClientHeightTwips() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  enum class Schedule { Continue, Failed, End };
  void StartInfoPanel();
  void FetchOnlinePage();
  void OnlinePageFinished(QNetworkReply* reply);
  void ApplyMenuSettings(const std::string& folder, bool fromProgramFolder);
  void FillComboCad();
  Schedule CheckUpdateSchedule(const std::string& folder);
  bool ShowUpdatePrompt();  // true when the launcher is to end
  void BringToFront();      // a second launcher was started
  bool SaveMenuSettings();
  bool PerUserPath();
  void EndProgram();

  LauncherState& st_;
  // What the read of the CAD list in use found, said when the start ends.
  TableNotes cadNotes_;
  QNetworkAccessManager* network_ = nullptr;
  int clientHeightTwips_ = 7695;
};

}  // namespace zel
