#pragma once
// The UI of one world and the one way input comes into it. The front end (or a test, or the
// autopilot) hands over pointer and key events as they happen; the input phase of the next
// frame applies them in order: the pointer state and the keys change, the UI is hit-tested
// and the pointer notifications go out. After LateFrame the debug GUI draws.
//
//   ui.Press({540, 400});  world.Step(dt);   // the finger goes down
//   ui.Move({600, 400});   world.Step(dt);   // and drags
//   ui.Release();          world.Step(dt);   // and is lifted where it is
//
// Screen points are pixels from the bottom-left corner, y up (see platform/Screen.h).

#include <bitset>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/ui/GuiPass.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UILayout.h"
#include "platform/Input.h"
#include "platform/UI.h"

class Canvas;
class Graphic;
class Image;
class TextLabel;

namespace engine {

class UISystem final : public WorldSystem {
public:
    UISystem();
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // --- input, applied in the next input phase
    void Press(Vec2 screenPoint);
    void Move(Vec2 screenPoint);
    void Release();
    void KeyDown(Key key);
    void KeyUp(Key key);
    // The virtual stick that joysticks follow while no finger holds them; kept within the
    // unit circle. It stays where it is set until it is set again.
    void SetStickAxes(Vec2 axes);
    Vec2 StickAxes() const { return _stickAxes; }

    // --- the state the current frame sees
    Vec2 PointerPosition() const { return _pointerPosition; }
    bool IsPointerDown() const { return _pointerDown; }
    bool GetKey(Key key) const { return _held[Index(key)]; }
    bool GetKeyDown(Key key) const { return _wentDown[Index(key)]; }
    bool GetKeyUp(Key key) const { return _wentUp[Index(key)]; }

    // --- what is on screen
    // Hit-tests the layout of the frame, taken at the frame's first raycast (UILayout.h).
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results);
    // Every enabled graphic on an active canvas, back to front.
    void CollectCanvasGraphics(std::vector<Graphic*>& out);
    // Every enabled text label in the 3D scene.
    void CollectSceneLabels(std::vector<TextLabel*>& out) const;
    // Every enabled image in the 3D scene, in the order they were enabled.
    void CollectSceneImages(std::vector<Image*>& out) const;
    GuiPass& GetGui() { return _gui; }

    // --- kept up to date by the components themselves
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddLabel(TextLabel& label);
    void RemoveLabel(TextLabel& label);
    void AddImage(Image& image);
    void RemoveImage(Image& image);
    // A rectangle or a canvas scaler was enabled, disabled or destroyed.
    void LayoutPartChanged(const Component& part) { _layout.PartChanged(part, _canvases); }

    void Input() override;
    void Render() override;
    void NodeReparented(SceneNode& node) override;

private:
    enum class EventKind { Press, Move, Release, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        Vec2 point;
        Key key;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void Apply(Event e);  // a copy: handlers may add events while it runs
    Vec2 TopLeft(Vec2 screenPoint) const;

    std::vector<Event> _events;
    std::vector<Canvas*> _canvases;  // in the order they were enabled
    UILayout _layout;
    std::vector<TextLabel*> _labels;
    std::vector<Image*> _images;
    // Those of the lists in the 3D scene, found again only after an image, a label or a canvas
    // came or went, or a node holding an image or a label moved.
    void FindSceneGraphics() const;
    mutable std::vector<TextLabel*> _sceneLabels;
    mutable std::vector<Image*> _sceneImages;
    mutable bool _sceneGraphicsFound = false;
    std::vector<RaycastResult> _hits;
    PointerDispatcher _pointer;
    GuiPass _gui;
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::bitset<kKeys> _held, _wentDown, _wentUp;
    Vec2 _pointerPosition;
    Vec2 _pressPosition;
    bool _pointerDown = false;
    Vec2 _stickAxes;
};

}  // namespace engine
