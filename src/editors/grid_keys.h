#pragma once
// The keys of a grid view as the grids' key protocols see them.

#include <optional>

class QKeyEvent;

namespace roz {

enum class GridCommand { None, Copy, Paste, Undo };

// Ctrl+C, Ctrl+V and Ctrl+Z (and the platform's other keys for them).
GridCommand GridCommandOf(const QKeyEvent& event);

// The code a key press feeds the key protocol with (a character, kKeyBackspace,
// kKeyEnter, kKeyEscape or kOtherKey), or nothing for the keys the view
// handles itself: moving the current cell, Tab, shortcuts with Ctrl or Alt,
// and modifier keys alone.
std::optional<int> GridKeyCode(const QKeyEvent& event);

}  // namespace roz
