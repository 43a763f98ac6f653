// The editor's registration into CamCurve1.dat, which other programs may
// write while the editor runs (another editor, a hand in a text editor).
// The editor writes all twenty rows at once, so rows it shows as they were
// read would write back what the file held then over a curve registered
// since. A registration therefore reads the file again and compares it,
// row by row, with what the editor read (or last wrote) and with what the
// editor's boxes hold now:
//   - a row the other program left as it was takes the editor's row;
//   - a row only the other program changed takes the other program's, and
//     the editor shows it;
//   - a row both changed alike is that row;
//   - a row both changed otherwise is a conflict: nothing is written, so
//     that neither curve is lost.
// The lines past the twenty rows are the file's as it is now. Rows past
// the last complete record of a file now cut short are taken as unchanged,
// so a damaged file loses no curve the editor holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cam_curve/files/cam_curve_data_file.h"
#include "common/cam_curve_file.h"

namespace zel::cam_curve {

// What CamCurve1.dat held when the editor read or wrote it.
struct CurveFileState {
  CamCurveRows Rows{};
  int WholeRows = kCamCurveRows;  // the complete records read (ReadCamCurveRows)
  CamCurveFileRest Rest;
};

// The state of the file at `path`; nothing when it is not there or cannot be
// read.
std::optional<CurveFileState> ReadCurveFileState(const std::string& path);

// The record a registration writes for a row of boxes: its curve, or the
// empty record for a row that holds none (empty or not finished).
CamCurveRecord RegisteredRecord(const CamCurveBoxTexts& texts);

struct RegistrationPlan {
  CamCurveRows Rows{};    // what the registration writes
  CamCurveFileRest Rest;  // and keeps after the rows
  // Rows (from 1) only another program changed: the editor takes them.
  std::vector<int> Taken;
  // Rows (from 1) the editor and another program changed otherwise: the
  // registration writes nothing.
  std::vector<int> Conflicts;
};

// The registration of the editor's boxes `shown` over the file that held
// `read` when the editor read it and holds `now` (nothing: gone or
// unreadable, so the editor's rows are written as they are).
RegistrationPlan PlanRegistration(const CurveFileState& read, const CamCurveBoxRows& shown,
                                  const std::optional<CurveFileState>& now);

// The messages of a registration over a file another program changed:
// the rows taken into the editor, the rows in conflict.
std::string TakenRowsText(const std::vector<int>& rows);
std::string ConflictRowsText(const std::vector<int>& rows);

}  // namespace zel::cam_curve
