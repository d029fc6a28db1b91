#pragma once
// An item truck brings items to its item collect area, which runs the whole visit: reset,
// wait, drive in, unload from the item point, stand, drive out.

#include "game/machines/trucks/Truck.h"

class ItemTruck final : public Truck {
public:
    // The spot on the truck where unloaded items start.
    Ref<SceneNode> itemPoint;

    STruckSettings& TruckSettingsInstance() override;
    // World position of itemPoint (the truck's own position when none is set).
    Vec3 GetItemPoint() const;

    void Fields(FieldVisitor& visitor) override;
};
