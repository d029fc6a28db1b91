#pragma once
// The save location of the running program: the platform's persistent data folder.

#include <filesystem>

#include "platform/Files.h"

struct PlatformSaveLocation {
    static std::filesystem::path PersistentDataFolder() { return Files::PersistentDataFolder(); }
    static bool RunsInEditor() { return Files::RunsInEditor(); }
};
