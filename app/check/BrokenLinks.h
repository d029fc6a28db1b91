#pragma once
// Symbolic links in a content folder that lead nowhere. The loader reads the files it finds
// and passes over a link it cannot follow as if nothing were there; the check must not call
// such a folder sound.

#include <filesystem>
#include <vector>

#include "engine/content/ContentError.h"

// One error per link below `folder` whose target is missing or that loops, named like the
// loader names files ("content/settings/Money.json"); links to folders are not followed.
std::vector<engine::ContentError> BrokenLinks(const std::filesystem::path& folder);
