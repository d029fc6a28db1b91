#pragma once
// The UI hit test. Every UI element under a screen point, topmost first: canvases by sorting
// order, within a canvas the element drawn last (later in the hierarchy) first. Only graphics
// that block touches count, and only while they are enabled and their node is active.

#include <vector>

#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

struct RaycastResult {
    Ref<SceneNode> node;
    Ref<Graphic> graphic;
    int sortingOrder = 0;  // of the graphic's canvas
    int depth = 0;         // draw position within all canvases; higher is on top
    Vec2 screenPosition;
};

namespace UI {
// `results` is emptied and filled with every element hit at eventData.position.
void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
}  // namespace UI
