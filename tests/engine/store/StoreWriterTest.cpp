// The stores' writer thread: what a kill finds while it is in the middle of a write with newer
// commits waiting, a commit taking the place of one not begun, and quitting, which waits for it.

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "tests/engine/store/StoreFixture.h"
#include "tests/support/KilledWriter.h"

namespace store_test {
namespace {

using Stage = engine::AtomicFile::Stage;

void WaitFor(const std::atomic<bool>& flag) {
    while (!flag.load()) std::this_thread::yield();
}

[[noreturn]] void Hang() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

// The integer under "k" in a file's values, as the file itself holds it.
int StoredK(const std::filesystem::path& file) {
    return nlohmann::json::parse(ReadBytes(file)).at("values").at("k").at("int").get<int>();
}

struct HeldWrite {
    const char* name;
    Stage stage;  // where the write of the second commit is when the process is killed
    int onDisk;   // 1: the first commit, 2: the one being written
};
void PrintTo(const HeldWrite& c, std::ostream* os) {
    *os << c.name;
}

class KilledMidWriteTest : public StoreTest, public testing::WithParamInterface<HeldWrite> {};

// The first commit is on disk; the writer is in the middle of the second when a preference and a
// third commit come; the process dies. The save holds the first or the second, whole, and the
// preference, which came after the second, is not there ahead of it.
TEST_P(KilledMidWriteTest, LeavesTheLastWriteOrTheOneUnderWayAndNothingQueuedBehindIt) {
    const HeldWrite& c = GetParam();
    const bool held = KillWriterAfterFirstWrite(0, [&](auto killMe) {
        engine::World world;
        auto& save = world.AddSystem<engine::SaveStoreSystem>(Folder());
        world.AddSystem<engine::PrefsStoreSystem>(Folder());
        SaveStore::SetInt("k", 1);
        save.Flush();
        std::atomic<bool> holding{false}, queued{false};
        save.File().PauseNextWriteAt(c.stage, [&] {
            holding = true;
            WaitFor(queued);
            killMe();
            Hang();
        });
        SaveStore::SetInt("k", 2);
        WaitFor(holding);
        PrefsStore::SetInt("Level", 7);
        SaveStore::SetInt("k", 3);
        queued = true;
        Hang();
    });
    ASSERT_TRUE(held) << "the writer never reached the stage";

    Open();
    EXPECT_EQ(SaveStore::GetInt("k", 0), c.onDisk);
    EXPECT_FALSE(PrefsStore::HasKey("Level"));
    EXPECT_TRUE(_log.Errors().empty()) << testing::PrintToString(_log.Errors());
}

INSTANTIATE_TEST_SUITE_P(
    EveryStage, KilledMidWriteTest,
    testing::Values(HeldWrite{"WriteTemp", Stage::WriteTemp, 1}, HeldWrite{"SyncTemp", Stage::SyncTemp, 1},
                    HeldWrite{"KeepBackup", Stage::KeepBackup, 1}, HeldWrite{"Replace", Stage::Replace, 1},
                    HeldWrite{"SyncFolder", Stage::SyncFolder, 2}),
    [](const testing::TestParamInfo<HeldWrite>& p) { return std::string(p.param.name); });

// While the first write is held, two more commits come: the third takes the place of the second,
// so the disk goes from the first straight to the third (the backup is the first).
TEST_F(StoreTest, ACommitTakesThePlaceOfOneTheWriterHasNotBegun) {
    Session& s = Open();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> holding{false};
    s.save.File().PauseNextWriteAt(Stage::WriteTemp, [&] {
        holding = true;
        released.wait();
    });
    SaveStore::SetInt("k", 1);
    WaitFor(holding);
    SaveStore::SetInt("k", 2);
    SaveStore::SetInt("k", 3);
    release.set_value();
    s.Flush();

    EXPECT_EQ(s.save.Commits(), 3u);
    EXPECT_EQ(StoredK(SaveFile()), 3);
    EXPECT_EQ(StoredK(SaveFile().string() + ".bak"), 1);
}

class SavesAtQuit : public Component {
public:
    void Quitting() override { SaveStore::SetInt("k", 5); }
};

// The process may end the moment Quit returns: the save is on disk by then, however long the
// disk takes.
TEST_F(StoreTest, QuittingWaitsUntilTheSaveIsOnDisk) {
    Session& s = Open();
    Scene::CreateNode("saver").AddComponent<SavesAtQuit>();
    s.world.Step(1.0f / 60);
    s.save.File().PauseNextWriteAt(Stage::Replace,
                                   [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    s.world.Quit();
    EXPECT_EQ(StoredK(SaveFile()), 5);
}

}  // namespace
}  // namespace store_test
