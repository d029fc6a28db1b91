/*
 * Division and clamping that settle zero divisors and NaN by explicit tests.
 */
#include "library/extensions/MathExtensions.h"

#include <limits>

namespace MathExtensions {

float SafeDivide(float a, float b, float defaultValue) {
    return b == 0 ? defaultValue : a / b;
}

int SafeDivide(int a, int b, int defaultValue) {
    if (b == 0 || (a == std::numeric_limits<int>::min() && b == -1)) return defaultValue;
    return a / b;
}

float Clamp01(float value) {
    // The negated test also catches NaN, for which value > 0 is false; value <= 0 would let it
    // through.
    if (!(value > 0)) return 0;
    return value > 1 ? 1 : value;
}

}  // namespace MathExtensions
