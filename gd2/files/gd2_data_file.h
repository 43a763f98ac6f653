// The GD² data file (kind "Z8GD"; files of the previous version carry the
// extension "GD1" and have the same layout). After the three head lines:
// the calculation title between double quotes, the parts table as 20 rows
// of fourteen cells one a line (an empty cell an empty line), then the
// report title and the comment lines. No reserved "0" lines in either kind.
// A file that ends right after the table is taken and keeps the current
// report title and comment; one that ends inside the table is not taken.
//
// Each cell is read as its whole line: a part name holding a comma comes
// back as it was written. A shape type is one of the shapes or empty, the
// cells of numbers a number or empty, and the results of a row holding a
// part (IsSummedCell) a number; any other line is named and the file is not
// taken.
#pragma once

#include <optional>
#include <string>

#include "frame/data_file_frame.h"
#include "gd2/core/gd2_table.h"

namespace zel::gd2 {

// What a data file holds besides the report title and comment.
struct Gd2Data {
  std::string Title;  // the calculation title (TxtTitle)
  PartsTable Table;
};

DataFileKind Gd2DataKind();

// What a cell of numbers keeps of its line, in the data file and in the
// settings file alike: the line as it stands, its leading blank too (a
// result as the part dialog formatted it), or the value within one pair of
// enclosing double quotes (a spreadsheet's "0.699417568"), whose number the
// totals then add up.
std::string NumberCellText(const std::string& line);

void WriteGd2Body(TextWriter& w, const Gd2Data& data);
// Parses the body into `data`; throws DataFileError when the file ends
// inside the table.
BodyEnd ReadGd2Body(LineCursor& in, Gd2Data& data);

// The content of a data file (UTF-8, CR LF).
std::string ComposeGd2DataFile(const Gd2Data& data, const std::string& reportTitle, const std::string& comment);

// A data file read whole: the data, and the report title and comment when
// the file has them.
struct LoadedGd2File {
  DataFileStatus Status = DataFileStatus::NoName;
  Gd2Data Data;
  std::optional<DataFileFrame> Frame;
  DataFileFault Fault;  // the line not understood
};
LoadedGd2File LoadGd2DataFile(const std::string& folder, const std::string& name);
// The same on lines already read (the fuzz target's entry).
LoadedGd2File ParseGd2DataFile(const std::vector<std::string>& lines, const std::string& name);

}  // namespace zel::gd2
