#pragma once
// The folder where the game keeps what it writes: the save file, the preferences, analytics.
// It is made only when something is first written into it.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}
    // $XDG_DATA_HOME/packyard, else $HOME/.local/share/packyard; what `--data-dir` replaces.
    static DataFolder Default();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path File(std::string_view name) const { return _path / name; }
    // Makes the folder and its parents when they are missing; false and `error` when it cannot.
    bool Create(std::string& error) const;

private:
    std::filesystem::path _path;
};

}  // namespace engine
