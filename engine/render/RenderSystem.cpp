#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <atomic>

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
    // An item that is not listed is ignored, so a removal without a matching Add does nothing.
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

// The last version given to a list of draw sources, by any render system (worlds come and go,
// a front end's batches outlive them).
std::atomic<std::uint64_t> lastSourcesVersion{0};

}  // namespace

RenderSystem::RenderSystem() {
    _renderers.reserve(512);
    _parts.reserve(512);
    _sources.reserve(2048);
    _effects.reserve(64);
    _animators.reserve(32);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Remove(Renderer& r) {
    Unlist(_renderers, &r);
    _sourcesStale = true;
}
void RenderSystem::Remove(RendererPart& p) {
    Unlist(_parts, &p);
    _sourcesStale = true;
}
void RenderSystem::Remove(ParticleEffect& e) {
    Unlist(_effects, &e);
}
void RenderSystem::Remove(Animator& a) {
    Unlist(_animators, &a);
}

void RenderSystem::CollectDrawItems(std::vector<DrawItem>& out) const {
    out.clear();
    DrawView view;
    for (const DrawSource& source : DrawSources()) {
        switch (ViewOf(source, view)) {
            case Drawn::Item:
                out.push_back({view.mesh, *view.world, view.material, view.castShadows});
                break;
            case Drawn::Nothing:
                break;
            case Drawn::OwnerChanged:
                RefindDrawSources();
                return CollectDrawItems(out);
        }
    }
}

const std::vector<DrawSource>& RenderSystem::DrawSources() const {
    if (!_sourcesStale) return _sources;
    _sourcesStale = false;
    _sourcesVersion = ++lastSourcesVersion;
    _sources.clear();
    for (const Renderer* r : _renderers) _sources.push_back({&r->Node(), r, nullptr, &r->Materials()});
    for (const RendererPart* p : _parts) {
        const Renderer* owner = p->Owner();
        if (owner && owner->IsActiveAndEnabled())
            _sources.push_back({&p->Node(), owner, p, &owner->Materials()});
    }
    return _sources;
}

void RenderSystem::NodeReparented(SceneNode& node) {
    // A renderer's own primitive goes wherever its node goes; only a part can change hands.
    if (RefindOwners(node, node)) _sourcesStale = true;
}

// A part whose renderer is in the moved subtree keeps it (an item moved onto a stack keeps
// its body); the others, and those that had none, look again. Whether one found another.
bool RenderSystem::RefindOwners(const SceneNode& moved, const SceneNode& node) {
    bool changed = false;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const auto* part = dynamic_cast<const RendererPart*>(&node.ComponentAt(i));
        if (!part) continue;
        const Renderer* owner = part->Owner();
        if (owner && (&owner->Node() == &moved || owner->Node().IsDescendantOf(moved))) continue;
        part->FindOwner();
        changed = changed || part->Owner() != owner;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        changed = RefindOwners(moved, node.Child(i)) || changed;
    return changed;
}

void RenderSystem::AfterEachFrame(float deltaTime) {
    // Neither Advance adds to or removes from these lists, which the loops rely on.
    for (Animator* a : _animators) a->Advance(deltaTime);
    for (ParticleEffect* e : _effects) e->Advance(deltaTime);
}

}  // namespace engine
