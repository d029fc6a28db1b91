#pragma once
// A small level for navigation tests: floors and obstacles made of box colliders, agents on
// nodes, and frames stepped at 60 per second.

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

constexpr float kFrame = 1.0f / 60.0f;

struct NavigationScene {
    engine::World world;
    engine::NavigationSystem& navigation = world.AddSystem<engine::NavigationSystem>();

    // A floor slab whose top is at y = 0, spanning [min, max] in x and z.
    SceneNode& Floor(const std::string& name, float minX, float minZ, float maxX, float maxZ) {
        return Box(name, {(minX + maxX) / 2, -0.1f, (minZ + maxZ) / 2}, {maxX - minX, 0.2f, maxZ - minZ},
                   true);
    }
    // A box standing on the floor.
    SceneNode& Block(const std::string& name, Vec3 centre, Vec3 size) {
        return Box(name, {centre.x, size.y / 2, centre.z}, size, false);
    }
    SceneNode& Box(const std::string& name, Vec3 position, Vec3 size, bool walkable) {
        SceneNode& node = Scene::CreateNode(name);
        node.SetPosition(position);
        auto& box = node.AddComponent<BoxCollider>();
        box.size = size;
        box.walkable = walkable;
        return node;
    }

    NavigationAgent& Agent(const std::string& name, Vec3 at) {
        SceneNode& node = Scene::CreateNode(name);
        node.SetPosition(at);
        return node.AddComponent<NavigationAgent>();
    }
    // An agent that follows `target` with a destination setter.
    NavigationAgent& Follower(const std::string& name, Vec3 at, SceneNode& target) {
        NavigationAgent& agent = Agent(name, at);
        agent.Node().AddComponent<DestinationSetter>().SetTarget(&target);
        return agent;
    }
    SceneNode& Marker(const std::string& name, Vec3 at) {
        SceneNode& node = Scene::CreateNode(name);
        node.SetPosition(at);
        return node;
    }

    // Steps until `done` holds or the time is up; `eachFrame` runs after every frame.
    // Returns whether `done` held.
    bool RunUntil(float seconds, const std::function<bool()>& done,
                  const std::function<void()>& eachFrame = {}) {
        for (float t = 0; t < seconds; t += kFrame) {
            world.Step(kFrame);
            if (eachFrame) eachFrame();
            if (done()) return true;
        }
        return false;
    }
    void Run(float seconds) {
        RunUntil(seconds, [] { return false; });
    }
};

inline float FlatDistance(Vec3 a, Vec3 b) {
    return Vec2{a.x - b.x, a.z - b.z}.Magnitude();
}
