#pragma once
// How full the tower is, over its top: "count/limit" on a label that rides the topmost carried
// object, hidden while nothing is carried. The text changes only when the count or the limit
// does, so a walking tower writes no text.

#include "game/player/PlayerStackOrderer.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/TextLabel.h"

class StackCountPresenter final : public Component {
public:
    Ref<PlayerStackOrderer> stack;
    // The node that rides the tower; its label (on it or a child) shows the count.
    Ref<SceneNode> marker;
    float height = 0.35f;  // above the top of the topmost object, world units

    void Fields(FieldVisitor& visitor) override;
    void Started() override;
    void LateFrame() override;

private:
    Ref<TextLabel> _text;
    int _shownCount = -1;
    int _shownLimit = -1;
};
