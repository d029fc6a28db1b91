#pragma once
// What counts as a bool, a whole number that fits an int, a float, a string or an ease in JSON,
// decided once for every reader: the engine's JSON codec (engine/json, which reads content and
// the save store's records and builds the vectors, colours and lists on these) and the
// library's data files (a format of their own). The functions take any nlohmann::basic_json
// (plain or ordered), so the platform itself needs no JSON library. Each returns false and
// leaves `out` alone when the value does not fit.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/EaseCurve.h"

namespace FieldValueJson {

template <class Json>
bool Read(const Json& in, bool& out) {
    if (!in.is_boolean()) return false;
    out = in.template get<bool>();
    return true;
}

// A whole number from -2147483648 to 2147483647; 1.0 is not one.
template <class Json>
bool Read(const Json& in, int& out) {
    if (in.is_number_unsigned()) {
        const auto v = in.template get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (!in.is_number_integer()) return false;
    const auto v = in.template get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Below this magnitude a double rounds to a finite float: halfway between the largest float
// and the 2^128 that is no float. The shortest spelling of the largest float, 3.4028235e38,
// is a little above it as a double and must read back.
inline constexpr double kFloatRoundsFinite = 0x1.ffffffp+127;

// Any number that rounds to a finite float (whole numbers too).
template <class Json>
bool Read(const Json& in, float& out) {
    if (!in.is_number()) return false;
    const double v = in.template get<double>();
    if (!std::isfinite(v) || std::fabs(v) >= kFloatRoundsFinite) return false;
    out = static_cast<float>(v);
    return true;
}

template <class Json>
bool Read(const Json& in, std::string& out) {
    if (!in.is_string()) return false;
    out = in.template get<std::string>();
    return true;
}

// An ease by its name ("OutBack").
template <class Json>
bool Read(const Json& in, EaseCurve& out) {
    if (!in.is_string()) return false;
    const std::optional<EaseCurve> ease = EaseCurveFromName(in.template get_ref<const std::string&>());
    if (!ease) return false;
    out = *ease;
    return true;
}

}  // namespace FieldValueJson
