#pragma once
// The arithmetic every range shares.

namespace RangeMath {
template <class T>
T Clamp(T val, T min, T max) {
    if (val < min) return min;
    return val > max ? max : val;
}
inline float Lerp(float min, float max, float t) {
    return min + (max - min) * t;
}
}  // namespace RangeMath
