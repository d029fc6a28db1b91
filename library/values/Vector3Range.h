#pragma once
// A range per component: each works as a FloatRange.

#include "library/values/BaseRange.h"
#include "platform/Math.h"

class Vector3Range final : public BaseRange<Vec3> {
public:
    using BaseRange::BaseRange;

    Vec3 Get(float time) const override;
    // A random float per component, drawn x, then y, then z.
    Vec3 Get() const override;
    Vec3 Clamp(Vec3 val) const override;
    void Clamp(Vec3* val) const override;
    // Every component strictly inside.
    bool IsInRangeExclusive(Vec3 val) const override;
    // Every component inside or on a bound.
    bool IsInRangeInclusive(Vec3 val) const override;
};
