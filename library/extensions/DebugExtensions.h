#pragma once
// Log lines tinted for the log viewers that read colour tags.

#include <string_view>

#include "platform/Math.h"

namespace DebugExtensions {
// Logs "<color=#RRGGBB>" + message + "</color>" as an info line.
void Log(std::string_view message, const ColorRGBA& color);
}  // namespace DebugExtensions
