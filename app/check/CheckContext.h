#pragma once
// What the rules of the content check see: the loaded content, where each object was
// authored, and the findings so far. Collecting rules (save keys, prices) fill lists that the
// judging rules then look at as a whole.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/CheckFinding.h"
#include "app/check/JsonLocator.h"
#include "engine/content/ContentFile.h"
#include "engine/resources/ResourceStore.h"
#include "platform/Component.h"
#include "platform/SettingsAsset.h"

// Where an authored object lives: its file and the object in it.
struct Placement {
    std::string file;
    std::string object;
};

class CheckContext {
public:
    struct SaveKey {
        std::string key;
        Placement owner;  // an empty file: a key of the game's own
    };
    struct Price {
        int amount;
        std::string field;  // "unlockMoney"
        Placement owner;
    };

    // `label` stands for the content folder in file names ("content"). With the files the store
    // was loaded from (they must outlive the context), findings can say where in a file.
    CheckContext(const engine::ResourceStore& store, std::string label,
                 const std::vector<engine::ContentFile>* files = nullptr);
    ~CheckContext();

    // Every settings record of type T, in path order.
    template <class T, class Visit>
    void ForEachRecord(Visit visit) const {
        for (const auto& record : _store.Settings())
            if (const auto* t = dynamic_cast<const T*>(record.get())) visit(*t, PlacementOf(*record));
    }
    // Every component of type T on a node of the main scene or of a level, as authored.
    template <class T, class Visit>
    void ForEachPlaced(Visit visit) const {
        ForEachPlacedComponent([&](const Component& c, const Placement& at) {
            if (const auto* t = dynamic_cast<const T*>(&c)) visit(*t, at);
        });
    }
    const engine::ResourceStore& Store() const { return _store; }
    // "content/levels/Level1.json" for "levels/Level1".
    std::string FileOf(std::string_view assetPath) const;
    // "content/settings" for "settings".
    std::string FolderOf(std::string_view folder) const;
    Placement PlacementOf(const SettingsAsset& record) const;
    // Where a component placed in the main scene or a level is, as ForEachPlaced names it; an
    // empty file for one outside them.
    Placement PlacementOf(const Component& component) const;
    // The JSON pointer of `field` (a path below the fields: "tutorialObjects/3") of an authored
    // component or record in its file, as deep as the file writes it; empty when the files'
    // texts are not at hand.
    std::string Where(const Component& component, std::string_view field = {}) const;
    std::string Where(const SettingsAsset& record, std::string_view field = {}) const;

    void Report(const Placement& at, std::string message);
    // The same, with where in the file (Where) it is.
    void Report(const Placement& at, std::string where, std::string message);
    void AddSaveKey(std::string key, Placement owner);
    void AddPrice(int amount, std::string field, Placement owner);

    const std::vector<SaveKey>& SaveKeys() const { return _saveKeys; }
    const std::vector<Price>& Prices() const { return _prices; }
    const std::vector<CheckFinding>& Findings() const { return _findings; }

private:
    void ForEachPlacedComponent(const std::function<void(const Component&, const Placement&)>& visit) const;
    // The main scene or level whose blueprint has `top` as its root, or nullptr.
    const Template* PlacedBlueprintOf(const SceneNode& top) const;

    const engine::ResourceStore& _store;
    std::string _label;
    std::unique_ptr<JsonLocator> _locator;
    std::vector<SaveKey> _saveKeys;
    std::vector<Price> _prices;
    std::vector<CheckFinding> _findings;
};
