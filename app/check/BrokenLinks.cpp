/*
 * Walks the content folder once and resolves each symbolic link it meets, turning those that fail
 * into errors sorted by file. The file system calls report through error codes, so an unreadable
 * entry does not throw out of the check.
 */
#include "app/check/BrokenLinks.h"

#include <algorithm>
#include <system_error>

#include "engine/content/ContentFolder.h"

std::vector<engine::ContentError> BrokenLinks(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<engine::ContentError> errors;
    const std::string label = engine::ContentFolderLabel(folder);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code entry;
        // This looks at the link itself, not at its target, and is false on error.
        if (!it->is_symlink(entry)) continue;
        const fs::path target = fs::read_symlink(it->path(), entry);
        const std::string file = label + "/" + it->path().lexically_relative(folder).generic_string();
        std::error_code followed;
        // status follows the link to its end: a missing target gives not_found, a loop an error
        // code.
        const fs::file_status status = fs::status(it->path(), followed);
        const std::string link = "is a symbolic link to \"" + target.generic_string() + "\"";
        if (status.type() == fs::file_type::not_found || followed == std::errc::no_such_file_or_directory)
            errors.push_back({file, "", link + ", which does not exist"});
        else if (followed)
            errors.push_back({file, "", link + " that cannot be followed (" + followed.message() + ")"});
    }
    // Directory order is unspecified; sorting keeps the report the same between runs.
    std::sort(errors.begin(), errors.end(),
              [](const engine::ContentError& a, const engine::ContentError& b) { return a.file < b.file; });
    return errors;
}
