/*
 * Converts field values to and from JSON through two overload sets, ReadJson and WriteJson.
 * Scalars are read by FieldValueJson, fixed-size values go through ReadParts, and lists go through
 * ReadList, which calls ReadJson again for each element. Writes of vectors, colours and lists
 * share WriteArray, which calls WriteJson for each element in the same way. Values are built in
 * locals and moved to `out` at the end, so a refused value leaves `out` as it was. The FieldValue
 * overloads choose among the others by the type pointed at.
 */
#include "engine/json/ValueJson.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/FieldValueJson.h"

namespace engine {
namespace {
using nlohmann::json;

// The place is empty, meaning the value itself; ReadList and WriteArray put the element's index in
// front when the value sits inside an array.
JsonValueProblems Problem(std::string what) {
    return {{JsonPointer(), std::move(what)}};
}

// A value of JSON's own kinds, decided by platform/FieldValueJson.h.
template <class T>
JsonValueProblems ReadScalar(const json& in, T& out, std::string_view expected) {
    // Read into a local first, so `out` does not depend on what a failed read leaves behind.
    T value{};
    if (!FieldValueJson::Read(in, value)) return Problem(std::string(expected));
    out = std::move(value);
    return {};
}

// An array of exactly N numbers (or whole numbers).
template <class Part, std::size_t N>
bool ReadParts(const json& in, std::array<Part, N>& parts) {
    // The exact size is what tells 3 Euler angles from a 4-part quaternion. On failure the parts
    // before the bad one may already be filled, so callers pass a local array.
    if (!in.is_array() || in.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!FieldValueJson::Read(in[i], parts[i])) return false;
    return true;
}

// Goes on past a bad element so that one read reports them all. For a list of colours, [[1, 1, 1,
// 1], [0, 0]] gives one problem, at /1.
template <class Element>
JsonValueProblems ReadList(const json& in, std::vector<Element>& out, std::string_view expected) {
    if (!in.is_array()) return Problem(std::string(expected));
    std::vector<Element> values(in.size());
    JsonValueProblems problems;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (JsonValueProblem& problem : ReadJson(in[i], values[i]))
            problems.push_back({JsonPointer() / i / problem.at, std::move(problem.what)});
    // One bad element keeps the whole list out; no partly read list reaches the caller.
    if (problems.empty()) out = std::move(values);
    return problems;
}

// A quaternion this far from unit length is one that was unit before its parts were rounded
// to floats (the rounding is a few parts in 10^7): normalising it again would only move its
// last bits.
constexpr double kUnitLengthSlack = 1e-6;

// The shortest quaternion that still has a direction; identity in its place would hide the slip.
constexpr double kShortestQuaternion = 1e-6;

// The elements of a vector or a list, each as a read takes it back.
template <class Elements>
JsonValueProblems WriteArray(const Elements& elements, FloatSpelling floats, json& out) {
    // Starts as an array because a default json is null: an empty list has to be written as [] for
    // ReadList to take it back.
    json array = json::array();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        json element;
        // Stops at the first element that cannot be written, unlike ReadList. Each WriteJson
        // returns at most one problem, so prefixing the front one is enough: a NaN blue in the
        // second colour of a list comes up from the inner call as /2 and leaves here as /1/2.
        if (JsonValueProblems problems = WriteJson(elements[i], floats, element); !problems.empty()) {
            problems.front().at = JsonPointer() / i / problems.front().at;
            return problems;
        }
        array.push_back(std::move(element));
    }
    out = std::move(array);
    return {};
}

// Its length, when it is long enough to give a direction.
std::optional<double> QuaternionLength(const std::array<float, 4>& q) {
    // Summed in double because the square of a large float overflows a float: 1e30 squared is
    // 1e60, past the float limit of about 3.4e38.
    const double length = std::sqrt(static_cast<double>(q[0]) * q[0] + static_cast<double>(q[1]) * q[1] +
                                    static_cast<double>(q[2]) * q[2] + static_cast<double>(q[3]) * q[3]);
    // The negated comparison also turns away a NaN length, which `length <= kShortestQuaternion`
    // would let through to the next test.
    if (!(length > kShortestQuaternion) || !std::isfinite(length)) return std::nullopt;
    return length;
}
}  // namespace

