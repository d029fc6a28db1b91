#pragma once
// A range per component: each works as a FloatRange.

#include "library/values/BaseRange.h"
#include "platform/Math.h"

class Vector2Range final : public BaseRange<Vec2> {
public:
    using BaseRange::BaseRange;

    Vec2 Get(float time) const override;
    // A random float per component, drawn x first.
    Vec2 Get() const override;
    Vec2 Clamp(Vec2 val) const override;
    void Clamp(Vec2* val) const override;
    // Every component strictly inside.
    bool IsInRangeExclusive(Vec2 val) const override;
    // Every component inside or on a bound.
    bool IsInRangeInclusive(Vec2 val) const override;
};
