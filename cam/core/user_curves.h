// The user cam curves that the free cam curve editor registers in
// CamCurve1.dat, and the constants of the cam programs' start-up.
//
// CamCurve1.dat holds records of eight lines: the name in double quotes, T1
// to T6 one number a line, the comment in double quotes. The editor writes
// twenty records, an empty row as an empty name, six "0" and an empty
// comment. Records whose T6 is 0 are dropped from the segment lists, which
// show the kept ones in file order after the seven standard curves.
//
// A curve keeps the number of its record, the editor's row: "U03" is the
// editor's U03 in every list, and data name a user curve by that number
// (curve index 6 + U number). A place in the lists would name another curve
// as soon as a row above it is emptied; the number names the same curve, or
// a row no longer registered, which the read of the data then tells.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cam_curve_file.h"
#include "common/cam_laws.h"
#include "common/startup.h"

namespace zel::cam {

inline constexpr int kMaxUserCurves = 20;
inline constexpr const char* kUserCurveFile = "CamCurve1.dat";

// Entries 1..UserCurveCount are the kept curves in file order, the lists'
// places 7.. after the standard curves.
struct UserCurves {
  int UserCurveCount = 0;
  std::array<std::string, kMaxUserCurves + 1> UserCurveLabel;  // its U number and the name
  std::array<std::string, kMaxUserCurves + 1> UserCurveComment;
  std::array<CamCurveShape, kMaxUserCurves + 1> UserCurveT;  // entry 0 unused
  std::array<int, kMaxUserCurves + 1> UserCurveRow{};       // its U number: the record's place in the file
  bool operator==(const UserCurves&) const = default;
};

// Curve indices as data hold them: -1 none, 0..6 the standard curves,
// 6 + n the user curve numbered n ("U" n), whatever its place in the lists.
inline constexpr int kLastCurveIndex = kStandardCamCurves - 1 + kMaxUserCurves;
// The curve of an index; nothing for none or a user curve not registered.
std::optional<CamCurveShape> CurveOfIndex(int index, const UserCurves& curves);
// The place in a segment's list that shows curve `index`; -1 for none or a
// user curve the list lacks.
int CurveListPosition(int index, const UserCurves& curves);
// The curve index of place `position` of a segment's list; -1 for none.
int CurveAtListPosition(int position, const UserCurves& curves);
// A user curve index whose number the list lacks (a row emptied since).
bool CurveUnlisted(int index, const UserCurves& curves);

// How the messages name the curve box of segment row `row` (from 1):
// "工程3のカム曲線", or "全工程のカム曲線" while one curve serves all rows
// (`sameCurve` 1).
std::string SegmentCurveItem(int row, int sameCurve);

enum class UserCurveRead {
  Missing,  // no file: the list is unchanged
  Read,     // the list is the file's
  Broken,   // a record after twenty kept ones, a record cut off, or a T that
            // is not a number: the list holds the good records before it
};

// Reads the decoded content of a curve file into `curves` (replacing it).
// Blank lines between records and after the last are passed over.
// `brokenLine`, when given, learns the line a Broken file broke on (0 when
// it is not Broken, or could not be decoded).
UserCurveRead ParseUserCurves(std::string_view content, UserCurves& curves, int* brokenLine = nullptr);
// Reads `folder` (ending in "/") & "CamCurve1.dat". `badLines`, when given,
// receives the lines DecodeTableText names; `brokenLine` as ParseUserCurves.
UserCurveRead LoadUserCurves(const std::string& folder, UserCurves& curves, std::vector<int>* badLines = nullptr,
                             int* brokenLine = nullptr);

// The user curves at start-up: the program folder's file (a broken one keeps
// its good records), then, when the start-up moved to another work folder,
// that folder's file in place of it. A file that cannot be read whole (cut
// short, or a table of another layout under its name) is named in a message
// with the line it broke on and the lines that held a byte that is no
// character: in the work folder
// it ends the program; in the program folder, whose curves are then the
// list, its good records serve and the start goes on.
// Else a line of the file taken that held a byte that is no character is
// named, and the start goes on.
struct StartUpMessage {
  std::string title, text;
  bool ends = false;
};
std::optional<StartUpMessage> LoadStartUpCurves(const std::string& appPath,
                                                const std::string& workPath, int restrictedUser,
                                                UserCurves& curves);

// What the curve files LoadStartUpCurves chooses between hold now (both
// folders' bytes, a missing file told apart from an empty one): a running
// program reads its curves again when this changed, so that a curve the
// editor registered since the start is found, and one emptied there is no
// longer used.
std::string UserCurveFilesStamp(const std::string& appPath, const std::string& workPath, int restrictedUser);

// What the cam programs compile into the common start-up.
CalculatorConstants CamConstants();

}  // namespace zel::cam
