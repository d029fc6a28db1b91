// The store's files as the game has written them since the first version of their format
// (version1/ holds a save file and a preferences file, kept byte for byte). Players have such
// files on disk: they must load to the values they were written from, and those values must
// write the same bytes again.

#include <climits>
#include <cmath>

#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

const std::filesystem::path kVersion1 =
    std::filesystem::path(PACKYARD_SOURCE_DIR) / "tests/engine/store/version1";

// The record the save file holds. Its rotation is spelled out: Quat::Euler may round its last
// bit otherwise in another build, and the file must not depend on that.
SEverything StoredRecord(Session& s) {
    SEverything record = Filled(s);
    record.facing = {0.12767943739891052f, 0.14487814903259277f, 0.23929832875728607f, 0.9515485167503357f};
    return record;
}

void WriteStoredValues(Session& s) {
    SaveStore::SetInt("MoneyKey", 120);
    SaveStore::SetInt("min", INT_MIN);
    SaveStore::SetInt("max", INT_MAX);
    SaveStore::SetBool("note-3", true);
    SaveStore::SetBool("TutorialDone", false);
    SEverything record = StoredRecord(s);
    SaveStore::SetRecord("PlayerMove", record);
    s.crate.size = 3;
    SaveStore::SetRecord("crate", s.crate);
    PrefsStore::SetInt("Level", 3);
    PrefsStore::SetInt("Other", -2);
}

class StoreFormatTest : public StoreTest {
protected:
    std::filesystem::path PrefsFile() const { return FileOf(engine::PrefsStoreSystem::kFileName); }
};

TEST_F(StoreFormatTest, FilesOfTheFirstFormatLoadToTheValuesTheyWereWrittenFrom) {
    std::filesystem::create_directories(Folder().Path());
    std::filesystem::copy_file(kVersion1 / "save.json", SaveFile());
    std::filesystem::copy_file(kVersion1 / "prefs.json", PrefsFile());

    Session& s = Open();
    EXPECT_EQ(SaveStore::GetInt("MoneyKey", 0), 120);
    EXPECT_EQ(SaveStore::GetInt("min", 0), INT_MIN);
    EXPECT_EQ(SaveStore::GetInt("max", 0), INT_MAX);
    EXPECT_TRUE(SaveStore::GetBool("note-3", false));
    EXPECT_FALSE(SaveStore::GetBool("TutorialDone", true));
    SEverything loaded;
    ASSERT_TRUE(SaveStore::LoadRecord("PlayerMove", loaded));
    const SEverything written = StoredRecord(s);
    EXPECT_EQ(loaded.Values(), written.Values());
    EXPECT_TRUE(std::signbit(loaded.offset.x));
    EXPECT_EQ(loaded.AssetPaths(), written.AssetPaths());
    SCrate crate;
    ASSERT_TRUE(SaveStore::LoadRecord("crate", crate));
    EXPECT_EQ(crate.size, 3);
    EXPECT_EQ(PrefsStore::GetInt("Level"), 3);
    EXPECT_EQ(PrefsStore::GetInt("Other"), -2);
    EXPECT_TRUE(_log.Errors().empty()) << testing::PrintToString(_log.Errors());
}

TEST_F(StoreFormatTest, TheSameValuesWriteTheSameBytes) {
    WriteStoredValues(Open());
    Close();
    EXPECT_EQ(ReadBytes(SaveFile()), ReadBytes(kVersion1 / "save.json"));
    EXPECT_EQ(ReadBytes(PrefsFile()), ReadBytes(kVersion1 / "prefs.json"));
}

}  // namespace
}  // namespace store_test
