#pragma once
// Loads content files into a resource store: settings records, templates, levels and the main
// scene. Every file is parsed and its asset made first, then the fields are read, so references
// between files resolve whatever their order. Every error found is reported, and a file with
// an error (or referring to one that has one) adds nothing to the store.
//
//   engine::ContentLoader loader(store);
//   engine::ContentReport report = loader.Load(files);
//   for (const engine::ContentError& e : report.errors) Log::Error(e.Text());

#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

class ContentLoader {
public:
    // `label` stands for the content folder in errors: "content" gives "content/templates/Box.json".
    explicit ContentLoader(ResourceStore& store, std::string label = "content");

    // The types the files name must be registered (platform/TypeRegistry.h) before.
    ContentReport Load(const std::vector<ContentFile>& files);

private:
    ResourceStore& _store;
    std::string _label;
};

}  // namespace engine
