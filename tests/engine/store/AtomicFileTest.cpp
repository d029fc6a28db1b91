// A file written without a backup (the content the editor saves): no second name beside it, and
// a write that fails at any step leaves the bytes it held.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/store/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace {
using engine::AtomicFile;

// Writes a file through AtomicFile with its backup turned off, then reads the raw bytes back from
// disk. Unbacked sets up the file in a temporary folder of its own for each test. One test
// replaces the content twice; the other, run once per failure stage, stores good bytes first and
// then makes the next write fail.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

AtomicFile Unbacked(const TempFolder& temp) {
    return AtomicFile(engine::DataFolder(temp.Path()), "Level1.json", true, AtomicFile::FirstWrite::Unguarded,
                      AtomicFile::Backup::None);
}

TEST(AtomicFileWithoutBackup, ReplacesTheFileAndLeavesNothingBesideIt) {
    TempFolder temp;
    AtomicFile file = Unbacked(temp);
    std::string error;
    ASSERT_TRUE(file.Write("first\n", error)) << error;
    ASSERT_TRUE(file.Write("second\n", error)) << error;
    EXPECT_EQ(Read(file.MainPath()), "second\n");
    // Counts the names in the folder: one is the file itself, so a leftover temporary or backup
    // would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

class FailedUnbackedWrite : public testing::TestWithParam<AtomicFile::Stage> {};

TEST_P(FailedUnbackedWrite, LeavesTheBytesTheFileHeld) {
    TempFolder temp;
    AtomicFile file = Unbacked(temp);
    std::string error;
    ASSERT_TRUE(file.Write("kept\n", error)) << error;
    // Armed only after the first write has succeeded, so that the failing write has older bytes to
    // lose.
    file.FailNextWriteAt(GetParam());
    EXPECT_FALSE(file.Write("lost\n", error));
    EXPECT_EQ(Read(file.MainPath()), "kept\n");
    EXPECT_FALSE(std::filesystem::exists(file.BackupPath()));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Level1.json.tmp"));
}

INSTANTIATE_TEST_SUITE_P(EveryStageItTakes, FailedUnbackedWrite,
                         testing::Values(AtomicFile::Stage::WriteTemp, AtomicFile::Stage::SyncTemp,
                                         AtomicFile::Stage::Replace));

}  // namespace
