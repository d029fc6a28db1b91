#pragma once
// The stack of an item drone: it reads the item drones' live stack record.

#include "game/drones/fleet/AIStackOrderer.h"

class ItemDroneStackOrderer final : public AIStackOrderer {
public:
    SAIStackSettings* GetAIStackSettings() override;
};
