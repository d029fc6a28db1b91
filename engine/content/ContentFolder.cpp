/*
 * Collects the content files of a folder from disk and passes them to ContentLoader.
 * ReadContentFolder takes scene.json first, then the subfolders in the order of kSubfolders, and
 * gathers errors beside the files, so one unreadable file does not hold back the rest.
 * LoadContentFolder loads what could be read and merges both sets of errors into one report. File
 * paths are relative to the folder, while error labels put the folder's name in front.
 */
#include "engine/content/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPaths.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Content files are small; anything this big is not one, and reading it would only hurt.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
constexpr const char* kSubfolders[] = {"settings", "templates", "levels"};

// Adds either the file to out.files or one error to out.errors, never both.
void ReadFile(const fs::path& folder, const fs::path& file, const std::string& label,
              ContentFolderFiles& out) {
    const std::string path = file.lexically_relative(folder).generic_string();
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        out.errors.push_back({label + "/" + path, "", "cannot be read: " + ec.message()});
        return;
    }
    if (size > kMaxFileBytes) {
        out.errors.push_back({label + "/" + path, "", "is larger than 16 MiB; that is no content file"});
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without end-of-file, and so ends up
    // here.
    if (!in && !in.eof()) {
        out.errors.push_back({label + "/" + path, "", "cannot be read"});
        return;
    }
    out.files.push_back({path, std::move(text)});
}
}  // namespace

std::string ContentFolderLabel(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    std::string name = normal.filename().generic_string();
    // A trailing slash leaves the last part empty: for "content/" the filename is "", and the
    // parent path "content" supplies the name.
    if (name.empty()) name = normal.parent_path().filename().generic_string();
    // A root such as "/" has no name at all, so the path itself serves as the label.
    return name.empty() ? folder.generic_string() : name;
}

ContentFolderFiles ReadContentFolder(const fs::path& folder) {
    ContentFolderFiles out;
    const std::string label = ContentFolderLabel(folder);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        out.errors.push_back({folder.generic_string(), "", "missing: no content folder here"});
        return out;
    }
    if (fs::exists(folder / "scene.json", ec)) {
        ReadFile(folder, folder / "scene.json", label, out);
    } else {
        out.errors.push_back({label + "/scene.json", "", "missing: the main scene is scene.json"});
    }
    for (const char* sub : kSubfolders) {
        // The subfolders are optional: a missing one is skipped without an error.
        if (!fs::is_directory(folder / sub, ec)) continue;
        std::vector<fs::path> found;
        for (fs::recursive_directory_iterator
                 it(folder / sub, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            // The kind is judged by the path inside the content folder, such as
            // "levels/Level1.json", not by the full disk path. Files of no known kind are passed
            // over silently.
            const fs::path relative = it->path().lexically_relative(folder);
            if (it->is_regular_file(ec) && KindOfContentFile(relative.generic_string()))
                found.push_back(it->path());
        }
        if (ec) out.errors.push_back({label + "/" + sub, "", "cannot be listed: " + ec.message()});
        // Directory iteration has no defined order; sorting makes load order and error order the
        // same on every run.
        std::sort(found.begin(), found.end());
        for (const fs::path& file : found) ReadFile(folder, file, label, out);
    }
    return out;
}

ContentReport LoadContentFolder(const fs::path& folder, ResourceStore& store) {
    ContentFolderFiles read = ReadContentFolder(folder);
    ContentReport report = ContentLoader(store, ContentFolderLabel(folder)).Load(read.files);
    // Read errors go in front, since a file that could not be read may be the cause of load errors
    // further down.
    report.errors.insert(report.errors.begin(), read.errors.begin(), read.errors.end());
    // Runs whatever the report says, so text resources come from this folder even after errors.
    store.SetTextFolder(folder);
    return report;
}

}  // namespace engine
