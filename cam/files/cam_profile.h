// The six plate cam programs as data. One window and one settings file
// serve all of them; everything in which they differ is a field of their
// profile: the caption and the follower, the dimension items, the file
// names and prefixes, the template folder, the timing chart's range table,
// the unit of the displacement captions and which output options a start
// restores.
#pragma once

#include <string>
#include <vector>

#include "cam/core/cam_calc.h"

namespace zel::cam {

enum class CamProgram { Cam06, Cam01, Cam05, Cam03, Cam04, Cam02 };

// One dimension box of the "カムデータ" tab.
struct CamItem {
  std::string Symbol;  // R, Rr, C, ...
  std::string Label;   // "カム基円半径(mm)"
  int KeyMode = 2;     // numeric key filter: 2 digits and ".", 3 also "-"
};

// One row of a timing chart's range table: up to and including Bound the
// grid runs from −Range to +Range in steps of Step.
struct ChartRangeRow {
  double Bound;
  int Range;
  int Step;
};

// Who reports the end of the cam-shape DXF output: the writer itself
// (folder & name & " に出力が完了しました．" or its failure, under
// "ＤＸＦ出力"), or the DXF button from the writer's OutputStatus (the same
// completion or the failure with the output-folder hint, under "DXF出力").
enum class DxfReportedBy { Writer, Button };
inline constexpr const char* kDxfWriterFailText = "ＤＸＦファイルの出力に失敗しました．";
inline constexpr const char* kDxfWriterTitle = "ＤＸＦ出力";

struct CamProgramProfile {
  CamProgram Program;
  std::string Form;         // "Cam06"
  std::string ProgramName;  // the executable, "Zel8_Cam06"
  std::string Caption;      // BaseCaption
  CamFollower Follower;
  std::vector<CamItem> Items;  // ItemCount = Items.size(); the last is the cutter
  std::string SnapshotPrefix;  // "CAM6TMP_"
  std::string MemoryPrefix;    // "ClcMemoCam6"
  std::string KindTag;         // "Z8C6"
  std::string PreviousExt;     // "C06"
  std::string SettingsFile;    // "ZEL8_CAM06.MNU"
  std::string PrintDocPrefix;  // "Korvanaゼルヴァ７・" or "Korvanaゼルヴァ・"
  // The default template is checked in the program folder's Template/ (only
  // the plain swinging follower) instead of the work folder's.
  bool TemplateInProgramFolder = false;
  // Which range table the timing chart takes (the plate cam's or the finer one).
  bool UseFineChartRanges = false;
  // The unit of the displacement captions and of the coordinate tables'
  // displacement column: "mm", or "deg" where the displacement is the swing
  // itself.
  std::string DisplacementUnit = "mm";
  // ChkTxtOut(4) (the comment) takes its remembered value at start; the
  // link-type and translating programs leave it checked.
  bool RestoreCommentOption = true;
  // The reference figure's title line under PicSamp.
  std::string FigureTitle;
  // How the cam-shape DXF output reports (the plain swinging follower's
  // button, the others' writer).
  DxfReportedBy DxfReporting = DxfReportedBy::Writer;

  int ItemCount() const { return static_cast<int>(Items.size()); }
  int CutterIndex() const { return ItemCount() - 1; }
  // "初期変位(mm)" / "初期変位(deg)", "相対変位(mm)" / "相対変位(deg)".
  std::string InitialDispCaption() const { return "初期変位(" + DisplacementUnit + ")"; }
  std::string SegmentDispCaption() const { return "相対変位(" + DisplacementUnit + ")"; }
  // The coordinate tables' displacement heading: "変位(mm)" / "変位(deg)".
  std::string CoordinateDispHeading() const { return "変位(" + DisplacementUnit + ")"; }
  const std::vector<ChartRangeRow>& ChartRanges() const;
};

// The profile of one program.
const CamProgramProfile& CamProfile(CamProgram program);
// All six, in the order of their issue: Cam06, Cam01, Cam05, Cam03, Cam04, Cam02.
const std::vector<CamProgram>& AllCamPrograms();

// The plate cam's chart range table and the translating follower's finer one.
const std::vector<ChartRangeRow>& PlateChartRanges();
const std::vector<ChartRangeRow>& FineChartRanges();
// The row of the largest absolute running displacement `m`.
ChartRangeRow ChartRangeFor(const std::vector<ChartRangeRow>& table, double m);

}  // namespace zel::cam
