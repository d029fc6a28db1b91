#pragma once
// What a process killed at this instant leaves in its data folder: the files exactly as the
// stores last committed them, once their writer thread has put the commits made so far on disk
// (a kill in the middle of a write is the engine's store tests' to try). Taken while the world
// still runs (nothing after the kill may reach the disk, not even what the world's teardown
// would write) and put back before the next start.
//
//   const CommittedFolder disk(folder);
//   world.reset();
//   disk.PutBack();

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/store/StoreWriter.h"

class CommittedFolder {
public:
    explicit CommittedFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        if (auto* writer = engine::TryCurrentService<engine::StoreWriter>()) writer->Wait();
        if (!std::filesystem::exists(_folder)) return;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
            if (!entry.is_regular_file()) continue;
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            _files[entry.path()] = bytes.str();
        }
    }

    void PutBack() const {
        std::filesystem::remove_all(_folder);
        for (const auto& [path, bytes] : _files) {
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << bytes;
        }
    }

private:
    std::filesystem::path _folder;
    std::map<std::filesystem::path, std::string> _files;
};
