#pragma once
// The rendering model of one world: the renderers, particle effects and animators that are
// active and enabled. Animators and particle effects advance after EachFrame in scaled time;
// the front end enumerates what to draw here.

#include <vector>

#include "engine/core/WorldSystem.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Renderer.h"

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

class RenderSystem final : public WorldSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // `out` is emptied and filled; no order is promised.
    void CollectDrawItems(std::vector<DrawItem>& out) const;
    const std::vector<ParticleEffect*>& Effects() const { return _effects; }
    const std::vector<Animator*>& Animators() const { return _animators; }

    // Kept up to date by the components themselves.
    void Add(Renderer& r) { _renderers.push_back(&r); }
    void Add(RendererPart& p) { _parts.push_back(&p); }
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
    static void RefindOwners(const SceneNode& moved, const SceneNode& node);

    std::vector<Renderer*> _renderers;
    std::vector<RendererPart*> _parts;
    std::vector<ParticleEffect*> _effects;
    std::vector<Animator*> _animators;
};

}  // namespace engine
