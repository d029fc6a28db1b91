#pragma once
// An editor aid: the selected node shows a red sphere of `radius`. Nothing in the running game.

#include "platform/Component.h"

class GizmoCanvas;

class SelectGizmos : public Component {
public:
    float radius = 1;

    void Fields(FieldVisitor& visitor) override;
    // Called by the editor overlay while this node is selected.
    void DrawSelectedGizmos(GizmoCanvas& canvas) const;
};
