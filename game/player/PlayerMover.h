#pragma once
// Steers the character from the floating joystick, relative to the camera's view: pushing the
// stick up moves the character away from the camera. Keeps the movement record (speed and
// turn rate, which upgrades raise) and puts the character back at the origin at every level
// reset.

#include <memory>
#include <string_view>

#include "game/framework/SaveObject.h"
#include "game/framework/records/SPlayerMovementSettings.h"
#include "game/player/PlayerAnimator.h"
#include "platform/Camera.h"
#include "platform/CharacterMotor.h"
#include "platform/Fields.h"
#include "platform/FreshOnCopy.h"
#include "platform/Joystick.h"
#include "platform/Ref.h"
#include "platform/Signal.h"

class PlayerMover : public SaveObject {
public:
    // The save-store key of the runtime movement record.
    static constexpr std::string_view PlayerMoveSave = "PlayerMove";

    // Only the default when loading; the game works on a runtime copy.
    AssetRef<SPlayerMovementSettings> playerMovementSettings;
    Ref<CharacterMotor> characterMotor;
    Ref<PlayerAnimator> playerAnimator;

    // The runtime record, absent until the first level reset. Upgrades raise its MoveSpeed;
    // the level manager re-saves it at a win.
    SPlayerMovementSettings* PlayerMovementSettingsInstance() const {
        return _playerMovementSettingsInstance.get();
    }

    void OnLevelReset();
    // The character outlives the won level: nothing of it changes at the win.
    void OnLevelWin() {}

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;
    void EachFrame() override;

protected:
    void SaveGame() override;

private:
    void Steer();

    // A copy (a template instance) has found nothing yet and has no runtime record.
    FreshOnCopy<Ref<Joystick>> _joystick;  // looked up in the scene while missing
    FreshOnCopy<Ref<Camera>> _mainCamera;
    FreshOnCopy<std::unique_ptr<SPlayerMovementSettings>> _playerMovementSettingsInstance;
    SignalConnections<2> _connections;
};
