/*
 * Keeps the pending nodes sorted by due time: requests insert in order, and each frame takes the
 * due ones off the front.
 */
#include "library/scene/DelayedDestroyer.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
constexpr std::size_t kInitialPending = 32;
}  // namespace

DelayedDestroyer::DelayedDestroyer() {
    _pending.reserve(kInitialPending);
}

DelayedDestroyer::DelayedDestroyer(const DelayedDestroyer& other) : NodeSingleton(other) {
    _pending.reserve(kInitialPending);
}

void DelayedDestroyer::Destroy(SceneNode& node, float delay) {
    // A NaN time compares false with everything and would break the order that the searches rely
    // on.
    double time = Time::TimeSinceStart() + (std::isnan(delay) ? 0.0 : static_cast<double>(delay));
    // Goes after entries with an equal time, so nodes due together are destroyed in the order of
    // request.
    auto at = std::upper_bound(_pending.begin(), _pending.end(), time,
                               [](double t, const Pending& p) { return t < p.time; });
    _pending.insert(at, {time, Ref<SceneNode>(node)});
}

void DelayedDestroyer::EachFrame() {
    double now = Time::TimeSinceStart();
    // The first entry still in the future; a time equal to now is already due.
    auto due =
        std::find_if(_pending.begin(), _pending.end(), [now](const Pending& p) { return p.time > now; });
    for (auto it = _pending.begin(); it != due; ++it)
        if (SceneNode* node = it->node.Get()) Scene::Destroy(*node);
    _pending.erase(_pending.begin(), due);
}
