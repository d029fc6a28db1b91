/*
 * Passes the camera's framing values to a field visitor, which knows each by its quoted name and
 * not by the member's spelling.
 */
#include "game/framework/records/SCameraSettings.h"

#include "platform/Fields.h"

void SCameraSettings::Fields(FieldVisitor& v) {
    v.Field("CameraOffset", cameraOffset);
    v.Field("CameraRotation", cameraRotation);
    v.Field("OffsetFactorIncrease", offsetFactorIncrease);
    v.Field("FloorMargin", floorMargin);
    v.Field("BottomRow", bottomRow);
    v.Field("TopRow", topRow);
    v.Field("FollowRow", followRow);
    v.Field("MaxHeight", maxHeight);
}
