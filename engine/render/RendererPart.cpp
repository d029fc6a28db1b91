#include "platform/RendererPart.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"

Renderer* RendererPart::Owner() const {
    if (Renderer* renderer = _owner.Get(); renderer && renderer->mesh == PrimitiveMesh::Composed)
        return renderer;
    // A part that found none has none until the tree above it changes; one whose renderer went
    // or is no longer Composed looks again.
    if (_ownerSearched && _owner.Id() == ObjectId{}) return nullptr;
    FindOwner();
    return _owner.Get();
}

void RendererPart::FindOwner() const {
    _owner = nullptr;
    _ownerSearched = true;
    for (const SceneNode* n = &Node(); n; n = n->Parent()) {
        if (Renderer* r = n->GetComponent<Renderer>(); r && r->mesh == PrimitiveMesh::Composed) {
            _owner = r;
            return;
        }
    }
}

void RendererPart::Fields(FieldVisitor& v) {
    v.Field("mesh", mesh);
    v.Field("materialIndex", materialIndex);
}

void RendererPart::Enabled() {
    FindOwner();
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Add(*this);
}

void RendererPart::Disabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Remove(*this);
}
