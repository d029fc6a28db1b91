#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {
constexpr std::string_view kFolderName = "packyard";

// An unset or empty variable counts as missing, as the XDG rules ask.
const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
}  // namespace

DataFolder DataFolder::Default() {
    // XDG only allows an absolute data home; a relative one is ignored like an unset one.
    if (const char* xdg = Variable("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return DataFolder(std::filesystem::path(xdg) / kFolderName);
    if (const char* home = Variable("HOME"))
        return DataFolder(std::filesystem::path(home) / ".local/share" / kFolderName);
    // No home at all (a bare service account): keep the data beside the working folder.
    return DataFolder(std::filesystem::path("packyard-data"));
}

bool DataFolder::Create(std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(_path, ec);
    if (!ec) return true;
    error = "cannot create the folder " + _path.string() + ": " + ec.message();
    return false;
}

}  // namespace engine
