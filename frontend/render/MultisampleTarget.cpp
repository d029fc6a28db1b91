/*
 * Bind makes the colour and depth buffers when the size asked for differs from the last one and
 * leaves them bound for drawing; Resolve averages the samples into the window's framebuffer. Both
 * rest on _framebuffer: while it is 0, Bind binds the window itself and Resolve has nothing to do,
 * so callers use the same two calls either way.
 */
#include "frontend/render/MultisampleTarget.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace frontend {

MultisampleTarget::~MultisampleTarget() {
    Release();
}

void MultisampleTarget::Release() {
    if (_framebuffer) gl::DeleteFramebuffers(1, &_framebuffer);
    const GLuint buffers[] = {_color, _depth};
    // Make generates the two names together, so _color stands for both; GL ignores a name that is
    // still 0.
    if (_color) gl::DeleteRenderbuffers(2, buffers);
    _framebuffer = _color = _depth = 0;
    _samples = 1;
}

void MultisampleTarget::Make(Vec2Int size) {
    Release();
    _size = size;
    GLint most = 0;
    gl::GetIntegerv(GL_MAX_SAMPLES, &most);
    // A limit of 8 gives 4 samples and a limit of 2 gives 2; a limit of 1 or 0 takes the refusal
    // below, where Release has already left _framebuffer at 0.
    const int samples = std::min(kWantedSamples, static_cast<int>(most));
    if (samples < 2) {
        _refused = true;
        Log::Info("the GL driver offers no multisampling (GL_MAX_SAMPLES " + std::to_string(most) +
                  "): edges are drawn without smoothing");
        return;
    }
    gl::GenRenderbuffers(1, &_color);
    gl::BindRenderbuffer(GL_RENDERBUFFER, _color);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    gl::GenRenderbuffers(1, &_depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, _depth);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    gl::GenFramebuffers(1, &_framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    const GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        _refused = true;
        Log::Info("the GL driver refused a " + std::to_string(samples) + "-sample framebuffer (status " +
                  std::to_string(status) + "): edges are drawn without smoothing");
        return;
    }
    _samples = samples;
}

void MultisampleTarget::Bind(Vec2Int size) {
    // Any change of size remakes the buffers, so going from 800x600 to 801x600 does too; after a
    // refusal the size is no longer looked at.
    if (!_refused && (size.x != _size.x || size.y != _size.y)) Make(size);
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void MultisampleTarget::Resolve() {
    if (!_framebuffer) return;
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A multisampled source needs both rectangles the same size. Only colour is copied: the
    // scene's depth stays behind in the renderbuffer.
    gl::BlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace frontend
