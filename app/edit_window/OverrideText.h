#pragma once
// One override of a template instance as a line a person reads: what it targets (the instance's
// root, or an id inside it), the component it names, and each value it sets.
//   title . TextLabel  text = "MACHINE"

#include <string>

#include <nlohmann/json.hpp>

std::string OverrideText(const nlohmann::ordered_json& override);
