// The key filter of the numeric text boxes, the one paste rule of every
// number box (a pasted text is taken whole or not at all) and the one rule
// of a text that is no number where a box's value is taken.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace zel {

// Filters the keys typed into `box` with FilterBoxKey: mode 0 digits,
// 1 digits and "-", 2 digits and ".", 3 digits, "." and "-"; a paste goes
// through TakeNumberPaste. `keyLimit` is the program's key limit (0 until the
// first key sets it); it must outlive the box.
void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit);

// The most characters the user may put into `box`, by keys or by a paste;
// a box takes kNumberLineLength at most, whatever its length. Unlike QLineEdit's own limit it leaves the texts the program sets (a
// stored file's, an undo step's) whole, so that a box never shows a number
// cut short.
void LimitEnteredLength(QLineEdit* box, int length);

// FilterNumericKey for `key` typed into `box`, where the user types it: in
// place of the selection, else at the caret. A character that would make the
// text longer than the box takes (LimitEnteredLength, QLineEdit's own limit)
// is dropped without a beep, as the box would drop it.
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

// The one declaration of what a blank means in `box`. Undeclared, a blank
// is the value the calculation takes (0, or an input not entered, an empty
// row), shown as such in every result beside it. Declared, it is no number
// (IsNoNumberText with a number required), refused by name like a sign
// alone wherever the value is taken (a commit, a calculation, the outputs'
// gate, the memory, a save): the box edits a value that keeps its last
// number until the box holds one, and a blank is never taken as 0 nor as
// that last number. `when`, where given, is asked each time: a cell of a
// row left wholly empty needs no number.
void RequireNumber(QLineEdit* box, std::function<bool()> when = {});

// The other side of that declaration: `box` takes a blank as 0 (it is not
// declared by RequireNumber), and shows that 0 once the focus leaves it
// blank, so that the window shows the number its results and outputs use.
// That 0 is no undo step: `undoSwitch`, the window's undo switch that is
// off while a step is put back (UndoGuard), is off while it is written, and
// must outlive the box. `when`, where given, is asked each time: a cell of
// a row left wholly empty is no entry, and stays blank.
void ShowBlankAsZero(QLineEdit* box, int& undoSwitch, std::function<bool()> when = {});
// The same for a box whose blank the calculation takes as another number
// (`number`, a literal), such as a time of one step taken as 1.
void ShowBlankAs(QLineEdit* box, const char* number, int& undoSwitch, std::function<bool()> when = {});
// Puts that 0 into `box` when it is blank (nothing but blanks); true when it
// did. The gear's shift coefficients do so at every change.
bool PutZeroIfBlank(QLineEdit* box);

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
// number (HoldsNoNumber); the text stays as the user left it, and the
// caller takes nothing from it.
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
// other paths take as "not entered" (a shaft or a pulley moved along the
// distances the boxes give; a save keeps the blank): while the command
// takes its boxes, each declares (RequireNumber) a blank no number.
class CommandTakingNumbers {
 public:
  // Declares the blank of each of `boxes` no number while this command
  // takes them; a box's own declaration gives way to this one.
  void RequireNumbers(const std::vector<QLineEdit*>& boxes);
  // True when each of `boxes` in use holds a number (NumberBoxesTaken, a
  // blank refused by name); the caller then runs the command.
  bool Taken(const std::vector<QLineEdit*>& boxes) const;

 private:
  std::shared_ptr<bool> taking_ = std::make_shared<bool>(false);
};

}  // namespace zel
