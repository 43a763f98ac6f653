// The torsion spring calculator's main window Bane3 "ねじりコイルばね" on the
// spring window base: its design-basis options, its seven input boxes with
// their ">" assistants, the wire-size list, the result tab with its labels,
// the picture options (free or maximum angle, winding), the calculation, the
// material chart of the allowable bending stress and the spring picture, and
// its load handler, the start-up order of the program.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "spring/common/picture/spring_picture.h"
#include "spring/common/ui/spring_window.h"
#include "spring/torsion/core/torsion_data.h"
#include "spring/torsion/files/torsion_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

struct TorsionResultLabels;

// Undo items of the torsion window.
enum TorsionUndoItem : int {
  kTorsionItemTab = 1,
  kTorsionItemMaterial = 3,
  kTorsionItemDia = 4,
  kTorsionItemStress = 5,
  kTorsionItemBaneK = 6,
  kTorsionItemTxtDia = 7,  // TxtDia .. TxtArmL2: 7 .. 13
  kTorsionItemSenkei = 14,
  kTorsionItemComboSenkei = 15,
  kTorsionItemMemoryRead = 90,
};

// What the torsion spring gives the spring frame.
SpringWindowSetup TorsionWindowSetup();

class Bane3 : public SpringWindow {
  Q_OBJECT
 public:
  explicit Bane3(ProgramState& st, QWidget* parent = nullptr);
  ~Bane3() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  TorsionSpringData Data;
  // The data file of the open and save commands, the memory slots and the
  // undo snapshots.
  TorsionDataFile DataFile{Data, st_.Report.ReportSettings};
  // What ZEL8_BANE3.MNU keeps beside the data set.
  TorsionSettings Settings;
  SpringResults Results_;
  SpringPicture Picture;

  // ---- tab 1: design bases ----
  std::array<QRadioButton*, 3> OptDia{};
  std::array<QRadioButton*, 3> OptStress{};
  std::array<QRadioButton*, 3> OptBaneK{};
  // ---- tab 2: inputs ----
  QLabel* LblDia = nullptr;
  QLabel* LblStress = nullptr;
  QLabel* LblBaneK = nullptr;
  QLineEdit* TxtDia = nullptr;
  QLineEdit* TxtBaneK = nullptr;
  QLineEdit* TxtFreeAng = nullptr;
  QLineEdit* TxtMaxAng = nullptr;
  QLineEdit* TxtArmL1 = nullptr;
  QLineEdit* TxtArmL2 = nullptr;
  std::array<QPushButton*, 7> BtnGetSunpou{};
  QCheckBox* ChkSenkei = nullptr;
  // ---- tab 3: results ----
  QLabel *LblZai = nullptr, *LblE = nullptr, *LbldSen = nullptr, *LblLimitStress = nullptr;
  QLabel *LblDNai = nullptr, *LblDGai = nullptr, *LblDAve = nullptr, *LblNyuko = nullptr, *LblK = nullptr;
  QLabel *LblFreeAng = nullptr, *LblMaxAng = nullptr, *LblMaxTorque = nullptr, *LblMaxStress = nullptr;
  QLabel *LblMaxLimit = nullptr, *LblZaiLen = nullptr, *LblW = nullptr, *LblJumyo = nullptr;
  // ---- picture options: 0 "自由時", 1 "最大動作時" ----
  std::array<QRadioButton*, 2> OptAng{};
  int PictureAngle = 0;

  // ---- handlers ----
  void OptDia_Click(int index);
  void OptStress_Click(int index);
  void OptBaneK_Click(int index);
  void OptAng_Click(int index);
  void ChkSenkei_Click();
  void BtnGetSunpou_Click(int index);
  void BtnClc_Click();
  void ShowTorsionResults();
  void DrawTorsionSpring();
  // The input reference figure on PicSanko.
  void DrawSanko() override;

  // ---- the window's own procedures for the spring frame ----
  void DrawSpringPicture() override { DrawTorsionSpring(); }
  void DrawChartPicture(Canvas& pic, const MaterialChartInput& in) override;
  SpringUnitSystem UnitSystemFor(int unitMode) const override;
  void ResetData() override;
  SpringFrameValues FrameValues() override;
  const MaterialTable& Materials() const override { return Data.Materials; }
  const WireDiameterList& Wires() const override { return Data.Wires; }
  void ConvertTypedTexts(int fromMode, int toMode) override;
  bool ForceBasis(int item, int basis) const override {
    return (item == kTorsionItemStress && basis == kStressValue) || (item == kTorsionItemBaneK && basis != kRateTurns);
  }
  int BoxState(int boxItem) const override;
  bool RestatesSpring(int item) const override {
    return item == kTorsionItemDia || item == kTorsionItemStress || item == kTorsionItemBaneK;
  }
  void PutBack(int item, const std::string& value, char direction) override;
  std::optional<std::string> UndoText(int item) override;
  const SpringResults& Results() const override { return Results_; }
  const SpringPicture& LastPicture() const override { return Picture; }
  report::ReportProfile OutputReportProfile() override;
  void WriteCsvFile(TextWriter& out) override;

  // The box texts into the data set, as the calculation reads them.
  void ReadBoxes();

  bool ReadSettings();
  bool SaveSettings() override;
  // The boxes as they stand, in the data file's order.
  TorsionBoxTexts BoxTexts() const;

 private:
  void BuildDesignTab();
  void BuildInputTab();
  void BuildResultTab();
  void BuildPictureOptions();
  void ConnectOwnHandlers();
  void WireFiles();
  // The data set's options and texts into the controls, each option running
  // its handler; the winding as the data hold it, the angle shown to its
  // first choice.
  void ShowDataSet(int materialRow);
  void ShowResultLabels(const TorsionResultLabels& labels);
};

}  // namespace zel
