#pragma once
// Where the program keeps files of its own between runs.

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {
// The writable per-application folder for files kept between runs (the XDG data folder by
// default, `--data-dir` to change it). The folder exists when this returns.
std::filesystem::path PersistentDataFolder();
// Whether the program runs inside the authoring editor, where tools keep their files beside
// the project ("Assets/...") instead of in the data folder. False in the game and its tests.
bool RunsInEditor();

// Replaces `file` with `bytes` through the stores' writer: a temporary file in the same
// folder, flushed, a backup name for the previous bytes ("<file>.bak"), one rename. A crash
// or a failed write (a full disk) at any moment leaves the file whole, holding the previous
// bytes or the new ones. The folder must exist. False and `error` when the write failed.
[[nodiscard]] bool ReplaceWhole(const std::filesystem::path& file, std::string_view bytes,
                                std::string& error);
// Removes the file and its backup; nothing to remove is no error.
[[nodiscard]] bool RemoveWhole(const std::filesystem::path& file, std::string& error);
}  // namespace Files
