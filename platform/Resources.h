#pragma once
// The resource store: settings records, templates and text resources of the content.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsAsset.h"
#include "platform/Template.h"

namespace Resources {
// Every settings record in the store, in load order.
std::vector<SettingsAsset*> AllSettings();
// Every record of type T under `root` ("" is the whole store), in load order.
template <class T>
std::vector<T*> LoadAll(std::string_view root = "") {
    std::vector<T*> out;
    for (SettingsAsset* asset : AllSettings())
        if (auto* t = dynamic_cast<T*>(asset); t && asset->Name().starts_with(root)) out.push_back(t);
    return out;
}
// Keeps the asset loaded for the rest of the run (the store never unloads marked assets).
void KeepLoaded(SettingsAsset& asset);
const SettingsAsset* FindSettings(std::string_view path);
const Template* FindTemplate(std::string_view path);
// A text resource ("names/female" for content/names/female.txt), or nothing.
std::optional<std::string> LoadText(std::string_view path);
}  // namespace Resources
