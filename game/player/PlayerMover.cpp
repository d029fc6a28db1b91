#include "game/player/PlayerMover.h"

#include <cmath>

#include "game/framework/EventBus.h"
#include "game/framework/LoadManager.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/Time.h"

namespace {
// Deflections whose direction is shorter than this (squared) turn the character but do not move it.
constexpr float kDeadZone = 0.1f;
// A ground direction shorter than this has no facing of its own.
constexpr float kNoDirection = 1e-6f;
}  // namespace

void PlayerMover::Fields(FieldVisitor& visitor) {
    visitor.Field("playerMovementSettings", playerMovementSettings);
    visitor.Field("characterMotor", characterMotor);
    visitor.Field("playerAnimator", playerAnimator);
}

void PlayerMover::Enabled() {
    _connections = {EventBus::OnLevelReset.Connect(this, &PlayerMover::OnLevelReset),
                    EventBus::OnLevelWin.Connect(this, &PlayerMover::OnLevelWin)};
}

void PlayerMover::Disabled() {
    _connections.Reset();
}

void PlayerMover::Started() {
    _mainCamera = Camera::Main();
}

void PlayerMover::OnLevelReset() {
    _playerMovementSettingsInstance =
        LoadManager::LoadSettingsAsset(PlayerMoveSave, playerMovementSettings.Get());
    Node().SetPosition(Vec3::Zero());
}

void PlayerMover::SaveGame() {
    if (_playerMovementSettingsInstance)
        SaveStore::SetRecord(PlayerMoveSave, *_playerMovementSettingsInstance);
}

void PlayerMover::EachFrame() {
    Steer();
}

void PlayerMover::Steer() {
    CharacterMotor* motor = characterMotor.Get();
    if (!motor) return;
    if (!_joystick) _joystick = Scene::FindFirst<Joystick>();
    if (!_mainCamera) _mainCamera = Camera::Main();
    Joystick* joystick = _joystick.Get();
    const Camera* camera = _mainCamera.Get();
    const SPlayerMovementSettings* settings = _playerMovementSettingsInstance.get();
    const Vec3 forward = motor->Forward();
    // Before the first level reset there is no record to move by, and without a stick or a
    // camera there is nothing to steer with: the character holds still, facing as it did.
    if (!joystick || !camera || !settings) {
        motor->SetInputs(Vec3::Zero(), forward);
        return;
    }

    Vec3 ground{};
    float deflection = 0;
    if (joystick->Node().ActiveInHierarchy()) {
        deflection = joystick->Direction().SqrMagnitude();
        // Not normalised: with the camera looking down at an angle, pushing straight up gives
        // a shorter vector than pushing sideways.
        const Vec3 f = camera->Forward(), r = camera->Right();
        const float h = joystick->Horizontal(), v = joystick->Vertical();
        ground = {f.x * v + r.x * h, 0, f.z * v + r.z * h};
    } else {
        // A hidden stick is at rest, whatever the keyboard holds: the character stops.
        joystick->Release();
    }

    Vec3 move{ground.x * settings->MoveSpeed(), 0, ground.z * settings->MoveSpeed()};
    // A stick at rest has no direction to turn towards: the character keeps its facing.
    Vec3 look = forward;
    if (ground.SqrMagnitude() > kNoDirection) {
        const float turn = 1 - std::exp(-settings->RotationSpeed() * Time::DeltaTime());
        look = Slerp(forward, ground, turn).Normalized();
    }
    if (deflection < kDeadZone) move = Vec3::Zero();
    if (PlayerAnimator* animator = playerAnimator.Get()) animator->SetAnimationSpeed(deflection);
    motor->SetInputs(move, look);
}
