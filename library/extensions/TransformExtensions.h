#pragma once
// Scene node helpers. Each takes a node, or a component and acts on the component's node.
// Show and Hide are how the game shows and hides its panels and its fade image: the node's
// active flag, nothing else.
//
//   TransformExtensions::SetPosition(node, {}, 5.0f);   // only y changes
//   TransformExtensions::Hide(panelComponent);

#include <concepts>
#include <optional>
#include <type_traits>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneNode.h"

namespace TransformExtensions {

// A coordinate that is given, or left as it is.
using Coordinate = std::optional<float>;

template <class T>
concept NodeOrComponent = std::same_as<std::remove_const_t<T>, SceneNode> || std::derived_from<T, Component>;

inline SceneNode& NodeOf(SceneNode& node) {
    return node;
}
inline SceneNode& NodeOf(const Component& component) {
    return component.Node();
}

inline Vec3 Replace(Vec3 v, Coordinate x, Coordinate y, Coordinate z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

template <NodeOrComponent T>
void Show(T& target) {
    NodeOf(target).SetActive(true);
}
template <NodeOrComponent T>
void Hide(T& target) {
    NodeOf(target).SetActive(false);
}
// Nothing happens without a node (a component).
template <NodeOrComponent T>
void SafeShow(T* target) {
    if (target) Show(*target);
}
template <NodeOrComponent T>
void SafeHide(T* target) {
    if (target) Hide(*target);
}

template <NodeOrComponent T>
void SetLocalPosition(T& target, Vec3 position) {
    NodeOf(target).SetLocalPosition(position);
}
template <NodeOrComponent T>
void SetPosition(T& target, Vec3 position) {
    NodeOf(target).SetPosition(position);
}
template <NodeOrComponent T>
void SetLocalPosition(T& target, Coordinate x = {}, Coordinate y = {}, Coordinate z = {}) {
    SceneNode& node = NodeOf(target);
    node.SetLocalPosition(Replace(node.LocalPosition(), x, y, z));
}
template <NodeOrComponent T>
void SetPosition(T& target, Coordinate x = {}, Coordinate y = {}, Coordinate z = {}) {
    SceneNode& node = NodeOf(target);
    node.SetPosition(Replace(node.Position(), x, y, z));
}

// Euler angles in degrees.
template <NodeOrComponent T>
void SetEulerAngles(T& target, Vec3 angles) {
    NodeOf(target).SetRotation(Quat::Euler(angles));
}
template <NodeOrComponent T>
void SetLocalEulerAngles(T& target, Vec3 angles) {
    NodeOf(target).SetLocalRotation(Quat::Euler(angles));
}
template <NodeOrComponent T>
void SetEulerAngles(T& target, Coordinate x = {}, Coordinate y = {}, Coordinate z = {}) {
    SceneNode& node = NodeOf(target);
    node.SetRotation(Quat::Euler(Replace(node.Rotation().EulerAngles(), x, y, z)));
}
template <NodeOrComponent T>
void SetLocalEulerAngles(T& target, Coordinate x = {}, Coordinate y = {}, Coordinate z = {}) {
    SceneNode& node = NodeOf(target);
    node.SetLocalRotation(Quat::Euler(Replace(node.LocalRotation().EulerAngles(), x, y, z)));
}

// The local scale.
template <NodeOrComponent T>
void SetScale(T& target, Vec3 scale) {
    NodeOf(target).SetLocalScale(scale);
}
template <NodeOrComponent T>
void SetScale(T& target, Coordinate x = {}, Coordinate y = {}, Coordinate z = {}) {
    SceneNode& node = NodeOf(target);
    node.SetLocalScale(Replace(node.LocalScale(), x, y, z));
}

template <NodeOrComponent T>
void SetLocalRotation(T& target, Quat rotation) {
    NodeOf(target).SetLocalRotation(rotation);
}
template <NodeOrComponent T>
void SetRotation(T& target, Quat rotation) {
    NodeOf(target).SetRotation(rotation);
}
// From Euler angles in degrees.
template <NodeOrComponent T>
void SetLocalRotation(T& target, Vec3 eulerAngles) {
    SetLocalEulerAngles(target, eulerAngles);
}
template <NodeOrComponent T>
void SetRotation(T& target, Vec3 eulerAngles) {
    SetEulerAngles(target, eulerAngles);
}

}  // namespace TransformExtensions
