#pragma once
// One pool per template, made on first use, and releases that come due after a delay.
//
//   auto& pools = PoolingManager::Instance();
//   auto note = pools.GetObject(noteTemplate, spot, Quat::Identity(), &counter);
//   pools.QueueObjectRelease(note, 1.5f);        // back in its pool 1.5 s of game time later
//
// Pools made here are named by their template's instance id in decimal and keep their copies
// under the manager's node; they live as long as the manager. At most one queued release is
// carried out per frame, the earliest first.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/pooling/ObjectPool.h"
#include "platform/Math.h"
#include "platform/NodeSingleton.h"

class PoolingManager : public NodeSingleton<PoolingManager> {
public:
    // The sizes of the pools GetObject makes for a template it has not seen.
    static constexpr int DefaultMinSize = 10;
    static constexpr int DefaultMaxSize = 30;

    PoolingManager();
    PoolingManager(const PoolingManager& other);

    // The template's pool; an existing one is returned as it is, whatever the sizes asked for.
    // Nothing for no template.
    ObjectPool* CreatePool(const Template* blueprint, int minSize, int maxSize, bool autoShrink,
                           float autoReleaseDelay);
    ObjectPool* FindPool(std::string_view poolId) const;

    // A copy from the template's pool (made with the default sizes, shrinking, no automatic
    // release, when there is none yet), placed at the world pose and moved under `parent`
    // keeping that pose (nothing: the scene root). Nothing for no template.
    std::shared_ptr<PoolableObject> GetObject(const Template* blueprint, Vec3 position, Quat rotation,
                                              SceneNode* parent);
    // The same, leaving the copy under the pool's parent.
    std::shared_ptr<PoolableObject> GetObject(const Template* blueprint, Vec3 position, Quat rotation);
    // From the pool with that id; nothing when there is none.
    std::shared_ptr<PoolableObject> GetObject(std::string_view poolId, Vec3 position, Quat rotation,
                                              SceneNode* parent);
    std::shared_ptr<PoolableObject> GetObject(std::string_view poolId, Vec3 position, Quat rotation);
    std::shared_ptr<PoolableObject> GetObject(std::string_view poolId);

    // Back into the pool named by the copy's pool id; false when that fails or there is no
    // such pool (logged as "KeyNotFound: <id>").
    bool ReleaseObject(const std::shared_ptr<PoolableObject>& obj);
    // Releases the copy `delay` seconds of game time from now, whatever its state is then. An
    // instant already queued is moved 0.05 to 0.5 s later (one random draw), and on to the next
    // free instant should that be queued too. A delay that is not a finite number queues nothing.
    void QueueObjectRelease(std::shared_ptr<PoolableObject> obj, float delay);

    struct QueuedRelease {
        double time;  // seconds of game time; unique in the queue
        std::shared_ptr<PoolableObject> obj;
    };
    // Earliest first.
    const std::vector<QueuedRelease>& ObjectsToRelease() const { return _objectsToRelease; }

    void EachFrame() override;

private:
    // Pools are looked up by views of their ids without making a string.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    static void Place(PoolableObject* copy, Vec3 position, Quat rotation);
    bool IsQueued(double time) const;

    std::unordered_map<std::string, std::unique_ptr<ObjectPool>, IdHash, std::equal_to<>> _pools;
    std::vector<QueuedRelease> _objectsToRelease;
};
