#pragma once
// Tuning values of the grid and the agents come from content; one outside its limits is
// replaced by a safe value, and the log names the owner and the field.

#include <cmath>
#include <string>
#include <string_view>

namespace engine {

inline bool IsPositive(float v) {
    return v > 0 && std::isfinite(v);
}
inline bool IsNotNegative(float v) {
    return v >= 0 && std::isfinite(v);
}

// A value as the log writes it.
std::string LogNumber(float value);

// Returns `value` when `withinLimits`, else logs "Navigation: <owner> '<name>' <field> must be
// <limit> (got ...); using ..." (without the name when it is empty) and returns `fallback`.
float CheckedField(float value, bool withinLimits, float fallback, std::string_view owner,
                   std::string_view name, std::string_view field, std::string_view limit);

}  // namespace engine
