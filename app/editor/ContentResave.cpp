/*
 * Brings the files of a folder into one layout in a single pass and reports the outcome.
 * ResaveContentFolder reads the folder, loads all of it once to learn which files have errors, and
 * only then parses and compares the others one by one; RunResave prints that result and turns it
 * into an exit code. The types have to be registered before the load, and the load comes before
 * the first write.
 */
#include "app/editor/ContentResave.h"

#include <cstdio>
#include <set>

#include "app/editor/ContentDocument.h"
#include "app/editor/ContentLibrary.h"
#include "app/types/ContentTypes.h"

ResaveResult ResaveContentFolder(const std::filesystem::path& folder) {
    RegisterContentTypes();
    ResaveResult result;
    ContentLibrary library = ContentLibrary::Read(folder);
    result.errors = library.ReadErrors();
    const std::unique_ptr<BuiltContent> built = library.Build();
    std::set<std::string> broken;
    for (const engine::ContentError& e : built->report.errors) {
        broken.insert(e.file);
        result.errors.push_back(e);
    }
    const std::vector<engine::ContentFile> files = library.Files();  // Write changes the library's copy
    for (const engine::ContentFile& file : files) {
        // Load errors name a file with the folder's label in front, so the path is spelled that
        // way here: "levels/Level1.json" under the label "content" is looked up as
        // "content/levels/Level1.json".
        if (broken.count(library.Label() + "/" + file.path)) continue;
        std::string error;
        const std::unique_ptr<ContentDocument> doc = ContentDocument::Parse(file.path, file.text, error);
        if (!doc) {
            result.errors.push_back({library.Label() + "/" + file.path, "", error});
            continue;
        }
        const std::string text = doc->Text();
        if (text == file.text) {
            ++result.unchanged;
            continue;
        }
        if (std::string problem = library.Write(file.path, text); !problem.empty()) {
            result.errors.push_back({library.Label() + "/" + file.path, "", problem});
            continue;
        }
        result.rewritten.push_back(file.path);
    }
    return result;
}

int RunResave(const std::filesystem::path& folder) {
    const ResaveResult result = ResaveContentFolder(folder);
    for (const std::string& path : result.rewritten) std::printf("rewritten: %s\n", path.c_str());
    for (const engine::ContentError& e : result.errors) std::fprintf(stderr, "%s\n", e.Text().c_str());
    // No newline yet: the count of problems may still follow on the same line.
    std::printf("packyard edit --resave: %zu file(s) rewritten, %zu already in the editor's layout",
                result.rewritten.size(), result.unchanged);
    if (!result.Ok())
        std::printf(", %zu problem(s); the files with errors were left as they were", result.errors.size());
    std::printf("\n");
    return result.Ok() ? 0 : 1;
}
