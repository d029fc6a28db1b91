#pragma once
// The player's node as the main scene has it, with the components whose records outlive a
// level: the mover, the stack and the wallet, each with an authored record.

#include "game/framework/records/SPlayerMovementSettings.h"
#include "game/framework/records/SPlayerStackSettings.h"
#include "game/player/PlayerMoney.h"
#include "game/player/PlayerMover.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Scene.h"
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
