// The fields of the comma-separated data tables as their readers check a
// row. A table read under the name of another (the chain table as the
// tolerance table, a material table as the wire list) has texts where
// numbers belong, numbers where names belong, or too few fields: such a row
// is not a row of the table. A reader whose rows stand one a line passes
// over it; one whose records run on item by item across lines refuses the
// whole table, since nothing after a bad record can be told apart.
#pragma once

#include <optional>
#include <string_view>

namespace zel {

// A number field: a number and nothing else (blanks around it allowed).
// Nothing for a text, an empty field and a number beyond the double range.
std::optional<double> TableNumber(std::string_view field);

// As TableNumber, with an empty field (or one of blanks) read as 0.
std::optional<double> TableNumberOrZero(std::string_view field);

// A name field: a text that is not empty and not a number ("SS400",
// "炭素鋼・合金鋼", "M6"; not "25" or "").
bool IsTableName(std::string_view field);

}  // namespace zel
