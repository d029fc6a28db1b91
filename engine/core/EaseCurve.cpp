/*
 * Converts ease curves to and from their names through one table, in which a name's position is
 * its enum value.
 */
#include "platform/EaseCurve.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};
// Checks only the count, so two swapped names would still compile; the order has to be kept in
// step with the enum by hand.
static_assert(static_cast<std::size_t>(EaseCurve::InOutBounce) + 1 == kNames.size());
}  // namespace

std::string_view EaseCurveName(EaseCurve ease) {
    return kNames[static_cast<std::size_t>(ease)];
}

std::optional<EaseCurve> EaseCurveFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EaseCurve>(i);
    // The match is exact, case included, so "linear" ends up here.
    return std::nullopt;
}
