#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

// Every family is written once as its "in" curve; "out" is the in curve mirrored, and
// "in-out" runs the in curve to the middle and the mirrored one after it. Back and elastic
// take a wider in curve for their in-out form, as the original equations do.
template <EaseFunction In>
float Out(float t) {
    return 1 - In(1 - t);
}
template <EaseFunction In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
float InCirc(float t) {
    return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
}

// The constants come in by reference: compilers without float template parameters (clang 14,
// which builds the fuzz target) take these too.
template <const float& Period>
float InElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float shift = Period / 4;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / Period);
}

template <const float& Overshoot>
float InBack(float t) {
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) return k * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
    if (t < 2.5f / d) return k * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
    return k * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// From Linear on, in the order of EaseCurve, one family per line.
// clang-format off
constexpr auto kCurves = std::to_array<EaseFunction>({
    Linear,
    InSine, Out<InSine>, InOut<InSine>,
    InQuad, EaseOutQuad, InOut<InQuad>,
    InCubic, Out<InCubic>, InOut<InCubic>,
    InQuart, Out<InQuart>, InOut<InQuart>,
    InQuint, Out<InQuint>, InOut<InQuint>,
    InExpo, Out<InExpo>, InOut<InExpo>,
    InCirc, Out<InCirc>, InOut<InCirc>,
    InElastic<kElasticPeriod>, Out<InElastic<kElasticPeriod>>, InOut<InElastic<kElasticInOutPeriod>>,
    InBack<kBackOvershoot>, Out<InBack<kBackOvershoot>>, InOut<InBack<kBackInOutOvershoot>>,
    InBounce, OutBounce, InOut<InBounce>,
});
// clang-format on
static_assert(kCurves.size() + 1 == kEaseCurveCount, "one function per EaseCurve");

constexpr std::array<EaseFunction, kEaseCurveCount> MakeTable() {
    std::array<EaseFunction, kEaseCurveCount> table{};
    table[0] = kCurves[static_cast<std::size_t>(kDefaultEase) - 1];  // Unset
    for (std::size_t i = 0; i < kCurves.size(); ++i) table[i + 1] = kCurves[i];
    return table;
}

}  // namespace

const std::array<EaseFunction, kEaseCurveCount> kEaseFunctions = MakeTable();

}  // namespace engine
