#pragma once
// Reusable copies of one template. Copies wait inactive under the pool's parent until they are
// handed out, and come back there when they are released. The pool grows up to `maxSize`
// copies; when all of those are out, the copy handed out longest ago is handed out again
// without being released. With `autoShrink`, Update() removes spare copies of a pool nobody
// took from for a minute.
//
//   ObjectPool pool("sparks", &sparkTemplate, 4, 16, false, 2.0f, &holder);
//   std::shared_ptr<PoolableObject> spark = pool.GetObject();   // back by itself after 2 s
//   pool.TryPoolObject(spark);                                  // or by hand
//
// Copies are made under the pool's own inactive copy of the template and moved to the parent
// inactive, so a copy's components first get their lifecycle moments when it is handed out.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "library/pooling/PoolableObject.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"

class ObjectPool {
public:
    static constexpr float NoAutoRelease = std::numeric_limits<float>::infinity();

    // `parent` nothing: the copies wait at the scene root. A `maxSize` below `minSize` is
    // raised to it; a negative `minSize` counts as 0. `autoReleaseDelay` in seconds of scaled
    // time; anything but a finite number turns automatic release off.
    ObjectPool(std::string id, const Template* blueprint, int minSize, int maxSize, bool autoShrink,
               float autoReleaseDelay, SceneNode* parent);
    // One pool owns its copies.
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ObjectPool(ObjectPool&&) = default;
    ObjectPool& operator=(ObjectPool&&) = default;

    // A copy, active and told of its use; nothing when the pool is not initialised or no copy
    // could be made.
    std::shared_ptr<PoolableObject> GetObject();
    // Takes a handed-out copy back: inactive, under the parent again. False for a copy that is
    // not out (already back, or shrunk away), of another pool, or none.
    bool TryPoolObject(const std::shared_ptr<PoolableObject>& obj);
    // One step of automatic shrinking; the owner calls it once per frame.
    void Update();

    const std::string& Id() const { return _id; }
    bool IsInitialized() const { return _initialized; }
    // The pool's own inactive copy of the template.
    SceneNode* TemplateCopy() const { return _template.Get(); }
    SceneNode* Parent() const { return _parent.Get(); }
    const std::vector<std::shared_ptr<PoolableObject>>& AvailableObjects() const { return _availableObjects; }
    // In the order they were handed out.
    const std::vector<std::shared_ptr<PoolableObject>>& InUseObjects() const { return _inUseObjects; }
    int MinSize() const { return _minSize; }
    int MaxSize() const { return _maxSize; }
    int CurrentSize() const { return _currentSize; }
    bool AutoShrink() const { return _autoShrink; }
    float AutoReleaseDelay() const { return _autoReleaseDelay; }
    double LastObjectGetTime() const { return _lastObjectGetTime; }

private:
    static std::shared_ptr<PoolableObject> CreateNewObject(const Template* blueprint, SceneNode* staging,
                                                           SceneNode* parent, const std::string& poolId);
    std::shared_ptr<PoolableObject> NewCopy() const;
    // Copies whose nodes somebody destroyed are of no use any more: they are forgotten.
    void ForgetDestroyedCopies();

    Ref<const Template> _blueprint;
    Ref<SceneNode> _template;
    Ref<SceneNode> _parent;
    std::string _id;
    std::vector<std::shared_ptr<PoolableObject>> _availableObjects;
    std::vector<std::shared_ptr<PoolableObject>> _inUseObjects;
    int _minSize = 0;
    int _maxSize = 0;
    int _currentSize = 0;
    bool _initialized = false;
    double _lastObjectGetTime = 0;
    bool _autoShrink = false;
    double _nextShrinkTime = 0;
    float _autoReleaseDelay = NoAutoRelease;
};
