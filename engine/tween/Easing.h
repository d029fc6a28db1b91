#pragma once
// The easing curves of the tween facility: Penner's equations, single precision.

#include <array>
#include <cstddef>

#include "platform/EaseCurve.h"

namespace engine {

// What EaseCurve::Unset stands for: a tween that names no curve decelerates gently.
inline constexpr EaseCurve kDefaultEase = EaseCurve::OutQuad;

using EaseFunction = float (*)(float t);

// The default curve, inline so that the tween phase's common case makes no call; the table
// holds this same function, so both ways give the same bits.
inline float EaseOutQuad(float t) {
    const float u = 1 - t;
    return 1 - u * u;
}
inline constexpr std::size_t kEaseCurveCount = static_cast<std::size_t>(EaseCurve::InOutBounce) + 1;

// Indexed by EaseCurve, so that the tween phase pays one indirect call per tween.
extern const std::array<EaseFunction, kEaseCurveCount> kEaseFunctions;

// The eased value of `t` in [0, 1]: 0 at 0 and 1 at 1 for every curve; back and elastic
// overshoot in between. Back overshoots by 1.70158 (in-out: 1.70158 x 1.525); elastic has
// amplitude 1 and period 0.3 (in-out: 0.45).
inline float Ease(EaseCurve curve, float t) {
    return kEaseFunctions[static_cast<std::size_t>(curve)](t);
}

}  // namespace engine
