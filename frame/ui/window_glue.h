// What ties a calculator's main window to its shared handlers: closing the
// window asks Form_Unload first, the window's own surface reports mouse
// moves (Form_MouseMove), and Form_KeyPress turns Ctrl+Z and Ctrl+Y into
// undo and redo.
#pragma once

#include <functional>

class QWidget;

namespace zel {

// Closing `window` (its close box, close()) runs `formUnload` first; true
// from it keeps the window open.
void OnClose(QWidget* window, std::function<bool()> formUnload);

// Runs `handler` when the mouse moves over `surface` itself or over a child
// that leaves the move to it, with or without a button held.
void OnSurfaceMouseMove(QWidget* surface, std::function<void()> handler);

// Form_KeyPress of a calculator window: key 26 (Ctrl+Z) runs undoRedo('U'),
// key 25 (Ctrl+Y) undoRedo('R'), and either key is then dropped; every other
// key passes.
void UndoRedoKeyPress(int& KeyAscii, const std::function<void(char direction)>& undoRedo);

}  // namespace zel
