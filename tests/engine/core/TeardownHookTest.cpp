// Static caches register a reset that every world runs when it is torn down, in the order the
// resets were registered, so nothing of one world is seen by the next.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "platform/TeardownHook.h"

namespace {

std::vector<int> ran;
TeardownHook first{[] { ran.push_back(1); }};
TeardownHook second{[] { ran.push_back(2); }};

TEST(TeardownHookTest, EveryWorldRunsTheResetsAtItsTeardownInTheOrderTheyRegistered) {
    ran.clear();
    {
        engine::World world;
        world.Step(1.0f / 60.0f);
        EXPECT_TRUE(ran.empty()) << "a reset ran before the world was torn down";
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // A cache first touched during the run registers behind those of the static initialisers.
    static TeardownHook late{[] { ran.push_back(3); }};
    ran.clear();
    { engine::World world; }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
