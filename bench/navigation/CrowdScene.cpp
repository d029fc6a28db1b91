#include "bench/navigation/CrowdScene.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/Physics.h"
#include "platform/Scene.h"

namespace crowd_scene {
namespace {

struct Obstacle {
    Vec3 center, size;
};
constexpr Obstacle kObstacles[] = {{{-10, 1, -10}, {4, 2, 4}}, {{10, 1, -10}, {3, 2, 6}},
                                   {{0, 1, 0}, {6, 2, 2}},     {{-10, 1, 10}, {2, 2, 8}},
                                   {{10, 1, 10}, {5, 2, 3}},   {{0, 1, 14}, {8, 2, 1}}};
constexpr float kFloorHalf = 20.0f;
// Spots keep this far from obstacles and from the floor's edge, beyond the agents' radius.
constexpr float kClearance = 1.0f;
constexpr float kSpotSpacing = 2.0f;

SceneNode& Box(Vec3 position, Vec3 size, bool walkable) {
    SceneNode& node = Scene::CreateNode("Box");
    node.SetPosition(position);
    auto& box = node.AddComponent<BoxCollider>();
    box.size = size;
    box.walkable = walkable;
    return node;
}

bool Clear(float x, float z) {
    for (const Obstacle& o : kObstacles)
        if (std::fabs(x - o.center.x) < o.size.x / 2 + kClearance &&
            std::fabs(z - o.center.z) < o.size.z / 2 + kClearance)
            return false;
    return true;
}

// Every clear spot of a grid over the floor, in a fixed shuffled order, so that the spots of
// one agent's round lie far apart.
std::vector<Vec3> MakeSpots() {
    std::vector<Vec3> spots;
    const float edge = kFloorHalf - kClearance - 1.0f;
    for (float x = -edge; x <= edge; x += kSpotSpacing)
        for (float z = -edge; z <= edge; z += kSpotSpacing)
            if (Clear(x, z)) spots.push_back({x, 0, z});
    std::uint32_t state = 12345;  // a fixed sequence, the same in every build
    for (std::size_t i = spots.size() - 1; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        std::swap(spots[i], spots[(state >> 8) % (i + 1)]);
    }
    return spots;
}

const std::vector<Vec3>& Spots() {
    static const std::vector<Vec3> spots = MakeSpots();
    return spots;
}

// Agent a's round is spots a, a + kAgents, a + 2 kAgents, ...: no spot is in two rounds.
int RoundLength() {
    return static_cast<int>(Spots().size()) / kAgents;
}

}  // namespace

void BuildLevel() {
    Box({0, -0.1f, 0}, {2 * kFloorHalf, 0.2f, 2 * kFloorHalf}, true);
    for (const Obstacle& o : kObstacles) Box(o.center, o.size, false);
}

SceneNode& BuildClosedArea() {
    constexpr float kWidth = 8.0f;
    SceneNode& area = Box({kFloorHalf + kWidth / 2, -0.1f, 0}, {kWidth, 0.2f, 2 * kFloorHalf}, true);
    area.SetActive(false);
    return area;
}

Vec3 StartOf(int agent) {
    return Spots()[static_cast<std::size_t>(agent)];
}

Vec3 DestinationOf(int agent, int leg) {
    const int step = (leg + 1) % RoundLength();
    return Spots()[static_cast<std::size_t>(agent + step * kAgents)];
}

std::vector<Vec3> RoundOf(int agent) {
    std::vector<Vec3> round;
    for (int step = 0; step < RoundLength(); ++step)
        round.push_back(Spots()[static_cast<std::size_t>(agent + step * kAgents)]);
    return round;
}

}  // namespace crowd_scene
