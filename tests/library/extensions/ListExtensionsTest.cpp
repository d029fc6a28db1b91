// List helpers. The shuffle must draw exactly as the game's level shuffle does, so that a
// seed gives both the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "library/extensions/ListExtensions.h"

namespace {

// The next number the world's random source would give.
int NextDraw() {
    // The wide range makes it very unlikely that two different places in the random sequence give
    // the same number, so equal draws show that equally many draws came before.
    return Random::Range(0, 1 << 30);
}

TEST(ListExtensionsTest, ShufflingNoneOrOneEntryDrawsNothing) {
    int expected = 0;
    {
        // This world ends with the block, before the loop starts its own with the same seed. The
        // number kept is therefore the first one that seed 5 gives.
        engine::World untouched({.seed = 5});
        expected = NextDraw();
    }
    for (std::size_t size : {0u, 1u}) {
        engine::World world({.seed = 5});
        std::vector<int> list(size, 7);
        ListExtensions::Shuffle(list);
        EXPECT_EQ(list, std::vector<int>(size, 7));
        // Had the shuffle drawn even once, this would be the second number of the sequence and not
        // the first.
        EXPECT_EQ(NextDraw(), expected) << size << " entries";
    }
}

TEST(ListExtensionsTest, ShuffleIsForwardFisherYatesWithRandomRange) {
    std::vector<int> expected(9);
    std::iota(expected.begin(), expected.end(), 0);
    {
        engine::World world({.seed = 42});
        int n = static_cast<int>(expected.size());
        // Entry i swaps with one from i to n - 1, possibly itself. With 9 entries that makes 8
        // draws, the last between 7 and 8. Both the bounds and the number of draws must match the
        // helper's, or the orders part from there on.
        for (int i = 0; i < n - 1; ++i)
            std::swap(expected[static_cast<std::size_t>(i)],
                      expected[static_cast<std::size_t>(Random::Range(i, n))]);
    }
    // The same seed again, so the helper sees the same draws as the loop above.
    engine::World world({.seed = 42});
    std::vector<int> list(9);
    std::iota(list.begin(), list.end(), 0);
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, expected);
}

TEST(ListExtensionsTest, ShuffleKeepsEveryEntryAndMovesThemAround) {
    engine::World world({.seed = 3});
    std::vector<std::string> original = {"a", "b", "c", "d", "e", "f", "g", "h"};
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> list = original;
        ListExtensions::Shuffle(list);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
        // A single shuffle may by chance restore the original order, so one change in twenty
        // rounds is enough.
        moved = moved || list != original;
    }
    EXPECT_TRUE(moved);
}

TEST(ListExtensionsTest, RandomEntryOfAnEmptyListIsTheDefault) {
    engine::World world;
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), 0);
    std::vector<int> list = {4, 5, 6};
    std::vector<int> seen;
    // With three entries, the chance that 200 draws miss a given one is (2/3)^200, practically
    // none.
    for (int i = 0; i < 200; ++i) seen.push_back(ListExtensions::GetRandom(list));
    for (int v : list) EXPECT_NE(std::find(seen.begin(), seen.end(), v), seen.end()) << v;
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int v) { return v >= 4 && v <= 6; }));
}

TEST(ListExtensionsTest, EmptinessAndVisitingInOrder) {
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(std::vector<int>{1}));
    std::string visited;
    ListExtensions::ForEach(std::vector<char>{'a', 'b', 'c'}, [&](char c) { visited += c; });
    EXPECT_EQ(visited, "abc");
}

}  // namespace
