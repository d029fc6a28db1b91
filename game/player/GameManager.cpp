/*
 * Looks up the mover and the stack orderer lazily: a getter searches the scene only while its
 * cached reference is empty, so repeated calls cost nothing more than a check.
 */
#include "game/player/GameManager.h"

#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
constexpr int kTargetFrameRate = 60;
}  // namespace

PlayerMover* GameManager::GetPlayerMover() {
    if (!_playerMover) _playerMover = Scene::FindFirst<PlayerMover>();
    return _playerMover.Get();
}

PlayerStackOrderer* GameManager::GetPlayerStackOrderer() {
    if (!_playerStackOrderer) _playerStackOrderer = Scene::FindFirst<PlayerStackOrderer>();
    return _playerStackOrderer.Get();
}

void GameManager::Created() {
    Time::SetTargetFrameRate(kTargetFrameRate);
}
