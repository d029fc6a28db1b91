#pragma once
// Whether the debug-only marker nodes (the gizmos) are shown.

#include <string_view>

enum class DebugState { On = 0, Off = 1 };

// "On" or "Off", as declared.
std::string_view DebugStateName(DebugState state);
