#pragma once
// The scene's labels on the GPU: the glyph atlas as a texture, made once, and the frame's
// quads (SceneLabels) drawn in one instanced call, depth-tested against the scene and
// writing no depth of their own.

#include <string>
#include <vector>

#include "frontend/core/GlyphAtlas.h"
#include "frontend/core/SceneLabels.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/InstancedShape.h"
#include "platform/Math.h"

namespace frontend {

class GlLabels {
public:
    GlLabels() = default;
    ~GlLabels();
    GlLabels(const GlLabels&) = delete;
    GlLabels& operator=(const GlLabels&) = delete;

    // False with `error` naming what failed.
    bool Create(ShaderDialect dialect, const GlyphAtlas& atlas, std::string& error);
    // Into the bound framebuffer of `screen` pixels; the draw calls made.
    int Draw(const std::vector<LabelQuad>& quads, Vec2Int screen);

private:
    GlProgram _program;
    GLuint _atlas = 0;
    InstancedShape _quads;
};

}  // namespace frontend
