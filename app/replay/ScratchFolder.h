#pragma once
// A new folder of its own under the system's temporary folder, removed with what it holds
// when the object goes: where a replay plays when no data folder is named, so it never
// writes into a player's own.

#include <filesystem>
#include <string>

class ScratchFolder {
public:
    // Makes the folder; `error` says why when it cannot (Path() is empty then).
    ScratchFolder(const std::string& prefix, std::string& error);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
