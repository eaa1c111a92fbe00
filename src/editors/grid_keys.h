#pragma once
// The keys of a grid view as the grids' key protocols see them.

#include <functional>
#include <optional>
#include <string>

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

// What a grid's form does with the keys of its view.
struct GridKeyActions {
    std::function<std::string()> CopyText;          // Ctrl+C: the text put on the clipboard
    std::function<void(const std::string&)> Paste;  // Ctrl+V: the clipboard's text
    std::function<bool()> Undo;                     // Ctrl+Z: true when something was taken back
    std::function<void(int)> KeyTyped;              // every other key of the key protocol
};

// Feeds one key press of a grid view to its form. Returns false for the keys
// the view handles itself (moving the current cell and the like); `changed`
// tells whether the form may have changed, so that the view shows it anew.
bool HandleGridKey(QKeyEvent& event, const GridKeyActions& actions, bool& changed);

}  // namespace roz
