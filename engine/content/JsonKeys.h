#pragma once
// Reports the keys of an authored object that the format does not know, so a misspelt key
// ("chidren") is an error instead of being ignored.

#include <initializer_list>
#include <string_view>

#include "engine/content/FieldScope.h"

namespace engine {

// `what` names the object for the message ("a node").
void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed,
               const JsonPointer& at, std::string_view what, FieldScope& scope);

}  // namespace engine
