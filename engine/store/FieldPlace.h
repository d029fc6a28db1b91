#pragma once
// How the store's log lines name a place in a record: field "palette", field "palette" at /1.

#include <string>
#include <string_view>

#include "engine/json/JsonValueProblem.h"

namespace engine {

inline std::string FieldPlace(std::string_view name, const JsonPointer& at = JsonPointer()) {
    return "field \"" + std::string(name) + "\"" + (at.empty() ? "" : " at " + at.to_string());
}

}  // namespace engine
