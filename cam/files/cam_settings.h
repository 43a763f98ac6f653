// The settings file of the cam programs (ZEL8_CAM06.MNU and its five
// siblings) in the work folder: window place, preview rectangle, the six
// folders, the whole last data set, the CAD/DXF layers, the timing chart's
// sizes, the output options and the report settings. One layout serves all
// six programs; only the name and the number of item lines differ.
//
//   1-4    window left, top, width, height (twips)   5-8  PreView rectangle
//   9-14   folders: data, BMP, PDF, CSV, HTML, DXF
//   15     item count N, then N item texts
//   +1..4  rotation, segment count K, initial displacement (box text), same curve
//   4K     per segment: start, end, displacement (box texts), curve index
//   14     layer names and colours 0..6     3  chart width, height, text height
//   5 + 5  ChkOut 0..4, ChkTxtOut 0..4
//   R1 …   the report block: template … title (R22), comment from R23 on;
//          its spare number (R16) holds the cutter tie and the output
//          interval chosen (SpareNumber)
// A file of K segments and a C-line comment has 68 + N + 4K + C lines.
//
// Reading goes through SettingsLines: lines 15 to the last segment line are
// the data set, taken whole or not at all. A count that the data model
// cannot hold (an item count other than the program's, segments outside
// 2..16) is damage, since nothing after it can be placed. A box's line
// gives back the box's text as it was written, a blank and a point alone
// too: a program reads what it wrote. The report block is applied only when it
// has at least 20 lines and is read whole however long the comment is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cam/files/cam_profile.h"
#include "common/program_state.h"
#include "frame/settings_lines.h"

namespace zel::cam {

inline constexpr int kMaxItems = 11;  // ItemText 0..10
inline constexpr int kLayerCount = 7;
inline constexpr int kOutputOptions = 5;
// ComboStep's list ("0.1" … " 10 ") and the position of " 1 ", chosen in a
// new window.
inline constexpr int kStepChoices = 7;
inline constexpr int kDefaultStepChoice = 3;

// The window's data model (the values ShowData puts into the controls).
// The boxes' values are their texts as the boxes hold them: a blank or a
// point alone, which the calculation and a save refuse by name, comes back
// as it was left, never as a 0 the box did not show.
struct CamData {
  int ItemCount = 0;
  std::array<std::string, kMaxItems> ItemText;
  int Rotation = 0;      // 0 clockwise, 1 counter-clockwise
  int SegmentCount = 0;  // 2..16 once set
  std::string InitialDisp = "0";  // TxtInit
  int SameCurve = 0;
  std::array<std::string, kSegmentSlots> SegStart, SegEnd, SegDisp;  // TxtSang, TxtEang, TxtDist
  std::array<int, kSegmentSlots> SegCurve{};  // -1: none chosen
  // ChkCutter "カッタ半径はローラ半径と等しいとする"; none where the file
  // read did not say it (one written before it was kept), and TiesCutter
  // tells it from the radii.
  std::optional<bool> CutterTied;
};

// Whether the data tie the cutter radius to the roller radius: as they say,
// else where the two texts are equal, so that data that do not say it keep
// their own cutter radius.
bool TiesCutter(const CamData& d);

// The defaults of new data (ResetData): N items "0", counter-clockwise, two
// segments of zeros with the first curve, one curve for all segments.
CamData NewCamData(int itemCount);

// What SaveSettings takes from the controls as they stand.
struct CamShownData {
  std::vector<std::string> ItemTexts;  // TxtData 0..N-1
  int Rotation = 0;
  int SegmentCount = 2;
  std::string InitialDisp = "0";  // TxtInit
  int SameCurve = 0;              // ChkType
  std::array<std::string, kMaxSegments> Sang, Eang, Dist;
  std::array<int, kMaxSegments> Curve{};  // list positions, -1 when none
  std::optional<bool> CutterTied;         // ChkCutter; none: not said
};

// The controls as ShowData fills them from a data set.
CamShownData ShownDataOf(const CamData& d);

// A timing chart size (ChartWidth, ChartHeight, ChartTextHeight, mm) the
// layer dialog takes and the chart files can be drawn at: above
// kChartSizeAbove.
inline constexpr double kChartSizeAbove = 0;
bool IsChartSize(double mm);

// Window state the file keeps beside the data and the program-wide state.
// The values are those of a first start.
struct CamSettings {
  bool HasWindowRect = false;
  ReportRect WindowRect;  // twips
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  double ChartWidth = 120, ChartHeight = 40, ChartTextHeight = 3;
  std::array<int, kOutputOptions> ChkOut{1, 1, 1, 1, 1};
  std::array<int, kOutputOptions> ChkTxtOut{1, 1, 1, 1, 1};
  int SunCadIndex = 2, SunRoundIndex = 2;
  std::string OutputFolder, OutputFileName;  // restored, used by no start
  // The spare number as read, less an output interval in its tens: it holds
  // the cutter tie, the ChkCutter value itself (1 tied, 0 the cutter's own
  // radius); any other value (the 2 of every file written before the tie
  // was kept) says none and is written back as read while the data do not
  // say it either.
  int SpareValue = 2;
  // The output interval (ComboStep's list position), kept beside the output
  // options it serves.
  int StepChoice = kDefaultStepChoice;

  // The folders of a first start: the work folder & "Sample".
  void SetStartFolders(ProgramState& st);
};

// The spare number written for a cutter tie (none: `spare` as read) and an
// output interval chosen: the tie in its last digit, the interval's list
// position counted from 1 in its tens, none for the interval of a new
// window, so that a file keeps the number every earlier file held until
// another interval is chosen.
int SpareNumber(const std::optional<bool>& tied, int spare, int stepChoice);
// Splits a spare number read into `s.SpareValue` (the tie's part, or the
// number as read) and `s.StepChoice`.
void TakeSpareNumber(int number, CamSettings& s);

// The layer presets (CAM, ROLLER, CUTTER, CAM_ETC, CHART, STROKE, CAM_CURVE).
void SetCamLayerDefaults(StartUpState& st);

// The whole content of the file (UTF-8, CR LF).
std::string ComposeCamSettings(const CamSettings& s, const CamShownData& shown,
                               const ProgramState& st);
// Writes WorkPath & the profile's settings file whole; false when it could
// not be written (the old file then stays; callers show nothing).
bool SaveCamSettings(const CamProgramProfile& profile, const CamSettings& s,
                     const CamShownData& shown, const ProgramState& st);

// Takes what the lines of a settings file of `profile`'s program can give
// (SettingsLines) into `s`, `data`, the layers and the report settings; a
// data set of another item count than the program's is named. `badLines`
// held a byte that is no character.
SettingsNotes ApplyCamSettings(const std::vector<std::string>& lines, const CamProgramProfile& profile,
                               CamSettings& s, CamData& data, ProgramState& st,
                               const std::vector<int>& badLines = {});
// Reads WorkPath & the profile's settings file and names what it could not
// give; false when there is none or it did not give the last run's data
// (ReadSettingsFile).
bool ReadCamSettings(const CamProgramProfile& profile, CamSettings& s, CamData& data,
                     ProgramState& st);

}  // namespace zel::cam
