/*
 * Places the camera once per frame, after finding the player. Events only set a pending reframe;
 * LateFrame then has FrameTheFloor measure the floor and fit a frame, and moves the camera to it.
 * With no frame, the authored offset held in shared static state is used instead.
 */
#include "game/player/CameraHandler.h"

#include <cmath>

#include "game/framework/EventBus.h"
#include "platform/Camera.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace {
// The share of the remaining zoom difference closed per frame.
constexpr float kZoomEase = 0.1f;
// The share of the way to a new frame the camera goes per frame, and how close counts as there.
constexpr float kReframeEase = 0.1f;
// In world units. Easing closes a share of what is left and would never quite end without this
// limit: from 1 unit away, a still target is reached in 44 frames.
constexpr float kReframeArrived = 0.01f;

// What the character can walk on: the active walkable colliders, seen from above.
FloorRect ActiveFloorRect() {
    FloorRect floor;
    Scene::ForEachActive<Collider>([&floor](Collider& collider) {
        if (!collider.walkable || collider.isTrigger || !collider.IsEnabled()) return;
        const Bounds b = collider.WorldBounds();
        // The union starts from an empty rectangle, which United ignores, so the origin is not
        // pulled into the floor. The height becomes that of the highest collider top.
        floor = floor.United({b.min.x, b.max.x, b.min.z, b.max.z, b.max.y});
    });
    return floor;
}
}  // namespace

void CameraHandler::Fields(FieldVisitor& visitor) {
    visitor.Field("cameraSettings", cameraSettings);
    visitor.Field("_offsetFactor", _offsetFactor);
}

void CameraHandler::Enabled() {
    _connections = {EventBus::OnLevelReset.Connect(this, &CameraHandler::OnLevelReset),
                    EventBus::OnPackageMachineUnlock.Connect(this, &CameraHandler::OnLevelOpened),
                    EventBus::OnItemCollectAreaUnlock.Connect(this, &CameraHandler::OnLevelOpened),
                    EventBus::OnBoxDropAreaUnlock.Connect(this, &CameraHandler::OnLevelOpened)};
}

void CameraHandler::Disabled() {
    _connections.Reset();
}

void CameraHandler::Started() {
    // Must be read before LateFrame first moves the node, or the offset would no longer be the
    // authored one.
    _cameraOffset = Node().Position();
}

void CameraHandler::LateFrame() {
    if (!_playerTransform) {
        SceneNode* player = Scene::FindNodeWithTag("Player");
        if (!player) return;
        _playerTransform = player;
        Log::Info(player->Name());
    }
    // With a target of 1 the factor runs 0.1, 0.19, 0.271 and so on. The step is per frame, so its
    // speed follows the frame rate.
    _currentOffsetFactor += kZoomEase * (_offsetFactor - _currentOffsetFactor);
    const Vec3 character = _playerTransform->Position();
    if (cameraSettings) FrameTheFloor();
    if (!_frame) {
        // With an offset of (0, 10, -5) and a factor of 0.5, the camera stands at (0, 15, -7.5)
        // from the character.
        Node().SetPosition(character + _cameraOffset + _cameraOffset * _currentOffsetFactor);
        return;
    }
    const Vec3 framed = _frame->CameraPosition(character, _currentOffsetFactor);
    if (_easing) {
        const Vec3 now = Node().Position();
        const Vec3 next = now + (framed - now) * kReframeEase;
        // Once close enough the camera snaps to the exact place and follows without lag from the
        // next frame on.
        _easing = Distance(next, framed) > kReframeArrived;
        Node().SetPosition(_easing ? next : framed);
    } else {
        Node().SetPosition(framed);
    }
}

void CameraHandler::FrameTheFloor() {
    const Camera* camera = Node().GetComponent<Camera>();
    const float aspect = camera ? camera->Aspect() : 0.0f;
    if (_reframe == Reframe::None && aspect == _framedAspect) return;
    // Worked out before the request is cleared. With no earlier frame there is nothing to ease
    // from, so the camera cuts; a change of aspect alone eases.
    const bool cut = _reframe == Reframe::Cut || !_frame;
    _reframe = Reframe::None;
    _framedAspect = aspect;
    const FloorRect floor = ActiveFloorRect();
    if (!camera || !(aspect > 0) || floor.Empty()) {
        // The request is already used up, so the authored offset stays until the next reset,
        // unlock or change of aspect.
        _frame.reset();
        return;
    }
    const SCameraSettings& settings = *cameraSettings;
    _frame = CameraFrame::Fit(floor, aspect,
                              {.pitchDegrees = settings.CameraRotation().x,
                               .fieldOfViewDegrees = camera->fieldOfView,
                               .margin = settings.FloorMargin(),
                               .bottomRow = settings.BottomRow(),
                               .topRow = settings.TopRow(),
                               .followRow = settings.FollowRow(),
                               .maxHeight = settings.MaxHeight()});
    // The rotation is set at once even when the position is eased.
    Node().SetRotation(_frame->Rotation());
    _easing = !cut;
}

void CameraHandler::ClearAll() {
    // The offset is static and outlives the handler, so it is cleared separately.
    _cameraOffset = Vec3::Zero();
}
