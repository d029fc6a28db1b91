#include "game/drones/fleet/AIStackOrderer.h"

#include <string>

#include "game/feedback/ScalePunch.h"
#include "game/framework/EventBus.h"
#include "platform/Log.h"
#include "platform/Tween.h"

void AIStackOrderer::Fields(FieldVisitor& visitor) {
    visitor.Field("stackPositions", stackPositions);
}

void AIStackOrderer::Started() {
    // A full stack fills every slot; room for them now keeps the first rounds from growing it.
    _stackList.reserve(stackPositions.size());
    _upgradeConnection = {EventBus::OnAIUpgrade.Connect(this, &AIStackOrderer::OnAIUpgrade)};
}

void AIStackOrderer::Disabled() {
    _upgradeConnection.Reset();
}

void AIStackOrderer::OnAIUpgrade() {
    AIStackSettings.Reset();
}

void AIStackOrderer::AddStack(SceneNode& newStack) {
    Tweens::Kill(newStack);
    newStack.SetParent(&Node(), true);
    _stackList.emplace_back(newStack);
    const Vec3 slot = SlotPosition(StackCount() - 1);
    const SAIStackSettings* settings = GetAIStackSettings();
    if (!settings) {
        // No live record to time the jump by (a win has just cleared it): the object goes
        // straight to its slot, so it is carried all the same.
        newStack.SetLocalPosition(slot);
        newStack.SetLocalRotation(Quat::Identity());
        return;
    }
    Tweens::LocalRotate(newStack, Vec3::Zero(), settings->StackCollectDuration())
        .SetEase(settings->StackCollectEase());
    SceneNode* landing = &newStack;  // a completion callback only runs while its node lives
    Tweens::LocalJump(newStack, slot, settings->StackCollectHeight(), 1, settings->StackCollectDuration())
        .SetEase(settings->StackCollectEase())
        .OnComplete([landing] { ScalePunch::PlayOn(*landing); });
}

SceneNode* AIStackOrderer::GetDropStack() {
    while (!_stackList.empty()) {
        SceneNode* top = _stackList.back().Get();
        _stackList.pop_back();
        if (top) return top;
    }
    return nullptr;
}

Routine AIStackOrderer::DropLastStackRoutine(SceneNode& targetTransform, SceneNode& dropTransform) {
    dropTransform.SetParent(&targetTransform, true);
    const SAIStackSettings* settings = GetAIStackSettings();
    if (!settings) {
        dropTransform.SetLocalPosition(Vec3::Zero());
        dropTransform.SetLocalRotation(Quat::Identity());
        co_return;
    }
    Tweens::LocalRotate(dropTransform, Vec3::Zero(), settings->StackDropDuration())
        .SetEase(settings->StackDropEase());
    // A completion callback only runs while its node lives, so the node can be held plainly.
    SceneNode* dropped = &dropTransform;
    const Tween jump = Tweens::Jump(dropTransform, targetTransform.Position(), settings->StackDropHeight(), 1,
                                    settings->StackDropDuration())
                           .SetEase(settings->StackDropEase())
                           .OnComplete([dropped] {
                               Tweens::Kill(*dropped);
                               ScalePunch::PlayOn(*dropped);
                           });
    co_await jump.Completion();
}

Vec3 AIStackOrderer::SlotPosition(int k) {
    auto at = [this](std::size_t i) {
        const SceneNode* slot = stackPositions[i].Get();
        return slot ? slot->LocalPosition() : Vec3::Zero();
    };
    const std::size_t slots = stackPositions.size();
    const auto index = static_cast<std::size_t>(k);
    if (index < slots) return at(index);
    if (!_reportedMissingSlots) {
        _reportedMissingSlots = true;
        Log::Error("AIStackOrderer on '" + Node().Name() + "': " + std::to_string(slots) +
                   " stack slot(s) for " + std::to_string(k + 1) +
                   " objects; the extra objects are placed past the last slot");
    }
    if (slots == 0) return Vec3::Zero();
    if (slots == 1) return at(0);
    const Vec3 last = at(slots - 1);
    const Vec3 step = last - at(slots - 2);
    return last + step * static_cast<float>(index - (slots - 1));
}
