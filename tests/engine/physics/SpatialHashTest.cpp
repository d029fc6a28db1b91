// The broadphase finds every box that meets a query, compared with testing all of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/physics/SpatialHash.h"
#include "engine/physics/WorldShape.h"

namespace {

Bounds RandomBox(std::mt19937& random, float extent) {
    std::uniform_real_distribution<float> where(-50, 50), size(0.1f, extent);
    Vec3 lo{where(random), where(random) * 0.1f, where(random)};
    return {lo, lo + Vec3{size(random), size(random), size(random)}};
}

TEST(SpatialHash, FindsEveryOverlappingBoxOnceAcrossRebuilds) {
    std::mt19937 random(7);
    engine::SpatialHash grid(2.0f);
    std::vector<Bounds> boxes;
    std::vector<std::uint32_t> found;
    for (int build = 0; build < 3; ++build) {
        boxes.clear();
        grid.Clear();
        for (std::uint32_t id = 0; id < 500; ++id) {
            // A few floor-sized boxes take the path past the grid.
            boxes.push_back(id % 100 == 0 ? Bounds{{-60, -1, -60}, {60, 0, 60}} : RandomBox(random, 6));
            grid.Insert(id, boxes.back());
        }
        grid.Insert(500, {{NAN, 0, 0}, {1, 1, 1}});  // a broken box: kept, never crashes
        grid.Build();
        for (int q = 0; q < 200; ++q) {
            // Every tenth query is bigger than the grid takes.
            Bounds query = RandomBox(random, q % 10 == 0 ? 40.0f : 4.0f);
            grid.Query(query, found);
            std::vector<std::uint32_t> hits;
            for (std::uint32_t id : found)
                if (id < boxes.size() && engine::BoundsOverlap(boxes[id], query)) hits.push_back(id);
            std::vector<std::uint32_t> expected;
            for (std::uint32_t id = 0; id < boxes.size(); ++id)
                if (engine::BoundsOverlap(boxes[id], query)) expected.push_back(id);
            std::sort(hits.begin(), hits.end());
            ASSERT_EQ(hits, expected);
            std::sort(found.begin(), found.end());
            ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "an id came twice";
        }
    }
}

}  // namespace
