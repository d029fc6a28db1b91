#pragma once
// Draws a SceneSnapshot with OpenGL 3.3 core / ES 3.0, multisampled: the sun's depth map
// from the shadow casters, the sky, then the opaque batches, the floor markings (pulled towards the camera so
// they never fight the floor), the transparent batches back to front, the particles as
// camera-facing quads, the scene's labels and the gizmo wireframes. Every batch is one instanced call.

#include <memory>
#include <string>

#include "frontend/core/GlyphAtlas.h"
#include "frontend/core/SceneLabels.h"
#include "frontend/core/SceneSnapshot.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/InstancedShape.h"
#include "frontend/render/GlLabels.h"
#include "frontend/render/GlMeshes.h"
#include "frontend/render/GlTextures.h"
#include "frontend/render/MultisampleTarget.h"

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds the programs and buffers in the current context, and the labels' texture from
    // `atlas`; false with `error` naming what failed.
    bool Create(ShaderDialect dialect, const GlyphAtlas& atlas, std::string& error);
    // Draws into the window's framebuffer of `drawable` pixels, through the multisampled
    // target; returns the draw calls made.
    int Draw(const SceneSnapshot& scene, const SceneLabels& labels, Vec2Int drawable,
             const GlTextures& textures);
    // Samples a pixel the scene was drawn with; 1 is no smoothing of edges.
    int Samples() const { return _target.Samples(); }

private:
    void DrawShadowMap(const SceneSnapshot& scene, int& calls);
    void DrawSky(int& calls);
    void DrawBatches(const SceneSnapshot& scene, const GlTextures& textures, int& calls);
    void DrawParticles(const SceneSnapshot& scene, int& calls);
    void DrawGizmos(const SceneSnapshot& scene, int& calls);

    GlProgram _scene, _shadow, _particles, _wire, _sky;
    std::unique_ptr<GlMeshes> _meshes;
    GlLabels _labels;
    MultisampleTarget _target;
    GLuint _shadowTexture = 0, _shadowFramebuffer = 0;
    GLuint _emptyArray = 0;
    InstancedShape _particleQuads;
    InstancedShape _wireSpheres;
};

}  // namespace frontend
