#pragma once
// The primitive meshes on the GPU, one vertex array each, drawn instanced from one stream of
// InstanceData that is uploaded once per frame. OpenGL 3.3 and ES 3.0 have no base instance,
// so each batch points the instance attributes at its own slice of the stream.

#include <array>
#include <cstdint>

#include "frontend/core/InstanceBatches.h"
#include "frontend/gl/GlApi.h"

namespace frontend {

class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    // Replaces the instance stream; the buffer grows, never shrinks.
    void Upload(const std::vector<InstanceData>& first, const std::vector<InstanceData>& second);
    // Where the second list of the last upload begins.
    std::uint32_t SecondOffset() const { return _secondOffset; }
    // One draw call: `count` instances from `first` in the stream.
    void Draw(PrimitiveMesh mesh, std::uint32_t first, std::uint32_t count) const;

private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    static constexpr std::size_t kMeshes = static_cast<std::size_t>(PrimitiveMesh::Composed);
    std::array<Mesh, kMeshes> _meshes{};
    GLuint _instances = 0;
    std::size_t _capacity = 0;  // bytes
    std::uint32_t _secondOffset = 0;
};

}  // namespace frontend
