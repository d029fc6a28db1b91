// Values, records, deletion and batching of the save store, through reloads from disk.

#include <climits>
#include <cmath>
#include <functional>

#include "engine/core/World.h"
#include "engine/store/StoreFile.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

using nlohmann::json;

// Drives the save store through its static calls and checks the results in memory, in the log and
// after a reload. Open ends the running session and starts a new one over the same folder, so what
// the new session reads came from disk. Some tests close the session and alter the stored file
// before opening it again. Session references, and assets reached through them, last only until
// the next Open or Close.
class SaveStoreTest : public StoreTest {};

TEST_F(SaveStoreTest, EveryKindOfValueSurvivesAReload) {
    Session& first = Open();
    SEverything written = Filled(first);
    SaveStore::SetInt("zero", 0);
    SaveStore::SetInt("min", INT_MIN);
    SaveStore::SetInt("max", INT_MAX);
    SaveStore::SetBool("yes", true);
    SaveStore::SetBool("no", false);
    SaveStore::SetRecord("record", written);
    // Copied as strings now, because the next Open destroys the assets that these references point
    // to.
    const std::vector<std::string> paths = written.AssetPaths();  // its assets go with this session

    Session& second = Open();
    // The default 7 differs from all three stored integers, so a lost key cannot pass for a stored
    // one. The booleans below likewise use the opposite of what was stored.
    EXPECT_EQ(SaveStore::GetInt("zero", 7), 0);
    EXPECT_EQ(SaveStore::GetInt("min", 7), INT_MIN);
    EXPECT_EQ(SaveStore::GetInt("max", 7), INT_MAX);
    EXPECT_TRUE(SaveStore::GetBool("yes", false));
    EXPECT_FALSE(SaveStore::GetBool("no", true));
    SEverything loaded;
    ASSERT_TRUE(SaveStore::LoadRecord("record", loaded));
    EXPECT_EQ(loaded.Values(), written.Values());
    // Checked on its own because -0.0 == 0.0: the comparison above would still pass if a zero lost
    // its sign.
    EXPECT_TRUE(std::signbit(loaded.offset.x));
    EXPECT_EQ(loaded.AssetPaths(), paths);
    EXPECT_EQ(loaded.box.Get(), &second.box);  // resolved in this run's resources
    EXPECT_EQ(loaded.crate.Get(), &second.crate);
    // The keys come back sorted by name, not in the order they were set: \"zero\" was written
    // first and is listed last.
    EXPECT_EQ(SaveStore::Keys(), (std::vector<std::string>{"max", "min", "no", "record", "yes", "zero"}));
    EXPECT_TRUE(SaveStore::HasKey("record"));
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(SaveStoreTest, MissingKeysGiveTheDefaultAndWriteNothing) {
    Open();
    SEverything untouched;
    untouched.level = 5;
    EXPECT_EQ(SaveStore::GetInt("MoneyKey", 7), 7);
    EXPECT_TRUE(SaveStore::GetBool("note", true));
    EXPECT_FALSE(SaveStore::LoadRecord("PlayerMove", untouched));
    EXPECT_EQ(untouched.level, 5);
    EXPECT_FALSE(SaveStore::HasKey("MoneyKey"));
    EXPECT_TRUE(SaveStore::Keys().empty());
    EXPECT_EQ(PrefsStore::GetInt("Level"), 0);
    // No lines at all, not merely no errors: asking for a missing key is an ordinary case and is
    // not logged.
    EXPECT_TRUE(_log.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(Folder().Path()));  // made on the first write only
}

TEST_F(SaveStoreTest, AValueOfAnotherKindGivesTheDefaultAndIsLogged) {
    Session& s = Open();
    SaveStore::SetBool("bool", true);
    SaveStore::SetInt("int", 3);
    SaveStore::SetRecord("crate", s.crate);
    struct Case {
        const char* name;
        std::function<bool()> givesDefault;
        const char* logged;
    };
    SEverything target = Filled(s);
    const auto before = target.Values();
    // The defaults are chosen so that a silent conversion would show: true read as an integer
    // would give 1, not 5, and 3 read as a boolean would give true, not false.
    const Case cases[] = {
        {"int from a bool", [] { return SaveStore::GetInt("bool", 5) == 5; },
         "holds a boolean, not an integer"},
        {"bool from an int", [] { return SaveStore::GetBool("int", false) == false; },
         "holds an integer, not a boolean"},
        {"record from an int", [&] { return !SaveStore::LoadRecord("int", target); },
         "holds an integer, not a store_test::SEverything record"},
        {"record of another type", [&] { return !SaveStore::LoadRecord("crate", target); },
         "holds a store_test::SCrate record, not a store_test::SEverything"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that a message left by an earlier one cannot satisfy the
        // checks below.
        _log.Clear();
        EXPECT_TRUE(c.givesDefault());
        EXPECT_TRUE(_log.HasError(c.logged)) << testing::PrintToString(_log.Errors());
        EXPECT_TRUE(_log.HasError(SaveFile().string()));
    }
    EXPECT_EQ(target.Values(), before);
}

// A key written again holds its newest value alone, of whatever kind it held before, on disk
// as in memory.
TEST_F(SaveStoreTest, AKeyWrittenAgainHoldsOnlyItsNewestValue) {
    struct Case {
        const char* name;
        std::function<void(Session&)> first;
        std::function<void()> second;
        // The whole stored entry, an object with the kind as its key. Setting 1 and then true must
        // leave only {\"bool\": true}; a leftover \"int\" would make the comparison fail.
        json stored;
    };
    const Case cases[] = {
        {"int over int",
         [](Session&) { SaveStore::SetInt("k", 1); },
         [] { SaveStore::SetInt("k", 2); },
         {{"int", 2}}},
        {"bool over int",
         [](Session&) { SaveStore::SetInt("k", 1); },
         [] { SaveStore::SetBool("k", true); },
         {{"bool", true}}},
        {"int over bool",
         [](Session&) { SaveStore::SetBool("k", true); },
         [] { SaveStore::SetInt("k", 3); },
         {{"int", 3}}},
        {"int over a record",
         [](Session& s) { SaveStore::SetRecord("k", s.crate); },
         [] { SaveStore::SetInt("k", 4); },
         {{"int", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.first(Open());
        c.second();
        EXPECT_EQ(engine::CurrentService<engine::SaveStoreSystem>().Values().at("k"), c.stored);
        // The same comparison is made twice, before and after this reload: first on the values in
        // memory, then on those read from disk.
        Open();
        EXPECT_EQ(engine::CurrentService<engine::SaveStoreSystem>().Values().at("k"), c.stored);
        // Removes \"k\" so that the next case starts from an empty store and its first write is
        // really the first.
        SaveStore::DeleteFile();
    }
    EXPECT_TRUE(_log.Errors().empty());
}

// Plants a stored record whose fields were changed on disk (with a valid checksum), as a
// file written by another version of the game or by hand would hold.
void EditStoredRecord(const engine::DataFolder& folder, const std::function<void(json& fields)>& edit) {
    engine::StoreFile disk("test", folder, engine::SaveStoreSystem::kDefaultFileName, {});
    json values = disk.Load();
    // The record must already be saved under \"record\": indexing a JSON object by a missing key
    // adds that key, so a wrong name would plant a new entry instead of editing the stored one.
    edit(values["record"]["fields"]);
    ASSERT_TRUE(disk.Commit(values));
}

TEST_F(SaveStoreTest, ABadStoredRecordLeavesTheTargetUntouched) {
    struct Case {
        const char* field;
        json stored;
        const char* logged;
    };
    // Each case replaces one field of a good record. 3000000000 is above the integer limit of
    // 2147483647, and 1e300 is above the largest float, about 3.4e38. For lists the message gives
    // the position of the bad entry, counted from 0: the colour [1,1,1] at /0 lacks its fourth
    // number, and in the last case null is accepted at /0 while the missing asset at /1 is
    // reported.
    const Case cases[] = {
        {"level", "seven",
         "field \"level\": expected a whole number from -2147483648 to 2147483647, found \"seven\""},
        {"level", 3000000000u, "field \"level\": expected a whole number from -2147483648 to 2147483647"},
        {"speed", 1e300, "field \"speed\": expected a number within float range"},
        {"position", json::array({1, 2}), "field \"position\": expected an array of 3 numbers"},
        {"facing", json::array({0, 0, 0, 0}), "field \"facing\": expected a quaternion of non-zero length"},
        {"ease", "Wobble", "field \"ease\": expected the name of an ease"},
        {"palette", json::array({json::array({1, 1, 1})}),
         "field \"palette\" at /0: expected a colour: an array of 4 numbers [r, g, b, a], found [1,1,1]"},
        {"box", "templates/Gone", "field \"box\": no asset \"templates/Gone\" in the resources"},
        {"box", "settings/Crate", "field \"box\": \"settings/Crate\" is not a Template"},
        {"boxes", json::array({"templates/Box", 5}),
         "field \"boxes\" at /1: expected the content path of a Template (\"templates/Box\") or null, found 5"},
        {"boxes", json::array({nullptr, "templates/Gone"}),
         "field \"boxes\" at /1: no asset \"templates/Gone\" in the resources"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        SEverything written = Filled(Open());
        SaveStore::SetRecord("record", written);
        // The session has to end before the edit, which loads the file from disk and needs the
        // saved record to be there.
        Close();
        EditStoredRecord(Folder(), [&](json& fields) { fields[c.field] = c.stored; });

        Open();
        _log.Clear();
        SEverything target;
        target.level = 99;
        const auto before = target.Values();
        EXPECT_FALSE(SaveStore::LoadRecord("record", target));
        EXPECT_EQ(target.Values(), before);
        // The two entries are box and crate, both still null, and the empty boxes list adds none.
        // When the bad field is in boxes, box and crate were good and came before it, so this
        // shows that they were not applied either.
        EXPECT_EQ(target.AssetPaths(), (std::vector<std::string>{"(none)", "(none)"}));
        EXPECT_TRUE(_log.HasError(c.logged)) << testing::PrintToString(_log.Errors());
        EXPECT_TRUE(_log.HasError("\"record\""));
    }
}

TEST_F(SaveStoreTest, FieldsTheStoreLacksKeepTheTargetsValues) {
    SEverything written = Filled(Open());
    SaveStore::SetRecord("record", written);
    Close();
    // Takes away two fields the record declares and adds one it does not. The load must still
    // succeed, without an error for either kind of difference.
    EditStoredRecord(Folder(), [](json& fields) {
        fields.erase("speed");
        fields.erase("crate");
        fields["retired"] = "a field this record no longer has";
    });

    Session& s = Open();
    SEverything target;
    // A value set only here, so finding it after the load shows that the missing field was left
    // alone rather than reset.
    target.speed = 42.0f;
    target.crate = &s.crate;
    ASSERT_TRUE(SaveStore::LoadRecord("record", target));
    EXPECT_EQ(target.speed, 42.0f);
    EXPECT_EQ(target.crate.Get(), &s.crate);
    EXPECT_EQ(target.level, written.level);
    EXPECT_EQ(target.box.Get(), &s.box);
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(SaveStoreTest, ARecordWithANumberJsonCannotSpellIsNotSaved) {
    SEverything record = Filled(Open());
    SaveStore::SetRecord("record", record);
    // Kept aside because the field is about to become NaN, which compares unequal to everything,
    // itself included.
    const float saved = record.speed;
    record.speed = std::nanf("");
    // The whole record is refused, not just the bad field, so the one saved before it stays in the
    // store and is what the reload finds.
    SaveStore::SetRecord("record", record);
    EXPECT_TRUE(_log.HasError("field \"speed\" is not a finite number; not saved"));

    Open();
    SEverything loaded;
    ASSERT_TRUE(SaveStore::LoadRecord("record", loaded));
    EXPECT_EQ(loaded.speed, saved);
}

TEST_F(SaveStoreTest, DeleteFileRemovesEveryKeyAndLeavesThePreferences) {
    Session& s = Open();
    SaveStore::DeleteFile();  // nothing saved yet: nothing happens
    SaveStore::SetInt("MoneyKey", 30);
    // Puts the first write on disk by itself, so that the second one finds a file to keep as the
    // backup.
    s.Flush();
    SaveStore::SetBool("note", true);  // a second write: the backup exists now
    PrefsStore::SetInt("Level", 3);
    s.Flush();
    // Must hold before the deletion, or the later check that the backup is gone would prove
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(SaveFile().string() + ".bak"));

    SaveStore::DeleteFile();
    s.Flush();
    EXPECT_TRUE(SaveStore::Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(std::filesystem::exists(SaveFile().string() + ".bak"));
    // Deleting again with the file already gone must be harmless; the check of the log at the end
    // covers this call too.
    SaveStore::DeleteFile();

    Session& next = Open();
    EXPECT_TRUE(SaveStore::Keys().empty());
    EXPECT_EQ(PrefsStore::GetInt("Level"), 3);
    SaveStore::SetInt("PlayerMove", 1);  // starts a new file, with no older backup beside it
    next.Flush();
    EXPECT_FALSE(std::filesystem::exists(SaveFile().string() + ".bak"));

    Open();
    EXPECT_EQ(SaveStore::Keys(), std::vector<std::string>{"PlayerMove"});
    EXPECT_TRUE(_log.Errors().empty());
}

// Writes its keys when the game quits or pauses, as the save objects do; preferences set in
// the same moment are stored at once.
class Saver : public Component {
public:
    // Covers the keys from first up to, but not including, first + count, so that two savers can
    // write side by side without sharing a key.
    Saver(int first, int count) : _first(first), _count(count) {}
    int value = 0;
    std::uint64_t prefsCommitsSeen = 0;

    void Quitting() override { Save(); }
    void Paused(bool) override { Save(); }

private:
    void Save() {
        for (int i = _first; i < _first + _count; ++i) SaveStore::SetInt("key" + std::to_string(i), value);
        PrefsStore::SetInt("Level", value);
        // Read inside the callback, so it shows how many commits had been made at that moment
        // rather than after the dispatch ended.
        prefsCommitsSeen = engine::CurrentService<engine::PrefsStoreSystem>().Commits();
    }
    int _first;
    int _count;
};

TEST_F(SaveStoreTest, WritesInOneDispatchAreOneCommit) {
    // The first saver writes key0 to key9 and the second key10 to key19, so one dispatch sets 20
    // save keys.
    constexpr int kPerSaver = 10;
    Session& s = Open();
    Saver& a = Scene::CreateNode("a").AddComponent<Saver>(0, kPerSaver);
    Saver& b = Scene::CreateNode("b").AddComponent<Saver>(kPerSaver, kPerSaver);
    s.world.Step(1.0f / 60);
    struct Case {
        const char* name;
        std::function<void(engine::World&)> dispatch;
    };
    const Case cases[] = {
        {"pause", [](engine::World& w) { w.Pause(true); }},
        {"resume", [](engine::World& w) { w.Pause(false); }},
        {"quit", [](engine::World& w) { w.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives both savers the same new value each round: 1 for pause, 2 for resume and 3 for
        // quit. A changed value means that every dispatch has something new to store.
        a.value = b.value = a.value + 1;
        const std::uint64_t saveCommits = s.save.Commits();
        const std::uint64_t prefsCommits = s.prefs.Commits();
        c.dispatch(s.world);
        // Twenty keys set by two components add a single commit, so batching spans the whole
        // dispatch and not just one callback.
        EXPECT_EQ(s.save.Commits(), saveCommits + 1);
        // The second saver runs after the first, so it sees the first one's preference commit as
        // well as its own.
        EXPECT_EQ(b.prefsCommitsSeen, prefsCommits + 2);  // each set at once, inside the dispatch
    }
    // Outside a dispatch nothing is gathered: the two sets below make two commits.
    const std::uint64_t outside = s.save.Commits();
    SaveStore::SetInt("outside", 1);
    SaveStore::SetBool("outside too", true);
    EXPECT_EQ(s.save.Commits(), outside + 2);

    Open();
    // All 20 keys hold 3, the value of the quit round, which shows that the last batch reached the
    // disk whole.
    for (int i = 0; i < 2 * kPerSaver; ++i) EXPECT_EQ(SaveStore::GetInt("key" + std::to_string(i), 0), 3);
    EXPECT_EQ(SaveStore::GetInt("outside", 0), 1);
}

}  // namespace
}  // namespace store_test
