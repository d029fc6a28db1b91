/*
 * Gathers one frame's drawing data in Capture and counts its cost in DrawCalls. Scene images
 * become plane draw items first, because the batches are then built from those items together with
 * the renderers' own. The view and the sun's matrix are refreshed only when a camera is given;
 * without one they keep their earlier values.
 */
#include "frontend/core/SceneSnapshot.h"

#include "engine/ui/UISystem.h"
#include "frontend/core/SceneSheets.h"
#include "frontend/core/SunFrustum.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/SceneNode.h"

namespace frontend {
namespace {

constexpr int kColorProperty = Material::PropertyToId("_Color");

}  // namespace

void SceneSnapshot::Capture(const engine::RenderSystem& render, const engine::UISystem& ui,
                            const Camera* camera, Vec2Int screen, TextureIds& textures) {
    _hasCamera = camera != nullptr;
    _images.clear();
    _items.clear();
    AddSceneImages(ui);
    _particles.Build(render.Effects());
    if (!camera) {
        _batches.Build(std::vector<engine::DrawItem>{}, {}, textures);
        return;
    }
    _view.viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    _view.position = camera->Node().Position();
    _view.right = camera->Right();
    _view.up = camera->Up();
    const ShadowFocus focus = FocusOf(*camera, screen, kShadowReach);
    _sun = frontend::SunViewProjection(_light, focus.points, kShadowMapSize);
    _batches.Build(render, _items, _view.position, textures);
}

void SceneSnapshot::AddSceneImages(const engine::UISystem& ui) {
    ui.CollectSceneImages(_images);
    // Items keep pointers into this vector, so it grows before the loop: a resize between two
    // items could move the materials and leave the earlier pointers dangling.
    if (_imageMaterials.size() < _images.size()) _imageMaterials.resize(_images.size());
    std::size_t used = 0;
    for (const Image* image : _images) {
        const std::optional<SheetRect> visible = VisibleSheet(*image);
        if (!visible) continue;
        Material& material = _imageMaterials[used++];
        material.SetColor(kColorProperty, image->Color());
        _items.push_back(
            {PrimitiveMesh::Plane, SheetWorld(image->Node().WorldMatrix(), *visible), &material, false});
    }
}

int SceneSnapshot::DrawCalls() const {
    // Particles are built even without a camera, so returning here keeps them out of the count and
    // leaves the sky's one call.
    if (!_hasCamera) return 1;
    return 1 + static_cast<int>(_batches.Batches().size() + _batches.CasterBatches().size()) +
           (Particles().empty() ? 0 : 1) + (_gizmos.Spheres().empty() ? 0 : 1);
}

}  // namespace frontend
