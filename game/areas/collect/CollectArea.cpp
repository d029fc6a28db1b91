/*
 * Holds objects as children of slot nodes, so the node tree itself is the record of what is full
 * and no count is kept beside it. Objects are taken from the last full slot and added to the first
 * empty one. The character's routine takes them one by one at an interval, a drone takes one per
 * call, and both then start OnCollectAreaUpdate again, which the derived area supplies.
 */
#include "game/areas/collect/CollectArea.h"

#include <algorithm>

#include "game/drones/fleet/AIStackOrderer.h"
#include "game/feedback/ScalePunch.h"
#include "game/framework/Helpers.h"
#include "game/framework/LevelState.h"
#include "game/framework/records/SCollectObjectSnapSettings.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {
// A slot switched off in the editor takes no part: that is how a placed area is made smaller.
// Each slot's handle is looked up once: standing drones ask every frame.
bool IsFull(const Ref<SceneNode>& slot) {
    // A slot that is gone or switched off is neither full nor empty, so the two counts need not
    // add up to the list's size: five slots with one off and three filled give 3 full and 1 empty.
    const SceneNode* node = slot.Get();
    return node && node->ActiveSelf() && node->ChildCount() > 0;
}
bool IsEmpty(const Ref<SceneNode>& slot) {
    const SceneNode* node = slot.Get();
    return node && node->ActiveSelf() && node->ChildCount() == 0;
}
}  // namespace

void CollectArea::Fields(FieldVisitor& visitor) {
    Area::Fields(visitor);
    visitor.Field("collectObjectPositions", collectObjectPositions);
    visitor.Field("collectObjectSettings", collectObjectSettings);
}

void CollectArea::Started() {
    StartRoutine(OnCollectAreaUpdate());
}

int CollectArea::FullAreaCount() const {
    int count = 0;
    for (const Ref<SceneNode>& slot : collectObjectPositions) count += IsFull(slot) ? 1 : 0;
    return count;
}

bool CollectArea::HasObject() const {
    return std::any_of(collectObjectPositions.begin(), collectObjectPositions.end(), IsFull);
}

int CollectArea::EmptyAreaCount() const {
    int count = 0;
    for (const Ref<SceneNode>& slot : collectObjectPositions) count += IsEmpty(slot) ? 1 : 0;
    return count;
}

// Searches from the end: with slots 0, 1 and 3 full it gives 3, while GetFirstEmptyIndex gives 2,
// so gaps are filled first. -1 when no slot is full.
int CollectArea::GetLastObjectIndex() const {
    for (int i = static_cast<int>(collectObjectPositions.size()) - 1; i >= 0; --i)
        if (IsFull(collectObjectPositions[static_cast<std::size_t>(i)])) return i;
    return -1;
}

int CollectArea::GetFirstEmptyIndex() const {
    for (std::size_t i = 0; i < collectObjectPositions.size(); ++i)
        if (IsEmpty(collectObjectPositions[i])) return static_cast<int>(i);
    return -1;
}

Routine CollectArea::HandleTriggerEnter(Collider& other) {
    (void)other;
    co_await NextFrame{};
    for (;;) {
        // Fetched anew on each round, since the stack or its record may have gone during a wait.
        PlayerStackOrderer* stack = PlayerStackOrdererInstance();
        if (!stack) co_return;  // tagged as the player, but carries no stack
        // Before the first level reset the stack has no record yet: hold still until it has.
        const SPlayerStackSettings* settings = PlayerStackSettings();
        if (settings) {
            // A full stack ends the routine for good; collecting resumes only when the character
            // enters again.
            if (stack->StackableCount() == settings->StackLimit()) co_return;
            const int i = GetLastObjectIndex();
            if (i != -1) {
                // Child(0) exists because GetLastObjectIndex returns only slots with a child.
                SceneNode& object = collectObjectPositions[static_cast<std::size_t>(i)]->Child(0);
                PrepareForCarrying(object);
                stack->AddStack(object);
                // The wait follows the transfer, so the first object moves without delay and the
                // interval spaces out the rest.
                co_await Helpers::GetWait(settings->StackCollectInterval());
                StartRoutine(OnCollectAreaUpdate());
            }
        }
        // Reached even when nothing was taken, so the loop always gives up the frame instead of
        // spinning.
        co_await NextFrame{};
    }
}

// One object per call and no wait: the pace is the caller's. Does nothing when no slot is full.
void CollectArea::CollectStackToAIRoutine(AIStackOrderer& aiStackOrderer) {
    const int i = GetLastObjectIndex();
    if (i == -1) return;
    SceneNode& object = collectObjectPositions[static_cast<std::size_t>(i)]->Child(0);
    PrepareForCarrying(object);
    aiStackOrderer.AddStack(object);
    StartRoutine(OnCollectAreaUpdate());
}

void CollectArea::AddCollectObject(SceneNode& collectObject) {
    const int i = GetFirstEmptyIndex();
    if (i == -1) {
        // Left outside the area; a new object must still go with the level, not outlive it at
        // the scene root.
        if (!collectObject.Parent()) {
            // With no current level, the area's own node becomes the parent.
            SceneNode* level = LevelState::Instance().GetCurrentLevelObject();
            collectObject.SetParent(level ? level : &Node(), true);
        }
        return;
    }
    collectObject.SetParent(collectObjectPositions[static_cast<std::size_t>(i)].Get(), true);
    // Set after the parent, because the position is measured from the slot.
    collectObject.SetLocalPosition({0, 0, 0});
}

// Unlike AddCollectObject, destroys the object when no slot is empty, so the caller must not use
// it afterwards without checking.
void CollectArea::AddCollectObjectEase(SceneNode& collectObject) {
    const int i = GetFirstEmptyIndex();
    if (i == -1) {
        Scene::Destroy(collectObject);
        return;
    }
    // A tween still running would go on moving the object against the jump.
    Tweens::Kill(collectObject);
    // Parented before the jump starts, so the slot counts as full at once and an object added
    // meanwhile picks another.
    collectObject.SetParent(collectObjectPositions[static_cast<std::size_t>(i)].Get(), true);
    const SCollectObjectSnapSettings* snap = collectObjectSettings.Get();
    // Without settings the object is put in place directly, with no jump and no punch.
    if (!snap) {
        collectObject.SetLocalPosition({0, 0, 0});
        return;
    }
    // A handle, not a plain pointer: the object may be destroyed before the jump completes, and
    // Get() then gives null.
    const Ref<SceneNode> landing = &collectObject;
    Tweens::LocalJump(collectObject, {0, 0, 0}, snap->ObjectSnapJumpPower(), 1, snap->ObjectSnapDuration())
        .SetEase(snap->ObjectSnapEase())
        .OnComplete([landing] {
            if (const SceneNode* landed = landing.Get()) ScalePunch::PlayOn(*landed);
        });
}
