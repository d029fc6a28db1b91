/*
 * Turns JSON values into typed field values, each overload returning nothing on success or a
 * phrase naming the expected form. Scalars and eases go straight to FieldValueJson; vectors,
 * colours and rotations are read number by number into a local array first, so a bad last
 * component cannot leave the target half written.
 */
#include "engine/content/JsonValues.h"

#include <array>
#include <cmath>

#include "platform/FieldValueJson.h"

namespace engine {
namespace {
using nlohmann::json;

// Gives Parts one plain function to call; the name FieldValueJson::Read serves several types, so
// it could not be passed directly.
bool IsFloat(const json& in, float& out) {
    return FieldValueJson::Read(in, out);
}
bool IsInt(const json& in, int& out) {
    return FieldValueJson::Read(in, out);
}

template <class Part, std::size_t N, class Check>
bool Parts(const json& in, std::array<Part, N>& parts, Check check) {
    // The length must match exactly, so [1, 2] and [1, 2, 3, 4] both fail as a Vec3.
    if (!in.is_array() || in.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!check(in[i], parts[i])) return false;
    return true;
}
}  // namespace

Expected ReadValue(const json& in, bool& out) {
    if (!FieldValueJson::Read(in, out)) return "expected true or false";
    return std::nullopt;
}

Expected ReadValue(const json& in, int& out) {
    if (!IsInt(in, out)) return "expected a whole number from -2147483648 to 2147483647";
    return std::nullopt;
}

Expected ReadValue(const json& in, float& out) {
    if (!IsFloat(in, out)) return "expected a number within float range";
    return std::nullopt;
}

Expected ReadValue(const json& in, std::string& out) {
    if (!FieldValueJson::Read(in, out)) return "expected a string";
    return std::nullopt;
}

Expected ReadValue(const json& in, Vec2& out) {
    std::array<float, 2> p{};
    if (!Parts(in, p, IsFloat)) return "expected an array of 2 numbers";
    out = {p[0], p[1]};
    return std::nullopt;
}

Expected ReadValue(const json& in, Vec2Int& out) {
    std::array<int, 2> p{};
    if (!Parts(in, p, IsInt)) return "expected an array of 2 whole numbers";
    out = {p[0], p[1]};
    return std::nullopt;
}

Expected ReadValue(const json& in, Vec3& out) {
    std::array<float, 3> p{};
    if (!Parts(in, p, IsFloat)) return "expected an array of 3 numbers";
    out = {p[0], p[1], p[2]};
    return std::nullopt;
}

Expected ReadValue(const json& in, Quat& out) {
    std::array<float, 3> euler{};
    // The length of the array picks the form. Three entries with a bad one among them fall
    // through, fail the four-entry check too, and get the message that covers both forms.
    if (Parts(in, euler, IsFloat)) {
        out = Quat::Euler({euler[0], euler[1], euler[2]});
        return std::nullopt;
    }
    std::array<float, 4> q{};
    if (!Parts(in, q, IsFloat))
        return "expected a rotation: an array of 3 angles in degrees, or a quaternion [x, y, z, w]";
    // A quaternion too short to normalise is no rotation at all; identity would hide the slip.
    const double length = std::sqrt(static_cast<double>(q[0]) * q[0] + static_cast<double>(q[1]) * q[1] +
                                    static_cast<double>(q[2]) * q[2] + static_cast<double>(q[3]) * q[3]);
    // Summing in double keeps large components usable: 1e20 squared is 1e40, beyond float range.
    // The negated comparison also refuses NaN.
    if (!(length > 1e-6) || !std::isfinite(length)) return "expected a quaternion of non-zero length";
    // Scaled to unit length: [0, 0, 3, 4] has length 5 and becomes [0, 0, 0.6, 0.8].
    out = Quat{static_cast<float>(q[0] / length), static_cast<float>(q[1] / length),
               static_cast<float>(q[2] / length), static_cast<float>(q[3] / length)};
    return std::nullopt;
}

Expected ReadValue(const json& in, ColorRGBA& out) {
    std::array<float, 4> p{};
    if (!Parts(in, p, IsFloat)) return "expected a colour: an array of 4 numbers [r, g, b, a]";
    out = {p[0], p[1], p[2], p[3]};
    return std::nullopt;
}

Expected ReadValue(const json& in, EaseCurve& out) {
    if (!FieldValueJson::Read(in, out))
        return "expected the name of an ease, such as \"Linear\" or \"OutBack\"";
    return std::nullopt;
}

}  // namespace engine
