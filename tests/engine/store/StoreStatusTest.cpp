// What the stores tell of their writes: whether the last commit reached the disk (the window
// shows a notice while it has not), and the preferences' backup from their very first write.

#include <string>

#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

using Stage = engine::AtomicFile::Stage;

struct StatusCase {
    const char* name;
    bool prefs;  // else the save store
    Stage stage;
};
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class CommitStatusTest : public StoreTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(CommitStatusTest, SaysWhetherTheLastCommitFailedUntilOneWorksAgain) {
    const StatusCase& c = GetParam();
    Session& s = Open();
    const auto failed = [&] { return c.prefs ? s.prefs.LastCommitFailed() : s.save.LastCommitFailed(); };
    const auto set = [&](int value) {
        if (c.prefs)
            PrefsStore::SetInt("k", value);
        else
            SaveStore::SetInt("k", value);
        s.Flush();
    };
    EXPECT_FALSE(failed()) << "nothing written yet";
    set(1);
    EXPECT_FALSE(failed());
    (c.prefs ? s.prefs.File() : s.save.File()).FailNextWriteAt(c.stage);
    set(2);
    EXPECT_TRUE(failed()) << "a disk that refused the write";
    set(3);
    EXPECT_FALSE(failed()) << "saving works again";
}

INSTANTIATE_TEST_SUITE_P(Cases, CommitStatusTest,
                         testing::Values(StatusCase{"SaveWriteTemp", false, Stage::WriteTemp},
                                         StatusCase{"SaveReplace", false, Stage::Replace},
                                         StatusCase{"PrefsWriteTemp", true, Stage::WriteTemp},
                                         StatusCase{"PrefsKeepBackup", true, Stage::KeepBackup}),
                         [](const testing::TestParamInfo<StatusCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(StoreTest, ASaveBatchWhoseCommitFailsIsReportedAsFailed) {
    Session& s = Open();
    s.save.File().FailNextWriteAt(Stage::SyncTemp);
    s.save.BeginBatch();
    SaveStore::SetInt("a", 1);
    EXPECT_FALSE(s.save.LastCommitFailed()) << "nothing is written inside a batch";
    SaveStore::DeleteFile();
    SaveStore::SetInt("b", 2);
    s.save.EndBatch();
    s.Flush();
    EXPECT_TRUE(s.save.LastCommitFailed());
}

// One changed byte in the preferences must never send a player back to the first level,
// also when the file was written only once so far.
TEST_F(StoreTest, ThePreferencesHaveABackupFromTheirFirstWrite) {
    for (bool afterDeleteAll : {false, true}) {
        SCOPED_TRACE(afterDeleteAll ? "the first write after everything was deleted" : "the first write");
        Open();
        if (afterDeleteAll) {
            PrefsStore::SetInt("Level", 9);
            PrefsStore::SetInt("Level", 8);
            PrefsStore::DeleteAll();
        }
        PrefsStore::SetInt("Level", 3);
        Close();
        const std::filesystem::path file = FileOf(engine::PrefsStoreSystem::kFileName);
        std::string bytes = ReadBytes(file);
        const std::size_t at = bytes.find("\"Level\":3");
        ASSERT_NE(at, std::string::npos) << bytes;
        bytes[at + 8] = '4';
        WriteBytes(file, bytes);  // in place, as a bad sector or an editor would

        Open();
        EXPECT_EQ(PrefsStore::GetInt("Level", 0), 3) << "the backup's copy";
        EXPECT_TRUE(_log.HasError(file.string() + " failed its checksum"))
            << testing::PrintToString(_log.Errors());
        _log.Clear();
        PrefsStore::DeleteAll();
        Close();
    }
}

}  // namespace
}  // namespace store_test
