// What is left on disk when a write fails, when the process is killed mid-commit, and when a
// file comes back damaged.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "tests/engine/store/StoreFixture.h"
#include "tests/support/KilledWriter.h"

namespace store_test {
namespace {

using Stage = engine::AtomicFile::Stage;
using nlohmann::json;
// Several keys, so that a commit only partly on disk shows up as keys that disagree.
constexpr int kKeys = 5;

std::string Key(int i) {
    return "key" + std::to_string(i);
}

// All keys in one commit, as a dispatch makes them.
void CommitAll(engine::SaveStoreSystem& save, int value, int keys = kKeys) {
    save.BeginDispatch();
    for (int i = 0; i < keys; ++i) save.SetInt(Key(i), value);
    save.EndDispatch();
}

// The one value every key holds, or -1 when they differ (a mixed state).
int CommonValue(int keys = kKeys) {
    // A missing key reads as 0, so an empty store gives 0, while one that lost only some keys
    // gives -1. Keys holding 2, 2, 1, 2, 2 give -1 at the third.
    int value = SaveStore::GetInt(Key(0), 0);
    for (int i = 1; i < keys; ++i)
        if (SaveStore::GetInt(Key(i), 0) != value) return -1;
    return value;
}

struct FailedWrite {
    const char* name;
    Stage stage;
    int valueOnDisk;  // 1 is the last commit, 2 the one that failed
};

// GoogleTest finds this by argument lookup and prints the name for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const FailedWrite& c, std::ostream* os) {
    *os << c.name;
}

class FailedWriteTest : public StoreTest, public testing::WithParamInterface<FailedWrite> {};

TEST_P(FailedWriteTest, LeavesAWholeCommitOnDisk) {
    Session& s = Open();
    CommitAll(s.save, 1);
    s.save.File().FailNextWriteAt(GetParam().stage);
    CommitAll(s.save, 2);
    // The write runs on the writer thread: without this wait the error might not be in the log yet
    // when the next line looks for it.
    s.Flush();
    EXPECT_TRUE(_log.HasError("save store: could not write " + SaveFile().string()))
        << testing::PrintToString(_log.Errors());
    EXPECT_EQ(CommonValue(), 2);  // the game goes on with what it holds
    EXPECT_FALSE(std::filesystem::exists(SaveFile().string() + ".tmp"));

    // Opening again ends the old session and reads the disk. Ending it must not retry the failed
    // commit, or the first four stages would load 2 here instead of 1.
    Open();
    EXPECT_EQ(CommonValue(), GetParam().valueOnDisk);
}

std::string FailedWriteName(const testing::TestParamInfo<FailedWrite>& stage) {
    return stage.param.name;
}

// Up to Replace the old file still stands under its name, so a reload finds 1. By SyncFolder the
// new file has taken its place: the commit counts as failed, yet a reload finds 2.
INSTANTIATE_TEST_SUITE_P(EveryStage, FailedWriteTest,
                         testing::Values(FailedWrite{"WriteTemp", Stage::WriteTemp, 1},
                                         FailedWrite{"SyncTemp", Stage::SyncTemp, 1},
                                         FailedWrite{"KeepBackup", Stage::KeepBackup, 1},
                                         FailedWrite{"Replace", Stage::Replace, 1},
                                         FailedWrite{"SyncFolder", Stage::SyncFolder, 2}),
                         FailedWriteName);

class SaveRecoveryTest : public StoreTest {};

TEST_F(SaveRecoveryTest, TheNextWriteAfterAFailureSavesEverything) {
    Session& s = Open();
    s.save.File().FailNextWriteAt(Stage::WriteTemp);
    SaveStore::SetInt("first", 1);
    s.Flush();  // the write failed
    // This commit must carry the store's whole state and not just its own change: "first" has
    // never reached the disk and gets there with this write.
    SaveStore::SetInt("second", 2);
    Open();
    EXPECT_EQ(SaveStore::GetInt("first", 0), 1);
    EXPECT_EQ(SaveStore::GetInt("second", 0), 2);
}

// A backup without its file is what a deletion cut short would leave if it went the other way
// round: it is older than the deletion and must not come back, now or after the next write.
TEST_F(SaveRecoveryTest, ABackupWithoutItsFileIsNeverLoaded) {
    Session& s = Open();
    SaveStore::SetInt("k", 1);
    // A commit still waiting can be replaced by a newer one. The wait makes 1 and 2 two separate
    // writes, so that the file holds 2 and the backup 1.
    s.Flush();
    SaveStore::SetInt("k", 2);
    Close();
    std::filesystem::remove(SaveFile());

    Session& next = Open();
    // The backup still holds k = 1, so finding the key would mean that it was loaded.
    EXPECT_FALSE(SaveStore::HasKey("k"));
    SaveStore::SetInt("other", 1);
    next.Flush();
    // The write of "other" must also clear the stale backup away, or it would stay beside a file
    // it does not belong to.
    EXPECT_FALSE(std::filesystem::exists(SaveFile().string() + ".bak"));
    EXPECT_TRUE(_log.Errors().empty());
}

// A writer killed at whatever point of a commit it reached: every restart finds one whole
// commit, never a mix of two and never nothing once one was made.
TEST_F(SaveRecoveryTest, AKilledWriterLeavesAWholeCommit) {
    constexpr int kWideCommit = 30;
    // Waits from nothing to 11 ms after the first reported commit, so that the kills land at
    // different points of the commits that follow.
    const int delaysMicroseconds[] = {0, 30, 100, 250, 500, 1000, 2000, 4000, 7000, 11000};
    int lastSeen = 0;
    for (int delay : delaysMicroseconds) {
        SCOPED_TRACE(delay);
        const bool committed = KillWriterAfterFirstWrite(delay, [&](auto wrote) {
            engine::World world;
            auto& save = world.AddSystem<engine::SaveStoreSystem>(Folder());
            // Each round goes on from what the last one left: an empty store reads 0 and starts at
            // 1, one that holds 7 starts at 8. The loop has no end of its own; the kill ends it.
            for (int value = save.GetInt(Key(0), 0) + 1;; ++value) {
                CommitAll(save, value, kWideCommit);
                save.Flush();
                wrote();
            }
        });
        // Without a finished commit in this round, a larger value on disk could not be expected
        // below.
        ASSERT_TRUE(committed) << "the writer died before its first commit";

        Open();
        const int value = CommonValue(kWideCommit);
        // The round's first commit was at least lastSeen + 1 and was flushed before it was
        // reported, so anything smaller is a lost commit. A mixed state (-1) and an empty store
        // (0) fail here too.
        EXPECT_GT(value, lastSeen);
        lastSeen = value;
        Close();
    }
    EXPECT_TRUE(_log.Errors().empty()) << testing::PrintToString(_log.Errors());
}

// Lets one test body run on both stores. The functions go through the static calls, so they act on
// the session open at that moment.
struct StoreKind {
    const char* name;
    std::string_view fileName;
    std::function<void(int)> set;
    std::function<int()> get;
};

// Turns a file's good bytes into damaged ones; the reason is the text the log must show right
// after the file's path.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
    const char* reason;
};

