#include "game/player/CameraHandler.h"

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
// The share of the remaining zoom difference closed per frame.
constexpr float kZoomEase = 0.1f;
}  // namespace

void CameraHandler::Fields(FieldVisitor& visitor) {
    visitor.Field("cameraSettings", cameraSettings);
    visitor.Field("_offsetFactor", _offsetFactor);
}

void CameraHandler::Started() {
    _cameraOffset = Node().Position();
}

void CameraHandler::LateFrame() {
    if (!_playerTransform) {
        SceneNode* player = Scene::FindNodeWithTag("Player");
        if (!player) return;
        _playerTransform = player;
        Log::Info(player->Name());
    }
    _currentOffsetFactor += kZoomEase * (_offsetFactor - _currentOffsetFactor);
    Node().SetPosition(_playerTransform->Position() + _cameraOffset + _cameraOffset * _currentOffsetFactor);
}

void CameraHandler::ClearAll() {
    _cameraOffset = Vec3::Zero();
}
