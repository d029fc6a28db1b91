#pragma once
// The follow camera's placement. Authored and referenced by the camera, which reads none of it yet.

#include "platform/Math.h"
#include "platform/SettingsAsset.h"

class SCameraSettings final : public SettingsAsset {
public:
    Vec3 CameraOffset() const { return cameraOffset; }
    Vec3 CameraRotation() const { return cameraRotation; }
    float OffsetFactorIncrease() const { return offsetFactorIncrease; }

    void Fields(FieldVisitor& v) override;

private:
    Vec3 cameraOffset{};
    Vec3 cameraRotation{};
    float offsetFactorIncrease = 0;
};
