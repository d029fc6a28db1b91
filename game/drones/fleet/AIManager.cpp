/*
 * Spawns drones from templates and keeps the live settings records through the level cycle. A
 * level reset fills the four records, a save writes them back under their authored names, and a
 * win drops them, so the getters return null until the next reset. Spawning does not touch the
 * records, so a drone can be added while they are absent.
 */
#include "game/drones/fleet/AIManager.h"

#include <string>

#include "game/framework/EventBus.h"
#include "game/framework/LoadManager.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"

namespace {
// The authored asset supplies both the name to load under and the record passed along with it.
// Without one there is no name, so a default-constructed record is returned and the result is
// never null on that path.
template <class T>
std::unique_ptr<T> LoadLive(const AssetRef<T>& authored, const SceneNode& node, const char* field) {
    if (authored) return LoadManager::LoadSettingsAsset(authored->Name(), authored.Get());
    // The drones of the kind still get a record to read; the content check refuses this.
    Log::Error("AIManager on '" + node.Name() + "': " + field +
               " is not set; its drones read a record of defaults");
    return std::make_unique<T>();
}

// Both checks matter: a record of defaults has no authored name to be stored under, and after a
// win there is no live record, so what was stored earlier stays untouched.
template <class T>
void SaveLive(const AssetRef<T>& authored, T* live) {
    if (authored && live) SaveStore::SetRecord(authored->Name(), *live);
}
}  // namespace

void AIManager::Fields(FieldVisitor& visitor) {
    visitor.Field("boxDrone", boxDrone);
    visitor.Field("itemDrone", itemDrone);
    visitor.Field("boxDroneGeneratePoint", boxDroneGeneratePoint);
    visitor.Field("itemDroneGeneratePoint", itemDroneGeneratePoint);
    visitor.Field("boxDroneMovementSettings", boxDroneMovementSettings);
    visitor.Field("boxDroneStackSettings", boxDroneStackSettings);
    visitor.Field("itemDroneMovementSettings", itemDroneMovementSettings);
    visitor.Field("itemDroneStackSettings", itemDroneStackSettings);
}

void AIManager::Enabled() {
    _connections = {EventBus::OnLevelWin.Connect(this, &AIManager::OnLevelWin),
                    EventBus::OnLevelReset.Connect(this, &AIManager::OnLevelReset)};
}

void AIManager::Disabled() {
    _connections.Reset();
}

void AIManager::AddBoxDrone() {
    GenerateBoxDrone();
}

void AIManager::AddItemDrone() {
    GenerateItemDrone();
}

void AIManager::GenerateBoxDrone() {
    Generate(boxDrone, boxDroneGeneratePoint, "boxDrone");
}

void AIManager::GenerateItemDrone() {
    Generate(itemDrone, itemDroneGeneratePoint, "itemDrone");
}

void AIManager::Generate(const AssetRef<Template>& drone, const Ref<SceneNode>& generatePoint,
                         const char* field) {
    // A bought drone that cannot appear is content gone wrong; say which field, keep playing.
    if (!drone) {
        Log::Error("AIManager on '" + Node().Name() + "': " + field + " is not set; no drone was made");
        return;
    }
    const SceneNode* point = generatePoint.Get();
    if (!point) {
        // The field name doubles as a prefix here: "boxDrone" gives "boxDroneGeneratePoint", so
        // callers must pass the template's field name exactly.
        Log::Error("AIManager on '" + Node().Name() + "': " + field +
                   "GeneratePoint is not set; no drone was made");
        return;
    }
    // Only the point's position is used; the drone starts unrotated whichever way the point faces.
    Scene::Instantiate(*drone, point->Position(), Quat::Identity(), &Node());
}

void AIManager::SetSettings() {
    // Each assignment destroys the record held before, so a raw pointer taken from a getter must
    // not be kept across a reset.
    _boxDroneMovementSettingsInstance =
        LoadLive(boxDroneMovementSettings, Node(), "boxDroneMovementSettings");
    _boxDroneStackSettingsInstance = LoadLive(boxDroneStackSettings, Node(), "boxDroneStackSettings");
    _itemDroneMovementSettingsInstance =
        LoadLive(itemDroneMovementSettings, Node(), "itemDroneMovementSettings");
    _itemDroneStackSettingsInstance = LoadLive(itemDroneStackSettings, Node(), "itemDroneStackSettings");
}

void AIManager::OnLevelReset() {
    SetSettings();
}

void AIManager::SaveGame() {
    SaveLive(boxDroneMovementSettings, _boxDroneMovementSettingsInstance.get());
    SaveLive(boxDroneStackSettings, _boxDroneStackSettingsInstance.get());
    SaveLive(itemDroneMovementSettings, _itemDroneMovementSettingsInstance.get());
    SaveLive(itemDroneStackSettings, _itemDroneStackSettingsInstance.get());
}

void AIManager::OnLevelWin() {
    // Frees the records themselves, not just the manager's hold on them; readers have to ask again
    // and cope with null.
    _boxDroneMovementSettingsInstance.reset();
    _boxDroneStackSettingsInstance.reset();
    _itemDroneMovementSettingsInstance.reset();
    _itemDroneStackSettingsInstance.reset();
}
