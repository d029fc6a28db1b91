#pragma once
// The global way to the player's two components, and the game's target frame rate.

#include "game/player/PlayerMover.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/NodeSingleton.h"
#include "platform/Ref.h"

class GameManager : public NodeSingleton<GameManager> {
public:
    // The player's mover, looked up in the scene while none is cached; nothing when the scene
    // has no active one.
    PlayerMover* GetPlayerMover();
    PlayerStackOrderer* GetPlayerStackOrderer();

    void Created() override;

private:
    Ref<PlayerMover> _playerMover;
    Ref<PlayerStackOrderer> _playerStackOrderer;
};
