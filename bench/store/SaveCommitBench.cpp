// One save-store commit as a Quitting or Paused dispatch makes it: 30 keys (ints, bools and
// one record), flushed to the disk or not. The folder is under the system's temporary folder
// (TMPDIR), which must be a real disk for the flushed figure to mean anything.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

void BM_SaveCommit30Keys(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("packyard-store-bench-" + std::to_string(::getpid()));
    std::vector<std::string> intKeys, boolKeys;
    for (int i = 0; i < 20; ++i) intKeys.push_back("zone" + std::to_string(i));
    for (int i = 0; i < 9; ++i) boolKeys.push_back("note" + std::to_string(i));
    {
        engine::World world;
        auto& save =
            world.AddSystem<engine::SaveStoreSystem>(engine::DataFolder(folder), engine::StoreOptions{sync});
        SBenchRecord record;
        int value = 0;
        for (auto _ : state) {
            ++value;
            save.BeginDispatch();
            for (const std::string& key : intKeys) save.SetInt(key, value);
            for (const std::string& key : boolKeys) save.SetBool(key, value % 2 == 0);
            record.capacity = value;
            save.SetRecord("PlayerMove", record);
            save.EndDispatch();
        }
        state.counters["commits"] = static_cast<double>(save.Commits());
        state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(save.Path()));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveCommit30Keys)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
