// Start-up of a Qt program of the suite: the platform layer, the number form,
// Qt's own dialog texts in Japanese and the Japanese fonts.
#pragma once

#include <QFont>
#include <QString>
#include <string>

class QApplication;

namespace zel {

// Installs the Qt platform layer for the rest of the run, sets the C
// library's number form back to the C locale's (the point as the decimal
// sign) whatever the desktop's locale, loads Qt's Japanese texts (standard
// buttons of message boxes and file dialogs), sets the application font to
// IPA P Gothic, 9 points, draws the captions of labels, buttons, frames,
// tabs and headings through WholeGlyphText, and lets an Alt and letter that
// nothing owns type nothing (DropUnownedAltKeys).
void InitApplication(QApplication& app);

// True when the glyph of `c` in `font` stands within its own place: its ink
// does not reach over the character before it. A character the font lacks
// counts as whole (another installed font draws it).
bool GlyphStandsWhole(QChar c, const QFont& font);

// A caption as it is drawn in `font`: a character whose glyph would not
// stand whole is drawn as its stand-in. The proportional gothic's
// semi-voiced mark "゜", which the captions use as the degree sign, sits
// over the character before it and is drawn as "°". The caption itself (as
// the program holds, copies and writes it) is not changed.
QString WholeGlyphText(const QString& text, const QFont& font);

// The IPA font standing in for a classic Japanese font name:
// "ＭＳ ゴシック" → IPAGothic, "ＭＳ Ｐゴシック" → IPAPGothic,
// "ＭＳ 明朝" → IPAMincho; any other name → IPAPGothic.
QFont JapaneseFont(const std::string& classicName, double points);

}  // namespace zel
