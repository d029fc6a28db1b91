#include "library/values/IntRange.h"

#include <limits>

#include "library/extensions/MathExtensions.h"
#include "library/values/RangeMath.h"
#include "platform/Random.h"

int IntRange::Get(float time) const {
    // In single precision as the other ranges interpolate (10 * 0.7f gives 7, not 6); a
    // result beyond what an int holds, which only huge ranges reach, saturates.
    float value =
        RangeMath::Lerp(static_cast<float>(min), static_cast<float>(max), MathExtensions::Clamp01(time));
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
int IntRange::Get() const {
    return Random::Range(min, max);
}
int IntRange::Clamp(int val) const {
    return RangeMath::Clamp(val, min, max);
}
void IntRange::Clamp(int* val) const {
    *val = Clamp(*val);
}
bool IntRange::IsInRangeExclusive(int val) const {
    return min < val && val < max;
}
bool IntRange::IsInRangeInclusive(int val) const {
    return min <= val && val <= max;
}
