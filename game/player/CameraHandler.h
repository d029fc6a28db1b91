#pragma once
// Follows the character after all other frame work, without lag.
//
// With a camera record it frames the level (CameraFrame): pulled back until the walkable
// floor's full width fits the screen, looking down at the record's pitch, held to the floor.
// The frame is made again when the level is reset, when a part of the level opens (a floor
// may have come with it) and when the screen's shape changes; a new frame in play is eased
// into over a few frames, a new level is cut to at once.
//
// Without a record, or in a scene without a walkable floor, it keeps the offset it was
// authored with: every frame the camera goes to the character's position plus its authored
// position (its offset from the origin, where every level starts the character), never turning.

#include <optional>

#include "game/framework/records/SCameraSettings.h"
#include "game/player/CameraFrame.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"
#include "platform/TeardownHook.h"

class CameraHandler : public Component {
public:
    AssetRef<SCameraSettings> cameraSettings;

    static Vec3 CameraOffset() { return _cameraOffset; }
    float CurrentOffsetFactor() const { return _currentOffsetFactor; }
    // The frame in use; nothing while the camera keeps its authored offset.
    const std::optional<CameraFrame>& Frame() const { return _frame; }

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;
    void LateFrame() override;

private:
    static void ClearAll();
    void OnLevelReset() { _reframe = Reframe::Cut; }
    void OnLevelOpened() {
        if (_reframe == Reframe::None) _reframe = Reframe::Ease;
    }
    void FrameTheFloor();

    enum class Reframe { None, Ease, Cut };

    Ref<SceneNode> _playerTransform;  // the first node tagged "Player"
    // The zoom: 1 doubles the distance along the offset. Authored; nothing changes it in play.
    float _offsetFactor = 0;
    float _currentOffsetFactor = 0;  // eased towards _offsetFactor by a tenth per frame
    std::optional<CameraFrame> _frame;
    SignalConnections<4> _connections;
    Reframe _reframe = Reframe::Cut;
    bool _easing = false;
    float _framedAspect = 0;
    static inline Vec3 _cameraOffset{};
    static inline TeardownHook _clearAtTeardown{&CameraHandler::ClearAll};
};
