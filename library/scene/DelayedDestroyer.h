#pragma once
// Destroys nodes after a delay of scaled game time, whatever becomes of them meanwhile: a node
// that is hidden, or whose parent is, still goes when its time comes.
//
//   DelayedDestroyer::Instance().Destroy(sparks, 1.5f);
//
// A node due in a frame is destroyed at that frame's EachFrame of the destroyer (so at the
// end of the frame, as every destroy); one destroyed by other hands meanwhile is skipped.

#include <vector>

#include "platform/NodeSingleton.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

class DelayedDestroyer : public NodeSingleton<DelayedDestroyer> {
public:
    DelayedDestroyer();
    // A copy made from a template has nothing to destroy.
    DelayedDestroyer(const DelayedDestroyer& other);

    // [Limit: delay >= 0] seconds; a delay that is not a number counts as 0.
    void Destroy(SceneNode& node, float delay);
    std::size_t PendingCount() const { return _pending.size(); }

    void EachFrame() override;

private:
    struct Pending {
        double time;
        Ref<SceneNode> node;
    };
    std::vector<Pending> _pending;  // earliest first
};
