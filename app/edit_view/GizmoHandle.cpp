/*
 * Turns a handle into a unit world axis; None also gets up.
 */
#include "app/edit_view/GizmoHandle.h"

Vec3 HandleAxis(GizmoHandle handle) {
    switch (handle) {
        case GizmoHandle::X:
            return Vec3::Right();
        case GizmoHandle::Z:
            return Vec3::Forward();
        default:
            return Vec3::Up();
    }
}
