/*
 * Writes numbers through a stack buffer onto the end of the caller's string. NaN and infinities
 * are handled first as words, so the conversions see finite values only.
 */
#include "library/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace NumberText {
namespace {
// Room for any double in fixed notation with a few decimals, and every shortest float.
constexpr std::size_t kBuffer = 352;
// Bounds the text: a sign, 309 integer digits, the point and 17 decimals make 328 characters,
// within kBuffer.
constexpr int kMostDecimals = 17;

bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
    } else {
        return false;
    }
    return true;
}

template <class... Format>
void AppendChars(std::string& out, Format... format) {
    std::array<char, kBuffer> buffer;
    std::to_chars_result r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), format...);
    // to_chars writes no terminating zero, so r.ptr marks the end.
    out.append(buffer.data(), r.ptr);
}
}  // namespace

// Kept apart from the double overload: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
void AppendShortest(std::string& out, float value) {
    if (!AppendNonFinite(out, value)) AppendChars(out, value);
}

void AppendShortest(std::string& out, double value) {
    if (!AppendNonFinite(out, value)) AppendChars(out, value);
}

void AppendFixed(std::string& out, double value, int decimals) {
    if (AppendNonFinite(out, value)) return;
    decimals = std::clamp(decimals, 0, kMostDecimals);
    double scale = std::pow(10.0, decimals);
    // For 0.25 and one decimal: 2.5 rounds to 3, then 3 / 10 gives 0.3.
    double scaled = value * scale;
    // Values this large have no fraction left to round.
    double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : value;
    // -0.04 with one decimal rounds to -0.0, which equals 0 and is replaced by positive zero.
    if (rounded == 0) rounded = 0;  // no "-0.0"
    AppendChars(out, rounded, std::chars_format::fixed, decimals);
}

}  // namespace NumberText
