#pragma once
// How the grids' plain classes answer wrong input: a beep, and a message box
// with the exclamation icon. The windows pass one that goes through Prompts.

#include <string>

#include "grid_form.h"

namespace roz {

class GridFeedback {
  public:
    virtual ~GridFeedback() = default;
    virtual void Beep() = 0;
    virtual void Message(const std::string& title, const std::string& text) = 0;
};

}  // namespace roz
