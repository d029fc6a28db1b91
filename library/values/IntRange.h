#pragma once

#include "library/values/BaseRange.h"

class IntRange final : public BaseRange<int> {
public:
    using BaseRange::BaseRange;

    // min + (max - min) * time in floating point, truncated toward zero.
    int Get(float time) const override;
    // Uniform from min to max - 1: the maximum is never drawn.
    int Get() const override;
    int Clamp(int val) const override;
    void Clamp(int* val) const override;
    bool IsInRangeExclusive(int val) const override;
    bool IsInRangeInclusive(int val) const override;
};
