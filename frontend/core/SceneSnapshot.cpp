/*
 * Collects a frame's draw items, particles, camera and sun matrices, then batches the items using
 * the camera's position.
 */
#include "frontend/core/SceneSnapshot.h"

#include "frontend/core/SunFrustum.h"
#include "platform/Camera.h"
#include "platform/SceneNode.h"

namespace frontend {

void SceneSnapshot::Capture(const engine::RenderSystem& render, const Camera* camera, Vec2Int screen,
                            TextureIds& textures) {
    _hasCamera = camera != nullptr;
    render.CollectDrawItems(_items);
    _particles.Build(render.Effects());
    if (!camera) {
        // _view and _sun keep their earlier values here, so HasCamera must be checked before using
        // them.
        _batches.Build({}, {}, textures);
        return;
    }
    _view.viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    _view.position = camera->Node().Position();
    _view.right = camera->Right();
    _view.up = camera->Up();
    const ShadowFocus focus = FocusOf(*camera, screen, kShadowReach);
    _sun = frontend::SunViewProjection(_light, focus.points, kShadowMapSize);
    _batches.Build(_items, _view.position, textures);
}

int SceneSnapshot::DrawCalls() const {
    // Particles may exist without a camera, but only the sky counts. With one, 5 batches, 3 caster
    // batches and some particles make 1 + 8 + 1 = 10.
    if (!_hasCamera) return 1;
    return 1 + static_cast<int>(_batches.Batches().size() + _batches.CasterBatches().size()) +
           (Particles().empty() ? 0 : 1) + (_gizmos.Spheres().empty() ? 0 : 1);
}

}  // namespace frontend
