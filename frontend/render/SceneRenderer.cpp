/*
 * Create builds the shader programs, the shadow map and the instanced shapes once; Draw then turns
 * one snapshot into a frame. It uploads the instances first, since both the shadow pass and the
 * visible batches read that stream, and fills the shadow map before the scene samples it. The
 * passes share GL's global state: each sets the blending, culling or depth writes it needs, and
 * several put them back for the next. Without a camera only the sky is drawn.
 */
#include "frontend/render/SceneRenderer.h"

#include <cstddef>

#include "frontend/core/PrimitiveGeometry.h"
#include "frontend/gl/Shaders.h"

namespace frontend {
namespace {

// The warehouse sits under a soft sky: pale blue overhead, warm haze at the horizon.
constexpr Vec3 kSkyTop{0.56f, 0.76f, 0.92f};
constexpr Vec3 kSkyBottom{0.95f, 0.91f, 0.84f};
constexpr int kWireSegments = 32;

// The program must be in use already: glUniform calls write to the current program, not to the one
// the name was looked up in.
void SetVec3(const GlProgram& p, const char* name, Vec3 v) {
    gl::Uniform3f(p.Uniform(name), v.x, v.y, v.z);
}

// GL_FALSE means the matrix is handed over as it lies, column by column, so m[0], m[4] and m[8]
// form its first row.
void SetMatrix(const GlProgram& p, const char* name, const Mat4& m) {
    gl::UniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, m.m);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    // _meshes is made only after all the programs and labels succeed, so a null pointer means none
    // of the objects below exist. If Create stopped at the shadow framebuffer, _emptyArray is
    // still 0, which GL ignores. The context must still be current, also for the members destroyed
    // after this body.
    if (!_meshes) return;
    _meshes.reset();
    gl::DeleteTextures(1, &_shadowTexture);
    gl::DeleteFramebuffers(1, &_shadowFramebuffer);
    gl::DeleteVertexArrays(1, &_emptyArray);
}

bool SceneRenderer::Create(ShaderDialect dialect, const GlyphAtlas& atlas, std::string& error) {
    // The chain stops at the first failure, so `error` speaks of that one.
    if (!_scene.Build(shaders::kScene, dialect, error) || !_shadow.Build(shaders::kShadow, dialect, error) ||
        !_particles.Build(shaders::kParticles, dialect, error) ||
        !_wire.Build(shaders::kWire, dialect, error) || !_sky.Build(shaders::kBackdrop, dialect, error) ||
        !_labels.Create(dialect, atlas, error))
        return false;
    _meshes = std::make_unique<GlMeshes>();

    gl::GenTextures(1, &_shadowTexture);
    gl::BindTexture(GL_TEXTURE_2D, _shadowTexture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, SceneSnapshot::kShadowMapSize,
                   SceneSnapshot::kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a comparison instead of the stored depth: lit where the point
    // is no farther from the sun than the nearest caster. With linear filtering the driver can
    // blend neighbouring results, which softens the edge.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::GenFramebuffers(1, &_shadowFramebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, and OpenGL 3.3 counts a framebuffer as incomplete if its draw
    // or read buffer names a missing one.
    gl::DrawBuffers(1, &none);
    gl::ReadBuffer(GL_NONE);
    const GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the shadow map's framebuffer is incomplete (status " + std::to_string(status) + ")";
        return false;
    }

    gl::GenVertexArrays(1, &_emptyArray);

    // Four x, y corners of a unit square around the origin, in triangle strip order, so a particle
    // grows evenly about its position.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    _particleQuads.Create(corners, 2, sizeof(ParticleInstance),
                          {{4, offsetof(ParticleInstance, position)},
                           {4, offsetof(ParticleInstance, color)},
                           {2, offsetof(ParticleInstance, spin)}});
    _wireSpheres.Create(BuildWireSphere(kWireSegments), 3, sizeof(GizmoSphere),
                        {{4, offsetof(GizmoSphere, centreRadius)}, {4, offsetof(GizmoSphere, color)}});
    return true;
}

