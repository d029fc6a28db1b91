#pragma once
// The content folder on disk: scene.json and the .json files below settings/, templates/ and
// levels/ (sub-folders included). Other files (text resources such as names/*.txt, notes) are
// not read here; the store serves text resources from the folder on demand.
//
//   engine::ContentReport report = engine::LoadContentFolder("content", store);

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

struct ContentFolderFiles {
    std::vector<ContentFile> files;  // in path order
    std::vector<ContentError> errors;
};

// How errors name the folder: its own name ("content" gives "content/levels/Level1.json").
std::string ContentFolderLabel(const std::filesystem::path& folder);
ContentFolderFiles ReadContentFolder(const std::filesystem::path& folder);
// Reads and loads the folder into `store` and serves the folder's text resources; a missing
// scene.json is an error.
ContentReport LoadContentFolder(const std::filesystem::path& folder, ResourceStore& store);

}  // namespace engine
