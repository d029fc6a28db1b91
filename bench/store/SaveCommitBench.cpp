// One save-store commit of 30 keys (ints, bools and one record), flushed to the disk or not:
// as a Quitting or Paused dispatch makes it, which waits until the writer thread has it on disk,
// and as a purchase makes it in a frame, which costs the frame only the document's bytes (the
// writer writes beside it, the newest document in place of any it has not begun). A commit in
// the frame must not allocate once warm, on either thread. The folder is under the system's
// temporary folder (TMPDIR), which must be a real disk for the flushed figures to mean anything.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/NoAllocationCheck.h"
#include "engine/core/World.h"
#include "engine/store/SaveStoreSystem.h"
#include "platform/Fields.h"

namespace {

// About the size of the player's movement record.
class SBenchRecord : public SettingsAsset {
public:
    float moveSpeed = 5.5f;
    float rotationSpeed = 720.0f;
    float acceleration = 12.5f;
    int capacity = 8;
    bool canRun = true;
    Vec3 offset{0, 1.2f, -0.4f};
    ColorRGBA tint{0.9f, 0.8f, 0.1f, 1};
    EaseCurve ease = EaseCurve::OutBack;
    std::vector<ColorRGBA> palette{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::string label = "PlayerMove";

    void Fields(FieldVisitor& v) override {
        v.Field("moveSpeed", moveSpeed);
        v.Field("rotationSpeed", rotationSpeed);
        v.Field("acceleration", acceleration);
        v.Field("capacity", capacity);
        v.Field("canRun", canRun);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("ease", ease);
        v.Field("palette", palette);
        v.Field("label", label);
    }
};

// The keys of a commit and their writes: one commit of the 30 keys a save makes.
class ThirtyKeys {
public:
    ThirtyKeys() {
        for (int i = 0; i < 20; ++i) _intKeys.push_back("zone" + std::to_string(i));
        for (int i = 0; i < 9; ++i) _boolKeys.push_back("note" + std::to_string(i));
    }
    void Write(engine::SaveStoreSystem& save, int value) {
        for (const std::string& key : _intKeys) save.SetInt(key, value);
        for (const std::string& key : _boolKeys) save.SetBool(key, value % 2 == 0);
        _record.capacity = value;
        save.SetRecord("PlayerMove", _record);
    }

private:
    std::vector<std::string> _intKeys, _boolKeys;
    SBenchRecord _record;
};

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("packyard-store-bench-" + std::to_string(::getpid()));
}

void BM_SaveCommit30Keys(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const std::filesystem::path folder = BenchFolder();
    {
        engine::World world;
        auto& save =
            world.AddSystem<engine::SaveStoreSystem>(engine::DataFolder(folder), engine::StoreOptions{sync});
        ThirtyKeys keys;
        int value = 0;
        for (auto _ : state) {
            save.BeginDispatch();
            keys.Write(save, ++value);
            save.EndDispatch();
        }
        state.counters["commits"] = static_cast<double>(save.Commits());
        state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(save.Path()));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveCommit30Keys)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Warm: the keys exist and every buffer has the room of the store, on the writer's side too.
constexpr int kWarmCommits = 200;

void BM_SaveCommitInFrame(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const std::filesystem::path folder = BenchFolder();
    {
        engine::World world;
        auto& save =
            world.AddSystem<engine::SaveStoreSystem>(engine::DataFolder(folder), engine::StoreOptions{sync});
        ThirtyKeys keys;
        int value = 0;
        for (int i = 0; i < kWarmCommits; ++i) {
            save.BeginBatch();
            keys.Write(save, ++value);
            save.EndBatch();
            save.Flush();
        }
        const NoAllocationCheck noAllocations;
        for (auto _ : state) {
            save.BeginBatch();
            keys.Write(save, ++value);
            save.EndBatch();
        }
        save.Flush();
        noAllocations.Verify(state, "a commit in the frame");
        state.counters["commits"] = static_cast<double>(save.Commits());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveCommitInFrame)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
