#pragma once
// The rendering model of one world: the renderers, particle effects and animators that are
// active and enabled. Animators and particle effects advance after EachFrame in scaled time;
// the front end enumerates what to draw here.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"
#include "platform/SceneNode.h"

class Animator;
class ParticleEffect;
class RendererPart;

namespace engine {

// One primitive to draw. `material` stays valid until the renderer's materials are replaced.
struct DrawItem {
    PrimitiveMesh mesh;
    Mat4 world;
    const Material* material;
    bool castShadows;
};

// The same, its matrix and material where they are kept (a node's world matrix, a renderer's
// material): what a frame's pass over every primitive reads without copying.
struct DrawView {
    PrimitiveMesh mesh;
    const Mat4* world;
    const Material* material;
    bool castShadows;
};

// What may be drawn, one entry per renderer and per part whose renderer was found: where it is
// (its node) and whose materials and shadow setting it takes (`renderer`, a part's owner). What
// it draws this frame is read from them (ViewOf): a mesh, a material index, a colour or a
// material list may change any frame without telling anyone.
struct DrawSource {
    const SceneNode* node;
    const Renderer* renderer;
    const RendererPart* part;                // null for a renderer's own primitive
    const std::vector<Material>* materials;  // the renderer's instances
};

class RenderSystem final : public WorldSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // `out` is emptied and filled; no order is promised.
    void CollectDrawItems(std::vector<DrawItem>& out) const;
    // Every renderer and part that may draw, in an order kept until the list is made again,
    // which happens only after a renderer or part came or went or the tree above parts changed;
    // each making gives the list a version no list of any render system had before, so one
    // kept by a caller is never taken for another world's. Kept by the system; a const cache.
    const std::vector<DrawSource>& DrawSources() const;
    std::uint64_t DrawSourcesVersion() const {
        DrawSources();
        return _sourcesVersion;
    }
    // Makes the list again at its next use, each part looking for its renderer again.
    void RefindDrawSources() const { _sourcesStale = true; }
    enum class Drawn {
        Item,
        Nothing,  // a Composed mesh, or a material it does not have
        // A part whose renderer is no longer Composed: it looks for another (RefindDrawSources).
        OwnerChanged,
    };
    // What `source` draws now. Inline: the snapshot reads every source every frame.
    static Drawn ViewOf(const DrawSource& source, DrawView& view) {
        if (source.part && source.renderer->mesh != PrimitiveMesh::Composed) return Drawn::OwnerChanged;
        const PrimitiveMesh mesh = source.part ? source.part->mesh : source.renderer->mesh;
        if (mesh == PrimitiveMesh::Composed) return Drawn::Nothing;
        const std::vector<Material>& materials = *source.materials;
        const int index = source.part ? source.part->materialIndex : 0;
        if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) return Drawn::Nothing;
        view = {mesh, &source.node->WorldMatrix(), &materials[static_cast<std::size_t>(index)],
                source.renderer->castShadows};
        return Drawn::Item;
    }
    const std::vector<ParticleEffect*>& Effects() const { return _effects; }
    const std::vector<Animator*>& Animators() const { return _animators; }

    // Kept up to date by the components themselves.
    void Add(Renderer& r) {
        _renderers.push_back(&r);
        _sourcesStale = true;
    }
    void Add(RendererPart& p) {
        _parts.push_back(&p);
        _sourcesStale = true;
    }
    void Add(ParticleEffect& e) { _effects.push_back(&e); }
    void Add(Animator& a) { _animators.push_back(&a); }
    void Remove(Renderer& r);
    void Remove(RendererPart& p);
    void Remove(ParticleEffect& e);
    void Remove(Animator& a);

    void AfterEachFrame(float deltaTime) override;
    // The parts in the moved subtree whose renderer was found above it look it up again.
    void NodeReparented(SceneNode& node) override;

private:
    static bool RefindOwners(const SceneNode& moved, const SceneNode& node);

    std::vector<Renderer*> _renderers;
    std::vector<RendererPart*> _parts;
    mutable std::vector<DrawSource> _sources;
    mutable bool _sourcesStale = true;
    mutable std::uint64_t _sourcesVersion = 0;
    std::vector<ParticleEffect*> _effects;
    std::vector<Animator*> _animators;
};

}  // namespace engine
