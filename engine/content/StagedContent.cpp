/*
 * Indexes the files of one load by asset path and turns paths into assets. Files are added first;
 * Resolve then looks among them before it turns to the store, and explains a miss in `why`.
 * FailDependents reads the dependencies recorded on the files, so it belongs after the building
 * that records them.
 */
#include "engine/content/StagedContent.h"

#include "engine/content/NameSuggestion.h"
#include "platform/TypeRegistry.h"

namespace engine {

std::string StagedContent::Add(std::unique_ptr<StagedFile> file) {
    if (auto it = _files.find(file->assetPath); it != _files.end())
        return "another file, " + it->second->label + ", is also the asset \"" + file->assetPath + "\"";
    if (FindInStore(file->assetPath)) return "the asset \"" + file->assetPath + "\" is already loaded";
    StagedFile* raw = file.get();
    _files.emplace(raw->assetPath, std::move(file));
    _ordered.clear();
    for (const auto& [path, staged] : _files) _ordered.push_back(staged.get());
    return {};
}

StagedFile* StagedContent::Find(std::string_view assetPath) const {
    auto it = _files.find(assetPath);
    return it == _files.end() ? nullptr : it->second.get();
}

const Object* StagedContent::FindInStore(std::string_view assetPath) const {
    if (const SettingsAsset* record = _store.FindSettings(assetPath)) return record;
    return _store.FindTemplate(assetPath);
}

const Object* StagedContent::Resolve(std::string_view path, const FieldType& type, std::string& why) const {
    const Object* asset = nullptr;
    // A staged file without an asset ends the search here: the store is asked only when no staged
    // file has the path.
    if (const StagedFile* file = Find(path)) {
        asset = file->Asset();
        if (!asset) {
            why = "\"" + std::string(path) + "\" did not load (see " + file->label + ")";
            return nullptr;
        }
    } else {
        asset = FindInStore(path);
    }
    if (!asset) {
        std::vector<std::string> known;
        for (const StagedFile* f : _ordered) known.push_back(f->assetPath);
        why = "no asset \"" + std::string(path) + "\"" +
              (path.ends_with(".json") ? std::string("; asset paths leave out \".json\"")
                                       : DidYouMean(path, known));
        return nullptr;
    }
    if (!type.accepts(*asset)) {
        why = "\"" + std::string(path) + "\" is a " + TypeRegistry::NameOf(*asset) + ", expected a " +
              type.name();
        return nullptr;
    }
    return asset;
}

void StagedContent::FailDependents() {
    // Each pass carries a failure at least one step further. With A depending on B and B on C, a
    // failed C fails B in the first pass, A in the second, and the third changes nothing. A path
    // not among the staged files gives no target and counts as loaded.
    for (bool changed = true; changed;) {
        changed = false;
        for (StagedFile* file : _ordered) {
            if (file->Failed()) continue;
            for (const StagedFile::Dependency& d : file->dependencies) {
                const StagedFile* target = Find(d.assetPath);
                if (!target || !target->Failed()) continue;
                file->Error(d.where, "\"" + d.assetPath + "\" did not load (see " + target->label + ")");
                changed = true;
                break;
            }
        }
    }
}

}  // namespace engine
