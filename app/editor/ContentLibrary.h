#pragma once
// The content folder as the editor holds it: the text of every content file, read once, and the
// parsed files of the templates that instances look into. A document is built against the
// rest of the content by loading every file with the document's text in place of its own, the
// same load the game and the content check make.
//
//   ContentLibrary library = ContentLibrary::Read("content");
//   std::unique_ptr<BuiltContent> built = library.Build("levels/Level1.json", doc.Text());

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/editor/ContentDocument.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/resources/ResourceStore.h"

// One load of the content: the store it filled and what it reported.
struct BuiltContent {
    engine::ResourceStore store;
    engine::ContentReport report;
    // The texts it was loaded from, in path order.
    std::vector<engine::ContentFile> files;
};

class ContentLibrary {
public:
    // Every content file below `folder`; what could not be read is in ReadErrors().
    static ContentLibrary Read(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return _folder; }
    // How errors name the folder ("content").
    const std::string& Label() const { return _label; }
    const std::vector<engine::ContentFile>& Files() const { return _files; }
    const std::vector<engine::ContentError>& ReadErrors() const { return _readErrors; }
    const engine::ContentFile* Find(std::string_view path) const;
    // A file's new text (what was saved), or a new file.
    void Put(std::string_view path, std::string text);
    // Writes the file at `path` in the folder through the atomic file writer, then Puts it; the
    // problem ("<file>: <what failed>") or an empty string. No backup is kept beside a content
    // file: the folder is under version control, and a stray file there would be read as one.
    std::string Write(std::string_view path, std::string text);

    // Loads every file as it is; the content types must be registered.
    std::unique_ptr<BuiltContent> Build() const;
    // The same with `text` as the file at `path`.
    std::unique_ptr<BuiltContent> Build(std::string_view path, std::string_view text) const;
    // The parsed template or level at `assetPath` as its file is now; null when there is none.
    const ContentDocument* Template(std::string_view assetPath) const;

private:
    std::unique_ptr<BuiltContent> Load(std::vector<engine::ContentFile> files) const;

    std::filesystem::path _folder;
    std::string _label;
    std::vector<engine::ContentFile> _files;
    std::vector<engine::ContentError> _readErrors;
    mutable std::map<std::string, std::unique_ptr<ContentDocument>, std::less<>> _templates;
};
