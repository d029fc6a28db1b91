/*
 * Links an item truck to the settings record its handler shares, and gives the world position its
 * items start from.
 */
#include "game/machines/trucks/ItemTruck.h"

#include "game/machines/trucks/ItemTruckHandler.h"
#include "platform/Fields.h"

STruckSettings& ItemTruck::TruckSettingsInstance() {
    // The handler is asked only while this reference is unset.
    if (!_truckSettingsInstance)
        _truckSettingsInstance = &ItemTruckHandler::Instance().ItemTruckSettingsInstance();
    return *_truckSettingsInstance;
}

Vec3 ItemTruck::GetItemPoint() const {
    const SceneNode* point = itemPoint.Get();
    return point ? point->Position() : Node().Position();
}

void ItemTruck::Fields(FieldVisitor& visitor) {
    Truck::Fields(visitor);
    visitor.Field("itemPoint", itemPoint);
}
