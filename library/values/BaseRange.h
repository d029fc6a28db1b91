#pragma once
// A minimum and a maximum set in the editor, with interpolation, random picks, clamping and
// range tests. Interpolation clamps its time to 0 ... 1 first. Clamping takes the minimum for
// a value below it, else the maximum for a value above that, so an inverted range (min > max)
// still gives one of its bounds.

template <class T>
class BaseRange {
public:
    BaseRange() = default;
    BaseRange(T minValue, T maxValue) : min(minValue), max(maxValue) {}
    virtual ~BaseRange() = default;

    virtual T Get(float time) const = 0;
    // A uniformly drawn value.
    virtual T Get() const = 0;
    virtual T Clamp(T val) const = 0;
    // Clamps in place.
    virtual void Clamp(T* val) const = 0;
    virtual bool IsInRangeExclusive(T val) const = 0;
    virtual bool IsInRangeInclusive(T val) const = 0;

    T min{};
    T max{};
};
