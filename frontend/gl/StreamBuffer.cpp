/*
 * Writes a frame's bytes to the start of a vertex buffer, replacing its store only when they don't
 * fit.
 */
#include "frontend/gl/StreamBuffer.h"

namespace frontend {

void StreamBuffer(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // 8192 bytes in an empty buffer reserve 12288 + 4096 = 16384.
        capacity = bytes * 3 / 2 + 4096;
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace frontend
