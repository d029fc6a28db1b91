#pragma once
// Suggests the known name closest to a misspelt one: " (did you mean \"BoxCollider\"?)".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Empty when no known name is close enough to be a likely typo.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& known);

}  // namespace engine
