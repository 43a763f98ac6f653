// The key filter of the numeric text boxes.
#pragma once

class QLineEdit;

namespace zel {

// Filters the keys typed into `box` with FilterNumericKey: mode 0 digits,
// 1 digits and "-", 2 digits and ".", 3 digits, "." and "-". `keyLimit` is the
// program's key limit (0 until the first key sets it); it must outlive the box.
void InstallNumericKeyFilter(QLineEdit* box, int mode, double* keyLimit);

}  // namespace zel
