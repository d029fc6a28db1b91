#pragma once
// One pooled copy of a template: the copy's node, the id of the pool it belongs to, and the
// events it raises each time it is handed out and each time it goes back.
//
//   auto crate = PoolingManager::Instance().GetObject(crateTemplate, spot, Quat::Identity());
//   crate->OnReleasedEvent.Add([&] { ++cratesBack; });

#include <string>

#include "library/primitives/CallbackList.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

class PoolableObject {
public:
    explicit PoolableObject(SceneNode& pooledNode);

    CallbackList<> OnReleasedEvent;
    CallbackList<> OnUseEvent;

    // Only the first call takes: a copy never changes its pool.
    void Init(std::string newPoolId);
    bool IsInitialized() const { return _isInitialized; }
    const std::string& PoolId() const { return _poolId; }
    // The copy's node, which is also its transform; nothing once somebody destroyed it.
    SceneNode* PooledNode() const { return _pooledNode.Get(); }

    void OnUse() const { OnUseEvent.Call(); }
    void OnReleased() const { OnReleasedEvent.Call(); }

private:
    Ref<SceneNode> _pooledNode;
    std::string _poolId;
    bool _isInitialized = false;
};
