/*
 * Vets a path meant for an output file, then writes it through the atomic writer. The check looks
 * first at what stands at the path itself, then at the nearest existing folder above it. The write
 * runs the same check again, since the path may have changed since an earlier one.
 */
#include "app/cli/OutputFile.h"

#include <unistd.h>

#include <system_error>

#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

namespace {
namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    return "\"" + path.generic_string() + "\"";
}

fs::path FolderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}
}  // namespace

std::string OutputFileProblem(const fs::path& file) {
    constexpr const char* kWhy = "; an output is written only to a regular file or a new path";
    if (!file.has_filename()) return Quoted(file) + " names a folder" + std::string(kWhy);
    std::error_code ec;
    // Does not follow links, so a link is seen as a link even when it points to a regular file.
    const fs::file_status status = fs::symlink_status(file, ec);
    switch (status.type()) {
        case fs::file_type::not_found:
        case fs::file_type::regular:
            break;
        case fs::file_type::symlink:
            return Quoted(file) + " is a symbolic link" + kWhy;
        case fs::file_type::directory:
            return Quoted(file) + " is a folder" + kWhy;
        case fs::file_type::none:
            return Quoted(file) + " cannot be looked at (" + ec.message() + ")";
        default:
            return Quoted(file) + " is a device or another special file" + kWhy;
    }
    fs::path folder = FolderOf(file);
    // Climbs to the nearest thing that exists: for "a/b/run.csv" with only "a" present it tries
    // "a/b", then "a". A relative path ends at "."; the root has no relative part, which stops the
    // loop there.
    while (fs::symlink_status(folder, ec).type() == fs::file_type::not_found && folder.has_relative_path())
        folder = FolderOf(folder);
    if (!fs::is_directory(folder, ec))
        return Quoted(file) + " cannot be made: " + Quoted(folder) + " is no folder";
    // Making an entry in a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Quoted(file) + " cannot be written: the folder " + Quoted(folder) + " refuses it (" +
               std::error_code(errno, std::generic_category()).message() + ")";
    return {};
}

std::string WriteOutputFile(const fs::path& file, std::string_view bytes) {
    if (std::string problem = OutputFileProblem(file); !problem.empty()) return problem;
    engine::AtomicFile out(engine::DataFolder(FolderOf(file)), file.filename().string(), true);
    std::string error;
    if (!out.Write(bytes, error)) return file.generic_string() + ": " + error;
    return {};
}
