#pragma once
// A shape drawn once per instance in one call: a vertex array whose attribute 0 is the shape's
// points, from a buffer filled once, and whose attributes 1, 2, ... are the fields of an instance,
// from a buffer refilled each frame (StreamBuffer) and advanced once per instance. Labels,
// particles and the editor's wire spheres are drawn this way.
//
//   _quad.Create(corners, 2, sizeof(ParticleInstance),
//                {{4, offsetof(ParticleInstance, position)}, {4, offsetof(ParticleInstance, color)}});
//   _quad.Fill(particles.data(), particles.size() * sizeof(ParticleInstance));
//   _quad.Draw(GL_TRIANGLE_STRIP, particles.size());

#include <cstddef>
#include <initializer_list>
#include <span>

#include "frontend/gl/GlApi.h"

namespace frontend {

class InstancedShape {
public:
    // One field of an instance: `floats` floats from `offset` bytes into it.
    struct Field {
        GLint floats;
        std::size_t offset;
    };

    InstancedShape() = default;
    ~InstancedShape();
    InstancedShape(const InstancedShape&) = delete;
    InstancedShape& operator=(const InstancedShape&) = delete;

    // `points` holds `pointFloats` floats a point; instances are `stride` bytes apart.
    void Create(std::span<const float> points, GLint pointFloats, GLsizei stride,
                std::initializer_list<Field> fields);
    // This frame's instances, `bytes` of them.
    void Fill(const void* instances, std::size_t bytes);
    // `count` instances of the shape, with the program and state already set.
    void Draw(GLenum mode, std::size_t count) const;

private:
    GLuint _array = 0, _points = 0, _instances = 0;
    GLsizei _pointCount = 0;
    std::size_t _capacity = 0;  // bytes
};

}  // namespace frontend
