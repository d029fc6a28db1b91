#pragma once
// What a content load did: every error it found, and how many assets it added to the store.

#include <cstddef>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

struct ContentReport {
    std::vector<ContentError> errors;
    std::size_t loadedAssets = 0;

    bool Ok() const { return errors.empty(); }
};

}  // namespace engine
