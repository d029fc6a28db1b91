/*
 * Composes a path distinct by process id and counter without creating anything on disk; the
 * destructor removes whatever was put there.
 */
#pragma once
// A folder of its own under the system's temporary folder, removed with its contents.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / UniqueName()) {}
    ~TempFolder() {
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the folder its twin still uses.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    static std::string UniqueName() {
        static std::atomic<int> counter{0};
        std::string name = "packyard-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // Null when no test is running.
        if (const auto* test = testing::UnitTest::GetInstance()->current_test_info())
            name += "-" + std::string(test->name());
        // Parameterized names hold slashes, which would nest folders: "Saves/0" becomes "Saves_0".
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
    std::filesystem::path _path;
};
