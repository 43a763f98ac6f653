// The key filter of the numeric text boxes, the one paste rule of every
// number box (a pasted text is taken whole or not at all), the one rule of a
// text that is no number where a box's value is taken, and the declarations
// that say of every box of a window what it holds.
//
// Every line edit and editable list of a window or dialog is declared once:
// a text box (DeclareTextBox), which takes the user's text as it stands, or
// a number box, named by NameNumberBox, its keys going through the key
// filter (FilterBoxKey: half-width digits, point and sign alone, so that a
// full-width digit typed or committed by an input method is refused and
// never kept to be read as 0) and its blank declared: no number
// (RequireNumber) or the number it counts as, shown (ShowBlankAs).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/format.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace zel {

// Filters the keys typed into `box` with FilterBoxKey: mode 0 digits,
// 1 digits and "-", 2 digits and ".", 3 digits, "." and "-"; a paste goes
// through TakeNumberPaste. `keyLimit` is the program's key limit (0 until the
// first key sets it); it must outlive the box.
void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit);
// The same for an editable list that holds a number: its keys and an input
// method's text reach the list itself, its box's menu, paste and drop the box.
void InstallNumericKeyFilter(QComboBox* list, int mode, double* keyLimit);

// The most characters the user may put into `box`, by keys or by a paste;
// a box takes kNumberLineLength at most, whatever its length. Unlike QLineEdit's own limit it leaves the texts the program sets (a
// stored file's, an undo step's) whole, so that a box never shows a number
// cut short.
void LimitEnteredLength(QLineEdit* box, int length);

// FilterNumericKey for `key` typed into `box`, where the user types it: in
// place of the selection, else at the caret. A character that would make the
// text longer than the box takes (LimitEnteredLength, QLineEdit's own limit)
// is refused with the beep of a paste too long for the box: every key a
// number box refuses says so.
int FilterBoxKey(const QLineEdit* box, int key, int mode, double& keyLimit);

// A paste into a number box: the pasted text (PastedText) replaces the box's
// text when the key filter in `mode` takes it whole, typed into the empty box
// (NumericPasteText), it fits in the length the box takes, and `accepts`,
// when given, takes the result; `oldText`, when given, takes the box's text
// first, the old text of the change's undo step. Otherwise the box keeps its
// text, and a beep says so. True when the text went in.
bool PasteNumber(QLineEdit* box, int mode, double& keyLimit, std::string* oldText = nullptr,
                 const std::function<bool(const std::string&)>& accepts = {});

// The paste branch of a number box's key handler: when KeyAscii is the paste
// code (22, which the key hook gives for every way of pasting), PasteNumber
// and the key is dropped. True when KeyAscii was the paste code.
bool TakeNumberPaste(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string* oldText = nullptr,
                     const std::function<bool(const std::string&)>& accepts = {});

// The key-press handler of a calculator's number box: Ctrl+C copies the
// box's text, a paste replaces it when the key filter takes the pasted text
// whole (TakeNumberPaste), and every other key goes through FilterBoxKey in
// `mode`. `lastText` takes the text as it was before the key or the
// paste, the old text of the box's undo step.
void NumberBoxKeyPress(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string& lastText);

// Gives the number box `box` the caption its messages name it by; a
// function is asked each time, for a caption that follows a choice, a label
// gives its text at the time.
void NameNumberBox(QLineEdit* box, std::function<std::string()> caption);
void NameNumberBox(QLineEdit* box, const std::string& caption);
void NameNumberBox(QLineEdit* box, const QLabel* caption);
// The caption its messages name `box` by now ("" for a box not named).
std::string NumberBoxCaption(const QLineEdit* box);

// The one declaration of what a blank means in `box`, made once for each
// number box, this or ShowBlankAs. Here it is no number (IsNoNumberText
// with a number required), refused by name like a sign alone wherever the
// value is taken (a commit, a calculation, the outputs' gate, the memory, a
// save): the box edits a value that keeps its last number until the box
// holds one, and a blank is never taken as 0 nor as that last number.
// `when`, where given, is asked each time: a cell of a row left wholly empty
// needs no number.
void RequireNumber(QLineEdit* box, std::function<bool()> when = {});
// The same for a box whose blank is never a number but no entry at all (a
// colour left to its layer): a blank is taken as such everywhere, a sign
// alone refused by name.
void TakeBlankAsNoEntry(QLineEdit* box);

