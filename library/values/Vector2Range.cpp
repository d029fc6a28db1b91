/*
 * Applies the float range arithmetic to x and y separately, sharing only the interpolation time.
 */
#include "library/values/Vector2Range.h"

#include "library/extensions/MathExtensions.h"
#include "library/values/RangeMath.h"
#include "platform/Random.h"

Vec2 Vector2Range::Get(float time) const {
    // One time for both components, so the result moves along the straight line from min to max.
    float t = MathExtensions::Clamp01(time);
    return {RangeMath::Lerp(min.x, max.x, t), RangeMath::Lerp(min.y, max.y, t)};
}
// Independent draws, so the point can fall anywhere in the rectangle, not just on that line.
Vec2 Vector2Range::Get() const {
    float x = Random::Range(min.x, max.x);
    float y = Random::Range(min.y, max.y);
    return {x, y};
}
// From (0, 0) to (1, 1), the value (2, -1) becomes (1, 0).
Vec2 Vector2Range::Clamp(Vec2 val) const {
    return {RangeMath::Clamp(val.x, min.x, max.x), RangeMath::Clamp(val.y, min.y, max.y)};
}
void Vector2Range::Clamp(Vec2* val) const {
    *val = Clamp(*val);
}
bool Vector2Range::IsInRangeExclusive(Vec2 val) const {
    return min.x < val.x && val.x < max.x && min.y < val.y && val.y < max.y;
}
bool Vector2Range::IsInRangeInclusive(Vec2 val) const {
    return min.x <= val.x && val.x <= max.x && min.y <= val.y && val.y <= max.y;
}
