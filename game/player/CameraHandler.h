#pragma once
// Follows the character at the offset the camera was authored with, without ever turning:
// every frame, after all other frame work, the camera goes to the character's position plus
// its authored position (its offset from the origin, where every level starts the character).

#include "game/framework/records/SCameraSettings.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/TeardownHook.h"

class CameraHandler : public Component {
public:
    // Referenced for the level designers; the follow step reads none of it.
    AssetRef<SCameraSettings> cameraSettings;

    static Vec3 CameraOffset() { return _cameraOffset; }
    float CurrentOffsetFactor() const { return _currentOffsetFactor; }

    void Fields(FieldVisitor& visitor) override;
    void Started() override;
    void LateFrame() override;

private:
    static void ClearAll();

    Ref<SceneNode> _playerTransform;  // the first node tagged "Player"
    // The zoom: 1 doubles the distance along the offset. Authored; nothing changes it in play.
    float _offsetFactor = 0;
    float _currentOffsetFactor = 0;  // eased towards _offsetFactor by a tenth per frame
    static inline Vec3 _cameraOffset{};
    static inline TeardownHook _clearAtTeardown{&CameraHandler::ClearAll};
};
