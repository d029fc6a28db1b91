#pragma once
// What went wrong with one value, and where inside it: a read names what the JSON should have
// been ("expected an array of 3 numbers"), a write what the value holds that JSON cannot spell
// ("is not a finite number"). Callers put the place after their own (a field's JSON pointer,
// a record's field name).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using JsonPointer = nlohmann::json::json_pointer;

struct JsonValueProblem {
    JsonPointer at;  // inside the value: empty for the value itself, /2 for its third element
    std::string what;
};

// Empty when the value was read or written whole.
using JsonValueProblems = std::vector<JsonValueProblem>;

}  // namespace engine
