#pragma once
// Number helpers.

namespace MathExtensions {
// `defaultValue` when `b` is zero, otherwise a / b.
float SafeDivide(float a, float b, float defaultValue);
// `defaultValue` when `b` is zero or the quotient does not fit an int (INT_MIN / -1),
// otherwise a / b truncated toward zero.
int SafeDivide(int a, int b, int defaultValue);
// `value` limited to 0 ... 1; a value that is not a number reads as 0.
float Clamp01(float value);
}  // namespace MathExtensions
