#pragma once
// How the follow camera frames a level. The camera looks down the level's +Z at the pitch of
// `CameraRotation` (its x; levels are authored with the trucks' roads at +Z) from as far back
// as the walkable floor needs: the floor's full width fits the screen above `BottomRow`, and
// on wide screens its depth fits between `BottomRow` and `TopRow`, never farther than
// `MaxHeight` above the floor. `CameraOffset` is the camera's offset from the character where
// a scene has no floor to frame.

#include "platform/Math.h"
#include "platform/SettingsAsset.h"

class SCameraSettings final : public SettingsAsset {
public:
    Vec3 CameraOffset() const { return cameraOffset; }
    Vec3 CameraRotation() const { return cameraRotation; }
    float OffsetFactorIncrease() const { return offsetFactorIncrease; }
    // World units of ground shown beyond the floor's edges.
    float FloorMargin() const { return floorMargin; }
    // Rows as fractions of the screen height from its bottom: the floor's front edge is held
    // at `BottomRow` or below it, its back edge under `TopRow` (the HUD band starts there),
    // and where the floor is deeper than the view the character stays at `FollowRow`.
    float BottomRow() const { return bottomRow; }
    float TopRow() const { return topRow; }
    float FollowRow() const { return followRow; }
    // [Limit: > 0] the farthest the camera pulls back, as its height over the floor.
    float MaxHeight() const { return maxHeight; }

    void Fields(FieldVisitor& v) override;

private:
    Vec3 cameraOffset{};
    Vec3 cameraRotation{};
    float offsetFactorIncrease = 0;
    float floorMargin = 0;
    float bottomRow = 0;
    float topRow = 1;
    float followRow = 0.5f;
    float maxHeight = 100;
};
