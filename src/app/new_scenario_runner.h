#pragma once
// The hook through which the File menu's New command shows the New dialog.
// The dialog runs modally; on confirmation it replaces the scenario with the
// new one (copying the current parameters when asked to) and returns true.
// A cancelled dialog returns false and leaves the scenario as it was.

#include <functional>

#include "scenario.h"

class QWidget;

namespace roz {

using NewScenarioRunner = std::function<bool(QWidget* parent, Scenario& scenario, bool copyParameters)>;

}  // namespace roz
