// The world's services: one slot per service type, filled by AddSystem and emptied at the
// world's teardown, newest first.

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// Watches the service slots from inside a world's teardown as well as from outside it. Later's
// destructor looks both types up through the current world and writes the answers through pointers
// into the test's locals, so those locals must outlive the world.
class Earlier : public engine::WorldSystem {};

// Notes at its teardown what it can still reach.
class Later : public engine::WorldSystem {
public:
    explicit Later(bool* sawEarlier, bool* sawItself) : _sawEarlier(sawEarlier), _sawItself(sawItself) {}
    ~Later() override {
        *_sawEarlier = engine::TryCurrentService<Earlier>() != nullptr;
        *_sawItself = engine::TryCurrentService<Later>() != nullptr;
    }

private:
    bool* _sawEarlier;
    bool* _sawItself;
};

TEST(ServiceRegistryTest, TeardownEmptiesTheSlotsNewestFirstAndTheNextWorldStartsEmpty) {
    // Both flags start opposite to the expected result, so a destructor that never ran would fail
    // the test.
    bool sawEarlier = false, sawItself = true;
    {
        // The inner scope forces the teardown before the flags are read.
        engine::World world;
        Earlier& earlier = world.AddSystem<Earlier>();
        world.AddSystem<Later>(&sawEarlier, &sawItself);
        EXPECT_EQ(&world.Service<Earlier>(), &earlier);
        EXPECT_EQ(engine::TryCurrentService<Earlier>(), &earlier);
    }
    EXPECT_TRUE(sawEarlier);
    EXPECT_FALSE(sawItself);
    EXPECT_EQ(engine::TryCurrentService<Earlier>(), nullptr);  // no world runs
    engine::World next;
    EXPECT_EQ(next.TryService<Earlier>(), nullptr);
    EXPECT_EQ(next.TryService<Later>(), nullptr);
}

TEST(ServiceRegistryDeathTest, ASecondServiceOfATypeAndAMissingOneAreRefused) {
    // The statement runs in a child process, so its abort leaves this one running.
    EXPECT_DEATH(
        {
            engine::World world;
            world.AddSystem<Earlier>();
            world.AddSystem<Earlier>();
        },
        "a world has one .*Earlier; it was added twice");
    EXPECT_DEATH(
        {
            engine::World world;
            world.Service<Earlier>();
        },
        "the world was made without a .*Earlier");
}

}  // namespace
