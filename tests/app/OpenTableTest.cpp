// The flat tables of the headless run: every key stored is found with its first value through growth and
// probing, keys never stored are not, and a cleared table is empty but takes keys again.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/classes/OpenTable.h"

namespace {

// Sixteen keys in a row hash alike, so they share a home slot and probe past each other.
struct ClumpingHash {
    std::uint64_t operator()(std::uint32_t key) const { return key / 16; }
};
using Table = OpenTable<std::uint32_t, int, ClumpingHash>;

// Even keys are stored, odd ones are the misses in between.
constexpr std::uint32_t KeyOf(int i) {
    return static_cast<std::uint32_t>(i) * 2u;
}

TEST(OpenTable, FindsEveryKeyWithItsFirstValueThroughGrowth) {
    Table table;
    constexpr int kCount = 1000;  // several times the first size
    for (int i = 1; i <= kCount; ++i) EXPECT_EQ(table.Insert(KeyOf(i), i), i);
    for (int i = 1; i <= kCount; ++i)
        EXPECT_EQ(table.Insert(KeyOf(i), -i), i) << "a second insert keeps the first";
    for (int i = 1; i <= kCount; ++i) {
        const int* found = table.Find(KeyOf(i));
        ASSERT_NE(found, nullptr) << "key " << KeyOf(i);
        EXPECT_EQ(*found, i);
        EXPECT_EQ(table.Find(KeyOf(i) + 1), nullptr);
    }
}

TEST(OpenTable, ClearedTableIsEmptyAndTakesKeysAgain) {
    Table table;
    EXPECT_EQ(table.Find(7), nullptr);
    for (int i = 1; i <= 100; ++i) table.Insert(KeyOf(i), i);
    table.Clear();
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(table.Find(KeyOf(i)), nullptr);
    table.Insert(KeyOf(3), 30);
    ASSERT_NE(table.Find(KeyOf(3)), nullptr);
    EXPECT_EQ(*table.Find(KeyOf(3)), 30);
}

}  // namespace
