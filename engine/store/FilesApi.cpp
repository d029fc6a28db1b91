// The platform's Files functions: the data folder is the one the world's save store keeps.

#include <system_error>

#include "engine/core/World.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveStoreSystem.h"
#include "platform/Files.h"
#include "platform/Log.h"

std::filesystem::path Files::PersistentDataFolder() {
    const engine::DataFolder& folder = engine::CurrentService<engine::SaveStoreSystem>().Folder();
    std::string error;
    if (!folder.Create(error)) Log::Error("data folder: " + error);
    return folder.Path();
}

// The game has no authoring editor of its own; its tools run as the game does.
bool Files::RunsInEditor() {
    return false;
}

namespace {
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}
engine::AtomicFile WriterOf(const std::filesystem::path& file) {
    return engine::AtomicFile(engine::DataFolder(FolderOf(file)), file.filename().string(), true);
}
}  // namespace

bool Files::ReplaceWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    const std::filesystem::path folder = FolderOf(file);
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "the folder " + folder.string() + " does not exist";
        return false;
    }
    return WriterOf(file).Write(bytes, error);
}

bool Files::RemoveWhole(const std::filesystem::path& file, std::string& error) {
    return WriterOf(file).Remove(error);
}
