#include "frontend/render/GlLabels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "frontend/gl/Shaders.h"

namespace frontend {
namespace {

// The next mipmap level of a `w` x `h` coverage image: each texel the mean of the two by two
// above it (of the one or two where a side is odd or already one texel).
void HalveCoverage(const std::vector<std::uint8_t>& in, int w, int h, std::vector<std::uint8_t>& out) {
    const int hw = std::max(w / 2, 1), hh = std::max(h / 2, 1);
    out.assign(static_cast<std::size_t>(hw) * static_cast<std::size_t>(hh), 0);
    const auto at = [&](int x, int y) {
        return static_cast<int>(in[static_cast<std::size_t>(std::min(y, h - 1) * w + std::min(x, w - 1))]);
    };
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            const int sum =
                at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
            out[static_cast<std::size_t>(y * hw + x)] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
}

}  // namespace

GlLabels::~GlLabels() {
    if (_atlas) gl::DeleteTextures(1, &_atlas);
}

bool GlLabels::Create(ShaderDialect dialect, const GlyphAtlas& atlas, std::string& error) {
    if (!_program.Build(shaders::kLabels, dialect, error)) return false;
    gl::GenTextures(1, &_atlas);
    gl::BindTexture(GL_TEXTURE_2D, _atlas);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Labels are drawn from a third to the whole of the atlas's size: mipmaps keep the small
    // ones from shimmering. They are made here: Mesa's software rasteriser makes a one-channel
    // texture's mipmaps by compiling a shader, which costs the first frame tens of milliseconds.
    const std::uint8_t none = 0;
    int level = 0;
    if (atlas.Pixels().empty()) {
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &none);
    } else {
        std::vector<std::uint8_t> pixels = atlas.Pixels(), smaller;
        int w = atlas.Width(), h = atlas.Height();
        for (;; ++level) {
            gl::TexImage2D(GL_TEXTURE_2D, level, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
            if (w == 1 && h == 1) break;
            HalveCoverage(pixels, w, h, smaller);
            pixels.swap(smaller);
            w = std::max(w / 2, 1);
            h = std::max(h / 2, 1);
        }
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    _quads.Create(corners, 2, sizeof(LabelQuad),
                  {{4, offsetof(LabelQuad, rect)},
                   {4, offsetof(LabelQuad, uv)},
                   {4, offsetof(LabelQuad, color)},
                   {4, offsetof(LabelQuad, depth)}});
    return true;
}

int GlLabels::Draw(const std::vector<LabelQuad>& quads, Vec2Int screen) {
    if (quads.empty()) return 0;
    _quads.Fill(quads.data(), quads.size() * sizeof(LabelQuad));

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    gl::Uniform2f(_program.Uniform("uScreen"), static_cast<float>(screen.x), static_cast<float>(screen.y));
    gl::Uniform1i(_program.Uniform("uAtlas"), 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, _atlas);
    _quads.Draw(GL_TRIANGLE_STRIP, quads.size());
    gl::DepthMask(GL_TRUE);
    return 1;
}

}  // namespace frontend
