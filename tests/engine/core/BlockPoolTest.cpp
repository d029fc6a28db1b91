// Nodes and components come from the block pool: what a level makes and destroys over and
// over is served from freed blocks, across worlds, and a freed object stays off limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/World.h"
#include "platform/FreshOnCopy.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public Component {
public:
    void EachFrame() override { ++ticks; }
    std::uint64_t ticks = 0;
    std::string label = "a label too long to sit inside the string itself";
};

// A pickup as levels make them: a root with a few parts, each with its own component.
std::unique_ptr<Template> MakePickup() {
    auto pickup = std::make_unique<Template>("templates/Pickup");
    pickup->Root().AddComponent<Ticker>();
    for (int i = 0; i < 6; ++i) pickup->Root().CreateChild("part").AddComponent<Ticker>();
    return pickup;
}

TEST(BlockPool, MakingAndDestroyingInALoopReusesFreedBlocksAcrossWorlds) {
    // Made before any world and dropped after the last: templates are not tied to one.
    const std::unique_ptr<Template> pickup = MakePickup();
    const std::size_t blocksBefore = engine::BlockPool::Shared().CurrentUsage().blocksInUse;
    // Copies live a few frames, a few at a time, as items on a conveyor do.
    auto playWorld = [&](int copies) {
        engine::World world;
        std::vector<Ref<SceneNode>> alive;
        for (int i = 0; i < copies; ++i) {
            alive.emplace_back(&Scene::Instantiate(*pickup));
            if (alive.size() == 4) {
                for (const Ref<SceneNode>& copy : alive) Scene::Destroy(*copy);
                alive.clear();
            }
            world.Step(kFrame);
        }
    };
    playWorld(600);  // grows the pool to what this play needs (past the sanitizer's quarantine)
    const engine::BlockPool::Usage grown = engine::BlockPool::Shared().CurrentUsage();
    EXPECT_EQ(grown.blocksInUse, blocksBefore) << "a world's teardown returns every block it took";
    for (int world = 0; world < 3; ++world) playWorld(2000);
    const engine::BlockPool::Usage after = engine::BlockPool::Shared().CurrentUsage();
    EXPECT_EQ(after.chunkBytes, grown.chunkBytes);
    EXPECT_EQ(after.heapAllocations, grown.heapAllocations);
    EXPECT_EQ(after.blocksInUse, blocksBefore);
}

TEST(BlockPool, AClassFreedWholeIsCarvedInAddressOrderAgain) {
    engine::BlockPool pool(0);
    std::vector<void*> made;
    for (int i = 0; i < 2000; ++i) made.push_back(pool.Allocate(48));  // a few chunks' worth
    std::vector<void*> dying = made;
    std::shuffle(dying.begin(), dying.end(), std::mt19937(3));
    // While some are alive, the block freed last is handed out first.
    for (std::size_t i = 0; i + 1 < dying.size(); ++i) pool.Free(dying[i], 48);
    void* warmest = pool.Allocate(48);
    EXPECT_EQ(warmest, dying[dying.size() - 2]);
    pool.Free(warmest, 48);
    pool.Free(dying.back(), 48);
    std::vector<void*> next;
    for (int i = 0; i < 2000; ++i) next.push_back(pool.Allocate(48));
    EXPECT_EQ(next, made) << "objects made after a teardown must not inherit the order the last ones died in";
    for (void* block : next) pool.Free(block, 48);
    EXPECT_EQ(pool.CurrentUsage().blocksInUse, 0u);
}

// A component as the game writes them: an authored field and runtime state of its own.
class Counter final : public Component {
public:
    int authored = 7;
    FreshOnCopy<int> counted;
};

// What a level makes in a block an earlier object gave back (an item, a box, a note made after
// others were destroyed) is a copy of its template like any other: the template's authored
// fields, fresh runtime state, an id of its own, and a reference to the object that held the
// block before resolves to nothing.
TEST(BlockPool, ACopyMadeInAFreedBlockStartsAsAFreshCopyOfItsTemplate) {
    Template note("templates/Note");
    note.Root().AddComponent<Counter>();
    engine::World world;
    SceneNode& first = Scene::Instantiate(note);
    Counter& used = *first.GetComponent<Counter>();
    used.authored = 99;
    used.counted = 5;
    first.SetActive(false);
    const void* block = &used;
    const std::uint64_t firstId = used.InstanceId();
    const Ref<Counter> stale(&used);
    Scene::Destroy(first);
    world.Step(kFrame);
    // Past any quarantine the pool keeps, a later copy lands in the freed block.
    Counter* reborn = nullptr;
    std::vector<Ref<SceneNode>> made;
    for (int i = 0; i < 5000 && !reborn; ++i) {
        SceneNode& copy = Scene::Instantiate(note);
        if (copy.GetComponent<Counter>() == block)
            reborn = copy.GetComponent<Counter>();
        else
            made.emplace_back(&copy);
        if (made.size() == 64) {
            for (const Ref<SceneNode>& m : made) Scene::Destroy(*m);
            made.clear();
            world.Step(kFrame);
        }
    }
    ASSERT_NE(reborn, nullptr) << "no copy came back to the freed block";
    EXPECT_EQ(reborn->authored, 7);
    EXPECT_EQ(reborn->counted, 0);
    EXPECT_TRUE(reborn->Node().ActiveSelf());
    EXPECT_NE(reborn->InstanceId(), firstId);
    EXPECT_EQ(stale.Get(), nullptr);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(BlockPoolDeathTest, AComponentUsedAfterItsNodeWasDestroyedIsCaught) {
    EXPECT_DEATH(
        {
            engine::World world;
            Ticker* stale = &Scene::CreateNode("doomed").AddComponent<Ticker>();
            Scene::DestroyImmediate(stale->Node());
            // A new one of the same size must not land on the freed block at once.
            Scene::CreateNode("next").AddComponent<Ticker>();
            stale->ticks = 1;
        },
        "AddressSanitizer: use-after-poison");
}
#endif

}  // namespace
