// The number box that edits one value of a row of a table (a shaft node's
// X or an element's diameter, a linkage node's coordinate).
//
// The row takes the box's number from every keystroke, but only a number:
// while the box holds none (HoldsNoNumber: a blank, a sign or a point alone)
// the row stands at the value it had before the edit, and leaving the box
// leaves it there. So a keystroke the user erased again never stays in the
// row, in the picture or in a saved file.
//
// The edit begins where the program puts the row's value into the box
// (HoldRowValue: the editors opened on a row, a page of rows shown) and
// where the user moves into the box (a click, Tab) while it holds a number.
// A value the program puts back into an open box (an undo step) is no new
// beginning: undoing back to a blank gives the row the value it stood at
// then.
#pragma once

#include <functional>

class QLineEdit;

namespace zel {

// Makes `box` a row editor; `rowValue` gives the value its row holds now,
// which is held where the user moves into the box holding a number.
void MakeRowEditor(QLineEdit* box, std::function<double()> rowValue);

// The row's value before the edit that begins now.
void HoldRowValue(QLineEdit* box, double value);

// The value the row takes from `box`: the number it holds, or the value
// held (HoldRowValue) while it holds no number.
double RowEditorValue(const QLineEdit* box);

}  // namespace zel
