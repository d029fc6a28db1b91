#pragma once
// The drone manager: makes drones from their templates at their spawn points, and owns the
// four live records every drone of a kind reads (movement speed and stack limits). The live
// records are loaded by name at each level reset, changed by upgrades, saved with the game,
// and are none from a level win until the next level reset: every reader holds still then.

#include <memory>

#include "game/framework/SceneSingletonSave.h"
#include "game/framework/records/SAIMovementSettings.h"
#include "game/framework/records/SAIStackSettings.h"
#include "platform/Fields.h"
#include "platform/FreshOnCopy.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"
#include "platform/Template.h"

class AIManager : public SceneSingletonSave<AIManager> {
public:
    AssetRef<Template> boxDrone;
    AssetRef<Template> itemDrone;
    Ref<SceneNode> boxDroneGeneratePoint;
    Ref<SceneNode> itemDroneGeneratePoint;
    AssetRef<SAIMovementSettings> boxDroneMovementSettings;
    AssetRef<SAIStackSettings> boxDroneStackSettings;
    AssetRef<SAIMovementSettings> itemDroneMovementSettings;
    AssetRef<SAIStackSettings> itemDroneStackSettings;

    // The live records; nullptr before the first level reset and from a win to the next reset.
    SAIMovementSettings* BoxDroneMovementSettingsInstance() const {
        return _boxDroneMovementSettingsInstance.get();
    }
    SAIStackSettings* BoxDroneStackSettingsInstance() const { return _boxDroneStackSettingsInstance.get(); }
    SAIMovementSettings* ItemDroneMovementSettingsInstance() const {
        return _itemDroneMovementSettingsInstance.get();
    }
    SAIStackSettings* ItemDroneStackSettingsInstance() const { return _itemDroneStackSettingsInstance.get(); }

    // One more drone of the kind at its spawn point, a child of this node; no upper bound.
    void AddBoxDrone();
    void AddItemDrone();

    // (Re)loads the four live records: the stored record under the authored record's name,
    // or a copy of the authored record that keeps its name.
    void SetSettings();
    void OnLevelReset();

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

protected:
    // Writes the live records that exist; an absent one is never written.
    void SaveGame() override;
    // Forgets the four live records.
    void OnLevelWin() override;

private:
    void GenerateBoxDrone();
    void GenerateItemDrone();
    void Generate(const AssetRef<Template>& drone, const Ref<SceneNode>& generatePoint, const char* field);

    // The live records belong to one manager: a template copy starts without them.
    FreshOnCopy<std::unique_ptr<SAIMovementSettings>> _boxDroneMovementSettingsInstance;
    FreshOnCopy<std::unique_ptr<SAIStackSettings>> _boxDroneStackSettingsInstance;
    FreshOnCopy<std::unique_ptr<SAIMovementSettings>> _itemDroneMovementSettingsInstance;
    FreshOnCopy<std::unique_ptr<SAIStackSettings>> _itemDroneStackSettingsInstance;
    SignalConnections<2> _connections;
};
