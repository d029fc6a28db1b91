// Lists given back by dead renderers are handed to new ones by their room, so a copy never
// takes a list too small for it and grows it on the heap while a large enough one is kept.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpareLists.h"

namespace {

std::vector<int> WithRoom(std::size_t room) {
    std::vector<int> list;
    list.reserve(room);
    list.push_back(7);
    return list;
}

TEST(SpareLists, HandsOutAListWithRoomForWhatIsNeeded) {
    struct Case {
        std::vector<std::size_t> given;  // the room of each list given back
        std::size_t needed;
        std::size_t room;  // of the list taken; 0: none fits
    };
    const Case cases[] = {
        {{2, 4}, 3, 4},                       // not the last given, which is too small
        {{4, 2}, 1, 2},                       // the smallest that fits
        {{2, 3}, 5, 0},                       // none fits: a new list
        {{9, 16}, 12, 16}, {{16, 9}, 12, 0},  // lists of 8 or more share a bucket; only its last is looked at
        {{}, 1, 0},
    };
    for (const Case& c : cases) {
        engine::SpareLists<int> spare;
        for (std::size_t room : c.given) spare.Give(WithRoom(room));
        const std::vector<int> taken = spare.Take(c.needed);
        EXPECT_TRUE(taken.empty());
        EXPECT_EQ(taken.capacity() >= c.needed ? taken.capacity() : 0, c.room) << "needing " << c.needed;
        EXPECT_EQ(spare.Kept(), c.given.size() - (c.room ? 1 : 0));
    }
}

}  // namespace
