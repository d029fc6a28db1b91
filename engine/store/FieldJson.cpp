/*
 * Turns field values into JSON and back through two sets of overloads, Encode and Decode. Ease
 * names and scalars are read by the platform's FieldValueJson, while array shapes are split into
 * components that each go through the scalar overload of their type. Nothing in the arrays names a
 * component, so Encode and Decode of one type must list the members in the same order. AllFinite
 * is a separate check for the writing side, because Encode itself takes any float.
 */
#include "engine/store/FieldJson.h"

#include <cmath>
#include <initializer_list>

#include "platform/FieldValueJson.h"

namespace engine {
namespace {
using nlohmann::json;

template <class Part>
bool DecodeParts(const json& in, std::initializer_list<Part*> parts) {
    // The length must match exactly: [1, 2, 3] is refused for a Vec2. The check also keeps in[i++]
    // below within the array, since indexing a const array past its end is undefined.
    if (!in.is_array() || in.size() != parts.size()) return false;
    std::size_t i = 0;
    for (Part* part : parts)
        if (!Decode(in[i++], *part)) return false;
    return true;
}

}  // namespace

json Encode(bool value) {
    return value;
}
json Encode(int value) {
    return value;
}
json Encode(float value) {
    return static_cast<double>(value);
}
json Encode(const std::string& value) {
    return value;
}
json Encode(Vec2 value) {
    return json::array({Encode(value.x), Encode(value.y)});
}
json Encode(Vec2Int value) {
    return json::array({value.x, value.y});
}
json Encode(Vec3 value) {
    return json::array({Encode(value.x), Encode(value.y), Encode(value.z)});
}
json Encode(Quat value) {
    return json::array({Encode(value.x), Encode(value.y), Encode(value.z), Encode(value.w)});
}
json Encode(ColorRGBA value) {
    return json::array({Encode(value.r), Encode(value.g), Encode(value.b), Encode(value.a)});
}
json Encode(EaseCurve value) {
    return std::string(EaseCurveName(value));
}

bool Decode(const json& in, bool& out) {
    return FieldValueJson::Read(in, out);
}
bool Decode(const json& in, int& out) {
    return FieldValueJson::Read(in, out);
}
bool Decode(const json& in, float& out) {
    return FieldValueJson::Read(in, out);
}
bool Decode(const json& in, std::string& out) {
    return FieldValueJson::Read(in, out);
}

bool Decode(const json& in, Vec2& out) {
    return DecodeParts<float>(in, {&out.x, &out.y});
}
bool Decode(const json& in, Vec2Int& out) {
    return DecodeParts<int>(in, {&out.x, &out.y});
}
bool Decode(const json& in, Vec3& out) {
    return DecodeParts<float>(in, {&out.x, &out.y, &out.z});
}
bool Decode(const json& in, Quat& out) {
    return DecodeParts<float>(in, {&out.x, &out.y, &out.z, &out.w});
}
bool Decode(const json& in, ColorRGBA& out) {
    return DecodeParts<float>(in, {&out.r, &out.g, &out.b, &out.a});
}

bool Decode(const json& in, EaseCurve& out) {
    return FieldValueJson::Read(in, out);
}

// Goes down through arrays and objects, so one infinity deep inside a list makes the whole value
// false. The JSON library would dump such a number as null.
bool AllFinite(const json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    if (!value.is_structured()) return true;  // iterating a scalar would visit itself
    for (const json& element : value)
        if (!AllFinite(element)) return false;
    return true;
}

}  // namespace engine
