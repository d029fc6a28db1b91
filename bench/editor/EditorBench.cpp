// What the level editor costs a designer on the stock content: one inspector edit of the
// largest stock level with everything it does (the whole content built with the document, the
// edit refused or kept, the live content check), writing a level's text, and a running game
// taking the whole content in place (the part of a hot reload after the watcher saw the write).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/editor/EditSession.h"
#include "app/editor/LiveCheck.h"
#include "app/setup/WorldSetup.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentReload.h"
#include "engine/resources/ResourceStore.h"
#include "platform/TypeRegistry.h"

namespace {
namespace fs = std::filesystem;

fs::path StockContent() {
    return fs::path(PACKYARD_SOURCE_DIR) / "content";
}

std::size_t NodesBelow(const SceneNode& node) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) n += NodesBelow(node.Child(i));
    return n;
}

// The stock level whose blueprint has the most nodes, nested instances counted.
std::string LargestLevel() {
    std::string largest;
    std::size_t most = 0;
    for (const auto& file : engine::ReadContentFolder(StockContent()).files) {
        if (!file.path.starts_with("levels/")) continue;
        std::string error;
        auto session = EditSession::Open(StockContent(), file.path, error);
        if (!session) continue;
        const std::size_t nodes = NodesBelow(session->Blueprint()->Root());
        if (nodes > most) {
            most = nodes;
            largest = file.path;
        }
    }
    return largest;
}

// A field of the level's first own component: set and set back, one edit per iteration.
void BM_EditOfTheLargestLevel(benchmark::State& state) {
    const std::string level = LargestLevel();
    std::string error;
    auto session = EditSession::Open(StockContent(), level, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    const AuthoredNode& root = session->Document().Top().Child(0);
    const NodePlace place{root.Child(0).Key(), false, ""};
    const SceneNode* built = session->Layout()->Built(place.node);
    if (!built || built->ComponentCount() == 0) {
        state.SkipWithError("the level's first node has no component to edit");
        return;
    }
    const std::optional<InspectedNode> inspected = session->Inspect().Node(*built);
    const InspectedComponent& component = inspected->components.front();
    const InspectedField* toggled = nullptr;
    for (const InspectedField& f : component.fields)
        if (f.kind == FieldKind::Bool) toggled = &f;
    if (!toggled) {
        state.SkipWithError("no bool field to toggle");
        return;
    }
    const std::string name = toggled->name;
    bool value = toggled->value.get<bool>();
    for (auto _ : state) {
        value = !value;
        const EditResult result = session->SetField({place, 0}, name, value);
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            return;
        }
    }
    state.SetLabel(level + ", " + std::to_string(NodesBelow(session->Blueprint()->Root())) + " nodes");
}
BENCHMARK(BM_EditOfTheLargestLevel)->Unit(benchmark::kMillisecond);

// The content check alone, on the content as the session built it.
void BM_LiveCheckOfTheLargestLevel(benchmark::State& state) {
    std::string error;
    auto session = EditSession::Open(StockContent(), LargestLevel(), error);
    for (auto _ : state) {
        const std::vector<LiveFinding> findings = RunLiveCheck(session->Document(), session->Built(),
                                                               session->Layout(), session->Library().Label());
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(BM_LiveCheckOfTheLargestLevel)->Unit(benchmark::kMillisecond);

void BM_WriteTheLargestLevel(benchmark::State& state) {
    std::string error;
    auto session = EditSession::Open(StockContent(), LargestLevel(), error);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = session->Document().Text();
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteTheLargestLevel)->Unit(benchmark::kMicrosecond);

// The whole stock content taken into a running world in place: every record's values, every
// template's tree.
void BM_ReloadContentInPlace(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("packyard-reload-bench-" + std::to_string(::getpid()));
    SetUpWorld setUp = SetUpGameWorld({.screen = std::nullopt,
                                       .policy = ContentPolicy::StopOnErrors,
                                       .seed = 1,
                                       .dataFolder = engine::DataFolder(data),
                                       .contentDir = StockContent()});
    const auto files = engine::ReadContentFolder(StockContent()).files;
    auto& store = setUp.world->Service<engine::ResourceStore>();
    for (auto _ : state) {
        const engine::ContentReloadResult result = engine::ReloadContentInPlace(store, files);
        if (!result.Applied()) {
            state.SkipWithError("the stock content was not taken");
            break;
        }
    }
    setUp.world.reset();
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_ReloadContentInPlace)->Unit(benchmark::kMillisecond);

}  // namespace
