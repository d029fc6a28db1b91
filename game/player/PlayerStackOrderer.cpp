/*
 * Holds the carried objects in one list, bottom first, whose indices decide both where an object
 * belongs and how tightly it follows. AddStack appends to the list and DropLastStack erases from
 * it, while a routine started in Enabled calls FollowStep once per physics step to move whatever
 * is listed. An object taken out is no longer touched by that loop, which leaves
 * DropLastStackRoutine free to fly it to its target. The limit, base offset and drop timings come
 * from a runtime record loaded at the level reset; until then offers are refused and nothing
 * follows.
 */
#include "game/player/PlayerStackOrderer.h"

#include <algorithm>

#include "game/feedback/ScalePunch.h"
#include "game/framework/EventBus.h"
#include "game/framework/Helpers.h"
#include "game/framework/LevelState.h"
#include "game/framework/LoadManager.h"
#include "game/presentation/TutorialManager.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Tween.h"

namespace {
// Normalised linear interpolation the short way round; enough for the small turns a carried
// object makes between two physics steps.
Quat Nlerp(Quat from, Quat to, float t) {
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negation stand for the same rotation. A negative dot product means the
    // two lie on opposite sides, and blending them unflipped would turn the object the long way
    // round.
    if (dot < 0) to = {-to.x, -to.y, -to.z, -to.w};
    return Quat{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                from.w + (to.w - from.w) * t}
        .Normalized();
}

// How much of the way to its place the object at `index` closes in one physics step. The
// bottom object always sits exactly in place; a strength that is not positive (refused by
// the content check) leaves the others where they are instead of turning them into NaNs.
float FollowFactor(float strength, int index) {
    // Returning here also keeps index 0 out of the division below.
    if (index == 0) return 1;
    const float factor = strength / static_cast<float>(index);
    // The cap stops an object from overshooting its place. With a strength of 2, indices 1 and 2
    // get 1 and move rigidly, index 4 gets 0.5 and index 8 gets 0.25.
    return factor > 0 ? std::min(factor, 1.0f) : 0.0f;
}
}  // namespace

void PlayerStackOrderer::Fields(FieldVisitor& visitor) {
    visitor.Field("playerStackSettings", playerStackSettings);
    visitor.Field("playerAnimator", playerAnimator);
    visitor.Field("maxStackObject", maxStackObject);
    visitor.Field("followStrength", followStrength);
    visitor.Field("followRotationStrength", followRotationStrength);
}

void PlayerStackOrderer::Enabled() {
    _connections = {EventBus::OnLevelReset.Connect(this, &PlayerStackOrderer::OnLevelReset),
                    EventBus::OnLevelWin.Connect(this, &PlayerStackOrderer::OnLevelWin)};
    // Disabling leaves the routine running; a second loop would pull the tower twice per step.
    if (!_orderRoutine.IsRunning()) _orderRoutine = StartRoutine(OrderRoutine());
}

void PlayerStackOrderer::Disabled() {
    _connections.Reset();
}

void PlayerStackOrderer::OnLevelReset() {
    _playerStackSettingsInstance = LoadManager::LoadSettingsAsset(PlayerStackSave, playerStackSettings.Get());
    const SPlayerStackSettings* authored = playerStackSettings.Get();
    if (!authored) return;
    // Read before TakeCeilingOf, which may lower the limit, so that the log can name the value
    // that was loaded.
    const int stored = _playerStackSettingsInstance->StackLimit();
    if (_playerStackSettingsInstance->TakeCeilingOf(*authored))
        Log::Error("PlayerStackOrderer: \"" + std::string(PlayerStackSave) + "\" holds StackLimit " +
                   std::to_string(stored) + ", above the MaxStackLimit of " +
                   std::to_string(authored->MaxStackLimit()) + "; the limit is held there");
}

void PlayerStackOrderer::SaveGame() {
    if (_playerStackSettingsInstance) SaveStore::SetRecord(PlayerStackSave, *_playerStackSettingsInstance);
}

// The result can also be null for an index in range, when the object there was destroyed and
// FollowStep has not yet removed its entry.
Stackable* PlayerStackOrderer::StackableAt(int index) const {
    if (index < 0 || index >= StackableCount()) return nullptr;
    return _stackables[static_cast<std::size_t>(index)].Get();
}

