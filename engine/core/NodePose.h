#pragma once
// What the engine's pose loops know of a node's layout: the cache lines a pose write touches
// (the local position, the dirty flags, the parent and the children), so a loop over nodes
// scattered on the heap can ask for them a few items ahead.

#include "engine/core/Prefetch.h"
#include "platform/SceneNode.h"

namespace engine {

struct NodePose {
    static void PrefetchForWrite(const SceneNode& node) {
        Prefetch(&node._localPosition);
        // The block's last byte: the next line when the block spans two.
        Prefetch(reinterpret_cast<const char*>(&node._children + 1) - 1);
    }
};

}  // namespace engine
