// The linkage model as lines, the part the data file and the settings file
// share: layers, base nodes, display values, the four shape lists, the
// import view, the nodes, the release nodes and the drive table, one value a
// line. The two files differ in the display values (order, and the drive
// kind box in the settings file only).
//
// The lines are read by the data files' one rule (LineCursor): texts (layer
// names, page titles) as whole lines, so a comma or a leading quote comes
// back as typed; every other line as what its place holds (a number, a
// display box's text, a whole number within what its control holds, a node
// number or a blank for none, a release box's text as the box held it), so
// that a line that is not ("1,450", "abc", "1.5" for a count) is refused,
// never read as another value.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/textio.h"
#include "common/unheld_texts.h"
#include "frame/data_file_frame.h"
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

// What was read besides the model.
struct ModelLinesRead {
  std::array<int, kElementSlots - 1> BaseNodes{};  // slots 2..21, read as numbers
};

// Reads the model's lines into `m`. A line that is not what its place holds,
// a count above its capacity (3000 shapes of a kind, 200 nodes, 21 release
// entries) or a line missing before the end of the drive rows throws
// DataFileError naming the line.
ModelLinesRead ReadModelLines(LineCursor& in, LinkageModel& m, ModelLayout layout);

}  // namespace zel::linkage
