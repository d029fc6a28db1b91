#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/ParticleEffect.h"
#include "platform/RendererPart.h"
#include "platform/SceneNode.h"

namespace engine {
namespace {

// Order does not matter to drawing or advancing, so removal swaps in the last entry.
template <class T>
void Unlist(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

RenderSystem::RenderSystem() {
    _renderers.reserve(512);
    _parts.reserve(512);
    _effects.reserve(64);
    _animators.reserve(32);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Remove(Renderer& r) {
    Unlist(_renderers, &r);
}
void RenderSystem::Remove(RendererPart& p) {
    Unlist(_parts, &p);
}
void RenderSystem::Remove(ParticleEffect& e) {
    Unlist(_effects, &e);
}
void RenderSystem::Remove(Animator& a) {
    Unlist(_animators, &a);
}

void RenderSystem::CollectDrawItems(std::vector<DrawItem>& out) const {
    out.clear();
    for (const Renderer* r : _renderers) {
        if (r->mesh == PrimitiveMesh::Composed || r->Materials().empty()) continue;
        out.push_back({r->mesh, r->Node().WorldMatrix(), &r->Materials().front(), r->castShadows});
    }
    for (const RendererPart* p : _parts) {
        const Renderer* owner = p->Owner();
        if (!owner || !owner->IsActiveAndEnabled() || p->mesh == PrimitiveMesh::Composed) continue;
        const std::vector<Material>& materials = owner->Materials();
        if (p->materialIndex < 0 || static_cast<std::size_t>(p->materialIndex) >= materials.size()) continue;
        out.push_back({p->mesh, p->Node().WorldMatrix(),
                       &materials[static_cast<std::size_t>(p->materialIndex)], owner->castShadows});
    }
}

void RenderSystem::NodeReparented(SceneNode& node) {
    RefindOwners(node, node);
}

// A part whose renderer is in the moved subtree keeps it (an item moved onto a stack keeps
// its body); the others, and those that had none, look again.
void RenderSystem::RefindOwners(const SceneNode& moved, const SceneNode& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const auto* part = dynamic_cast<const RendererPart*>(&node.ComponentAt(i));
        if (!part) continue;
        const Renderer* owner = part->Owner();
        if (!owner || (&owner->Node() != &moved && !owner->Node().IsDescendantOf(moved))) part->FindOwner();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) RefindOwners(moved, node.Child(i));
}

void RenderSystem::AfterEachFrame(float deltaTime) {
    for (Animator* a : _animators) a->Advance(deltaTime);
    for (ParticleEffect* e : _effects) e->Advance(deltaTime);
}

}  // namespace engine
