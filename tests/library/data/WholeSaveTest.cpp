// Both savers leave a whole file behind whatever happens while they write: a writer killed at
// any moment, or a disk that fills up halfway through the new bytes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "engine/core/LogSink.h"
#include "library/data/BinarySaver.h"
#include "library/data/JsonSaver.h"
#include "library/files/DataFileError.h"
#include "tests/library/ScratchFolder.h"
#include "tests/library/data/Progress.h"
#include "tests/support/KilledWriter.h"

namespace {

// Runs the same save, load and delete checks against two savers through their shared interface,
// with a killed writer and with a file size limit. The fixture calls each parameter's factory on
// its own scratch folder. Numbered stamps one save number all over a record and IsWhole looks for
// that stamp again, so a mixture of two saves is told apart from either one. FileSizeLimit makes
// writes fail for the length of a scope.
struct SaverKind {
    const char* name;
    std::function<std::unique_ptr<ISaver<Progress>>(const std::filesystem::path&)> make;
};
// GoogleTest finds this by argument-dependent lookup and prints the saver's name as the parameter
// value in failure output.
void PrintTo(const SaverKind& k, std::ostream* os) {
    *os << k.name;
}

// A record whose every part says which save it came from, wide enough that writing it takes a
// while: a file mixing two saves, or cut short, shows.
Progress Numbered(int n) {
    Progress p = Progress::Sample();
    p.level = n;
    p.visited.assign(2000, "save number " + std::to_string(n));
    return p;
}
// The size test is needed because all_of is true for an empty list. Level 8 with even one entry
// reading "save number 7" is rejected.
bool IsWhole(const Progress& p) {
    return p.visited.size() == 2000 &&
           std::all_of(p.visited.begin(), p.visited.end(),
                       [&](const std::string& v) { return v == "save number " + std::to_string(p.level); });
}

class WholeSave : public testing::TestWithParam<SaverKind> {
protected:
    // temp has to stay above saver: the factory takes its path, and destruction in reverse order
    // drops the saver before the folder.
    ScratchFolder temp;
    engine::LogCapture log;
    std::unique_ptr<ISaver<Progress>> saver = GetParam().make(temp.Path());
};

INSTANTIATE_TEST_SUITE_P(Savers, WholeSave,
                         testing::Values(SaverKind{"Binary",
                                                   [](const std::filesystem::path& folder) {
                                                       return std::make_unique<BinarySaver<Progress>>(folder,
                                                                                                      false);
                                                   }},
                                         SaverKind{"Json",
                                                   [](const std::filesystem::path& folder) {
                                                       return std::make_unique<JsonSaver<Progress>>(folder,
                                                                                                    false);
                                                   }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(WholeSave, AKilledWriterLeavesTheLastOrTheNewRecord) {
    int lastSeen = 0;
    for (int i = 0; i < 30; ++i) {
        // The square packs more of the kills into short delays: i = 1 waits 23 microseconds, i =
        // 10 waits 2300 and i = 29 waits 19343.
        const int delay = i * i * 23;  // microseconds after the first save, up to 20 ms
        SCOPED_TRACE(delay);
        const bool saved = KillWriterAfterFirstWrite(delay, [&](auto wrote) {
            // The loop has no exit, so only the kill ends it. Starting above lastSeen gives each
            // new record a higher level than any loaded before.
            for (int n = lastSeen + 1;; ++n) {
                const Progress record = Numbered(n);
                saver->Save(&record);
                wrote();
            }
        });
        ASSERT_TRUE(saved) << "the writer died before its first save";

        // A first save was confirmed, so the level must be at least lastSeen + 1; an equal one
        // would mean that confirmed save was lost.
        const Progress loaded = saver->Load();
        EXPECT_TRUE(IsWhole(loaded)) << "level " << loaded.level;
        EXPECT_GT(loaded.level, lastSeen);
        lastSeen = loaded.level;
    }
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
}

// Files may grow no further than `bytes` while it lives, as on a nearly full disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with an error
    // code that the saver can report.
    explicit FileSizeLimit(rlim_t bytes) : _signal(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        rlimit limit = _before;
        // Only the soft limit drops. The hard limit stays, so the destructor may raise the soft
        // one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the signal handler, so the low limit is never in force together
    // with the default, fatal action.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        ::signal(SIGXFSZ, _signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _before{};
    sighandler_t _signal;
};

TEST_P(WholeSave, AFullDiskLeavesThePreviousFileWholeAndIsLoggedAsAFailedSave) {
    const Progress before = Progress::Sample();
    saver->Save(&before);
    // 2000 entries of 13 characters make 26,000 characters of text, far past the 4096 bytes
    // allowed below.
    const Progress wide = Numbered(7);
    {
        FileSizeLimit nearlyFull(4096);
        EXPECT_THROW(saver->Save(&wide), DataFileError);
    }
    EXPECT_EQ(saver->Load(), before);
    EXPECT_TRUE(log.HasError("File save failed due to: " + saver->GetPath()));
    EXPECT_FALSE(log.HasError("Serialization failed"));
}

TEST_P(WholeSave, DeleteRemovesTheFileAndTheBackupItsWritesKeep) {
    const Progress record = Progress::Sample();
    saver->Save(&record);
    // The second save finds a file already there, which gives it something to keep as a backup.
    saver->Save(&record);
    saver->Delete();
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

}  // namespace
