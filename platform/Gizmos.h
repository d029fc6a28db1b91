#pragma once
// Editor drawing for the selected node; the debug overlay provides the canvas.

#include "platform/Math.h"

class GizmoCanvas {
public:
    virtual ~GizmoCanvas() = default;
    virtual void SolidSphere(Vec3 center, float radius, ColorRGBA color) = 0;
};
