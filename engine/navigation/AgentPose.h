#pragma once
// An agent node's world pose, read without making the node compute its world matrix.
//
// The navigation step reads every agent's pose right after it moved the node (or before,
// after it moved it the frame before), when the node's cached world matrix is stale: asking
// the node would rebuild that matrix (a rotation to a matrix, a 4 x 4 product) only for the
// step to dirty it again. The world pose needs just the local pose and the parent's world
// pose, which stays cached while the parent stands still.

#include "platform/Math.h"
#include "platform/SceneNode.h"

namespace engine {

// Equals node.Position() (a parented node's up to rounding of zero signs).
inline Vec3 WorldPositionOf(const SceneNode& node) {
    const SceneNode* parent = node.Parent();
    return parent ? parent->WorldMatrix().TransformPoint(node.LocalPosition()) : node.LocalPosition();
}

// Equals node.Rotation(): the node computes its world rotation the same way.
inline Quat WorldRotationOf(const SceneNode& node) {
    const SceneNode* parent = node.Parent();
    return parent ? (parent->Rotation() * node.LocalRotation()).Normalized() : node.LocalRotation();
}

}  // namespace engine