// The other side of that declaration: `box` takes a blank as `number` (a
// literal: 0, or such as a time of one step taken as 1), and shows that
// number in place of a blank, whatever puts the blank there (a key, a cut,
// a read, a continued start, an undo), so that the window shows at every
// moment the number its results and outputs use. The number comes as part
// of the change that emptied the box: one change of the text, one undo step
// of the window's, never one of its own. Left by the user's edit, it is
// selected, so that the next key replaces it. `when`, where
// given, is asked each time: a cell of a row left wholly empty is no entry,
// and stays blank; where it turns true for a blank box, ShowBlankNumber.
void ShowBlankAs(QLineEdit* box, const char* number, std::function<bool()> when = {});
void ShowBlankAsZero(QLineEdit* box, std::function<bool()> when = {});
// The same for a count that takes 0 as `number` too (the steps between two
// pauses of a run, at least one): a text that reads 0 shows it as a blank
// does.
void ShowBlankOrZeroAs(QLineEdit* box, const char* number);
// Puts the number ShowBlankAs declares into `box` when it is blank and its
// condition holds now; true when it did. The caller holds its undo.
bool ShowBlankNumber(QLineEdit* box);

// The range of numbers `box` holds (a margin within its spin bar's range, a
// width the report keeps in 16 bits), as declared for the box and the files
// that carry its value: where its value is taken (NumberBoxTaken), a number
// outside it is refused by name, with the range, as a text that is no
// number is, and the text stays. So nothing takes a number held to a range
// that the box does not show.
void HoldNumberRange(QLineEdit* box, const NumberRange& range);
// The same for a box whose number must be above `bound` (a size drawn, which
// 0 would leave out): a number not above it is refused by name.
void HoldNumberAbove(QLineEdit* box, double bound);

// A text box (DeclareTextBox): its text is the user's (a title, a comment,
// a name, a password, a file name), taken as it stands and never read as a
// number. An editable list of texts is declared by its box.
void DeclareTextBox(QLineEdit* box);
void DeclareTextBox(QComboBox* list);
bool IsTextBox(const QLineEdit* box);

// What a blank means in `box` by its declaration, for a window's checks of
// its boxes: undeclared, no number (RequireNumber) or the number shown for
// it (ShowBlankAs); `holds` is the declaration's condition now.
struct BlankMeaning {
  enum class Kind { Undeclared, NoNumber, Number };
  Kind kind = Kind::Undeclared;
  bool holds = false;
  std::string number;  // Kind::Number: the number shown for a blank
};
BlankMeaning BlankMeaningOf(const QLineEdit* box);

// The one test of a box's text: whether it is no number, by IsNoNumberText
// and the box's declaration (RequireNumber).
bool HoldsNoNumber(const QLineEdit* box);

// Where a live result or picture is computed from `boxes` as they stand:
// true when each of them holds a number (HoldsNoNumber). A result of a box
// that holds none would be one of a 0 the box does not show, or of the
// number it no longer shows: the caller shows nothing of it (an empty
// label, a blank picture, no output offered), as a command refuses the box
// (NumberBoxesTaken). The caller names the boxes the result is made from.
bool HoldNumbers(const std::vector<const QLineEdit*>& boxes);

// Where the program takes the value of `box` (a commit, a calculation, a
// save): false, after one message naming its caption, when its text is no
// number (HoldsNoNumber) or a number outside the range the box holds
// (HoldNumberRange); the text stays as the user left it, and the caller
// takes nothing from it.
bool NumberBoxTaken(const QLineEdit* box);

// The same for the boxes a command takes: the first of `boxes` in use (not
// hidden but as a page of a tab) whose text is no number gets the message,
// its tab pages come to the front and, when it is enabled, it gets the
// focus with its text selected; false then. Hidden boxes give no value to
// take.
bool NumberBoxesTaken(const std::vector<QLineEdit*>& boxes);
// Every named number box of the window `window` (its dialogs apart), in the
// order they were made.
bool NumberBoxesTaken(const QWidget* window);

// A command that must have the number itself in boxes whose blank the
// other paths take as "not entered" (a pulley moved along the distances the
// boxes give; a save keeps the blank): the boxes' declaration of their blank
// (RequireNumber) is no number while the command takes them.
class CommandTakingNumbers {
 public:
  // Declares the blank of each of `boxes` no number while this command
  // takes them, and an input not entered elsewhere.
  void RequireNumbers(const std::vector<QLineEdit*>& boxes);
  // True when each of `boxes` in use holds a number (NumberBoxesTaken, a
  // blank refused by name); the caller then runs the command.
  bool Taken(const std::vector<QLineEdit*>& boxes) const;

 private:
  std::shared_ptr<bool> taking_ = std::make_shared<bool>(false);
};

}  // namespace zel
