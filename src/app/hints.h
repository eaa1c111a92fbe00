#pragma once
// The hint line of the main window: the text shown in InfoLabel while the
// mouse is over a tool button. The view buttons name the view their tag
// leads to.

#include <optional>
#include <string>
#include <string_view>

#include "view_controller.h"

namespace roz {

// The hint for the tool button with that object name; nothing when the
// button has no hint for its present tag (the line then stays as it is).
std::optional<std::string> ToolButtonHint(std::string_view buttonName, ViewKind button1Tag,
                                          ViewKind button2Tag, ViewKind button3Tag = ViewKind::Indicators);

}  // namespace roz
