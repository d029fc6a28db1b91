/*
 * Queues input as it arrives and turns it into pointer and key state once per frame, then answers
 * hit tests and lists what there is to draw. Input must run before the frame's game code reads the
 * state and before Render, since the GUI pass uses the tap that a release noted. Components
 * register themselves here, and each arrival or departure drops cached lists, which are rebuilt at
 * the next request. The static UI and Input functions at the end forward to the current world's
 * system.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Screen.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"

namespace engine {
UISystem::UISystem() {
    _events.reserve(32);
    _canvases.reserve(8);
    _labels.reserve(64);
    _hits.reserve(32);
}

UISystem::~UISystem() = default;

void UISystem::Press(Vec2 screenPoint) {
    _events.push_back({EventKind::Press, screenPoint, Key::Count});
}
void UISystem::Move(Vec2 screenPoint) {
    _events.push_back({EventKind::Move, screenPoint, Key::Count});
}
void UISystem::Release() {
    // Carries no point: the finger is lifted at the last position applied before it.
    _events.push_back({EventKind::Release, {}, Key::Count});
}

void UISystem::KeyDown(Key key) {
    // Key::Count is one past the last valid bit of the key sets, so it must not get into the queue
    // as a key event.
    if (key != Key::Count) _events.push_back({EventKind::KeyDown, {}, key});
}

void UISystem::KeyUp(Key key) {
    if (key != Key::Count) _events.push_back({EventKind::KeyUp, {}, key});
}

void UISystem::SetStickAxes(Vec2 axes) {
    float length = axes.Magnitude();
    // Only longer vectors are shortened, so direction is kept and small tilts stay small: (3, 4)
    // has length 5 and becomes (0.6, 0.8), while (0.3, 0.4) is kept. Zero never reaches the
    // division.
    _stickAxes = length > 1 ? axes / length : axes;
}

void UISystem::Input() {
    // These two last a single frame, while _held carries over until a key goes up.
    _wentDown.reset();
    _wentUp.reset();
    _gui.ClearTap();
    _layout.NewFrame();
    // Handlers may hand in more input; that waits for the next frame.
    std::size_t count = _events.size();
    for (std::size_t i = 0; i < count; ++i) Apply(_events[i]);
    // Removes just the events applied above. If three were queued and a handler added a fourth,
    // the fourth moves to the front for the next frame.
    _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(count));
}

void UISystem::Apply(Event e) {
    switch (e.kind) {
        case EventKind::Press:
            // A second finger is not followed; the first one keeps the pointer.
            if (_pointerDown) return;
            _pointerDown = true;
            _pointerPosition = _pressPosition = e.point;
            Raycast(e.point, _hits);
            _pointer.Press(e.point, _hits);
            return;
        case EventKind::Move:
            _pointerPosition = e.point;
            if (!_pointerDown) return;
            Raycast(e.point, _hits);
            _pointer.Move(e.point, _hits);
            return;
        case EventKind::Release:
            if (!_pointerDown) return;
            // Cleared before the notifications go out, so a handler that asks already sees the
            // pointer up.
            _pointerDown = false;
            Raycast(_pointerPosition, _hits);
            _pointer.Release(_pointerPosition, _hits);
            _gui.NoteTap(TopLeft(_pressPosition), TopLeft(_pointerPosition));
            return;
        case EventKind::KeyDown:
            // A repeated key down while the key is held does not count as a new press. A key
            // pressed and released within one frame reads as both down and up, though no longer
            // held.
            if (!_held[Index(e.key)]) _wentDown.set(Index(e.key));
            _held.set(Index(e.key));
            return;
        case EventKind::KeyUp:
            if (_held[Index(e.key)]) _wentUp.set(Index(e.key));
            _held.reset(Index(e.key));
            return;
    }
}

void UISystem::Render() {
    _gui.Run();
}

Vec2 UISystem::TopLeft(Vec2 screenPoint) const {
    // On a screen 1000 pixels high, y 400 from the bottom becomes 600 from the top.
    return {screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y};
}

void UISystem::AddCanvas(Canvas& canvas) {
    _canvases.push_back(&canvas);
    _sceneGraphicsFound = false;
    _layout.TreeChanged();
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    _sceneGraphicsFound = false;
    _layout.TreeChanged();
}

void UISystem::AddLabel(TextLabel& label) {
    _labels.push_back(&label);
    _sceneGraphicsFound = false;
    _layout.GraphicAdded(label, _canvases);
}

void UISystem::RemoveLabel(TextLabel& label) {
    _sceneGraphicsFound = false;
    _layout.GraphicRemoved(label);
    auto it = std::find(_labels.begin(), _labels.end(), &label);
    // The last label fills the gap, so removal moves one entry and label order is not kept.
    if (it == _labels.end()) return;
    *it = _labels.back();
    _labels.pop_back();
}

// Removal keeps the order: images on one plane draw in the order they were enabled.
void UISystem::AddImage(Image& image) {
    _images.push_back(&image);
    _sceneGraphicsFound = false;
    _layout.GraphicAdded(image, _canvases);
}

void UISystem::RemoveImage(Image& image) {
    std::erase(_images, &image);
    _sceneGraphicsFound = false;
    _layout.GraphicRemoved(image);
}

void UISystem::CollectCanvasGraphics(std::vector<Graphic*>& out) {
    out = _layout.Graphics(_canvases);
}

void UISystem::NodeReparented(SceneNode& node) {
    _layout.NodeReparented(node, _canvases);
    if (!_sceneGraphicsFound) return;
    const auto holds = [&node](const Graphic* g) {
        return &g->Node() == &node || g->Node().IsDescendantOf(node);
    };
    // Looks through all images and labels, not just those cached as in the scene, because the move
    // may have brought one out of a canvas.
    if (std::any_of(_images.begin(), _images.end(), holds) ||
        std::any_of(_labels.begin(), _labels.end(), holds))
        _sceneGraphicsFound = false;
}

void UISystem::FindSceneGraphics() const {
    if (_sceneGraphicsFound) return;
    _sceneLabels.clear();
    for (TextLabel* label : _labels)
        if (label->IsInScene()) _sceneLabels.push_back(label);
    _sceneImages.clear();
    for (Image* image : _images)
        if (image->IsInScene()) _sceneImages.push_back(image);
    _sceneGraphicsFound = true;
}

void UISystem::CollectSceneLabels(std::vector<TextLabel*>& out) const {
    FindSceneGraphics();
    out = _sceneLabels;
}

void UISystem::CollectSceneImages(std::vector<Image*>& out) const {
    FindSceneGraphics();
    out = _sceneImages;
}

void UISystem::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    _layout.Raycast(_canvases, screenPoint, results);
}

}  // namespace engine

void UI::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) {
        ui->Raycast(eventData.position, results);
    } else {
        // Leaves no hits from an earlier call in the caller's list.
        results.clear();
    }
}

// A world without a UI system has nobody touching it: the input reads as at rest.
Vec2 Input::PointerPosition() {
    auto* ui = engine::TryCurrentService<engine::UISystem>();
    return ui ? ui->PointerPosition() : Vec2{};
}
bool Input::IsPointerDown() {
    auto* ui = engine::TryCurrentService<engine::UISystem>();
    return ui && ui->IsPointerDown();
}
bool Input::GetKey(Key key) {
    auto* ui = engine::TryCurrentService<engine::UISystem>();
    // The key is checked before the lookup because GetKey indexes the bitset without a bounds
    // check.
    return ui && key != Key::Count && ui->GetKey(key);
}
bool Input::GetKeyDown(Key key) {
    auto* ui = engine::TryCurrentService<engine::UISystem>();
    return ui && key != Key::Count && ui->GetKeyDown(key);
}
bool Input::GetKeyUp(Key key) {
    auto* ui = engine::TryCurrentService<engine::UISystem>();
    return ui && key != Key::Count && ui->GetKeyUp(key);
}
