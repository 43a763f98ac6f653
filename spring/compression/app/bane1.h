// The compression spring calculator's main window Bane1 "圧縮コイルばね" on
// the spring window base: its design-basis options, its eight input boxes
// with their ">" assistants, the wire-size list, the result tab with its
// labels, the picture options (outline or section, four lengths), the
// calculation and the spring picture, and its load handler.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <array>
#include <string>

#include "spring/common/ui/spring_window.h"
#include "spring/compression/core/compression_data.h"
#include "spring/compression/files/compression_settings.h"
#include "spring/compression/picture/compression_picture.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

struct CompressionResultView;

// Undo items of the compression spring's inputs.
enum CompressionUndoItem : int {
  kCompItemTab = 1,
  kCompItemMaterial = 3,
  kCompItemLoad = 4,
  kCompItemDia = 5,
  kCompItemStress = 6,
  kCompItemBaneK = 7,
  kCompItemZaken = 8,
  kCompItemTxtDia = 9,
  kCompItemTxtStress = 10,
  kCompItemTxtBaneK = 11,
  kCompItemTxtSetLen = 12,
  kCompItemTxtLoad = 13,
  kCompItemTxtLoadLen = 14,
  kCompItemTxtZamaki = 15,
  kCompItemTxtZaken = 16,
  kCompItemYuko = 17,
  kCompItemSenkei = 18,
  kCompItemComboSenkei = 19,
  kCompItemMemoryRead = 90,
};

// Snapshot and memory-slot prefixes of the compression spring.
inline constexpr const char* kCompressionSnapshotPrefix = "BANE1TMP_";
inline constexpr const char* kCompressionMemoPrefix = "ClcMemoBane1";

// Caption, prefixes, data file kind ("Z8S1") and undo item table.
SpringWindowSetup CompressionWindowSetup();

class Bane1 : public SpringWindow {
  Q_OBJECT
 public:
  explicit Bane1(ProgramState& st, QWidget* parent = nullptr);
  ~Bane1() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  CompressionSpringData Data;
  // The data file of the open and save commands, the memory slots and the
  // undo snapshots.
  CompressionDataFile DataFile{Data, st_.Report.ReportSettings};
  // What ZEL8_BANE1.MNU keeps beside the data set.
  CompressionSettings Settings;
  // The last drawing: its list for the outputs, its view for pan and zoom.
  CompressionSpringPicture Picture;

  // ---- tab 1: design bases ----
  std::array<QRadioButton*, 2> OptLoad{};
  std::array<QRadioButton*, 3> OptDia{};
  std::array<QRadioButton*, 3> OptStress{};
  std::array<QRadioButton*, 3> OptBaneK{};
  std::array<QRadioButton*, 3> OptZaken{};
  QLabel* LblLoad = nullptr;
  // ---- tab 2: inputs ----
  QLabel* LblDia = nullptr;
  QLabel* LblStress = nullptr;
  QLabel* LblBaneK = nullptr;
  QLabel* LblZaken = nullptr;
  QLabel* LblZaken2 = nullptr;
  QLabel* LblZaken3 = nullptr;
  QLineEdit* TxtDia = nullptr;
  QLineEdit* TxtBaneK = nullptr;
  QLineEdit* TxtSetLen = nullptr;
  QLineEdit* TxtLoad = nullptr;
  QLineEdit* TxtLoadLen = nullptr;
  QLineEdit* TxtZamaki = nullptr;
  QLineEdit* TxtZaken = nullptr;
  std::array<QPushButton*, 7> BtnGetSunpou{};
  QCheckBox* ChkYuko = nullptr;
  QCheckBox* ChkSenkei = nullptr;
  // ---- tab 3: results ----
  QLabel *LblZai = nullptr, *LblG = nullptr, *LbldSen = nullptr, *LblLimitStress = nullptr;
  QLabel *LblDNai = nullptr, *LblDGai = nullptr, *LblDAve = nullptr;
  QLabel *LblNyuko = nullptr, *LblNSou = nullptr, *LblNSouZamaki = nullptr, *LblK = nullptr;
  QLabel *LblSetLen = nullptr, *LblSetLoad = nullptr, *LblSetStress = nullptr, *LblSetLimit = nullptr;
  QLabel *LblMaxLen = nullptr, *LblMaxLoad = nullptr, *LblMaxStress = nullptr, *LblMaxLimit = nullptr;
  QLabel *LblStickLen = nullptr, *LblStickLoad = nullptr, *LblStickStress = nullptr, *LblStickLimit = nullptr;
  QLabel *LblFreeLen = nullptr, *LblW = nullptr, *LblC = nullptr, *LblCapper = nullptr, *LblZakutu = nullptr;
  std::array<QLabel*, 2> LblWahle{};
  // ---- picture options: outline or section, and the four lengths (the
  // frame's three-length set stays hidden) ----
  std::array<QRadioButton*, 2> OptDraw{};
  std::array<QRadioButton*, 4> OptLen{};

  // ---- handlers ----
  void OptLoad_Click(int index);
  void OptDia_Click(int index);
  void OptStress_Click(int index);
  void OptBaneK_Click(int index);
  void OptZaken_Click(int index);
  void OptDraw_Click(int index);
  void ChkYuko_Click();
  void ChkSenkei_Click();
  void BtnGetSunpou_Click(int index);
  void BtnClc_Click();
  void ShowCompressionResults();
  void DrawCompressionSpring();
  // The input reference figure on PicSanko.
  void DrawSanko() override;

  // ---- the window's own procedures for the spring frame ----
  void DrawSpringPicture() override { DrawCompressionSpring(); }
  void ResetData() override;
  SpringFrameValues FrameValues() override;
  const MaterialTable& Materials() const override { return Data.Materials; }
  const WireDiameterList& Wires() const override { return Data.Wires; }
  void ConvertTypedTexts(int fromMode, int toMode) override;
  bool ForceBasis(int item, int basis) const override {
    return (item == kCompItemStress && basis == kCompWireStress) ||
           (item == kCompItemBaneK && (basis == kCompRateSetLoad || basis == kCompRateSpringRate));
  }
  int BoxState(int boxItem) const override;
  bool RestatesSpring(int item) const override {
    return item == kCompItemDia || item == kCompItemStress || item == kCompItemBaneK || item == kCompItemZaken;
  }
  void PutBack(int item, const std::string& value, char direction) override;
  std::optional<std::string> UndoText(int item) override;
  const SpringResults& Results() const override { return Data.Results; }
  const SpringPicture& LastPicture() const override { return Picture.Picture; }
  report::ReportProfile OutputReportProfile() override;
  void WriteDataSheetCsv(TextWriter& out) override;

  // The box texts into the data set, as the calculation reads them.
  void ReadBoxes();

  bool ReadSettings();
  bool SaveSettings() override;
  // The boxes as they stand, in the data file's order.
  CompressionBoxTexts BoxTexts() const;

 private:
  void BuildDesignTab();
  void BuildInputTab();
  void BuildResultTab();
  void BuildPictureOptions();
  void ConnectOwnHandlers();
  void WireFiles();
  // The data set's options and texts into the controls, each option running
  // its handler; the winding as the data hold it, the other picture options
  // to their first choices.
  void ShowDataSet(int materialRow);
  void ShowResultView(const CompressionResultView& view);
  int drawChoice_ = 0;
};

}  // namespace zel
