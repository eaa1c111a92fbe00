#pragma once
// How the grids' plain classes answer wrong input: a beep, and a message box
// with the exclamation icon. The windows pass one that goes through Prompts.

#include <string>

namespace roz {

class GridFeedback {
  public:
    virtual ~GridFeedback() = default;
    virtual void Beep() = 0;
    virtual void Message(const std::string& title, const std::string& text) = 0;
};

// The key codes the grids' key protocols are fed with: a typed character is
// its own code (a character outside ASCII is kOtherKey).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kOtherKey = 256;

}  // namespace roz
