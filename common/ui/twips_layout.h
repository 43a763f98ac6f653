// The building blocks of a calculator window laid out in twips, as its
// design gives every control's place: the place itself, and the plain
// button, caption, white result label and yellow table-row editor that the
// windows make by the dozen.
#pragma once

#include <optional>

#include "platform/platform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zel {

// Puts `w` at left, top with width and height, all in twips.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

// The place, in twips, of the frame of a window whose client area is
// `width` by `height` twips and whose frame's top-left corner was kept at
// `left`, `top` in its settings file (PlaceOnScreens over the connected
// screens): whole on the screen it overlaps most, moved as little as it
// takes, its title bar on that screen; a place on none of them (a display
// unplugged or made smaller since it was kept), or a side the file did not
// give, is centred on the primary screen.
struct TwipsPlace {
  double Left, Top;
};
TwipsPlace RestoredPlaceTwips(std::optional<double> left, std::optional<double> top, double width, double height,
                              const FrameMargins& frame = {});

// How far the frame the window system drew reaches beyond the client area
// of `window`, in twips; nothing before it drew one.
FrameMargins FrameMarginsTwips(const QWidget* window);

// Puts the top-left corner of the frame of `window` at left, top (twips),
// before the window is shown or after: the frame, not the client area,
// lands there once the window system has framed the window.
void MoveFrameTwips(QWidget* window, double left, double top);

// Moves `window`, its frame, to its restored place; a window with an owner
// (a calculator's dialog) centres on its owner's screen instead of the
// primary one.
void MoveWindowTwips(QWidget* window, std::optional<double> left, std::optional<double> top);
// Gives the client area of `window` the size `width` by `height` twips and
// the place `left`, `top`, for a window whose settings file keeps the client
// area's; the frame around it comes back whole on a screen, as a frame kept
// by its corner does.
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
