/*
 * Ties each render component class to the name content uses for it, so renaming one here breaks
 * content that has the old name.
 */
#include "engine/render/RenderTypes.h"

#include "platform/Animator.h"
#include "platform/ParticleEffect.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"
#include "platform/TypeRegistry.h"

void engine::RegisterRenderTypes() {
    TypeRegistry::Component<Animator>("Animator");
    TypeRegistry::Component<ParticleEffect>("ParticleEffect");
    TypeRegistry::Component<Renderer>("Renderer");
    TypeRegistry::Component<RendererPart>("RendererPart");
}
