#pragma once
// The tower the character carries on its back: boxes and items, mixed, bottom first in the
// order of pick-up. Collect areas hand it objects one at a time; drop areas take out the
// topmost object of their kind and fly it to its place. In between, every physics step pulls
// each carried object towards its place in one column above the character, the bottom one
// rigidly and the higher ones more and more loosely, so the tower sways as the character turns.
//
// How a drop area takes an object:
//
//   int index = stack.GetLastStackIndex(StackType::Item);
//   if (index < 0) co_return;
//   SceneNode* taken = stack.DropLastStack(index);
//   Tweens::Kill(*taken);
//   co_await stack.DropLastStackRoutine(slot, *taken);

#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/SaveObject.h"
#include "game/framework/records/SPlayerStackSettings.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/StackType.h"
#include "game/player/Stackable.h"
#include "platform/Fields.h"
#include "platform/FreshOnCopy.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"

class PlayerStackOrderer : public SaveObject {
public:
    // The save-store key of the runtime stack record.
    static constexpr std::string_view PlayerStackSave = "PlayerStack";

    // Only the default when loading; the game works on a runtime copy.
    AssetRef<SPlayerStackSettings> playerStackSettings;
    Ref<PlayerAnimator> playerAnimator;
    // The full-stack indicator, inactive except while shown.
    Ref<SceneNode> maxStackObject;
    // [Limit: > 0] How much of the way to its place an object above the bottom one closes per
    // physics step: this divided by its index, at most all of it.
    float followStrength = 1;
    // [Limit: > 0] The same for turning with the character.
    float followRotationStrength = 1;

    int StackableCount() const { return static_cast<int>(_stackables.size()); }
    // The runtime record, absent until the first level reset; areas read StackLimit and
    // their intervals from it, upgrades raise StackLimit.
    SPlayerStackSettings* PlayerStackSettingsInstance() const { return _playerStackSettingsInstance.get(); }
    // The carried object at `index` (0 is the bottom), or nothing for an index out of range.
    Stackable* StackableAt(int index) const;

    // Offers the object on `stackTransform`: taken onto the top of the tower unless the tower
    // is full (the object then stays where it is and the indicator shows). On the first level
    // an offer also completes the tutorial's pick-up step.
    void AddStack(SceneNode& stackTransform);
    // Takes the object at `stackIndex` out of the tower at once; the objects above it sink by
    // its height. Returns its node, or nothing (logged) for an index out of range.
    SceneNode* DropLastStack(int stackIndex);
    // Flies a taken object onto `targetTransform` with a jump and ends when it has landed.
    Routine DropLastStackRoutine(SceneNode& targetTransform, SceneNode& dropTransform);
    // The index of the topmost carried object of that kind, or -1 when there is none.
    int GetLastStackIndex(StackType stackType) const;

    void OnLevelReset();
    // The tower outlives the won level: its objects stop their own tweens (Stackable).
    void OnLevelWin() {}

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

protected:
    void SaveGame() override;

private:
    void ProcessNewStack(Stackable& newStack);
    void OrderStacksAfterDrop(const Stackable& dropped, int stackIndex);
    void ShowMaxText();
    Routine ShowMaxTextRoutine();
    Routine OrderRoutine();
    void FollowStep();

    // A copy (a template instance) carries nothing and runs nothing yet.
    FreshOnCopy<std::vector<Ref<Stackable>>> _stackables;
    FreshOnCopy<std::unique_ptr<SPlayerStackSettings>> _playerStackSettingsInstance;
    FreshOnCopy<RoutineHandle> _showMaxTextRoutine;
    FreshOnCopy<RoutineHandle> _orderRoutine;
    SignalConnections<2> _connections;
};
