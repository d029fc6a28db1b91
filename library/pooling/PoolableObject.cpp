/*
 * Ties a pooled copy to its node and, once only, to the id by which its pool recognises it.
 */
#include "library/pooling/PoolableObject.h"

#include "platform/Log.h"

PoolableObject::PoolableObject(SceneNode& pooledNode) : _pooledNode(pooledNode) {}

void PoolableObject::Init(std::string newPoolId) {
    if (_isInitialized) {
        Log::Error("You are attempting to initialize a poolable object, but it's already initialized!!");
        return;
    }
    _poolId = std::move(newPoolId);
    _isInitialized = true;
}
