#pragma once
// The files of one load by asset path, and the asset paths that are already in the store, so
// references resolve whatever the order of the files.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/StagedFile.h"
#include "engine/resources/ResourceStore.h"
#include "platform/Fields.h"

namespace engine {

class StagedContent {
public:
    explicit StagedContent(const ResourceStore& store) : _store(store) {}

    // Takes the file unless its asset path is already taken, in this load or in the store;
    // then the answer is the error text.
    std::string Add(std::unique_ptr<StagedFile> file);
    StagedFile* Find(std::string_view assetPath) const;
    // An asset of the store loaded before this load.
    const Object* FindInStore(std::string_view assetPath) const;
    // The asset at `path` when a field of `type` may refer to it; otherwise nullptr, and `why`
    // says what is wrong. A file whose asset exists resolves even if it has errors: whether it
    // loads is settled for all files at once by FailDependents.
    const Object* Resolve(std::string_view path, const FieldType& type, std::string& why) const;
    // In asset-path order, so reports and commits do not depend on the order of the folder walk.
    const std::vector<StagedFile*>& Files() const { return _ordered; }
    // Fails, until nothing changes, every file that depends on a file that failed.
    void FailDependents();

private:
    const ResourceStore& _store;
    std::map<std::string, std::unique_ptr<StagedFile>, std::less<>> _files;
    std::vector<StagedFile*> _ordered;
};

}  // namespace engine
