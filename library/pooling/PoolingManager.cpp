/*
 * Maps template ids to pools and keeps a time-ordered queue of copies waiting to be released. A
 * request by template finds or makes the pool, takes a copy from it, then places and, if asked,
 * reparents it. Pools with a finite automatic release delay call back into QueueObjectRelease for
 * each copy they hand out. EachFrame takes the earliest due entry off the queue and sends it
 * through ReleaseObject, which finds the pool again by the copy's id.
 */
#include "library/pooling/PoolingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {
// Only room set aside in advance; both containers can grow past these numbers.
constexpr std::size_t kInitialPools = 50;
constexpr std::size_t kInitialQueue = 64;
// Two releases asked for the same instant are spread apart by this much.
constexpr float kMinJitter = 0.05f;
constexpr float kMaxJitter = 0.5f;
}  // namespace

PoolingManager::PoolingManager() {
    _pools.reserve(kInitialPools);
    _objectsToRelease.reserve(kInitialQueue);
}

// A copy made from a template starts with no pools and nothing queued.
PoolingManager::PoolingManager(const PoolingManager& other) : NodeSingleton(other) {
    _pools.reserve(kInitialPools);
    _objectsToRelease.reserve(kInitialQueue);
}

ObjectPool* PoolingManager::CreatePool(const Template* blueprint, int minSize, int maxSize, bool autoShrink,
                                       float autoReleaseDelay) {
    if (!blueprint) {
        Log::Error("You want to create an object pool for an object that is null!!");
        return nullptr;
    }
    std::string id = std::to_string(blueprint->InstanceId());
    if (ObjectPool* existing = FindPool(id)) return existing;
    auto pool =
        std::make_unique<ObjectPool>(id, blueprint, minSize, maxSize, autoShrink, autoReleaseDelay, &Node());
    // The map takes over the pointer, not the pool itself, so this reference stays valid after the
    // move, and later growth of the map leaves the pool's address unchanged.
    ObjectPool& made = *pool;
    _pools.emplace(std::move(id), std::move(pool));
    return &made;
}

ObjectPool* PoolingManager::FindPool(std::string_view poolId) const {
    auto it = _pools.find(poolId);
    return it == _pools.end() ? nullptr : it->second.get();
}

// Skips a missing copy as well as one whose node has been destroyed, so callers can pass on
// whatever the pool gave them.
void PoolingManager::Place(PoolableObject* copy, Vec3 position, Quat rotation) {
    if (SceneNode* node = copy ? copy->PooledNode() : nullptr)
        node->SetPositionAndRotation(position, rotation);
}

std::shared_ptr<PoolableObject> PoolingManager::GetObject(const Template* blueprint, Vec3 position,
                                                          Quat rotation, SceneNode* parent) {
    std::shared_ptr<PoolableObject> copy = GetObject(blueprint, position, rotation);
    // Reparenting comes after placing and keeps the world pose, so the position and rotation asked
    // for hold under the new parent too.
    if (SceneNode* node = copy ? copy->PooledNode() : nullptr) node->SetParent(parent, true);
    return copy;
}

std::shared_ptr<PoolableObject> PoolingManager::GetObject(const Template* blueprint, Vec3 position,
                                                          Quat rotation) {
    if (!blueprint) return nullptr;
    // Must be the same text that CreatePool uses as its key, or each request would miss the
    // existing pool.
    ObjectPool* pool = FindPool(std::to_string(blueprint->InstanceId()));
    if (!pool) pool = CreatePool(blueprint, DefaultMinSize, DefaultMaxSize, true, ObjectPool::NoAutoRelease);
    std::shared_ptr<PoolableObject> copy = pool->GetObject();
    // The pool has already activated the copy and raised its use event, so listeners to that event
    // run before the new pose is set.
    Place(copy.get(), position, rotation);
    return copy;
}

std::shared_ptr<PoolableObject> PoolingManager::GetObject(std::string_view poolId, Vec3 position,
                                                          Quat rotation, SceneNode* parent) {
    std::shared_ptr<PoolableObject> copy = GetObject(poolId, position, rotation);
    if (SceneNode* node = copy ? copy->PooledNode() : nullptr) node->SetParent(parent, true);
    return copy;
}

std::shared_ptr<PoolableObject> PoolingManager::GetObject(std::string_view poolId, Vec3 position,
                                                          Quat rotation) {
    std::shared_ptr<PoolableObject> copy = GetObject(poolId);
    Place(copy.get(), position, rotation);
    return copy;
}

std::shared_ptr<PoolableObject> PoolingManager::GetObject(std::string_view poolId) {
    ObjectPool* pool = FindPool(poolId);
    return pool ? pool->GetObject() : nullptr;
}

bool PoolingManager::ReleaseObject(const std::shared_ptr<PoolableObject>& obj) {
    if (!obj) return false;
    ObjectPool* pool = FindPool(obj->PoolId());
    if (!pool) {
        Log::Info("KeyNotFound: " + obj->PoolId());
        return false;
    }
    return pool->TryPoolObject(obj);
}

// The binary search relies on the queue being sorted by time. With 2.0 and 3.5 queued, asking for
// 3.0 lands on 3.5 and gives false; only an exactly equal time counts.
bool PoolingManager::IsQueued(double time) const {
    auto at = std::lower_bound(_objectsToRelease.begin(), _objectsToRelease.end(), time,
                               [](const QueuedRelease& r, double t) { return r.time < t; });
    return at != _objectsToRelease.end() && at->time == time;
}

void PoolingManager::QueueObjectRelease(std::shared_ptr<PoolableObject> obj, float delay) {
    double time = Time::TimeSinceStart() + static_cast<double>(delay);
    if (!std::isfinite(time)) return;  // never due
    // With the clock at 10 and a delay of 1.5, a release already queued for 11.5 moves this one to
    // between 11.55 and 12.
    if (IsQueued(time)) time += static_cast<double>(Random::Range(kMinJitter, kMaxJitter));
    // The jitter is drawn once; should it land on a queued instant as well, the release moves
    // to the next instant that is free, so the queue's times stay unique.
    while (IsQueued(time)) time = std::nextafter(time, std::numeric_limits<double>::infinity());
    // Inserting before the first later entry keeps the queue ascending, which IsQueued and
    // EachFrame depend on. A negative delay gives a time already past, so that release is due at
    // the next check.
    auto at = std::upper_bound(_objectsToRelease.begin(), _objectsToRelease.end(), time,
                               [](double t, const QueuedRelease& r) { return t < r.time; });
    _objectsToRelease.insert(at, {time, std::move(obj)});
}

void PoolingManager::EachFrame() {
    // Checking the front alone is enough because it is the earliest. The clock must have passed
    // the time, not just reached it, and three releases due together take three frames.
    if (_objectsToRelease.empty() || !(Time::TimeSinceStart() > _objectsToRelease.front().time)) return;
    // Off the queue first: what the release sets off may queue again.
    std::shared_ptr<PoolableObject> due = std::move(_objectsToRelease.front().obj);
    _objectsToRelease.erase(_objectsToRelease.begin());
    // The result is ignored: a copy already back in its pool simply gives false.
    ReleaseObject(due);
}
