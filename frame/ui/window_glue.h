// What ties a calculator's main window to its shared handlers: closing the
// window asks Form_Unload first, a new size runs Form_Resize, the window's
// own surface reports mouse moves (Form_MouseMove), Form_KeyPress turns
// Ctrl+Z and Ctrl+Y into undo and redo, the picture's mouse and wheel go to
// its view, the document commands' hooks that every window fills alike, and
// the window's place as its settings file keeps it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "common/report_settings.h"
#include "frame/data_file_commands.h"

class QRadioButton;
class QTabWidget;
class QWidget;

namespace zel {

class CalcMemory;
class MemoryFrame;
class PictureBox;
class UndoEngine;
class ViewController;
class WheelZoomTarget;

// Closing `window` (its close box, close()) runs `formUnload` first; true
// from it keeps the window open.
void OnClose(QWidget* window, std::function<bool()> formUnload);

// Runs `formResize` (Form_Resize) each time `window` gets a new size, after
// its layout has placed the central area.
void OnResize(QWidget* window, std::function<void()> formResize);

// A window's picture under its view: the picture's mouse goes to `view`
// (Pic1_MouseDown, Pic1_MouseMove, Pic1_MouseUp), the wheel over `window`
// zooms through `wheel`, and the picture's new size (its first showing too)
// runs `redraw`.
void ConnectViewPicture(QWidget* window, WheelZoomTarget* wheel, PictureBox* picture, ViewController& view,
                        std::function<void()> redraw);

// Runs `handler` when the mouse moves over `surface` itself or over a child
// that leaves the move to it, with or without a button held.
void OnSurfaceMouseMove(QWidget* surface, std::function<void()> handler);

// Form_KeyPress of a calculator window: key 26 (Ctrl+Z) runs undoRedo('U'),
// key 25 (Ctrl+Y) undoRedo('R'), and either key is then dropped; every other
// key passes.
void UndoRedoKeyPress(int& KeyAscii, const std::function<void(char direction)>& undoRedo);

// A window's PutBack undo hook that leaves the user where they are while the
// engine puts back an input a change wrote ('u', after the change itself):
// the pages of `window`'s tab controls and the focus stay where the change's
// own control left them, and neither the page handlers nor the boxes' focus
// handlers run for a page or a box passed on the way. Without it the next
// key typed would land in that input. In every direction, a box the user is
// in that the put back rewrites in passing (not the step's own box, which
// shows the value put back) keeps the focus with its whole text selected,
// so that the next key replaces what the box now shows; and a page brought
// back leaves the focus on its tabs, never on a button the user did not
// press.
using UndoPutBack = std::function<void(int item, int index, const std::string& value, char direction)>;
UndoPutBack PutBackInPlace(QWidget* window, UndoPutBack putBack);

// A tab step put back by undo or redo: `tabs` shows `page` (one it has) and
// the focus goes to its tabs, the control the step was made in, not to
// whatever control comes next after the user's control left sight.
void PutBackPage(QTabWidget* tabs, int page);

// What the document hooks that the windows fill alike reach.
struct WindowDocumentParts {
  // Its title shows the caption; Close closes it.
  QWidget* Window = nullptr;
  // After an open: recording on and the lists afresh; new data: `ResetData`,
  // then the lists afresh. Without it neither hook is filled.
  UndoEngine* Undo = nullptr;
  std::function<void()> ResetData{};
  // After a read: `FirstTab` (when given) shows its first page, then the
  // slot a memory read highlighted returns to its plain colour (MC disabled
  // with `DisableMc`) and the memory frame shows it. Without `Memory` only
  // the page.
  QTabWidget* const* FirstTab = nullptr;
  CalcMemory* Memory = nullptr;
  MemoryFrame* const* MemoryView = nullptr;
  bool DisableMc = false;
};
// The hooks from those parts, the open command's completion message naming
// the file read (CommandLineReadMessage), and the save's check of the
// window's named number boxes (NumberBoxesTaken). The window adds its own:
// the settings file, the read and the write (ReadWriteThrough) and what
// differs.
DocumentHooks WindowDocumentHooks(const WindowDocumentParts& parts);

// A window's place in twips as settings files keep it: the frame's top left
// corner with the client area's width and height.
ReportRect WindowPlaceTwips(const QWidget* window);
// The client area's place and size, for a window whose start gives the
// place back to the client area.
ReportRect ClientPlaceTwips(const QWidget* window);
// Puts `r` into a settings record's Left and Top, and Width and Height where
// the record keeps them.
template <class Place>
void StoreWindowPlace(Place& place, const ReportRect& r) {
  place.Left = r.Left;
  place.Top = r.Top;
  if constexpr (requires { place.Width; }) place.Width = r.Width;
  if constexpr (requires { place.Height; }) place.Height = r.Height;
}

// The number of the option selected in a set, as an undo step holds it;
// none while no option is selected.
std::optional<std::string> SelectedOptionText(std::span<QRadioButton* const> set);

}  // namespace zel
