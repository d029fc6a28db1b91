#include "engine/ui/UILayout.h"

#include <algorithm>
#include <bit>

#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Graphic.h"
#include "platform/SceneNode.h"
#include "platform/Screen.h"
#include "platform/UIRect.h"

namespace engine {
namespace {

constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// UIRect's layout: the anchor box in the parent rectangle, the size, the pivot.
Rect LaidOutIn(const UIRect& rect, Rect parent) {
    const Vec2 boxMin = parent.Min() + Scale(parent.Size(), rect.anchorMin);
    const Vec2 boxSize = Scale(parent.Size(), rect.anchorMax - rect.anchorMin);
    const Vec2 size = boxSize + rect.sizeDelta;
    const Vec2 pivotAt = boxMin + Scale(boxSize, rect.pivot) + rect.anchoredPosition;
    const Vec2 corner = pivotAt - Scale(size, rect.pivot);
    return {corner.x, corner.y, size.x, size.y};
}

std::uint64_t Bits(Vec2 v) {
    return std::bit_cast<std::uint64_t>(v);
}

// Holds no point: the rectangle of a graphic without one, never hit.
constexpr Rect kNowhere{0, 0, -1, -1};

bool Holds(const SceneNode& outer, const SceneNode& node) {
    return &outer == &node || node.IsDescendantOf(outer);
}

}  // namespace

void UILayout::NodeReparented(const SceneNode& node, const std::vector<Canvas*>& canvases) {
    if (!_found) return;
    for (const Graphic* graphic : _graphics)
        if (Holds(node, graphic->Node())) return TreeChanged();
    for (const Canvas* canvas : canvases)
        if (Holds(canvas->Node(), node)) return TreeChanged();
}

// Images and labels in the 3D scene come and go with items and trucks; only those on a canvas
// change what the canvases show.
void UILayout::GraphicAdded(const Graphic& graphic, const std::vector<Canvas*>& canvases) {
    if (!_found) return;
    for (const Canvas* canvas : canvases)
        if (Holds(canvas->Node(), graphic.Node())) return TreeChanged();
}

void UILayout::GraphicRemoved(const Graphic& graphic) {
    if (!_found) return;
    if (std::find(_graphics.begin(), _graphics.end(), &graphic) != _graphics.end()) TreeChanged();
}

void UILayout::PartChanged(const Component& part, const std::vector<Canvas*>& canvases) {
    if (!_found) return;
    for (const LaidOutRect& r : _rects)
        if (static_cast<const Component*>(r.rect) == &part) return TreeChanged();
    for (const FoundCanvas& c : _canvases)
        if (static_cast<const Component*>(c.scaler) == &part) return TreeChanged();
    for (const Canvas* canvas : canvases)
        if (Holds(canvas->Node(), part.Node())) return TreeChanged();
}

const std::vector<Graphic*>& UILayout::Graphics(const std::vector<Canvas*>& canvases) {
    if (!_found || SortingOrdersChanged()) Find(canvases);
    return _graphics;
}

void UILayout::Raycast(const std::vector<Canvas*>& canvases, Vec2 screenPoint,
                       std::vector<RaycastResult>& results) {
    results.clear();
    if (!_found || SortingOrdersChanged()) {
        Find(canvases);
        _laidOut = false;
    }
    if (!_laidOut) {
        LayOut();
        _laidOut = true;
    }
    // The rectangles first: a graphic off the point is not looked at.
    for (std::size_t i = _hitRects.size(); i-- > 0;) {
        if (!_hitRects[i].Contains(screenPoint)) continue;
        const FoundGraphic& found = _foundGraphics[i];
        Graphic* graphic = found.graphic;
        if (!graphic->RaycastTarget()) continue;
        const int order =
            found.canvas >= 0 ? _canvases[static_cast<std::size_t>(found.canvas)].canvas->sortingOrder : 0;
        results.push_back({&graphic->Node(), graphic, order, static_cast<int>(i), screenPoint});
    }
}

bool UILayout::SortingOrdersChanged() const {
    for (std::size_t i = 0; i < _drawOrder.size(); ++i)
        if (_drawOrder[i]->sortingOrder != _sortingOrders[i]) return true;
    return false;
}

// By sorting order, ties in the order the canvases were enabled. Canvases inside another
// canvas are drawn as part of it.
void UILayout::Find(const std::vector<Canvas*>& canvases) {
    _drawOrder.clear();
    for (Canvas* canvas : canvases) {
        const SceneNode* parent = canvas->Node().Parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;
        auto at = std::upper_bound(
            _drawOrder.begin(), _drawOrder.end(), canvas,
            [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        _drawOrder.insert(at, canvas);
    }
    _sortingOrders.clear();
    for (const Canvas* canvas : _drawOrder) _sortingOrders.push_back(canvas->sortingOrder);
    _graphics.clear();
    for (Canvas* canvas : _drawOrder) Collect(canvas->Node());
    _rects.clear();
    _canvases.clear();
    _foundGraphics.clear();
    for (Graphic* graphic : _graphics) {
        const UIRect* rect = graphic->Rectangle();
        const Canvas* canvas = graphic->GetCanvas();
        _foundGraphics.push_back({graphic, rect ? RectOf(*rect) : -1, canvas ? CanvasOf(*canvas) : -1});
    }
    _hitRects.assign(_foundGraphics.size(), kNowhere);
    // The lists are complete: their entries stay where they are until the next look.
    for (LaidOutRect& r : _rects)
        r.around = r.parent >= 0   ? &_rects[static_cast<std::size_t>(r.parent)].moved
                   : r.canvas >= 0 ? &_canvases[static_cast<std::size_t>(r.canvas)].changed
                                   : &_screenChanged;
    _found = true;
}

void UILayout::Collect(SceneNode& node) {
    if (!node.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(&node.ComponentAt(i)); g && g->IsActiveAndEnabled())
            _graphics.push_back(g);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i));
}

// Laid out in the nearest ancestor that lays out: the whole canvas on a canvas's node. Parents
// are found first, so they come before their children and one pass in order lays all out.
int UILayout::RectOf(const UIRect& rect) {
    for (std::size_t i = 0; i < _rects.size(); ++i)
        if (_rects[i].rect == &rect) return static_cast<int>(i);
    const SceneNode& node = rect.Node();
    LaidOutRect found{&rect, -1, -1, false};
    if (const Canvas* own = node.GetComponent<Canvas>()) {
        found.canvas = CanvasOf(*own);
        found.wholeCanvas = true;
    } else {
        for (const SceneNode* n = node.Parent(); n; n = n->Parent()) {
            if (const Canvas* canvas = n->GetComponent<Canvas>()) {
                found.canvas = CanvasOf(*canvas);
                break;
            }
            if (const UIRect* outer = n->GetComponent<UIRect>()) {
                found.parent = RectOf(*outer);
                found.canvas = _rects[static_cast<std::size_t>(found.parent)].canvas;
                break;
            }
        }
    }
    _rects.push_back(found);
    return static_cast<int>(_rects.size() - 1);
}

int UILayout::CanvasOf(const Canvas& canvas) {
    for (std::size_t i = 0; i < _canvases.size(); ++i)
        if (_canvases[i].canvas == &canvas) return static_cast<int>(i);
    _canvases.push_back({&canvas, canvas.Node().GetComponent<CanvasScaler>()});
    return static_cast<int>(_canvases.size() - 1);
}

bool UILayout::ScaleCanvases() {
    const Vec2Int screen{Screen::Width(), Screen::Height()};
    const bool screenChanged = screen != _screen;
    _screen = screen;
    for (FoundCanvas& c : _canvases) {
        ScaleInputs now{.screen = screen};
        if (c.scaler && c.scaler->IsEnabled())
            now = {true,
                   static_cast<int>(c.scaler->uiScaleMode),
                   c.scaler->referenceResolution,
                   c.scaler->matchWidthOrHeight,
                   c.scaler->scaleFactor,
                   screen};
        c.changed = now != c.from;
        if (!c.changed) continue;
        c.from = now;
        c.scale = now.scaled ? c.scaler->ScaleFactor() : 1.0f;
        c.reference = {0, 0, static_cast<float>(screen.x) / c.scale, static_cast<float>(screen.y) / c.scale};
    }
    return screenChanged;
}

// Parents come before their children, so one pass in order knows for each rectangle whether
// what it is laid out in moved. Most rectangles stay put: they cost the comparison of their
// placement with the last one, bit for bit.
void UILayout::LayOut() {
    _screenChanged = ScaleCanvases();
    for (LaidOutRect& r : _rects) {
        const UIRect& rect = *r.rect;
        const std::uint64_t changed = (Bits(rect.anchorMin) ^ r.from[0]) |
                                      (Bits(rect.anchorMax) ^ r.from[1]) |
                                      (Bits(rect.anchoredPosition) ^ r.from[2]) |
                                      (Bits(rect.sizeDelta) ^ r.from[3]) | (Bits(rect.pivot) ^ r.from[4]);
        // A canvas's own rectangle is the canvas's whole, whatever its placement says.
        r.moved = r.fresh || *r.around || (changed != 0 && !r.wholeCanvas);
        if (r.moved) Place(r);
    }
    for (std::size_t i = 0; i < _foundGraphics.size(); ++i) {
        const int rect = _foundGraphics[i].rect;
        _hitRects[i] = rect >= 0 ? _rects[static_cast<std::size_t>(rect)].screen : kNowhere;
    }
}

void UILayout::Place(LaidOutRect& r) {
    const UIRect& rect = *r.rect;
    r.fresh = false;
    r.from = {Bits(rect.anchorMin), Bits(rect.anchorMax), Bits(rect.anchoredPosition), Bits(rect.sizeDelta),
              Bits(rect.pivot)};
    const FoundCanvas* canvas = r.canvas >= 0 ? &_canvases[static_cast<std::size_t>(r.canvas)] : nullptr;
    if (r.wholeCanvas) {
        r.reference = canvas->reference;
    } else {
        const Rect whole{0, 0, static_cast<float>(_screen.x), static_cast<float>(_screen.y)};
        r.reference = LaidOutIn(*r.rect, r.parent >= 0 ? _rects[static_cast<std::size_t>(r.parent)].reference
                                         : canvas      ? canvas->reference
                                                       : whole);
    }
    const float s = canvas ? canvas->scale : 1.0f;
    r.screen = {r.reference.x * s, r.reference.y * s, r.reference.width * s, r.reference.height * s};
}

}  // namespace engine
