/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 * The stored path is set last, so an empty path marks a failed construction and tells the
 * destructor to delete nothing.
 */
#include "app/replay/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

ScratchFolder::ScratchFolder(const std::string& prefix, std::string& error) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder (" + ec.message() + ")";
        return;
    }
    // mkdtemp makes a name nobody else holds, with only this user allowed in.
    std::string pattern = (temp / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder in " + temp.generic_string() + " (" +
                std::error_code(errno, std::generic_category()).message() + ")";
        return;
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}
