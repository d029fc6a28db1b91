#pragma once
// A vertex buffer refilled every frame (instances, particles, labels): it grows to the largest
// frame with some room to spare and never shrinks, so a steady scene allocates nothing.

#include <cstddef>

#include "frontend/gl/GlApi.h"

namespace frontend {

// Binds `buffer` to GL_ARRAY_BUFFER, grows it to hold `bytes` when `capacity` (bytes, kept by
// the caller) is less, and fills it from `data`.
void StreamBuffer(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes);

}  // namespace frontend
