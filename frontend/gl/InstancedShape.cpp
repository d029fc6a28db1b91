/*
 * Create records the layout of both buffers in a vertex array, Fill replaces the instance data,
 * and Draw needs only that array bound. Create comes first, with the GL functions loaded.
 */
#include "frontend/gl/InstancedShape.h"

#include "frontend/gl/StreamBuffer.h"

namespace frontend {

InstancedShape::~InstancedShape() {
    // A shape that was never created makes no GL call here; otherwise the context must still be
    // current.
    if (!_array) return;
    gl::DeleteVertexArrays(1, &_array);
    const GLuint buffers[] = {_points, _instances};
    gl::DeleteBuffers(2, buffers);
}

void InstancedShape::Create(std::span<const float> points, GLint pointFloats, GLsizei stride,
                            std::initializer_list<Field> fields) {
    // Eight floats at two a point give 4 points.
    _pointCount = static_cast<GLsizei>(points.size() / static_cast<std::size_t>(pointFloats));
    gl::GenVertexArrays(1, &_array);
    gl::GenBuffers(1, &_points);
    gl::GenBuffers(1, &_instances);
    gl::BindVertexArray(_array);
    gl::BindBuffer(GL_ARRAY_BUFFER, _points);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size_bytes()), points.data(),
                   GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, pointFloats, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Each attribute pointer remembers the buffer bound when it is set, so this binding must
    // precede the loop.
    gl::BindBuffer(GL_ARRAY_BUFFER, _instances);
    GLuint attribute = 1;
    for (const Field& field : fields) {
        gl::EnableVertexAttribArray(attribute);
        // GL takes offsets into the bound buffer as pointers.
        gl::VertexAttribPointer(attribute, field.floats, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(field.offset));
        gl::VertexAttribDivisor(attribute, 1);
        ++attribute;
    }
    gl::BindVertexArray(0);
}

void InstancedShape::Fill(const void* instances, std::size_t bytes) {
    // Growing the store keeps the buffer's name, so the array's pointers stay valid.
    StreamBuffer(_instances, _capacity, instances, bytes);
}

void InstancedShape::Draw(GLenum mode, std::size_t count) const {
    gl::BindVertexArray(_array);
    gl::DrawArraysInstanced(mode, 0, _pointCount, static_cast<GLsizei>(count));
}

}  // namespace frontend
