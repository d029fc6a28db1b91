#include "game/framework/Helpers.h"

#include "platform/Input.h"
#include "platform/TeardownHook.h"

std::pmr::unsynchronized_pool_resource Helpers::_waitMemory;
std::pmr::unordered_map<float, WaitForSeconds> Helpers::_waits = [] {
    // Buckets for more durations than a level uses, so adding one does not rehash.
    std::pmr::unordered_map<float, WaitForSeconds> waits{&_waitMemory};
    waits.reserve(256);
    return waits;
}();
Ref<Camera> Helpers::_camera;
PointerEventData Helpers::_eventDataCurrentPosition;
std::vector<RaycastResult> Helpers::_results;

namespace {
TeardownHook clearCaches{[] { Helpers::ClearCaches(); }};
}  // namespace

WaitForSeconds& Helpers::GetWait(float time) {
    return _waits.try_emplace(time, time).first->second;
}

void Helpers::ClearCaches() {
    _waits.clear();
    _camera.Reset();
    _eventDataCurrentPosition = {};
    _results.clear();
}

Camera* Helpers::Camera() {
    if (!_camera) _camera = ::Camera::Main();
    return _camera.Get();
}

bool Helpers::IsOverUI() {
    _eventDataCurrentPosition = PointerEventData{};
    _eventDataCurrentPosition.position = Input::PointerPosition();
    _results.clear();
    UI::RaycastAll(_eventDataCurrentPosition, _results);
    return !_results.empty();
}

// The element's own screen position is the screen point: on our canvas plane its world x and
// y are not screen coordinates.
Vec3 Helpers::GetWorldPositionOfCanvasElement(const UIRect& element) {
    Vec3 world{};
    if (!element.ScreenPointToWorldPoint(element.ScreenPosition(), Camera(), world)) return {};
    return world;
}
