#pragma once
// Field values as content writes them. Vectors are arrays of their components ([x, y, z]);
// a colour is [r, g, b, a]; a rotation is [x, y, z] Euler angles in degrees or an [x, y, z, w]
// quaternion; an ease is its name ("OutBack"). Each reader leaves `out` alone and returns
// what was expected when the value does not fit.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/EaseCurve.h"
#include "platform/Math.h"

namespace engine {

using Expected = std::optional<std::string>;

Expected ReadValue(const nlohmann::json& in, bool& out);
Expected ReadValue(const nlohmann::json& in, int& out);
Expected ReadValue(const nlohmann::json& in, float& out);
Expected ReadValue(const nlohmann::json& in, std::string& out);
Expected ReadValue(const nlohmann::json& in, Vec2& out);
Expected ReadValue(const nlohmann::json& in, Vec2Int& out);
Expected ReadValue(const nlohmann::json& in, Vec3& out);
Expected ReadValue(const nlohmann::json& in, Quat& out);
Expected ReadValue(const nlohmann::json& in, ColorRGBA& out);
Expected ReadValue(const nlohmann::json& in, EaseCurve& out);

}  // namespace engine
