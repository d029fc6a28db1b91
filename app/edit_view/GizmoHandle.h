#pragma once
// The parts of the editor's gizmos a pointer can take hold of: an axis (the move gizmo's arrow,
// the turn gizmo's ring around it), or the move gizmo's square that slides along the ground.

#include "platform/Math.h"

enum class GizmoHandle { None, X, Y, Z, Ground };

// The world axis of X, Y or Z; the ground's normal (up) for Ground.
Vec3 HandleAxis(GizmoHandle handle);
