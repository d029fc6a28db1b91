#pragma once
// The standard easing equations (Penner's set) in single precision, for p in 0 ... 1. They are
// the library's own: the tween facility eases with its own curves (EaseCurve), which differ
// from these in places, so neither stands in for the other.

#include <numbers>

namespace Easing {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float HALF_PI = PI / 2;

enum class EaseType {
    Linear = 0,
    QuadraticEaseIn,
    QuadraticEaseOut,
    QuadraticEaseInOut,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    QuarticEaseIn,
    QuarticEaseOut,
    QuarticEaseInOut,
    QuinticEaseIn,
    QuinticEaseOut,
    QuinticEaseInOut,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
    CircularEaseIn,
    CircularEaseOut,
    CircularEaseInOut,
    ExponentialEaseIn,
    ExponentialEaseOut,
    ExponentialEaseInOut,
    ElasticEaseIn,
    ElasticEaseOut,
    ElasticEaseInOut,
    BackEaseIn,
    BackEaseOut,
    BackEaseInOut,
    BounceEaseIn,
    BounceEaseOut,
    BounceEaseInOut,
};

// The eased value of p; a type outside the enumeration returns p.
float Interpolate(float p, EaseType easeType);
// Moves `currentTime` by deltaTime / duration (backwards when `reverse`), clamped to 0 ... 1,
// and returns its eased value.
float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, EaseType easeType);

float Linear(float p);
float QuadraticEaseIn(float p);
float QuadraticEaseOut(float p);
float QuadraticEaseInOut(float p);
float CubicEaseIn(float p);
float CubicEaseOut(float p);
float CubicEaseInOut(float p);
float QuarticEaseIn(float p);
float QuarticEaseOut(float p);
float QuarticEaseInOut(float p);
float QuinticEaseIn(float p);
float QuinticEaseOut(float p);
float QuinticEaseInOut(float p);
float SineEaseIn(float p);
float SineEaseOut(float p);
float SineEaseInOut(float p);
float CircularEaseIn(float p);
float CircularEaseOut(float p);
float CircularEaseInOut(float p);
float ExponentialEaseIn(float p);
float ExponentialEaseOut(float p);
float ExponentialEaseInOut(float p);
float ElasticEaseIn(float p);
float ElasticEaseOut(float p);
float ElasticEaseInOut(float p);
float BackEaseIn(float p);
float BackEaseOut(float p);
float BackEaseInOut(float p);
float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

}  // namespace Easing
