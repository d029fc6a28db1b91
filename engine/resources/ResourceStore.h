#pragma once
// The resource store of one world: the settings records, templates and text resources of the
// content. Assets are named by their content path ("settings/MoneySettings") and live until
// the world is torn down; nothing is unloaded while it runs.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"

namespace engine {

class ResourceStore final : public WorldSystem {
public:
    ResourceStore() = default;
    ~ResourceStore() override = default;
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    // Takes the asset; its name becomes `path`.
    template <class T>
    T& Add(std::unique_ptr<T> asset, std::string path) {
        T& ref = *asset;
        asset->SetName(std::move(path));
        if constexpr (std::is_base_of_v<Template, T>) {
            _templates.push_back(std::move(asset));
        } else {
            _settings.push_back(std::move(asset));
        }
        return ref;
    }
    void AddText(std::string path, std::string text);
    // Text resources not added by hand are read from <folder>/<path>.txt.
    void SetTextFolder(std::filesystem::path folder) { _textFolder = std::move(folder); }

    const std::vector<std::unique_ptr<SettingsAsset>>& Settings() const { return _settings; }
    const std::vector<std::unique_ptr<Template>>& Templates() const { return _templates; }
    const SettingsAsset* FindSettings(std::string_view path) const;
    const Template* FindTemplate(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    void KeepLoaded(const SettingsAsset& asset);
    bool IsKeptLoaded(const SettingsAsset& asset) const;

private:
    std::vector<std::unique_ptr<SettingsAsset>> _settings;
    std::vector<std::unique_ptr<Template>> _templates;
    std::map<std::string, std::string, std::less<>> _texts;
    std::vector<const SettingsAsset*> _kept;
    std::filesystem::path _textFolder;
};

}  // namespace engine
