/*
 * Interpolates, draws, clamps and tests single floats, with the bounds read afresh on each call.
 * From 2 to 6, time 0.25 gives 3.
 */
#include "library/values/FloatRange.h"

#include "library/extensions/MathExtensions.h"
#include "library/values/RangeMath.h"
#include "platform/Random.h"

float FloatRange::Get(float time) const {
    return RangeMath::Lerp(min, max, MathExtensions::Clamp01(time));
}
float FloatRange::Get() const {
    return Random::Range(min, max);
}
float FloatRange::Clamp(float val) const {
    return RangeMath::Clamp(val, min, max);
}
void FloatRange::Clamp(float* val) const {
    *val = Clamp(*val);
}
// With min equal to max nothing passes here, while the inclusive test accepts that one value.
bool FloatRange::IsInRangeExclusive(float val) const {
    return min < val && val < max;
}
bool FloatRange::IsInRangeInclusive(float val) const {
    return min <= val && val <= max;
}
