#pragma once
// The stack of an item drone: it reads the item drones' live stack record.

#include "drones/AIStackOrderer.h"

class ItemDroneStackOrderer final : public AIStackOrderer {
public:
    SAIStackSettings* GetAIStackSettings() override;
};
