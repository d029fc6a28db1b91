/*
 * Keeps the text of a content folder in memory and loads the whole set on demand. Read fills the
 * list of files once; Find, Put and the Build calls work on that list, and Write is what puts a
 * text back on disk. The list and the cache of parsed templates must agree, so a changed text goes
 * through Put, which also drops the cached parse of that file.
 */
#include "app/editor/ContentLibrary.h"

#include <algorithm>

#include "engine/content/ContentFolder.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPaths.h"
#include "engine/store/AtomicFile.h"

ContentLibrary ContentLibrary::Read(const std::filesystem::path& folder) {
    ContentLibrary library;
    library._folder = folder;
    library._label = engine::ContentFolderLabel(folder);
    engine::ContentFolderFiles read = engine::ReadContentFolder(folder);
    library._files = std::move(read.files);
    library._readErrors = std::move(read.errors);
    return library;
}

const engine::ContentFile* ContentLibrary::Find(std::string_view path) const {
    auto it = std::find_if(_files.begin(), _files.end(),
                           [&](const engine::ContentFile& f) { return f.path == path; });
    return it == _files.end() ? nullptr : &*it;
}

void ContentLibrary::Put(std::string_view path, std::string text) {
    // The cached parse came from the old text, so the next Template call has to parse again. A
    // pointer that Template returned for this file ends here.
    _templates.erase(engine::AssetPathOfFile(path));
    auto it = std::find_if(_files.begin(), _files.end(),
                           [&](const engine::ContentFile& f) { return f.path == path; });
    if (it != _files.end()) {
        it->text = std::move(text);
    } else {
        _files.push_back({std::string(path), std::move(text)});
    }
}

std::string ContentLibrary::Write(std::string_view path, std::string text) {
    const std::filesystem::path file = _folder / path;
    engine::AtomicFile out(engine::DataFolder(file.parent_path()), file.filename().string(), true,
                           engine::AtomicFile::FirstWrite::Unguarded, engine::AtomicFile::Backup::None);
    std::string error;
    // A failed write returns before Put, so the list and the cached parse stay as they were.
    if (!out.Write(text, error)) return file.generic_string() + ": " + error;
    Put(path, std::move(text));
    return {};
}

std::unique_ptr<BuiltContent> ContentLibrary::Load(std::vector<engine::ContentFile> files) const {
    auto built = std::make_unique<BuiltContent>();
    built->files = std::move(files);
    built->report = engine::ContentLoader(built->store, _label).Load(built->files);
    return built;
}

std::unique_ptr<BuiltContent> ContentLibrary::Build() const {
    return Load(_files);
}

std::unique_ptr<BuiltContent> ContentLibrary::Build(std::string_view path, std::string_view text) const {
    // Works on a copy, so a text that is only being tried does not enter the list; Put is what
    // brings it there.
    std::vector<engine::ContentFile> files = _files;
    auto it = std::find_if(files.begin(), files.end(),
                           [&](const engine::ContentFile& f) { return f.path == path; });
    if (it != files.end()) {
        it->text = text;
    } else {
        files.push_back({std::string(path), std::string(text)});
    }
    return Load(std::move(files));
}

const ContentDocument* ContentLibrary::Template(std::string_view assetPath) const {
    if (auto it = _templates.find(assetPath); it != _templates.end()) return it->second.get();
    const engine::ContentFile* file = Find(engine::FileOfAssetPath(assetPath));
    if (!file) return nullptr;
    std::string error;
    std::unique_ptr<ContentDocument> doc = ContentDocument::Parse(file->path, file->text, error);
    const ContentDocument* out = doc.get();
    // A file that does not parse is cached as null and is not parsed again until it is Put; a
    // missing file has returned earlier without an entry, so one added later is found.
    _templates.emplace(std::string(assetPath), std::move(doc));
    return out;
}
