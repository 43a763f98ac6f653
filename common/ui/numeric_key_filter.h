// The key filter of the numeric text boxes, and the one paste rule of every
// number box: a pasted text is taken whole or not at all.
#pragma once

#include <functional>
#include <string>

class QLineEdit;

namespace zel {

// Filters the keys typed into `box` with FilterNumericKey: mode 0 digits,
// 1 digits and "-", 2 digits and ".", 3 digits, "." and "-"; a paste goes
// through TakeNumberPaste. `keyLimit` is the program's key limit (0 until the
// first key sets it); it must outlive the box.
void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit);

// A paste into a number box: the pasted text (PastedText) replaces the box's
// text when the key filter in `mode` takes it whole, typed into the empty box
// (NumericPasteText), and `accepts`, when given, takes the result; `oldText`,
// when given, takes the box's text first, the old text of the change's undo
// step. Otherwise the box keeps its text, and a beep says so. True when the
// text went in.
bool PasteNumber(QLineEdit* box, int mode, double& keyLimit, std::string* oldText = nullptr,
                 const std::function<bool(const std::string&)>& accepts = {});

// The paste branch of a number box's key handler: when KeyAscii is the paste
// code (22, which the key hook gives for every way of pasting), PasteNumber
// and the key is dropped. True when KeyAscii was the paste code.
bool TakeNumberPaste(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string* oldText = nullptr,
                     const std::function<bool(const std::string&)>& accepts = {});

// The key-press handler of a calculator's number box: Ctrl+C copies the
// box's text, a paste replaces it when the key filter takes the pasted text
// whole (TakeNumberPaste), and every other key goes through FilterNumericKey
// in `mode`. `lastText` takes the text as it was before the key or the
// paste, the old text of the box's undo step.
void NumberBoxKeyPress(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string& lastText);

}  // namespace zel
