// The object table hands out slots, and the engine keeps its records of objects by slot: a
// world made after another was torn down must get its slots in order, not in the order the
// last objects died, or every walk over its records jumps about in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace {

std::vector<std::uint32_t> MakeNodes(int count) {
    std::vector<std::uint32_t> slots;
    for (int i = 0; i < count; ++i) slots.push_back(Scene::CreateNode("n").Id().index);
    return slots;
}

TEST(ObjectTable, AWorldMadeAfterATeardownGetsItsSlotsInOrder) {
    std::vector<std::uint32_t> first;
    {
        engine::World world;
        first = MakeNodes(500);
        std::vector<SceneNode*> roots = world.GetScene().Roots();
        std::shuffle(roots.begin(), roots.end(), std::mt19937(5));
        for (SceneNode* node : roots) Scene::DestroyImmediate(*node);
    }
    engine::World world;
    const std::vector<std::uint32_t> next = MakeNodes(500);
    EXPECT_TRUE(std::is_sorted(next.begin(), next.end()));
    EXPECT_EQ(next.front(), *std::min_element(first.begin(), first.end()));
}

TEST(ObjectTable, HandlesResolveAfterTheTableHasMoved) {
    engine::World world;
    SceneNode& first = Scene::CreateNode("first");
    const Ref<SceneNode> kept = &first;
    // More objects than the slots could ever have had room for: the slots move at least once,
    // and the inline lookup must read them where they are now.
    const std::uint32_t slotsBefore = detail::objectSlots.count;
    MakeNodes(static_cast<int>(4 * slotsBefore + 16));
    ASSERT_GT(detail::objectSlots.count, 2 * slotsBefore);
    EXPECT_EQ(kept.Get(), &first);
    const Ref<SceneNode> last = &Scene::CreateNode("last");
    EXPECT_EQ(last->Name(), "last");
    Scene::DestroyImmediate(first);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(last);
}

}  // namespace
