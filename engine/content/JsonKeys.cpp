/*
 * Compares the keys of one JSON object with the names allowed there and reports each stranger at
 * its own pointer, with a likely correction and the full list of allowed keys.
 */
#include "engine/content/JsonKeys.h"

#include <algorithm>
#include <vector>

#include "engine/content/NameSuggestion.h"

namespace engine {

void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed,
               const JsonPointer& at, std::string_view what, FieldScope& scope) {
    // A value of another type passes without an error here, so type errors are left to the caller.
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string list;
        std::vector<std::string> known;
        for (std::string_view a : allowed) {
            list += (list.empty() ? "" : ", ") + std::string(a);
            known.emplace_back(a);
        }
        scope.Error(at / key, "unknown key \"" + key + "\"" + DidYouMean(key, known) + "; " +
                                  std::string(what) + " has " + list);
    }
}

}  // namespace engine
