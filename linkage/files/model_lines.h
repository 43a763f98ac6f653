// The linkage model as lines, the part the data file and the settings file
// share: layers, base nodes, display values, the four shape lists, the
// import view, the nodes, the release nodes and the drive table, one value a
// line. The two files differ in the display values (order, and the drive
// kind box in the settings file only).
//
// Texts (layer names, page titles) are read as whole lines, so a comma or
// a leading quote comes back as typed; numbers and the display boxes' texts
// as whole lines too, blanks around them ignored, an empty line as 0: a line
// that is not what its place holds ("1,450", "abc") is refused, never read
// as another number.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/textio.h"
#include "common/unheld_texts.h"
#include "linkage/core/linkage_model.h"

namespace zel::linkage {

enum class ModelLayout { DataFile, Settings };

// What the lines hold of the controls rather than of the model: the texts
// of cmbLayK 1..20 (a slot's base node, empty when nothing is chosen) and of
// the release boxes of the elements shown.
struct ControlTexts {
  std::array<std::string, kElementSlots - 1> BaseNode;
  std::vector<std::string> Release;  // one per element, element 1 first
};

// The texts the controls show for a model with `elementCount` elements: a
// number above 0, else empty.
ControlTexts ControlTextsOf(const LinkageModel& model, int elementCount);

void WriteModelLines(TextWriter& w, const LinkageModel& m, const ControlTexts& controls,
                     ModelLayout layout);
// The names and titles the model's lines hold besides numbers (layer names,
// the layers of the imported shapes, the drive titles): a data file keeps a
// character CP932 has not as "?", and the save names such a text.
std::vector<KeptText> ModelLineTexts(const LinkageModel& m);

// A line source: the next line, nothing at the end of the file.
using NextLine = std::function<std::optional<std::string>()>;

// What was read besides the model.
struct ModelLinesRead {
  std::array<int, kElementSlots - 1> BaseNodes{};  // slots 2..21, read as numbers
  bool Complete = false;                           // every line up to the last drive row was there
};

// Strict reading (the data file): a line missing before the end of the drive
// rows, a text where a number is due, or a count above its capacity (3000
// shapes of a kind, 200 nodes, 21 release entries) throws DataFileError.
// Lenient reading (the settings file): a value that cannot be read keeps
// its target, a count beyond the capacity reads all its groups and keeps
// the first ones, and reading stops quietly at the end of the file.
ModelLinesRead ReadModelLines(const NextLine& next, LinkageModel& m, ModelLayout layout,
                              bool lenient);

}  // namespace zel::linkage
