#pragma once
// How a record's field values look in a store file. Vectors, quaternions and colours are
// arrays of their components in declaration order ([x, y, z], [r, g, b, a]); floats keep
// every bit (a float widened to a double dumps and parses back exactly); an ease is its name.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/EaseCurve.h"
#include "platform/Math.h"

namespace engine {

nlohmann::json Encode(bool value);
nlohmann::json Encode(int value);
nlohmann::json Encode(float value);
nlohmann::json Encode(const std::string& value);
nlohmann::json Encode(Vec2 value);
nlohmann::json Encode(Vec2Int value);
nlohmann::json Encode(Vec3 value);
nlohmann::json Encode(Quat value);
nlohmann::json Encode(ColorRGBA value);
nlohmann::json Encode(EaseCurve value);
template <class Element>
nlohmann::json Encode(const std::vector<Element>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const Element& element : list) out.push_back(Encode(element));
    return out;
}

// True when `in` holds a value of the type, and `out` is then set; on false `out` may hold anything.
// Integers must fit 32 bits and floats must be finite and within float range.
bool Decode(const nlohmann::json& in, bool& out);
bool Decode(const nlohmann::json& in, int& out);
bool Decode(const nlohmann::json& in, float& out);
bool Decode(const nlohmann::json& in, std::string& out);
bool Decode(const nlohmann::json& in, Vec2& out);
bool Decode(const nlohmann::json& in, Vec2Int& out);
bool Decode(const nlohmann::json& in, Vec3& out);
bool Decode(const nlohmann::json& in, Quat& out);
bool Decode(const nlohmann::json& in, ColorRGBA& out);
bool Decode(const nlohmann::json& in, EaseCurve& out);
template <class Element>
bool Decode(const nlohmann::json& in, std::vector<Element>& out) {
    if (!in.is_array()) return false;
    out.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        if (!Decode(in[i], out[i])) return false;
    return true;
}

// Whether every number in `value` is finite (JSON has no spelling for the others).
bool AllFinite(const nlohmann::json& value);

}  // namespace engine
