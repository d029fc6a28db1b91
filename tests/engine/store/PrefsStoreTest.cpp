// The preferences store through reloads from disk.

#include "engine/store/StoreFile.h"
#include "platform/PrefsStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

// Sets and reads preferences in one session, then opens another over the same folder to see what
// reached the disk. Opening ends the session before it, so a reference to the older one must not
// be used afterwards.
class PrefsStoreTest : public StoreTest {};

TEST_F(PrefsStoreTest, EverySetIsStoredAtOnceAndDeleteAllEmptiesTheStore) {
    Session& s = Open();
    PrefsStore::SetInt("Level", 4);
    PrefsStore::SetInt("Other", -2);
    EXPECT_EQ(s.prefs.Commits(), 2u);

    Session& next = Open();
    EXPECT_EQ(PrefsStore::GetInt("Level"), 4);
    EXPECT_EQ(PrefsStore::GetInt("Other", 9), -2);
    EXPECT_TRUE(PrefsStore::HasKey("Level"));
    PrefsStore::DeleteAll();
    EXPECT_FALSE(PrefsStore::HasKey("Level"));
    EXPECT_EQ(PrefsStore::GetInt("Level"), 0);
    // The deletion reaches the disk on the writer thread, so the file can be looked for only after
    // this wait.
    next.Flush();
    EXPECT_FALSE(std::filesystem::exists(FileOf(engine::PrefsStoreSystem::kFileName)));

    Open();
    EXPECT_FALSE(PrefsStore::HasKey("Level"));
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(PrefsStoreTest, AValueThatIsNoIntegerGivesTheDefaultAndIsLogged) {
    engine::StoreFile disk("test", Folder(), engine::PrefsStoreSystem::kFileName, {});
    // Plants values that SetInt could not write: a string, and 1 << 40, which is 1099511627776 and
    // far above 2147483647.
    ASSERT_TRUE(disk.Commit({{"Level", "three"}, {"Big", 1ll << 40}}));

    Open();
    EXPECT_EQ(PrefsStore::GetInt("Level", 1), 1);
    EXPECT_EQ(PrefsStore::GetInt("Big", 2), 2);
    EXPECT_TRUE(_log.HasError("preferences store: \"Level\" (" +
                              FileOf(engine::PrefsStoreSystem::kFileName).string() +
                              ") does not hold a 32-bit integer; using the default"));
    EXPECT_TRUE(_log.HasError("\"Big\""));
}

}  // namespace
}  // namespace store_test
