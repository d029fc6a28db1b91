#pragma once
// What the canvases show, found once and kept: the graphics in draw order and the chain of
// rectangles each is laid out in, with the canvas and scaler of each. Looking them up walks
// the trees and asks nodes for their components; that happens again only after the UI's tree
// changed (a graphic, rectangle, canvas or scaler enabled, disabled or destroyed, a node of the
// UI moved, a canvas's sorting order changed). The rectangles are laid out once per frame, at
// the frame's first raycast, and that layout serves every raycast of the frame: the input
// phase's and the game's own later in the frame (a rectangle moved in between is seen from the
// next frame on). Laying out compares each rectangle's placement with the one it was last laid
// out from, and works out again only those whose placement, parent or canvas changed; the others
// keep where they were.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Rect.h"
#include "platform/UI.h"

class Canvas;
class Component;
class CanvasScaler;
class Graphic;
class SceneNode;
class UIRect;

namespace engine {

class UILayout {
public:
    // The next look finds the graphics and rectangles again.
    void TreeChanged() { _found = false; }
    // The input phase of a new frame: the next raycast lays the rectangles out again.
    void NewFrame() { _laidOut = false; }
    // A node was moved under another parent: the tree changed when the node held graphics of
    // the canvases or went under a canvas.
    void NodeReparented(const SceneNode& node, const std::vector<Canvas*>& canvases);
    // An image or a label was enabled or disabled: the tree changed when it is on a canvas.
    void GraphicAdded(const Graphic& graphic, const std::vector<Canvas*>& canvases);
    void GraphicRemoved(const Graphic& graphic);
    // A rectangle or a scaler was enabled, disabled or destroyed: the tree changed when the
    // layout holds it or it is on a canvas.
    void PartChanged(const Component& part, const std::vector<Canvas*>& canvases);

    // Every enabled graphic on an active canvas, back to front; `canvases` in the order they
    // were enabled.
    const std::vector<Graphic*>& Graphics(const std::vector<Canvas*>& canvases);
    void Raycast(const std::vector<Canvas*>& canvases, Vec2 screenPoint, std::vector<RaycastResult>& results);

private:
    // A rectangle laid out in its parent's (an index into _rects), in a canvas's whole
    // rectangle or, outside any canvas, in the screen's.
    struct LaidOutRect {
        const UIRect* rect;
        int parent;          // -1: laid out in the canvas's rectangle (or the screen's)
        int canvas;          // index into _canvases; -1 outside any canvas
        bool wholeCanvas;    // the rectangle is on the canvas's own node: it is the canvas's rectangle
        bool fresh = true;   // found since the last layout
        bool moved = false;  // at this frame's layout
        // Whether what it is laid out in moved at this frame's layout: its parent's `moved`, its
        // canvas's `changed`, or the screen's.
        const bool* around = nullptr;
        // The placement it was last laid out from (anchorMin, anchorMax, anchoredPosition,
        // sizeDelta, pivot), bit for bit.
        std::array<std::uint64_t, 5> from{};
        Rect reference{};  // this frame's, in reference pixels
        Rect screen{};     // this frame's, in screen pixels
    };
    // What a canvas's scale is worked out from: it is worked out again only when one changed.
    struct ScaleInputs {
        bool scaled = false;  // a scaler is there and enabled
        int mode = 0;
        Vec2 referenceResolution{};
        float match = 0;
        float factor = 0;
        Vec2Int screen{};
        bool operator==(const ScaleInputs&) const = default;
    };
    struct FoundCanvas {
        const Canvas* canvas;
        const CanvasScaler* scaler;
        float scale = 1;
        Rect reference{};
        ScaleInputs from{.screen = {-1, -1}};
        bool changed = false;  // at this frame's layout
    };
    struct FoundGraphic {
        Graphic* graphic;
        int rect;    // -1: no rectangle, never hit
        int canvas;  // index into _canvases
    };

    void Find(const std::vector<Canvas*>& canvases);
    void Collect(SceneNode& node);
    int RectOf(const UIRect& rect);
    int CanvasOf(const Canvas& canvas);
    bool SortingOrdersChanged() const;
    // The canvases' scales and rectangles for this frame; whether the screen changed.
    bool ScaleCanvases();
    void LayOut();
    // Works out where a rectangle whose placement or surroundings changed lies now.
    void Place(LaidOutRect& r);

    bool _found = false;
    bool _laidOut = false;        // this frame
    bool _screenChanged = false;  // at this frame's layout
    std::vector<Canvas*> _drawOrder;
    std::vector<int> _sortingOrders;  // of _drawOrder when found
    std::vector<Graphic*> _graphics;
    std::vector<FoundGraphic> _foundGraphics;
    std::vector<LaidOutRect> _rects;
    // Each found graphic's rectangle on the screen this frame, in the order of _foundGraphics (an
    // empty one for a graphic without a rectangle): what a raycast scans.
    std::vector<Rect> _hitRects;
    std::vector<FoundCanvas> _canvases;
    Vec2Int _screen{-1, -1};  // the screen's size at the last layout
};

}  // namespace engine
