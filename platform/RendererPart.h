#pragma once
// One piece of a composed renderer's model (see Renderer.h): a primitive at this node's world
// pose, drawn with material `materialIndex` of the nearest Composed renderer among its parents
// and hidden while that renderer is disabled.

#include "platform/Component.h"
#include "platform/Renderer.h"

class RendererPart final : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;  // never Composed
    int materialIndex = 0;

    // The composed renderer this part belongs to, or nothing.
    Renderer* Owner() const;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;
};
