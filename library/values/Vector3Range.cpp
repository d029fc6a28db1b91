/*
 * Applies the float range arithmetic to x, y and z separately; a value is in range only when all
 * three components are.
 */
#include "library/values/Vector3Range.h"

#include "library/extensions/MathExtensions.h"
#include "library/values/RangeMath.h"
#include "platform/Random.h"

Vec3 Vector3Range::Get(float time) const {
    float t = MathExtensions::Clamp01(time);
    return {RangeMath::Lerp(min.x, max.x, t), RangeMath::Lerp(min.y, max.y, t),
            RangeMath::Lerp(min.z, max.z, t)};
}
// Three independent draws pick a point anywhere in the box between the bounds, whereas
// interpolation stays on its diagonal.
Vec3 Vector3Range::Get() const {
    float x = Random::Range(min.x, max.x);
    float y = Random::Range(min.y, max.y);
    float z = Random::Range(min.z, max.z);
    return {x, y, z};
}
// A component already within its bounds keeps its value: from (0, 0, 0) to (1, 1, 1), (2, 0.5, -1)
// becomes (1, 0.5, 0).
Vec3 Vector3Range::Clamp(Vec3 val) const {
    return {RangeMath::Clamp(val.x, min.x, max.x), RangeMath::Clamp(val.y, min.y, max.y),
            RangeMath::Clamp(val.z, min.z, max.z)};
}
void Vector3Range::Clamp(Vec3* val) const {
    *val = Clamp(*val);
}
// A box that is flat on one axis, with min.z equal to max.z, contains nothing by this test.
bool Vector3Range::IsInRangeExclusive(Vec3 val) const {
    return min.x < val.x && val.x < max.x && min.y < val.y && val.y < max.y && min.z < val.z && val.z < max.z;
}
bool Vector3Range::IsInRangeInclusive(Vec3 val) const {
    return min.x <= val.x && val.x <= max.x && min.y <= val.y && val.y <= max.y && min.z <= val.z &&
           val.z <= max.z;
}
