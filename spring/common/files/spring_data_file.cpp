#include "spring/common/files/spring_data_file.h"

#include "common/text_helpers.h"

namespace zel {

std::string OneField(const std::string& line) {
  if (TrimBlanks(line).empty()) return {};
  TextReader reader(line);
  std::string field = reader.InputItem();
  // A number box's text holds no comma, no quotes and no blanks at its
  // ends, even where a quoted field gave them: so it reads back as written.
  field = field.substr(0, field.find(','));
  for (std::string before; before != field;) {
    before = field;
    field = TrimBlanks(field);
    if (!field.empty() && field.front() == '"') field.erase(0, 1);
    if (!field.empty() && field.back() == '"') field.pop_back();
  }
  return field;
}

}  // namespace zel
