#pragma once
// The part of the screen an on-screen pointer keeps to, in pixels from the bottom-left. A
// target outside it is pointed at from its edge, on the line from the box's centre to the
// target, so the pointer sits where the player's eye would travel.

#include "platform/Math.h"

struct ScreenBox {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    // `screenPoint` as Camera::WorldToScreenPoint gives it: z is the depth in front of the camera.
    bool Shows(Vec3 screenPoint) const;
    // The point on the edge towards `screenPoint`. A point behind the camera shows mirrored on
    // the screen, so the way to it is the other way round.
    Vec2 EdgeTowards(Vec3 screenPoint) const;
};
