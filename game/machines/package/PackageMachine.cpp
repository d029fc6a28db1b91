#include "game/machines/package/PackageMachine.h"

#include "game/areas/collect/AreaRegistries.h"
#include "game/areas/collect/BoxCollectArea.h"
#include "game/framework/EventBus.h"
#include "game/framework/LevelState.h"
#include "game/framework/LoadManager.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"

void PackageMachine::Fields(FieldVisitor& visitor) {
    visitor.Field("packageMachineSettings", packageMachineSettings);
    visitor.Field("itemPosition", itemPosition);
    visitor.Field("machinePosition", machinePosition);
    visitor.Field("boxPosition", boxPosition);
    visitor.Field("rollRenderer", rollRenderer);
    visitor.Field("boxCollectArea", boxCollectArea);
    visitor.Field("saveId", saveId);
}

void PackageMachine::Created() {
    _boxCountSave = saveId + std::string(BoxCountString);
    _packageMachineSettingsInstance =
        LoadManager::LoadSettingsAsset(GetSaveId(), packageMachineSettings.Get());
    const int boxCount = SaveStore::GetInt(BoxCountSave(), 0);
    if (BoxCollectArea* area = boxCollectArea.Get()) {
        area->AddInitBoxes(BoxesThatFit(boxCount, area->GetFreeSlotCount()));
    } else {
        Log::Error("PackageMachine \"" + Node().Name() + "\": boxCollectArea is not set; its " +
                   std::to_string(boxCount) + " saved boxes have nowhere to wait and are kept in the save");
    }
}

// A stored count is only ever what the slots held; anything else (a damaged or edited save)
// would put boxes where nobody can take them, and a large one would take the start with it.
int PackageMachine::BoxesThatFit(int stored, int freeSlots) const {
    const std::string where = "PackageMachine \"" + Node().Name() + "\": \"" + BoxCountSave() + "\" holds " +
                              std::to_string(stored) + " boxes";
    if (stored < 0) {
        Log::Error(where + "; none are placed");
        return 0;
    }
    if (stored > freeSlots) {
        Log::Error(where + ", more than the " + std::to_string(freeSlots) +
                   " free slots of its box collect area; " + std::to_string(freeSlots) + " are placed");
        return freeSlots;
    }
    return stored;
}

void PackageMachine::Started() {
    AreaRegistries::ResetAICounts();
    EventBus::OnPackageMachineUnlock.Raise();
}

void PackageMachine::EachFrame() {
    Renderer* roll = rollRenderer.Get();
    if (!roll) return;
    // Never wrapped: the offset only ever decreases.
    _currentOffset -= Time::DeltaTime() * _packageMachineSettingsInstance->RollSpeed();
    roll->GetMaterial().SetTextureOffset(MainTex, Vec2(0, _currentOffset));
}

namespace {
TweenCompletion MoveTo(SceneNode& node, Vec3 to, float duration, EaseCurve ease) {
    return Tweens::Move(node, to, duration).SetEase(ease).Completion();
}
}  // namespace

// Each step reads the settings afresh, so an upgrade bought during a boxing shortens its next
// move. The routine runs on the item drop area, so the machine, the item or the box may be
// gone by the time a move ends; then the boxing stops where it is.
Routine PackageMachine::BoxingRoutine(Ref<SceneNode> itemTransform) {
    const Ref<PackageMachine> self = this;
    const char* fault = !_packageMachineSettingsInstance   ? "it has not come into play yet"
                        : !itemTransform                   ? "there is no item"
                        : !machinePosition || !boxPosition ? "machinePosition or boxPosition is not set"
                                                           : nullptr;
    if (fault) {
        Log::Error("PackageMachine \"" + Node().Name() + "\": " + fault + "; nothing is boxed");
        co_return;
    }
    const SPackageMachineSettings* settings = PackageMachineSettingsInstance();
    co_await MoveTo(*itemTransform, machinePosition->Position(), settings->MoveDuration(),
                    settings->MoveEase());
    if (!self || !itemTransform) co_return;

    settings = PackageMachineSettingsInstance();
    const Ref<SceneNode> box = MakeBox(*settings, *itemTransform);
    if (!box) co_return;
    co_await MoveTo(*box, itemTransform->Position(), settings->BoxingDuration(), settings->BoxingEase());
    if (!self || !box) co_return;
    if (itemTransform) Scene::Destroy(*itemTransform);

    settings = PackageMachineSettingsInstance();
    if (!boxPosition) co_return;
    co_await MoveTo(*box, boxPosition->Position(), settings->MoveDuration(), settings->MoveEase());
    if (!self || !box) co_return;
    if (BoxCollectArea* area = boxCollectArea.Get()) area->AddCollectObjectEase(*box);
}

SceneNode* PackageMachine::MakeBox(const SPackageMachineSettings& settings, const SceneNode& item) {
    const Template* blueprint = settings.BoxTemplate();
    if (!blueprint) {
        Log::Error("PackageMachine \"" + Node().Name() + "\": its settings \"" + settings.Name() +
                   "\" have no BoxTemplate; the item stays in the machine");
        return nullptr;
    }
    SceneNode& box = Scene::Instantiate(*blueprint, item.Position() + Vec3::Up() * settings.BoxingHeight(),
                                        item.Rotation(), LevelState::Instance().GetCurrentLevelObject());
    box.SetLocalRotation(Quat::Identity());
    return &box;
}

// Only the boxes already in their slots are counted: boxes still being made, carried or on
// trucks are not waiting. A machine that has not come into play has loaded nothing, and what
// the store holds for it stays as it is.
void PackageMachine::SaveGame() {
    if (!_packageMachineSettingsInstance) return;
    SaveStore::SetRecord(GetSaveId(), *_packageMachineSettingsInstance);
    const BoxCollectArea* area = boxCollectArea.Get();
    if (area) SaveStore::SetInt(BoxCountSave(), area->GetObjectCount());
}
