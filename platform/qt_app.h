// Start-up of a Qt program of the suite: the platform layer, the number form,
// Qt's own dialog texts in Japanese and the Japanese fonts.
#pragma once

#include <QFont>
#include <string>

class QApplication;

namespace zel {

// Installs the Qt platform layer for the rest of the run, sets the C
// library's number form back to the C locale's (the point as the decimal
// sign) whatever the desktop's locale, loads Qt's Japanese texts (standard
// buttons of message boxes and file dialogs) and sets the application font
// to IPA P Gothic, 9 points.
void InitApplication(QApplication& app);

// The IPA font standing in for a classic Japanese font name:
// "ＭＳ ゴシック" → IPAGothic, "ＭＳ Ｐゴシック" → IPAPGothic,
// "ＭＳ 明朝" → IPAMincho; any other name → IPAPGothic.
QFont JapaneseFont(const std::string& classicName, double points);

}  // namespace zel
