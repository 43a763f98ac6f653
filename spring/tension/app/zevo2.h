// The tension spring calculator's main window Zevo2 "引張コイルばね" on the
// spring window base: its design-basis options, its seven input boxes with
// their ">" assistants, the wire-size list, the result tab with its labels,
// the picture options, the calculation and the spring picture, and its load
// handler, the start-up order of the program.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "spring/common/picture/spring_picture.h"
#include "spring/common/ui/spring_window.h"
#include "spring/tension/core/tension_data.h"
#include "spring/tension/files/tension_data_file.h"
#include "spring/tension/files/tension_settings.h"
#include "spring/tension/files/tension_undo.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

struct TensionResultView;

// What the tension spring gives the spring frame: caption, prefixes, data
// file kind and undo item table.
SpringWindowSetup TensionWindowSetup();

class Zevo2 : public SpringWindow {
  Q_OBJECT
 public:
  explicit Zevo2(ProgramState& st, QWidget* parent = nullptr);
  ~Zevo2() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  TensionSpringData Data;
  // The spring picture as the last drawing left it: its primitive list for
  // the outputs, its view for pan and zoom.
  SpringPicture Picture;
  // The data file of the window, also of its memory slots and snapshots,
  // and what the settings file keeps beside the data set.
  TensionDataFile DataFile{Data, st_.Report.ReportSettings};
  TensionSettings Settings;

  // ---- tab 1: design bases ----
  std::array<QRadioButton*, 2> OptLoad{};
  std::array<QRadioButton*, 3> OptDia{};
  std::array<QRadioButton*, 3> OptStress{};
  std::array<QRadioButton*, 5> OptBaneK{};
  std::array<QRadioButton*, 6> OptHook{};
  QLabel* LblLoad = nullptr;
  // ---- tab 2: inputs ----
  QLabel* LblDia = nullptr;
  QLabel* LblStress = nullptr;
  QLabel* LblBaneK = nullptr;
  std::array<QLabel*, 3> LblHook{};
  QLineEdit* TxtDia = nullptr;
  QLineEdit* TxtBaneK = nullptr;
  QLineEdit* TxtSetLen = nullptr;
  QLineEdit* TxtLoad = nullptr;
  QLineEdit* TxtLoadLen = nullptr;
  QLineEdit* TxtHook = nullptr;
  std::array<QPushButton*, 7> BtnGetSunpou{};
  std::array<QRadioButton*, 2> OptYuko{};
  QCheckBox* ChkSenkei = nullptr;
  // ---- tab 3: results ----
  QLabel* LblZai = nullptr;
  QLabel* LblG = nullptr;
  QLabel* LbldSen = nullptr;
  QLabel* LblLimitStress = nullptr;
  QLabel* LblDNai = nullptr;
  QLabel* LblDGai = nullptr;
  QLabel* LblDAve = nullptr;
  QLabel* LblNSou = nullptr;
  QLabel* LblK = nullptr;
  QGroupBox* FrameSet = nullptr;
  QLabel* LblSetLen = nullptr;
  QLabel* LblSetLoad = nullptr;
  QLabel* LblSetStress = nullptr;
  QLabel* LblSetLimit = nullptr;
  QLabel* LblUseLen = nullptr;
  QLabel* LblUseLoad = nullptr;
  QLabel* LblUseStress = nullptr;
  QLabel* LblUseLimit = nullptr;
  QLabel* LblInitLen = nullptr;
  QLabel* LblInitLoad = nullptr;
  QLabel* LblInitRange = nullptr;
  QLabel* LblW = nullptr;
  QLabel* LblC = nullptr;
  QLabel* LblCapper = nullptr;
  std::array<QLabel*, 2> LblWahle{};
  // ---- picture options ----
  QCheckBox* ChkHook = nullptr;

  // ---- handlers ----
  void OptLoad_Click(int index);
  void OptDia_Click(int index);
  void OptStress_Click(int index);
  void OptBaneK_Click(int index);
  void OptHook_Click(int index);
  void OptYuko_Click(int index);
  void ChkSenkei_Click();
  void BtnGetSunpou_Click(int index);
  void ChkHook_Click();
  void BtnClc_Click();
  void ShowTensionResults();
  void DrawTensionSpring();
  // The input reference figure on PicSanko.
  void DrawSanko() override;

  // ---- the window's own procedures for the spring frame ----
  void DrawSpringPicture() override { DrawTensionSpring(); }
  void ResetData() override;
  SpringFrameValues FrameValues() override;
  const MaterialTable& Materials() const override { return Data.Materials; }
  const WireDiameterList& Wires() const override { return Data.Wires; }
  void ConvertTypedTexts(int fromMode, int toMode) override;
  bool ForceBasis(int item, int basis) const override {
    return (item == kItemStress && basis == kWireStress) ||
           (item == kItemBaneK && (basis == kRateSetLoad || basis == kRateSpringRate || basis == kRateInitTension));
  }
  int BoxState(int boxItem) const override;
  bool RestatesSpring(int item) const override {
    return item == kItemDia || item == kItemStress || item == kItemBaneK;
  }
  // An undo step's value back into its control, on the tab that shows it.
  void PutBack(int item, const std::string& value, char direction) override;
  std::optional<std::string> UndoText(int item) override;
  // Its outputs (zevo2_outputs.cpp): the result table, the picture, the
  // fixed-list report and the data-sheet CSV.
  const SpringResults& Results() const override { return Data.Results; }
  const SpringPicture& LastPicture() const override { return Picture; }
  report::ReportProfile OutputReportProfile() override;
  void WriteDataSheetCsv(TextWriter& out) override;

  // The box texts into the data set, as the calculation reads them.
  void ReadBoxes();

  // ---- data files, settings, undo (zevo2_files.cpp) ----
  // The data set into the controls: the options (each running its handler,
  // the unit system applied as it stands), the box texts, the picture's
  // free length, the data's winding, the material row. The start and every
  // whole-data read run it.
  void ShowDataSet(const TensionBoxTexts& texts, int materialRow);
  // The settings file at start: false when there is none.
  bool ReadSettings();
  bool SaveSettings() override;
  // The boxes' texts as they stand.
  TensionBoxTexts BoxTexts() const;

 private:
  void BuildDesignTab();
  void BuildInputTab();
  void BuildResultTab();
  void BuildPictureOptions();
  void ConnectOwnHandlers();
  void WireFiles();
  void SetBoxText(QLineEdit* box, const std::string& text);
  void ShowResultView(const TensionResultView& view);
};

}  // namespace zel
