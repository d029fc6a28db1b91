#pragma once
// The backend with no window, for headless runs, tests and benchmarks: it takes the snapshot of
// every frame and counts the draw calls the window would make, drawing and playing nothing.

#include <memory>

#include "frontend/core/Backend.h"
#include "platform/Math.h"

namespace frontend {

std::unique_ptr<Backend> CreateNullBackend(Vec2Int drawable);

}  // namespace frontend
