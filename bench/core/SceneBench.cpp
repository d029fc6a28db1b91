// Showing and hiding trees and copying templates, as levels do with their pickups, notes and
// panels. Neither may allocate once warm: a copy's nodes, components and their lists come
// from the block pool's freed blocks, and the work of copying reuses the reference table and
// the visit lists.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/NoAllocationCheck.h"
#include "bench/support/PerItem.h"
#include "engine/core/World.h"
#include "platform/Scene.h"
#include "platform/Template.h"

namespace {

class Shown : public Component {
public:
    void Enabled() override { ++enables; }
    void Disabled() override { ++disables; }
    std::uint64_t enables = 0, disables = 0;
};

// A node with one child per item, each with a component that sees the moments.
void BM_ShowAndHideTree(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    SceneNode& root = Scene::CreateNode("panel");
    Shown& probe = Scene::CreateNode("first", &root).AddComponent<Shown>();
    for (int i = 1; i < count; ++i) Scene::CreateNode("child", &root).AddComponent<Shown>();
    root.SetActive(false);
    root.SetActive(true);  // warm: the visit lists reach their size
    const std::uint64_t before = probe.enables;
    const NoAllocationCheck noAllocations;
    for (auto _ : state) {
        root.SetActive(false);
        root.SetActive(true);
        benchmark::ClobberMemory();
    }
    noAllocations.Verify(state, "showing and hiding a tree");
    ReportTimePerItem(state, count);
    if (probe.enables - before != static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("the tree's components were not enabled once per show");
}
BENCHMARK(BM_ShowAndHideTree)->ArgName("nodes")->Arg(16)->Arg(1000);

class Linked : public Component {
public:
    Ref<SceneNode> target;
    void Fields(FieldVisitor& v) override { v.Field("target", target); }
};

// A blueprint of a root and `count` children, each child's component pointing at the next
// child; each iteration copies it and destroys the copy. "objects/iter" are the nodes and
// components made and destroyed per iteration.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    Template blueprint("crate");
    std::vector<SceneNode*> children;
    for (int i = 0; i < count; ++i) children.push_back(&blueprint.Root().CreateChild("part"));
    for (int i = 0; i < count; ++i)
        children[static_cast<std::size_t>(i)]->AddComponent<Linked>().target =
            children[static_cast<std::size_t>((i + 1) % count)];
    engine::SceneGraph& scene = world.GetScene();
    auto copyOnce = [&] {
        SceneNode& copy = Scene::Instantiate(blueprint);
        benchmark::DoNotOptimize(&copy);
        const bool linked = copy.Child(0).GetComponent<Linked>()->target.Get() == &copy.Child(1 % count);
        Scene::Destroy(copy);
        scene.RunDestroyQueue();
        scene.RunPendingStarts();  // as the next frame would: the copies' queued starts go
        return linked;
    };
    // Enough copies that freed blocks are being reused, also past the quarantine the pool
    // keeps under AddressSanitizer (a few hundred blocks of each size).
    for (int i = 0; i < 300; ++i) copyOnce();
    const NoAllocationCheck noAllocations;
    bool linked = true;
    for (auto _ : state) linked = copyOnce() && linked;
    noAllocations.Verify(state, "copying and destroying a template");
    state.counters["objects/iter"] = 1 + 2 * count;
    if (!linked) state.SkipWithError("a copy's reference did not point into the copy");
}
BENCHMARK(BM_InstantiateAndDestroy)->ArgName("children")->Arg(8)->Arg(64);

}  // namespace
