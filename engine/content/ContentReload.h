#pragma once
// Takes new content into a running world's resource store in place: every settings record gets
// the values its file gives now and every template its tree built anew, while the objects stay
// the same ones, so everything that holds a record or a template (a component's tuning, a level
// list, a prefab) sees the new content without being told. Nothing changes when the new content
// has an error, or has what a running world cannot take: a file the world did not load, a record
// of another class under a path.
//
//   ContentReloadResult result = ReloadContentInPlace(store, ReadContentFolder("content").files);
//   if (!result.Applied()) for (const auto& e : result.load.errors) Log::Error(e.Text());

#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

struct ContentReloadResult {
    ContentReport load;  // the new content's errors
    // Why the new content cannot be taken while the world runs, when it loads but cannot.
    std::string refused;

    bool Applied() const { return load.Ok() && refused.empty(); }
};

// `files` are every content file, as LoadContentFolder would read them; `label` names the folder
// in errors. The content types must be registered.
ContentReloadResult ReloadContentInPlace(ResourceStore& live, const std::vector<ContentFile>& files,
                                         const std::string& label = "content");

}  // namespace engine
