/*
 * Finds settings, templates and texts by path, and forwards the static Resources calls to the
 * store of the current world. Settings and templates are searched in the order they were added,
 * and texts added by hand come before files in the text folder. A path that is not found gives
 * null or no value, and nothing is logged.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "platform/Resources.h"

namespace engine {

void ResourceStore::AddText(std::string path, std::string text) {
    // Adding a path again replaces its earlier text.
    _texts[std::move(path)] = std::move(text);
}

const SettingsAsset* ResourceStore::FindSettings(std::string_view path) const {
    // If two records share a name, the one added first is found.
    for (const auto& s : _settings)
        if (s->Name() == path) return s.get();
    return nullptr;
}

const Template* ResourceStore::FindTemplate(std::string_view path) const {
    for (const auto& t : _templates)
        if (t->Name() == path) return t.get();
    return nullptr;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
    if (auto it = _texts.find(path); it != _texts.end()) return it->second;
    if (_textFolder.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    // Binary mode keeps line endings as they are in the file. The text is not stored in _texts, so
    // each call reads the file again.
    std::ifstream in(_textFolder / (std::string(path) + ".txt"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ResourceStore::KeepLoaded(const SettingsAsset& asset) {
    // Compares addresses, not names, so asking twice for the same asset keeps one entry.
    if (!IsKeptLoaded(asset)) _kept.push_back(&asset);
}

bool ResourceStore::IsKeptLoaded(const SettingsAsset& asset) const {
    return std::find(_kept.begin(), _kept.end(), &asset) != _kept.end();
}

}  // namespace engine

std::vector<SettingsAsset*> Resources::AllSettings() {
    std::vector<SettingsAsset*> out;
    // The vector is the caller's own, but the assets it points to still belong to the store and
    // must not be deleted.
    for (const auto& s : engine::CurrentService<engine::ResourceStore>().Settings()) out.push_back(s.get());
    return out;
}

void Resources::KeepLoaded(SettingsAsset& asset) {
    engine::CurrentService<engine::ResourceStore>().KeepLoaded(asset);
}

const SettingsAsset* Resources::FindSettings(std::string_view path) {
    return engine::CurrentService<engine::ResourceStore>().FindSettings(path);
}

const Template* Resources::FindTemplate(std::string_view path) {
    return engine::CurrentService<engine::ResourceStore>().FindTemplate(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return engine::CurrentService<engine::ResourceStore>().LoadText(path);
}
