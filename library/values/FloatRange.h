#pragma once

#include "library/values/BaseRange.h"

class FloatRange final : public BaseRange<float> {
public:
    using BaseRange::BaseRange;

    // min + (max - min) * time.
    float Get(float time) const override;
    // Uniform from min to max, both included.
    float Get() const override;
    float Clamp(float val) const override;
    void Clamp(float* val) const override;
    bool IsInRangeExclusive(float val) const override;
    bool IsInRangeInclusive(float val) const override;
};
