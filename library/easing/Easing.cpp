/*
 * Computes easing curves as stateless functions of p, with Interpolate choosing one by its enum
 * value. Within a family the Out curve is the In curve turned around, 1 - In(1 - p), and the InOut
 * curve is In at half size below p = 0.5 and Out at half size from there on. The curve functions
 * do not clamp p; the Interpolate overload that advances a time clamps it first. Back and Elastic
 * curves leave the range 0 ... 1 on the way, so their results must not be taken for a fraction.
 */
#include "library/easing/Easing.h"

#include <cmath>

#include "library/extensions/MathExtensions.h"

namespace Easing {
namespace {
float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}
}  // namespace

float Interpolate(float p, EaseType easeType) {
    // There is no default label, so a compiler that checks switches over enums can report an
    // enumerator without a case.
    switch (easeType) {
        case EaseType::Linear:
            return Linear(p);
        case EaseType::QuadraticEaseIn:
            return QuadraticEaseIn(p);
        case EaseType::QuadraticEaseOut:
            return QuadraticEaseOut(p);
        case EaseType::QuadraticEaseInOut:
            return QuadraticEaseInOut(p);
        case EaseType::CubicEaseIn:
            return CubicEaseIn(p);
        case EaseType::CubicEaseOut:
            return CubicEaseOut(p);
        case EaseType::CubicEaseInOut:
            return CubicEaseInOut(p);
        case EaseType::QuarticEaseIn:
            return QuarticEaseIn(p);
        case EaseType::QuarticEaseOut:
            return QuarticEaseOut(p);
        case EaseType::QuarticEaseInOut:
            return QuarticEaseInOut(p);
        case EaseType::QuinticEaseIn:
            return QuinticEaseIn(p);
        case EaseType::QuinticEaseOut:
            return QuinticEaseOut(p);
        case EaseType::QuinticEaseInOut:
            return QuinticEaseInOut(p);
        case EaseType::SineEaseIn:
            return SineEaseIn(p);
        case EaseType::SineEaseOut:
            return SineEaseOut(p);
        case EaseType::SineEaseInOut:
            return SineEaseInOut(p);
        case EaseType::CircularEaseIn:
            return CircularEaseIn(p);
        case EaseType::CircularEaseOut:
            return CircularEaseOut(p);
        case EaseType::CircularEaseInOut:
            return CircularEaseInOut(p);
        case EaseType::ExponentialEaseIn:
            return ExponentialEaseIn(p);
        case EaseType::ExponentialEaseOut:
            return ExponentialEaseOut(p);
        case EaseType::ExponentialEaseInOut:
            return ExponentialEaseInOut(p);
        case EaseType::ElasticEaseIn:
            return ElasticEaseIn(p);
        case EaseType::ElasticEaseOut:
            return ElasticEaseOut(p);
        case EaseType::ElasticEaseInOut:
            return ElasticEaseInOut(p);
        case EaseType::BackEaseIn:
            return BackEaseIn(p);
        case EaseType::BackEaseOut:
            return BackEaseOut(p);
        case EaseType::BackEaseInOut:
            return BackEaseInOut(p);
        case EaseType::BounceEaseIn:
            return BounceEaseIn(p);
        case EaseType::BounceEaseOut:
            return BounceEaseOut(p);
        case EaseType::BounceEaseInOut:
            return BounceEaseInOut(p);
    }
    return p;
}

float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, EaseType easeType) {
    // currentTime is a fraction of the duration, not seconds: 0.1 seconds of 0.5 make a step of
    // 0.2. From 0.9 that clamps to 1 going forwards and gives 0.7 in reverse.
    float step = deltaTime / duration;
    currentTime = MathExtensions::Clamp01(currentTime + (reverse ? -step : step));
    return Interpolate(currentTime, easeType);
}

float Linear(float p) {
    return p;
}

float QuadraticEaseIn(float p) {
    return p * p;
}
float QuadraticEaseOut(float p) {
    // Equal to 1 - (1 - p) squared: p = 0.5 gives 0.75.
    return -(p * (p - 2));
}
float QuadraticEaseInOut(float p) {
    // Both branches give 0.5 at p = 0.5, so the curve has no jump there.
    return p < 0.5f ? 2 * p * p : (-2 * p * p) + (4 * p) - 1;
}

float CubicEaseIn(float p) {
    return p * p * p;
}
float CubicEaseOut(float p) {
    float f = p - 1;
    return f * f * f + 1;
}
float CubicEaseInOut(float p) {
    if (p < 0.5f) return 4 * p * p * p;
    // f runs from -1 to 0 over the second half, taking the result from 0.5 to 1.
    float f = 2 * p - 2;
    return 0.5f * f * f * f + 1;
}

