// The platform's Files functions: the data folder is the one the world's save store keeps.

#include <system_error>

#include "engine/core/World.h"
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
