// The free cam curve editor's data file (kind tag Z8CC, previous extension
// CC1): the frame's three head lines, the twenty curve records of the shared
// cam-curve module (no reserved "0" lines), the report title and the comment
// lines. A file is parsed whole into a copy before anything changes.
//
// The file is the user's document, so it keeps every row the user typed.
// A row whose T6 is above 0 is written as its curve (the breakpoints'
// values, as they are registered); an empty row as the empty record; any
// other row (a curve not finished yet) keeps its texts: the name and the
// comment in their quotes, each breakpoint as typed when it is a plain
// number (an empty box gives an empty line), otherwise its value. Read
// back, a curve shows its breakpoints in their shortest form, the empty
// record (six numbers 0) an empty row, and any other record its texts as
// they stand.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/cam_curve_file.h"
#include "frame/data_file_frame.h"

namespace zel::cam_curve {

inline constexpr const char* kBaseCaption = "任意カム曲線";

DataFileKind CamCurveDataKind();

// The eight texts of an editor row as its boxes hold them: the name, T1 to
// T6 and the comment. Rows of them are default-initialised (every text
// empty), never with "{}": clang 14 overflows its stack value-initialising
// the nested arrays that way.
using CamCurveBoxTexts = std::array<std::string, 8>;
using CamCurveBoxRows = std::array<CamCurveBoxTexts, kCamCurveRows>;

// The record a row's texts make (the breakpoints' values).
CamCurveRecord RecordOfTexts(const CamCurveBoxTexts& texts);
// The texts the editor shows for a registered record: a curve's name,
// breakpoints in their shortest form and comment; a row without a curve
// is empty.
CamCurveBoxTexts TextsOfCurve(const CamCurveRecord& record);

// What a data file holds.
struct CamCurveDocument {
  CamCurveBoxRows Rows;
  // Nothing when the file ends right after the records: title and comment
  // then keep their values.
  std::optional<std::string> Title, Comment;
};

std::string ComposeCamCurveDataFile(const CamCurveBoxRows& rows, const std::string& title,
                                    const std::string& comment);

struct CamCurveDataRead {
  DataFileStatus Status = DataFileStatus::NoName;
  CamCurveDocument Document;  // meaningful when Status is Read
  DataFileFault Fault;        // NotUnderstood: the line not understood
};
// Parses the lines of a data file: Refused when line 1 lacks "曲線";
// NotUnderstood when it ends inside the twenty records, a name or comment
// line is not a text in double quotes (blanks outside them aside) or a
// breakpoint line holds neither a number nor nothing ("1,450"), its Fault
// naming the line. A file that ends right after its title has an empty
// comment.
CamCurveDataRead ParseCamCurveDataFile(const std::vector<std::string>& lines);
CamCurveDataRead LoadCamCurveDataFile(const std::string& folder, const std::string& name);

}  // namespace zel::cam_curve
