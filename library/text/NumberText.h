#pragma once
// Numbers as the debug texts show them, always with '.' as the decimal point, appended to a
// string whose buffer is reused from frame to frame. Infinities read "Infinity" and
// "-Infinity", a value that is not a number "NaN".

#include <string>

namespace NumberText {
// The shortest decimal text that reads back as the same number: 1.5, -2, 0.25, 1e-05.
void AppendShortest(std::string& out, float value);
void AppendShortest(std::string& out, double value);
// Exactly `decimals` digits after the point (0 ... 17; none and no point for 0), halves
// rounded away from zero: 0.25 with one decimal is "0.3". A zero shows no minus sign.
void AppendFixed(std::string& out, double value, int decimals);
}  // namespace NumberText
