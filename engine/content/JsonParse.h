#pragma once
// Parses a content file as strict JSON. Besides syntax errors it reports keys given twice in
// one object, which plain parsing would settle silently by keeping the last one.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonProblem {
    std::string where;  // a JSON pointer; empty for the whole text
    std::string what;
};

struct ParsedJson {
    nlohmann::json value;  // discarded when the text is not JSON
    std::vector<JsonProblem> problems;
};

ParsedJson ParseJson(std::string_view text);

}  // namespace engine
