// Texts wider than the field that shows them. A right-aligned field left to
// itself lets such a text run off its left edge, and a line edit set by the
// program scrolls to the text's end: either way a result of 12000.0000 in a
// narrow field reads "2000.0000", a wrong number without a word. The fields
// of the suite show such a text from its first character instead: whole, in
// a font up to a quarter smaller, when that is enough; else in their own
// font from the first character, cut at the right with "…". A field whose
// text is not shown whole in its own font has the whole text as its tooltip.
//
// The result labels (NewResultLabel), the cells of the tables (FlexGrid) and
// the boxes the program fills (ShowTextFromStart) all go through FitText.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

class QLineEdit;

namespace zel {

// How a text is drawn in a field.
struct FittedText {
  QFont Font;
  QString Text;
  // The text fits in the field's own font and is drawn as it stands.
  bool AsIs = true;
};

// How `text` is shown in `width` pixels in `font`: as it stands when it
// fits; else without its outer blanks (the sign place of a number), whole
// in the largest smaller font down to three quarters of the size that
// holds it; else in `font`, from its first character, cut at the right
// with "…".
FittedText FitText(const QString& text, const QFont& font, int width);

// A label that shows a one-line text too wide for it through FitText, and
// then has the whole text as its tooltip. Its text() stays what was set.
class ResultLabel : public QLabel {
 public:
  explicit ResultLabel(QWidget* parent = nullptr);

  // What the label paints: its text and font fitted to its room.
  FittedText Shown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The room of the text: the contents less the margin and, as a framed
  // label indents its text, half an "x" on either side.
  QRect TextRoom() const;
  bool Fits() const;
};

// A line edit whose text the program sets while the user is not in it shows
// a text too wide for it from its first character, not scrolled to its end;
// while the text does not fit, its tooltip is the whole text. Typing and
// pasting keep the caret where the user puts it.
void ShowTextFromStart(QLineEdit* box);
// The same for every line edit of `root` and its children (once each).
void ShowTextFromStart(QWidget* root);

}  // namespace zel
