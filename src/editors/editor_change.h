#pragma once
// What a command of the parameter editor changed: the one notice the
// editor's listeners receive after it, naming every part it touched at once
// (a change by a percentage touches the curves, the value axis's range, the
// indicators and the undo snapshot together).

#include <cstdint>

#include "notice.h"

namespace roz {

enum class EditorPart : std::uint8_t {
    Curves = 1,      // the shown curves: working values, or the state or pair, sex or period shown
    AxisRange = 2,   // the schedule the value axis spans, or its values: the axis is fitted anew
    Indicators = 4,  // the two indicators (the editor's projection may have run again)
    Undo = 8,        // the one-step undo snapshot was taken or used
};

class EditorChanges : public PartSet<EditorPart, EditorChanges> {
  public:
    using PartSet::PartSet;
};

constexpr EditorChanges operator|(EditorPart a, EditorPart b) {
    return EditorChanges(a) | EditorChanges(b);
}

}  // namespace roz
