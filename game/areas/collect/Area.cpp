#include "game/areas/collect/Area.h"

#include "game/player/PlayerStackOrderer.h"
#include "platform/Physics.h"
#include "platform/SceneNode.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}

void Area::Fields(FieldVisitor& visitor) {
    visitor.Field("aiPoint", aiPoint);
}

void Area::TriggerEntered(Collider& other) {
    if (!other.Node().CompareTag(kPlayerTag)) return;
    if (!_playerStackOrderer) {
        _playerStackOrderer = other.Node().GetComponent<PlayerStackOrderer>();
        if (_playerStackOrderer) _playerStackSettings = _playerStackOrderer->PlayerStackSettingsInstance();
    }
    // An entry without an exit in between (the trigger was switched off and on, or the
    // character was put back inside) must not leave the earlier routine running with nothing
    // left that could stop it.
    StopRoutine(_triggerHandle);
    _triggerHandle = StartRoutine(HandleTriggerEnter(other));
    _isPlayerIn = true;
}

void Area::TriggerExited(Collider& other) {
    if (!other.Node().CompareTag(kPlayerTag)) return;
    StopRoutine(_triggerHandle);
    _isPlayerIn = false;
}

PlayerStackOrderer* Area::PlayerStackOrdererInstance() const {
    return _playerStackOrderer.Get();
}

const SPlayerStackSettings* Area::PlayerStackSettings() {
    if (!_playerStackSettings && _playerStackOrderer)
        _playerStackSettings = _playerStackOrderer->PlayerStackSettingsInstance();
    return _playerStackSettings.Get();
}
