#pragma once
// The stack of a box drone: it reads the box drones' live stack record.

#include "game/drones/fleet/AIStackOrderer.h"

class BoxDroneStackOrderer final : public AIStackOrderer {
public:
    SAIStackSettings* GetAIStackSettings() override;
};
