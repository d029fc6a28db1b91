/*
 * Turns press, move and release points, each with its raycast hits, into handler calls on scene
 * nodes. Only the first hit counts, and the search climbs from it to the nearest node with a live
 * handler. Press picks the nodes that later drags and the release go to, so it must come first;
 * Release clears them. Between calls _over keeps the hovered node and its parents, from which
 * enters and exits are worked out.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Deep enough for any UI tree we author; the lists are reserved once.
constexpr std::size_t kMaxDepth = 32;

SceneNode* TopNode(const std::vector<RaycastResult>& hits) {
    return hits.empty() ? nullptr : hits.front().node.Get();
}

template <class Handler>
bool Handles(const SceneNode& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (c.IsActiveAndEnabled() && dynamic_cast<Handler*>(&c)) return true;
    }
    return false;
}

// The node itself or its nearest parent with a live component that handles `Handler`.
template <class Handler>
SceneNode* HandlerNode(SceneNode* from) {
    for (SceneNode* n = from; n; n = n->Parent())
        if (Handles<Handler>(*n)) return n;
    return nullptr;
}

bool Contains(const std::vector<Ref<SceneNode>>& list, const Ref<SceneNode>& node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

PointerDispatcher::PointerDispatcher() {
    _over.reserve(kMaxDepth);
    _nextOver.reserve(kMaxDepth);
    _targets.reserve(8);
}

// The handlers are gathered first: a handler may add or remove components on the node.
template <class Handler, class Call>
void PointerDispatcher::Execute(SceneNode* node, Call call) {
    if (!node) return;
    // All Execute calls share _targets, so a handler must not set off another one on this
    // dispatcher.
    _targets.clear();
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
        Component& c = node->ComponentAt(i);
        if (dynamic_cast<Handler*>(&c)) _targets.emplace_back(&c);
    }
    for (const Ref<Component>& target : _targets) {
        Component* c = target.Get();
        // Checked again here, since an earlier handler may have destroyed or disabled this one.
        if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
}

void PointerDispatcher::Press(Vec2 screenPoint, const std::vector<RaycastResult>& hits) {
    _data = {0, screenPoint, {}, screenPoint, false};
    UpdateOver(hits);
    SceneNode* top = TopNode(hits);
    SceneNode* down = HandlerNode<PointerDownHandler>(top);
    Execute<PointerDownHandler>(down, [this](PointerDownHandler& h) { h.OnPointerDown(_data); });
    // Without a down handler the nearest click handler takes the press, so Release can still match
    // it.
    _pressNode = down ? down : HandlerNode<PointerClickHandler>(top);
    // Looked up on its own, so a parent can take the drags of a child that was pressed.
    _dragNode = HandlerNode<DragHandler>(top);
}

void PointerDispatcher::Move(Vec2 screenPoint, const std::vector<RaycastResult>& hits) {
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    UpdateOver(hits);
    // A still pointer sends no drag, but the hover was updated above, since nodes may have moved
    // under it.
    if (_data.delta == Vec2{} || !_dragNode) return;
    _data.dragging = true;
    Execute<DragHandler>(_dragNode.Get(), [this](DragHandler& h) { h.OnDrag(_data); });
}

void PointerDispatcher::Release(Vec2 screenPoint, const std::vector<RaycastResult>& hits) {
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    SceneNode* pressed = _pressNode.Get();
    Execute<PointerUpHandler>(pressed, [this](PointerUpHandler& h) { h.OnPointerUp(_data); });
    // A click needs the release to lead to the pressed node itself, so a child that handles only
    // the down keeps its parent from being clicked. Dragging in between does not cancel it.
    if (pressed && HandlerNode<PointerClickHandler>(TopNode(hits)) == pressed)
        Execute<PointerClickHandler>(pressed, [this](PointerClickHandler& h) { h.OnPointerClick(_data); });
    _nextOver.clear();
    std::swap(_over, _nextOver);
    for (const Ref<SceneNode>& node : _nextOver)
        Execute<PointerExitHandler>(node.Get(), [this](PointerExitHandler& h) { h.OnPointerExit(_data); });
    _nextOver.clear();
    _pressNode.Reset();
    _dragNode.Reset();
    _data.dragging = false;
}

void PointerDispatcher::UpdateOver(const std::vector<RaycastResult>& hits) {
    _nextOver.clear();
    for (SceneNode* n = TopNode(hits); n && _nextOver.size() < kMaxDepth; n = n->Parent())
        _nextOver.emplace_back(n);
    // Moving from A to B under a shared parent P compares A, P with B, P: A exits, then B enters,
    // and P hears nothing.
    for (const Ref<SceneNode>& node : _over)
        if (!Contains(_nextOver, node))
            Execute<PointerExitHandler>(node.Get(),
                                        [this](PointerExitHandler& h) { h.OnPointerExit(_data); });
    for (const Ref<SceneNode>& node : _nextOver)
        if (!Contains(_over, node))
            Execute<PointerEnterHandler>(node.Get(),
                                         [this](PointerEnterHandler& h) { h.OnPointerEnter(_data); });
    std::swap(_over, _nextOver);
}

}  // namespace engine
