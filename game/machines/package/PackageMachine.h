#pragma once
// The package machine turns items into boxes. Its item drop area jumps landed items onto the
// intake and starts one boxing routine per item: the item moves inside, a box comes down
// over it, the item goes, and the box moves to the outlet and jumps into the machine's box
// collect area. The conveyor roll scrolls all the time. The machine owns its own settings
// (machine upgrades improve them) and remembers, from one run to the next, how many boxes
// were waiting in its box collect area.
//
// Save keys: the settings under saveId, the waiting boxes under saveId + "BoxCount".

#include <memory>
#include <string>
#include <string_view>

#include "game/framework/SaveObject.h"
#include "game/framework/records/SPackageMachineSettings.h"
#include "platform/Fields.h"
#include "platform/FreshOnCopy.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Renderer.h"
#include "platform/Routine.h"
#include "platform/SceneNode.h"

class BoxCollectArea;

class PackageMachine final : public SaveObject {
public:
    static constexpr int MainTex = Material::PropertyToId("_MainTex");
    static constexpr std::string_view BoxCountString = "BoxCount";

    AssetRef<SPackageMachineSettings> packageMachineSettings;
    // The intake, where items from the item drop area jump to.
    Ref<SceneNode> itemPosition;
    // The spot inside where an item is boxed.
    Ref<SceneNode> machinePosition;
    // The outlet, where a finished box moves before it jumps into the box collect area.
    Ref<SceneNode> boxPosition;
    Ref<Renderer> rollRenderer;
    Ref<BoxCollectArea> boxCollectArea;
    // Unique per machine among all save keys.
    std::string saveId;

    SceneNode* PackageMachineItemTargetTransform() const { return itemPosition.Get(); }
    // This machine's own settings, read afresh at every step; upgrades change them in place.
    // None until the machine has been created (a machine behind a closed unlock zone).
    SPackageMachineSettings* PackageMachineSettingsInstance() const {
        return _packageMachineSettingsInstance.get();
    }

    // Boxes one item. Started by the item drop area, on itself, when the item has arrived at
    // the intake; several run side by side, one per item.
    Routine BoxingRoutine(Ref<SceneNode> itemTransform);

    // Stores the settings and the number of boxes waiting in the box collect area now.
    void SaveGame() override;

    void Fields(FieldVisitor& visitor) override;
    void Created() override;
    void Started() override;
    void EachFrame() override;

private:
    // Spelled once, at Created: a machine upgrade commits the count at once, and a commit must not
    // go to the heap.
    const std::string& BoxCountSave() const { return _boxCountSave; }
    const std::string& GetSaveId() const { return saveId; }
    SceneNode* MakeBox(const SPackageMachineSettings& settings, const SceneNode& item);
    // How many of `stored` boxes go into the box collect area; a count that cannot be right is logged.
    int BoxesThatFit(int stored, int freeSlots) const;

    // A copy (an instantiated template) has no settings of its own and a roll at rest.
    FreshOnCopy<std::unique_ptr<SPackageMachineSettings>> _packageMachineSettingsInstance;
    FreshOnCopy<float> _currentOffset;
    FreshOnCopy<std::string> _boxCountSave;
};
