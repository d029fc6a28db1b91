#pragma once
// Everything one frame of the 3D scene needs, taken from the world on the main thread before
// any drawing: the camera's matrices, the sun's shadow box, the instance batches (the
// renderers' meshes and the images in the scene, as floor-marking sheets in their colour), the
// particles and the gizmo spheres. The GL renderer draws it; the null backend only counts it,
// so both agree on what a frame costs.

#include <vector>

#include "frontend/core/GizmoSpheres.h"
#include "frontend/core/InstanceBatches.h"
#include "frontend/core/ParticleField.h"
#include "frontend/core/SceneLight.h"
#include "platform/Material.h"
#include "platform/Math.h"

class Camera;
class Image;

namespace engine {
class UISystem;
}

namespace frontend {

struct SceneCamera {
    Mat4 viewProjection;
    Vec3 position;
    Vec3 right;
    Vec3 up;
};

class SceneSnapshot {
public:
    static constexpr int kShadowMapSize = 1024;
    // How far from the camera the floor still gets shadows, world units.
    static constexpr float kShadowReach = 45.0f;

    // `camera` may be missing (a scene without one): then nothing is drawn but the sky.
    void Capture(const engine::RenderSystem& render, const engine::UISystem& ui, const Camera* camera,
                 Vec2Int screen, TextureIds& textures);

    bool HasCamera() const { return _hasCamera; }
    const SceneCamera& View() const { return _view; }
    const Mat4& SunViewProjection() const { return _sun; }
    const SceneLight& Light() const { return _light; }
    const InstanceBatches& Batches() const { return _batches; }
    const std::vector<ParticleInstance>& Particles() const { return _particles.Particles(); }
    GizmoSpheres& Gizmos() { return _gizmos; }
    const GizmoSpheres& Gizmos() const { return _gizmos; }

    // The draw calls the frame takes: the sky, one per batch and caster batch, and one each
    // for particles and gizmos when there are any.
    int DrawCalls() const;

private:
    bool _hasCamera = false;
    SceneCamera _view;
    Mat4 _sun;
    SceneLight _light;
    void AddSceneImages(const engine::UISystem& ui);

    std::vector<engine::DrawItem> _items;  // the frame's scene images, drawn with the renderers
    std::vector<Image*> _images;
    std::vector<Material> _imageMaterials;  // one per sheet, kept so no frame allocates
    InstanceBatches _batches;
    ParticleField _particles;
    GizmoSpheres _gizmos;
};

}  // namespace frontend
