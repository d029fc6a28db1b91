/*
 * Loads the new files into a throwaway store first, and writes to the live store only once that
 * load and the checks against the live assets have passed. Live records are then read again from
 * their own JSON, with asset paths resolved in the live store, while live templates trade trees
 * with their new counterparts and have the asset pointers inside redirected by name. The throwaway
 * store is destroyed on return, so neither route may leave a pointer into it.
 */
#include "engine/content/ContentReload.h"

#include <typeinfo>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/FieldScope.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonParse.h"
#include "engine/core/Assert.h"
#include "engine/core/TemplateAccess.h"
#include "platform/Component.h"
#include "platform/TypeRegistry.h"

namespace engine {
namespace {

// A record's own file read again into the record the world holds: asset paths resolve to the
// world's assets. The new content loaded whole, and names no asset the world lacks, already.
class LiveScope final : public FieldScope {
public:
    explicit LiveScope(const ResourceStore& live) : _live(live) {}
    void Error(const JsonPointer& at, std::string what) override {
        PY_ASSERT(false,
                  ("a reload read what its load took, and found " + at.to_string() + ": " + what).c_str());
    }
    // Settings are searched before templates, and a hit must still be of a type the field accepts;
    // otherwise the problem goes to Error and the answer is null.
    const Object* Asset(const std::string& path, FieldType type, const JsonPointer& at) override {
        const Object* asset = _live.FindSettings(path);
        if (!asset) asset = _live.FindTemplate(path);
        if (!asset || !type.accepts(*asset)) {
            Error(at, "no " + type.name() + " \"" + path + "\" in the running world");
            return nullptr;
        }
        return asset;
    }
    Object* Reference(const std::string&, FieldType, const JsonPointer&) override { return nullptr; }

private:
    const ResourceStore& _live;
};

// Points the asset fields of a tree built against the new content at the world's assets.
class AssetsOfTheWorld final : public FieldVisitor {
public:
    explicit AssetsOfTheWorld(const ResourceStore& live) : _live(live) {}
    void Value(std::string_view, FieldValue) override {}
    void Asset(std::string_view, const Object*& asset, FieldType) override { asset = Live(asset); }
    // Entries are replaced in place, so length and order stay; one whose name the live store lacks
    // becomes null.
    void AssetList(std::string_view, ListSlot<const Object*> list, FieldType) override {
        for (std::size_t i = 0; i < list.size(list.list); ++i)
            *list.at(list.list, i) = Live(*list.at(list.list, i));
    }
    void Reference(std::string_view, ObjectId&, FieldType) override {}
    void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}

    void Tree(SceneNode& node) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) node.ComponentAt(i).Fields(*this);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Tree(node.Child(i));
    }

private:
    // Matches by asset name, not by address: a pointer to the new "templates/Box" comes back as
    // the world's own "templates/Box".
    const Object* Live(const Object* asset) const {
        if (!asset) return nullptr;
        if (const SettingsAsset* record = _live.FindSettings(asset->Name())) return record;
        return _live.FindTemplate(asset->Name());
    }
    const ResourceStore& _live;
};

const ContentFile* FileOf(const std::vector<ContentFile>& files, const std::string& assetPath) {
    const std::string path = FileOfAssetPath(assetPath);
    for (const ContentFile& f : files)
        if (f.path == path) return &f;
    return nullptr;
}
}  // namespace

ContentReloadResult ReloadContentInPlace(ResourceStore& live, const std::vector<ContentFile>& files,
                                         const std::string& label) {
    ContentReloadResult result;
    ResourceStore fresh;
    result.load = ContentLoader(fresh, label).Load(files);
    if (!result.load.Ok()) return result;

    // A world holds what it loaded at its start; anything new waits for the next start.
    for (const auto& record : fresh.Settings()) {
        const SettingsAsset* old = live.FindSettings(record->Name());
        // typeid looks through these references to the concrete class, so even a class derived
        // from the old one counts as a change.
        const SettingsAsset& now = *record;
        if (!old) {
            result.refused = now.Name() + " is new; a running game takes new files at its next start";
        } else if (typeid(*old) != typeid(now)) {
            result.refused = now.Name() + " is a " + TypeRegistry::NameOf(now) + " now, no " +
                             TypeRegistry::NameOf(*old) + "; a running game takes that at its next start";
        }
        if (!result.refused.empty()) return result;
    }
    for (const auto& blueprint : fresh.Templates())
        if (!live.FindTemplate(blueprint->Name())) {
            result.refused = blueprint->Name() + " is new; a running game takes new files at its next start";
            return result;
        }

    // Writing starts here, after every check, so a refusal above leaves the live store as it was.
    for (const auto& record : live.Settings()) {
        const ContentFile* file = FileOf(files, record->Name());
        // A record whose file is gone keeps its current values.
        if (!file || !fresh.FindSettings(record->Name())) continue;
        const ParsedJson parsed = ParseJson(file->text);
        LiveScope scope(live);
        JsonFieldReader reader(parsed.value.at("fields"), JsonPointer("/fields"), scope);
        // Read from the JSON again, not copied from the fresh record, whose asset fields point
        // into the throwaway store.
        record->Fields(reader);
    }
    AssetsOfTheWorld assets(live);
    for (const auto& blueprint : live.Templates()) {
        Template* taken = nullptr;
        for (const auto& t : fresh.Templates())
            if (t->Name() == blueprint->Name()) taken = t.get();
        if (!taken) continue;
        // After the swap the old tree belongs to the fresh template and goes when `fresh` does.
        detail::TemplateAccess::SwapTrees(*blueprint, *taken);
        // The tree just taken still points at assets in `fresh`; without this pass those pointers
        // would dangle after the return.
        assets.Tree(blueprint->Root());
    }
    return result;
}

}  // namespace engine