int SceneRenderer::Draw(const SceneSnapshot& scene, const SceneLabels& labels, Vec2Int drawable,
                        const GlTextures& textures) {
    int calls = 0;
    const InstanceBatches& batches = scene.Batches();
    // View instances and casters go into one buffer, casters second. This has to come before any
    // pass draws from it.
    _meshes->Upload(batches.Instances(), batches.Casters());
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    // A scissor left on by earlier drawing would cut the clears and the final resolve down to its
    // rectangle.
    gl::Disable(GL_SCISSOR_TEST);
    if (scene.HasCamera()) DrawShadowMap(scene, calls);

    // Comes after the shadow pass, which binds a framebuffer and viewport of its own.
    _target.Bind(drawable);
    gl::Viewport(0, 0, drawable.x, drawable.y);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // glClear obeys the colour and depth masks, so both are opened first; a closed depth mask
    // would leave old depths in place and hide parts of the new frame.
    gl::DepthMask(GL_TRUE);
    gl::ClearColor(kSkyBottom.x, kSkyBottom.y, kSkyBottom.z, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(calls);
    if (scene.HasCamera()) {
        DrawBatches(scene, textures, calls);
        DrawParticles(scene, calls);
        calls += _labels.Draw(labels.Quads(), drawable);
        DrawGizmos(scene, calls);
    }
    gl::BindVertexArray(0);
    _target.Resolve();
    return calls;
}

void SceneRenderer::DrawShadowMap(const SceneSnapshot& scene, int& calls) {
    gl::BindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    gl::Viewport(0, 0, SceneSnapshot::kShadowMapSize, SceneSnapshot::kShadowMapSize);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);  // thin parts (planks, notes) must still cast
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, by an amount that grows with the slope, so that
    // lit surfaces don't shadow themselves through rounding.
    gl::PolygonOffset(2.0f, 4.0f);
    _shadow.Use();
    SetMatrix(_shadow, "uSunViewProjection", scene.SunViewProjection());
    // Caster batches count from the start of their own list. With 300 view instances ahead of
    // them, a batch whose first is 5 starts at 305 in the stream.
    const std::uint32_t base = _meshes->SecondOffset();
    for (const Batch& b : scene.Batches().CasterBatches()) {
        _meshes->Draw(b.mesh, base + b.first, b.count);
        ++calls;
    }
    gl::Disable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::DrawSky(int& calls) {
    // Turning the test off also stops depth writes, so the sky leaves the cleared depth untouched
    // and everything drawn later can cover it.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    _sky.Use();
    SetVec3(_sky, "uTop", kSkyTop);
    SetVec3(_sky, "uBottom", kSkyBottom);
    // The three vertices carry no attributes, but the core profile still refuses to draw without a
    // vertex array bound.
    gl::BindVertexArray(_emptyArray);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    ++calls;
    gl::Enable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawBatches(const SceneSnapshot& scene, const GlTextures& textures, int& calls) {
    const SceneLight& light = scene.Light();
    _scene.Use();
    SetMatrix(_scene, "uViewProjection", scene.View().viewProjection);
    SetMatrix(_scene, "uSunViewProjection", scene.SunViewProjection());
    // The sun's box is square: one world unit is this much of the map across.
    const Mat4& sun = scene.SunViewProjection();
    // The length of the matrix's first row is clip units per world unit. Clip space is 2 wide and
    // the map 1, hence the half: a box 40 units across gives a row length of 0.05 and 0.025 of the
    // map per unit, so a softness of 0.1 becomes a radius of 0.0025.
    const float mapPerUnit = 0.5f * Vec3{sun.m[0], sun.m[4], sun.m[8]}.Magnitude();
    gl::Uniform1f(_scene.Uniform("uNormalOffset"), light.shadowSoftness);
    gl::Uniform2f(_scene.Uniform("uShadowRadius"), light.shadowSoftness * mapPerUnit,
                  light.shadowSoftness * mapPerUnit);
    SetVec3(_scene, "uToSun", light.toSun);
    SetVec3(_scene, "uSunColor", light.sunColor);
    SetVec3(_scene, "uSkyColor", light.skyColor);
    SetVec3(_scene, "uGroundColor", light.groundColor);
    gl::Uniform1f(_scene.Uniform("uWrap"), light.wrap);
    gl::Uniform1f(_scene.Uniform("uShadowFloor"), light.shadowFloor);
    gl::Uniform1i(_scene.Uniform("uTexture"), 0);
    gl::Uniform1i(_scene.Uniform("uShadowMap"), 1);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, _shadowTexture);
    // Back to unit 0, because the loop below binds each batch's texture to the active unit; on
    // unit 1 it would replace the shadow map.
    gl::ActiveTexture(GL_TEXTURE0);

    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    // Our axes are left-handed (forward +Z) and the projection keeps them, so triangles wound
    // counter-clockwise from outside reach the screen clockwise.
    gl::FrontFace(GL_CW);
    DrawPass current = DrawPass::Opaque;
    gl::Disable(GL_BLEND);
    for (const Batch& b : scene.Batches().Batches()) {
        // State changes only where the pass does, so batches must arrive grouped as opaque, floor
        // marks, transparent. Each branch also undoes what the previous pass set, and the
        // transparent pass works when no floor marks came before it. From there on depth is tested
        // but not written, so transparent surfaces don't cut holes in one another.
        if (b.pass != current) {
            current = b.pass;
            if (current == DrawPass::FloorMark) {
                // Markings lie on the floor: pulled forward in depth, blended so their alpha shows.
                gl::Enable(GL_POLYGON_OFFSET_FILL);
                gl::PolygonOffset(-1.0f, -4.0f);
                gl::Disable(GL_CULL_FACE);
            } else {
                gl::Disable(GL_POLYGON_OFFSET_FILL);
                gl::Enable(GL_CULL_FACE);
                gl::DepthMask(GL_FALSE);
            }
            gl::Enable(GL_BLEND);
            gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        const GLuint texture = textures.Texture(b.texture);
        // Texture 0 stands for none; the shader is told so through uTextured instead of relying on
        // what an unbound texture returns.
        gl::Uniform1f(_scene.Uniform("uTextured"), texture ? 1.0f : 0.0f);
        gl::BindTexture(GL_TEXTURE_2D, texture);
        _meshes->Draw(b.mesh, b.first, b.count);
        ++calls;
    }
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    gl::Disable(GL_CULL_FACE);
    // Reopened here because the transparent pass may have closed it.
    gl::DepthMask(GL_TRUE);
}

void SceneRenderer::DrawParticles(const SceneSnapshot& scene, int& calls) {
    const std::vector<ParticleInstance>& particles = scene.Particles();
    if (particles.empty()) return;
    _particleQuads.Fill(particles.data(), particles.size() * sizeof(ParticleInstance));
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are hidden by the solid scene but don't block one another or the labels drawn
    // after them.
    gl::DepthMask(GL_FALSE);
    _particles.Use();
    SetMatrix(_particles, "uViewProjection", scene.View().viewProjection);
    // The camera's right and up axes let the shader spread each quad's corners facing the viewer,
    // so an instance needs only its position, colour and spin.
    SetVec3(_particles, "uCameraRight", scene.View().right);
    SetVec3(_particles, "uCameraUp", scene.View().up);
    _particleQuads.Draw(GL_TRIANGLE_STRIP, particles.size());
    ++calls;
    gl::DepthMask(GL_TRUE);
}

void SceneRenderer::DrawGizmos(const SceneSnapshot& scene, int& calls) {
    const std::vector<GizmoSphere>& spheres = scene.Gizmos().Spheres();
    if (spheres.empty()) return;
    _wireSpheres.Fill(spheres.data(), spheres.size() * sizeof(GizmoSphere));
    gl::Disable(GL_DEPTH_TEST);  // an aid: seen through what hides it
    gl::Enable(GL_BLEND);
    _wire.Use();
    SetMatrix(_wire, "uViewProjection", scene.View().viewProjection);
    // One instanced call draws all the spheres, each instance supplying its centre, radius and
    // colour to the shared unit wireframe.
    _wireSpheres.Draw(GL_LINES, spheres.size());
    ++calls;
    gl::Enable(GL_DEPTH_TEST);
}

}  // namespace frontend
