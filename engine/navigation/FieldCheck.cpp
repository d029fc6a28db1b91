/*
 * Formats a tuning value for the log and swaps it for a fallback when the caller's own limit test
 * has failed.
 */
#include "engine/navigation/FieldCheck.h"

#include <cstdio>

#include "platform/Log.h"

namespace engine {

std::string LogNumber(float value) {
    char text[32];
    // %g keeps six significant digits, so 0.3f reads as 0.3 and a NaN still gives readable text.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

float CheckedField(float value, bool withinLimits, float fallback, std::string_view owner,
                   std::string_view name, std::string_view field, std::string_view limit) {
    if (withinLimits) return value;
    std::string line = "Navigation: ";
    line.append(owner);
    if (!name.empty()) line.append(" '").append(name).append("'");
    line.append(" ").append(field).append(" must be ").append(limit);
    line.append(" (got ").append(LogNumber(value)).append("); using ").append(LogNumber(fallback));
    Log::Error(line);
    return fallback;
}

}  // namespace engine
