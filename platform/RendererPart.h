#pragma once
// One piece of a composed renderer's model (see Renderer.h): a primitive at this node's world
// pose, drawn with material `materialIndex` of the nearest Composed renderer among its parents
// and hidden while that renderer is disabled.

#include "platform/Component.h"
#include "platform/FreshOnCopy.h"
#include "platform/Ref.h"
#include "platform/Renderer.h"

class RendererPart final : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;  // never Composed
    int materialIndex = 0;

    // The composed renderer this part belongs to, or nothing. It is looked up once and kept:
    // looked up again when the part is enabled, when its node or a parent is moved under
    // another parent, and when the renderer it had is gone or no longer Composed.
    Renderer* Owner() const;
    // Looks the owner up again now (the render system does when the tree above changes).
    void FindOwner() const;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    // What the last look-up found; a copy looks up its own.
    mutable FreshOnCopy<Ref<Renderer>> _owner;
    mutable FreshOnCopy<bool> _ownerSearched;
};
