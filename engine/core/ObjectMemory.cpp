// Where the platform's nodes, components and their lists get their memory: the block pool.

#include "engine/core/BlockPool.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"

void* Component::operator new(std::size_t size) {
    return engine::BlockPool::Shared().Allocate(size);
}
// The pool finds the size class from `size` alone: 40 bytes belongs to the 48-byte class, and a
// size from another class would put the block on the wrong list.
void Component::operator delete(void* component, std::size_t size) noexcept {
    engine::BlockPool::Shared().Free(component, size);
}

void* SceneNode::operator new(std::size_t size) {
    return engine::BlockPool::Shared().Allocate(size);
}
void SceneNode::operator delete(void* node, std::size_t size) noexcept {
    engine::BlockPool::Shared().Free(node, size);
}

void* SceneNode::AllocateList(std::size_t bytes) {
    return engine::BlockPool::Shared().Allocate(bytes);
}
// `bytes` must be the count given to AllocateList, not the part of the list in use.
void SceneNode::FreeList(void* list, std::size_t bytes) noexcept {
    engine::BlockPool::Shared().Free(list, bytes);
}