JsonValueProblems ReadJson(const json& in, bool& out) {
    return ReadScalar(in, out, "expected true or false");
}

JsonValueProblems ReadJson(const json& in, int& out) {
    return ReadScalar(in, out, "expected a whole number from -2147483648 to 2147483647");
}

JsonValueProblems ReadJson(const json& in, float& out) {
    return ReadScalar(in, out, "expected a number within float range");
}

JsonValueProblems ReadJson(const json& in, std::string& out) {
    return ReadScalar(in, out, "expected a string");
}

JsonValueProblems ReadJson(const json& in, EaseCurve& out) {
    return ReadScalar(in, out, "expected the name of an ease, such as \"Linear\" or \"OutBack\"");
}

JsonValueProblems ReadJson(const json& in, Vec2& out) {
    std::array<float, 2> p{};
    if (!ReadParts(in, p)) return Problem("expected an array of 2 numbers");
    out = {p[0], p[1]};
    return {};
}

JsonValueProblems ReadJson(const json& in, Vec2Int& out) {
    std::array<int, 2> p{};
    if (!ReadParts(in, p)) return Problem("expected an array of 2 whole numbers");
    out = {p[0], p[1]};
    return {};
}

JsonValueProblems ReadJson(const json& in, Vec3& out) {
    std::array<float, 3> p{};
    if (!ReadParts(in, p)) return Problem("expected an array of 3 numbers");
    out = {p[0], p[1], p[2]};
    return {};
}

JsonValueProblems ReadJson(const json& in, Quat& out) {
    std::array<float, 3> euler{};
    // Angles are tried first; a 4-element array fails on size and falls through to the quaternion.
    // An array of 3 with a part that is no number fails both reads and gets the message that names
    // both forms.
    if (ReadParts(in, euler)) {
        out = Quat::Euler({euler[0], euler[1], euler[2]});
        return {};
    }
    std::array<float, 4> q{};
    if (!ReadParts(in, q))
        return Problem("expected a rotation: an array of 3 angles in degrees, or a quaternion [x, y, z, w]");
    const std::optional<double> length = QuaternionLength(q);
    if (!length) return Problem("expected a quaternion of non-zero length");
    // [0, 0.70710677, 0, 0.70710677] is about 2e-8 short of unit length and is kept bit for bit;
    // [0, 0, 0, 2] has length 2 and becomes [0, 0, 0, 1].
    if (std::fabs(*length - 1) <= kUnitLengthSlack) {
        out = {q[0], q[1], q[2], q[3]};
    } else {
        out = {static_cast<float>(q[0] / *length), static_cast<float>(q[1] / *length),
               static_cast<float>(q[2] / *length), static_cast<float>(q[3] / *length)};
    }
    return {};
}

JsonValueProblems ReadJson(const json& in, ColorRGBA& out) {
    std::array<float, 4> p{};
    if (!ReadParts(in, p)) return Problem("expected a colour: an array of 4 numbers [r, g, b, a]");
    out = {p[0], p[1], p[2], p[3]};
    return {};
}

JsonValueProblems ReadJson(const json& in, std::vector<int>& out) {
    return ReadList(in, out, "expected an array of whole numbers");
}

JsonValueProblems ReadJson(const json& in, std::vector<float>& out) {
    return ReadList(in, out, "expected an array of numbers");
}

JsonValueProblems ReadJson(const json& in, std::vector<ColorRGBA>& out) {
    return ReadList(in, out, "expected an array of colours");
}

JsonValueProblems ReadJson(const json& in, std::vector<std::string>& out) {
    return ReadList(in, out, "expected an array of strings");
}