void PlayerStackOrderer::AddStack(SceneNode& stackTransform) {
    if (Stackable* stackable = stackTransform.GetComponent<Stackable>()) {
        ProcessNewStack(*stackable);
    } else {
        Log::Error("PlayerStackOrderer: \"" + stackTransform.Name() +
                   "\" was offered but carries no Box or Item; it is left where it is");
    }
    // On the first level any offer, taken or not, completes the tutorial's pick-up step. The
    // manager advances only from that step, so two offers before it has moved on count once.
    if (LevelState::Instance().GetCurrentLevel() == 0) {
        TutorialManager& tutorial = TutorialManager::Instance();
        if (tutorial.GetTutorialIndex() == TutorialManager::StackStep) tutorial.IncreaseTutorialIndex();
    }
}

void PlayerStackOrderer::ProcessNewStack(Stackable& newStack) {
    const SPlayerStackSettings* settings = _playerStackSettingsInstance.get();
    if (!settings) {
        Log::Error(
            "PlayerStackOrderer: \"" + newStack.Node().Name() +
            "\" was offered before the first level reset loaded the stack record; it is left where it is");
        return;
    }
    // An object already in the tower may be offered again; a second entry would give it two places
    // to be pulled to and count it twice against the limit.
    for (const Ref<Stackable>& carried : _stackables)
        if (carried == &newStack) return;
    // Compared with >= rather than ==, since the tower outlives a level reset while the record is
    // loaded anew, so the count may already be above the limit.
    if (StackableCount() >= settings->StackLimit()) {
        ShowMaxText();
        return;
    }
    if (PlayerAnimator* animator = playerAnimator.Get()) animator->HandleAnimation(StackableCount() > 0);
    SceneNode& node = newStack.Node();
    // A jump into a slot may still be running; left alive at the scene root it would keep
    // writing slot-relative positions and fling the object away.
    Tweens::Kill(node);
    // Carried objects sit at the scene root instead of under the character. As its children they
    // would turn and move with it rigidly, and the lag that FollowStep produces would be lost.
    node.SetParent(nullptr, true);
    _stackables.emplace_back(&newStack);
    Audio::Play(SoundId::PickUp);
    ScalePunch::PlayOn(node);
    // The indicator shows as soon as the last free place is filled, not just when a further object
    // is turned away.
    if (StackableCount() == settings->StackLimit()) ShowMaxText();
    Log::Info(node.Name());
}

SceneNode* PlayerStackOrderer::DropLastStack(int stackIndex) {
    if (stackIndex < 0 || stackIndex >= StackableCount()) {
        Log::Error("PlayerStackOrderer: no carried object at index " + std::to_string(stackIndex) + " of " +
                   std::to_string(StackableCount()));
        return nullptr;
    }
    const auto at = _stackables.begin() + stackIndex;
    Stackable* dropped = at->Get();
    // Erased before the rest is lowered, so stackIndex now names the object that was directly
    // above. Taking index 1 out of four leaves the former 2 and 3 at 1 and 2, and these are the
    // ones that sink.
    _stackables.erase(at);
    // An entry whose object was destroyed has no height to sink by. The entry still goes, the
    // objects above are left to FollowStep, and the caller gets null.
    if (dropped) OrderStacksAfterDrop(*dropped, stackIndex);
    if (PlayerAnimator* animator = playerAnimator.Get()) animator->HandleAnimation(StackableCount() > 0);
    return dropped ? &dropped->Node() : nullptr;
}

// Lowers the upper objects in one go. Left to FollowStep alone, the gap would close slowly near
// the top, where the follow factor is smallest.
void PlayerStackOrderer::OrderStacksAfterDrop(const Stackable& dropped, int stackIndex) {
    const Vec3 sink = Vec3::Up() * dropped.verticalOffset;
    for (int j = stackIndex; j < StackableCount(); ++j) {
        if (Stackable* above = _stackables[static_cast<std::size_t>(j)].Get()) {
            SceneNode& node = above->Node();
            node.SetPosition(node.Position() - sink);
        }
    }
}

