#pragma once
// Plain field values as JSON, one codec for content and the save store:
//
//   bool, int, float, string   JSON's own (platform/FieldValueJson.h decides what fits: an int
//                              is a whole number in 32 bits, a float any number that rounds
//                              to a finite float)
//   Vec2, Vec3, Vec2Int        [x, y], [x, y, z]; Vec2Int of whole numbers
//   Quat                       [x, y, z, w]; also read from [x, y, z], Euler angles in degrees
//   ColorRGBA                  [r, g, b, a]
//   EaseCurve                  its name, "OutBack"
//   lists                      arrays of the above
//
// A read leaves `out` alone unless the whole value fits, and names each place that does not
// (every bad element of a list) with what was expected there. A write gives what a read
// takes back to the same value; it refuses what JSON cannot spell (a number that is not
// finite, an ease beyond the named ones) and then leaves `out` alone.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/FloatJson.h"
#include "engine/json/JsonValueProblem.h"
#include "platform/EaseCurve.h"
#include "platform/Fields.h"
#include "platform/Math.h"

namespace engine {

JsonValueProblems ReadJson(const nlohmann::json& in, bool& out);
JsonValueProblems ReadJson(const nlohmann::json& in, int& out);
JsonValueProblems ReadJson(const nlohmann::json& in, float& out);
JsonValueProblems ReadJson(const nlohmann::json& in, std::string& out);
JsonValueProblems ReadJson(const nlohmann::json& in, Vec2& out);
JsonValueProblems ReadJson(const nlohmann::json& in, Vec2Int& out);
JsonValueProblems ReadJson(const nlohmann::json& in, Vec3& out);
// A quaternion within rounding of unit length is taken as written, so one the codec wrote
// comes back bit for bit; any other is normalised, and one too short for that is refused.
JsonValueProblems ReadJson(const nlohmann::json& in, Quat& out);
JsonValueProblems ReadJson(const nlohmann::json& in, ColorRGBA& out);
JsonValueProblems ReadJson(const nlohmann::json& in, EaseCurve& out);
JsonValueProblems ReadJson(const nlohmann::json& in, std::vector<int>& out);
JsonValueProblems ReadJson(const nlohmann::json& in, std::vector<float>& out);
JsonValueProblems ReadJson(const nlohmann::json& in, std::vector<ColorRGBA>& out);
JsonValueProblems ReadJson(const nlohmann::json& in, std::vector<std::string>& out);
// Into the field `out` points at.
JsonValueProblems ReadJson(const nlohmann::json& in, FieldValue out);

JsonValueProblems WriteJson(bool value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(int value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(float value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(const std::string& value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(Vec2 value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(Vec2Int value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(Vec3 value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(Quat value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(ColorRGBA value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(EaseCurve value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(const std::vector<int>& value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(const std::vector<float>& value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(const std::vector<ColorRGBA>& value, FloatSpelling floats, nlohmann::json& out);
JsonValueProblems WriteJson(const std::vector<std::string>& value, FloatSpelling floats, nlohmann::json& out);
// The field `value` points at.
JsonValueProblems WriteJson(FieldValue value, FloatSpelling floats, nlohmann::json& out);

}  // namespace engine
