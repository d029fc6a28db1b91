/*
 * Maps the gizmo state to text, anything but On reading "Off".
 */
#include "library/debug/DebugState.h"

std::string_view DebugStateName(DebugState state) {
    return state == DebugState::On ? "On" : "Off";
}
