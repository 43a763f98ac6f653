// The number box that edits one value of a row of a table (a shaft node's
// X or an element's diameter, a linkage node's coordinate, a layer colour,
// a drive row's step).
//
// The row takes the box's number from every keystroke, but only a number:
// while the box holds none (HoldsNoNumber: a blank, a sign or a point alone)
// the row stands at the value its edit began with, and leaving the box
// leaves it there. So a keystroke the user erased again never stays in the
// row, in the picture or in a saved file.
//
// An edit begins with the number the box shows wherever that number is
// not one being typed: each text the program puts into the box (the editors
// filled on a row, a page of rows shown, a step put back by undo or redo, a
// value an assistant hands over) and each move of the focus into or out of
// the box, by a click, a key or the program (Enter moving on to the next
// box). Undo that empties the box begins nothing: the row stands at the
// value the box last showed. A paste is typed (PasteNumber), not put, and
// so is what the program makes of the typing while it takes it (a colour
// capped at 255, an inner diameter bounded by the outer one).
#pragma once

class QLineEdit;

namespace zel {

// Makes `box` a row editor: the box itself sees each beginning.
void MakeRowEditor(QLineEdit* box);

// Begins the edit at the row's `value`, for a fill that may leave the box's
// text as it was (the row shown next holds the number the last one showed).
void HoldRowValue(QLineEdit* box, double value);

// The value the row takes from `box`: the number it holds, or the value
// its edit began with while it holds no number.
double RowEditorValue(const QLineEdit* box);

}  // namespace zel
