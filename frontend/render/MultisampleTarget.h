#pragma once
// The framebuffer the scene is drawn into: colour and depth with several samples a pixel,
// resolved into the window's own framebuffer when the scene is done. The window's framebuffer
// is asked for with one sample: Mesa's software rasteriser under a virtual display reports
// the samples of a multisampled window and draws with one, while its multisampled
// renderbuffers are real. Without them (a driver that offers none, or refuses the
// combination) the scene is drawn straight into the window, with hard edges.

#include "frontend/gl/GlApi.h"
#include "platform/Math.h"

namespace frontend {

class MultisampleTarget {
public:
    static constexpr int kWantedSamples = 4;

    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the framebuffer to draw the scene into, made or remade for `size` pixels.
    void Bind(Vec2Int size);
    // Copies the scene into the window's framebuffer, which stays bound.
    void Resolve();
    // Samples a pixel of what Bind gave; 1 when the scene goes straight to the window.
    int Samples() const { return _samples; }

private:
    void Make(Vec2Int size);
    void Release();

    GLuint _framebuffer = 0, _color = 0, _depth = 0;
    Vec2Int _size{0, 0};
    int _samples = 1;
    bool _refused = false;  // the driver would not make one: never asked again
};

}  // namespace frontend
