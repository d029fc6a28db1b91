#include "library/pooling/ObjectPool.h"

#include <algorithm>
#include <cmath>

#include "library/pooling/PoolingManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
// A spare copy goes when nothing was taken for this long, one per step.
constexpr double kShrinkIdleSeconds = 60;
constexpr double kShrinkStepSeconds = 0.5;
// The lists are made for every copy the pool may hold, but a pool allowed "as many as it
// likes" should not reserve billions of entries up front.
constexpr int kMostReserved = 4096;

void LogUnusable() {
    Log::Error("This pool can not be used, it's not initialized properly!");
}
}  // namespace

ObjectPool::ObjectPool(std::string id, const Template* blueprint, int minSize, int maxSize, bool autoShrink,
                       float autoReleaseDelay, SceneNode* parent) {
    if (!blueprint) {
        Log::Error("You want to create an object pool for an object that is null!!");
        return;
    }
    _blueprint = blueprint;
    SceneNode& templateCopy = Scene::Instantiate(*blueprint, parent);
    templateCopy.SetActive(false);
    _template = templateCopy;
    _parent = parent;
    _id = std::move(id);
    _minSize = std::max(minSize, 0);
    _maxSize = std::max(maxSize, _minSize);
    _currentSize = _minSize;
    auto reserved = static_cast<std::size_t>(std::min(_maxSize, std::max(_minSize, kMostReserved)));
    _availableObjects.reserve(reserved);
    _inUseObjects.reserve(reserved);
    for (int i = 0; i < _currentSize; ++i) _availableObjects.push_back(NewCopy());
    _autoReleaseDelay = autoReleaseDelay;
    _autoShrink = autoShrink;
    _initialized = true;
}

std::shared_ptr<PoolableObject> ObjectPool::CreateNewObject(const Template* blueprint, SceneNode* staging,
                                                            SceneNode* parent, const std::string& poolId) {
    if (!blueprint) return nullptr;
    // Made under the inactive template copy, the copy is inactive before it ever meets an
    // active parent: none of its components runs until it is handed out.
    SceneNode& node = Scene::Instantiate(*blueprint, staging ? staging : parent);
    node.SetActive(false);
    node.SetParent(parent, true);
    auto copy = std::make_shared<PoolableObject>(node);
    copy->Init(poolId);
    return copy;
}

std::shared_ptr<PoolableObject> ObjectPool::NewCopy() const {
    return CreateNewObject(_blueprint.Get(), _template.Get(), _parent.Get(), _id);
}

void ObjectPool::ForgetDestroyedCopies() {
    auto gone = [](const std::shared_ptr<PoolableObject>& copy) { return copy->PooledNode() == nullptr; };
    std::size_t forgotten = std::erase_if(_availableObjects, gone) + std::erase_if(_inUseObjects, gone);
    _currentSize -= static_cast<int>(forgotten);
}

std::shared_ptr<PoolableObject> ObjectPool::GetObject() {
    if (!_initialized) {
        LogUnusable();
        return nullptr;
    }
    ForgetDestroyedCopies();
    std::shared_ptr<PoolableObject> copy;
    if (!_availableObjects.empty()) {
        copy = std::move(_availableObjects.back());
        _availableObjects.pop_back();
        _inUseObjects.push_back(copy);
    } else if (_currentSize < _maxSize) {
        copy = NewCopy();
        if (!copy) return nullptr;
        ++_currentSize;
        _inUseObjects.push_back(copy);
    } else if (!_inUseObjects.empty()) {
        // Full and everything out: the copy out longest is handed out again, still in use.
        copy = _inUseObjects.front();
        _inUseObjects.front() = std::move(_inUseObjects.back());
        _inUseObjects.back() = copy;
    } else {
        return nullptr;  // a pool of at most 0 copies
    }
    _lastObjectGetTime = Time::TimeSinceStart();
    copy->PooledNode()->SetActive(true);
    copy->OnUse();
    if (std::isfinite(_autoReleaseDelay))
        PoolingManager::Instance().QueueObjectRelease(copy, _autoReleaseDelay);
    return copy;
}

bool ObjectPool::TryPoolObject(const std::shared_ptr<PoolableObject>& obj) {
    if (!_initialized) {
        LogUnusable();
        return false;
    }
    if (!obj) {
        Log::Error("The object you want to pool is null!!");
        return false;
    }
    if (obj->PoolId() != _id) {
        Log::Error("You want to put an object back in this pool, but it doesn't belong here!!");
        return false;
    }
    // A copy released twice (by hand, then by its queued release) must not be listed twice.
    auto out = std::find(_inUseObjects.begin(), _inUseObjects.end(), obj);
    if (out == _inUseObjects.end()) return false;
    _inUseObjects.erase(out);
    _availableObjects.push_back(obj);
    obj->OnReleased();
    if (SceneNode* node = obj->PooledNode()) {
        node->SetParent(_parent.Get(), true);
        node->SetActive(false);
    }
    return true;
}

void ObjectPool::Update() {
    if (!_autoShrink || static_cast<int>(_availableObjects.size()) <= _minSize) return;
    double now = Time::TimeSinceStart();
    if (now <= _lastObjectGetTime + kShrinkIdleSeconds || now <= _nextShrinkTime) return;
    std::shared_ptr<PoolableObject> spare = std::move(_availableObjects.back());
    _availableObjects.pop_back();
    if (SceneNode* node = spare->PooledNode()) Scene::Destroy(*node);
    _nextShrinkTime = now + kShrinkStepSeconds;
    --_currentSize;
}
