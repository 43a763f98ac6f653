// The settings files of the screw tension and bearing life calculators,
// "Zel8_BOLT.MNU" and "ZEL8_BEARING.MNU" in the work folder: one value a
// line, holding the window place, the report window's rectangle and folders,
// the options and input texts of the last End, the report settings and, from
// the tail on, the heading values, title and comment.
//
// The two files differ only in how many option and text lines they hold, so
// one layout with those counts serves both. Texts are read as whole lines, so
// that a comma typed into a box never shifts the lines after it; the tail is
// read to its end and applied only when it has at least ten lines.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"

namespace zel {

struct CalcSettingsLayout {
  std::string FileName;             // written under this name, found without regard to case
  std::vector<int> OptionChoices;   // per option line, how many values it may take
  int TextLines = 0;                // input texts after the option lines
  int FirstBoxText = 0;             // the texts before it are a list's, the rest number boxes'
  // Whether a list's text names an entry of the table the options read
  // before it choose, in the work folder `workPath`, or is blank (none
  // chosen); nothing while that table cannot be read, and the text is taken
  // as written. A text that names no entry is not what its line holds, as
  // a row a table lacks is in every settings file. Null: any text.
  std::function<std::optional<bool>(const std::string& workPath, const std::vector<int>& options,
                                    const std::string& text)>
      ListNames;
};

// Zel8_BOLT.MNU: unit, thread kind, mode and torsion; the designation, one
// of the thread table of the kind, and the three boxes.
const CalcSettingsLayout& BoltSettingsLayout();
// ZEL8_BEARING.MNU: unit, bearing type and mode; the three boxes.
const CalcSettingsLayout& BearingSettingsLayout();


struct CalcSettings {
  double Left = 0, Top = 0;  // twips
  std::string CsvFolder;
  std::vector<int> Options;        // one per option line, 0 unless read
  std::vector<std::string> Texts;  // one per text line
  // Tail values this window carries without using them.
  std::string Spare1, Spare2;
  int SpareNumber = 0;
};

// A first start's values: the window centred by the caller, every option 0,
// empty texts.
CalcSettings DefaultCalcSettings(const CalcSettingsLayout& layout);

// What the file's lines can give (SettingsLines) applied over `s` and the
// program state (report settings, section widths, the assistant's
// rounding); the options and texts are the data set, taken whole or not at
// all. `badLines` held a byte that is no character.
SettingsNotes ApplyCalcSettings(const CalcSettingsLayout& layout, const std::vector<std::string>& lines,
                                CalcSettings& s, ProgramState& st, const std::vector<int>& badLines = {});

// The whole file as written (UTF-8, CR LF).
std::string ComposeCalcSettings(const CalcSettingsLayout& layout, const CalcSettings& s, const ProgramState& st);

// Reads the file from the work folder and names what it could not give;
// false when there is none (nothing changes).
bool ReadCalcSettings(const CalcSettingsLayout& layout, CalcSettings& s, ProgramState& st);
// Writes the file whole into the work folder; false when it could not be
// written (the old file stays).
bool SaveCalcSettings(const CalcSettingsLayout& layout, const CalcSettings& s, const ProgramState& st);

}  // namespace zel