void PrintTo(const StoreKind& s, std::ostream* os) {
    *os << s.name;
}
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

const StoreKind kStores[] = {
    {"save", engine::SaveStoreSystem::kDefaultFileName, [](int v) { SaveStore::SetInt("k", v); },
     [] { return SaveStore::GetInt("k", 0); }},
    {"prefs", engine::PrefsStoreSystem::kFileName, [](int v) { PrefsStore::SetInt("k", v); },
     [] { return PrefsStore::GetInt("k", 0); }},
};

std::string Replaced(std::string text, const std::string& from, const std::string& to,
                     std::size_t after = 0) {
    // Only the first match at or after the given position changes; text without a match comes back
    // as it was.
    std::size_t at = text.find(from, after);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The changed value is searched for from "values" on, so that a 2 ahead of it is left alone. The
// other version must be named as the reason although the checksum was not renewed. The deep
// nesting has its brackets balanced, so depth is its only fault.
const Damage kDamages[] = {
    {"a value changed", [](std::string t) { return Replaced(t, "2", "3", t.find("\"values\"")); },
     "failed its checksum"},
    {"not JSON", [](std::string) { return std::string("this is no store"); }, "does not parse"},
    {"truncated", [](std::string t) { return t.substr(0, t.size() / 2); }, "does not parse"},
    {"empty", [](std::string) { return std::string(); }, "does not parse"},
    {"another version", [](std::string t) { return Replaced(t, "\"version\":1", "\"version\":2"); },
     "has format version 2 (this game reads 1)"},
    {"nested deeply", [](std::string) { return std::string(100000, '[') + std::string(100000, ']'); },
     "nests deeper than a store file does"},
};

class DamagedFileTest : public StoreTest,
                        public testing::WithParamInterface<std::tuple<StoreKind, Damage>> {};

TEST_P(DamagedFileTest, IsSetAsideAndTheBackupUsed) {
    const auto& [store, damage] = GetParam();
    const std::filesystem::path file = FileOf(store.fileName);
    const std::string setAside = file.string() + ".corrupt-2";
    Session& s = Open();
    store.set(1);
    // Keeps 1 and 2 apart as two writes; merged into one, they would leave no copy of 1 to fall
    // back on.
    s.Flush();
    store.set(2);  // the file holds 2, its backup 1
    Close();
    // Takes the first number, so the damaged file has to go to .corrupt-2 and leave this one
    // untouched.
    WriteBytes(file.string() + ".corrupt-1", "an earlier casualty");
    const std::string damaged = damage.apply(ReadBytes(file));
    WriteBytes(file, damaged);

    Open();
    EXPECT_EQ(store.get(), 1);
    EXPECT_TRUE(_log.HasError(file.string() + " " + damage.reason)) << testing::PrintToString(_log.Errors());
    EXPECT_TRUE(_log.HasError("; set aside as " + setAside));
    EXPECT_EQ(ReadBytes(setAside), damaged);
    EXPECT_EQ(ReadBytes(file.string() + ".corrupt-1"), "an earlier casualty");

    // The errors of the first reopening were expected; from here on the log must stay empty.
    _log.Clear();
    Open();  // the backup took the file's place
    EXPECT_EQ(store.get(), 1);
    EXPECT_TRUE(_log.Errors().empty()) << testing::PrintToString(_log.Errors());
}

std::string DamagedFileName(const testing::TestParamInfo<std::tuple<StoreKind, Damage>>& info) {
    std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    // GoogleTest allows only letters, digits and underscores in test names: "save" with "a value
    // changed" becomes save_a_value_changed. The cast matters because isalnum is undefined for
    // negative values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Every store meets every damage: 2 stores times 6 damages make 12 tests.
INSTANTIATE_TEST_SUITE_P(StoresAndDamages, DamagedFileTest,
                         testing::Combine(testing::ValuesIn(kStores), testing::ValuesIn(kDamages)),
                         DamagedFileName);

TEST_F(SaveRecoveryTest, WithTheBackupDamagedTooTheStoreStartsEmpty) {
    Open();
    SaveStore::SetInt("k", 1);
    SaveStore::SetInt("k", 2);
    Close();
    const std::string backup = SaveFile().string() + ".bak";
    WriteBytes(SaveFile(), "{");
    // Written outright, so it does not matter whether the two commits above were merged or left a
    // backup of their own.
    WriteBytes(backup, "}");

    Open();
    EXPECT_TRUE(SaveStore::Keys().empty());
    EXPECT_TRUE(_log.HasError("set aside as " + SaveFile().string() + ".corrupt-1"));
    EXPECT_TRUE(_log.HasError("set aside as " + backup + ".corrupt-1"));
    EXPECT_TRUE(_log.HasError("no good copy of " + SaveFile().string() + " is left; starting empty"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(std::filesystem::exists(backup));

    // Starting empty must leave a store that still saves, with no remains of the broken files in
    // its way.
    SaveStore::SetInt("k", 3);
    Open();
    EXPECT_EQ(SaveStore::GetInt("k", 0), 3);
}

// A broken file that could not be set aside stays under its name while the game runs on the
// backup; the next commit replaces it but must not make it the backup in place of the good one.
TEST_F(SaveRecoveryTest, ABrokenFileThatStaysInPlaceNeverBecomesTheBackup) {
    const std::string backup = SaveFile().string() + ".bak";
    {
        // The scope ends this store file before another one opens the same path. It leaves 2 in
        // the file and 1 in the backup.
        engine::StoreFile disk("save store", Folder(), engine::SaveStoreSystem::kDefaultFileName, {});
        ASSERT_TRUE(disk.Commit(json{{"k", 1}}));
        ASSERT_TRUE(disk.Commit(json{{"k", 2}}));
    }
    const std::string goodBackup = ReadBytes(backup);
    WriteBytes(SaveFile(), "{");

    engine::StoreFile disk("save store", Folder(), engine::SaveStoreSystem::kDefaultFileName, {});
    // Only the next attempt fails, so the broken "{" is still under the file's name when the
    // commit of 3 comes.
    disk.File().FailNextSetAside();
    EXPECT_EQ(disk.Load(), (json{{"k", 1}}));
    EXPECT_TRUE(_log.HasError("using the backup " + backup + " for now"));
    ASSERT_TRUE(disk.Commit(json{{"k", 3}}));
    EXPECT_EQ(ReadBytes(backup), goodBackup);
    ASSERT_TRUE(disk.Commit(json{{"k", 4}}));  // the file is good again: it becomes the backup
    EXPECT_NE(ReadBytes(backup), goodBackup);
    // A fresh object has nothing in memory, so the 4 it loads must come from the disk.
    EXPECT_EQ(engine::StoreFile("save store", Folder(), engine::SaveStoreSystem::kDefaultFileName, {}).Load(),
              (json{{"k", 4}}));
}

TEST_F(SaveRecoveryTest, OnlyTheNewestFewSetAsideCopiesAreKept) {
    Open();
    SaveStore::SetInt("k", 1);
    SaveStore::SetInt("k", 2);
    Close();
    // Eight broken files, of which five copies stay: 4 to 8. Numbers freed by removing old copies
    // are not used again, so the highest number is the newest.
    for (int breakage = 1; breakage <= 8; ++breakage) {
        WriteBytes(SaveFile(), "broken " + std::to_string(breakage));
        Open();
        Close();
    }
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(Folder().Path()))
        if (entry.path().string().find(".corrupt-") != std::string::npos)
            copies.push_back(entry.path().filename().string());
    // A directory is listed in no particular order. Sorting as text gives the order of the numbers
    // here, as each has a single digit.
    std::sort(copies.begin(), copies.end());
    const std::string name = SaveFile().filename().string();
    EXPECT_EQ(copies, (std::vector<std::string>{name + ".corrupt-4", name + ".corrupt-5", name + ".corrupt-6",
                                                name + ".corrupt-7", name + ".corrupt-8"}));
    EXPECT_EQ(ReadBytes(SaveFile().string() + ".corrupt-8"), "broken 8");
}

}  // namespace
}  // namespace store_test
