// The key filter of the numeric text boxes.
#pragma once

#include <string>

class QLineEdit;

namespace zel {

// Filters the keys typed into `box` with FilterNumericKey: mode 0 digits,
// 1 digits and "-", 2 digits and ".", 3 digits, "." and "-". `keyLimit` is the
// program's key limit (0 until the first key sets it); it must outlive the box.
void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit);

// The key-press handler of a calculator's number box: Ctrl+C copies the
// box's text, Ctrl+V replaces it with the clipboard's text as far as the key
// filter lets it through (FilterNumericText), and every other key goes
// through FilterNumericKey in `mode`. `lastText` takes the text as it was
// before the key, the old text of the box's undo step.
void NumberBoxKeyPress(QLineEdit* box, int& KeyAscii, int mode, double& keyLimit, std::string& lastText);

}  // namespace zel
