#pragma once
// A temporary folder made ready for file fixtures: it exists, and small files are written and
// read by name.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(Path()); }

    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return Path() / name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path() / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(Path() / name); }

private:
    TempFolder _folder;
};
