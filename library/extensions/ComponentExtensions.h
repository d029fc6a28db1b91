#pragma once
// Component helpers.

#include "library/extensions/TransformExtensions.h"

namespace ComponentExtensions {
// The node's (the component's node's) first component of kind T, or a new one added to it.
template <class T, TransformExtensions::NodeOrComponent Target>
T& AddIfNotExists(Target& cp) {
    SceneNode& node = TransformExtensions::NodeOf(cp);
    if (T* existing = node.GetComponent<T>()) return *existing;
    return node.AddComponent<T>();
}
}  // namespace ComponentExtensions
