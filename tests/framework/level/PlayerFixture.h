#pragma once
// The player's node as the main scene has it, with the components whose records outlive a
// level: the mover, the stack and the wallet, each with an authored record.

#include "framework/records/SPlayerMovementSettings.h"
#include "framework/records/SPlayerStackSettings.h"
#include "platform/Scene.h"
#include "player/PlayerMoney.h"
#include "player/PlayerMover.h"
#include "player/PlayerStackOrderer.h"
#include "tests/support/FieldLister.h"

struct PlayerFixture {
    SPlayerMovementSettings movement;
    SPlayerStackSettings stack;
    PlayerMover* mover = nullptr;
    PlayerStackOrderer* orderer = nullptr;

    PlayerFixture() {
        movement.SetName("settings/PlayerMovement");
        Author(movement, "MoveSpeed", 1.0f);
        stack.SetName("settings/PlayerStack");
        Author(stack, "StackLimit", 6);
    }
    // Call once the world exists.
    void Place() {
        SceneNode& node = Scene::CreateNode("Player");
        node.SetTag("Player");
        mover = &node.AddComponent<PlayerMover>();
        mover->playerMovementSettings = &movement;
        orderer = &node.AddComponent<PlayerStackOrderer>();
        orderer->playerStackSettings = &stack;
        node.AddComponent<PlayerMoney>();
    }
};
