#pragma once
// A world with a template of a crate whose probe writes its lifecycle moments into a journal.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "tests/support/Probe.h"

constexpr float kFrame = 1.0f / 60.0f;

class PoolFixture : public testing::Test {
protected:
    PoolFixture() { crate.Root().AddComponent<Probe>(&journal, "crate"); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    Journal journal;  // written by the world's teardown too
    engine::LogCapture log;
    Template crate{"templates/Crate"};
    engine::World world;
    SceneNode& holder = Scene::CreateNode("holder");
};
