// The building blocks of a calculator window laid out in twips, as its
// design gives every control's place: the place itself, and the plain
// button, caption, white result label and yellow table-row editor that the
// windows make by the dozen.
#pragma once

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zel {

// Puts `w` at left, top with width and height, all in twips.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

// The place, in twips, of a window `width` by `height` twips restored from
// its settings file at `left`, `top`, its frame not counted (with a frame:
// common/ui/frame_place.h): whole on the connected screen it overlaps most,
// moved as little as it takes, wherever that screen stands beside the
// primary one; a place on none of them (a display unplugged or made smaller
// since it was kept), or a side the file did not give, centres it on the
// primary screen.
struct TwipsPlace {
  double Left, Top;
};
TwipsPlace RestoredPlaceTwips(std::optional<double> left, std::optional<double> top, double width, double height);

// Moves `window`, its frame kept whole on the screen, to its restored place;
// a window larger than that screen (its size kept on a larger display) is
// made as small as it takes to fit, as far as its least size allows.
void MoveWindowTwips(QWidget* window, std::optional<double> left, std::optional<double> top);
// Gives the client area of `window` that place and the size `width` by
// `height` twips, for a window whose settings file keeps the client area's;
// made smaller, like MoveWindowTwips, where its screen is smaller.
void SetClientPlaceTwips(QWidget* window, std::optional<double> left, std::optional<double> top, double width,
                         double height);

// Where the picture of a window stands that takes the room the window's
// size leaves, in twips: its place, the window width less the picture
// width, the picture height at the design height, and the least width.
struct PictureFill {
  double Left, Top, WidthMargin, HeightAtDesign, MinWidth;
};
// The layout after a resize of such a window: a window smaller than
// `fill.MinWidth` by `designHeight` is made that large again, and false says
// so; else the picture stands at its place, as wide as the window less
// WidthMargin and as high as the window less designHeight plus
// HeightAtDesign, and the size grip `corner` at the bottom right of `area`.
bool FitPictureToWindow(QWidget* window, const PictureFill& fill, double designHeight, QWidget* picture,
                        QWidget* corner, QWidget* area);

// A push button that is never the dialog default; `tip` may be null.
QPushButton* NewButton(QWidget* parent, const char* caption, const char* tip = nullptr);

// A caption label.
QLabel* NewCaption(QWidget* parent, const char* text);

// A white, right-aligned result label with a single border, which shows a
// number too wide for it from its first digit (ResultLabel).
QLabel* NewResultLabel(QWidget* parent);

// The editor a table shows over its current row: yellow, in the gothic
// font, holding "0", hidden until the table opens it.
QLineEdit* NewRowEditor(QWidget* parent);

// The look of a row editor, a text box or a drop-down list: pale yellow in
// the gothic font, with a selected text or list entry in the highlight
// colours, which stay readable on the yellow.
void SetRowEditorLook(QWidget* editor);

}  // namespace zel