float QuarticEaseIn(float p) {
    return p * p * p * p;
}
float QuarticEaseOut(float p) {
    float f = p - 1;
    // The factor (1 - p) is -f, which supplies the minus sign an even power loses: the result is 1
    // - f to the fourth, 0.9375 at p = 0.5.
    return f * f * f * (1 - p) + 1;
}
float QuarticEaseInOut(float p) {
    if (p < 0.5f) return 8 * p * p * p * p;
    float f = p - 1;
    return -8 * f * f * f * f + 1;
}

float QuinticEaseIn(float p) {
    return p * p * p * p * p;
}
float QuinticEaseOut(float p) {
    float f = p - 1;
    return f * f * f * f * f + 1;
}
float QuinticEaseInOut(float p) {
    if (p < 0.5f) return 16 * p * p * p * p * p;
    float f = 2 * p - 2;
    return 0.5f * f * f * f * f * f + 1;
}

float SineEaseIn(float p) {
    // Uses the quarter wave from -90 to 0 degrees, raised by 1 so that it runs from 0 to 1.
    return std::sin((p - 1) * HALF_PI) + 1;
}
float SineEaseOut(float p) {
    return std::sin(p * HALF_PI);
}
float SineEaseInOut(float p) {
    return 0.5f * (1 - std::cos(p * PI));
}

float CircularEaseIn(float p) {
    // A quarter circle: p = 0.6 gives 1 - 0.8 = 0.2. Above p = 1 the root's argument is negative
    // and the result is not a number, so p must stay in range.
    return 1 - std::sqrt(1 - p * p);
}
float CircularEaseOut(float p) {
    return std::sqrt((2 - p) * p);
}
float CircularEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * (p * p)));
    // The root's argument is (3 - 2p)(2p - 1), which goes from 0 at p = 0.5 to 1 at p = 1.
    return 0.5f * (std::sqrt(-((2 * p) - 3) * ((2 * p) - 1)) + 1);
}

float ExponentialEaseIn(float p) {
    // The power alone would start at 1/1024 instead of 0, so the start is pinned;
    // ExponentialEaseOut pins its end for the same reason.
    return p == 0.0f ? 0.0f : Pow2(10 * (p - 1));
}
float ExponentialEaseOut(float p) {
    return p == 1.0f ? 1.0f : 1 - Pow2(-10 * p);
}
float ExponentialEaseInOut(float p) {
    // Both ends are pinned here, since each half misses its end by 1/2048.
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2((20 * p) - 10);
    return -0.5f * Pow2((-20 * p) + 10) + 1;
}

float ElasticEaseIn(float p) {
    // The sine makes 3.25 turns and ends on its peak, while the power grows from 1/1024 to 1, so
    // the swings widen towards the end.
    return std::sin(13 * HALF_PI * p) * Pow2(10 * (p - 1));
}
float ElasticEaseOut(float p) {
    // The shift by 1 starts the sine at -1, which cancels the added 1 and gives 0 at p = 0.
    return std::sin(-13 * HALF_PI * (p + 1)) * Pow2(-10 * p) + 1;
}
float ElasticEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(13 * HALF_PI * (2 * p)) * Pow2(10 * ((2 * p) - 1));
    return 0.5f * (std::sin(-13 * HALF_PI * (2 * p)) * Pow2(-10 * (2 * p - 1)) + 2);
}

float BackEaseIn(float p) {
    // The sine term pulls the curve below 0 first: p = 0.5 gives 0.125 - 0.5 = -0.375. BackEaseOut
    // overshoots to 1.375 at the same p.
    return p * p * p - p * std::sin(p * PI);
}
float BackEaseOut(float p) {
    float f = 1 - p;
    return 1 - (f * f * f - f * std::sin(f * PI));
}
float BackEaseInOut(float p) {
    if (p < 0.5f) {
        float f = 2 * p;
        return 0.5f * (f * f * f - f * std::sin(f * PI));
    }
    // f falls from 1 to 0 over the second half; p = 0.75 gives f = 0.5 and a result of 1.1875.
    float f = 1 - (2 * p - 1);
    return 0.5f * (1 - (f * f * f - f * std::sin(f * PI))) + 0.5f;
}

float BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}
float BounceEaseOut(float p) {
    // Four parabolas that meet at height 1, so their limits and coefficients belong together. The
    // first rises from 0 to 1 at p = 4/11; the second dips to 0.7 and is back at 1 at p = 8/11;
    // the last two dip less.
    if (p < 4 / 11.0f) return (121 * p * p) / 16.0f;
    if (p < 8 / 11.0f) return (9.075f * p * p) - (9.9f * p) + 3.4f;
    if (p < 9 / 10.0f) return (12.066482f * p * p) - (19.635458f * p) + 8.898061f;
    return (10.8f * p * p) - (20.52f * p) + 10.72f;
}
float BounceEaseInOut(float p) {
    // Each half plays a whole bounce curve at double pace: p = 0.25 reads BounceEaseIn at 0.5.
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2);
    return 0.5f * BounceEaseOut(p * 2 - 1) + 0.5f;
}

}  // namespace Easing
