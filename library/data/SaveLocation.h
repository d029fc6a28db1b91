#pragma once
// Where a DataController's savers put their files: the platform's answer in the game
// (PlatformSaveLocation), a folder of their own in tests and tools.

#include <concepts>
#include <filesystem>

template <class L>
concept SaveLocation = requires {
    { L::PersistentDataFolder() } -> std::convertible_to<std::filesystem::path>;
    { L::RunsInEditor() } -> std::convertible_to<bool>;
};
