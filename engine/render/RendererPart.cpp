/*
 * Stands for one primitive of a composed renderer, drawn with one of that renderer's materials.
 * The owner is searched for on each call and not stored, so moving the part under another renderer
 * takes effect at once.
 */
#include "platform/RendererPart.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"

Renderer* RendererPart::Owner() const {
    // Starts at the part's own node and climbs, passing over renderers that are not Composed; the
    // nearest match wins.
    for (const SceneNode* n = &Node(); n; n = n->Parent())
        if (Renderer* r = n->GetComponent<Renderer>(); r && r->mesh == PrimitiveMesh::Composed) return r;
    return nullptr;
}

void RendererPart::Fields(FieldVisitor& v) {
    v.Field("mesh", mesh);
    v.Field("materialIndex", materialIndex);
}

void RendererPart::Enabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Add(*this);
}

void RendererPart::Disabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Remove(*this);
}
