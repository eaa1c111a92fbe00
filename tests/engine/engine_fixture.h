#pragma once
// The engine tests' scenarios come from the shared builder; the separator
// guard sets the number symbols for tests that write text.

#include "number_symbols.h"
#include "scenario_builder.h"
#include "separator_guard.h"
