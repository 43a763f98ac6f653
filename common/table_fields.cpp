#include "common/table_fields.h"

#include "common/text_helpers.h"

namespace zel {

std::optional<double> TableNumber(std::string_view field) { return ParseNumberText(field); }

std::optional<double> TableNumberOrZero(std::string_view field) {
  if (TrimBlanks(field).empty()) return 0.0;
  return ParseNumberText(field);
}

bool IsTableName(std::string_view field) { return !TrimBlanks(field).empty() && !ParseNumberText(field); }

}  // namespace zel
