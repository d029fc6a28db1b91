#pragma once
// Turns one pointer's press, moves and release into the UI's pointer notifications. The hit
// lists come from the UI system's raycast, topmost first.
//
// A press goes to the nearest node, from the topmost hit up through its parents, with a
// component that handles presses; that node also gets the release, wherever it happens. A
// click goes to that node when the release hits it again. Drags go to the nearest node that
// handles drags under the press. While the pointer is down, the hit node and its parents are
// "over": they hear of entering and leaving, and all of them are left when it is lifted.

#include <vector>

#include "platform/PointerEvents.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/UI.h"

namespace engine {

class PointerDispatcher {
public:
    PointerDispatcher();

    void Press(Vec2 screenPoint, const std::vector<RaycastResult>& hits);
    void Move(Vec2 screenPoint, const std::vector<RaycastResult>& hits);
    void Release(Vec2 screenPoint, const std::vector<RaycastResult>& hits);

private:
    void UpdateOver(const std::vector<RaycastResult>& hits);
    template <class Handler, class Call>
    void Execute(SceneNode* node, Call call);

    PointerEventData _data;
    Ref<SceneNode> _pressNode;
    Ref<SceneNode> _dragNode;
    std::vector<Ref<SceneNode>> _over;
    std::vector<Ref<SceneNode>> _nextOver;
    std::vector<Ref<Component>> _targets;
};

}  // namespace engine
