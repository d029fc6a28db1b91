#include "frontend/core/SceneLabelDepth.h"

#include <algorithm>

#include "platform/Camera.h"

namespace frontend {
namespace {

constexpr float kClearance = 0.15f;

}  // namespace

float SceneLabelMargin(float lineHeight, std::size_t lines) {
    return kClearance + 0.5f * lineHeight * static_cast<float>(lines);
}

float SceneLabelDepth(const Camera& camera, float viewDepth, float margin) {
    const float z = std::max(viewDepth - margin, camera.nearClipPlane);
    // The projection's z and w rows applied to the view point (0, 0, z): clip depth -1..1.
    const Mat4 projection = camera.ProjectionMatrix();
    const float* m = projection.m;
    const float clipDepth = (m[10] * z + m[14]) / (m[11] * z + m[15]);
    return std::clamp(clipDepth * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace frontend
