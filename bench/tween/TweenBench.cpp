// Tween hot paths: the tween phase over many running position tweens, on root nodes, on
// child nodes (a pose under a moving parent) and on nodes whose tweens started in a shuffled
// order, and the whole life of one tween (start, callback, a waiting routine, a kill) in a
// warm world, which must not allocate. The flat array loop beside it (FlatTweenBench.cpp) is
// the floor to compare against.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/support/NoAllocationCheck.h"
#include "bench/support/PerItem.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Long and far enough never to end while measured, yet every frame moves every node visibly.
constexpr float kDuration = 1e4f;
constexpr float kDistance = 1e3f;
// Boxes per pallet when tweening child nodes, as a stack on a pallet or a tower on a back.
constexpr int kChildrenPerParent = 16;

// The nodes to tween: roots, or children of turned and placed pallets.
std::vector<SceneNode*> MakeBoxes(int count, bool children) {
    std::vector<SceneNode*> boxes;
    boxes.reserve(static_cast<std::size_t>(count));
    SceneNode* pallet = nullptr;
    for (int i = 0; i < count; ++i) {
        if (children && i % kChildrenPerParent == 0) {
            pallet = &Scene::CreateNode("pallet");
            const auto p = static_cast<float>(i / kChildrenPerParent);
            pallet->SetPositionAndRotation({p, 0, -p}, Quat::AngleAxis(p * 7.0f, Vec3::Up()));
        }
        SceneNode& box = Scene::CreateNode("box", children ? pallet : nullptr);
        box.SetLocalPosition({0, static_cast<float>(i % kChildrenPerParent) * 0.3f, 0});
        boxes.push_back(&box);
    }
    return boxes;
}

// One tween phase with a position tween on each of `boxes`, started in that order, on the
// default ease or on a curve that needs a cosine; the figure is per tween.
void AdvancePositionTweens(benchmark::State& state, engine::World& world,
                           const std::vector<SceneNode*>& boxes, EaseCurve ease) {
    auto& tweens = world.Service<engine::TweenSystem>();
    for (SceneNode* box : boxes)
        Tweens::Move(*box, box->Position() + Vec3{kDistance, 0, 0}, kDuration).SetEase(ease);
    engine::Clock& clock = world.GetClock();
    auto phase = [&] {
        clock.time += kFrame;
        tweens.BeforeLateFrame(kFrame);
        benchmark::ClobberMemory();
    };
    phase();  // a tween started in a frame first moves in the next
    // A quarter of the way, where every ease moves the nodes each frame (some start flat).
    clock.time += kDuration / 4;
    phase();
    std::vector<Vec3> before;
    for (const SceneNode* box : boxes) before.push_back(box->Position());
    const NoAllocationCheck noAllocations;
    for (auto _ : state) phase();
    noAllocations.Verify(state, "advancing tweens");
    ReportTimePerItem(state, static_cast<std::int64_t>(boxes.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->Position().x <= before[i].x) {
            state.SkipWithError("a tweened node did not move");
            break;
        }
    if (tweens.ActiveCount() != boxes.size()) state.SkipWithError("a tween ended while measured");
}

void BM_AdvancePositionTweens(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::TweenSystem>();
    const std::vector<SceneNode*> boxes = MakeBoxes(static_cast<int>(state.range(0)), state.range(1) != 0);
    AdvancePositionTweens(state, world, boxes, static_cast<EaseCurve>(state.range(2)));
}
BENCHMARK(BM_AdvancePositionTweens)
    ->ArgNames({"tweens", "children", "ease"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}, {static_cast<int>(EaseCurve::Unset)}})
    ->Args({10000, 0, static_cast<int>(EaseCurve::InOutSine)});

// The same phase on root nodes whose tweens were started in a shuffled order, as a game starts
// them (a box here, a note there): each write lands somewhere else on the heap.
void BM_AdvanceScatteredMoves(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::TweenSystem>();
    std::vector<SceneNode*> boxes = MakeBoxes(static_cast<int>(state.range(0)), false);
    std::shuffle(boxes.begin(), boxes.end(), std::mt19937(7));
    AdvancePositionTweens(state, world, boxes, EaseCurve::Unset);
}
BENCHMARK(BM_AdvanceScatteredMoves)->ArgName("tweens")->Arg(10000)->Arg(100000);

class Host : public Component {};

Routine AwaitTween(Tween tween, int* resumed) {
    co_await tween.Completion();
    ++*resumed;
}

// A drop as the game makes it: a rotation, a jump with a callback and a routine waiting for
// it, then a kill of what is left; one tween phase ends it all. Fails if a warm world allocates.
void BM_TweenLifeSteadyState(benchmark::State& state) {
    engine::World world;
    auto& tweens = world.AddSystem<engine::TweenSystem>();
    Host& host = Scene::CreateNode("area").AddComponent<Host>();
    SceneNode& box = Scene::CreateNode("box");
    engine::Clock& clock = world.GetClock();
    int landed = 0, resumed = 0;
    auto drop = [&] {
        Tweens::LocalRotate(box, {0, 0, 0}, 0.5f).SetEase(EaseCurve::OutBack);
        Tween jump = Tweens::Jump(box, {1, 2, 3}, 1.5f, 1, 0)
                         .SetEase(EaseCurve::InOutQuad)
                         .OnComplete([&landed, &box] { landed += Tweens::Kill(box) + 1; });
        host.StartRoutine(AwaitTween(jump, &resumed));
        clock.time += kFrame;
        tweens.BeforeLateFrame(kFrame);
    };
    for (int i = 0; i < 16; ++i) drop();  // warm: pools and lists reach their size
    const NoAllocationCheck noAllocations;
    for (auto _ : state) drop();
    noAllocations.Verify(state, "starting a tween in a warm world");
    if (resumed == 0 || resumed != landed / 2) state.SkipWithError("a waiting routine was not resumed");
}
BENCHMARK(BM_TweenLifeSteadyState);

}  // namespace
