#pragma once
// A world with a UI: a main camera, a canvas in front of it and helpers to lay out panels in
// reference pixels from the canvas's bottom-left corner.

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"

constexpr float kFrame = 1.0f / 60.0f;

struct UIScene {
    engine::World world;
    engine::UISystem& ui = world.AddSystem<engine::UISystem>();
    Camera& camera = MakeCamera();
    Canvas& canvas = MakeCanvas();

    static Camera& MakeCamera() {
        SceneNode& node = Scene::CreateNode("Main Camera");
        node.SetTag("MainCamera");
        node.SetPosition({0, 10, -8});
        node.SetRotation(Quat::Euler({45, 0, 0}));
        return node.AddComponent<Camera>();
    }
    static Canvas& MakeCanvas() {
        Canvas& c = Scene::CreateNode("Canvas").AddComponent<Canvas>();
        c.planeDistance = 2;
        return c;
    }

    // A rectangle at `corner` with `size`, anchored to the parent's bottom-left corner.
    static UIRect& Place(SceneNode& node, Vec2 corner, Vec2 size) {
        UIRect& r = node.AddComponent<UIRect>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = corner;
        r.sizeDelta = size;
        return r;
    }
    SceneNode& Panel(const char* name, Vec2 corner, Vec2 size, SceneNode* parent = nullptr) {
        SceneNode& node = Scene::CreateNode(name, parent ? parent : &canvas.Node());
        Place(node, corner, size);
        return node;
    }
    // A panel with an image; `blocks` says whether the image blocks touches.
    Image& ImagePanel(const char* name, Vec2 corner, Vec2 size, bool blocks = true,
                      SceneNode* parent = nullptr) {
        Image& image = Panel(name, corner, size, parent).AddComponent<Image>();
        image.SetRaycastTarget(blocks);
        return image;
    }

    void Tap(Vec2 p) {
        ui.Press(p);
        ui.Release();
        world.Step(kFrame);
    }
};