Routine PlayerStackOrderer::DropLastStackRoutine(SceneNode& targetTransform, SceneNode& dropTransform) {
    // The record is read only before the first suspension, so a level reset that replaces it
    // during the flight does no harm. Without a record the duration and height are zero.
    const SPlayerStackSettings* settings = _playerStackSettingsInstance.get();
    const float duration = settings ? settings->StackDropDuration() : 0;
    const float height = settings ? settings->StackDropHeight() : 0;
    const EaseCurve ease = settings ? settings->StackDropEase() : EaseCurve::Unset;

    // Parented before the rotation starts, so that a local rotation of zero means lined up with
    // the target.
    dropTransform.SetParent(&targetTransform, true);
    Tweens::LocalRotate(dropTransform, Vec3::Zero(), duration).SetEase(ease);
    // The object may be destroyed during the flight. Code that runs later goes through this
    // reference, which is then empty, and not through dropTransform, which would dangle.
    Ref<SceneNode> dropped = &dropTransform;
    const Tween jump = Tweens::Jump(dropTransform, targetTransform.Position(), height, 1, duration)
                           .SetEase(ease)
                           .OnComplete([dropped] {
                               if (SceneNode* node = dropped.Get()) Tweens::Kill(*node);
                           });
    co_await jump.Completion();
    Audio::Play(SoundId::Drop);
    if (const SceneNode* landed = dropped.Get()) ScalePunch::PlayOn(*landed);
}

// Searches from the top down. With box, item, box carried from the bottom up, asking for the item
// gives 1. The index should be used at once, as the next drop or physics step can shift the
// entries.
int PlayerStackOrderer::GetLastStackIndex(StackType stackType) const {
    for (int i = StackableCount() - 1; i >= 0; --i) {
        const Stackable* carried = _stackables[static_cast<std::size_t>(i)].Get();
        if (carried && carried->stackType == stackType) return i;
    }
    return -1;
}

void PlayerStackOrderer::ShowMaxText() {
    // An earlier showing is stopped first; otherwise its pending end would hide the indicator
    // partway through the new one. Each call therefore gives the full duration again.
    StopRoutine(_showMaxTextRoutine);
    _showMaxTextRoutine = StartRoutine(ShowMaxTextRoutine());
}

Routine PlayerStackOrderer::ShowMaxTextRoutine() {
    const SPlayerStackSettings* settings = _playerStackSettingsInstance.get();
    if (SceneNode* indicator = maxStackObject.Get()) indicator->SetActive(true);
    co_await Helpers::GetWait(settings ? settings->StackMaxTextShowDuration() : 0);
    // Fetched anew after the wait, as the indicator may have been destroyed in the meantime.
    if (SceneNode* indicator = maxStackObject.Get()) indicator->SetActive(false);
}

Routine PlayerStackOrderer::OrderRoutine() {
    for (;;) {
        FollowStep();
        // The follow factors are fractions per step and take no account of elapsed time, so the
        // sway depends on this loop running exactly once per physics step.
        co_await NextPhysicsStep{};
    }
}

void PlayerStackOrderer::FollowStep() {
    // Objects destroyed while carried (by a level editor tool, say) leave no hole in the tower.
    std::erase_if(_stackables, [](const Ref<Stackable>& carried) { return !carried; });
    const SPlayerStackSettings* settings = _playerStackSettingsInstance.get();
    if (!settings) return;
    const SceneNode& player = Node();
    const Quat playerRotation = player.Rotation();
    // The offset is turned with the character, so the base stays on the same side of it, while the
    // column above rises along world up.
    const Vec3 base = player.Position() + playerRotation * settings->StackBaseOffset();
    for (int i = 0; i < StackableCount(); ++i) {
        Stackable& carried = *_stackables[static_cast<std::size_t>(i)];
        SceneNode& node = carried.Node();
        Tweens::Kill(node);
        // An object with a verticalOffset of 0.5 at index 3 aims 1.5 above the base; index 0 aims
        // at the base itself.
        const Vec3 target = base + Vec3::Up() * (carried.verticalOffset * static_cast<float>(i));
        const Vec3 position = node.Position();
        node.SetPositionAndRotation(
            position + (target - position) * FollowFactor(followStrength, i),
            Nlerp(node.Rotation(), playerRotation, FollowFactor(followRotationStrength, i)));
    }
}
