#pragma once
// A content file on its way into the resource store: its parsed text, the asset made from it
// and everything found wrong with it. Nothing of a file reaches the store unless it loaded
// without a single error, together with everything it refers to.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"

namespace engine {

struct StagedFile {
    enum class BuildState { NotBuilt, Building, Built };
    // An asset this file refers to or instantiates, and where; if that asset fails to load,
    // so does this file.
    struct Dependency {
        std::string assetPath;
        std::string where;
    };

    ContentKind kind;
    std::string assetPath;  // "templates/Box"
    std::string label;      // "content/templates/Box.json", for errors
    nlohmann::json doc;
    std::unique_ptr<SettingsAsset> record;  // settings files
    std::unique_ptr<Template> blueprint;    // templates, levels and the scene
    BuildState state = BuildState::NotBuilt;
    std::vector<ContentError> errors;
    std::vector<Dependency> dependencies;

    bool Failed() const { return !errors.empty(); }
    void Error(std::string where, std::string what) {
        errors.push_back({label, std::move(where), std::move(what)});
    }
    // The asset made from the file, if one could be made.
    const Object* Asset() const {
        return record ? static_cast<const Object*>(record.get())
                      : static_cast<const Object*>(blueprint.get());
    }
};

}  // namespace engine
