// The data file of the six cam programs: one body on the frame's data-file
// layout, the differences (caption, kind tag, previous extension, item
// count) taken from the program's profile. The same writer and reader serve
// open, save, the command line, the memory slots and the undo snapshots.
//
//   line 1..3  frame head: "Korvanaゼルヴァ・" & caption, kind tag, comment
//   4          item count N (9, 4, 7, 6, 7 or 5)
//   5..4+N     the dimension box texts as typed
//   next 4     rotation, segment count K (2..16), initial displacement, ChkType
//   4K lines   per segment: start, end, displacement (the box texts, a
//              number in the program's number form), curve list index
//   5 lines    reserved, none when the name ends in the previous extension:
//              the cutter tie (CutterTieLineValue), then "0" each
//   title, comment lines
//
// Line 1 must contain "板カム", line 2 must not be another cam program's
// kind tag or previous extension, and the item count must be the program's
// own, else the file belongs to another program and is refused: the sine and
// tangent types (7 items each) would otherwise take each other's pin
// positions as their link dimensions. A kind line of any other text (a file
// made by hand) is not looked at. A file is parsed whole into a copy of the
// data before anything changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cam/files/cam_profile.h"
#include "cam/files/cam_settings.h"
#include "cam/core/user_curves.h"
#include "common/table_fields.h"
#include "frame/data_file_frame.h"

namespace zel::cam {

inline constexpr const char* kCamNameCheck = "板カム";

// The cutter tie (ChkCutter) as the first reserved line keeps it: its value
// counted from 1 (1 the cutter's own radius, 2 tied), so that the 0 of every
// file written before it was kept says none.
int CutterTieLineValue(const std::optional<bool>& tied);
std::optional<bool> CutterTieOfLineValue(int value);

// The frame's kind of a program's data file.
DataFileKind CamDataFileKind(const CamProgramProfile& profile);

// The whole file (UTF-8, CR LF) of the data as the controls show it.
std::string ComposeCamDataFile(const CamProgramProfile& profile, const std::string& fileName,
                               const std::string& memo, const CamShownData& shown,
                               const std::string& title, const std::string& comment);

// Writes folder & name whole (CP932). An empty folder or name writes
// nothing and empties `name`. False when the file could not be written; an
// old file of that name then stays as it was.
bool WriteCamDataFile(const CamProgramProfile& profile, const std::string& folder, std::string& name,
                      const std::string& memo, const CamShownData& shown, const std::string& title,
                      const std::string& comment, FileForm form = FileForm::Exchange);

enum class CamReadStatus {
  Read,         // understood whole
  NotThisKind,  // no cam file, another cam program's kind line or item count
  Broken,       // a cam file of this program that ends early or holds a value out of place
};

struct CamFileContent {
  CamReadStatus Status = CamReadStatus::Broken;
  // What the frame found, for its message of a file not taken
  // (ShowDataFileFailure): NotThisKind is Refused.
  DataFileStatus Load = DataFileStatus::NoName;
  CamData Data;         // the previous data with the file's values in place
  DataFileFrame Frame;  // comment line, title and comment (HasReport false: keep the old ones)
  DataFileFault Fault;  // Broken: the line not understood
};

// Parses the lines of a file named `fileName` into new data (NewCamData):
// segment rows after the file's count are those of new data. A file not
// taken leaves `previous` as the content's data.
CamFileContent ParseCamDataFile(const CamProgramProfile& profile, const std::vector<std::string>& lines,
                                const std::string& fileName, const CamData& previous);

// The user curves the data name that the curve lists lack (a row emptied in
// CamCurve1.dat since, a file of another computer): one row for each segment
// shown (the first alone when one curve serves all) whose curve's U number
// `curves` do not hold, named by that number. The data keep the curve, which
// a save writes back; its box shows none.
std::vector<MissingRow> UnlistedCurves(const CamData& d, const UserCurves& curves);

// Reads and parses folder & name through the frame (LoadDataFileFrame); a
// file that cannot be read is Broken (Load: Unreadable), no folder or name
// Broken (Load: NoName).
CamFileContent ReadCamDataFile(const CamProgramProfile& profile, const std::string& folder,
                               const std::string& name, const CamData& previous);

}  // namespace zel::cam
