#pragma once
// Where the program keeps files of its own between runs.

#include <filesystem>

namespace Files {
// The writable per-application folder for files kept between runs (the XDG data folder by
// default, `--data-dir` to change it). The folder exists when this returns.
std::filesystem::path PersistentDataFolder();
// Whether the program runs inside the authoring editor, where tools keep their files beside
// the project ("Assets/...") instead of in the data folder. False in the game and its tests.
bool RunsInEditor();
}  // namespace Files
