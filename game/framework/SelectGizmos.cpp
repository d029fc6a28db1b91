/*
 * Draws an opaque red sphere at the node's position, sized by a radius that a field visitor can
 * reach.
 */
#include "game/framework/SelectGizmos.h"

#include "platform/Fields.h"
#include "platform/Gizmos.h"
#include "platform/SceneNode.h"

void SelectGizmos::Fields(FieldVisitor& visitor) {
    visitor.Field("radius", radius);
}

void SelectGizmos::DrawSelectedGizmos(GizmoCanvas& canvas) const {
    canvas.SolidSphere(Node().Position(), radius, ColorRGBA{1, 0, 0, 1});
}
