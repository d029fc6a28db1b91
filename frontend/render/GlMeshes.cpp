/*
 * Builds one vertex array per primitive mesh and draws the meshes instanced from a single shared
 * buffer. The constructor fixes the per-vertex attributes 0 to 3 for good; the per-instance
 * attributes 4 to 9 are only enabled there and get their pointers in Draw. Upload has to run
 * before the frame's draws, since Draw reads whatever the stream holds. A current GL context is
 * needed throughout, destruction included.
 */
#include "frontend/render/GlMeshes.h"

#include <cstddef>

#include "frontend/core/PrimitiveGeometry.h"

namespace frontend {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // GL takes buffer offsets as pointers
}

}  // namespace

GlMeshes::GlMeshes() {
    gl::GenBuffers(1, &_instances);
    // The enum value doubles as the index into _meshes, which is how Draw finds a mesh again.
    for (std::size_t i = 0; i < kMeshes; ++i) {
        const PrimitiveGeometry geometry = BuildPrimitive(static_cast<PrimitiveMesh>(i));
        Mesh& m = _meshes[i];
        gl::GenVertexArrays(1, &m.vertexArray);
        gl::GenBuffers(1, &m.vertices);
        gl::GenBuffers(1, &m.indices);
        // Bound first because the attribute setup and the index buffer binding below are recorded
        // in the bound vertex array.
        gl::BindVertexArray(m.vertexArray);
        gl::BindBuffer(GL_ARRAY_BUFFER, m.vertices);
        gl::BufferData(GL_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                       geometry.vertices.data(), GL_STATIC_DRAW);
        constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        gl::EnableVertexAttribArray(0);
        // Also records the buffer bound to GL_ARRAY_BUFFER at this moment, so the mesh's vertices
        // must be bound by now.
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        gl::EnableVertexAttribArray(2);
        gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
        gl::EnableVertexAttribArray(3);
        gl::VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uvAxes)));
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
                       geometry.indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(geometry.indices.size());
        // 4 to 7 are the columns of the world matrix, 8 the colour and 9 the texture offset.
        // Divisor 1 advances them once per instance instead of once per vertex.
        for (GLuint a = 4; a <= 9; ++a) {
            gl::EnableVertexAttribArray(a);
            gl::VertexAttribDivisor(a, 1);
        }
    }
    // Keeps later index buffer bindings from changing the last mesh.
    gl::BindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (Mesh& m : _meshes) {
        gl::DeleteVertexArrays(1, &m.vertexArray);
        gl::DeleteBuffers(1, &m.vertices);
        gl::DeleteBuffers(1, &m.indices);
    }
    gl::DeleteBuffers(1, &_instances);
}

void GlMeshes::Upload(const std::vector<InstanceData>& first, const std::vector<InstanceData>& second) {
    const std::size_t bytes = (first.size() + second.size()) * sizeof(InstanceData);
    gl::BindBuffer(GL_ARRAY_BUFFER, _instances);
    if (bytes > _capacity) {
        // Half as much again plus 64 instances, so a slowly growing scene does not reallocate each
        // frame: needing 100 instances reserves 214.
        _capacity = bytes * 3 / 2 + sizeof(InstanceData) * 64;
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    const std::size_t firstBytes = first.size() * sizeof(InstanceData);
    if (!first.empty())
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(firstBytes), first.data());
    // Goes directly behind the first list: with 30 instances in the first, the second starts at
    // instance 30, the value kept in _secondOffset.
    if (!second.empty())
        gl::BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firstBytes),
                          static_cast<GLsizeiptr>(second.size() * sizeof(InstanceData)), second.data());
    _secondOffset = static_cast<std::uint32_t>(first.size());
}

void GlMeshes::Draw(PrimitiveMesh mesh, std::uint32_t first, std::uint32_t count) const {
    const auto index = static_cast<std::size_t>(mesh);
    // Composed and whatever follows it have no geometry here, so they draw nothing.
    if (index >= kMeshes || count == 0) return;
    const Mesh& m = _meshes[index];
    gl::BindVertexArray(m.vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, _instances);
    constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
    // A matrix attribute takes four slots of four floats, so each column starts 16 bytes after the
    // one before.
    for (GLuint column = 0; column < 4; ++column)
        gl::VertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                Offset(base + offsetof(InstanceData, world) + column * 4 * sizeof(float)));
    gl::VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, color)));
    gl::VertexAttribPointer(9, 2, GL_FLOAT, GL_FALSE, stride,
                            Offset(base + offsetof(InstanceData, uvOffset)));
    // The null pointer is offset 0 in the index buffer that the vertex array remembers.
    gl::DrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr,
                              static_cast<GLsizei>(count));
}

}  // namespace frontend