JsonValueProblems ReadJson(const json& in, FieldValue out) {
    // The pointer is dereferenced unchecked, so it must point at a live field. Its type selects
    // the overload, so each type a FieldValue can point at needs a ReadJson of its own.
    return std::visit([&](auto* slot) { return ReadJson(in, *slot); }, out);
}

// The spelling is ignored here and in the other writers without floats; they take it so that
// WriteArray and the FieldValue overload can call every type alike.
JsonValueProblems WriteJson(bool value, FloatSpelling, json& out) {
    out = value;
    return {};
}

JsonValueProblems WriteJson(int value, FloatSpelling, json& out) {
    out = value;
    return {};
}

JsonValueProblems WriteJson(float value, FloatSpelling floats, json& out) {
    // Has to be checked here, since nlohmann would dump NaN or infinity as null without an error.
    if (!std::isfinite(value)) return Problem("is not a finite number");
    out = SpellFloat(value, floats);
    return {};
}

JsonValueProblems WriteJson(const std::string& value, FloatSpelling, json& out) {
    out = value;
    return {};
}

JsonValueProblems WriteJson(Vec2 value, FloatSpelling floats, json& out) {
    return WriteArray(std::array{value.x, value.y}, floats, out);
}

JsonValueProblems WriteJson(Vec2Int value, FloatSpelling floats, json& out) {
    // The array's element type is deduced as int, so the parts are written as JSON integers
    // whatever the float spelling.
    return WriteArray(std::array{value.x, value.y}, floats, out);
}

JsonValueProblems WriteJson(Vec3 value, FloatSpelling floats, json& out) {
    return WriteArray(std::array{value.x, value.y, value.z}, floats, out);
}

JsonValueProblems WriteJson(Quat value, FloatSpelling floats, json& out) {
    const std::array q{value.x, value.y, value.z, value.w};
    json parts;
    // Goes before the length test so that a part that is not finite is reported at its own place,
    // such as /1, and not as a zero length. The result waits in `parts` because the length may
    // still be refused.
    if (JsonValueProblems problems = WriteArray(q, floats, parts); !problems.empty()) return problems;
    // A read refuses it; a writer that took it would store what cannot be loaded.
    if (!QuaternionLength(q)) return Problem("is a quaternion of zero length, no rotation");
    out = std::move(parts);
    return {};
}

JsonValueProblems WriteJson(ColorRGBA value, FloatSpelling floats, json& out) {
    return WriteArray(std::array{value.r, value.g, value.b, value.a}, floats, out);
}

// The range test relies on Unset being the first enumerator and InOutBounce the last; a curve
// added after InOutBounce is refused until the bound moves.
JsonValueProblems WriteJson(EaseCurve value, FloatSpelling, json& out) {
    // An ease is its name; a number cast into the enum past the last curve has none.
    if (value < EaseCurve::Unset || value > EaseCurve::InOutBounce) return Problem("is no ease curve");
    out = std::string(EaseCurveName(value));
    return {};
}

JsonValueProblems WriteJson(const std::vector<int>& value, FloatSpelling floats, json& out) {
    return WriteArray(value, floats, out);
}

JsonValueProblems WriteJson(const std::vector<float>& value, FloatSpelling floats, json& out) {
    return WriteArray(value, floats, out);
}

JsonValueProblems WriteJson(const std::vector<ColorRGBA>& value, FloatSpelling floats, json& out) {
    return WriteArray(value, floats, out);
}

JsonValueProblems WriteJson(const std::vector<std::string>& value, FloatSpelling floats, json& out) {
    return WriteArray(value, floats, out);
}

JsonValueProblems WriteJson(FieldValue value, FloatSpelling floats, json& out) {
    // Mirrors the FieldValue read: the pointer must not be null, and a problem's place stays
    // relative to the field, for the caller to put its own in front.
    return std::visit([&](auto* slot) { return WriteJson(*slot, floats, out); }, value);
}

}  // namespace engine
